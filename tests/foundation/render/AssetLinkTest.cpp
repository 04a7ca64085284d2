/*
 * Checks how an AssetLink turns a project path or an identifier into resource and streaming paths,
 * loads packaged files by kind and passes through JSON. Derived paths are worked out on first
 * request and then kept in the link, so the order of calls matters in several tests. The order of
 * links in AssetQueue and the form of generated identifiers are covered as well.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TextureTestContent.h"
#include "engine/core/Log.h"
#include "foundation/core/PathUtils.h"
#include "foundation/render/AssetLink.h"
#include "foundation/render/AssetQueue.h"
#include "foundation/render/NestedTemplate.h"

using AssetLinkTest = TextureContentTest;

TEST_F(AssetLinkTest, PathsFromTheProjectPath) {
  struct Case {
    const char* full;
    const char* name;
    const char* resource;
    const char* streamingRelative;
  };
  // A resource path is what follows the Resources folder, without its extension, and is empty for
  // files elsewhere. A streaming path keeps its extension: Music/theme.ogg stays whole.
  const Case cases[] = {
      {"Assets/Resources/Sounds/hit.wav", "hit", "Sounds/hit", ""},
      {"Assets/Sounds/hit.wav", "hit", "", ""},
      {"Assets/Resources/a.b/noext", "noext", "a", ""},  // cut at the whole path's last full stop
      {"Assets/StreamingAssets/Music/theme.ogg", "theme", "", "Music/theme.ogg"},
  };
  for (const Case& c : cases) {
    AssetLink link(c.full);
    EXPECT_EQ(link.name, c.name) << c.full;
    EXPECT_EQ(link.ResourcePath(), c.resource) << c.full;
    EXPECT_EQ(link.StreamingAssetPathRelative(), c.streamingRelative) << c.full;
    // A file outside the streaming folder must give an empty full path, not the bare streaming
    // root.
    const std::string expected =
        *c.streamingRelative ? PathUtils::GetStreamingAssetsPath() + "/" + c.streamingRelative : "";
    EXPECT_EQ(link.StreamingAssetPath(), expected) << c.full;
  }
}

// The first call stores its result, so a later change to fullPath has no effect on it. Code that
// needs another path should use a new link.
TEST_F(AssetLinkTest, CachedPathsAreKept) {
  AssetLink link("Assets/Resources/Sounds/hit.wav");
  EXPECT_EQ(link.ResourcePath(), "Sounds/hit");
  link.fullPath = "Assets/Resources/Other/miss.wav";
  EXPECT_EQ(link.ResourcePath(), "Sounds/hit");
}

TEST_F(AssetLinkTest, UnknownIdentifierLogsAndLoadsNothing) {
  engine::LogCapture capture;
  AssetLink link;
  link.assetGUID = "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(link.FullPath(), "");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                               "can't find path for Guid : 0123456789abcdef0123456789abcdef"));
  EXPECT_FALSE(link.asset());

  // Asking for the resource path looks up the identifier and also writes the path found into
  // fullPath, as the check below shows.
  GUIDMapper::guidMap["feed"] = "Assets/Resources/Sounds/hit.wav";
  AssetLink mapped;
  mapped.assetGUID = "feed";
  EXPECT_EQ(mapped.ResourcePath(), "Sounds/hit");
  EXPECT_EQ(mapped.fullPath, "Assets/Resources/Sounds/hit.wav");
  // The map is static and would leak into other tests. The checks above it do not end the test on
  // failure, so this line is still reached.
  GUIDMapper::guidMap.clear();
}

// The kind of content follows the file: a png gives a texture, a txt a string and a bin a byte
// vector. Asking for another type gives an empty result.
TEST_F(AssetLinkTest, ResolvesPackagedResourcesByTheirKind) {
  WritePng("resources", "Sprites/hero.png", 3, 2, {10, 20, 30, 255});
  WriteFile("resources", "Texts/intro.txt", "hello");
  WriteFile("resources", "Data/blob.bin", "\x01\x02");

  AssetLink image("Assets/Resources/Sprites/hero.png");
  auto texture = image.Pick<engine::Texture>(false);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->GetPixel32(0, 0).g, 20);
  EXPECT_FALSE(image.Pick<std::string>(false));  // another kind

  // GetInstance makes a separate texture with the same 3 by 2, or 6, pixels, whereas Copy returns
  // the link itself.
  auto copy = image.GetInstance().As<engine::Texture>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, texture);
  EXPECT_EQ(copy->GetPixels32().size(), 6u);
  EXPECT_EQ(image.Copy(), &image);

  AssetLink text("Assets/Resources/Texts/intro.txt");
  ASSERT_TRUE(text.Pick<std::string>(true));
  EXPECT_EQ(*text.Pick<std::string>(false), "hello");

  AssetLink blob("Assets/Resources/Data/blob.bin");
  auto bytes = blob.Pick<std::vector<std::uint8_t>>(false);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 2u);

  engine::LogCapture capture;
  AssetLink missing("Assets/Resources/Sprites/none.png");
  EXPECT_FALSE(missing.asset());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Sprites/none"));
  EXPECT_FALSE(missing.Load());  // a link loads through `asset` only
}

// The link is written before any path is requested, so both cached paths are empty in the text.
// The link read back then works out its resource path from fullPath.
TEST_F(AssetLinkTest, LinkRoundTripsThroughJson) {
  AssetLink link("Assets/Resources/Sounds/hit.wav");
  link.assetGUID = "abc";
  const std::string text = Json::Serialize(link);
  EXPECT_EQ(
      text,
      R"({"name":"hit","assetGUID":"abc","fullPath":"Assets/Resources/Sounds/hit.wav","resourcePath":"","streamingAssetPath":""})");
  AssetLink back;
  ASSERT_TRUE(Json::Deserialize(text, back));
  EXPECT_EQ(back.ResourcePath(), "Sounds/hit");
}

// An empty queue is not ready, and dequeuing from it gives null. Links leave in order of arrival,
// with the count falling from 2 to 1.
TEST_F(AssetLinkTest, QueueIsReadyWhenTheFirstAssetIs) {
  AssetQueue queue(4);
  EXPECT_TRUE(queue.IsEmpty());
  EXPECT_FALSE(queue.IsReady());
  EXPECT_EQ(queue.Dequeue(), nullptr);
  auto first = std::make_shared<AssetLink>("Assets/Resources/a.png");
  auto second = std::make_shared<AssetLink>("Assets/Resources/b.png");
  queue.Enqueue(first);
  queue.Enqueue(second);
  EXPECT_EQ(queue.Count(), 2u);
  EXPECT_TRUE(queue.IsReady());
  EXPECT_EQ(queue.Dequeue(), first);
  EXPECT_EQ(queue.Count(), 1u);
  queue.Clear();
  EXPECT_TRUE(queue.IsEmpty());
}

TEST(NestedTemplateTest, FreshIdentifiersInStandardForm) {
  // The version 4 form: the third group starts with 4 and the fourth with 8, 9, a or b. The match
  // covers the whole string and accepts lower case only.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  const std::string a = NestedTemplate::GenerateNewGUID();
  const std::string b = NestedTemplate::GenerateNewGUID();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  EXPECT_NE(a, b);
}
