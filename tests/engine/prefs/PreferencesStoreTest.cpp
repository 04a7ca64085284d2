#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Stores of the test's own in a folder of their own, apart from the world's store.
class PreferencesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    dir = world.folder() / "profile";
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir, file;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile) {
  {
    PreferencesStore s(file);
    ASSERT_TRUE(s.Load());
    s.SetInt("Coins", 250);
    s.SetFloat("Volume", 0.25f);
    s.SetString("tournament", "{\"stage\":\"3\"}\n\"quoted\" \xC3\xA9");
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
    ASSERT_TRUE(s.Save());
  }
  PreferencesStore s(file);
  ASSERT_TRUE(s.Load());
  EXPECT_EQ(s.GetInt("Coins"), 250);
  EXPECT_FLOAT_EQ(s.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(s.GetString("tournament"), "{\"stage\":\"3\"}\n\"quoted\" \xC3\xA9");
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(s.GetInt("Volume", -1), -1) << "a value of another type reads as the default";
  EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
}

TEST_F(PreferencesTest, CorruptFilesAreKeptAsideAndTheStoreStartsEmpty) {
  const char* bad[] = {
      "",                                           // empty
      "{\"version\":1,\"values\":{\"Coins\":{\"i\":", // truncated
      "not json at all",
      "{\"version\":1,\"values\":{\"Coins\":{\"i\":\"ten\"}}}",
      "{\"version\":1,\"values\":{\"Coins\":{\"i\":99999999999}}}",
      "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
  };
  for (const char* text : bad) {
    {
      std::ofstream out(file, std::ios::trunc);
      out << text;
    }
    LogCapture log;
    PreferencesStore s(file);
    EXPECT_FALSE(s.Load()) << text;
    EXPECT_EQ(s.size(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable")) << text;
    EXPECT_FALSE(fs::exists(file)) << "moved aside";
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().find("prefs.json.corrupt-") == 0) {
        EXPECT_EQ(Read(e.path()), text);
        ++aside;
        fs::remove(e.path());
      }
    }
    EXPECT_EQ(aside, 1);
  }
}

TEST_F(PreferencesTest, FailedSaveLeavesThePreviousFileWhole) {
  PreferencesStore s(file);
  s.SetInt("Coins", 10);
  ASSERT_TRUE(s.Save());
  const std::string before = Read(file);
  fs::create_directory(dir / "prefs.json.tmp");  // the temporary file can't be written, even as root
  s.SetInt("Coins", 20);
  LogCapture log;
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't save preferences"));
  EXPECT_EQ(Read(file), before);
}

TEST_F(PreferencesTest, InterruptedSaveLeavesThePreviousFileWhole) {
  // A crash mid-save leaves at most a stale temporary file; the real file is untouched.
  PreferencesStore s(file);
  s.SetInt("Coins", 10);
  ASSERT_TRUE(s.Save());
  {
    std::ofstream tmp(dir / "prefs.json.tmp");
    tmp << "{\"version\":1,\"val";  // half-written by a process that died
  }
  PreferencesStore reread(file);
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetInt("Coins"), 10);
  reread.SetInt("Coins", 30);
  ASSERT_TRUE(reread.Save());
  PreferencesStore third(file);
  ASSERT_TRUE(third.Load());
  EXPECT_EQ(third.GetInt("Coins"), 30);
}

}  // namespace
