// The pause screen over the HUD, pressed where it is drawn: the in-game sound category silent
// while it is open and back when it closes (at 1 or 0 when the sound switch changed meanwhile),
// resume, the way to the menu (greyed out during the tutorial matches, through the confirmation
// in a tournament), and the bird hunt resumed behind the 3-2-1 count.
#include <gtest/gtest.h>

#include <string>

#include "FlowFixture.h"
#include "audio/AudioManager.h"
#include "audio/SoundsManager.h"
#include "engine/core/Time.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/TimerPopup.h"
#include "profile/StatisticsManager.h"
#include "screens/GameScreen.h"
#include "screens/LeavingTournamentPopup.h"
#include "screens/PauseScreen.h"

namespace {

class PauseScreenTest : public FlowTest {
 protected:
  // The order matters: the base fixture comes first, then the audio manager, and only then the
  // category volume, which needs its category to exist. Sounds are switched on explicitly so that
  // each test starts from the same setting.
  void SetUp() override {
    FlowTest::SetUp();
    audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    AudioManager::EnableSounds();
    ASSERT_NE(SoundsManager::Instance()->GetCategory(AudioManager::INGAME_CATEGORY), nullptr);
    // 0.8 is neither 0 nor 1, so a volume that was restored can be told from one set by the sound
    // switch.
    SoundsManager::SetCategoryVolume(AudioManager::INGAME_CATEGORY, 0.8f);
    // The tests that leave a match need a main screen to arrive at.
    AddMenu();
  }

  // The HUD of a running match of `type`, then its pause button pressed.
  void Pause(GameType type) {
    // The type is set before the HUD is shown, so the match screen and the pause screen both come
    // up for the right mode.
    gameManager->set_CurrentGameType(type);
    screens->ShowScreen(GUIScreenType::Game);
    Frames(40);
    GameScreen* hud = GameScreen::Find();
    ASSERT_NE(hud, nullptr);
    Click(hud->pauseButtons);
    Frames(40);
    // The screen is handed over through a field because gtest's fatal assertions can only be used
    // in functions that return void.
    pause = screens->ScreenAs<PauseScreen>(GUIScreenType::Pause);
    ASSERT_NE(pause, nullptr);
    ASSERT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
    ASSERT_TRUE(gameManager->IsGamePaused());
  }

  static float InGameVolume() { return SoundsManager::GetCategoryVolume(AudioManager::INGAME_CATEGORY); }

  AudioManager* audio = nullptr;
  PauseScreen* pause = nullptr;
};

TEST_F(PauseScreenTest, PausingSilencesTheInGameSoundsAndResumingBringsThemBack) {
  Pause(GameType::VSComputer);
  EXPECT_FLOAT_EQ(InGameVolume(), 0);
  EXPECT_EQ(pause->labelSound->text(), "Sound On");
  Click(pause->buttonResume.get());
  Frames(40);
  EXPECT_FALSE(gameManager->IsGamePaused());
  // Checked apart from the pause flag, since a match could be marked as running while its time
  // still stands.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Game);
  EXPECT_EQ(screens->GetScreenByType(GUIScreenType::Pause), nullptr) << "it leaves the stack";
  EXPECT_FLOAT_EQ(InGameVolume(), 0.8f);
}

TEST_F(PauseScreenTest, TheSoundSwitchWhilePausedDecidesTheVolumeTheMatchGetsBack) {
  // One press leaves the sound off and the match gets 0. Two presses leave it on again and the
  // match gets 1, not the 0.8 it had before: once the switch has been touched, the earlier volume
  // no longer counts.
  struct Case {
    int presses;
    float volume;
    const char* label;
  };
  for (const Case c : {Case{1, 0, "Sound Off"}, Case{2, 1, "Sound On"}}) {
    SCOPED_TRACE(c.presses);
    // Set anew in each round, as the first one ends with the sound off and the category at 0.
    AudioManager::EnableSounds();
    SoundsManager::SetCategoryVolume(AudioManager::INGAME_CATEGORY, 0.8f);
    Pause(GameType::VSComputer);
    for (int i = 0; i < c.presses; ++i) Click(pause->buttonSound.get());
    EXPECT_EQ(pause->labelSound->text(), c.label);
    // An even number of presses brings the switch back to on, so of the two cases only the one
    // with 2 expects it.
    EXPECT_EQ(audio->IsSoundsEnabled(), c.presses == 2);
    BackKey();  // the back key resumes
    Frames(40);
    EXPECT_FALSE(gameManager->IsGamePaused());
    EXPECT_FLOAT_EQ(InGameVolume(), c.volume);
  }
}

TEST_F(PauseScreenTest, TheMusicSwitchIsStoredAtOnce) {
  AudioManager::EnableMusic();
  Pause(GameType::VSComputer);
  EXPECT_EQ(pause->labelMusic->text(), "Music On");
  Click(pause->buttonMusic.get());
  EXPECT_FALSE(audio->IsMusicEnabled());
  EXPECT_EQ(pause->labelMusic->text(), "Music Off");
  // The default of -1 keeps a key that was never written apart from a stored 0, so a missing write
  // fails here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::MUSIC_KEY, -1), 0);
}

// While tutorial matches remain the menu button is grey and dead; afterwards it leaves the match.
class PauseMenuButtonTest : public PauseScreenTest, public testing::WithParamInterface<int> {};

TEST_P(PauseMenuButtonTest, TheMenuButtonLeavesTheMatchUnlessTutorialMatchesRemain) {
  // The count is set before the pause screen opens, so the button is built for it.
  StatisticsManager::Instance()->set_MathesCount(GetParam());
  const bool tutorialMatches = !TutorialManager::Instance()->IsTutorialMatchesEnded();
  // The tutorial is over once the count reaches the limit. If the limit were 2, then 0 and 1 would
  // lock the button while 2 and 5 would free it.
  EXPECT_EQ(tutorialMatches, GetParam() < TutorialManager::Instance()->tutorialMatchesCount);
  Pause(GameType::VSComputer);
  EXPECT_EQ(pause->buttonMenu->enabled(), !tutorialMatches);
  const engine::Color back = pause->menuButtonBack->color();
  EXPECT_EQ(back == pause->menuButtonDisabledColor, tutorialMatches);
  // Declared before the subscription, whose handler holds it by reference: locals are destroyed in
  // reverse order, so the counter outlives the handler.
  int stops = 0;
  const engine::Subscription stopped = GameManager::OnGameStop.Add([&] { ++stops; });
  // The same press is made in both cases. On a locked button it must change nothing, and on a free
  // one it must stop the game exactly once.
  Click(pause->buttonMenu.get());
  Frames(60);
  if (tutorialMatches) {
    EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
    EXPECT_TRUE(gameManager->IsGamePaused());
    EXPECT_EQ(stops, 0);
  } else {
    EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
    EXPECT_FALSE(gameManager->IsGamePaused());
    EXPECT_EQ(stops, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(MatchesPlayed, PauseMenuButtonTest, testing::Values(0, 1, 2, 5));

TEST_F(PauseScreenTest, InATournamentOnlyAYesLeaves) {
  // Exactly at the limit the tutorial matches are over, so the menu button works and the
  // confirmation is what holds the player back.
  StatisticsManager::Instance()->set_MathesCount(TutorialManager::Instance()->tutorialMatchesCount);
  Pause(GameType::Tournament);
  int stops = 0;
  std::string reason;
  const engine::Subscription stopped = GameManager::OnGameStop.Add([&] { ++stops; });
  const engine::Subscription ended =
      GameManager::OnMatchEnd.Add([&](const GameManager::MatchEndReport& r) { reason = r.reason; });
  // No keeps the pause screen; closing it by the back key too.
  for (const bool byBackKey : {false, true}) {
    Click(pause->buttonMenu.get());
    Frames(20);
    auto* confirm = dynamic_cast<LeavingTournamentPopup*>(popups->ActivePopup());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->TypePopup(), PopupType::LeavingTournament);
    if (byBackKey)
      BackKey();
    else
      Click(confirm->noButton.get());
    Frames(20);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
    EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
    // The counter is checked in both rounds, so neither way of declining may stop the match, even
    // for a moment.
    EXPECT_EQ(stops, 0);
  }
  Click(pause->buttonMenu.get());
  Frames(20);
  // The popup is fetched again, since the ones from the loop have been closed.
  auto* confirm = dynamic_cast<LeavingTournamentPopup*>(popups->ActivePopup());
  ASSERT_NE(confirm, nullptr);
  Click(confirm->yesButton.get());
  Frames(60);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(reason, "LEFT_MAIN_MENU");
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_FALSE(gameManager->IsGamePaused());
}

TEST_F(PauseScreenTest, ABirdHuntResumesBehindTheCountAndOnlyItUnpauses) {
  Pause(GameType::BirdsHunt);
  Click(pause->buttonResume.get());
  Frames(10);
  auto* count = dynamic_cast<TimerPopup*>(popups->ActivePopup());
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(gameManager->IsGamePaused()) << "the count runs first";
  EXPECT_EQ(count->ShownSprite(), TimerPopup::ICON_SECOND3);
  // The steps add up to the count: after 1.5 s the 2 shows, after 2.5 s the 1, and at 4 s the
  // three seconds are over. Each check falls well inside its second, so the few frames run before
  // do not matter.
  Frames(30, 0.05f);  // 1.5 s of real time
  EXPECT_EQ(count->ShownSprite(), TimerPopup::ICON_SECOND2);
  Frames(20, 0.05f);
  EXPECT_EQ(count->ShownSprite(), TimerPopup::ICON_SECOND1);
  // Still paused on the last number, so the match cannot start before the count has ended.
  EXPECT_TRUE(gameManager->IsGamePaused());
  Frames(30, 0.05f);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_FALSE(gameManager->IsGamePaused());
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Game);
}

}  // namespace
