// The result screen on the screen stack: its flags and records by mode, the coins, the achievement
// toasts it pays, the chest's one hand-over to the roulette, the free-chest tutorial's key button,
// the tournament's buttons and the way on, each button pressed where it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIRoot.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/TournamentManager.h"
#include "offers/ProposalManager.h"
#include "offers/RouletteManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfileFixture.h"
#include "screens/GUIChest.h"
#include "screens/ResultScreen.h"
#include "services/BramothIds.h"
#include "services/BramothManager.h"
#include "services/GameBramoth.h"
#include "support/DrawnPress.h"
#include "templates/screens/ResultScreenTemplate.h"

namespace {

using engine::Input;
using engine::Vector2;
using T = MicroachievementType;

// The result screen while the free-chest tutorial runs and with a chosen result proposal: the
// tutorial manager and the offer scheduler on main answer every tutorial finished and no proposal.
class SteeredResultScreen : public ResultScreen {
 public:
  // Static, because the template's builder creates the screen and no test holds it beforehand. A
  // test sets these before Open. SetUp puts both back, so a value chosen by one test cannot reach
  // the next.
  static inline bool freeChestsEnded = true;
  static inline ProposalResultType proposal = ProposalResultType::None;

 protected:
  bool FreeChestsEnded() const override { return freeChestsEnded; }
  ProposalResultType ResultProposal() const override { return proposal; }
};

// Runs the result screen inside the real GUI hierarchy: the screens object hangs under the built
// GUI root, so a press goes from the camera's drawn position through the input system to the
// button. Result is the steered subclass, Roulette is the registered template, and Main and Versus
// are bare screens that carry nothing but their type, enough to be recognised on the stack.
class ResultScreenTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    // The tests compare labels with English text such as "Best: 9", so the key file has to load
    // before a screen is built. A failed load ends SetUp here.
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    // A landscape size, set before the orientation manager and the GUI root are created. Each
    // screen holds two layouts, and the press helpers look for the button of the one that shows.
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    roulette = engine::GameObject::Create("RouletteManager")->AddComponent<RouletteManager>();
    tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
    gui = GUIRoot::Build();
    // Reparented without keeping the world position and then zeroed, so the screens sit exactly at
    // the root's origin and the drawn positions are those the GUI camera sees.
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->transform()->set_localPosition({0, 0, 0});
    SteeredResultScreen::freeChestsEnded = true;
    SteeredResultScreen::proposal = ProposalResultType::None;
    // The template runs the ordinary builder on the subclass, so the screen under test has the
    // same objects as the registered one and differs in its two overridden answers alone.
    screens->screensTemplates.push_back(
        {GUIScreenType::Result, engine::MakeTemplate("SteeredResult", [](engine::GameObject& go) {
           BuildResultScreenInto(go, *go.AddComponent<SteeredResultScreen>());
         })});
    screens->screensTemplates.push_back({GUIScreenType::Roulette, engine::Templates::Find("RouletteScreen")});
    for (GUIScreenType type : {GUIScreenType::Main, GUIScreenType::Versus})
      screens->screensTemplates.push_back({type, engine::MakeTemplate("Stand-in", [type](engine::GameObject& go) {
                                             go.AddComponent<GUIScreen>()->type = type;
                                           })});
    stats->set_MathesCount(10);
    stats->set_OpenedChestsCount(5);
  }

  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }
  // Turns seconds into 50-per-second frames. The added half rounds to the nearest frame: 1.5 s
  // gives 75, and a float product of 114.99 gives 115 instead of being cut to 114.
  void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f)); }

  // Shows the result screen as if a match had just ended. Mode and outcome are set before
  // ShowScreen, because the screen takes its flags and layout from them; the 40 frames (0.8 s) let
  // it arrive. The null check is an EXPECT because a fatal assertion cannot be used in a function
  // that returns a value.
  ResultScreen* Open(GameType type, bool firstWinner) {
    gameManager->set_CurrentGameType(type);
    gameManager->lastMatchFirstWinner = firstWinner;
    screens->ShowScreen(GUIScreenType::Result);
    Frames(40);
    auto* screen = screens->ScreenAs<ResultScreen>(GUIScreenType::Result);
    EXPECT_NE(screen, nullptr);
    return screen;
  }

  // Where the GUI camera draws the one button of the list that shows in this orientation.
  Vector2 DrawnAt(const std::vector<engine::Ref<engine::vorlUIItem>>& buttons) const {
    return testing_support::DrawnAtShown(*gui.camera, buttons);
  }
  // A press lasts over several frames, so the helper gets a callback with which it steps the
  // engine between its input events.
  void Press(Vector2 at) {
    testing_support::PressAt(at, [this](int n) { Frames(n); });
  }

  // Counts through the whole stack and not just its top, so a screen covered by another is still
  // found. That is how the tests tell a screen that was closed from one that is merely hidden.
  int Count(GUIScreenType type) const {
    int n = 0;
    for (const GUIScreen* s : screens->Stack()) n += s && s->Type() == type ? 1 : 0;
    return n;
  }
  // Asks for activity in the hierarchy: an object that is on by itself but lies in a switched-off
  // layout does not count as shown. One visible object is enough, and an empty list shows nothing.
  static bool Shows(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& go : objects)
      if (go && go->activeInHierarchy()) return true;
    return false;
  }
  template <class C>
  static bool ShowsAny(const std::vector<engine::Ref<C>>& items) {
    for (const auto& item : items)
      if (item && item->gameObject()->activeInHierarchy()) return true;
    return false;
  }
  // Reads the label of the first layout. An empty list gives an empty string, so a comparison
  // fails with a message instead of reading past the end.
  static std::string FirstText(const std::vector<engine::Ref<vorlTextMesh>>& labels) {
    return labels.empty() ? "" : labels.front()->text();
  }

  LocalisationManager localisation;
  GUIRoot::Parts gui;
  RouletteManager* roulette = nullptr;
  TournamentManager* tournament = nullptr;
};

// Checks the screen by itself, without the stack: each case writes the statistics and the outcome,
// instantiates the registered template and shows it without a transition. Both layouts are
// checked, since the same result must appear in whichever one the orientation picks.
TEST_F(ResultScreenTest, TheFlagAndRecordFollowTheModeAndOutcome) {
  struct Case {
    const char* name;
    GameType type;
    bool firstWinner;
    // For the score modes, high is the stored best before the screen opens; the duel modes leave
    // both at zero.
    int score, high;
    const char* sprite;  // the outcome flag, or empty for the score modes
    // Reaching the stored best is enough for a record: 7 against 7 counts, and so does 0 against
    // 0, while 3 against 9 does not. It stays false for the duel modes, which show no record
    // flags.
    bool record;
  };
  const Case cases[] = {
      {"won", GameType::VSComputer, true, 0, 0, "flag_victory", false},
      {"lost", GameType::VSComputer, false, 0, 0, "flag_lose", false},
      {"second player", GameType::VSHuman, false, 0, 0, "flag_player2win", false},
      {"first player", GameType::VSHuman, true, 0, 0, "flag_player1win", false},
      {"battle lost", GameType::Tournament, false, 0, 0, "flag_lose", false},
      {"birds record", GameType::BirdsHunt, true, 7, 7, "", true},
      {"birds first", GameType::BirdsHunt, true, 0, 0, "", true},
      {"birds below", GameType::BirdsHunt, true, 3, 9, "", false},
      {"apples record", GameType::AppleShoot, true, 12, 4, "", true},
  };
  for (const Case& c : cases) {
    // The best of the other mode is set to zero, which exposes a mix-up of the two. In "birds
    // below" a screen that read the fruit score would compare 3 with 0 and announce a record.
    stats->set_HighScoreBirdsKilled(c.type == GameType::BirdsHunt ? c.high : 0);
    stats->set_HighScoreFruitsSmashed(c.type == GameType::AppleShoot ? c.high : 0);
    stats->set_Score(c.score);
    gameManager->set_CurrentGameType(c.type);
    gameManager->lastMatchFirstWinner = c.firstWinner;
    auto* screen =
        engine::Instantiate(engine::Templates::Find("ResultScreen"))->GetComponent<ResultScreen>();
    screen->ShowImmediately();
    ASSERT_EQ(screen->flagSprites.size(), 2u) << "one per layout";
    const bool scoreMode = c.type == GameType::BirdsHunt || c.type == GameType::AppleShoot;
    for (size_t i = 0; i < 2; ++i) {
      // Uses activeSelf here, because one of the two layouts is switched off and everything in it
      // would count as inactive in the hierarchy.
      EXPECT_EQ(screen->flagSprites[i]->gameObject()->activeSelf(), !scoreMode) << c.name;
      EXPECT_EQ(screen->recordFlags[i]->activeSelf(), scoreMode && c.record) << c.name;
      EXPECT_EQ(screen->usualFlags[i]->activeSelf(), scoreMode && !c.record) << c.name;
      if (!scoreMode) {
        ASSERT_NE(screen->flagSprites[i]->CurrentSprite(), nullptr);
        EXPECT_EQ(screen->flagSprites[i]->CurrentSprite()->name, c.sprite) << c.name;
      }
    }
    if (scoreMode && c.record) {
      EXPECT_EQ(FirstText(screen->recordFlagLabels), "New record! " + std::to_string(c.score)) << c.name;
    } else if (scoreMode) {
      EXPECT_EQ(FirstText(screen->usualFlagBestLabels), "Best: " + std::to_string(c.high)) << c.name;
      EXPECT_EQ(FirstText(screen->usualFlagCurrentLabels), "Score: " + std::to_string(c.score)) << c.name;
    }
    // Two people at one device win no coins of their own.
    EXPECT_EQ(Shows(screen->coinsRewardRootCell), c.type != GameType::VSHuman && c.type != GameType::Tournament)
        << c.name;
    // Destroyed at once and not at the end of a frame, as no frame is stepped in this loop; the
    // next case then starts without the previous screen.
    engine::Object::DestroyImmediate(screen->gameObject());
  }
}

// Follows a finished tournament to its end: the end layout with the medium cup, the claim button
// that queues the matching achievement, then the way to the menu, which the screen takes by itself
// after its delay.
TEST_F(ResultScreenTest, AWonTournamentShowsItsCupAndTheClaimReachesItsAchievement) {
  tournament->GenerateTournament(TournamentDifficultType::Medium, shop->CharacterByID("robinhood"));
  // One won level per enemy completes the tournament. The check after the loop makes sure of it,
  // because an unfinished one would show the battle layout instead.
  for (size_t i = 0; i < tournament->Enemies().size(); ++i) tournament->EndTournamentLevel(true);
  ASSERT_TRUE(tournament->IsTournamentSuccessfullyEnded());
  ResultScreen* screen = Open(GameType::Tournament, true);
  EXPECT_TRUE(Shows(screen->tournamentEndLayouter));
  EXPECT_FALSE(Shows(screen->tournamentBattleWinLayouter));
  EXPECT_FALSE(Shows(screen->mainLayouter));
  EXPECT_EQ(screen->cupSprite.front()->CurrentSprite()->name, "Cup_Normal");
  EXPECT_EQ(screen->flagSprites.front()->CurrentSprite()->name, "flag_tournament_champion");
  // A won cup stands at the screen's own win offset. The test compares with that field and not
  // with a number, so the layout can be tuned without touching it.
  EXPECT_FLOAT_EQ(screen->cupSprite.front()->transform()->localPosition().y, screen->cupSpriteWinOffset);

  // Emptied first, so the entry found at the front after the press can only come from the claim.
  achievements->QueueAhievements().clear();
  Press(DrawnAt(screen->claimRewardButton));
  // Fatal, because the next line reads the front of the queue, which is undefined for an empty
  // one.
  ASSERT_FALSE(achievements->QueueAhievements().empty());
  EXPECT_EQ(achievements->QueueAhievements().front().type, T::TournamentWinMedium);
  EXPECT_FALSE(ShowsAny(screen->claimRewardButton)) << "claimed once";
  // The wait is the screen's own delay for the medium cup plus 1.5 s for the change of screens. No
  // button is pressed in between.
  Seconds(screen->mediumTournamentEndDelay + 1.5f);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(Count(GUIScreenType::Result), 0);
}

TEST_F(ResultScreenTest, ALostBattleShowsItsSocketAndNextBattleAndLeaveActWhereDrawn) {
  tournament->GenerateTournament(TournamentDifficultType::Hard, shop->CharacterByID("robinhood"));
  // One win leaves the hard tournament unfinished, so the loss that follows is shown as a lost
  // battle with the empty socket of the cup.
  tournament->EndTournamentLevel(true);
  ResultScreen* screen = Open(GameType::Tournament, false);
  EXPECT_TRUE(Shows(screen->tournamentLoseLayouter));
  EXPECT_FALSE(Shows(screen->tournamentEndLayouter));
  EXPECT_EQ(screen->cupSprite.front()->CurrentSprite()->name, "Cup_Legendary_Socket");
  Press(DrawnAt(screen->leaveTournamentButton));
  Frames(60);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(Count(GUIScreenType::Result), 0);

  // Opened again and assigned anew, since the first screen has left the stack and its pointer must
  // not be used any more.
  screen = Open(GameType::Tournament, true);
  EXPECT_TRUE(Shows(screen->tournamentBattleWinLayouter));
  // Any score other than zero will do: it lets the zero checked below prove that the next battle
  // cleared it.
  stats->set_Score(9);
  Press(DrawnAt(screen->nextBattleButton));
  Frames(40);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
  EXPECT_EQ(stats->Score(), 0);
  EXPECT_EQ(Count(GUIScreenType::Result), 1) << "kept under the versus screen";
}

TEST_F(ResultScreenTest, ContinueAppearsAfterTheChestAndGoesToTheMenuOnce) {
  ResultScreen* screen = Open(GameType::VSComputer, true);
  EXPECT_FALSE(screen->NextButtonsClickable());
  // The position is taken while the button does not yet accept clicks. The press there must have
  // no effect, even though it hits the right place.
  const Vector2 at = DrawnAt(screen->nextButtons);
  Press(at);
  Frames(5);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Result) << "not before it has appeared";
  Seconds(ResultScreen::chestAndButtonsDelay + 1);
  EXPECT_EQ(screen->ButtonsState(), ResultScreen::ButtonsAppearState::NextButton);
  EXPECT_FALSE(ShowsAny(screen->keyButtons)) << "no proposal: no key button";
  ASSERT_TRUE(screen->NextButtonsClickable());
  // Pressed twice in quick succession, before the 60 frames in which the screen leaves. A second
  // press that was also obeyed would show up as a second menu on the stack.
  Press(DrawnAt(screen->nextButtons));
  Press(DrawnAt(screen->nextButtons));
  Frames(60);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(Count(GUIScreenType::Main), 1);
  EXPECT_EQ(Count(GUIScreenType::Result), 0);
}

// The key is there before the screen opens, so the roulette comes without a press. There are two
// chests, one per layout, and both go through the same steps; the test guards against each of them
// opening a roulette of its own.
TEST_F(ResultScreenTest, OneKeyHandsTheChestsOverToTheRouletteOnce) {
  RouletteManager::set_KeysCount(1);
  ResultScreen* screen = Open(GameType::VSComputer, true);
  ASSERT_EQ(screen->chests.size(), 2u) << "one per layout";
  // Every frame: never two roulettes on the stack, and the result screen never back once it left.
  bool left = false;
  int frames = 0;
  // Stops as soon as the roulette is on top. The limit of 250 frames (5 s) keeps a hand-over that
  // never happens from hanging the test; the check of the active screen further down then reports
  // it.
  for (; frames < 50 * 5 && screens->ActiveScreen() != GUIScreenType::Roulette; ++frames) {
    Frames(1);
    ASSERT_LE(Count(GUIScreenType::Roulette), 1);
  }
  // Watches 100 more frames (2 s), because a late second hand-over would come after the first one.
  // Once the result screen has gone, left stays true, so its return in any later frame fails.
  for (int i = 0; i < 50 * 2; ++i) {
    Frames(1);
    ASSERT_LE(Count(GUIScreenType::Roulette), 1);
    left = left || Count(GUIScreenType::Result) == 0;
    ASSERT_FALSE(left && Count(GUIScreenType::Result) > 0);
  }
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Roulette);
  EXPECT_EQ(Count(GUIScreenType::Result), 0);
  EXPECT_EQ(screens->Stack().size(), 1u) << "the roulette alone";
}

// An alpha of 1 is a lock mark in full view and 0 one that is gone. No key leaves both marks, one
// key clears the left, two clear the centre as well, and five give the same picture as two.
TEST_F(ResultScreenTest, TheLockMarksFollowTheKeys) {
  for (const auto& [keys, left, center] : {std::tuple{0, 1.0f, 1.0f}, std::tuple{1, 0.0f, 1.0f},
                                           std::tuple{2, 0.0f, 0.0f}, std::tuple{5, 0.0f, 0.0f}}) {
    // Set before InitChest, which brings the marks in line with the number of keys.
    RouletteManager::set_KeysCount(keys);
    auto* chest = engine::Instantiate(engine::Templates::Find("GUIChest"))->GetComponent<GUIChest>();
    chest->InitChest();
    EXPECT_FLOAT_EQ(chest->LockColor(chest->slotLockedLeft).a, left) << keys;
    EXPECT_FLOAT_EQ(chest->LockColor(chest->slotLockedCenter).a, center) << keys;
    // The right mark stays opaque in all four cases, even with five keys.
    EXPECT_FLOAT_EQ(chest->LockColor(chest->slotLockedRight).a, 1) << keys;
    engine::Object::DestroyImmediate(chest->gameObject());
  }
}

TEST_F(ResultScreenTest, TheFreeChestKeyOpensTheRouletteWithoutCountingAVideo) {
  // Has to be set before Open, as the screen asks for it while it is being set up.
  SteeredResultScreen::freeChestsEnded = false;
  // A baseline to compare with at the end, so the test does not depend on the count the profile
  // starts with.
  const int videos = stats->VideosWatched();
  ResultScreen* screen = Open(GameType::VSComputer, true);
  // Calls the active screen's handler directly, without going through a key event.
  screens->CurrentActiveScreen()->BackButtonPressed();
  Frames(5);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Result) << "the back key waits during the tutorial";
  Seconds(ResultScreen::chestAndButtonsDelay + 1);
  EXPECT_TRUE(screen->IsFree());
  EXPECT_EQ(FirstText(screen->keyDescriptionLabels), "Open the chest");
  EXPECT_EQ(screen->ButtonsState(), ResultScreen::ButtonsAppearState::KeyButton) << "no continue yet";
  ASSERT_TRUE(screen->KeyButtonsClickable());
  Press(DrawnAt(screen->keyButtons));
  Frames(60);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Roulette);
  EXPECT_EQ(Count(GUIScreenType::Result), 0);
  EXPECT_EQ(stats->VideosWatched(), videos) << "a free chest is no video";
}

TEST_F(ResultScreenTest, AVideoKeyThatIsNotWatchedLeavesTheScreenAsItWas) {
  SteeredResultScreen::proposal = ProposalResultType::Video;
  const int videos = stats->VideosWatched();
  ResultScreen* screen = Open(GameType::VSComputer, true);
  Seconds(ResultScreen::chestAndButtonsDelay + 0.6f);
  EXPECT_FALSE(screen->IsFree());
  EXPECT_EQ(FirstText(screen->keyDescriptionLabels), "Watch a video");
  ASSERT_TRUE(screen->KeyButtonsClickable());
  Press(DrawnAt(screen->keyButtons));  // the bridge on this platform has no video to show
  Frames(60);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Result);
  EXPECT_EQ(stats->VideosWatched(), videos);
  // The player must still have a way on after a video that did not play.
  EXPECT_TRUE(ShowsAny(screen->nextButtons));
}

TEST_F(ResultScreenTest, TheToastPaysEachQueuedAwardOnceAndAZeroAwardLeavesTheQueue) {
  // A zero award is the special case here: it pays no coins, yet its toast must come and go like
  // the others, or it would block the awards queued behind it.
  for (MicroachievementInfo& info : achievements->achievements)
    if (info.type == T::Competitor) info.award = 0;
  achievements->QueueAhievements().clear();
  for (T type : {T::Headshot, T::Competitor, T::Win, T::Bullseye})
    achievements->CheckLevelAchievementReaching(type, 0);
  ASSERT_EQ(achievements->QueueAhievements().size(), 4u);
  // Chosen before the component is added, because adding it creates the chosen back end on the
  // same object, where the next line looks it up.
  BramothManager::backEndChoice = BramothBackEnd::LogOnly;
  auto* analytics = engine::GameObject::Create("CorvantaManagers")->AddComponent<GameBramoth>();
  auto* backEnd = analytics->gameObject()->GetComponent<LogOnlyBramothImplementation>();
  ASSERT_NE(backEnd, nullptr);
  stats->set_Coins(0);
  ResultScreen* screen = Open(GameType::VSComputer, true);
  std::vector<T> shown;
  // Runs until the queue is empty, at most 1000 frames (20 s). A toast lasts many frames, so its
  // type is noted only when it differs from the last one noted, and the gaps without a toast are
  // skipped. This works because the four queued types are all different.
  for (int i = 0; i < 50 * 20 && !achievements->QueueAhievements().empty(); ++i) {
    if (shown.empty() || shown.back() != screen->ShownAchievement().type)
      if (screen->ShownAchievement().type != T::None) shown.push_back(screen->ShownAchievement().type);
    Frames(1);
  }
  EXPECT_TRUE(achievements->QueueAhievements().empty());
  EXPECT_EQ(shown, (std::vector<T>{T::Headshot, T::Competitor, T::Win, T::Bullseye}));
  // The awards of 10, 25 and 10 pay 20, 50 and 20 coins, two for each point, which makes 90. The
  // zero award adds nothing.
  EXPECT_EQ(stats->Coins(), (10 + 25 + 10) / 5 * 10) << "each award paid once";
  // Five more seconds would bring a repeated payment to light, and the coin labels are compared
  // only after them.
  Seconds(5);
  EXPECT_EQ(stats->Coins(), 90);
  EXPECT_EQ(FirstText(screen->coinsLabels), "90");
  EXPECT_EQ(FirstText(screen->coinsRewardLabel), "+" + std::to_string(stats->CoinsFromLastGame()));
  // Each award is reported as what it credited, with the balance before it.
  std::vector<std::pair<int, int>> reported;
  for (const auto& e : backEnd->posted()) {
    if (e.name != BramothIds::Evt_currency_flow) continue;
    const BramothValue* amount = e.parameters.Find(BramothIds::Param_currency_amount);
    const BramothValue* wallet = e.parameters.Find(BramothIds::Param_wallet_coins_before);
    ASSERT_TRUE(amount && wallet);
    // Reading the value as int32_t also fixes its type: std::get throws if another one is stored.
    reported.emplace_back(std::get<int32_t>(*amount), std::get<int32_t>(*wallet));
  }
  // Each balance is the sum of the payments before it: 0, then 20, then 20 + 50 = 70. The zero
  // award has no entry, so four toasts give three reports.
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{20, 0}, {50, 20}, {20, 70}}));
}

TEST_F(ResultScreenTest, TheToastShowsEachAchievementsOwnBadge) {
  achievements->QueueAhievements().clear();
  for (T type : {T::Headshot, T::Win}) achievements->CheckLevelAchievementReaching(type, 0);
  // Capturing starts before the screen opens, so a missing sprite reported while it is being set
  // up is caught too.
  engine::LogCapture log;
  ResultScreen* screen = Open(GameType::VSComputer, true);
  ASSERT_FALSE(screen->iconsAchievement.empty());
  std::vector<T> shown;
  for (int i = 0; i < 50 * 10 && !achievements->QueueAhievements().empty(); ++i) {
    const MicroachievementInfo& info = screen->ShownAchievement();
    // True once per toast, in the first frame it is seen, so the badge has to be right from the
    // start.
    if (info.type != T::None && (shown.empty() || shown.back() != info.type)) {
      shown.push_back(info.type);
      const engine::vorlSpriteDefinition* badge = screen->iconsAchievement.front()->CurrentSprite();
      ASSERT_NE(badge, nullptr);
      EXPECT_EQ(badge->name, info.CurrentSpriteName());
      // A search from the back limited to position 0 can only match at the beginning, so this
      // tests the prefix.
      EXPECT_EQ(badge->name.rfind("achievement_", 0), 0u) << badge->name;
    }
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<T>{T::Headshot, T::Win}));
  EXPECT_FALSE(log.Contains("no sprite named")) << "every badge the toast asks for is on its page";
}

TEST_F(ResultScreenTest, NoToastStartsWhileAChestOpens) {
  achievements->QueueAhievements().clear();
  ResultScreen* screen = Open(GameType::VSComputer, true);
  // Lets the chest and the buttons arrive first, so the opening below is all that can hold the
  // toast back.
  Seconds(ResultScreen::chestAndButtonsDelay + 1);
  GUIChest* chest = screen->chests.front().get();
  chest->OpenChest();  // a one-lock chest opens
  ASSERT_TRUE(chest->IsChestOpening());
  // Queued after the chest has begun to open. The queue was empty until then, so nothing else can
  // be showing or waiting.
  achievements->CheckLevelAchievementReaching(T::Headshot, 0);
  Frames(10);
  EXPECT_EQ(screen->ShownAchievement().type, T::None);
  EXPECT_EQ(achievements->QueueAhievements().size(), 1u) << "kept for later";
}

}  // namespace
