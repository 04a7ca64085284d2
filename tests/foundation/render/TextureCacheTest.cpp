/*
 * Drives the texture cache with small PNG files written for each case, stepping the engine by
 * hand, and checks when a callback is answered, how often and with which texture. A request goes
 * to TextureCache, which finds the provider kept for the path; Resources loads finish on a later
 * frame, while StreamingAssets loads go through TextureHelper and answer inside the call.
 * Providers stay in a static map, so a path keeps its provider after its texture is unloaded.
 * Answers gathers the replies, and the tests step a few more frames where a late or repeated reply
 * must be ruled out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TextureTestContent.h"
#include "engine/core/Log.h"
#include "foundation/core/PathUtils.h"
#include "foundation/render/ResourceLoaders.h"
#include "foundation/render/TextureHelper.h"
#include "foundation/render/TextureProviderResources.h"

namespace {

using TexturePtr = std::shared_ptr<engine::Texture>;

// Records every callback it gets.
struct Answers {
  // One entry per reply, with null kept as an entry: an empty list means no answer yet, a null
  // entry means the load failed.
  std::vector<TexturePtr> got;
  // The callback holds a pointer to this object, so the object must stay in place and outlive any
  // load that may still answer.
  TextureCallback Callback() {
    return TextureCallback([this](TexturePtr t) { got.push_back(std::move(t)); });
  }
};

constexpr auto kRGBA = engine::TextureFormat::RGBA32;

}  // namespace

using TextureCacheTest = TextureContentTest;

TEST_F(TextureCacheTest, ResourceRequestIsDoneOnALaterFrame) {
  WritePng("resources", "Sprites/a.png", 2, 2, {1, 2, 3, 255});
  // The path is given without its extension: "Sprites/a" finds Sprites/a.png.
  auto request = ResourceRequest::LoadAsync<engine::Texture>("Sprites/a");
  EXPECT_FALSE(request->isDone());
  engine.Step(1.0f / 60);
  ASSERT_TRUE(request->isDone());
  ASSERT_TRUE(request->asset().As<engine::Texture>());
  EXPECT_EQ(request->asset().As<engine::Texture>()->width(), 2);
}

TEST_F(TextureCacheTest, ResourceTextureAsyncAnswersEveryRequestOfTheFrame) {
  WritePng("resources", "Atlases/hero.png", 4, 2, {200, 0, 0, 255});
  Answers first, second;
  TextureCache::LoadTextureAsync("Atlases/hero", TextureDataSource::Resources, kRGBA, false,
                                 first.Callback());
  TextureCache::LoadTextureAsync("Atlases/hero", TextureDataSource::Resources, kRGBA, false,
                                 second.Callback());
  EXPECT_TRUE(first.got.empty());  // a later frame, not during the call
  EXPECT_TRUE(TextureCache::HasIncompleteDownloads());
  // Stops on the frame that answers the first request. The second is then checked without another
  // step, so both replies must come in the same frame.
  ASSERT_TRUE(engine.StepUntil([&] { return !first.got.empty(); }, 10));
  ASSERT_EQ(first.got.size(), 1u);
  ASSERT_EQ(second.got.size(), 1u);
  ASSERT_TRUE(first.got[0]);
  EXPECT_EQ(first.got[0], second.got[0]);
  EXPECT_EQ(first.got[0]->width(), 4);
  EXPECT_FALSE(TextureCache::HasIncompleteDownloads());

  // Loaded: a further request is answered at once with the same texture, and so is a sync load.
  Answers third;
  TextureCache::LoadTextureAsync("Atlases/hero", TextureDataSource::Resources, kRGBA, false,
                                 third.Callback());
  ASSERT_EQ(third.got.size(), 1u);
  EXPECT_EQ(third.got[0], first.got[0]);
  EXPECT_EQ(TextureCache::LoadTexture("Atlases/hero", TextureDataSource::Resources), first.got[0]);
  engine.StepFrames(3);
  EXPECT_EQ(first.got.size(), 1u);  // exactly one answer each
}

// A sync load overtakes a pending async one: it returns the texture and answers the waiting
// callback within the same call, before any engine step.
TEST_F(TextureCacheTest, SyncLoadDuringAsyncLoadAnswersTheWaitingRequest) {
  WritePng("resources", "Atlases/sync.png", 2, 3, {0, 9, 0, 255});
  Answers waiting;
  TextureCache::LoadTextureAsync("Atlases/sync", TextureDataSource::Resources, kRGBA, false,
                                 waiting.Callback());
  TexturePtr now = TextureCache::LoadTexture("Atlases/sync", TextureDataSource::Resources);
  ASSERT_TRUE(now);
  EXPECT_EQ(now->height(), 3);
  ASSERT_EQ(waiting.got.size(), 1u);
  EXPECT_EQ(waiting.got[0], now);
  engine.StepFrames(3);  // the stopped load does not answer again
  EXPECT_EQ(waiting.got.size(), 1u);
  EXPECT_TRUE(TextureCache::GetProviderForPath("Atlases/sync", TextureDataSource::Resources)->IsLoaded());
}

TEST_F(TextureCacheTest, StreamingAssetsTextureThroughTextureHelper) {
  WritePng("streaming", "tmAtlases/ui.png", 5, 1, {0, 0, 250, 255});
  const std::string path = PathUtils::GetStreamingAssetsPNG("ui", "tmAtlases");
  Answers answers;
  TextureCache::LoadTextureAsync(path, TextureDataSource::StreamingAssets, kRGBA, false, answers.Callback());
  ASSERT_EQ(answers.got.size(), 1u);  // the helper reads the file at once
  ASSERT_TRUE(answers.got[0]);
  EXPECT_EQ(answers.got[0]->width(), 5);
  EXPECT_EQ(answers.got[0]->name(), "ui.png");
  EXPECT_TRUE(answers.got[0]->dontSave);
  EXPECT_EQ(answers.got[0]->wrapMode, engine::TextureWrapMode::Clamp);
  // Column 4 is the last of the five, so this reads the far end of the row.
  EXPECT_EQ(answers.got[0]->GetPixel32(4, 0).b, 250);
  EXPECT_EQ(TextureCache::LoadTexture(path, TextureDataSource::StreamingAssets), answers.got[0]);

  TextureHelper* helper = TextureHelper::Instance();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->gameObject()->name(), "TextureHelper");
  EXPECT_EQ(TextureHelper::Instance(), helper);
}

// The image sizes tell which file was read: for "logo" a width of 7 means the packaged sprite and
// 1 the streamed file.
TEST_F(TextureCacheTest, TextureHelperPrefersPackagedSpriteAndMapsStreamedSprites) {
  WritePng("resources", "Sprites/logo.png", 7, 7, {1, 1, 1, 255});
  WritePng("streaming", "logo.png", 1, 1, {2, 2, 2, 255});
  auto packaged = TextureHelper::LoadImageToTexture(PathUtils::GetStreamingAssetsPNG("logo", ""));
  ASSERT_TRUE(packaged);
  EXPECT_EQ(packaged->width(), 7);
  EXPECT_EQ(packaged->name(), "logo.png");

  // The "StreamingAssets/vorlTextures/" part of a path is read from "Sprites/" on disk.
  WritePng("streaming", "Sprites/tile.png", 2, 1, {3, 3, 3, 255});
  // No file is written at this literal path, only at streaming/Sprites/tile.png, so a width of 2
  // proves the mapping took place.
  const std::string streamed = (root_ / "streaming" / "StreamingAssets/vorlTextures/tile.png").string();
  auto mapped = TextureHelper::LoadImageToTexture(streamed, true, engine::TextureFormat::RGBA32);
  ASSERT_TRUE(mapped);
  EXPECT_EQ(mapped->width(), 2);
  EXPECT_TRUE(mapped->mipmaps());

  EXPECT_EQ(TextureHelper::TextureFormatToInternal(engine::TextureFormat::Alpha8),
            TextureHelper::Format::Format_A8);
  EXPECT_EQ(TextureHelper::TextureFormatToInternal(engine::TextureFormat::RGB565),
            TextureHelper::Format::Format_RGB16);
  // RGB24 has no internal format of its own here and falls to the 32-bit one.
  EXPECT_EQ(TextureHelper::TextureFormatToInternal(engine::TextureFormat::RGB24),
            TextureHelper::Format::Format_RGBA32);
}

TEST_F(TextureCacheTest, FailuresAnswerWithNullAndLogAnError) {
  WriteFile("resources", "Bad/notimage.png", "this is not a png");
  // Starts like a PNG signature and then breaks off, so the file is found and the failure has to
  // come from decoding it.
  WriteFile("streaming", "bad.png", "\x89PNG broken");
  struct Case {
    std::string path;
    TextureDataSource source;
    // Part of the expected error text: the path itself for Resources, the helper's fixed prefix
    // for StreamingAssets.
    const char* logged;
  };
  const Case cases[] = {
      {"Missing/none", TextureDataSource::Resources, "Missing/none"},
      {"Bad/notimage", TextureDataSource::Resources, "Bad/notimage"},
      {PathUtils::GetStreamingAssetsPNG("absent", ""), TextureDataSource::StreamingAssets,
       "Failed to load image: "},
      {PathUtils::GetStreamingAssetsPNG("bad", ""), TextureDataSource::StreamingAssets,
       "Failed to load image: "},
  };
  for (const Case& c : cases) {
    // A fresh capture per case, so an error logged by an earlier case cannot satisfy this one.
    engine::LogCapture capture;
    Answers answers;
    TextureCache::LoadTextureAsync(c.path, c.source, kRGBA, false, answers.Callback());
    // Serves both sources: a StreamingAssets reply is already there, a Resources reply needs some
    // frames.
    ASSERT_TRUE(engine.StepUntil([&] { return !answers.got.empty(); }, 10)) << c.path;
    ASSERT_EQ(answers.got.size(), 1u) << c.path;
    EXPECT_EQ(answers.got[0], nullptr) << c.path;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.logged)) << c.path;
    // A failed path gives null again on a sync load; the failure leaves no texture behind.
    EXPECT_EQ(TextureCache::LoadTexture(c.path, c.source), nullptr) << c.path;
  }
}

TEST_F(TextureCacheTest, UnloadingKeepsTheProvider) {
  WritePng("resources", "U/one.png", 1, 1, {5, 5, 5, 255});
  TextureCache::UnloadTexture("Never/loaded");  // nothing happens, nothing is made
  EXPECT_EQ(TextureCache::providers.count("Never/loaded"), 0u);
  TextureCache::UnloadTexture(TexturePtr{});

  TexturePtr texture = TextureCache::LoadTexture("U/one", TextureDataSource::Resources);
  ASSERT_TRUE(texture);
  auto provider = TextureCache::GetProviderForPath("U/one", TextureDataSource::Resources);
  // Unloading by texture has to find the provider that holds it; the provider drops its texture
  // and returns to NotLoaded.
  TextureCache::UnloadTexture(texture);
  EXPECT_EQ(provider->state(), TextureState::NotLoaded);
  EXPECT_EQ(provider->Texture(), nullptr);
  // The same provider object is handed out again, so code that kept a pointer to it still sees the
  // current state.
  EXPECT_EQ(TextureCache::GetProviderForPath("U/one", TextureDataSource::Resources), provider);

  // Unloading a load in flight cancels it: its request is dropped and the state goes back.
  Answers cancelled;
  TextureCache::LoadTextureAsync("U/one", TextureDataSource::Resources, kRGBA, false, cancelled.Callback());
  EXPECT_TRUE(provider->InProgress());
  TextureCache::UnloadTexture("U/one");
  EXPECT_EQ(provider->state(), TextureState::NotLoaded);
  // Gives a callback that was not dropped the frames it would need to fire. A cancelled request
  // gets no reply at all, not even null.
  engine.StepFrames(3);
  EXPECT_TRUE(cancelled.got.empty());
}

// The path alone is the key. The source of the first request wins; asking again with another
// source returns the same provider and logs a warning naming the path.
TEST_F(TextureCacheTest, ProviderIsKeptByPathOnly) {
  WritePng("resources", "K/p.png", 1, 1, {5, 5, 5, 255});
  auto first = TextureCache::GetProviderForPath("K/p", TextureDataSource::Resources);
  engine::LogCapture capture;
  auto second = TextureCache::GetProviderForPath("K/p", TextureDataSource::WWW);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->source(), TextureDataSource::Resources);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "K/p"));
}

TEST_F(TextureCacheTest, PlatformPathUsesTheToolkitPlatform) {
  EXPECT_EQ(TextureCache::PlatformPath("atlas@4x"), "atlas@2x");
  // The scale mark is replaced without an "@" and in a folder name too, while a "2x" already
  // present stays as it is.
  EXPECT_EQ(TextureCache::PlatformPath("a4x/b2x"), "a2x/b2x");
}

TEST_F(TextureCacheTest, LoadEndsCleanlyWhenTheEngineCloses) {
  WritePng("resources", "E/x.png", 1, 1, {5, 5, 5, 255});
  Answers answers;
  TextureCache::LoadTextureAsync("E/x", TextureDataSource::Resources, kRGBA, false, answers.Callback());
  // The engine goes away with the load still pending. A provider left in progress would make later
  // requests wait for a load that can no longer finish.
  world.RestartEngine();
  auto provider = TextureCache::GetProviderForPath("E/x", TextureDataSource::Resources);
  EXPECT_EQ(provider->state(), TextureState::NotLoaded);  // free to load again
  TextureCache::LoadTextureAsync("E/x", TextureDataSource::Resources, kRGBA, false, answers.Callback());
  ASSERT_TRUE(engine.StepUntil([&] { return !answers.got.empty(); }, 10));
  // The first reply must be a texture, which also shows that the restart did not answer the
  // pending request with null.
  EXPECT_TRUE(answers.got[0]);
}

TEST_F(TextureCacheTest, NativeLoaderRepliesNeverCrash) {
  TextureHelper* helper = TextureHelper::Instance();
  ASSERT_NE(helper, nullptr);
  Answers answers;
  // Registered by hand under "k1", so replies can be matched to a request without a native load
  // having been started.
  helper->requests["k1"] =
      TextureHelper::AsyncRequest{answers.Callback(), false, TextureHelper::Format::Format_RGBA32, "p"};
  engine::LogCapture capture;
  // In order: empty text, cut-off JSON, an array instead of an object, a pointer of the wrong type
  // with no key, a zero pointer for the known key, and a non-zero pointer for an unknown key. None
  // may answer or throw.
  for (const char* reply : {"", "{", "[1,2]", R"({"texturePtr":"x"})", R"({"texturePtr":0,"loadKey":"k1"})",
                            R"({"texturePtr":5,"loadKey":"other"})"}) {
    helper->Native_AsyncLoadCallback(reply);
  }
  EXPECT_TRUE(answers.got.empty());
  // A reported native texture cannot be adopted: the request hears that nothing arrived.
  helper->Native_AsyncLoadCallback(R"({"texturePtr":123456,"width":4,"height":4,"loadKey":"k1"})");
  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_EQ(answers.got[0], nullptr);
  // Cancelling comes after the reply, and the map must be empty afterwards whether or not the
  // reply already removed the entry.
  helper->CancelLoadAsync("k1");
  EXPECT_TRUE(helper->requests.empty());
}
