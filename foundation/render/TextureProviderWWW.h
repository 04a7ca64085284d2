// A texture downloaded from a web address. The download is polled once per frame by its routine
// and gives up after `timeoutSeconds`.
#pragma once

#include "engine/net/WebRequest.h"
#include "foundation/render/TextureProvider.h"

class TextureProviderWWW : public TextureProvider {
 public:
  // A server that never answers must not keep the waiting requests forever.
  static inline double timeoutSeconds = 30.0;

  using TextureProvider::TextureProvider;
  TextureDataSource source() const override { return TextureDataSource::WWW; }

  // A download cannot finish at once: the kept texture (null before the first download).
  std::shared_ptr<engine::Texture> Load(const std::string& path, engine::TextureFormat format,
                                        bool mipmaps) override;
  void LoadAsync(const std::string& path, engine::TextureFormat format, bool mipmaps,
                 const TextureCallback& callback) override;
  void UnloadTexture() override;
  void StopLoading();

 private:
  static engine::Routine Download(TextureProviderWWW* self, std::weak_ptr<int> token, unsigned generation,
                                  std::string path, std::shared_ptr<engine::WebRequest> request);
  void Finish(const std::string& path, const engine::WebRequest& request);

  std::shared_ptr<engine::WebRequest> request_;
};
