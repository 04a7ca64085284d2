/*
 * Loads packaged resources through a table that maps a C++ type to its load and copy functions.
 * Load picks the entry from the requested type, or from the file's extension when any kind will
 * do, and returns the object together with its type, which Copy later uses to find the same entry.
 * ResourceRequest wraps the same blocking Load and runs it a frame later.
 */
#include "foundation/render/ResourceLoaders.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/core/AsyncOperationExtension.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::shared_ptr<engine::Texture> CopyTexture(const engine::Texture& source) {
  // Pixels and sampling settings are copied by value, so changing the copy leaves the source as it
  // was.
  auto copy = engine::Texture::Create(source.width(), source.height(), source.format(), source.mipmaps());
  copy->mutableRgba() = source.rgba();
  copy->set_name(source.name());
  copy->wrapMode = source.wrapMode;
  copy->filterMode = source.filterMode;
  copy->set_premultipliedAlpha(source.premultipliedAlpha());
  return copy;
}

std::map<std::type_index, ResourceLoaders::Kind>& Kinds() {
  // Built on first use, so a module may register its kind during static initialisation, whatever
  // order the files are initialised in.
  static std::map<std::type_index, ResourceLoaders::Kind> kinds = [] {
    std::map<std::type_index, ResourceLoaders::Kind> made;
    auto add = [&made](ResourceLoaders::Kind k) { made.insert_or_assign(k.type, std::move(k)); };
    add({typeid(engine::Texture),
         {"png", "jpg", "jpeg"},
         [](const std::string& path) {
           auto file = engine::Resources::Locate(path);
           // The path is tried as given, then with each extension in turn; the first file found
           // wins, so a png is taken before a jpg of the same name.
           for (const char* ext : {".png", ".jpg", ".jpeg"}) {
             if (file) break;
             file = engine::Resources::Locate(path + ext);
           }
           if (!file) return AssetObject{};
           auto texture = engine::Texture::LoadFromFile(*file);
           // Named after the requested path: "Sprites/splash" gives "splash", whichever extension
           // was found.
           if (texture) texture->set_name(std::filesystem::path(path).filename().string());
           return AssetObject::Of(texture);
         },
         [](const AssetObject& a) {
           auto t = a.As<engine::Texture>();
           return t ? AssetObject::Of(CopyTexture(*t)) : AssetObject{};
         }});
    add({typeid(std::string),
         {"txt", "json", "csv", "xml"},
         [](const std::string& path) {
           auto text = engine::Resources::LoadText(path);
           return text ? AssetObject::Of(std::make_shared<std::string>(std::move(*text))) : AssetObject{};
         },
         [](const AssetObject& a) {
           auto t = a.As<std::string>();
           return t ? AssetObject::Of(std::make_shared<std::string>(*t)) : AssetObject{};
         }});
    add({typeid(Bytes),
         {"bytes"},
         [](const std::string& path) {
           auto bytes = engine::Resources::LoadBytes(path);
           return bytes ? AssetObject::Of(std::make_shared<Bytes>(std::move(*bytes))) : AssetObject{};
         },
         [](const AssetObject& a) {
           auto b = a.As<Bytes>();
           return b ? AssetObject::Of(std::make_shared<Bytes>(*b)) : AssetObject{};
         }});
    return made;
  }();
  return kinds;
}

std::string LowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  // Taking unsigned char matters: tolower is undefined for negative values other than EOF, which a
  // plain char can hold. "Splash.PNG" ends up as "png".
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// Resolves "any kind" by the packaged file's extension; unknown extensions load as bytes.
std::type_index KindForFile(const std::string& path) {
  auto file = engine::Resources::Locate(path);
  // void marks a missing file, which Load tells apart from a kind that has no loader.
  if (!file) return typeid(void);
  std::string ext = LowerExtension(*file);
  for (const auto& [type, kind] : Kinds()) {
    if (std::find(kind.extensions.begin(), kind.extensions.end(), ext) != kind.extensions.end()) return type;
  }
  return typeid(Bytes);
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the caller has returned.
engine::Routine CompleteNextFrame(std::function<void()> complete) {
  co_await engine::NextFrame{};
  complete();
}

}  // namespace

void ResourceLoaders::RegisterKind(Kind kind) { Kinds().insert_or_assign(kind.type, std::move(kind)); }

AssetObject ResourceLoaders::Load(const std::string& path, std::type_index type) {
  if (path.empty()) return {};
  std::type_index wanted = type == GeneralType() ? KindForFile(path) : type;
  auto found = Kinds().find(wanted);
  AssetObject loaded;
  if (found != Kinds().end()) {
    loaded = found->second.load(path);
  } else if (wanted != std::type_index(typeid(void))) {
    engine::Log::Error("Resources: no loader for the kind of resource ", path);
    return {};
  }
  if (!loaded) engine::Log::Error("Resources: cannot load resource ", path);
  return loaded;
}

AssetObject ResourceLoaders::Copy(const AssetObject& asset) {
  if (!asset) return {};
  auto found = Kinds().find(asset.type);
  return found == Kinds().end() ? AssetObject{} : found->second.copy(asset);
}

std::shared_ptr<ResourceRequest> ResourceRequest::LoadAsync(std::string path, std::type_index type) {
  auto request = std::make_shared<ResourceRequest>(std::move(path), type);
  if (!engine::Engine::CurrentOrNull()) {
    request->Complete();
    return request;
  }
  AsyncOperationExtension::StartSequence(CompleteNextFrame([request] { request->Complete(); }));
  return request;
}

void ResourceRequest::Complete() {
  if (done_) return;
  asset_ = ResourceLoaders::Load(path_, type_);
  done_ = true;
}
