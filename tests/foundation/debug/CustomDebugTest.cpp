#include "foundation/debug/CustomDebug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

TEST(CustomDebugTest, FirstInstanceSwitchesEveryGroupOnOnce) {
  testing_support::TestWorld world;
  engine::GameObject::Create("Debug")->AddComponent<CustomDebug>();
  EXPECT_EQ(CustomDebug::logMask, static_cast<int>(DebugGroup::All));
  CustomDebug::logMask = 64;
  engine::LogCapture quiet;
  engine::GameObject::Create("Debug2")->AddComponent<CustomDebug>();  // refused second instance
  EXPECT_EQ(CustomDebug::logMask, 64);
}

TEST(CustomDebugTest, ReadTextSetsOnlyGroupsAboveZero) {
  testing_support::TestWorld world;
  struct Case {
    const char* text;
    int mask;
    bool ok;
  };
  const Case cases[] = {
      {"UI,1\nSocial,0\n[@comment] note,5\n", 64, true},
      {"All,1\nChunks,2\nAdvertising,9", 1 | 2 | 1024, true},
      {"UI,-3\nUnknown,0", 0, true},              // a group left off is never parsed
      {"UI,1\nNoSuchGroup,1\nAll,1", 64, false},  // stops at the bad row
      {"UI,1\nSocial,many\nAll,1", 64, false},
      {"ui,1", 0, false},  // case matters
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(CustomDebug::ReadText(c.text), c.ok) << c.text;
    EXPECT_EQ(CustomDebug::logMask, c.mask) << c.text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.ok ? 0 : 1) << c.text;
  }
}

TEST(CustomDebugTest, CreatedTableReplacesAnOlderOneAndReadsBack) {
  testing_support::TestWorld world;
  const fs::path root = world.folder() / "content";
  fs::create_directories(root / "streaming");
  engine::Resources::SetContentRoot(root);
  {
    std::ofstream old(root / "streaming" / "DebugGroups.csv");
    for (int i = 0; i < 30; ++i) old << "Old" << i << ",0\n";
  }
  ASSERT_TRUE(CustomDebug::CreateFileWithDebugGroups());
  std::ifstream in(root / "streaming" / "DebugGroups.csv");
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  EXPECT_EQ(content.rfind("All,1\nChunks,1\n", 0), 0u);
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 11);
  EXPECT_EQ(content.find("Old"), std::string::npos);

  EXPECT_TRUE(CustomDebug::TryToReadFileFromStreamingAssets());
  EXPECT_EQ(CustomDebug::logMask, 2047);
}

}  // namespace
