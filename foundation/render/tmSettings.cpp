/*
 * Supplies the texture platforms and picks one for main textures and one for lightmaps, each on
 * first use. The built-in pair stands unless the settings data brings its own list.
 */
#include "foundation/render/tmSettings.h"

#include "engine/render/Screen.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/device/DeviceInfo.h"
#include "foundation/render/tmUtility.h"

// Platforms are compared and hashed by guid alone, so each one needs its own; two with an empty
// guid would count as equal.
tmPlatform::tmPlatform(std::string n, std::string p, float s)
    : name(std::move(n)), postfix(std::move(p)), scale(s), guid(tmUtility::NewGUID()) {}

tmSettings::tmSettings() {
  texturePlatforms.emplace_back("iPhone", "@2x", 2.0f);
  texturePlatforms.emplace_back("iPad Retina", "@4x", 4.0f);
}

const tmPlatform& tmSettings::CurrentPlatform() {
  // An empty name means not chosen yet. A height of 1899 gives "iPhone" and 1900 gives "iPad
  // Retina". The choice is stored as a copy, so later changes to texturePlatforms do not reach it.
  // If the list lacks the wanted name, the empty platform is returned and the next call tries
  // again.
  if (currentPlatform.name.empty()) {
    const std::string wanted = engine::Screen::height() < kLargePlatformHeight ? "iPhone" : "iPad Retina";
    if (const tmPlatform* p = GetPlatformWithName(wanted)) {
      currentPlatform = *p;
      CustomDebug::Log("texture platform : " + currentPlatform.name);
    }
  }
  return currentPlatform;
}

const tmPlatform& tmSettings::LightmapPlatform() {
  if (lightmapPlatform.name.empty()) {
    const bool big = static_cast<int>(DeviceInfo::CurrentClass()) > 2;
    if (const tmPlatform* p = GetPlatformWithName(big ? "iPad Retina" : "iPhone")) {
      lightmapPlatform = *p;
      CustomDebug::Log("lightmap platform : " + lightmapPlatform.name);
    }
  }
  return lightmapPlatform;
}

const tmPlatform* tmSettings::GetPlatformWithName(const std::string& n) const {
  for (const tmPlatform& p : texturePlatforms) {
    if (p.name == n) return &p;
  }
  return nullptr;
}

void tmSettings::ReadFields(const SettingsFields& fields) {
  // A list in the data replaces the built-in platforms entirely, while a missing one keeps them.
  if (fields.Has("texturePlatforms")) {
    texturePlatforms.clear();
    for (const SettingsFields& f : fields.Objects("texturePlatforms")) {
      tmPlatform p;
      f.Read("name", p.name);
      f.Read("postfix", p.postfix);
      f.Read("scale", p.scale);
      if (!f.Read("guid", p.guid) || p.guid.empty()) p.guid = tmUtility::NewGUID();
      texturePlatforms.push_back(std::move(p));
    }
  }
  fields.Read("autoRebuild", autoRebuild);
  fields.Read("forceStaticGeometry", forceStaticGeometry);
  fields.Read("rebuildMesh", rebuildMesh);
  fields.Read("batching", batching);
}
