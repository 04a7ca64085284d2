// The chest roulette's screen on the screen stack: the first chests' two taps (spin, then get) at
// the spin button's drawn place, the later chests' spin by itself, the winner slot keeping the
// reward while the decorative ones re-roll, and the way on afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIRoot.h"
#include "foundation/render/vorlTextMesh.h"
#include "offers/GUIRouletteSlot.h"
#include "offers/ProposalManager.h"
#include "offers/RouletteManager.h"
#include "offers/RouletteScreen.h"
#include "profile/ProfileFixture.h"
#include "support/DrawnPress.h"

namespace {

using engine::Input;
using engine::Vector2;
using R = RouletteRewardType;

// Fixture that hosts the screen stack under a built GUI root, so that taps go through the input
// system at the place where a button is drawn instead of calling handlers directly.
class RouletteScreenTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    // The tests compare label texts such as "Spin" and "Get", which come from this English table.
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    roulette = engine::GameObject::Create("RouletteManager")->AddComponent<RouletteManager>();
    gui = GUIRoot::Build();
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->transform()->set_localPosition({0, 0, 0});
    screens->screensTemplates.push_back({GUIScreenType::Roulette, engine::Templates::Find("RouletteScreen")});
    // A bare screen with only its type set: enough for the roulette to have somewhere to go when
    // it closes.
    screens->screensTemplates.push_back(
        {GUIScreenType::Main, engine::MakeTemplate("Main", [](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = GUIScreenType::Main;
         })});
    stats->set_MathesCount(10);
    // An empty wallet lets the tests read the coin total as the amount paid.
    stats->set_Coins(0);
  }

  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }
  // Frames last 1/50 s. Adding 0.5 rounds to the nearest frame before the cast cuts the fraction,
  // so 1.5 s gives 75 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f)); }

  // The opened count must be set before the screen is shown, as it decides both the reward and
  // whether the player has to tap. The 60 frames afterwards, 1.2 s, let the screen settle.
  RouletteScreen* Open(int openedChests) {
    stats->set_OpenedChestsCount(openedChests);
    RouletteManager::set_KeysCount(1);
    screens->ShowScreen(GUIScreenType::Roulette);
    Frames(60);
    auto* screen = screens->ScreenAs<RouletteScreen>(GUIScreenType::Roulette);
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  Vector2 DrawnAt(const std::vector<engine::Ref<engine::vorlUIItem>>& buttons) const {
    return testing_support::DrawnAtShown(*gui.camera, buttons);
  }
  // The helper steps frames through the callback, so a press takes up game time as a real tap
  // would.
  void Press(Vector2 at) {
    testing_support::PressAt(at, [this](int n) { Frames(n); });
  }
  // Returns plain pointers to slots the screen still owns; they are valid only while it lives.
  static std::vector<const GUIRouletteSlot*> Winners(const RouletteScreen& screen) {
    std::vector<const GUIRouletteSlot*> out;
    for (const auto& slot : screen.Slots())
      if (slot && slot->isWinnerSlot) out.push_back(slot.get());
    return out;
  }
  // Reads the first label only, and gives an empty text when the list has none.
  static std::string Label(const std::vector<engine::Ref<vorlTextMesh>>& labels) {
    return labels.empty() ? "" : labels.front()->text();
  }

  LocalisationManager localisation;
  GUIRoot::Parts gui;
  RouletteManager* roulette = nullptr;
};

TEST_F(RouletteScreenTest, TheSecondChestSpinsAndPaysOnTwoTapsWhereTheButtonIsDrawn) {
  RouletteScreen* screen = Open(1);
  ASSERT_EQ(Winners(*screen).size(), 2u) << "one wheel per layout";
  for (const GUIRouletteSlot* winner : Winners(*screen)) {
    EXPECT_EQ(winner->ShownType(), R::Coins2);
    EXPECT_EQ(winner->labelCoins->text(), "x 1500");
  }
  EXPECT_EQ(Label(screen->wonLabels), "1500 coins");
  ASSERT_TRUE(screen->SpinButtonsClickable());
  EXPECT_EQ(Label(screen->spinLabelButtons), "Spin");

  Press(DrawnAt(screen->spinButtons));
  EXPECT_TRUE(screen->IsSpinning());
  EXPECT_EQ(Label(screen->spinLabelButtons), "...");
  // The decorative slots re-roll as they pass out of sight; the winner keeps the reward.
  int frames = 0;
  // Steps one frame at a time so that even a brief change of the winner slot is caught. The limit
  // of 300 frames, 6 s, ends the loop if the wheel never stops.
  for (; frames < 50 * 6 && !screen->IsSpun(); ++frames) {
    Frames(1);
    for (const GUIRouletteSlot* winner : Winners(*screen)) ASSERT_EQ(winner->ShownType(), R::Coins2);
  }
  ASSERT_TRUE(screen->IsSpun());
  EXPECT_FALSE(screen->IsSpinning());
  EXPECT_EQ(Label(screen->spinLabelButtons), "Get");
  EXPECT_EQ(stats->Coins(), 0) << "nothing paid before the second tap";
  EXPECT_EQ(stats->OpenedChestsCount(), 1);

  // The second tap follows at once, before the screen has gone, and must neither pay nor count the
  // chest again.
  Press(DrawnAt(screen->spinButtons));
  Press(DrawnAt(screen->spinButtons));
  EXPECT_EQ(stats->Coins(), 1500);
  EXPECT_EQ(RouletteManager::KeysCount(), 0);
  EXPECT_EQ(stats->OpenedChestsCount(), 2) << "counted once";
  // The wait depends on the screen's own opening time, with 1.5 s to spare for the change of
  // screen.
  Seconds(screen->timeOpen + 1.5f);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(screens->Stack().size(), 1u);
  EXPECT_EQ(stats->Coins(), 1500);
}

TEST_F(RouletteScreenTest, LaterChestsSpinAndPayByThemselvesOnce) {
  RouletteScreen* screen = Open(4);
  for (const auto& button : screen->spinButtons) EXPECT_FALSE(button->gameObject()->activeSelf());
  // A copy taken before the spin, so the later checks do not depend on what the manager holds once
  // the chest is opened.
  const RouletteRewardInfo reward = roulette->CurrentRewardInfo();
  // Long enough for the spin, the payout and the return to the main screen, all without a tap.
  Seconds(12);
  EXPECT_EQ(stats->OpenedChestsCount(), 5);
  EXPECT_EQ(RouletteManager::KeysCount(), 0);
  // The roulette is not seeded in this fixture, so the reward may be coins or a character and both
  // outcomes are checked.
  if (reward.IsCoins()) {
    EXPECT_EQ(stats->Coins(), RouletteManager::ShownCoins(reward.type));
  } else {
    ASSERT_NE(reward.archer.get(), nullptr);
    EXPECT_TRUE(reward.archer->Bought());
  }
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
}

TEST_F(RouletteScreenTest, TheFirstChestShowsAndGrantsTheMagician) {
  RouletteScreen* screen = Open(0);
  for (const GUIRouletteSlot* winner : Winners(*screen)) {
    EXPECT_EQ(winner->ShownType(), R::Premium);
    ASSERT_NE(winner->ShownCharacter(), nullptr);
    EXPECT_EQ(winner->ShownCharacter()->ShopItemID(), "Magician");
  }
  Press(DrawnAt(screen->spinButtons));
  // The spin has to be over before the next tap, because only a tap on the stopped wheel collects
  // the reward.
  Seconds(5);
  ASSERT_TRUE(screen->IsSpun());
  Press(DrawnAt(screen->spinButtons));
  EXPECT_TRUE(shop->CharacterByID("Magician")->Bought());
  EXPECT_EQ(stats->OpenedChestsCount(), 1);
}

}  // namespace
