#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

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

// The content attack: what a broken or hostile content folder can put where a file belongs. Each
// is refused at once (no hang, no flood, no exception) with one error naming the path.
struct Hostile {
  const char* what;
  std::function<void(const fs::path& at)> plant;
  const char* reason;
};

const Hostile kHostile[] = {
    // A FIFO would block the open for ever and a link to /dev/zero would be read without end.
    {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
    {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
     "not a regular file"},
    {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "not a regular file"},
    {"a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }, "symbolic links"},
};

TEST_F(ResourcesTest, ABrokenContentFolderNeitherHangsNorFloodsTheGame) {
  int n = 0;
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    const std::string table = "Table" + std::to_string(n++);
    const fs::path streamed = root / "streaming" / (table + ".csv");
    const fs::path packaged = root / "resources" / "corvanta" / (table + ".json");
    h.plant(streamed);
    h.plant(packaged);
    {
      LogCapture log;
      EXPECT_FALSE(Resources::ReadStreamingText(table + ".csv").has_value());
      EXPECT_TRUE(log.Contains(LogLevel::Error, streamed.string()));
    }
    // By its stem and by its full name, as packaged resources are asked for: the path is named
    // once, however often it is asked for (every label asks for its font).
    LogCapture log;
    for (const std::string& name : {"corvanta/" + table, "corvanta/" + table + ".json", "corvanta/" + table})
      EXPECT_FALSE(Resources::LoadText(name).has_value()) << name;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, packaged.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, h.reason));
  }
}

TEST_F(ResourcesTest, AFolderThatIsALinkLoopIsOneErrorAndNoResource) {
  // content/resources/weapons pointing at itself: every lookup below it fails, none throws.
  fs::create_symlink("weapons", root / "resources" / "weapons");
  for (const char* name : {"weapons/weapons", "weapons/axe/axe.png", "weapons"}) {
    LogCapture log;
    EXPECT_FALSE(Resources::Locate(name).has_value()) << name;
    EXPECT_FALSE(Resources::LoadBytes(name).has_value()) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, (root / "resources" / "weapons").string())) << name;
  }
  EXPECT_EQ(Resources::LoadText("corvanta/templates/Fontdata").value_or(""), "font")
      << "the rest still reads";
}

}  // namespace
