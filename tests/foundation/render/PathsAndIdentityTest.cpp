/*
 * Checks the string rules for file paths and the fixed identifiers of the application. Both are
 * compared as exact text, so a changed separator or a missing final dot fails.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "foundation/device/BundlePrefixResources.h"
#include "foundation/core/PathUtils.h"

// An empty folder argument is left out of the path instead of producing a double slash, so
// DebugGroups with no folder lies directly under the root.
TEST(PathUtilsTest, StreamingAssetsFilePaths) {
  const std::string folder = engine::Resources::StreamingAssetsPath().string();
  EXPECT_EQ(PathUtils::GetStreamingAssetsPath(), folder);
  EXPECT_EQ(PathUtils::GetDataRoot(), folder);
  EXPECT_EQ(PathUtils::GetStreamingAssetsTable("DebugGroups", ""), folder + "/DebugGroups.csv");
  EXPECT_EQ(PathUtils::GetStreamingAssetsTable("x", "tmAtlases"), folder + "/tmAtlases/x.csv");
  EXPECT_EQ(PathUtils::GetStreamingAssetsPNG("splash", "ui"), folder + "/ui/splash.png");
  EXPECT_EQ(PathUtils::GetStreamingAssetsCAF("hit", ""), folder + "/hit.caf");
  EXPECT_EQ(PathUtils::GetStreamingAssetsFilePath("readme", "", "docs"), folder + "/docs/readme");
  EXPECT_EQ(PathUtils::AppendPathComponent("a", "b"), "a/b");
  EXPECT_EQ(PathUtils::AppendPathExtention("a", "png"), "a.png");
  EXPECT_EQ(PathUtils::ShellString("my file"), "\"my file\"");
}

// The path is cut at its last separator after a trailing one is ignored: a/b/ gives a. Without a
// separator, or with just a leading one, nothing remains.
TEST(PathUtilsTest, RemoveLastPathComponent) {
  const std::pair<const char*, const char*> cases[] = {
      {"a/b/c", "a/b"}, {"a/b/", "a"}, {"a/b", "a"}, {"/a", ""},
      {"a", ""},        {"", ""},      {"ab", ""},   {"/a/b", "/a"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(PathUtils::RemoveLastPathComponent(in), out) << in;
}

// The prefixes end in a dot so that an identifier can be appended directly.
TEST(BundlePrefixTest, IdentifiersAndPrefixes) {
  EXPECT_EQ(BundlePrefixResources::AppIdentifier(), "com.corvanta.fletchgard");
  EXPECT_EQ(BundlePrefixResources::AppName(), "fletchgard");
  EXPECT_FALSE(BundlePrefixResources::IsHDVersion());
  EXPECT_EQ(BundlePrefixResources::BundleIDPrefix(), "com.corvanta.fletchgard.");
  EXPECT_EQ(BundlePrefixResources::LeaderboardIDPrefix(), "com.corvanta.fletchgard.gc.lb.");
  EXPECT_EQ(BundlePrefixResources::AchievementIDPrefix(), "com.corvanta.fletchgard.gc.ach.");
  EXPECT_EQ(&BundlePrefixResources::instance(), &BundlePrefixResources::instance());
}
