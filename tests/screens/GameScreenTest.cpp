/*
 * Checks the HUD screen without its template: the component is added to an empty object in a world
 * that has physics. The tests set values or fields on it directly and read them back through its
 * getters. Finding the HUD depends on what else exists: with no screen manager the lone screen is
 * found even when hidden, and with one, only the screen on its stack. The touch test builds a
 * camera and colliders around the screen and asks which touches land on the field.
 */
#include "screens/GameScreen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/input/TouchInfo.h"
#include "support/TestWorld.h"

namespace {

class GameScreenTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // Touches are resolved against box colliders, so the physics world is added before any are
    // made.
    engine.AddSystem<engine::PhysicsWorld>();
    screen = engine::GameObject::Create("GameScreen")->AddComponent<GameScreen>();
  }

  GameScreen* screen = nullptr;
};

TEST_F(GameScreenTest, HealthFillsGoToTheirFighterAsGiven) {
  screen->SetFirstPlayerHealthFill(0.25f, false);
  screen->SetSecondPlayerHealthFill(-0.5f, false);  // the bars clamp; the HUD passes it on
  EXPECT_FLOAT_EQ(screen->FirstPlayerHealthFill(), 0.25f);
  EXPECT_FLOAT_EQ(screen->SecondPlayerHealthFill(), -0.5f);
  EXPECT_EQ(GameScreen::Find(), screen);
  screen->gameObject()->SetActive(false);
  EXPECT_EQ(GameScreen::Find(), screen);  // hidden on the stack is still found
}

TEST_F(GameScreenTest, WithAScreenManagerTheHudIsItsGameScreen) {
  EXPECT_EQ(screen->Type(), GUIScreenType::Game);
  // The manager's arrival alone changes the answer: the screen still exists, but this manager did
  // not show it.
  auto* screens = engine::GameObject::Create("GUIScreenManager")->AddComponent<GUIScreenManager>();
  EXPECT_EQ(GameScreen::Find(), nullptr) << "not on the stack";
  screens->screensTemplates.push_back(
      {GUIScreenType::Game,
       engine::MakeTemplate("GameScreen", [](engine::GameObject& go) { go.AddComponent<GameScreen>(); })});
  screens->ShowScreen(GUIScreenType::Game);
  engine.StepFrames(3);
  GameScreen* hud = GameScreen::Find();
  ASSERT_NE(hud, nullptr);
  // The template makes a second GameScreen, so this tells the manager's own HUD from the
  // fixture's.
  EXPECT_NE(hud, screen);
  EXPECT_EQ(screens->CurrentActiveScreen(), hud);
}

TEST_F(GameScreenTest, FinishHimBannerTextFollowsTheVoice) {
  EXPECT_FALSE(screen->IsFinishHimShown());
  screen->ShowFinishHim(false);
  EXPECT_TRUE(screen->IsFinishHimShown());
  // No text table here: the banner shows its key.
  EXPECT_EQ(screen->FinishHimText(), GameScreen::kFinishHerText);
  screen->ShowFinishHim(true);
  EXPECT_EQ(screen->FinishHimText(), GameScreen::kFinishHimText);
}

TEST_F(GameScreenTest, TouchesCountOnTheGameFieldColliderOnly) {
  engine::Screen::SetSize(800, 600);
  auto* cameraObject = engine::GameObject::Create("GUICamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Half of the 600 pixel height. With the camera centred at (400, 300) one world unit is one
  // pixel, so touch positions and collider positions can be compared directly.
  camera->orthographicSize = 300;
  cameraObject->transform()->set_position({400, 300, -100});
  screen->uiCamera = camera;

  const int ui = engine::LayerMask::NameToLayer("UI");
  auto* field = engine::GameObject::Create("GameField");
  field->set_layer(ui);
  field->transform()->set_position({400, 200, 0});
  auto* box = field->AddComponent<engine::BoxCollider>();
  // Centred at (400, 200), the field covers x from 0 to 800 and y from 0 to 400; the top third of
  // the screen is outside it.
  box->set_size({800, 400, 10});
  screen->gameFieldCollider = box;
  auto* button = engine::GameObject::Create("PauseButton");  // a UI item in front of the field
  button->set_layer(ui);
  // The button covers x 650 to 750 and y 300 to 400, inside the field's area but nearer to the
  // camera, so it is hit first.
  button->transform()->set_position({700, 350, -20});
  button->AddComponent<engine::BoxCollider>()->set_size({100, 100, 10});
  auto* elsewhere = engine::GameObject::Create("World");  // not on the UI layer
  elsewhere->transform()->set_position({100, 500, 0});
  elsewhere->AddComponent<engine::BoxCollider>()->set_size({100, 100, 10});
  // One step lets the physics world take in the new colliders before they are queried.
  engine.Step(0.02f);

  struct Case {
    float x, y;
    bool onField;
  };
  // In order: bare field; the button over the field; the box off the UI layer, above the field's
  // edge at 400; and a point over no collider.
  for (const Case& c :
       {Case{200, 100, true}, Case{700, 350, false}, Case{100, 500, false}, Case{400, 550, false}}) {
    TouchInfo touch;
    touch.position = {c.x, c.y};
    EXPECT_EQ(screen->IsTouchOnGameField(touch), c.onField) << c.x << "," << c.y;
  }

  // The first case's touch is repeated without a field collider, and the answer turns to false.
  screen->gameFieldCollider.reset();
  TouchInfo touch;
  touch.position = {200, 100};
  EXPECT_FALSE(screen->IsTouchOnGameField(touch));
}

}  // namespace
