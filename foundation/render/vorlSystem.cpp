/*
 * Keeps one current platform name in static state, set to the default on first use, and reads the
 * authored platforms.
 */
#include "foundation/render/vorlSystem.h"

const std::string& vorlSystem::CurrentPlatform() {
  if (!currentPlatformInitialized) {
    currentPlatform = defaultPlatform;
    currentPlatformInitialized = true;
  }
  return currentPlatform;
}

void vorlSystem::set_CurrentPlatform(const std::string& platform) {
  // Going through CurrentPlatform() raises the flag first; otherwise the next read would overwrite
  // the new name with the default.
  if (CurrentPlatform() != platform) currentPlatform = platform;
}

const vorlAssetPlatform* vorlSystem::GetAssetPlatform(const std::string& name) const {
  // With duplicate names the first wins.
  for (const vorlAssetPlatform& p : assetPlatforms)
    if (p.name == name) return &p;
  return nullptr;
}

void vorlSystem::ReadFields(const SettingsFields& fields) {
  fields.Read("usePlatform", usePlatform);
  for (const SettingsFields& p : fields.Objects("assetPlatforms")) {
    vorlAssetPlatform platform;
    p.Read("name", platform.name);
    p.Read("scale", platform.scale);
    assetPlatforms.push_back(std::move(platform));
  }
}
