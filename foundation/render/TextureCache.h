// One texture provider per texture path, for the whole run. The toolkit's sprite collections and
// the atlas manager load their textures through it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/render/TextureProvider.h"

class TextureCache {
 public:
  static inline std::map<std::string, std::shared_ptr<TextureProvider>> providers;

  // The provider kept for `path`, or a new one for `source`. Keyed by path only: a later request
  // naming another source gets the first provider (with a warning).
  static std::shared_ptr<TextureProvider> GetProviderForPath(const std::string& path,
                                                             TextureDataSource source);

  static std::shared_ptr<engine::Texture> LoadTexture(
      const std::string& path, TextureDataSource source,
      engine::TextureFormat format = engine::TextureFormat::RGBA32, bool mipmaps = false);
  static void LoadTextureAsync(const std::string& path, TextureDataSource source,
                               engine::TextureFormat format, bool mipmaps, const TextureCallback& action);

  static void UnloadTexture(const std::string& path);
  // Every provider holding this texture unloads; the providers stay.
  static void UnloadTexture(const std::shared_ptr<engine::Texture>& texture);

  static bool HasIncompleteDownloads();
  // "2x" and then "4x" replaced by the toolkit's platform name.
  static std::string PlatformPath(std::string path);
  // The toolkit always runs its "2x" platform.
  static std::string CurrentPlatform() { return "2x"; }
};
