// The toolkit's asset-platform settings. The game always runs on the "2x" assets, so nothing is
// ever doubled for retina.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/ScriptableSingleton.h"

struct vorlAssetPlatform {
  std::string name;
  float scale = 1;
};

class vorlSystem : public ScriptableSingleton<vorlSystem> {
 public:
  static inline const std::string defaultPlatform = "2x";
  static inline const std::string assetName = "vorl/vorlSystem";
  static inline const std::string assetFileName = "vorlSystem.asset";
  static inline const std::string guidPrefix = "vorl/vorl_";

  std::vector<vorlAssetPlatform> assetPlatforms;
  bool usePlatform = false;
  static inline std::string currentPlatform;
  static inline bool currentPlatformInitialized = false;

  static vorlSystem* inst() { return Instance(); }
  // "2x" from the first read on unless set otherwise.
  static const std::string& CurrentPlatform();
  static void set_CurrentPlatform(const std::string& platform);
  static bool IsRetina() { return CurrentPlatform() == "4x"; }
  // Null when no platform of that name is authored.
  const vorlAssetPlatform* GetAssetPlatform(const std::string& name) const;

  // "assetPlatforms": [{"name": "2x", "scale": 2}, ...], "usePlatform": bool
  void ReadFields(const SettingsFields& fields) override;
};
