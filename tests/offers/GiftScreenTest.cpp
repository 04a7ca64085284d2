// The gift screen and the character popups under the GUI root the game builds, pressed as a player
// presses them (a mouse click or a finger tap at the place the GUI camera draws the button): a
// chain of five gifts paid one a day across restarts, the chest handed to the roulette once, the
// gift character's panel, and the popups' buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeAds.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlCamera.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/resources/Resources.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIRoot.h"
#include "foundation/render/vorlTextMesh.h"
#include "offers/GUIGift.h"
#include "offers/GiftManager.h"
#include "offers/GiftScreen.h"
#include "offers/ProposalManager.h"
#include "offers/SpecialGiftCharacterPopup.h"
#include "offers/TryCharacterPopups.h"
#include "profile/ProfileFixture.h"
#include "services/SuperSonicManager.h"
#include "support/DrawnPress.h"

namespace {

using engine::Input;
using engine::Vector2;
constexpr int64_t kDay = engine::TimeSpan::TicksPerDay;
// The first chain is the four coin gifts and the chest; the second starts with the character (5)
// and has four gifts, which leaves one of the five cells unused.
constexpr const char* kChains = "0,1,2,3,4\n5,0,1,2\n";

using testing_support::Hand;

// A roulette screen that counts its showings.
class CountingScreen : public GUIScreen {
 public:
  // Static because the screen is made from a template, out of the test's hands; SetUp therefore
  // sets it back to zero for each test.
  static inline int shows = 0;
  using GUIControl::Show;
  // Counts, then does what the base does. The using-declaration above keeps the base's other Show
  // overloads visible, which this override would otherwise hide.
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override {
    ++shows;
    GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
  }
};

class GiftScreenTest : public ProfileTest, public testing::WithParamInterface<Hand> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    CountingScreen::shows = 0;
    engine.AddSystem<engine::InputSystem>(false);
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    proposals = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    auto fake = std::make_unique<FakeAds>();
    // The plain pointer is taken before ownership moves to the proposal manager; it stays good for
    // as long as that manager keeps these ads.
    ads = fake.get();
    proposals->ads = std::move(fake);
    gui = GUIRoot::Build();
    // The screens the base fixture made are hung under the GUI root and drawn by its camera, so
    // that a press at a drawn place meets the buttons.
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->transform()->set_localPosition({0, 0, 0});
    screens->uiCamera = gui.camera->gameObject()->GetComponent<engine::vorlCamera>();
    screens->screensTemplates.push_back(
        {GUIScreenType::Main, engine::MakeTemplate("Main", [](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = GUIScreenType::Main;
         })});
    screens->screensTemplates.push_back(
        {GUIScreenType::Roulette, engine::MakeTemplate("Roulette", [](engine::GameObject& go) {
           go.AddComponent<CountingScreen>()->type = GUIScreenType::Roulette;
         })});
    // The gift screen's own template, the one under test here.
    screens->screensTemplates.push_back({GUIScreenType::Gift, engine::Templates::Find("GiftScreen")});
    engine::GameObject* popupsObject = engine::GameObject::Create("GUIPopupManager", gui.root->transform());
    popups = popupsObject->AddComponent<GUIPopupManager>();
    for (const auto& [type, name] : {std::pair{PopupType::GiftPopup, "GiftPopup"},
                                     std::pair{PopupType::SpecialGiftCharacter, "SpecialGiftCharacterPopup"},
                                     std::pair{PopupType::TryCharacterProposal, "TryCharacterProposalPopup"},
                                     std::pair{PopupType::TryCharacter, "TryCharacterPopup"}})
      popups->popupsTemplates.push_back({type, engine::Templates::Find(name)});
    StartGifts();
    // Set after StartGifts, on the manager it has just made. They are the raw amounts: the screen
    // shows them doubled, 5 as 10 and 100 as 200.
    gifts->countCoins1 = 5;
    gifts->countCoins2 = 25;
    gifts->countCoins3 = 50;
    gifts->countCoins4 = 100;
    // A main screen must be up first, as the gift screen goes back to it when it closes.
    screens->ShowScreen(GUIScreenType::Main);
    Frames(20);
  }

  // The gift manager as a launch makes it, with the test's chains.
  void StartGifts() {
    gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
    // Replaces the table the new manager has read by itself and takes the stored place over, so
    // what SetUp or a test stored earlier counts from here.
    gifts->LoadGiftChains(kChains, "test chains");
  }
  // Another launch: the manager made again over the store read back from its file.
  void Restart() {
    // The amounts are fields of the manager about to be destroyed, not part of the store, so they
    // are carried over by hand.
    const int coins[] = {gifts->countCoins1, gifts->countCoins2, gifts->countCoins3, gifts->countCoins4};
    engine::Object::Destroy(gifts->gameObject());
    // Lets the old manager go before the store beneath it is replaced.
    Frames(1);
    engine::PlayerPrefs::Use(engine::PreferencesStore());
    ASSERT_TRUE(world.ReloadStore());
    StartGifts();
    gifts->countCoins1 = coins[0];
    gifts->countCoins2 = coins[1];
    gifts->countCoins3 = coins[2];
    gifts->countCoins4 = coins[3];
    Frames(2);
  }

  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }

  // Where the GUI camera draws a place, shown or not.
  Vector2 PlaceOf(const engine::Component& thing) const {
    const engine::Vector3 p = gui.camera->WorldToScreenPoint(thing.transform()->position());
    return {p.x, p.y};
  }

  // Fails the test when the button is missing or hidden, so a press cannot quietly land on
  // nothing. ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns
  // a value.
  Vector2 DrawnAt(const engine::vorlUIItem* button) const {
    if (!button || !button->gameObject()->activeInHierarchy()) {
      ADD_FAILURE() << "the button does not show";
      return {};
    }
    return testing_support::DrawnAt(*gui.camera, *button);
  }

  void Press(Vector2 at) {
    // The helper steps the frames itself through the callback, with the hand the test was
    // instantiated for.
    testing_support::PressAt(at, [this](int n) { Frames(n); }, {.hand = GetParam(), .finger = 2});
  }

  // Gives the screen 0.8 s to come in. The result can be null, so callers assert on it.
  GiftScreen* OpenGifts() {
    screens->ShowScreen(GUIScreenType::Gift);
    Frames(40);
    EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Gift);
    return screens->ScreenAs<GiftScreen>(GUIScreenType::Gift);
  }

  // The cell of day `index` in the layout that shows.
  static GUIGift* Cell(const GiftScreen& screen, int index) {
    // The list can hold empty references, and cells of a layout that does not show, so number and
    // visibility must both match. Null means this chain has no such gift.
    for (const engine::Ref<GUIGift>& cell : screen.Cells())
      if (cell && cell->NumberGift() == index && cell->gameObject()->activeInHierarchy()) return cell.get();
    return nullptr;
  }

  // The cells' looks, one letter each: t(aken), o(pen), w(aiting), d(ay to come).
  static std::string Looks(const GiftScreen& screen) {
    std::string looks;
    for (int i = 0; i < 5; ++i) {
      const GUIGift* cell = Cell(screen, i);
      if (!cell) {
        looks += '-';
        continue;
      }
      looks += cell->rootCheck->activeSelf()    ? 't'
               : cell->rootButton->activeSelf() ? 'o'
               : cell->rootTimer->activeSelf()  ? 'w'
               : cell->rootDay->activeSelf()    ? 'd'
                                                : '?';
    }
    return looks;
  }

  LocalisationManager localisation;
  GUIRoot::Parts gui;
  ProposalManager* proposals = nullptr;
  FakeAds* ads = nullptr;
  GiftManager* gifts = nullptr;
  GUIPopupManager* popups = nullptr;
};

TEST_P(GiftScreenTest, FiveGiftsPaidOneADayAcrossRestarts) {
  stats->set_OpenedChestsCount(1);  // the result screen's first chest set the first gift's date
  // Exactly a day ago, so the first gift is due at once.
  GiftManager::set_DateLastGift(engine::DateTime::Now() - engine::TimeSpan(kDay));
  struct Day {
    const char* looks;  // before the gift is opened
    GiftType gift;
    // For the first day the setting 5 is shown as 10 and credited as 20; the fourth day's 100
    // becomes 200 and then 400. The chest pays no coins by itself.
    int credited;       // the shown amount, rounded down to fives and doubled by the award
    const char* after;  // the same day, once it is opened
  };
  const Day days[] = {{"odddd", GiftType::Coins1, 20, "twddd"},
                      {"toddd", GiftType::Coins2, 100, "ttwdd"},
                      {"ttodd", GiftType::Coins3, 200, "tttwd"},
                      {"tttod", GiftType::Coins4, 400, "ttttw"},
                      {"tttto", GiftType::Chest, 0, "wddd-"}};
  for (size_t d = 0; d < std::size(days); ++d) {
    const Day& day = days[d];
    GiftScreen* screen = OpenGifts();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Looks(*screen), day.looks) << "day " << d + 1;
    EXPECT_EQ(screen->firstCellCoinsLabel.at(0)->text(), "10");
    EXPECT_EQ(screen->fourthCellCoinsLabel.at(0)->text(), "200");
    // Within the first chain, day and gift number are the same.
    GUIGift* today = Cell(*screen, static_cast<int>(d));
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->Type(), day.gift);
    const int coins = stats->Coins();
    const int opened = stats->GiftsOpened();
    Press(DrawnAt(today->buttonOpen.get()));
    // Checked before further frames run: the gift is booked with the press, not when the coins
    // have finished flying.
    EXPECT_EQ(stats->GiftsOpened(), opened + 1) << "day " << d + 1;
    EXPECT_EQ(stats->Coins() - coins, day.credited) << "day " << d + 1;
    if (day.gift == GiftType::Chest) {
      // Two seconds for the hand-over. The count proves that the roulette was shown once and not
      // again while the screens changed.
      Frames(100);
      EXPECT_EQ(CountingScreen::shows, 1) << "handed to the roulette once";
      EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Roulette);
      EXPECT_EQ(gui.camera->backgroundColor, engine::Color(0, 0, 0, 1))
          << "black again once the roulette shows";
      EXPECT_EQ(screens->ScreenAs<GiftScreen>(GUIScreenType::Gift), screen)
          << "the gift screen stays on the stack";
      screens->ShowScreen(GUIScreenType::Main);
      Frames(40);
    } else {
      Frames(40);  // the coins land on the balance
      EXPECT_EQ(screen->coinsLabels.at(0)->text(), std::to_string(stats->Coins()));
      Frames(200);  // and the screen goes back by itself
      EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main) << "day " << d + 1;
    }

    // The same day again: today's cell waits, and a press where its button was pays nothing.
    world.AdvanceClock(engine::TimeSpan::TicksPerSecond);
    screen = OpenGifts();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Looks(*screen), day.after) << "day " << d + 1;
    // After the fifth gift the waiting cell is the first one of the next chain.
    GUIGift* next = Cell(*screen, d + 1 < 5 ? static_cast<int>(d) + 1 : 0);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->labelTimer->text(), "23:59:59");
    const int before = stats->Coins();
    // The button is hidden now, so DrawnAt would fail the test; the press goes to its bare
    // position.
    Press(PlaceOf(*next->buttonOpen));
    Frames(20);
    EXPECT_EQ(stats->Coins(), before);
    EXPECT_EQ(stats->GiftsOpened(), opened + 1);
    // Main is shown from the callback, once the gift screen has finished hiding.
    screens->HideCurrentScreen(true, [this](GUIControl*) { screens->ShowScreen(GUIScreenType::Main); });
    Frames(40);

    Restart();
    // With the second spent above this makes a full day, so the next gift is due just as the next
    // pass opens the screen.
    world.AdvanceClock(kDay - engine::TimeSpan::TicksPerSecond);
  }
  // One advance per gift: after the chest the next chain starts at its first gift.
  EXPECT_EQ(gifts->NumberChain(), 1);
  EXPECT_EQ(gifts->NumberGift(), 0);
}

TEST_P(GiftScreenTest, TheGiftCharacterIsGrantedAndTakenFromItsPanel) {
  stats->set_OpenedChestsCount(1);
  // Written to the store, not to the manager; the restart that follows reads it back.
  CustomPlayerPrefs::SetInt(GiftManager::LAST_GIFT_CHAIN, 1, true);
  Restart();  // on the second chain, whose first gift is the character
  // The manager picks its characters from the catalogue in a frame after it is made.
  Frames(1);
  ShopItemCharacter* character = gifts->GiftCharacter();
  ASSERT_NE(character, nullptr) << "the catalogue's daily-gift character";
  EXPECT_FALSE(character->Bought());
  GiftScreen* screen = OpenGifts();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->flagDescription->text(), character->LocalizedName() + " is yours!");
  EXPECT_EQ(Looks(*screen), "oddd-") << "a chain of four leaves the fifth cell empty";
  // The label's parent is the object switched off, so the coins' whole group must be hidden.
  EXPECT_FALSE(screen->thirdCellCoinsLabel.at(0)->transform()->parent()->gameObject()->activeSelf())
      << "the third gift of this chain is no Coins3";
  Press(DrawnAt(Cell(*screen, 0)->buttonOpen.get()));
  // The character is owned from the press on, before its panel has appeared, so closing the screen
  // early would not lose it.
  EXPECT_TRUE(character->Bought());
  Frames(100);
  EXPECT_FALSE(screen->rootGift->activeSelf());
  EXPECT_TRUE(screen->rootArcher->activeSelf());
  EXPECT_TRUE(screen->getButton->enabled());
  Press(DrawnAt(screen->getButton.get()));
  // The first press disables the button, which keeps a second one from taking the gift again while
  // the screen leaves.
  EXPECT_FALSE(screen->getButton->enabled());
  Frames(120);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  // Here the screen is removed, whereas after a chest it stays on the stack beneath the roulette.
  EXPECT_EQ(screens->ScreenAs<GiftScreen>(GUIScreenType::Gift), nullptr) << "it left the stack";
}

TEST_P(GiftScreenTest, TheSpecialGiftCharactersComeAtFifteenVideosAndTenOnlineWins) {
  Frames(1);  // the gift manager takes its characters from the catalogue
  ShopItemCharacter* video = gifts->VideoGiftCharacter();
  // The catalogue marks no online-wins character (claus is set on the manager, as the editor does).
  gifts->multiplayerGiftCharacter = shop->CharacterByID("claus");
  ShopItemCharacter* online = gifts->MultiplayerGiftCharacter();
  ASSERT_NE(video, nullptr);
  ASSERT_NE(online, nullptr);
  struct Case {
    ShopItemCharacter* character;
    const char* header;
  };
  for (const Case& c : {Case{online, "For 10 online wins"}, Case{video, "For 15 watched videos"}}) {
    // Each case stops one short of its goal, at 9 wins or 14 videos, and checks that nothing is
    // granted before it takes the last step.
    if (c.character == online) {
      stats->set_MatchesWinsMultiplayer(9);
      EXPECT_FALSE(online->Bought());
      stats->set_MatchesWinsMultiplayer(10);
    } else {
      for (int i = 0; i < 14; ++i) SuperSonicManager::OnVideoFinish.Invoke(true);
      EXPECT_FALSE(video->Bought());
      SuperSonicManager::OnVideoFinish.Invoke(true);
    }
    EXPECT_TRUE(c.character->Bought());
    ASSERT_EQ(gifts->LastOpenedSpecialGiftCharacter(), c.character);
    // The popup is passed no character: header and name must follow the one the manager opened
    // last, so the cases differ in both.
    auto* popup =
        dynamic_cast<SpecialGiftCharacterPopup*>(popups->ShowPopup(PopupType::SpecialGiftCharacter));
    ASSERT_NE(popup, nullptr);
    Frames(30);
    EXPECT_EQ(popup->headerLabel->text(), c.header);
    EXPECT_EQ(popup->characterName->text(), c.character->LocalizedName());
    Press(DrawnAt(popup->closeButton.get()));
    Frames(30);
    EXPECT_EQ(popups->ActivePopup(), nullptr) << c.header;
  }
}

TEST_P(GiftScreenTest, TheTryOfferAsksForTheVideoAndTheTryNoticeSelectsTheFighter) {
  proposals->minMatchesForTryCharacter = 0;
  // With TryNew as the sole candidate and no minimum of matches, the menu can choose nothing else.
  proposals->proposalsMenuPriority = {ProposalMenuType::TryNew};
  stats->set_MathesCount(4);
  proposals->GenerateProposalMenu(false);
  ASSERT_EQ(proposals->CurrentProposalMenu(), ProposalMenuType::TryNew);
  ShopItemCharacter* candidate = proposals->TryCharacter();
  ASSERT_NE(candidate, nullptr);

  auto* offer = dynamic_cast<TryCharacterProposalPopup*>(popups->ShowPopup(PopupType::TryCharacterProposal));
  ASSERT_NE(offer, nullptr);
  Frames(30);
  EXPECT_EQ(offer->characterName->text(), candidate->LocalizedName());
  EXPECT_EQ(offer->flagPremium->activeSelf(), candidate->IsPremium());
  // Exactly one of the two flags shows, whichever kind the candidate is.
  EXPECT_NE(offer->flagUsual->activeSelf(), candidate->IsPremium());
  // With an answer set, the fake ads call back inside the request, so the try begins during the
  // press.
  ads->videoAnswer = true;
  Press(DrawnAt(offer->tryFreeButton.get()));
  Frames(30);
  EXPECT_EQ(ads->videoKinds, std::vector<AndroidToolEnum>{AndroidToolEnum::TryNew});
  EXPECT_EQ(proposals->BuyCharacter(), candidate);
  EXPECT_TRUE(candidate->IsTry());
  // The try has begun: its notice came up; taking it hides it and the menu chooses again.
  auto* notice = dynamic_cast<TryCharacterPopup*>(popups->ActivePopup());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->characterName->text(), candidate->LocalizedName());
  // Counted from here on, so that changes made while the try began are left out.
  int regenerated = 0;
  engine::Subscription menu = ProposalManager::OnMenuProposalsChanged.Add([&] { ++regenerated; });
  Press(DrawnAt(notice->tryFreeButton.get()));
  Frames(30);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_GE(regenerated, 1);
  EXPECT_NE(proposals->TryCharacter(), candidate) << "a lent character is no candidate";

  // With no try character the offer closes itself.
  proposals->ResetBuyCharacter();
  // Opens candidates until none is left. It ends because an opened character is no longer offered
  // and the menu is generated anew after each one.
  while (ShopItemCharacter* c = proposals->TryCharacter()) {
    c->OpenCharacter();
    proposals->GenerateProposalMenu(false);
  }
  popups->ShowPopup(PopupType::TryCharacterProposal);
  // No press: the offer must be gone within 0.8 s by itself.
  Frames(40);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
}

TEST_P(GiftScreenTest, TheTryOffersCloseButtonLetsTheMenuChooseAgain) {
  proposals->minMatchesForTryCharacter = 0;
  proposals->proposalsMenuPriority = {ProposalMenuType::TryNew};
  stats->set_MathesCount(4);
  proposals->GenerateProposalMenu(false);
  auto* offer = dynamic_cast<TryCharacterProposalPopup*>(popups->ShowPopup(PopupType::TryCharacterProposal));
  ASSERT_NE(offer, nullptr);
  Frames(30);
  int regenerated = 0;
  engine::Subscription menu = ProposalManager::OnMenuProposalsChanged.Add([&] { ++regenerated; });
  Press(DrawnAt(offer->closeButton.get()));
  Frames(30);
  // Closing makes the menu choose exactly once, and no video is asked for on the way.
  EXPECT_EQ(regenerated, 1);
  EXPECT_TRUE(ads->videoKinds.empty());
  EXPECT_EQ(popups->ActivePopup(), nullptr);
}

// Names the two runs Mouse and Finger, so a failure tells which hand it came from.
INSTANTIATE_TEST_SUITE_P(Hands, GiftScreenTest, testing::Values(Hand::Mouse, Hand::Finger),
                         [](const testing::TestParamInfo<Hand>& info) {
                           return std::string(info.param == Hand::Mouse ? "Mouse" : "Finger");
                         });

}  // namespace
