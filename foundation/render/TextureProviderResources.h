// A texture from the packaged resources; asynchronous loads finish on a later frame.
#pragma once

#include "foundation/render/ResourceLoaders.h"
#include "foundation/render/TextureProvider.h"

class TextureProviderResources : public TextureProvider {
 public:
  using TextureProvider::TextureProvider;
  TextureDataSource source() const override { return TextureDataSource::Resources; }

  // Stops a running asynchronous load and loads at once; its waiting requests get this result.
  std::shared_ptr<engine::Texture> Load(const std::string& path, engine::TextureFormat format,
                                        bool mipmaps) override;
  void LoadAsync(const std::string& path, engine::TextureFormat format, bool mipmaps,
                 const TextureCallback& callback) override;
  void UnloadTexture() override;
  // Cancels a running asynchronous load; its waiting requests are dropped.
  void StopLoading();

 private:
  static engine::Routine Wait(TextureProviderResources* self, std::weak_ptr<int> token, unsigned generation,
                              std::string path, std::shared_ptr<ResourceRequest> request);
  void Finish(const std::string& path, std::shared_ptr<engine::Texture> texture);
};
