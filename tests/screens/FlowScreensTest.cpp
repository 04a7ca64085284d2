// The start-up overlay, the versus screen, the settings screen and the tournament's resume popup,
// each pressed where it is drawn; and the peers' nicknames as the versus screen may show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowFixture.h"
#include "audio/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/tutorial/TutorialManager.h"
#include "profile/NotifyManager.h"
#include "profile/ShopItem.h"
#include "screens/GUITournamentAvatar.h"
#include "screens/LeavingTournamentPopup.h"
#include "screens/ResumeTournamentPopup.h"
#include "screens/SettingsScreen.h"
#include "screens/TapToStartScreen.h"
#include "screens/VersusScreen.h"
#include "templates/GameTemplates.h"

namespace {

// Adds the start-up overlay, made by hand, and a lookup of shop characters to the flow fixture.
class FlowScreensTest : public FlowTest {
 protected:
  // The overlay as the screen manager makes it when it wakes: in front of the screens.
  TapToStartScreen* MakeOverlay() {
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find("TapToStartScreen"), screens->transform());
    EXPECT_NE(go, nullptr);
    if (!go) return nullptr;
    go->transform()->set_localPosition({0, 0, -150});
    go->transform()->set_localScale({1, 1, 1});
    go->SetActive(true);
    // Five frames, 0.1 s, pass before the overlay is handed out; callers check its loaded picture
    // straight away.
    Frames(5);
    return go->GetComponent<TapToStartScreen>();
  }

  // Searches the available characters by shop item ID, which is not the product ID the spawner
  // takes. An unknown ID records a failure with its name and gives null.
  const ShopItemCharacter* Character(const std::string& id) {
    for (const ShopItemCharacter* c : shop->AvailableCharacters())
      if (c->ShopItemID() == id) return c;
    ADD_FAILURE() << id;
    return nullptr;
  }
};

// The same popup and the same key are tried under the overlay and after it, so the overlay is what
// makes the difference.
TEST_F(FlowScreensTest, TheTapFollowsTheTutorialsAndTheBackKeyWaitsForIt) {
  AddMenu();
  // Read before the tap, since it decides the expected screen: Versus while tutorial matches
  // remain, else Main. The second outcome is why the menu is added first.
  const bool tutorialMatches = !TutorialManager::Instance()->IsTutorialMatchesEnded();
  TapToStartScreen* overlay = MakeOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->LoadedTexture()) << "the picture is a real file";
  EXPECT_TRUE(gameManager->isTapToStartOverlayShown);
  // A popup under the overlay: the back key would close it, but not while the overlay is up.
  ASSERT_NE(popups->ShowPopup(PopupType::LeavingTournament), nullptr);
  Frames(10);
  // Three presses, so that a key merely held back once would still be caught.
  for (int i = 0; i < 3; ++i) BackKey();
  Frames(10);
  EXPECT_NE(popups->ActivePopup(), nullptr);
  // Closed directly, so the tap below meets no popup and the later ShowPopup starts with none
  // active.
  popups->HideActivePopup(true);
  Frames(10);

  int removed = 0;
  // Declared after the counter it captures by reference, so it is destroyed before the counter.
  const engine::Subscription tapped = TapToStartScreen::OnLoaderRemoved.Add([&] { ++removed; });
  Press({200, 300});  // anywhere
  // Forty frames, 0.8 s, for the overlay to go and the next screen to become active.
  Frames(40);
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "switched off, not destroyed";
  EXPECT_FALSE(gameManager->isTapToStartOverlayShown);
  EXPECT_EQ(screens->ActiveScreen(), tutorialMatches ? GUIScreenType::Versus : GUIScreenType::Main);
  // The key is the game's again.
  ASSERT_NE(popups->ShowPopup(PopupType::LeavingTournament), nullptr);
  Frames(10);
  BackKey();
  Frames(10);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
}

// The overlay is run to the end of its opening, tapped away and switched on again, to show that
// nothing is left over from the first run.
TEST_F(FlowScreensTest, TheOverlayAgainLoadsAndAnimatesAnew) {
  TapToStartScreen* overlay = MakeOverlay();
  ASSERT_NE(overlay, nullptr);
  Frames(120);  // the label's first pulse, then the hands
  for (const auto& hand : overlay->animationHand) EXPECT_TRUE(hand->activeSelf());
  Press({200, 300});
  Frames(5);
  EXPECT_FALSE(overlay->LoadedTexture()) << "given back when switched off";
  // The same object is switched on, not a new instance, so loading and hiding the hands must
  // happen on activation and not just on creation.
  overlay->gameObject()->SetActive(true);
  // Two frames, 0.04 s, are enough for the picture but far too few for the label's pulse. The
  // hands were on before the tap, so finding them off proves a reset.
  Frames(2);
  EXPECT_TRUE(overlay->LoadedTexture());
  for (const auto& hand : overlay->animationHand) EXPECT_FALSE(hand->activeSelf()) << "they wait for the label";
}

TEST_F(FlowScreensTest, TheVersusScreenCountsDownThenTheMatchStarts) {
  engine.AddSystem<engine::PhysicsWorld>();
  gameManager->set_CurrentGameType(GameType::VSComputer);
  ObjectsSpawner* spawner = LevelsManager::Instance()->GetObjectsSpawner();
  // The list is emptied and rebuilt from the game's own names, so no entry appears twice; a name
  // without a registered template is passed over.
  spawner->charactersTemplates.clear();
  for (const std::string& name : CharacterTemplateNames())
    if (engine::TemplateRef t = engine::Templates::Find(name)) spawner->charactersTemplates.push_back(t);
  // The selection is set in two forms, the character itself and its product ID, and both must name
  // the same fighter.
  spawner->SetFirstSelectedCharacter(Character("robinhood"));
  spawner->SetSecondSelectedCharacter(Character("viking"));
  spawner->set_FirstSelectedCharacterID(Character("robinhood")->ProductID());
  spawner->set_SecondSelectedCharacterID(Character("viking")->ProductID());
  screens->ShowScreen(GUIScreenType::Versus);
  Frames(2);
  auto* versus = screens->ScreenAs<VersusScreen>(GUIScreenType::Versus);
  ASSERT_NE(versus, nullptr);
  // The screen shows the display name, not the ID: "robinhood" reads "Robin Hood".
  EXPECT_EQ(versus->FirstName(), "Robin Hood");
  EXPECT_EQ(versus->SecondName(), "Viking");
  // Waits for the screen to finish appearing, for at most 100 frames or 2 s. The countdown is
  // measured from this moment, so the 45 frames below don't include the time it took to appear.
  for (int i = 0; i < 100 && !versus->IsShowing(); ++i) Frames(1);
  ASSERT_TRUE(versus->IsShowing());
  int starts = 0;
  const engine::Subscription started = GameManager::OnGameStart.Add([&] { ++starts; });
  Frames(45);  // 0.9 s of the 1 s
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
  EXPECT_FALSE(gameManager->IsGameRunning());
  // That makes 2.9 s since the screen was up, well past the countdown. The counter must read
  // exactly one, so a second start in that time would fail the test.
  Frames(100);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Game);
  EXPECT_EQ(screens->GetScreenByType(GUIScreenType::Versus), nullptr) << "gone with the match start";
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(gameManager->IsGameRunning());
}

// Each case puts a versus screen under the screens' parent without asking the manager to show it,
// then records the states it goes through until it reaches None.
TEST_F(FlowScreensTest, TheLadderScrollsOnTheFirstBattleAndCrossesOutTheBeatenEnemyAfter) {
  using S = VersusScreen::VSScreenTournamentState;
  auto* tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
  tournament->GenerateTournament(TournamentDifficultType::Easy, Character("robinhood"));
  gameManager->set_CurrentGameType(GameType::Tournament);
  struct Case {
    int beaten;
    std::vector<S> states;
  };
  // With no enemy beaten the ladder makes its big shift and has no previous enemy. With one
  // beaten, that enemy is crossed out first and the ladder moves by the little shift.
  for (const Case& c : {Case{0, {S::BigShift, S::VSAnimation, S::EnemyEnable, S::HideScreen, S::None}},
                        Case{1, {S::EnemyDefeat, S::LittleShift, S::VSAnimation, S::EnemyEnable, S::HideScreen, S::None}}}) {
    SCOPED_TRACE(c.beaten);
    // Both cases share one tournament, so the wins add up: 0, then 0 + 1 = 1. A third case with
    // beaten = 2 would stand at three wins, not two.
    for (int i = 0; i < c.beaten; ++i) tournament->EndTournamentLevel(true);
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find("VersusScreen"), screens->transform());
    auto* versus = go->GetComponent<VersusScreen>();
    const int enemies = static_cast<int>(tournament->Enemies().size());
    // Each enemy has one avatar for landscape and one for portrait, so the current enemy counts
    // two, and the previous one two or none.
    ASSERT_EQ(static_cast<int>(versus->LadderAvatars().size()), 2 * enemies) << "one per orientation";
    ASSERT_EQ(versus->CurrentEnemy().size(), 2u);
    ASSERT_EQ(versus->PreviousEnemy().size(), c.beaten ? 2u : 0u);
    versus->Show();
    std::vector<S> seen;
    // Stops at None, or after 400 frames of 0.05 s, which is 20 s, so a state that never ends
    // fails the comparison below and doesn't hang the run.
    for (int i = 0; i < 400 && (seen.empty() || seen.back() != S::None); ++i) {
      Frames(1, 0.05f);
      // Tested after the step and before the state is read, because the pointer can't be used once
      // the screen is destroyed.
      if (!engine::IsAlive(versus)) break;
      // A state is added when it differs from the last one, so one that lasts thirty frames gives
      // a single entry. A state shorter than one frame would not be recorded.
      if (seen.empty() || seen.back() != versus->VSTournamentState()) seen.push_back(versus->VSTournamentState());
    }
    EXPECT_EQ(seen, c.states);
    if (engine::IsAlive(versus)) {
      for (const auto& avatar : versus->CurrentEnemy()) EXPECT_TRUE(avatar->IsEnabled());
      for (const auto& avatar : versus->PreviousEnemy()) EXPECT_TRUE(avatar->IsDefeated());
      // Enemies are numbered from their count down to 1; those to come are grey.
      for (const auto& avatar : versus->LadderAvatars()) {
        if (!avatar->IsEnabled() && !avatar->IsDefeated()) {
          EXPECT_FLOAT_EQ(avatar->GrayscaleProperty(), 1);
        }
      }
      EXPECT_EQ(versus->LadderAvatars().front()->numberLabel.at(0)->text(), std::to_string(enemies));
      // Removed at once, so the next case's screen is alone; a screen already gone is not
      // destroyed twice.
      engine::Object::DestroyImmediate(go);
    }
  }
}

TEST_F(FlowScreensTest, TheHuntsAndTheShootsOpponentsAreTheirLabels) {
  for (const auto& [type, name] : {std::pair{GameType::BirdsHunt, VersusScreen::TEXT_BIRDS},
                                   std::pair{GameType::AppleShoot, VersusScreen::TEXT_APPLE}}) {
    // Set before the screen is made. No frame passes and Show isn't called, so the name and the
    // label must be filled by the instantiation itself.
    gameManager->set_CurrentGameType(type);
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find("VersusScreen"));
    auto* versus = go->GetComponent<VersusScreen>();
    EXPECT_EQ(versus->SecondName(), name);
    EXPECT_EQ(versus->secondCharacterLabels.at(0)->text(), name);
    engine::Object::DestroyImmediate(go);
  }
}

TEST_F(FlowScreensTest, AnOnlinePeersNameIsShownSafe) {
  gameManager->set_CurrentGameType(GameType::Multiplayer);
  // The list is static and must be filled before the screen is made. The first name has the form
  // of a text key, to show that it is not looked up in the table.
  VersusScreen::onlinePlayers = {VersusScreen::OnlinePlayer{"ui.pause.title", "ZZ"},
                                 VersusScreen::OnlinePlayer{"Evil\n\x1b[31mName\x7f that goes on and on", ""}};
  engine::GameObject* go = engine::Instantiate(engine::Templates::Find("VersusScreen"));
  auto* versus = go->GetComponent<VersusScreen>();
  EXPECT_EQ(versus->FirstName(), "ui.pause.title") << "a peer's name is never a key";
  // The line feed, the escape character and the delete character are dropped, while the printable
  // "[31m" stays. The rest is cut at 16: "Evil" 4, "[31m" 8, "Name" 12, a space 13, "tha" 16.
  EXPECT_EQ(versus->SecondName(), "Evil[31mName tha");
  // Emptied again, because the static list would otherwise carry these names into later tests.
  VersusScreen::onlinePlayers = {};
  engine::Object::DestroyImmediate(go);
}

// SafeNickname is static and needs no world, so this is a plain test without a fixture.
TEST(SafeNicknameTest, PrintableAndShort) {
  struct Case {
    std::string raw, shown;
  };
  // The bytes ff and fe never occur in UTF-8 and are dropped. The pair c2 85 is valid UTF-8 but
  // encodes a control character, so it goes while the letters around it stay. A lone d0 is the
  // start of an unfinished character and leaves an empty name, and forty letters are cut to 16.
  for (const Case& c : {Case{"Robin", "Robin"}, Case{"a\tb\rc\nd", "abcd"}, Case{"\xff\xfe" "ok", "ok"},
                        Case{"Ж\xc2\x85Ж", "ЖЖ"}, Case{std::string(40, 'x'), std::string(16, 'x')},
                        Case{"\xd0", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(VersusScreen::SafeNickname(c.raw), c.shown);
  }
}

TEST_F(FlowScreensTest, SettingsSwitchesAreStoredAndAppliedAtOnceAndKeptAfterARestart) {
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  // Both switches are forced on, so that one click each must turn them off whatever was stored
  // before.
  AudioManager::EnableMusic();
  AudioManager::EnableSounds();
  stats->set_Coins(340);
  AddMenu();
  // The menu is shown first, so that the resume button has a screen to go back to.
  screens->ShowScreen(GUIScreenType::Main);
  Frames(40);
  screens->ShowScreen(GUIScreenType::Settings);
  Frames(40);
  auto* settings = screens->ScreenAs<SettingsScreen>(GUIScreenType::Settings);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->labelCoins->text(), "340");
  EXPECT_EQ(settings->labelSettingNotify->text(), "Notifications On");
  // One click toggles each setting; the audio manager's state and the labels are then checked
  // apart, since either could change without the other.
  Click(settings->musicButton.get());
  Click(settings->soundButton.get());
  Click(settings->notifyButton.get());
  EXPECT_FALSE(audio->IsMusicEnabled());
  EXPECT_FALSE(audio->IsSoundsEnabled());
  EXPECT_EQ(settings->labelSettingMusic->text(), "Music Off");
  EXPECT_EQ(settings->labelSettingSound->text(), "Sound Off");
  EXPECT_EQ(settings->labelSettingNotify->text(), "Notifications Off");
  // No frame passes between the new balance and the check, so the label must follow the change at
  // once and not on the next update.
  stats->set_Coins(200);
  EXPECT_EQ(settings->labelCoins->text(), "200");
  // Taken as a base, so the check below asks for exactly one more close, whatever the counter
  // held.
  const int closed = offers->CountCloseSettingsScreen;
  Click(settings->buttonResume.get());
  Frames(60);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(offers->CountCloseSettingsScreen, closed + 1);

  ReloadStore();
  // After the store is read again, the default of -1 tells a missing key from a stored 0, so the
  // test can't pass on a setting that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::MUSIC_KEY, -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::SOUNDS_KEY, -1), 0);
  EXPECT_FALSE(NotifyManager::IsLocalNotificationsEnable());
}

TEST_F(FlowScreensTest, TheResumePopupTellsTheChoiceAndGoesAloneWithoutATournament) {
  auto* tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
  tournament->GenerateTournament(TournamentDifficultType::Easy, Character("viking"));
  struct Case {
    bool resume;
    TournamentResumeType type;
  };
  for (const Case c : {Case{true, TournamentResumeType::Resume}, Case{false, TournamentResumeType::New}}) {
    // The cast gives null when the manager returned a popup of another type, and the assertion
    // then ends the test before its fields are used.
    auto* popup = dynamic_cast<ResumeTournamentPopup*>(popups->ShowPopup(PopupType::ResumeTournament));
    ASSERT_NE(popup, nullptr);
    Frames(20);
    EXPECT_EQ(popup->characterNameLabel->text(), "Viking");
    // In a fresh tournament the rank equals the number of enemies: nobody has been beaten yet.
    EXPECT_EQ(popup->rankLabel->text(), std::to_string(tournament->CurrentTournament().enemiesID.size()));
    // Starts as None, which neither case expects, so a hide event that never comes can't pass for
    // a choice.
    TournamentResumeType told = TournamentResumeType::None;
    const engine::Subscription hidden = popup->OnPopupHide.Add(
        [&](GUIPopup* p) { told = dynamic_cast<ResumeTournamentPopup*>(p)->ResumeType(); });
    Click((c.resume ? popup->resumeButton : popup->newButton).get());
    Frames(20);
    EXPECT_EQ(told, c.type);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
  }
  // Without a tournament character the popup closes itself once shown.
  tournament->ResetTournament();
  if (!tournament->PlayerCharacter()) {
    ASSERT_NE(popups->ShowPopup(PopupType::ResumeTournament), nullptr);
    Frames(20);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
  }
}

}  // namespace
