// The tutorial overlay on the game's HUD, shown by the screen manager under the GUI root, with the
// tutorial manager from the game's template reaching it the way the game does. Its animations are
// the authored skeletons; what follows their events is watched, and the player's taps and the
// back key are injected at the places the GUI camera draws the buttons.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIRoot.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/tutorial/Tutorial.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/ProposalManager.h"
#include "profile/ProfileFixture.h"
#include "screens/GameScreen.h"
#include "support/DrawnPress.h"

namespace {

using engine::Input;
using engine::Vector2;

class TutorialOverlayTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    gui = GUIRoot::Build();
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->transform()->set_localPosition({0, 0, 0});
    screens->screensTemplates.push_back({GUIScreenType::Game, engine::Templates::Find("GameScreen")});
    tutorials = engine::Instantiate(engine::Templates::Find("TutorialManager"))->GetComponent<TutorialManager>();
    ASSERT_NE(tutorials, nullptr);

    gameManager->set_CurrentGameType(hudMode);
    screens->ShowScreen(GUIScreenType::Game);
    Frames(40);
    hud = GameScreen::Find();
    ASSERT_NE(hud, nullptr);
    for (engine::Event<>* e : {&Tutorial::OnTutorialWillAppear, &Tutorial::OnTutorialWillClose,
                               &Tutorial::OnTutorialClose, &Tutorial::OnCongratulationsDisappear})
      news += e->Add([this, e] { events.push_back(Name(e)); });
  }

  static std::string Name(const engine::Event<>* e) {
    if (e == &Tutorial::OnTutorialWillAppear) return "will appear";
    if (e == &Tutorial::OnTutorialWillClose) return "will close";
    if (e == &Tutorial::OnTutorialClose) return "closed";
    return "congratulations gone";
  }

  void Frames(int n) { engine.StepFrames(n, kFrame); }
  // Frames until the condition holds; false when it does not within the seconds given.
  bool FramesUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  Tutorial* Overlay() const {
    engine::GameObject* go = hud->Tutorial();
    return go ? go->GetComponent<Tutorial>() : nullptr;
  }
  Vector2 DrawnAt(const engine::Component* c) const { return testing_support::DrawnAt(*gui.camera, *c); }
  void Tap(Vector2 at) {
    testing_support::PressAt(at, [this](int n) { Frames(n); }, {.hand = testing_support::Hand::Finger, .finger = 3});
  }
  void BackKey() {
    Input::InjectKey(engine::KeyCode::Escape, true);
    Frames(1);
    Input::InjectKey(engine::KeyCode::Escape, false);
    Frames(1);
  }
  bool CloseTappable(const Tutorial& overlay) const {
    const engine::BoxCollider* box = overlay.tutorialCloseColliders.front().get();
    return box && box->enabled();
  }
  const engine::vorlUIItem& CloseButton(const Tutorial& overlay) const {
    return *overlay.tutorialCloseButtons.front().get();
  }

  static constexpr float kFrame = 1.0f / 50;
  GameType hudMode = GameType::VSComputer;  // the mode the HUD is shown for
  LocalisationManager localisation;
  GUIRoot::Parts gui;
  GameScreen* hud = nullptr;
  TutorialManager* tutorials = nullptr;
  std::vector<std::string> events;
  engine::Subscriptions news;
};

TEST_F(TutorialOverlayTest, TheAimingTutorialLoopsItsHalvesAndClosesByATapOnItsCloseButton) {
  tutorials->set_IsVSCompTutorialInProgress(true);  // the duel tutorial: the aiming tutorial is due
  tutorials->ShowFirstTutorialAnimation(TutorialType::Aiming);
  Tutorial* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(gameManager->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(events, std::vector<std::string>{"will appear"});
  EXPECT_EQ(overlay->CurrentAnimationName(), Tutorial::ANIMATION_SHOOT_WITHOUT_CARDS);
  EXPECT_FALSE(overlay->IsTutorialAnimationPlaying()) << "it plays once it has slid in";

  // Slid in, it plays on real time although the game is paused; "Aiming_End" loads the shot.
  ASSERT_TRUE(FramesUntil([&] { return overlay->IsTutorialAnimationPlaying(); }, 1));
  EXPECT_FALSE(CloseTappable(*overlay));
  const Vector2 closeAt = DrawnAt(&CloseButton(*overlay));
  ASSERT_TRUE(FramesUntil([&] { return overlay->CurrentAnimationName() == Tutorial::ANIMATION_VERSUS_GAME; }, 3));
  Tap(closeAt);  // the close button is not there yet
  EXPECT_TRUE(overlay->IsTutorialAnimationPlaying());
  EXPECT_FALSE(CloseTappable(*overlay));

  // "Shooting_End" brings the close button in and starts the aiming half again.
  ASSERT_TRUE(FramesUntil([&] { return overlay->CurrentAnimationName() == Tutorial::ANIMATION_SHOOT_WITHOUT_CARDS; }, 3));
  ASSERT_TRUE(FramesUntil([&] { return CloseTappable(*overlay); }, 1));
  Tap(DrawnAt(&CloseButton(*overlay)));
  EXPECT_FALSE(overlay->IsTutorialAnimationPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"will appear", "will close"}));
  EXPECT_TRUE(gameManager->IsGamePaused()) << "until it has slid away";
  ASSERT_TRUE(FramesUntil([&] { return events.size() == 3; }, 1));
  EXPECT_EQ(events.back(), "closed");
  EXPECT_FALSE(gameManager->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  const auto& unlocked = tutorials->UnlockedActivations();
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), TutorialType::Aiming), unlocked.end());
  EXPECT_FALSE(tutorials->IsAimingTutorialNeed());
  // Shown once: the next weapon in hand shows nothing.
  tutorials->ShowFirstTutorialAnimation(TutorialType::Aiming);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TutorialOverlayTest, AWeaponKindsTutorialOffersItsCloseButtonOnlyAfterItsEndAndTheBackKeyCloses) {
  tutorials->ShowFirstTutorialAnimation(TutorialType::Cat);
  Tutorial* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->CurrentAnimationName(), Tutorial::ANIMATION_TUTORIAL);
  BackKey();  // still sliding in: the HUD's pause, which leaves the tutorial as it is
  EXPECT_FALSE(events.size() > 1);
  ASSERT_TRUE(FramesUntil([&] { return overlay->IsTutorialAnimationPlaying(); }, 1));
  // "Tutorial_End" comes after one pass of 2.2 s at 1.15 times real time.
  ASSERT_TRUE(FramesUntil([&] { return CloseTappable(*overlay); }, 3));
  const auto entry = overlay->tutorialAnimations.front()->state()->GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_GE(entry->time, 2.2f) << "not before the end of its first pass";
  BackKey();
  EXPECT_EQ(events, (std::vector<std::string>{"will appear", "will close"}));
  ASSERT_TRUE(FramesUntil([&] { return events.size() == 3; }, 1));
  EXPECT_FALSE(gameManager->IsGamePaused());
  const auto& unlocked = tutorials->UnlockedActivations();
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), TutorialType::Cat), unlocked.end());
}

TEST_F(TutorialOverlayTest, TappingTheHintBubbleOpensItsTutorialWithTheCloseButtonAtOnce) {
  Tutorial* overlay = tutorials->CachedTutorial();
  ASSERT_NE(overlay, nullptr);
  overlay->ShowTutorialHint(TutorialType::Disk);
  engine::SkeletonAnimation* bubble = overlay->hintAnimation.get();
  ASSERT_TRUE(bubble->gameObject()->activeInHierarchy());
  const auto name = [&] {
    const auto entry = bubble->state()->GetCurrent(0);
    return entry ? entry->animationName() : std::string();
  };
  EXPECT_EQ(name(), Tutorial::ANIMATION_HINT_APPEAR);
  ASSERT_TRUE(FramesUntil([&] { return name() == Tutorial::ANIMATION_HINT_IDLE; }, 1));
  overlay->ShowTutorialHint(TutorialType::Cat);  // idle: the first hint stays
  EXPECT_EQ(overlay->HintType(), TutorialType::Disk);
  EXPECT_TRUE(events.empty());

  Tap(DrawnAt(overlay->hintButton.get()));
  EXPECT_EQ(name(), Tutorial::ANIMATION_HINT_DISAPPEAR);
  EXPECT_TRUE(events.empty()) << "only once the bubble has gone";
  ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }, 1));
  EXPECT_FALSE(bubble->gameObject()->activeInHierarchy());
  EXPECT_EQ(tutorials->CurTutorialType(), TutorialType::Disk);
  EXPECT_TRUE(gameManager->IsGamePaused());
  // The close button comes in with the animation, and takes taps once it is in.
  ASSERT_TRUE(FramesUntil([&] { return overlay->IsTutorialAnimationPlaying(); }, 1));
  ASSERT_TRUE(FramesUntil([&] { return CloseTappable(*overlay); }, 0.2f));
  EXPECT_LT(overlay->tutorialAnimations.front()->state()->GetCurrent(0)->time, 1.0f);
  Tap(DrawnAt(&CloseButton(*overlay)));
  EXPECT_EQ(events, (std::vector<std::string>{"will appear", "will close"}));
}

TEST_F(TutorialOverlayTest, TheCongratulationsStayTheirTimeOfRealTimeWhileTheGameIsPaused) {
  Tutorial* overlay = tutorials->CachedTutorial();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(LocalisationManager::LocalizedStringOrSource(overlay->congratulationsTopLabel->text()), "Well done!");
  tutorials->set_IsBirdsGameTutorialInProgress(true);
  tutorials->set_IsBirdsGameTutorialInProgress(false);  // a bird was hit
  EXPECT_TRUE(gameManager->IsGamePaused());
  ASSERT_TRUE(FramesUntil([&] { return overlay->IsCongratulationsOnScreen(); }, 1));
  Frames(static_cast<int>(overlay->congratulationsDuration / kFrame) - 20);
  EXPECT_TRUE(overlay->IsCongratulationsOnScreen());
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }, 2));
  EXPECT_EQ(events, std::vector<std::string>{"congratulations gone"});
  EXPECT_FALSE(gameManager->IsGamePaused());
}

// Each mode's own tutorial (the duel's, bird hunt's, apple shoot's) on the HUD of its mode: the
// aiming half, then the mode's shooting half that brings the close button in; a tap where the X
// is drawn closes it and the game goes on.
struct ModeTutorialCase {
  GameType mode;
  std::string_view shootingAnimation;
};

class ModeTutorialOverlayTest : public TutorialOverlayTest,
                                public testing::WithParamInterface<ModeTutorialCase> {
 protected:
  ModeTutorialOverlayTest() { hudMode = GetParam().mode; }
};

TEST_P(ModeTutorialOverlayTest, ItsCloseButtonTakesATapWhereItIsDrawn) {
  ASSERT_EQ(gameManager->CurrentGameType(), GetParam().mode);
  // The mode's tutorial in progress, as its match start puts it.
  switch (GetParam().mode) {
    case GameType::BirdsHunt:
      tutorials->set_IsBirdsGameTutorialInProgress(true);
      break;
    case GameType::AppleShoot:
      tutorials->set_IsAppleGameTutorialInProgress(true);
      break;
    default:
      tutorials->set_IsVSCompTutorialInProgress(true);
      break;
  }
  ASSERT_TRUE(tutorials->IsAimingTutorialNeed());
  tutorials->ShowFirstTutorialAnimation(TutorialType::Aiming);
  Tutorial* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(gameManager->IsGamePaused());
  ASSERT_TRUE(
      FramesUntil([&] { return overlay->CurrentAnimationName() == GetParam().shootingAnimation; }, 4));
  ASSERT_TRUE(FramesUntil([&] { return CloseTappable(*overlay); }, 4));
  Frames(5);
  const engine::vorlUIItem& close = CloseButton(*overlay);
  const Vector2 at = DrawnAt(&close);
  EXPECT_GT(at.x, 0.0f);
  EXPECT_LT(at.x, static_cast<float>(engine::Screen::width()));
  EXPECT_GT(at.y, 0.0f);
  EXPECT_LT(at.y, static_cast<float>(engine::Screen::height()));
  const engine::vorlUIManager* ui = engine::vorlUIManager::InstanceIfExist();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->RaycastForUIItem(at), &close) << "the UI's hit test reaches the X where it is drawn";

  Tap(at);
  EXPECT_EQ(events, (std::vector<std::string>{"will appear", "will close"}));
  ASSERT_TRUE(FramesUntil([&] { return events.size() == 3; }, 1));
  EXPECT_EQ(events.back(), "closed");
  EXPECT_FALSE(gameManager->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTutorialOverlayTest,
    testing::Values(ModeTutorialCase{GameType::VSComputer, Tutorial::ANIMATION_VERSUS_GAME},
                    ModeTutorialCase{GameType::BirdsHunt, Tutorial::ANIMATION_BIRDS_GAME},
                    ModeTutorialCase{GameType::AppleShoot, Tutorial::ANIMATION_APPLE_GAME}),
    [](const testing::TestParamInfo<ModeTutorialCase>& info) {
      switch (info.param.mode) {
        case GameType::BirdsHunt:
          return std::string("BirdHunt");
        case GameType::AppleShoot:
          return std::string("AppleShoot");
        default:
          return std::string("Duel");
      }
    });

}  // namespace
