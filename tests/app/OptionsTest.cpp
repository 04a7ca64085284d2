#include "app/Options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

ParsedOptions Parse(std::vector<std::string_view> args) { return ParseOptions(args); }

TEST(OptionsTest, GoodArgumentsGiveTheirOptions) {
  ParsedOptions none = Parse({});
  EXPECT_EQ(none.action, ParsedOptions::Action::Run);
  EXPECT_FALSE(none.options.headless);
  EXPECT_EQ(none.options.frames, -1);
  EXPECT_TRUE(none.options.snapshot.empty());

  ParsedOptions all = Parse({"--headless", "--frames", "2147483647", "--snapshot", "out.png"});
  EXPECT_EQ(all.action, ParsedOptions::Action::Run);
  EXPECT_TRUE(all.options.headless);
  EXPECT_EQ(all.options.frames, 2147483647);
  EXPECT_EQ(all.options.snapshot, "out.png");
  EXPECT_EQ(Parse({"--frames", "0"}).options.frames, 0);
  EXPECT_EQ(Parse({"--frames", "100", "--help"}).action, ParsedOptions::Action::Help);
  EXPECT_EQ(Parse({"-h"}).action, ParsedOptions::Action::Help);
  EXPECT_TRUE(Parse({"--demo"}).options.demo);
}

TEST(OptionsTest, DuelBatchesRunHeadlessWithTheirSeedAndSnapshots) {
  ParsedOptions batch = Parse({"--matches", "100", "--seed", "4294967295", "--snapshot-every", "30", "out"});
  ASSERT_EQ(batch.action, ParsedOptions::Action::Run) << batch.message;
  EXPECT_TRUE(batch.options.headless);
  EXPECT_EQ(batch.options.matches, 100);
  EXPECT_EQ(batch.options.seed, 4294967295u);
  EXPECT_EQ(batch.options.snapshotEvery, 30);
  EXPECT_EQ(batch.options.snapshotDir, "out");
  ParsedOptions plain = Parse({"--headless", "--matches", "1"});
  EXPECT_EQ(plain.options.seed, 1u);
  EXPECT_EQ(plain.options.snapshotEvery, 0);
}

TEST(OptionsTest, BadArgumentsFailWithAMessage) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--frames", "abc"}, "--frames takes a whole number"},
      {{"--frames", "99999999999"}, "--frames takes a whole number"},
      {{"--frames", "-1"}, "--frames takes a whole number"},
      {{"--frames", "12x"}, "--frames takes a whole number"},
      {{"--frames", " 12"}, "--frames takes a whole number"},
      {{"--frames", "+12"}, "--frames takes a whole number"},
      {{"--frames", ""}, "--frames takes a whole number"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "1", "--frames", "2"}, "given twice"},
      {{"--snapshot", ""}, "--snapshot needs a file name"},
      {{"--snapshot"}, "--snapshot needs a value"},
      {{"--snapshot", "a.png", "--snapshot", "b.png"}, "given twice"},
      {{"--headless", "--fast"}, "unknown argument: --fast"},
      {{"frames"}, "unknown argument: frames"},
      {{"--matches", "0"}, "--matches takes a whole number from 1"},
      {{"--matches"}, "--matches needs a value"},
      {{"--matches", "1", "--seed", "-3"}, "--seed takes a whole number"},
      {{"--matches", "1", "--seed", "4294967296"}, "--seed takes a whole number"},
      {{"--seed", "3"}, "--seed needs --matches"},
      {{"--matches", "1", "--snapshot-every", "5"}, "needs a folder"},
      {{"--matches", "1", "--snapshot-every", "0", "d"}, "--snapshot-every takes a whole number from 1"},
      {{"--snapshot-every", "5", "d"}, "--snapshot-every needs --matches"},
      // Options that ask for different runs.
      {{"--headless", "--demo"}, "--demo plays in the window and cannot go with --headless"},
      {{"--demo", "--matches", "3"}, "--demo plays in the window and cannot go with --matches"},
      {{"--snapshot", "a.png", "--matches", "2"},
       "--snapshot renders one test frame and cannot go with --matches"},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = Parse(c.args);
    EXPECT_EQ(parsed.action, ParsedOptions::Action::Fail) << c.message;
    EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
  }
}

// Checks before the first frame: the snapshot folder must be one we can write to, and the window
// needs a display.
TEST(OptionsTest, ASnapshotFolderThatCannotBeMadeOrWrittenIsRefused) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(testing::TempDir()) / ("snapshot-folders-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "a-file") << "x";
  struct Case {
    std::string folder;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {(dir / "new" / "shots").string(), nullptr},
      {dir.string(), nullptr},
      {(dir / "a-file").string(), "cannot be created"},
      {(dir / "a-file" / "below").string(), "cannot be created"},
      {"/proc/x", "cannot be created"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    ParsedOptions parsed = Parse({"--matches", "1", "--snapshot-every", "5", c.folder});
    ASSERT_EQ(parsed.action, ParsedOptions::Action::Run);
    const std::string problem = PrepareSnapshotFolder(parsed.options);
    if (c.message == nullptr) {
      EXPECT_EQ(problem, "");
      EXPECT_TRUE(fs::is_directory(c.folder));
    } else {
      EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
      EXPECT_NE(problem.find(c.folder), std::string::npos) << problem;
    }
  }
  EXPECT_EQ(PrepareSnapshotFolder(Parse({"--matches", "1"}).options), "") << "no folder asked for";
  fs::remove_all(dir);
}

TEST(OptionsTest, TheWindowedGameWithoutADisplayIsRefused) {
  struct Case {
    std::vector<std::string_view> args;
    std::map<std::string, std::string> env;
    bool refused;
  };
  const Case cases[] = {
      {{}, {}, true},
      {{"--demo"}, {{"DISPLAY", ""}}, true},
      {{}, {{"DISPLAY", ":0"}}, false},
      {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{}, {{"SDL_VIDEODRIVER", "dummy"}}, false},
      {{"--headless"}, {}, false},
      {{"--matches", "2"}, {}, false},
      {{"--snapshot", "a.png"}, {}, false},
  };
  for (const Case& c : cases) {
    const auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    const std::string problem = DisplayProblem(Parse(c.args).options, env);
    EXPECT_EQ(!problem.empty(), c.refused) << problem;
    if (c.refused) {
      EXPECT_NE(problem.find("--headless"), std::string::npos) << problem;
    }
  }
}

}  // namespace
