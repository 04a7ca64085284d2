// The in-match offers as popups of the game's popup manager, pressed where they are drawn: the
// 8-second countdown on real time (at most a second a frame, held while another popup stands over
// it), the coins and video paths of the second life, the time offer's ticks, the per-match flags,
// the ammunition grant that never goes below no misses, and the 3-2-1 count that unpauses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "combat/fighter/Character.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "offers/AmmoPopup.h"
#include "offers/RevievePopup.h"
#include "offers/TimePopup.h"
#include "offers/TimerPopup.h"
#include "screens/FlowFixture.h"

namespace {

// Builds one paused match for each test: a level against the computer, two fighters and round
// numbers for the offers' prices. The coins, percents and shot counts expected below come from
// these numbers, so changing one here changes the tests that read it.
class InMatchOffersTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    AudioManager::EnableSounds();
    offers->priceMoreLife = 100;
    offers->percentMoreLife = 50;
    offers->priceMoreLifeTournament = 300;
    offers->percentMoreLifeTournament = 100;
    offers->shotsCountAfterMoreLifeWithIndividualHitting = 3;
    offers->priceMoreAmmo = 40;
    offers->priceMoreTime = 40;
    offers->secondsMoreTime = 10;

    level = engine::GameObject::Create("Level")->AddComponent<Level>();
    level->gameType = GameType::VSComputer;
    LevelsManager::Instance()->currentLevel = level;
    player = engine::GameObject::Create("Player")->AddComponent<Character>();
    computer = engine::GameObject::Create("Computer")->AddComponent<Character>();
    level->characterFirst = player;
    level->characterSecond = computer;
    level->activeCharacter = player;
    player->Init(level, 4);
    computer->Init(level, -1);
    GameManager::OnGameStart.Invoke();  // the offers become available for the match
    gameManager->set_IsGamePaused(true);  // the mode pauses before it asks
  }

  // Shows the offer at once and returns it as its own class. The dynamic_cast gives null both for
  // no popup and for a popup of another class. A function that returns a value cannot use ASSERT,
  // so callers assert on the pointer before they read it.
  template <class Popup>
  Popup* ShowOffer(PopupType type) {
    auto* popup = dynamic_cast<Popup*>(popups->ShowPopup(type, true));
    EXPECT_NE(popup, nullptr);
    return popup;
  }

  // Plain pointers into the scene: the game objects hold the components, and SetUp fills these
  // again for each test.
  Level* level = nullptr;
  Character* player = nullptr;
  Character* computer = nullptr;
};

TEST_F(InMatchOffersTest, LeftAloneTheCountdownShowsNineNumbersAndGoesAfterEightSeconds) {
  auto* popup = ShowOffer<RevievePopup>(PopupType::Revieve);
  ASSERT_NE(popup, nullptr);
  // The loop below records a number only after a frame has passed, so the number shown at the
  // start is put in by hand.
  std::set<std::string> shown{popup->ShownSeconds()};
  EXPECT_EQ(popup->timerLabel.at(0)->text(), "8");
  float seconds = 0;
  // The 12-second bound ends the loop if the popup stays, so a stuck countdown fails the test
  // instead of hanging it.
  while (popups->ActivePopup() == popup && seconds < 12) {
    Frames(1, 0.1f);
    seconds += 0.1f;
    // The frame just stepped may have removed the popup, so it is read only while it is still the
    // active one.
    if (popups->ActivePopup() == popup) shown.insert(popup->ShownSeconds());
  }
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  // The clock moves in steps of 0.1 s, so the tolerance is a little over three frames.
  EXPECT_NEAR(seconds, 8, 0.35f);
  // Counting 8 down to 0 gives nine different numbers.
  EXPECT_EQ(shown.size(), 9u);
  EXPECT_TRUE(shown.contains("0"));
  EXPECT_FALSE(offers->IsAvalaibleMoreLife()) << "once per match";
  EXPECT_TRUE(gameManager->IsGamePaused()) << "the mode decides what comes next";
}

TEST_F(InMatchOffersTest, AFrameOfHalfAMinuteMovesTheCountdownByOneSecondAtMost) {
  auto* popup = ShowOffer<RevievePopup>(PopupType::Revieve);
  ASSERT_NE(popup, nullptr);
  const float before = popup->TimerDelay();
  Frames(1, 30);  // a video played outside the game
  EXPECT_EQ(popups->ActivePopup(), popup);
  // One 30-second frame may take off one second: from 8 the delay may fall to about 7. The extra
  // 0.001 is for float rounding.
  EXPECT_GE(popup->TimerDelay(), before - 1.001f);
}

TEST_F(InMatchOffersTest, APopupOverTheOfferHoldsItsCountdownUntilItHides) {
  auto* popup = ShowOffer<RevievePopup>(PopupType::Revieve);
  ASSERT_NE(popup, nullptr);
  // Two seconds pass first, so the held value lies well inside the countdown, at about 6.
  Frames(20, 0.1f);
  const float held = popup->TimerDelay();
  GUIPopup* over = popups->ShowPopup(PopupType::LeavingBattle, true, nullptr, true);
  ASSERT_NE(over, nullptr);
  Frames(50, 0.1f);
  // Five seconds went by under cover. The tolerance lets through one 0.1-second frame, for the
  // step on which the cover arrives.
  EXPECT_NEAR(popup->TimerDelay(), held, 0.11f) << "held while covered";
  EXPECT_EQ(popups->OverlaidPopup(), popup);
  BackKey();  // the covering popup goes
  Frames(2);
  EXPECT_EQ(popups->ActivePopup(), popup);
  Frames(20, 0.1f);
  // Two more seconds ran, and at least 1.5 of them must show. About 4 should be left, so the offer
  // is still open.
  EXPECT_LT(popup->TimerDelay(), held - 1.5f) << "running again";
  EXPECT_GT(popup->TimerDelay(), 0);
}

TEST_F(InMatchOffersTest, TheSecondLifeForCoinsRevivesThePlayerAndWithdrawsTheOffer) {
  stats->set_Coins(250);
  player->health = 0;
  player->set_IsActive(true);
  // Checked before the purchase, because the EXPECT_FALSE after it would otherwise pass without
  // any revival.
  ASSERT_TRUE(player->IsFinishHim());
  auto* popup = ShowOffer<RevievePopup>(PopupType::Revieve);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->priceLabels.at(0)->text(), "Continue for 100");
  Frames(15);  // the card has grown in
  Click(popup->buttonBuy);
  Frames(20);
  // The level is not a tournament, so the price is priceMoreLife: 250 - 100 = 150.
  EXPECT_EQ(stats->Coins(), 150);
  EXPECT_FALSE(player->IsFinishHim());
  EXPECT_FLOAT_EQ(player->Health(), -0.5f + 2);
  // The count set in SetUp goes to the opponent, not to the fighter who was revived.
  EXPECT_EQ(computer->ShotsCountWithIndividualHittingAfterRevieve, 3);
  EXPECT_FALSE(offers->IsAvalaibleMoreLife());
  EXPECT_EQ(popups->ActivePopup(), nullptr);
}

TEST_F(InMatchOffersTest, ACoinShortOfThePriceTheCoinButtonIsGreyAndDead) {
  struct Case {
    GameType type;
    int coins;
    bool enabled;
  };
  // Two pairs, one on each side of a price: 99 and 100 for a normal match, 299 and 300 for a
  // tournament. Having exactly the price is enough.
  for (const Case c : {Case{GameType::VSComputer, 99, false}, Case{GameType::VSComputer, 100, true},
                       Case{GameType::Tournament, 299, false}, Case{GameType::Tournament, 300, true}}) {
    SCOPED_TRACE(c.coins);
    level->gameType = c.type;
    stats->set_Coins(c.coins);
    auto* popup = ShowOffer<RevievePopup>(PopupType::Revieve);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentPercent(), c.type == GameType::Tournament ? 100 : 50);
    EXPECT_EQ(popup->IsCoinsButtonEnabled(), c.enabled);
    // Comparing two booleans tests both directions: grey when the button is disabled and not grey
    // when it is enabled.
    EXPECT_EQ(popup->coinsButtonBack.at(0)->color() == popup->nonActiveColor, !c.enabled);
    // Enabled, the button keeps the colours it was built with: a price in white on a white back
    // would not read.
    if (c.enabled) {
      EXPECT_FALSE(popup->coinsButtonBack.at(0)->color() == engine::Color::white());
      EXPECT_FALSE(popup->priceLabels.at(0)->color() == popup->coinsButtonBack.at(0)->color());
    }
    if (!c.enabled) {
      // The click lands where the button is drawn, so the card must be full size first. Otherwise
      // a miss would look like a refusal.
      Frames(15);
      Click(popup->buttonBuy);
      Frames(5);
      EXPECT_EQ(stats->Coins(), c.coins);
      EXPECT_EQ(popups->ActivePopup(), popup) << "still on offer";
    }
    // Each case needs a popup built from its own coins and game type, so the last one is removed
    // and given a few frames to go.
    popups->ClearAll();
    Frames(5);
  }
}

TEST_F(InMatchOffersTest, AnUnwatchedVideoGrantsNothingAndTheCountdownGoesOn) {
  player->health = 0;
  player->set_IsActive(true);
  auto* popup = ShowOffer<RevievePopup>(PopupType::Revieve);
  ASSERT_NE(popup, nullptr);
  Frames(15);
  Click(popup->buttonFree);  // the bridge answers "not watched" on this platform
  Frames(20, 0.1f);
  EXPECT_TRUE(player->IsFinishHim());
  EXPECT_EQ(popups->ActivePopup(), popup);
  // The 20 frames after the click last two seconds, which leaves about 6 of the 8 and shows that
  // the refused video did not stop the clock.
  EXPECT_LT(popup->TimerDelay(), 7);
}

TEST_F(InMatchOffersTest, TheTimeOfferTicksAtEveryNewNumber) {
  auto* popup = ShowOffer<TimePopup>(PopupType::Time);
  ASSERT_NE(popup, nullptr);
  for (const auto& button : popup->buttonBuy) EXPECT_FALSE(button->gameObject()->activeSelf()) << "video only";
  ClearSounds();
  int ticks = 0;
  // At most 100 frames, or ten seconds, which is longer than the countdown but still ends if the
  // popup stays.
  for (int i = 0; i < 100 && popups->ActivePopup() == popup; ++i) {
    Frames(1, 0.1f);
    ticks += Count(std::string(AudioKeys::UI::PROPOSAL_TIMER_TICK));
    // Emptied after every frame, so a tick is counted in the frame that played it and not again in
    // the next.
    ClearSounds();
  }
  // Nine numbers have eight changes between them; the first number is already up before the
  // counting starts.
  EXPECT_EQ(ticks, 8);
  EXPECT_FALSE(offers->IsAvalaibleMoreTime());
}

TEST_F(InMatchOffersTest, TheAmmoOfferShowsOnlyItsVideoAndNeverTakesMissesBelowNone) {
  auto* popup = ShowOffer<AmmoPopup>(PopupType::Ammo);
  ASSERT_NE(popup, nullptr);
  for (const auto& button : popup->buttonBuy) EXPECT_FALSE(button->gameObject()->activeSelf());
  Frames(2);  // the layouts have settled on the orientation
  int videoButtons = 0;
  // activeInHierarchy also looks at the parents, so a button that is on inside a switched-off
  // layout is left out of the count.
  for (const auto& button : popup->buttonFree) videoButtons += button->gameObject()->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(videoButtons, 1) << "the video button of the orientation shown";
  struct Case {
    int misses, removed, left;
  };
  // Plain subtraction, 3 - 2 = 1, with two limits: 1 - 3 stops at 0, and a negative grant is
  // ignored, so 2 with -1 stays 2 instead of rising to 3.
  for (const Case c : {Case{3, 2, 1}, Case{3, 3, 0}, Case{1, 3, 0}, Case{0, 2, 0}, Case{2, -1, 2}})
    EXPECT_EQ(AmmoPopup::MissesAfterGrant(c.misses, c.removed), c.left) << c.misses << " - " << c.removed;
  popups->ClearAll();
  Frames(2);
  EXPECT_FALSE(offers->IsAvalaibleMoreAmmo());
}

TEST_F(InMatchOffersTest, TheCountShowsThreeTwoOneThenUnpauses) {
  auto* count = ShowOffer<TimerPopup>(PopupType::Timer);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->timerLabel->text(), "3");
  // The checks fall about 0.2 s away from each change of number, at 0.8, 1.2, 2.2 and 3.2 seconds,
  // so float rounding in the frame sums cannot tip them.
  Frames(8, 0.1f);
  EXPECT_EQ(count->timerLabel->text(), "3");
  Frames(4, 0.1f);
  EXPECT_EQ(count->timerLabel->text(), "2");
  Frames(10, 0.1f);
  EXPECT_EQ(count->timerLabel->text(), "1");
  EXPECT_TRUE(gameManager->IsGamePaused());
  BackKey();  // the count cannot be skipped
  EXPECT_EQ(popups->ActivePopup(), count);
  Frames(10, 0.1f);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_FALSE(gameManager->IsGamePaused());
}

}  // namespace
