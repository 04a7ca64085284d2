#include "foundation/data/LocalisationManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace {

TEST(LocalisationManager, LooksUpTextsWithTags) {
  LocalisationManager m;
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
  EXPECT_EQ(m.AllTexts().size(), 5u);
}

TEST(LocalisationManager, EmptyTextWarnsAndShowsKey) {
  LocalisationManager m;
  m.keysFile = "ui.empty,\nui.bare\nui.ok,OK";
  engine::LogCapture log;
  EXPECT_EQ(m.GetTextByKey("ui.empty"), "ui.empty");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Null ref in key : ui.empty"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Null ref in key : ui.bare"));
  EXPECT_EQ(m.GetTextByKey("ui.ok"), "OK");
}

TEST(LocalisationManager, CrLfTableGivesCleanTexts) {
  LocalisationManager m;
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
  std::string path = (std::filesystem::temp_directory_path() / ("throwdown_loc_test_" + std::to_string(::getpid()) + ".csv")).string();
  {
    std::ofstream out(path, std::ios::binary);
    out << "ui.hello,Hello\n";
  }
  LocalisationManager m;
  ASSERT_TRUE(m.LoadKeysFile(path));
  EXPECT_EQ(m.GetTextByKey("ui.hello"), "Hello");
  std::remove(path.c_str());

  LocalisationManager missing;
  engine::LogCapture log;
  EXPECT_FALSE(missing.LoadKeysFile(path));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read the text table"));
  EXPECT_EQ(missing.GetTextByKey("ui.hello"), "ui.hello");
}

}  // namespace
