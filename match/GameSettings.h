// Developer settings from the optional table "GameSettings.csv" in the streaming-assets folder
// (rows "key,number"; above 0 means on). Read once per process, by the first instance.
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/SceneSingleton.h"

class GameSettings : public SceneSingleton<GameSettings> {
 public:
  static constexpr std::string_view kTableFile = "GameSettings.csv";

  static inline bool NeedSkipIntroScene = false;
  static inline bool NeedShowDebug = false;
  static inline bool isInitialized = false;

  std::string CreateFileWithSettingsBtn = "CreateFileWithSettings";

  void Awake() override;

  // The table's full path.
  static std::string SettingsTableName();
  // Sets the flags of the rows "skipIntro" and "needshowdebug"; other keys are ignored. A value
  // that is no decimal integer ends the reading there (logged, false).
  static bool ReadText(std::string_view text);
  static bool TryToReadFileFromStreamingAssets();
};
