#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    root = world.folder() / "content";
    fs::create_directories(root / "resources" / "corvanta" / "templates");
    fs::create_directories(root / "streaming");
    std::ofstream(root / "resources" / "corvanta" / "templates" / "Fontdata.json") << "font";
    std::ofstream(root / "streaming" / "GameSettings.csv") << "debug,1\n";
    std::ofstream(root / "secret.txt") << "outside";
    Resources::SetContentRoot(root);
  }
  fs::path root;
};

TEST_F(ResourcesTest, PackagedResourcesAreFoundWithoutTheirExtension) {
  EXPECT_EQ(Resources::LoadText("corvanta/templates/Fontdata").value_or(""), "font");
  EXPECT_EQ(Resources::LoadText("corvanta/templates/Fontdata.json").value_or(""), "font");
  EXPECT_FALSE(Resources::LoadText("corvanta/templates/Missing").has_value());
  EXPECT_EQ(Resources::ReadStreamingText("GameSettings.csv").value_or(""), "debug,1\n");
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFoldersAreRefused) {
  for (const char* path : {"../secret.txt", "/etc/passwd", "a/../../secret.txt", ""}) {
    EXPECT_FALSE(Resources::ReadStreamingText(path).has_value()) << path;
    EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
  }
  EXPECT_FALSE(Resources::WriteStreamingText("../escape.csv", "x"));
  EXPECT_FALSE(fs::exists(root / "escape.csv"));
  EXPECT_TRUE(Resources::WriteStreamingText("DebugGroups.csv", "Sound,1\n"));
  EXPECT_EQ(Resources::ReadStreamingText("DebugGroups.csv").value_or(""), "Sound,1\n");
}

TEST_F(ResourcesTest, ABrokenContentFolderNeitherHangsNorFloodsTheGame) {
  // A FIFO would block the open for ever and a link to /dev/zero would be read without end.
  ASSERT_EQ(::mkfifo((root / "streaming" / "Pipe.csv").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", root / "streaming" / "Zero.csv");
  for (const char* name : {"Pipe.csv", "Zero.csv"}) {
    LogCapture log;
    EXPECT_FALSE(Resources::ReadStreamingText(name).has_value()) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file")) << name;
  }
}

}  // namespace
