/*
 * Checks how rows of a CSV table become static flags on two components, GameSettings and
 * GameSettingsManager. Most tests write the table below a content root of their own, create a
 * component and then step frames, because the flags change only once the web request has been
 * answered. One test hands its text straight to ReadText and needs neither file nor frames.
 */
#include "match/GameSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/NetSystem.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

class GameSettingsTest : public testing_support::WorldTest {
 protected:
  // The content root has to be set before a component is created, since the table is looked up
  // under it.
  void SetUp() override {
    root_ = world.folder() / "content";
    fs::create_directories(root_ / "streaming");
    engine::Resources::SetContentRoot(root_);
    engine.AddSystem<engine::NetSystem>();
  }
  // The table comes through a web request, answered on a later frame.
  void Frames(int n = 3) { engine.StepFrames(n, 0.02f); }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // test goes on; a second call replaces the whole table.
  void WriteTable(const std::string& text) {
    std::ofstream(root_ / "streaming" / "GameSettings.csv") << text;
  }

  fs::path root_;
};

TEST_F(GameSettingsTest, TheTableIsReadOnceWhenTheFirstSettingsObjectIsCreated) {
  WriteTable("skipIntro,1\nneedshowdebug,0\n");
  engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
  EXPECT_FALSE(GameSettings::NeedSkipIntroScene) << "not before the request is answered";
  Frames();
  EXPECT_TRUE(GameSettings::NeedSkipIntroScene);
  EXPECT_FALSE(GameSettings::NeedShowDebug);

  // A second read would turn the debug flag on, so its staying false shows that this table was not
  // taken.
  WriteTable("needshowdebug,1\n");
  engine::LogCapture quiet;  // the refused second instance
  engine::GameObject::Create("GameSettings2")->AddComponent<GameSettings>();
  Frames();
  EXPECT_FALSE(GameSettings::NeedShowDebug);
  EXPECT_EQ(GameSettings::SettingsTableName(), (root_ / "streaming" / "GameSettings.csv").string());
}

TEST_F(GameSettingsTest, DebugIsOnForAValueAboveZero) {
  WriteTable("[@comment] developer switches\nneedshowdebug,2\nother,5\n");
  engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
  Frames();
  EXPECT_TRUE(GameSettings::NeedShowDebug);
  EXPECT_FALSE(GameSettings::NeedSkipIntroScene);
}

TEST_F(GameSettingsTest, AMissingTableLeavesTheFlagsOff) {
  engine::LogCapture log;
  engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
  Frames();
  EXPECT_FALSE(GameSettings::NeedShowDebug);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameSettingsTest, ANonNumberIsReportedAndEndsTheReading) {
  engine::LogCapture log;
  // Rows take effect one by one: skipIntro is already set when the word yes stops the reading.
  EXPECT_FALSE(GameSettings::ReadText("skipIntro,1\nneedshowdebug,yes\n"));
  EXPECT_TRUE(GameSettings::NeedSkipIntroScene);
  EXPECT_FALSE(GameSettings::NeedShowDebug);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needshowdebug"));
  EXPECT_TRUE(GameSettings::ReadText("needshowdebug, 1\r\nskipIntro,\n"));  // padding and empty cells
  EXPECT_TRUE(GameSettings::NeedShowDebug);
}

TEST_F(GameSettingsTest, TheManagerReadsOnlyTheDebugSwitchOnce) {
  WriteTable("skipIntro,1\nneedshowdebug,1\n");
  engine::GameObject::Create("GameSettingsManager")->AddComponent<GameSettingsManager>();
  Frames();
  EXPECT_TRUE(GameSettingsManager::NeedShowDebug);
  EXPECT_FALSE(GameSettings::NeedSkipIntroScene) << "the other table's flags are not its own";
  EXPECT_FALSE(GameSettings::NeedShowDebug);
  // The file gets a 0 although the flag has just been read as 1, so it holds a default and not the
  // current value.
  ASSERT_TRUE(GameSettingsManager::CreateFileWithSettings());
  std::ifstream in(root_ / "streaming" / "GameSettings.csv");
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, "needshowdebug,0\n");
}

}  // namespace
