// A texture from an image file in the streaming-assets folder, read through TextureHelper.
#pragma once

#include "foundation/render/TextureProvider.h"

class TextureProviderStream : public TextureProvider {
 public:
  using TextureProvider::TextureProvider;
  TextureDataSource source() const override { return TextureDataSource::StreamingAssets; }

  std::shared_ptr<engine::Texture> Load(const std::string& path, engine::TextureFormat format,
                                        bool mipmaps) override;
  void LoadAsync(const std::string& path, engine::TextureFormat format, bool mipmaps,
                 const TextureCallback& callback) override;
  // Forgets the texture; TextureHelper's textures are left to whoever still holds them.
  void UnloadTexture() override;
  void StopLoading();

  std::string loadingKey;

 private:
  void Finish(const std::string& path, std::shared_ptr<engine::Texture> texture);
};
