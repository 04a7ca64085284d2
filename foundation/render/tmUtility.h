// Platform-specific asset names and small helpers of the atlas manager.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

class tmPlatform;
class tmResourceCollectionLink;

class tmUtility {
 public:
  // "ui/buttons@4x" for "iPhone" -> "ui/buttons@2x"; an empty path stays empty.
  static std::string PathForPlatform(const std::string& path, const tmPlatform& platform);
  // The name with every platform's postfix removed.
  static std::string PlatformlessPath(const std::string& name);
  // The collection link at resources "tmResources/tm" + key, or null.
  static std::shared_ptr<tmResourceCollectionLink> ResourceLinkByGUID(const std::string& guid);
  // 32 hexadecimal digits, no dashes.
  static std::string NewGUID();
  static void ValidateMesh(const std::shared_ptr<engine::Mesh>& /*mesh*/) {}
};
