/*
 * Loads an atlas image while at least one renderer uses its collection and releases it afterwards.
 * Renderers add and remove themselves, and the retain count that follows from this starts the load
 * or the delayed unload. Loading is asynchronous, so the count may change before the image
 * arrives, and it is checked again then. tmManager is told after the atlas is set and before it is
 * dropped, so that shared materials follow. The collections are built from JSON link files.
 */
#include "foundation/render/tmTextureCollection.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/core/AsyncOperationExtension.h"
#include "foundation/core/PathUtils.h"
#include "foundation/data/SettingsFields.h"
#include "foundation/render/TextureCache.h"
#include "foundation/render/tmManager.h"

// Adding centres and sizes and converting back amounts to adding the two rectangles field by
// field. With uv (0.5, 0, 0.25, 0.25) and offset (0.01, 0.02, -0.02, -0.04) the result is (0.51,
// 0.02, 0.23, 0.21). A zero offset leaves uv as it is.
engine::Rect tmTextureDefenition::CorrectedUV() const {
  const engine::Vector2 centre = uv.center() + offset.center();
  const engine::Vector2 size = uv.size() + offset.size();
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// The pointer leads into the textureDefenitions vector and holds only until that vector changes.
// With duplicate ids the first one wins.
const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByID(const std::string& id) const {
  for (const tmTextureDefenition& d : textureDefenitions) {
    if (d.textureGuid == id) return &d;
  }
  return nullptr;
}

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByName(const std::string& n) const {
  for (const tmTextureDefenition& d : textureDefenitions) {
    if (d.textureName == n) return &d;
  }
  return nullptr;
}

tmTextureCollectionPlatform::~tmTextureCollectionPlatform() {
  // The load callback does nothing once the collection is gone, so a load still under way is taken
  // off the shared count here.
  if (waiting_) --CollectionWaitingForLoadCount;
}

// The set makes repeated calls harmless: a renderer counts once however often it is added, and
// removing one that is not listed changes nothing.
void tmTextureCollectionPlatform::Add(const tmTextureRenderBase* render) {
  if (renderRefs.insert(render).second) set_RetainCount(retainCount_ + 1);
}

void tmTextureCollectionPlatform::Remove(const tmTextureRenderBase* render) {
  if (renderRefs.erase(render) > 0) set_RetainCount(retainCount_ - 1);
}

// Any count of 1 or more asks for the texture, even when it went down from 2 to 1; LoadTexture
// returns early if the atlas is there or on its way. Going from 1 to 0 starts the unload, while
// setting 0 again does nothing.
void tmTextureCollectionPlatform::set_RetainCount(int value) {
  const int before = retainCount_;
  retainCount_ = value;
  if (value >= 1) {
    LoadTexture();
  } else if (value == 0 && before > 0) {
    UnloadTexture();
  }
}

// An empty result means that the path was refused, and LoadTexture reports it without starting a
// load.
std::string tmTextureCollectionPlatform::TexturePath() const {
  if (!useStreamingAssets) return assetPath;  // a packaged resource: Resources joins it safely
  // The image path comes from a content file: it must stay inside the atlases' folder.
  const auto file =
      engine::Resources::SafeJoin(engine::Resources::StreamingAssetsPath() / "tmAtlases", assetPath);
  return file ? file->string() : std::string();
}

void tmTextureCollectionPlatform::LoadTexture() {
  // A renderer that comes back before the delayed unload has run cancels it. This precedes the
  // check for an existing atlas, because in that case the atlas is still held and the function
  // returns right after.
  if (unloading.running()) AsyncOperationExtension::StopSequence(unloading);
  unloading = {};
  if (atlas || waiting_) return;
  if (assetPath.empty()) {
    engine::Log::Error("Texture collection ", name, " names no atlas image");
    return;
  }
  const std::string path = TexturePath();
  if (path.empty()) {
    engine::Log::Error("Texture collection ", name, ": the atlas image path ", assetPath,
                       " leaves the content folder");
    return;
  }
  // Set before the request goes out, so a callback that runs at once finds the flag and the count
  // already raised and can lower them.
  waiting_ = true;
  ++CollectionWaitingForLoadCount;
  const TextureDataSource source =
      useStreamingAssets ? TextureDataSource::StreamingAssets : TextureDataSource::Resources;
  // A weak reference keeps the pending load from prolonging the collection's life. weak_from_this
  // works only when a shared_ptr owns the object, as FromFields arranges; otherwise the lock fails
  // and the atlas is never set.
  std::weak_ptr<tmTextureCollectionPlatform> self = weak_from_this();
  TextureCache::LoadTextureAsync(path, source, importSettings.format, importSettings.generateMipMaps,
                                 [self, path](std::shared_ptr<engine::Texture> texture) {
                                   if (auto c = self.lock()) {
                                     c->loadedPath_ = path;
                                     c->OnAtlasArrived(std::move(texture));
                                   }
                                 });
}

void tmTextureCollectionPlatform::OnAtlasArrived(std::shared_ptr<engine::Texture> texture) {
  // The count is lowered for failures too, so anything that waits for it to reach zero is not held
  // up by a missing image. After a failure waiting_ is false and atlas is null, so the next rise
  // of the retain count tries again.
  if (waiting_) --CollectionWaitingForLoadCount;
  waiting_ = false;
  if (!texture) {
    engine::Log::Error("Atlas image missing or unreadable: ", loadedPath_);
    return;
  }
  // Everyone let go while it loaded: do not keep it.
  if (retainCount_ <= 0) {
    TextureCache::UnloadTexture(loadedPath_);
    return;
  }
  atlas = std::move(texture);
  if (tmManager* manager = tmManager::InstanceIfExist()) manager->TextureLoadedForCollection(*this);
}

void tmTextureCollectionPlatform::UnloadTexture() {
  // A load still under way has no atlas to release; OnAtlasArrived sees the zero count and lets
  // the image go.
  if (!atlas) return;
  // Without a running engine there is no frame to wait for, so the unload happens at once.
  if (!engine::Engine::CurrentOrNull()) {
    FinishUnload();
    return;
  }
  if (unloading.running()) return;
  std::weak_ptr<tmTextureCollectionPlatform> self = weak_from_this();
  // Waiting until the end of the frame avoids a reload when the last renderer leaves and another
  // arrives in the same frame. The weak pointer is passed as a parameter because a coroutine
  // copies its parameters into its frame, whereas captures would die with the temporary lambda.
  unloading = AsyncOperationExtension::StartSequence(
      [](std::weak_ptr<tmTextureCollectionPlatform> weak) -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        if (auto c = weak.lock()) c->FinishUnload();
      }(self));
}

void tmTextureCollectionPlatform::FinishUnload() {
  unloading = {};
  // The count is checked again because renderers may have returned since the unload was requested.
  if (retainCount_ != 0 || !atlas) return;
  // Materials let go of the texture first; after the reset the manager could no longer recognise
  // it by comparison.
  if (tmManager* manager = tmManager::InstanceIfExist()) manager->TextureWillUnloadForCollection(*this);
  atlas.reset();
  TextureCache::UnloadTexture(loadedPath_);
}

namespace {

// The four numbers are x, y, width and height. A missing key and a list of another length both
// give no value.
std::optional<engine::Rect> ReadRect(const SettingsFields& f, std::string_view key) {
  std::vector<float> v;
  if (!f.Read(key, v)) return std::nullopt;
  if (v.size() != 4) return std::nullopt;
  return engine::Rect{v[0], v[1], v[2], v[3]};
}

// An unknown name falls back to RGBA32 without a message.
engine::TextureFormat ReadFormat(const std::string& text) {
  if (text == "RGB24") return engine::TextureFormat::RGB24;
  if (text == "RGB565") return engine::TextureFormat::RGB565;
  if (text == "Alpha8") return engine::TextureFormat::Alpha8;
  return engine::TextureFormat::RGBA32;
}

}  // namespace

std::shared_ptr<tmTextureCollectionPlatform> tmTextureCollectionPlatform::FromFields(
    const SettingsFields& f) {
  auto c = std::make_shared<tmTextureCollectionPlatform>();
  f.Read("collectionGuid", c->collectionGuid);
  f.Read("assetGuid", c->assetGuid);
  f.Read("atlasAssetGUID", c->atlasAssetGUID);
  f.Read("assetPath", c->assetPath);
  f.Read("useStreamingAssets", c->useStreamingAssets);
  f.Read("forcedScale", c->forcedScale);
  // The guid serves as the name unless the data gives one, so log lines can still identify the
  // collection.
  c->name = c->collectionGuid;
  f.Read("name", c->name);
  std::string platformName;
  if (f.Read("platform", platformName)) {
    // A platform name that the settings do not know leaves the default platform in place.
    if (const tmPlatform* p = tmSettings::Instance()->GetPlatformWithName(platformName)) c->platform = *p;
  }
  if (auto s = f.Object("importSettings")) {
    s->Read("border", c->importSettings.border);
    s->Read("generateMipMaps", c->importSettings.generateMipMaps);
    std::string format;
    if (s->Read("format", format)) c->importSettings.format = ReadFormat(format);
  }
  for (const SettingsFields& d : f.Objects("textureDefenitions")) {
    tmTextureDefenition def;
    d.Read("textureName", def.textureName);
    d.Read("textureGuid", def.textureGuid);
    d.Read("assetGuid", def.assetGuid);
    if (auto uv = ReadRect(d, "uv")) {
      def.uv = *uv;
    } else {
      engine::Log::Error("Texture definition ", def.textureName, " in ", f.assetName(),
                         " has no uv rectangle of four numbers");
      // Only the faulty definition is left out and the rest of the collection still loads. An
      // unusable offset is ignored instead, because a definition works without one.
      continue;
    }
    if (auto offset = ReadRect(d, "offset")) def.offset = *offset;
    c->textureDefenitions.push_back(std::move(def));
  }
  return c;
}

// A missing file returns null without a message, since the platform search in tmManager tries
// paths that need not exist. A file that is there but malformed is logged. Loading the link reads
// only the description; the image waits for the first renderer.
std::shared_ptr<tmResourceCollectionLink> tmResourceCollectionLink::Load(const std::string& path) {
  std::optional<std::string> text = engine::Resources::LoadText(path + ".json");
  if (!text) return nullptr;
  std::optional<SettingsFields> fields = SettingsFields::Parse(*text, path);
  if (!fields) {
    engine::Log::Error("Collection link ", path, " is not a JSON object");
    return nullptr;
  }
  std::optional<SettingsFields> collection = fields->Object("collection");
  if (!collection) {
    engine::Log::Error("Collection link ", path, " holds no collection");
    return nullptr;
  }
  auto link = std::make_shared<tmResourceCollectionLink>();
  link->collection = tmTextureCollectionPlatform::FromFields(*collection);
  return link;
}
