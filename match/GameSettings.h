// Developer settings from the optional table "GameSettings.csv" in the streaming-assets folder
// (rows "key,number"; above 0 means on). Read once per process, by the first instance, through a
// "file://" web request that completes on a later frame. GameSettingsManager is its twin for the
// single key "needshowdebug".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"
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
  // Writes the table with both keys off; false (logged) when it cannot be written.
  static bool CreateFileWithSettings();
  static std::string CurrentDeviceType() { return "iPhone"; }
  static float CurrentDeviceVolume() { return 1; }
};

class GameSettingsManager : public SceneSingleton<GameSettingsManager> {
 public:
  static inline bool NeedShowDebug = false;
  static inline bool isInitialized = false;

  std::string CreateFileWithSettingsBtn = "CreateFileWithSettings";

  void Awake() override;

  static std::string SettingsTableName() { return GameSettings::SettingsTableName(); }
  // Sets NeedShowDebug from the row "needshowdebug"; other keys are ignored.
  static bool ReadText(std::string_view text);
  static bool TryToReadFileFromStreamingAssets();
  static bool CreateFileWithSettings();
};

namespace game_settings_detail {
// Requests "file://" + the table path, waits for it and hands a non-empty text to `read`.
engine::Routine ReadTableRoutine(bool (*read)(std::string_view));
// Sets `flag` for each row named `key`; the shared reading of both tables.
bool ReadRows(std::string_view text, std::string_view owner,
              std::initializer_list<std::pair<std::string_view, bool*>> keys);
bool WriteTable(std::string_view text);
}  // namespace game_settings_detail
