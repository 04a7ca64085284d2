// Atlas and batching settings: the texture platforms (atlas sets by device size) and the switches of
// the atlas manager and mesh batching. Read from content/resources/tmSettings.json when present.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/core/ScriptableSingleton.h"

// One atlas set: asset names carry its postfix ("ui@2x").
class tmPlatform {
 public:
  tmPlatform() = default;
  tmPlatform(std::string name, std::string postfix, float scale);

  std::string name;
  std::string postfix;
  float scale = 1;
  std::string guid;

  bool operator==(const tmPlatform& other) const { return guid == other.guid; }
};

template <>
struct std::hash<tmPlatform> {
  std::size_t operator()(const tmPlatform& p) const noexcept { return std::hash<std::string>{}(p.guid); }
};

class tmSettings : public ScriptableSingleton<tmSettings> {
 public:
  static inline const std::string ResourceFolder = "tmResources/";
  static inline const std::string AssetsFolder = "Assets/Resources/tmResources/";
  static inline const std::string ResourceLinkPrefix = "tm";
  // Screen height in pixels from which the big atlases are used.
  static constexpr int kLargePlatformHeight = 1900;

  tmSettings();

  std::vector<tmPlatform> texturePlatforms;
  tmPlatform currentPlatform;
  tmPlatform lightmapPlatform;
  tmPlatform targetPlatform;
  tmPlatform defaultPlatform;
  bool autoRebuild = false;
  bool forceStaticGeometry = false;
  bool rebuildMesh = false;
  bool batching = false;

  // Chosen on first use by the screen height and kept for the run.
  const tmPlatform& CurrentPlatform();
  // Chosen on first use by the device's performance class.
  const tmPlatform& LightmapPlatform();
  std::vector<tmPlatform>& allPlatfrorms() { return texturePlatforms; }
  // The first platform of that name, or null.
  const tmPlatform* GetPlatformWithName(const std::string& name) const;
  const tmPlatform& TargetPlatform() const { return targetPlatform; }
  const tmPlatform& DefaultPlatform() const { return defaultPlatform; }
  bool ForceStaticGeometry() const { return forceStaticGeometry; }

  // Authored form: {"texturePlatforms": [{"name", "postfix", "scale", "guid"}], "autoRebuild",
  // "forceStaticGeometry", "rebuildMesh", "batching"}.
  void ReadFields(const SettingsFields& fields) override;
};
