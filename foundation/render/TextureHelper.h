// Loads image files (PNG or JPEG) into textures; a packaged sprite of the same name wins.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "foundation/core/BoundCallback.h"
#include "foundation/data/Json.h"
#include "foundation/core/SceneSingleton.h"

using TextureCallback = BoundCallback<std::shared_ptr<engine::Texture>>;

class TextureHelper : public SceneSingleton<TextureHelper> {
 public:
  enum class Format : int { Format_RGBA32 = 0, Format_RGB16 = 8, Format_A8 = 16 };

  struct AsyncRequest {
    TextureCallback callback;
    bool doMipMaps = false;
    Format textureFormat = Format::Format_RGBA32;
    std::string path;
  };

  // The native loader's reply. texturePtr is an address on the native side: it is only ever
  // compared with 0, never used.
  struct AsyncResult {
    std::int64_t texturePtr = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string loadKey;
    static const JsonRecordInfo& JsonDescription();
  };

  std::map<std::string, AsyncRequest> requests;
  static inline engine::Ref<TextureHelper> inst;

  // The cached helper, the scene's, or a new hidden one on an object "TextureHelper". Null when no
  // engine runs.
  static TextureHelper* Instance();

  // Null, with "Failed to load image: <path>" logged, when the file is missing or no image.
  static std::shared_ptr<engine::Texture> LoadImageToTexture(
      const std::string& imagePath, bool doMipMaps = false,
      engine::TextureFormat curFormat = engine::TextureFormat::RGBA32);
  // Loads at once: the callback runs before this returns. The key is empty.
  std::string LoadImageToTextureAsync(const std::string& imagePath, const TextureCallback& callback,
                                      bool doMipMaps = false,
                                      engine::TextureFormat curFormat = engine::TextureFormat::RGBA32);
  void CancelLoadAsync(const std::string& loadKey) { requests.erase(loadKey); }
  // The textures made here are left to their owners.
  static void UnloadTexture(const std::shared_ptr<engine::Texture>& /*texture*/) {}

  static Format TextureFormatToInternal(engine::TextureFormat fmt);
  void Native_AsyncLoadCallback(std::string_view JSON_loadResult);
};
