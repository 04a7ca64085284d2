// The menu's proposal badges: shown for the offer scheduler's current proposal and hidden
// otherwise, the free chest's countdown and its look, its jumps, and the clicks where a badge is
// drawn, with the free chest staying a moment after its tap.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "foundation/render/vorlTextMesh.h"
#include "screens/MenuFixture.h"
#include "screens/ProposalBadges.h"

namespace {

TEST(FreeChestTimerText, HoursMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // 3725 s is one hour (3600), two minutes (120) and 5 s, hence 1:02:05. Hours are not padded and
  // may take two digits, minutes and seconds always take two, and a negative time reads as zero.
  for (const Case& c : {Case{3725, "1:02:05"}, Case{0, "0:00:00"}, Case{59, "0:00:59"}, Case{60, "0:01:00"},
                        Case{36000, "10:00:00"}, Case{-4, "0:00:00"}})
    EXPECT_EQ(FreeChestProposalMenu::TimerText(c.seconds), c.text) << c.seconds;
}

class ProposalBadgesTest : public MenuTest {
 protected:
  // Builds one badge from its template directly under the GUI root, apart from the menu, so that
  // no proposal logic of the menu switches it on or off during the test. T must be the component
  // that the named template carries.
  template <class T>
  T* Badge(const char* name) {
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find(name), gui.root->transform());
    go->transform()->set_localPosition({-300, -200, -50});
    return go->GetComponent<T>();
  }
  // A chest with no current sprite gives an empty name, so the comparison fails cleanly instead of
  // following a null pointer.
  static std::string BackSprite(const FreeChestProposalMenu& chest) {
    const engine::vorlSpriteDefinition* def = chest.backSprite->CurrentSprite();
    return def ? def->name : "";
  }
  engine::Vector2 At(const GUIProposalMenu& badge) const { return DrawnAt(badge.mainButton->transform()); }
};

TEST_F(ProposalBadgesTest, TheMenuKeepsTheGiftAndFreeChestBadgesAndShowsNoneWithoutAProposal) {
  ASSERT_NE(Open(), nullptr);
  // The list spans both layouts: two times three badges here, and two times the two kinds, gift
  // and free chest, in the shorter list below.
  ASSERT_EQ(menu->proposalsMenu.size(), 6u) << "three badges in each layout";
  ASSERT_EQ(menu->NewProposalsMenu().size(), 4u);
  for (const auto& badge : menu->NewProposalsMenu()) {
    EXPECT_TRUE(badge->TypeProposal() == ProposalMenuType::FreeChest ||
                badge->TypeProposal() == ProposalMenuType::Gift);
  }
  EXPECT_EQ(proposals->CurrentProposalMenu(), ProposalMenuType::None);
  Frames(2);
  for (const auto& badge : menu->proposalsMenu) EXPECT_FALSE(badge->IsActive()) << "no proposal";
  // Turned, the other layout's badges are gone as well.
  engine::Screen::SetSize(736, 1308);
  Frames(3);
  for (const auto& badge : menu->proposalsMenu) EXPECT_FALSE(badge->gameObject()->activeSelf());
}

TEST_F(ProposalBadgesTest, TheFreeChestCountsDownThenOpensJumpsAndTakesTheTap) {
  float left = 5.5f;
  auto* chest = Badge<FreeChestProposalMenu>("FreeChestProposalMenu");
  // The source reads the variable by reference, so each later assignment is the time the chest
  // sees on its next frame.
  chest->timerSource = [&left] { return left; };
  chest->gameObject()->SetActive(false);
  chest->Activate();
  Frames(1);
  int clicks = 0;
  const engine::Subscription clicked = chest->OnProposalClick.Add([&](GUIProposalMenu* b) {
    EXPECT_EQ(b, chest);
    ++clicks;
  });
  // Activation cuts 5.5 down to 5, while the running countdown rounds up: 4.9 still reads 5 and
  // 3.2 reads 4. The label therefore does not jump ahead when the first whole second passes.
  EXPECT_EQ(chest->timerLabel->text(), "0:00:05") << "cut down at first";
  EXPECT_TRUE(chest->IsTimerOn());
  EXPECT_EQ(BackSprite(*chest), FreeChestProposalMenu::BUTTON_INACTIVE_SPRITE);
  EXPECT_TRUE(chest->timerActiveLayouter->activeSelf());
  EXPECT_FALSE(chest->timerInactiveLayouter->activeSelf());
  Press(At(*chest));
  EXPECT_EQ(clicks, 0) << "a chest still counting takes no tap";

  left = 4.9f;  // a whole second left behind: the time left rounded up
  Frames(1);
  EXPECT_EQ(chest->timerLabel->text(), "0:00:05");
  left = 3.2f;
  Frames(1);
  EXPECT_EQ(chest->timerLabel->text(), "0:00:04");
  // Noted before the chest opens, because the jumps made afterwards would hide any made while it
  // was still counting.
  const int jumpsWhileCounting = chest->JumpsPlayed();
  left = 0;
  Frames(1);
  EXPECT_EQ(chest->timerLabel->text(), "0:00:00");
  EXPECT_FALSE(chest->IsTimerOn());
  EXPECT_EQ(BackSprite(*chest), FreeChestProposalMenu::BUTTON_ACTIVE_SPRITE);
  EXPECT_TRUE(chest->timerInactiveLayouter->activeSelf());
  // Two whole delays and a little more leave room for at least two jumps.
  Seconds(chest->jumpDelay * 2 + 0.1f);
  EXPECT_EQ(jumpsWhileCounting, 0);
  EXPECT_GE(chest->JumpsPlayed(), 2) << "it jumps while open";

  Press(At(*chest));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ProposalBadgesTest, AChestActivatedWithLessThanASecondLeftIsOpenAtOnce) {
  auto* chest = Badge<FreeChestProposalMenu>("FreeChestProposalMenu");
  chest->timerSource = [] { return 0.4f; };
  chest->gameObject()->SetActive(false);
  chest->Activate();
  // No frame runs between the activation and this check, so Activate itself must set the label and
  // open the chest: 0.4 cut down is 0.
  EXPECT_EQ(chest->timerLabel->text(), "0:00:00");
  EXPECT_FALSE(chest->IsTimerOn());
  EXPECT_TRUE(chest->mainButton->enabled());
}

TEST_F(ProposalBadgesTest, ABadgeGoesAtItsNextFrameUnlessActivatedAgain) {
  auto* gift = Badge<DailyGiftProposalMenu>("DailyGiftProposalMenu");
  gift->Activate();
  gift->Deactivate();
  // The badge reports itself inactive at once, but its object goes only on a later frame. That gap
  // is what lets a second activation cancel the first removal.
  EXPECT_FALSE(gift->IsActive());
  gift->Activate();
  Frames(2);
  EXPECT_TRUE(gift->gameObject()->activeSelf()) << "the later activation wins";
  gift->Deactivate();
  Frames(1);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
}

TEST_F(ProposalBadgesTest, TappedInTheMenuTheChestStaysAMomentAndTheOtherBadgesGoAtOnce) {
  ASSERT_NE(Open(), nullptr);
  FreeChestProposalMenu* chest = nullptr;
  DailyGiftProposalMenu* gift = nullptr;
  for (const auto& badge : menu->NewProposalsMenu()) {
    // The parent is checked and not the badge, since the badges are still hidden at this point,
    // and only the parent tells which layout is on show.
    if (!badge->gameObject()->transform()->parent()->gameObject()->activeInHierarchy())
      continue;  // other layout
    if (auto* c = dynamic_cast<FreeChestProposalMenu*>(badge.get())) chest = c;
    if (auto* g = dynamic_cast<DailyGiftProposalMenu*>(badge.get())) gift = g;
  }
  ASSERT_NE(chest, nullptr);
  ASSERT_NE(gift, nullptr);
  // No time left makes the chest open, so its button takes the tap.
  chest->timerSource = [] { return 0.0f; };
  chest->Activate();  // as the scheduler's free-chest proposal would
  gift->Activate();
  Frames(2);
  ASSERT_TRUE(chest->mainButton->enabled());

  Press(At(*chest));
  Frames(1);
  EXPECT_FALSE(gift->gameObject()->activeSelf()) << "the other badge goes";
  EXPECT_TRUE(chest->gameObject()->activeSelf()) << "the chest stays while the roulette opens";
  EXPECT_FALSE(chest->mainButton->enabled());
  // The two waits lie on either side of the delay: the first ends about 0.3 s before it and the
  // second about 0.2 s after, so the chest must go in between.
  Seconds(chest->deactivateDelay - 0.3f);
  EXPECT_TRUE(chest->gameObject()->activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(chest->gameObject()->activeSelf());
}

}  // namespace
