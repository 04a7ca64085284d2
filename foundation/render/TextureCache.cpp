/*
 * Routes loads and unloads to the provider kept in the shared `providers` map under the texture's
 * path. The first request for a path creates the provider for the source it names, and later
 * requests reuse it. Unloading empties a provider but leaves its entry, so the same path can be
 * loaded again through it.
 */
#include "foundation/render/TextureCache.h"

#include <vector>

#include "engine/core/Log.h"
#include "foundation/render/TextureProviderResources.h"
#include "foundation/render/TextureProviderStream.h"
#include "foundation/render/TextureProviderWWW.h"

namespace {

std::shared_ptr<TextureProvider> MakeProvider(const std::string& path, TextureDataSource source) {
  switch (source) {
    case TextureDataSource::WWW:
      return std::make_shared<TextureProviderWWW>(path);
    case TextureDataSource::StreamingAssets:
      return std::make_shared<TextureProviderStream>(path);
    case TextureDataSource::Resources:
    // A value without a case of its own is treated as Resources, so a provider is always made.
    default:
      return std::make_shared<TextureProviderResources>(path);
  }
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text. Replacing "2x" by "2x" in "a2x" matches at 1,
  // resumes at 3 and ends; resuming at 1 would loop forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::shared_ptr<TextureProvider> TextureCache::GetProviderForPath(const std::string& path,
                                                                  TextureDataSource source) {
  auto found = providers.find(path);
  if (found == providers.end()) {
    found = providers.emplace(path, MakeProvider(path, source)).first;
  } else if (found->second->source() != source) {
    engine::Log::Warning("TextureCache: ", path, " is already loaded from source ",
                         static_cast<int>(found->second->source()), "; source ", static_cast<int>(source),
                         " is not used");
  }
  return found->second;
}

std::shared_ptr<engine::Texture> TextureCache::LoadTexture(const std::string& path, TextureDataSource source,
                                                           engine::TextureFormat format, bool mipmaps) {
  return GetProviderForPath(path, source)->Load(path, format, mipmaps);
}

void TextureCache::LoadTextureAsync(const std::string& path, TextureDataSource source,
                                    engine::TextureFormat format, bool mipmaps,
                                    const TextureCallback& action) {
  // Held while it runs, so a callback cannot free it.
  std::shared_ptr<TextureProvider> keep = GetProviderForPath(path, source);
  keep->LoadAsync(path, format, mipmaps, action);
}

void TextureCache::UnloadTexture(const std::string& path) {
  // A path that was never requested is ignored; no provider is made just to unload it.
  auto found = providers.find(path);
  if (found != providers.end()) found->second->UnloadTexture();
}

void TextureCache::UnloadTexture(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return;
  // Collected first, so the walk over the map is over before the first unload runs, and the shared
  // pointers keep the providers alive meanwhile. Several paths may hold the same texture, so the
  // search does not stop at the first match.
  std::vector<std::shared_ptr<TextureProvider>> holding;
  for (const auto& [path, provider] : providers) {
    if (provider->Texture() == texture) holding.push_back(provider);
  }
  for (const auto& provider : holding) provider->UnloadTexture();
}

bool TextureCache::HasIncompleteDownloads() {
  for (const auto& [path, provider] : providers) {
    if (provider->InProgress()) return true;
  }
  return false;
}

std::string TextureCache::PlatformPath(std::string path) {
  // With "2x" as the platform, the first call leaves the text as it is and the second turns
  // "atlas4x" into "atlas2x".
  ReplaceAll(path, "2x", CurrentPlatform());
  ReplaceAll(path, "4x", CurrentPlatform());
  return path;
}
