// The menu's gifts and hand-overs: the offer scheduler's gift character granted once with its popup,
// the white fade into the chest roulette when the free-chest badge is tapped, the progress of a
// special-gift character under the carousel, and the report of the coins the achievement toast pays.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/render/vorlProgressBar.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/CameraController.h"
#include "offers/GiftPopup.h"
#include "profile/GUICharacter.h"
#include "profile/MicroachievementsManager.h"
#include "screens/MenuFixture.h"
#include "screens/ProposalBadges.h"
#include "services/BramothIds.h"
#include "services/BramothManager.h"
#include "services/GameBramoth.h"

namespace {

using Phase = MenuScreen::MenuPhase;

class MenuGiftsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    popups->popupsTemplates.push_back({PopupType::GiftPopup, engine::Templates::Find("GiftPopup")});
    Frames(1);  // the scheduler has started; each test sets its own gift
    TutorialsDone(true);
  }
  // The gift waits for the tutorial duels to be over.
  void TutorialsDone(bool done) { stats->set_MathesCount(done ? tutorials->tutorialMatchesCount : 0); }
  bool Owns(const std::string& id) const { return shop->CharacterByID(id)->Bought(); }
  // The content's gift character is owned already: no gift popup comes in the way.
  void NoGift() {
    proposals->giftCharacter = nullptr;
    shop->CharacterByID(kContentGift)->OpenShopItem(false);
  }
  static constexpr const char* kContentGift = "cupid";
};

// The configured gift comes once: granted with its popup on the first menu that finds it not
// owned, and never again, nor when the player already had it.
struct GiftCase {
  const char* gift;  // set on the scheduler; none: the content's
  bool ownedBefore;
};

class MenuGiftCharacterTest : public MenuGiftsTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(MenuGiftCharacterTest, IsGrantedOnceWithItsPopup) {
  const GiftCase& c = GetParam();
  const std::string id = *c.gift ? c.gift : kContentGift;
  ShopItemCharacter* gift = shop->CharacterByID(id);
  ASSERT_NE(gift, nullptr);
  proposals->giftCharacter = *c.gift ? gift : nullptr;
  ASSERT_EQ(proposals->GiftCharacter(), gift);
  if (c.ownedBefore) gift->OpenShopItem(false);
  ASSERT_NE(Open(), nullptr);
  GUIPopup* shown = popups->ActivePopup();
  EXPECT_TRUE(Owns(id));
  if (c.ownedBefore) {
    EXPECT_EQ(shown, nullptr) << "no popup for a gift owned before";
    return;
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->TypePopup(), PopupType::GiftPopup);
  auto* popup = dynamic_cast<GiftPopup*>(shown);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Item(), gift);
  EXPECT_EQ(popup->characterName->text(), gift->LocalizedName());
  const std::vector<engine::Transform*> checks = GUICharacter::Of(*gift)->ShopIconCheckTransform();
  ASSERT_FALSE(checks.empty());
  EXPECT_EQ(checks.front()->localScale().x, 1) << "the carousel marks it owned";
  // Its OK button, where it is drawn, closes it.
  Seconds(0.5f);
  Press(DrawnAt(popup->closeButton->transform()));
  Seconds(0.5f);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  // A later showing grants nothing more.
  menu->Show();
  Frames(40);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_EQ(popups->QueueCount(), 0u);
}

// Under the tap-to-start overlay (the first launch's menu) and before the tutorial duels are over
// the gift waits for a later menu.
TEST_F(MenuGiftsTest, TheGiftWaitsForTheTapAndTheTutorialDuels) {
  ShopItemCharacter* gift = shop->CharacterByID("claus");
  proposals->giftCharacter = gift;
  TutorialsDone(false);
  gameManager->IsTapToStartScreenExist = true;
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(gift->Bought());
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  gameManager->IsTapToStartScreenExist = false;  // tapped away: the tutorial duel comes
  menu->Show();
  Frames(40);
  EXPECT_FALSE(gift->Bought()) << "not before the tutorial duels are over";
  TutorialsDone(true);
  menu->Show();
  Frames(40);
  EXPECT_TRUE(gift->Bought());
  ASSERT_NE(popups->ActivePopup(), nullptr);
  EXPECT_EQ(popups->ActivePopup()->TypePopup(), PopupType::GiftPopup);
}

// The gift popup stands over the menu it was granted on: the menu under it takes no press until
// it is closed, so no match can start with it up.
TEST_F(MenuGiftsTest, TheGiftPopupHoldsTheMenuUntilClosed) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(popups->ActivePopup(), nullptr);
  ASSERT_EQ(popups->ActivePopup()->TypePopup(), PopupType::GiftPopup);
  PressAndSettle(menu->computerButtons);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode) << "a press under the gift popup reached the menu";
  auto* popup = dynamic_cast<GiftPopup*>(popups->ActivePopup());
  ASSERT_NE(popup, nullptr);
  Press(DrawnAt(popup->closeButton->transform()));
  Seconds(0.5f);
  ASSERT_EQ(popups->ActivePopup(), nullptr);
  PressAndSettle(menu->computerButtons);
  EXPECT_EQ(menu->CurrentPhase(), Phase::First);
}

INSTANTIATE_TEST_SUITE_P(Gifts, MenuGiftCharacterTest,
                         ::testing::Values(GiftCase{"claus", false}, GiftCase{"alien", true}, GiftCase{"", false}, GiftCase{"", true}));

class MenuRouletteTest : public MenuGiftsTest {
 protected:
  void SetUp() override {
    MenuGiftsTest::SetUp();
    AddStandIn(GUIScreenType::Roulette);
    NoGift();
    proposals->proposalsMenuPriority = {ProposalMenuType::FreeChest};
    proposals->minMatchesForFreeChest = 0;
    camera = engine::Instantiate(engine::Templates::Find("GameCamera"))->GetComponent<CameraController>();
    gameManager->cameraController = camera;
  }
  engine::Camera* GameCamera() const { return camera->CachedCamera()->ScreenCamera(); }
  FreeChestProposalMenu* ShownChest() const {
    for (const auto& badge : menu->NewProposalsMenu())
      if (auto* chest = dynamic_cast<FreeChestProposalMenu*>(badge.get());
          chest && chest->gameObject()->activeInHierarchy())
        return chest;
    return nullptr;
  }
  CameraController* camera = nullptr;
};

// The free chest fades the menu out in white, hides it (kept on the stack) and shows the roulette;
// touches are blocked while the fade runs and the game camera's background comes back after.
TEST_F(MenuRouletteTest, TheFreeChestFadesInWhiteIntoTheRoulette) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(proposals->CurrentProposalMenu(), ProposalMenuType::FreeChest);
  FreeChestProposalMenu* chest = ShownChest();
  ASSERT_NE(chest, nullptr);
  Frames(2);
  ASSERT_TRUE(chest->mainButton->enabled());
  const engine::Color sky = GameCamera()->backgroundColor;
  const int chestsBefore = stats->FreeChestsOpened();
  Press(DrawnAt(chest->mainButton->transform()));
  EXPECT_TRUE(menu->IsRouletteHandOverRunning());
  EXPECT_EQ(stats->FreeChestsOpened(), chestsBefore + 1);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main) << "not before its delay";
  EXPECT_FALSE(menu->controlFade->gameObject()->activeSelf());
  Seconds(menu->timeDelayRouletteScreen + 0.05f);
  EXPECT_TRUE(menu->controlFade->gameObject()->activeSelf()) << "the fade runs";
  // Covered: the blocker takes the touches and the game camera's background is white.
  bool sawBlocked = false, sawWhite = false;
  for (int i = 0; i < 100 && screens->ActiveScreen() != GUIScreenType::Roulette; ++i) {
    sawBlocked = sawBlocked || menu->touchBlocker->activeSelf();
    const engine::Color bg = GameCamera()->backgroundColor;
    sawWhite = sawWhite || (bg.r == 1 && bg.g == 1 && bg.b == 1);
    Frames(1);
  }
  EXPECT_TRUE(sawBlocked);
  EXPECT_TRUE(sawWhite);
  ASSERT_EQ(screens->ActiveScreen(), GUIScreenType::Roulette);
  Frames(40);
  EXPECT_EQ(screens->ScreenAs<MenuScreen>(GUIScreenType::Main), menu) << "kept on the stack";
  EXPECT_FALSE(menu->touchBlocker->activeSelf());
  EXPECT_FALSE(menu->IsRouletteHandOverRunning());
  const engine::Color after = GameCamera()->backgroundColor;
  EXPECT_EQ(after.r, sky.r);
  EXPECT_EQ(after.g, sky.g);
  EXPECT_EQ(after.b, sky.b);
  // Back on the menu: its fade is gone.
  screens->ShowPreviousScreen();
  Frames(40);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_FALSE(menu->controlFade->gameObject()->activeInHierarchy());
}

// Without a menu to hand over, the scheduler shows the roulette itself.
TEST_F(MenuRouletteTest, WithoutAMenuTheSchedulerShowsTheRouletteAtOnce) {
  screens->ShowScreen(GUIScreenType::Settings);
  Frames(40);
  proposals->GenerateProposalMenu(false);
  ASSERT_EQ(proposals->CurrentProposalMenu(), ProposalMenuType::FreeChest);
  proposals->GetProposalMenu(ProposalMenuType::None);
  Frames(40);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Roulette);
}

class MenuSpecialGiftTest : public MenuGiftsTest {
 protected:
  void OpenOn(const std::string& id) {
    spawner->set_FirstSelectedCharacterID(shop->CharacterByID(id)->ProductID());
    ASSERT_NE(Open(), nullptr);
    PressAndSettle(menu->computerButtons);
    ASSERT_EQ(menu->CurrentPhase(), Phase::First);
    ASSERT_NE(menu->SelectedCharacter(), nullptr);
    ASSERT_EQ(menu->SelectedCharacter()->ShopItemID(), id);
  }
  static bool Active(const std::vector<engine::Ref<vorlProgressBar>>& bars) {
    return bars.at(0)->gameObject()->activeInHierarchy();
  }
  static std::string Sprite(const engine::vorlBaseSprite& sprite) {
    const engine::vorlSpriteDefinition* def = sprite.CurrentSprite();
    return def ? def->name : "";
  }
};

// A locked video or online-wins gift shows its icon and its own bar filled to the progress.
struct SpecialCase {
  const char* id;
  int videos, onlineWins;
  bool video;
  float iconScale;
};

class MenuSpecialGiftProgressTest : public MenuSpecialGiftTest,
                                    public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(MenuSpecialGiftProgressTest, ShowsTheIconAndTheBarOfItsKind) {
  const SpecialCase& c = GetParam();
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  ASSERT_NE(gifts, nullptr);
  const int goal = c.video ? gifts->VideosForGiftCharacter() : gifts->MultiplayerWinsForGiftCharacter();
  const int done = c.video ? c.videos : c.onlineWins;
  ASSERT_GT(goal, done);
  NoGift();
  stats->set_VideosWatched(c.videos);
  stats->set_MatchesWinsMultiplayer(c.onlineWins);
  // The catalogue offers no online-wins gift now; the menu still shows one's progress.
  if (!c.video) shop->CharacterByID(c.id)->set_IsMultiplayerWinsGift(true);
  OpenOn(c.id);
  ASSERT_TRUE(menu->videoSpecialLabels.at(0)->activeInHierarchy());
  EXPECT_EQ(Active(menu->videoSpecialBar), c.video);
  EXPECT_EQ(Active(menu->multiplayerSpecialBar), !c.video);
  const auto& bars = c.video ? menu->videoSpecialBar : menu->multiplayerSpecialBar;
  EXPECT_FLOAT_EQ(bars.at(0)->fillAmount(), static_cast<float>(done) / static_cast<float>(goal));
  const engine::vorlBaseSprite& icon = *menu->videoSpecialIcons.at(0);
  EXPECT_EQ(Sprite(icon), c.video ? MenuScreen::VIDEO_UNLOCK_ICON : MenuScreen::MULTIPLAYER_WINS_UNLOCK_ICON);
  EXPECT_FLOAT_EQ(icon.transform()->localScale().x, c.iconScale);
  const std::string text = menu->videoSpecialTopLabel.at(0)->text();
  EXPECT_NE(text.find(std::to_string(done) + "/" + std::to_string(goal)), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Kinds, MenuSpecialGiftProgressTest,
                         ::testing::Values(SpecialCase{"alien", 3, 0, true, 1.0f},
                                           SpecialCase{"claus", 0, 2, false, 0.55f}));

// The toast's award is reported as credited, with the balance before it, placed by the phase.
struct ToastCase {
  bool inCharacterChoice;
  const char* placement;
};

class MenuToastReportTest : public MenuGiftsTest, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(MenuToastReportTest, ReportsTheCreditedAwardWhereTheMenuIs) {
  const ToastCase& c = GetParam();
  NoGift();
  BramothManager::backEndChoice = BramothBackEnd::LogOnly;
  auto* analytics = engine::GameObject::Create("CorvantaManagers")->AddComponent<GameBramoth>();
  auto* backEnd = analytics->gameObject()->GetComponent<LogOnlyBramothImplementation>();
  ASSERT_NE(backEnd, nullptr);
  stats->set_Coins(30);
  ASSERT_NE(Open(), nullptr);
  if (c.inCharacterChoice) {
    PressAndSettle(menu->computerButtons);
    ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  }
  achievements->QueueAhievements().clear();
  achievements->CheckLevelAchievementReaching(MicroachievementType::Headshot, 0);
  ASSERT_EQ(achievements->QueueAhievements().size(), 1u);
  const int credited = achievements->QueueAhievements().front().CreditedAward();
  ASSERT_GT(credited, 0);
  Seconds(menu->timeAchievementShowing + menu->timeAchievementShow + menu->timeAchievementHidding + 0.5f);
  ASSERT_TRUE(achievements->QueueAhievements().empty());
  EXPECT_EQ(stats->Coins(), 30 + credited);
  int reports = 0;
  for (const auto& e : backEnd->posted()) {
    if (e.name != BramothIds::Evt_currency_flow) continue;
    ++reports;
    const BramothValue* amount = e.parameters.Find(BramothIds::Param_currency_amount);
    const BramothValue* wallet = e.parameters.Find(BramothIds::Param_wallet_coins_before);
    const BramothValue* placement = e.parameters.Find(BramothIds::Param_placement);
    const BramothValue* context = e.parameters.Find(BramothIds::Param_context);
    ASSERT_TRUE(amount && wallet && placement && context);
    EXPECT_EQ(std::get<int32_t>(*amount), credited);
    EXPECT_EQ(std::get<int32_t>(*wallet), 30);
    EXPECT_EQ(std::get<std::string>(*placement), c.placement);
    EXPECT_EQ(std::get<std::string>(*context), "achievement");
  }
  EXPECT_EQ(reports, 1) << "one award, one report";
}

INSTANTIATE_TEST_SUITE_P(Phases, MenuToastReportTest,
                         ::testing::Values(ToastCase{false, "main menu"}, ToastCase{true, "character selection"}));

}  // namespace
