/*
 * Turns an image path into a texture, trying a packaged sprite with the same file stem before
 * decoding the file itself. The asynchronous form does the same work at once and answers through
 * its callback. The instance side finds or creates the scene's helper object and takes JSON
 * replies from a native loader, matched to `requests` by load key.
 */
#include "foundation/render/TextureHelper.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

constexpr std::string_view kSpritesFolder = "Sprites/";
constexpr std::string_view kStreamedSprites = "StreamingAssets/vorlTextures/";

// The packaged sprite of that name, if any; a missing one is the normal case, so nothing is logged.
std::shared_ptr<engine::Texture> PackagedSprite(const std::string& stem) {
  // Only the stem counts: "ui/hero.jpg" looks for "Sprites/hero.png", then ".jpg", then ".jpeg",
  // and the first one found is used.
  std::string path = std::string(kSpritesFolder) + stem;
  for (const char* ext : {".png", ".jpg", ".jpeg"}) {
    if (auto file = engine::Resources::Locate(path + ext)) return engine::Texture::LoadFromFile(*file);
  }
  return nullptr;
}

}  // namespace

const JsonRecordInfo& TextureHelper::AsyncResult::JsonDescription() {
  static const JsonRecordInfo info = JsonRecord<AsyncResult>("AsyncResult")
                                         .Field("texturePtr", &AsyncResult::texturePtr)
                                         .Field("width", &AsyncResult::width)
                                         .Field("height", &AsyncResult::height)
                                         .Field("loadKey", &AsyncResult::loadKey)
                                         .Build();
  return info;
}

TextureHelper* TextureHelper::Instance() {
  // A helper destroyed since the last call fails this test, and the search starts over.
  if (inst.alive()) return inst.get();
  if (TextureHelper* existing = InstanceIfExist()) {
    inst = existing;
    return existing;
  }
  if (!engine::Engine::CurrentOrNull()) return nullptr;
  engine::GameObject* go = engine::GameObject::Create("TextureHelper");
  go->hideFlags = engine::HideFlags::HideAndDontSave;
  inst = go->AddComponent<TextureHelper>();
  return inst.get();
}

std::shared_ptr<engine::Texture> TextureHelper::LoadImageToTexture(const std::string& imagePath,
                                                                   bool doMipMaps,
                                                                   engine::TextureFormat curFormat) {
  const std::filesystem::path asPath(imagePath);
  std::shared_ptr<engine::Texture> texture = PackagedSprite(asPath.stem().string());
  if (!texture) {
    std::string path = imagePath;
    // Only the folder part is swapped and anything before it stays:
    // "data/StreamingAssets/vorlTextures/hero.png" is read as "data/Sprites/hero.png".
    if (size_t at = path.find(kStreamedSprites); at != std::string::npos) {
      path.replace(at, kStreamedSprites.size(), kSpritesFolder);
    }
    // The requested format and mipmap setting matter only on this path; a packaged sprite keeps
    // what LoadFromFile gave it.
    texture = engine::Texture::Create(16, 16, curFormat, doMipMaps);
    std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::ReadFile(path);
    if (!bytes || !texture->LoadImage(*bytes)) {
      engine::Log::Error("Failed to load image: ", path);
      return nullptr;
    }
  }
  // Applied to packaged and decoded textures alike. The name comes from the requested path, so a
  // request for "hero.jpg" served by a packaged "hero.png" is still named "hero.jpg".
  texture->set_name(asPath.filename().string());
  texture->dontSave = true;
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  return texture;
}

std::string TextureHelper::LoadImageToTextureAsync(const std::string& imagePath,
                                                   const TextureCallback& callback, bool doMipMaps,
                                                   engine::TextureFormat curFormat) {
  std::shared_ptr<engine::Texture> texture = LoadImageToTexture(imagePath, doMipMaps, curFormat);
  // A failed load reaches the callback as null. The empty key returned afterwards means that there
  // is nothing left to cancel.
  callback(texture);
  return {};
}

TextureHelper::Format TextureHelper::TextureFormatToInternal(engine::TextureFormat fmt) {
  switch (fmt) {
    case engine::TextureFormat::Alpha8:
      return Format::Format_A8;
    case engine::TextureFormat::RGB565:
      return Format::Format_RGB16;
    default:
      return Format::Format_RGBA32;
  }
}

void TextureHelper::Native_AsyncLoadCallback(std::string_view JSON_loadResult) {
  AsyncResult result;
  if (!Json::Deserialize(JSON_loadResult, result)) return;  // the reader logged why
  if (result.texturePtr == 0) return;
  auto waiting = requests.find(result.loadKey);
  // A request cancelled in the meantime has no entry any more, so its late reply is dropped.
  if (waiting == requests.end()) return;
  // No native texture can be adopted here, so the request learns that nothing arrived.
  TextureCallback callback = waiting->second.callback;
  // Called through a copy: the callback may cancel its own request, and erasing the entry would
  // destroy the stored callback while it runs.
  callback(nullptr);
}
