/*
 * Tests the table that maps text keys to the words shown. A table is assigned as text or loaded
 * from a file, and the first lookup parses it; a key without a text comes back as itself. The
 * manager also registers itself as a process-wide instance for as long as it lives, which the
 * static lookup relies on. The file tests check that a path which cannot be read gives an error
 * and that lookups still work.
 */
#include "foundation/data/LocalisationManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace {

TEST(LocalisationManager, LooksUpTextsWithTags) {
  LocalisationManager m;
  // The first column is the key and the second the text; a third column is ignored, hence "cut". A
  // comma inside a text is written as %tag_comma% or as a comma between two quotes.
  m.keysFile =
      "ui.ok,OK\n"
      "ui.two,Line one%tag_line%Line two\n"
      "ui.comma,a%tag_comma%b\n"
      "ui.quoted,c\",\"d\n"
      "ui.plain,cut,off here\n"
      "ui.ok,Second\n"
      "ui.note,[@comment] skipped\n"
      ",no key\n";
  EXPECT_EQ(m.GetTextByKey("ui.ok"), "OK");  // the first text wins
  EXPECT_EQ(m.GetTextByKey("ui.two"), "Line one\nLine two");
  EXPECT_EQ(m.GetTextByKey("ui.comma"), "a,b");
  EXPECT_EQ(m.GetTextByKey("ui.quoted"), "c,d");
  EXPECT_EQ(m.GetTextByKey("ui.plain"), "cut");
  EXPECT_EQ(m.GetTextByKey("ui.note"), "ui.note");
  EXPECT_EQ(m.GetTextByKey("ui.missing"), "ui.missing");
  // Five keys remain: ok, two, comma, quoted and plain. The repeated key, the comment row and the
  // row without a key add nothing.
  EXPECT_EQ(m.AllTexts().size(), 5u);
}

TEST(LocalisationManager, EmptyTextWarnsAndShowsKey) {
  LocalisationManager m;
  m.keysFile = "ui.empty,\nui.bare\nui.ok,OK";
  engine::LogCapture log;
  EXPECT_EQ(m.GetTextByKey("ui.empty"), "ui.empty");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Null ref in key : ui.empty"));
  // ui.bare has not been looked up at this point; its warning comes from the first lookup, which
  // goes through the whole table.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Null ref in key : ui.bare"));
  EXPECT_EQ(m.GetTextByKey("ui.ok"), "OK");
}

TEST(LocalisationManager, CrLfTableGivesCleanTexts) {
  LocalisationManager m;
  // If the carriage return were kept, the first text would be "Alpha\r".
  m.keysFile = "ui.a,Alpha\r\nui.b,Beta\r\n";
  EXPECT_EQ(m.GetTextByKey("ui.a"), "Alpha");
  EXPECT_EQ(m.GetTextByKey("ui.b"), "Beta");
}

TEST(LocalisationManager, TableBuiltOnceOnFirstUse) {
  LocalisationManager m;
  m.keysFile = "k,first";
  EXPECT_EQ(m.GetTextByKey("k"), "first");
  m.keysFile = "k,second";
  EXPECT_EQ(m.GetTextByKey("k"), "first");
}

TEST(LocalisationManager, LocalizedStringOrSource) {
  // This needs a moment when no manager exists. Managers in these tests are locals, so none
  // outlives its test.
  EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("ui.ok"), "ui.ok");  // no manager
  {
    LocalisationManager m;
    m.keysFile = "ui.ok,OK";
    EXPECT_EQ(LocalisationManager::InstanceIfExist(), &m);
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("ui.ok"), "OK");
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("Plain text"), "Plain text");
  }
  EXPECT_EQ(LocalisationManager::InstanceIfExist(), nullptr);
}

TEST(LocalisationManager, LoadsFromFile) {
  // The process id in the name keeps test runs going on at the same time from sharing a file.
  std::string path = (std::filesystem::temp_directory_path() / ("throwdown_loc_test_" + std::to_string(::getpid()) + ".csv")).string();
  {
    // The inner scope closes the stream, so the text is on disk before the manager reads it.
    std::ofstream out(path, std::ios::binary);
    out << "ui.hello,Hello\n";
  }
  LocalisationManager m;
  ASSERT_TRUE(m.LoadKeysFile(path));
  EXPECT_EQ(m.GetTextByKey("ui.hello"), "Hello");
  std::remove(path.c_str());

  LocalisationManager missing;
  engine::LogCapture log;
  // The file was removed above, so the same path now serves as the missing one.
  EXPECT_FALSE(missing.LoadKeysFile(path));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read the text table"));
  EXPECT_EQ(missing.GetTextByKey("ui.hello"), "ui.hello");
}

// The text table through the bounded reader: whatever sits at its path that is no readable file is
// one error naming it, and the labels show their keys.
TEST(LocalisationManager, ATableThatIsNoReadableFileIsOneErrorNamingIt) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("throwdown_loc_attack_" + std::to_string(::getpid()));
  struct Case {
    const char* what;
    std::function<void(const fs::path& at)> plant;
    const char* reason;
  };
  // Opening a FIFO for reading normally blocks until a writer appears, so a reader that simply
  // opened it would hang the test. The link to itself has a relative target in its own folder, and
  // following it never ends at a file.
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, "missing"},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "not a regular file"},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "not a regular file"},
      {"a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
       "symbolic links"},
      {"too large",
       [](const fs::path& at) {
         std::ofstream out(at, std::ios::binary);
         // The text is the limit plus the 15 bytes of a valid first row. A reader that cut the
         // file at the limit and went on would find ui.hello, and the lookup at the end would
         // fail.
         out << "ui.hello,Hello\n" << std::string(LocalisationManager::kMaxTableBytes, 'x');
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left at the path. remove_all deletes a symbolic link itself and
    // does not follow it, so /dev/zero is not touched.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path table = dir / "en.csv";
    c.plant(table);
    LocalisationManager m;
    engine::LogCapture log;
    EXPECT_FALSE(m.LoadKeysFile(table.string()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, table.string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason));
    EXPECT_EQ(m.GetTextByKey("ui.hello"), "ui.hello");
  }
  fs::remove_all(dir);
}

}  // namespace
