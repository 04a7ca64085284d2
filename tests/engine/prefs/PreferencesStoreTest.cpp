/*
 * Exercises a key-value store kept in a JSON file, chiefly the promise that a good file is never
 * lost. A store loads, is changed in memory and writes only on Save; a lock file next to the
 * preferences lets one store at a time write, and the others run read-only. Corrupt files are
 * moved aside, unreadable ones are left in place, and a failed save keeps the previous contents.
 * The tests plant files, links and limits in a folder of their own, then look at the return
 * values, the log and what is on disk.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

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
  // Gives the whole file as text. A file that can't be opened reads as an empty string, so compare
  // with known contents and don't take an empty result as proof that the file exists.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The store puts its lock, temporary and aside files next to file, with names that begin with
  // prefs.json, so tests can list dir to find them.
  fs::path dir, file;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile) {
  {
    // Lives in its own block so that it is gone, along with its hold on the profile, before the
    // second store reads the file.
    PreferencesStore s(file);
    ASSERT_TRUE(s.Load());
    s.SetInt("Coins", 250);
    s.SetFloat("Volume", 0.25f);
    // Quotes, a line break and a two-byte UTF-8 letter need correct escaping to come back
    // unchanged.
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

// Builds a valid file with the given number of integer keys. For 2 keys it gives
// {"version":1,"values":{"k0":{"i":1},"k1":{"i":1}}}; the comma goes before each key but the
// first. Used to hit the key limit exactly and to pass it by one.
std::string ValuesFile(size_t keys) {
  std::string text = "{\"version\":1,\"values\":{";
  for (size_t i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":{\"i\":1}";
  return text + "}}";
}

TEST_F(PreferencesTest, CorruptFilesAreKeptAsideAndTheStoreStartsEmpty) {
  // Covers broken syntax, wrong types, numbers out of range (99999999999 is above the 32-bit
  // maximum of 2147483647), deep nesting, and the key and byte limits passed by one.
  const std::string bad[] = {
      "",                                              // empty
      "{\"version\":1,\"values\":{\"Coins\":{\"i\":",  // truncated
      "not json at all",
      "{\"version\":1,\"values\":{\"Coins\":{\"i\":\"ten\"}}}",
      "{\"version\":1,\"values\":{\"Coins\":{\"i\":99999999999}}}",
      "{\"version\":1,\"values\":{\"Coins\":{\"i\":18446744073709551615}}}",  // would wrap to -1
      "{\"version\":1,\"values\":{\"Volume\":{\"f\":1e300}}}",                // no float holds it
      "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
      ValuesFile(PreferencesStore::kMaxKeys + 1),
      std::string(PreferencesStore::kMaxFileBytes + 1, ' '),
  };
  for (const std::string& text : bad) {
    // Shortened for failure messages, as the last text is longer than the largest allowed file.
    const std::string shown = text.substr(0, 60);
    {
      // The block closes the stream, so the text is on disk before the store loads it.
      std::ofstream out(file, std::ios::trunc | std::ios::binary);
      out << text;
    }
    LogCapture log;
    PreferencesStore s(file);
    EXPECT_FALSE(s.Load()) << shown;
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(s.readOnly()) << "the old file is safe aside, so the store may save: " << shown;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt")) << shown;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "; kept as ")) << shown;
    EXPECT_FALSE(fs::exists(file)) << "moved aside";
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().find("prefs.json.corrupt-") == 0) {
        // The aside copy must match byte for byte. It is removed afterwards so that the next case
        // counts only its own.
        EXPECT_EQ(Read(e.path()), text);
        ++aside;
        fs::remove(e.path());
      }
    }
    EXPECT_EQ(aside, 1);
  }
}

TEST_F(PreferencesTest, TheLargestAllowedFileStillLoads) {
  {
    std::ofstream out(file, std::ios::binary);
    out << ValuesFile(PreferencesStore::kMaxKeys);
  }
  PreferencesStore s(file);
  EXPECT_TRUE(s.Load());
  EXPECT_EQ(s.size(), PreferencesStore::kMaxKeys);
  // Accepted in memory; the limit is enforced at Save, which refuses the whole write.
  s.SetInt("one too many", 1);
  LogCapture log;
  EXPECT_FALSE(s.Save()) << "a file that could not be read back is never written";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "keys"));
}

// What is at the path and whether the store must leave it exactly as it was.
struct UnreadableCase {
  const char* name;
  // Puts the thing at the given path, which the test has cleared beforehand.
  std::function<void(const fs::path&)> make;
  fs::file_type type;  // of the path itself, unfollowed
};

TEST_F(PreferencesTest, FilesThatCantBeReadAreLeftAloneAndNeverSavedOver) {
  const UnreadableCase cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       fs::file_type::symlink},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    c.make(file);
    LogCapture log;
    PreferencesStore s(file);
    EXPECT_FALSE(s.Load()) << "returns at once, reads nothing";
    EXPECT_EQ(s.size(), 0u);
    EXPECT_TRUE(s.readOnly());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't read preferences file"));
    // Being unreadable says nothing about the contents, so the file must not be treated as corrupt
    // and moved.
    EXPECT_FALSE(log.Contains("corrupt"));
    s.SetInt("Coins", 5);
    EXPECT_FALSE(s.Save());
    // symlink_status looks at the link itself; status would follow it to /dev/zero.
    EXPECT_EQ(fs::symlink_status(file).type(), c.type) << "left alone";
    for (auto& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      // Only the planted thing and the lock may be here, so neither an aside copy nor a temporary
      // was left.
      EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.lock") << name;
    }
  }
}

TEST_F(PreferencesTest, AFileWithoutReadPermissionIsLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files of mode 000; the folder case covers the same path";
  {
    std::ofstream out(file);
    out << "{\"version\":1,\"values\":{\"Coins\":{\"i\":7}}}";
  }
  fs::permissions(file, fs::perms::none);
  LogCapture log;
  PreferencesStore s(file);
  EXPECT_FALSE(s.Load());
  EXPECT_TRUE(s.readOnly());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't read preferences file"));
  EXPECT_FALSE(s.Save());
  // Read permission has to come back first, or Read would return an empty string and the check
  // would fail.
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_NE(Read(file).find("\"i\":7"), std::string::npos) << "the good file is untouched";
}

TEST_F(PreferencesTest, ACorruptFileThatCantBeKeptAsideSaysSoAndIsNotSavedOver) {
  // The aside name of a 240-byte file name is longer than any file name may be, so the rename
  // fails (even for root).
  const fs::path longFile = dir / std::string(240, 'p');
  {
    std::ofstream out(longFile);
    out << "not json";
  }
  LogCapture log;
  PreferencesStore s(longFile);
  EXPECT_FALSE(s.Load());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be kept aside"));
  EXPECT_FALSE(log.Contains("; kept as "));
  EXPECT_TRUE(s.readOnly());
  s.SetInt("Coins", 1);
  EXPECT_FALSE(s.Save());
  // With no aside copy, this file is the only one there is, so the refused save must leave its
  // contents.
  EXPECT_EQ(Read(longFile), "not json");
}

TEST_F(PreferencesTest, ASecondCopyOnTheSameProfileRunsReadOnly) {
  {
    PreferencesStore seed(file);
    seed.SetInt("Coins", 10);
    ASSERT_TRUE(seed.Save());
  }
  PreferencesStore first(file);
  ASSERT_TRUE(first.Load());
  EXPECT_FALSE(first.readOnly());

  LogCapture log;
  // Both stores live in one process, so the lock has to tell stores apart. One owned by the
  // process alone, as POSIX record locks are, would let both write.
  PreferencesStore second(file);
  EXPECT_TRUE(second.Load()) << "its values are read";
  EXPECT_EQ(second.GetInt("Coins"), 10);
  EXPECT_TRUE(second.readOnly());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Another copy of the game is using the preferences"));
  second.SetInt("Coins", 99);
  EXPECT_FALSE(second.Save());
  // A store that never loaded can't slip a save in either.
  PreferencesStore blind(file);
  // Save must check the lock itself and not rely on an earlier Load having found it taken.
  blind.SetInt("Coins", 98);
  EXPECT_FALSE(blind.Save());

  first.SetInt("Coins", 11);
  ASSERT_TRUE(first.Save());
  PreferencesStore moved = std::move(first);  // the lock goes with the store
  PreferencesStore stillOut(file);
  stillOut.Load();
  EXPECT_TRUE(stillOut.readOnly());
  // Assigning an empty store drops the old one's lock, which stands in for the game closing.
  moved = PreferencesStore();  // the first copy quits
  {
    PreferencesStore next(file);
    ASSERT_TRUE(next.Load());
    EXPECT_FALSE(next.readOnly());
    EXPECT_EQ(next.GetInt("Coins"), 11);
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.json.lock")) << "the last holder clears its lock file";
}

// Whatever sits at the lock's name that is no lockable regular file means another copy holds the
// profile: taking it for "no lock" let two copies save over each other.
TEST_F(PreferencesTest, ALockThatIsNoLockableFileCountsAsHeldBySomeoneElse) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& lock)> plant;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"a link to a file",
       [](const fs::path& lock) {
         // Creates an empty ordinary file for the link to lead to, so this case fails only if the
         // lock's name is followed.
         std::ofstream(lock.string() + ".target") << "";
         fs::create_symlink(lock.string() + ".target", lock);
       }},
      {"a dangling link", [](const fs::path& lock) { fs::create_symlink(lock.string() + ".nowhere", lock); }},
      {"a link to itself", [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); }},
      {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's lock and target, so that each case starts with an empty folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string kept = R"({"version": 1, "values": {"Coins": {"i": 10}}})";
    std::ofstream(file) << kept;
    const fs::path lock = dir / "prefs.json.lock";
    c.plant(lock);

    LogCapture log;
    PreferencesStore store(file);
    // A lock that can't be taken stops writing, not reading: the values load and the store is
    // read-only.
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("Coins"), 10);
    EXPECT_TRUE(store.readOnly());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "taken as held by another copy of the game"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json.lock"));
    // Saves every half second say it once, and write nothing.
    store.SetInt("Coins", 99);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(store.Save());
    int notSaved = 0;
    for (const LogEntry& e : log.entries())
      notSaved += e.text.find("Preferences not saved") != std::string::npos;
    // All five saves fail, but only the first is logged, so repeated attempts don't flood the log.
    EXPECT_EQ(notSaved, 1);
    EXPECT_EQ(Read(file), kept);
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(lock))) << "the planted thing is left as it was";
  }
}

TEST_F(PreferencesTest, LinksPlantedAtTemporaryNamesAreNeverWrittenThrough) {
  // Stands for a file outside the store's business that would be overwritten if a save opened a
  // planted link.
  const fs::path victim = dir / "victim";
  {
    std::ofstream out(victim);
    out << "precious";
  }
  // Covers the plain temporary name; the loop below covers the names with this process's id and
  // the numbers 0 to 49.
  fs::create_symlink(victim, dir / "prefs.json.tmp");
  // The names this process would try first.
  for (int i = 0; i < 50; ++i)
    fs::create_symlink(victim,
                       dir / ("prefs.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(i)));
  PreferencesStore s(file);
  s.SetInt("Coins", 3);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(Read(victim), "precious");
  // The saved file must be a real one. Renaming a planted link into place would make it a link to
  // victim.
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
  PreferencesStore back(file);
  ASSERT_TRUE(back.Load());
  EXPECT_EQ(back.GetInt("Coins"), 3);
  EXPECT_EQ(Read(victim), "precious") << "removing stale temporaries removes links, never their targets";
}

TEST_F(PreferencesTest, FailedSaveLeavesThePreviousFileWhole) {
  PreferencesStore s(file);
  s.SetInt("Coins", 10);
  ASSERT_TRUE(s.Save());
  const std::string before = Read(file);
  s.SetString("long", std::string(4096, 'x'));
  // A file-size limit makes the write itself fail part way, as a full disk would (even for root).
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the store can handle.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again without privileges. The
  // 4096-character value can't fit in 1024 bytes, so the save is sure to run into it.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  LogCapture log;
  // The result is kept and checked after the limit and the signal handler are restored, so that a
  // failing check can still write its report.
  const bool ok = s.Save();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't save preferences"));
  EXPECT_TRUE(log.Contains("write failed"));
  // The new contents must not reach the real path until they are written in full.
  EXPECT_EQ(Read(file), before);
  for (auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file left";
}

TEST_F(PreferencesTest, InterruptedSaveLeavesThePreviousFileWhole) {
  // A crash mid-save leaves at most a stale temporary file; the real file is untouched, and the
  // next copy that holds the profile clears the leftovers.
  PreferencesStore s(file);
  s.SetInt("Coins", 10);
  ASSERT_TRUE(s.Save());
  // Both shapes of temporary name: the plain one, and one with a process id and a number.
  for (const char* name : {"prefs.json.tmp", "prefs.json.tmp-123-0"}) {
    std::ofstream tmp(dir / name);
    tmp << "{\"version\":1,\"val";  // half-written by a process that died
  }
  PreferencesStore reread(file);
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetInt("Coins"), 10);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp-123-0"));
  reread.SetInt("Coins", 30);
  ASSERT_TRUE(reread.Save());
  reread = PreferencesStore();
  PreferencesStore third(file);
  // The value has to come from the file, as this store shares no memory with the one that saved
  // it.
  ASSERT_TRUE(third.Load());
  EXPECT_EQ(third.GetInt("Coins"), 30);
}

}  // namespace
