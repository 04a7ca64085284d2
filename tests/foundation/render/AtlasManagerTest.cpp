/*
 * Tests renderers that draw from shared texture atlases. A renderer names a collection and a
 * texture by id; on activation it retains the collection for the current platform, whose atlas
 * image arrives over later frames, and Rebuild maps its mesh into the texture's region.
 * Collections count their users, and the atlas is dropped at the frame step after the last one
 * lets go. Settings and managers are shared instances, so the fixture resets the platform choice,
 * and tests that loop over cases restart the engine each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TextureTestContent.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "foundation/render/tmBatchObject.h"
#include "foundation/render/tmBatchRender.h"
#include "foundation/render/tmBatchedInstance.h"
#include "foundation/render/tmManager.h"
#include "foundation/render/tmSettings.h"
#include "foundation/render/tmTextureRender.h"
#include "foundation/render/tmUtility.h"

namespace {

// A collection link for collection "ui" with one texture "button" (id "b1") at
// uv (0.5, 0.25, 0.25, 0.25) and one texture "icon" (id "i1") in the lower-left quarter.
std::string CollectionJson(const std::string& platform, const std::string& atlasFile) {
  // The uv list is x, y, width and height, so the button covers x from 0.5 to 0.75 and y from 0.25
  // to 0.5. The two arguments are pasted in as they are and must not need JSON escaping. The icon
  // leaves out its offset, which makes that entry optional.
  return R"({"collection": {"collectionGuid": "ui", "name": "ui", "platform": ")" + platform +
         R"(", "assetPath": ")" + atlasFile +
         R"(", "useStreamingAssets": true,
           "textureDefenitions": [
             {"textureName": "button", "textureGuid": "b1", "uv": [0.5, 0.25, 0.25, 0.25],
              "offset": [0, 0, 0, 0]},
             {"textureName": "icon", "textureGuid": "i1", "uv": [0, 0, 0.5, 0.5]}]}})";
}

// A unit square whose uvs span 0 to 1, so after mapping its corners are the corners of the region.
// The tests read index 0 as the lower left and index 2 as the upper right.
std::shared_ptr<engine::Mesh> Quad(const std::string& name) {
  auto m = engine::Mesh::Create();
  m->name = name;
  m->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m->set_triangles({0, 1, 2, 0, 2, 3});
  return m;
}

}  // namespace

class AtlasManagerTest : public TextureContentTest {
 protected:
  void SetUp() override {
    TextureContentTest::SetUp();
    // The settings instance is shared between tests. An empty platform means none has been chosen
    // yet, so clearing it makes the next use choose again from the screen height.
    settings_ = tmSettings::Instance();
    settings_->currentPlatform = {};
    settings_->lightmapPlatform = {};
    settings_->rebuildMesh = true;
    // At this height the iPhone set is chosen, so tests that do not change the screen look for the
    // @2x files first.
    engine::Screen::SetSize(1920, 1080);
  }

  // The "ui" collection for both platforms, each with its own atlas colour.
  void WriteUiCollections() {
    // Both links carry the same collection id and differ in file suffix, atlas size and colour, so
    // a test can tell which one was loaded.
    WriteFile("resources", "tmResources/tmui@2x.json", CollectionJson("iPhone", "ui@2x.png"));
    WriteFile("resources", "tmResources/tmui@4x.json", CollectionJson("iPad Retina", "ui@4x.png"));
    WritePng("streaming", "tmAtlases/ui@2x.png", 4, 4, kSmallColour);
    WritePng("streaming", "tmAtlases/ui@4x.png", 8, 8, kLargeColour);
  }

  // An inactive object drawing `mesh` with texture `id` of collection "ui"; activate to use it.
  tmTextureRender* MakeRender(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              const std::string& id = "b1") {
    // The object is made inactive first, so that the ids, mesh and material are in place before
    // activation makes the renderer retain its collection. Added to an active object, the
    // component could start with empty ids.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>();
    auto* r = go->AddComponent<tmTextureRender>();
    // The pointer is moved only here, after the mesh filter has been given the same mesh above.
    r->mesh = std::move(mesh);
    // Renderers made in one test share this authored material, which lets tests check that they
    // also share the atlas copy made from it.
    r->material = material_;
    r->mainTexCollectionGUID = "ui";
    r->mainTextureID = id;
    return r;
  }

  static constexpr engine::Color32 kSmallColour{10, 200, 30, 255};
  static constexpr engine::Color32 kLargeColour{200, 10, 30, 255};
  tmSettings* settings_ = nullptr;
  // GoogleTest builds a new fixture object for each test, so every test starts with a material of
  // its own.
  std::shared_ptr<engine::Material> material_ = engine::Material::Create();
};

// Height alone decides, not width: 1920 by 1080 gives the small set and 1080 by 1920 the large
// one. The pair 1899 and 1900 pins the exact switch point.
TEST_F(AtlasManagerTest, PlatformFollowsScreenHeightAtFirstUseAndStays) {
  struct Case {
    int width, height;
    const char* platform;
    const char* atlas;
  };
  const Case cases[] = {{1920, 1080, "iPhone", "ui@2x.png"},
                        {1080, 1920, "iPad Retina", "ui@4x.png"},
                        {2000, 1899, "iPhone", "ui@2x.png"},
                        {2000, 1900, "iPad Retina", "ui@4x.png"}};
  WriteUiCollections();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // Restarting and clearing the stored platform makes each case a first use; otherwise the
    // choice made by the case before would stay.
    world.RestartEngine();
    settings_->currentPlatform = {};
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_EQ(settings_->CurrentPlatform().name, c.platform);
    auto collection = tmManager::Instance()->GetMainTexPlatformCollection("ui");
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->assetPath, c.atlas);
    // Turning the device does not switch the set.
    engine::Screen::SetSize(c.height, c.width);
    // Swapping 1920 by 1080 gives a height of 1920, which would choose the large set if the
    // platform were worked out again.
    EXPECT_EQ(settings_->CurrentPlatform().name, c.platform);
  }
  EXPECT_EQ(settings_->LightmapPlatform().name, "iPad Retina");
}

TEST_F(AtlasManagerTest, PathsForPlatforms) {
  const tmPlatform* small = settings_->GetPlatformWithName("iPhone");
  const tmPlatform* large = settings_->GetPlatformWithName("iPad Retina");
  ASSERT_TRUE(small && large);
  // The old suffix is removed before the new one is added, so the result does not read @4x@2x.
  // With an extension, the suffix goes in front of it.
  EXPECT_EQ(tmUtility::PathForPlatform("ui/buttons@4x", *small), "ui/buttons@2x");
  EXPECT_EQ(tmUtility::PathForPlatform("ui/buttons.png", *large), "ui/buttons@4x.png");
  // An empty path stays empty and does not turn into a bare suffix.
  EXPECT_EQ(tmUtility::PathForPlatform("", *large), "");
  // Repeated suffixes are all stripped, not just the last.
  EXPECT_EQ(tmUtility::PlatformlessPath("a@2x@4x"), "a");
  EXPECT_EQ(tmUtility::NewGUID().size(), 32u);
  EXPECT_FALSE(*small == *large);
}

// Only the large link exists while the small platform is current. The fallback must return that
// collection with its own platform and atlas, not relabelled as the current one.
TEST_F(AtlasManagerTest, MissingPlatformCollectionFallsBackToAnotherPlatform) {
  WriteFile("resources", "tmResources/tmui@4x.json", CollectionJson("iPad Retina", "ui@4x.png"));
  ASSERT_EQ(settings_->CurrentPlatform().name, "iPhone");
  auto collection = tmManager::Instance()->GetMainTexPlatformCollection("ui");
  ASSERT_TRUE(collection);
  EXPECT_EQ(collection->assetPath, "ui@4x.png");
  EXPECT_EQ(collection->platform.name, "iPad Retina");
}

TEST_F(AtlasManagerTest, RendererDrawsFromAtlasRegion) {
  WriteUiCollections();
  auto source = Quad("quad");
  tmTextureRender* render = MakeRender("r", source);
  render->gameObject()->SetActive(true);

  auto collection = render->MainTexCollection();
  ASSERT_TRUE(collection);
  // Activation alone has retained the collection once; no rebuild has been asked for yet.
  EXPECT_EQ(collection->RetainCount(), 1);
  // The atlas is not there at once, so the engine is pumped until it appears.
  ASSERT_TRUE(Pump(engine, [&] { return collection->Atlas() != nullptr; }));
  EXPECT_EQ(collection->Atlas()->GetPixel32(1, 1), kSmallColour);

  // The material copy shows the atlas; the authored material keeps no texture.
  const auto& shared = render->SharedMaterial();
  ASSERT_TRUE(shared);
  EXPECT_NE(shared, material_);
  EXPECT_EQ(shared->mainTexture(), collection->Atlas());
  EXPECT_EQ(render->GetComponent<engine::MeshRenderer>()->sharedMaterial(), shared);
  EXPECT_EQ(material_->mainTexture(), nullptr);

  // uv (1, 1) lands at the top right of the button's region.
  render->Rebuild();
  const auto& mesh = render->SharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(render->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh);
  EXPECT_EQ(mesh->name, "quad_button");
  // Each coordinate becomes the region's origin plus the uv times its size: 0.5 + 1 * 0.25 = 0.75
  // across and 0.25 + 1 * 0.25 = 0.5 up. A uv of 0 gives the origin itself.
  EXPECT_FLOAT_EQ(mesh->uv[2].x, 0.75f);
  EXPECT_FLOAT_EQ(mesh->uv[2].y, 0.5f);
  EXPECT_FLOAT_EQ(mesh->uv[0].x, 0.5f);
  EXPECT_FLOAT_EQ(mesh->uv[0].y, 0.25f);
  EXPECT_EQ(render->MainTextureName(), "button");

  // A second renderer of the same material and collection shares the copy.
  tmTextureRender* other = MakeRender("other", Quad("quad2"), "i1");
  other->gameObject()->SetActive(true);
  // The material is shared even though the second renderer shows the icon, because the region is
  // held in the mesh uvs and not in the material.
  EXPECT_EQ(other->SharedMaterial(), shared);
}

TEST_F(AtlasManagerTest, AtlasUnloadsOneFrameAfterLastRendererGoes) {
  WriteUiCollections();
  tmTextureRender* a = MakeRender("a", Quad("qa"));
  tmTextureRender* b = MakeRender("b", Quad("qb"), "i1");
  a->gameObject()->SetActive(true);
  b->gameObject()->SetActive(true);
  auto collection = a->MainTexCollection();
  ASSERT_EQ(collection, b->MainTexCollection());
  // Each active renderer counts once, though both use the same collection object.
  EXPECT_EQ(collection->RetainCount(), 2);
  ASSERT_TRUE(Pump(engine, [&] { return collection->Atlas() != nullptr; }));
  const auto atlas = collection->Atlas();
  const auto material = a->SharedMaterial();
  ASSERT_EQ(material->mainTexture(), atlas);

  a->gameObject()->SetActive(false);
  EXPECT_EQ(collection->RetainCount(), 1);
  engine.Step(1.0f / 60);
  EXPECT_EQ(collection->Atlas(), atlas);

  // Released and retained again within one frame: the same atlas stays.
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  // The count went to 0 and back to 1 before this step, so the unload must look at the count when
  // the frame runs and not act on the earlier release.
  engine.Step(1.0f / 60);
  EXPECT_EQ(collection->Atlas(), atlas);

  b->gameObject()->SetActive(false);
  EXPECT_EQ(collection->RetainCount(), 0);
  EXPECT_EQ(collection->Atlas(), atlas);  // still there until the frame ends
  engine.Step(1.0f / 60);
  EXPECT_EQ(collection->Atlas(), nullptr);
  // The shared material must let go of the atlas too; otherwise it would keep pointing to an
  // unloaded texture.
  EXPECT_EQ(material->mainTexture(), nullptr);
  EXPECT_FALSE(TextureCache::providers.at(collection->TexturePath())->IsLoaded());

  // Retaining again loads it back into the shared material.
  a->gameObject()->SetActive(true);
  ASSERT_TRUE(Pump(engine, [&] { return collection->Atlas() != nullptr; }));
  // The same material object gets the new atlas, so renderers that still hold it need no new one.
  EXPECT_EQ(material->mainTexture(), collection->Atlas());
}

TEST_F(AtlasManagerTest, MissingOrBrokenAssetsLogAndLeaveRendererUnbuilt) {
  struct Case {
    const char* name;
    const char* link;  // null: no link file
    const char* expected;
  };
  const Case cases[] = {
      {"no link", nullptr, "Texture collection not found: ui"},
      {"not json", "{broken", "not valid JSON"},
      {"no collection", R"({"other": 1})", "holds no collection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarting drops collections cached by the previous case, and the links it wrote are removed
    // below, so the first error seen belongs to this case.
    world.RestartEngine();
    std::filesystem::remove_all(root_ / "resources" / "tmResources");
    if (c.link) {
      WriteFile("resources", "tmResources/tmui@2x.json", c.link);
      // Both platforms get the same bad content, so the fallback to the other platform finds
      // nothing usable either.
      WriteFile("resources", "tmResources/tmui@4x.json", c.link);
    }
    engine::LogCapture log;
    auto source = Quad("quad");
    tmTextureRender* render = MakeRender("r", source);
    render->gameObject()->SetActive(true);
    render->Rebuild();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expected));
    EXPECT_EQ(render->MainTexCollection(), nullptr);
    // Rebuild without a collection must leave the authored mesh alone: the corner stays at 1 and
    // does not move to 0.75.
    EXPECT_FLOAT_EQ(source->uv[2].x, 1.0f);  // not remapped
    engine.Step(1.0f / 60);
  }
}

// The link is valid and only the image is absent, so the collection and the material copy still
// exist. The error comes later, while the load is being pumped.
TEST_F(AtlasManagerTest, MissingAtlasImageLogsAndKeepsNoTexture) {
  WriteFile("resources", "tmResources/tmui@2x.json", CollectionJson("iPhone", "absent@2x.png"));
  engine::LogCapture log;
  tmTextureRender* render = MakeRender("r", Quad("quad"));
  render->gameObject()->SetActive(true);
  auto collection = render->MainTexCollection();
  ASSERT_TRUE(collection);
  ASSERT_TRUE(Pump(engine, [&] { return log.Contains(engine::LogLevel::Error, "Atlas image missing"); }));
  EXPECT_EQ(collection->Atlas(), nullptr);
  ASSERT_TRUE(render->SharedMaterial());
  EXPECT_EQ(render->SharedMaterial()->mainTexture(), nullptr);
  // A failed load must also leave the waiting count, or it would seem to be still in progress.
  EXPECT_EQ(tmTextureCollectionPlatform::CollectionWaitingForLoadCount, 0);
}

TEST_F(AtlasManagerTest, SameMeshForSecondTextureLogsDuplicateAndStartsFromAuthoredUVs) {
  WriteUiCollections();
  auto source = Quad("shared");
  tmTextureRender* a = MakeRender("a", source, "b1");
  tmTextureRender* b = MakeRender("b", source, "i1");
  a->gameObject()->SetActive(true);
  b->gameObject()->SetActive(true);
  a->Rebuild();
  // Capturing starts after the first rebuild, so the message must come from the second renderer,
  // which uses the same source mesh with another texture.
  engine::LogCapture log;
  b->Rebuild();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "duplicate : "));
  ASSERT_TRUE(a->SharedMesh() && b->SharedMesh());
  EXPECT_NE(a->SharedMesh(), b->SharedMesh());
  // Each mesh maps uv (1, 1) into its own texture's region, once.
  EXPECT_FLOAT_EQ(a->SharedMesh()->uv[2].x, 0.75f);
  EXPECT_FLOAT_EQ(a->SharedMesh()->uv[2].y, 0.5f);
  // The icon's region runs from 0 to 0.5, so the authored corner at 1 lands on 0.5. Starting from
  // the first renderer's mapped value of 0.75 would give 0.375 instead.
  EXPECT_FLOAT_EQ(b->SharedMesh()->uv[2].x, 0.5f);
  EXPECT_FLOAT_EQ(b->SharedMesh()->uv[2].y, 0.5f);
}

TEST_F(AtlasManagerTest, ParticleRendererReleasesItsCollectionWhenDestroyed) {
  WriteUiCollections();
  engine::GameObject* go = engine::GameObject::Create("sparks");
  // Inactive for the same reason as in MakeRender: the ids below must be set before activation.
  go->SetActive(false);
  go->AddComponent<engine::ParticleSystemRenderer>();
  auto* r = go->AddComponent<tmParticleSystemRender>();
  r->material = material_;
  r->mainTexCollectionGUID = "ui";
  r->mainTextureID = "b1";
  go->SetActive(true);
  auto collection = r->MainTexCollection();
  ASSERT_TRUE(collection);
  EXPECT_EQ(collection->RetainCount(), 1);
  ASSERT_TRUE(Pump(engine, [&] { return collection->Atlas() != nullptr; }));

  // Particles show their region through the texture transform.
  const auto& shared = r->SharedMaterial();
  ASSERT_TRUE(shared);
  // There is no authored mesh to remap here, so the region sits in the material: the offset is its
  // origin, x 0.5, and the scale its size, y 0.25.
  EXPECT_FLOAT_EQ(shared->mainTextureOffset().x, 0.5f);
  EXPECT_FLOAT_EQ(shared->mainTextureScale().y, 0.25f);
  EXPECT_EQ(shared->mainTexture(), collection->Atlas());

  engine::Object::Destroy(go);
  // This step carries out the deferred destruction, which releases the collection; the step after
  // it unloads the atlas.
  engine.Step(1.0f / 60);
  EXPECT_EQ(collection->RetainCount(), 0);
  engine.Step(1.0f / 60);
  EXPECT_EQ(collection->Atlas(), nullptr);
}

// An atlas renderer and the batch it joins hold the collection separately. The test removes one
// holder after the other and watches the count go from 2 to 1 to 0.
TEST_F(AtlasManagerTest, AtlasRendererJoinsItsBatchOnRebuildAndTheBatchHoldsTheAtlas) {
  WriteUiCollections();
  settings_->batching = true;
  tmTextureRender* render = MakeRender("r", Quad("quad"));
  auto* batch = render->gameObject()->AddComponent<tmBatchObject>();
  batch->batchingType = tmBatchingType::Dynamic;
  render->gameObject()->SetActive(true);
  EXPECT_EQ(batch->BatchInstance(), nullptr);  // atlas renderers join through their rebuild

  render->Rebuild();
  tmBatchedInstance* instance = batch->BatchInstance();
  ASSERT_TRUE(instance);
  auto* batchRender = instance->GetComponent<tmBatchRender>();
  ASSERT_TRUE(batchRender);
  // The batch takes over the collection and texture ids of the renderer that joined, and so
  // retains the same collection.
  EXPECT_EQ(batchRender->MainTexCollectionGUID(), "ui");
  EXPECT_EQ(batchRender->MainTextureID(), "b1");
  auto collection = render->MainTexCollection();
  EXPECT_EQ(batchRender->MainTexCollection(), collection);
  EXPECT_EQ(collection->RetainCount(), 2);

  // The part's renderer going keeps the atlas: the batch still holds it.
  render->gameObject()->SetActive(false);
  // Deactivating the part also takes it out of its batch, while the batch instance itself lives on
  // until it is destroyed below.
  EXPECT_EQ(batch->BatchInstance(), nullptr);
  EXPECT_EQ(collection->RetainCount(), 1);
  engine::Object::Destroy(instance->gameObject());
  engine.Step(1.0f / 60);
  EXPECT_EQ(collection->RetainCount(), 0);
}
