/*
 * Checks how a list of command-line words becomes the settings for a run, and which lists are
 * refused and with what message. Each test passes its words through Parse and reads back an action
 * (Run, Help or Fail), the option values and the message. Three later checks then take the parsed
 * options: the choice of seed, the snapshot folder, and the need for a display. The clock value
 * and the environment lookup are handed in as arguments, so those tests do not depend on the
 * machine. The tests share no state, and the refusals are mostly tables of words beside a fragment
 * of the expected message.
 */
#include "app/Options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Taking the vector by value lets a test write the words as a braced list. The vector is gone once
// this returns, but its views point at literals or at strings the caller still holds.
ParsedOptions Parse(std::vector<std::string_view> args) { return ParseOptions(args); }

TEST(OptionsTest, GoodArgumentsGiveTheirOptions) {
  ParsedOptions none = Parse({});
  EXPECT_EQ(none.action, ParsedOptions::Action::Run);
  EXPECT_FALSE(none.options.headless);
  EXPECT_EQ(none.options.frames, -1);
  EXPECT_TRUE(none.options.snapshot.empty());

  // 2147483647 is the largest 32-bit signed int, so the top of the frame range must be read
  // without overflowing.
  ParsedOptions all = Parse({"--headless", "--frames", "2147483647", "--snapshot", "out.png"});
  EXPECT_EQ(all.action, ParsedOptions::Action::Run);
  EXPECT_TRUE(all.options.headless);
  EXPECT_EQ(all.options.frames, 2147483647);
  EXPECT_EQ(all.options.snapshot, "out.png");
  // Zero is a real request and must stay apart from -1, the value left when --frames is absent.
  EXPECT_EQ(Parse({"--frames", "0"}).options.frames, 0);
  // Help wins even when valid options come before it.
  EXPECT_EQ(Parse({"--frames", "100", "--help"}).action, ParsedOptions::Action::Help);
  EXPECT_EQ(Parse({"-h"}).action, ParsedOptions::Action::Help);
  EXPECT_TRUE(Parse({"--demo"}).options.demo);
  EXPECT_EQ(none.options.mode, GameType::VSComputer);
  EXPECT_EQ(Parse({"--mode", "vscomputer"}).options.mode, GameType::VSComputer);
  ParsedOptions batch = Parse({"--matches", "2", "--mode", "vscomputer"});
  ASSERT_EQ(batch.action, ParsedOptions::Action::Run) << batch.message;
  EXPECT_EQ(batch.options.mode, GameType::VSComputer);
  EXPECT_EQ(Parse({"--matches", "2", "--mode", "birdhunt"}).options.mode, GameType::BirdsHunt);
  EXPECT_EQ(Parse({"--matches", "2", "--mode", "appleshoot"}).options.mode, GameType::AppleShoot);
}

TEST(OptionsTest, AModeThatIsUnknownOrNotBuiltIsRefused) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  // Mode names are case-sensitive, a known mode that is not built gets a different message from an
  // unknown one, and a repeated option is refused even when both values agree.
  const Case cases[] = {
      {{"--mode", "chess"}, "unknown mode 'chess' (modes: vscomputer, birdhunt, appleshoot, tournament)"},
      {{"--mode", "VSComputer"}, "unknown mode 'VSComputer'"},
      {{"--mode", "vshuman"},
       "the mode 'vshuman' is not built yet (modes: vscomputer, birdhunt, appleshoot, tournament)"},
      {{"--matches", "1", "--mode", "multiplayer"}, "the mode 'multiplayer' is not built yet"},
      {{"--mode"}, "--mode needs a value"},
      {{"--mode", "vscomputer", "--mode", "vscomputer"}, "--mode is given twice"},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = Parse(c.args);
    EXPECT_EQ(parsed.action, ParsedOptions::Action::Fail) << c.message;
    // Matching a fragment lets most rows leave out the list of modes; only the rows that spell it
    // out pin it.
    EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
  }
}

TEST(OptionsTest, DuelBatchesRunHeadlessWithTheirSeedAndSnapshots) {
  // --matches turns headless on without being told to, and --snapshot-every takes two words, the
  // interval and then the folder. 4294967295 is 2^32 - 1, the largest seed that fits in 32 bits.
  ParsedOptions batch = Parse({"--matches", "100", "--seed", "4294967295", "--snapshot-every", "30", "out"});
  ASSERT_EQ(batch.action, ParsedOptions::Action::Run) << batch.message;
  EXPECT_TRUE(batch.options.headless);
  EXPECT_EQ(batch.options.matches, 100);
  EXPECT_EQ(batch.options.seed, 4294967295u);
  EXPECT_EQ(batch.options.snapshotEvery, 30);
  EXPECT_EQ(batch.options.snapshotDir, "out");
  // With no --seed a batch uses 1, so it repeats. An interval of 0 can only mean that none was
  // given, since typing 0 is refused.
  ParsedOptions plain = Parse({"--headless", "--matches", "1"});
  EXPECT_EQ(plain.options.seed, 1u);
  EXPECT_EQ(plain.options.snapshotEvery, 0);
}

TEST(OptionsTest, BadArgumentsFailWithAMessage) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  // The number rows demand digits and nothing else: a leading space or plus sign, which the C
  // library's strtol would accept, fails here, as does a trailing letter. 4294967296 is one past
  // the largest seed. An option with no word after it gets "needs a value", while an empty or
  // malformed word gets the option's own message.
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

TEST(OptionsTest, TheWindowedGameSeedsFromTheClockUnlessASeedIsGiven) {
  const ParsedOptions window = Parse({});
  ASSERT_EQ(window.action, ParsedOptions::Action::Run) << window.message;
  EXPECT_FALSE(window.options.seedGiven);
  // Two launches read the clock at different times and play different duels.
  const uint64_t ticks[] = {1767000000000000000ull, 1767000000000000001ull, 1767000005000000000ull, 0ull};
  // Each new seed is compared with all earlier ones, so the four ticks give six pairs, including
  // two ticks that differ by 1. A 64-bit tick cannot map to 32 bits without some collisions, so
  // this holds for these values and not for every pair.
  std::vector<uint32_t> seeds;
  for (const uint64_t t : ticks) {
    const uint32_t seed = ChooseDuelSeed(window.options, t);
    for (const uint32_t earlier : seeds) EXPECT_NE(seed, earlier) << t;
    seeds.push_back(seed);
  }
  // The demo also seeds from the clock, and the same tick gives the same seed.
  EXPECT_EQ(ChooseDuelSeed(Parse({"--demo"}).options, ticks[0]), seeds[0]);

  // Runs that must repeat keep their seed whatever the clock says.
  struct Case {
    std::vector<std::string_view> args;
    uint32_t seed;
  };
  // An explicit seed of 0 must be kept, so whether a seed was given cannot be judged from its
  // value. Batches and headless runs fall back to 1 and ignore the clock.
  const Case cases[] = {
      {{"--seed", "7"}, 7},
      {{"--demo", "--seed", "0"}, 0},
      {{"--matches", "3"}, 1},
      {{"--matches", "3", "--seed", "4294967295"}, 4294967295u},
      {{"--headless"}, 1},
      {{"--headless", "--seed", "9"}, 9},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = Parse(c.args);
    ASSERT_EQ(parsed.action, ParsedOptions::Action::Run) << parsed.message;
    for (const uint64_t t : ticks) EXPECT_EQ(ChooseDuelSeed(parsed.options, t), c.seed) << c.args.size();
  }
}

TEST(OptionsTest, WindowSizeIsReadWholeAndBounded) {
  const ParsedOptions none = Parse({});
  EXPECT_EQ(none.options.windowWidth, 1280);
  EXPECT_EQ(none.options.windowHeight, 720);
  const ParsedOptions wide = Parse({"--window", "1920x1080", "--demo"});
  ASSERT_EQ(wide.action, ParsedOptions::Action::Run) << wide.message;
  EXPECT_EQ(wide.options.windowWidth, 1920);
  EXPECT_EQ(wide.options.windowHeight, 1080);
  // Both limits are inclusive: 64 and 16384 pass here, while 63 and 16385, one step outside, fail
  // below.
  const ParsedOptions edges = Parse({"--window", "64x16384"});
  EXPECT_EQ(edges.options.windowWidth, 64);
  EXPECT_EQ(edges.options.windowHeight, 16384);
  for (const std::string_view bad : {"1280", "1280x", "x720", "1280X720", "1280x720x1", "63x720", "1280x16385",
                                     "-1280x720", "1280 x720", ""}) {
    const ParsedOptions parsed = Parse({"--window", bad});
    EXPECT_EQ(parsed.action, ParsedOptions::Action::Fail) << bad;
    EXPECT_NE(parsed.message.find("--window takes a size"), std::string::npos) << parsed.message;
  }
  EXPECT_NE(Parse({"--window"}).message.find("--window needs a size"), std::string::npos);
  EXPECT_NE(Parse({"--window", "800x600", "--window", "800x600"}).message.find("given twice"), std::string::npos);
}

// The scripted player's options: a report folder, and the window's clock factor within its bounds.
TEST(OptionsTest, TheScriptedPlayersOptionsAreReadWholeAndBounded) {
  const ParsedOptions plain = Parse({});
  EXPECT_TRUE(plain.options.testReport.empty());
  EXPECT_EQ(plain.options.timeScale, 1.0f);
  const ParsedOptions scripted = Parse({"--test-report", "out/report", "--time-scale", "2.5"});
  ASSERT_EQ(scripted.action, ParsedOptions::Action::Run) << scripted.message;
  EXPECT_EQ(scripted.options.testReport, "out/report");
  // Exact comparison works because 2.5 and 16 have exact binary forms.
  EXPECT_EQ(scripted.options.timeScale, 2.5f);
  EXPECT_EQ(Parse({"--time-scale", "16"}).options.timeScale, 16.0f);
  // The upper limit of 16 is itself allowed, and 16.5 is not. "nan" matters because number parsers
  // can accept it and it compares false with both limits, so a test for "too small or too large"
  // alone would let it through.
  for (const std::string_view bad : {"0", "0.2", "16.5", "-1", "nan", "2x", ""}) {
    const ParsedOptions parsed = Parse({"--time-scale", bad});
    EXPECT_EQ(parsed.action, ParsedOptions::Action::Fail) << bad;
    EXPECT_NE(parsed.message.find("--time-scale takes a number"), std::string::npos) << parsed.message;
  }
  EXPECT_EQ(Parse({"--test-report", ""}).action, ParsedOptions::Action::Fail);
  EXPECT_EQ(Parse({"--test-report"}).action, ParsedOptions::Action::Fail);
}

// The scripted online peer: only beside a report and a window, and only of the kinds there are.
TEST(OptionsTest, TheScriptedPeerNeedsAReportAndAWindow) {
  EXPECT_TRUE(Parse({}).options.testPeer.empty()) << "no peer: online stays closed";
  for (const std::string_view kind : {"match", "invite"}) {
    const ParsedOptions parsed = Parse({"--test-report", "out", "--test-peer", kind});
    ASSERT_EQ(parsed.action, ParsedOptions::Action::Run) << parsed.message;
    EXPECT_EQ(parsed.options.testPeer, kind);
  }
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  // Case is written out on each row because the loop must deduce one element type from the list,
  // which bare braces do not give. The last two rows fail because --headless and --matches each
  // leave the run without a window.
  for (const Case& c :
       {Case{{"--test-report", "out", "--test-peer"}, "--test-peer needs a value"},
        Case{{"--test-report", "out", "--test-peer", "both"}, "--test-peer takes match or invite"},
        Case{{"--test-report", "out", "--test-peer", ""}, "--test-peer takes match or invite"},
        Case{{"--test-peer", "match"}, "needs --test-report and a window"},
        Case{{"--test-report", "out", "--test-peer", "match", "--headless"},
             "needs --test-report and a window"},
        Case{{"--test-report", "out", "--test-peer", "match", "--matches", "2"},
             "needs --test-report and a window"}}) {
    const ParsedOptions parsed = Parse(c.args);
    EXPECT_EQ(parsed.action, ParsedOptions::Action::Fail) << c.message;
    EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
  }
}

// Checks before the first frame: the snapshot folder must be one we can write to, and the window
// needs a display.
TEST(OptionsTest, ASnapshotFolderThatCannotBeMadeOrWrittenIsRefused) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder; the
  // removal below clears anything left under a reused id.
  const fs::path dir = fs::path(testing::TempDir()) / ("snapshot-folders-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // cases use it as an obstacle.
  std::ofstream(dir / "a-file") << "x";
  struct Case {
    // An owned string, because the rows are built from temporaries and Parse only views the text.
    std::string folder;
    const char* message;  // nullptr: accepted
  };
  // The first row needs two missing levels created. The /proc row fails even for root, whom
  // permission bits would not stop.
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
    // Parsing accepts even the bad folders; only the preparation step touches the disk and finds
    // the problem.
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
  // One non-empty display variable or a chosen SDL driver is enough, while an empty DISPLAY counts
  // as none. The last three rows open no window and so pass with an empty environment.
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
    // Behaves like getenv: null for a missing name, an empty string for one set to nothing. The
    // pointer stays valid because the row's map outlives the call.
    const auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    const std::string problem = DisplayProblem(Parse(c.args).options, env);
    EXPECT_EQ(!problem.empty(), c.refused) << problem;
    if (c.refused) {
      // The refusal must also name --headless, the way to run without a display.
      EXPECT_NE(problem.find("--headless"), std::string::npos) << problem;
    }
  }
}

}  // namespace
