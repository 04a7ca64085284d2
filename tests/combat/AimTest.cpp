// Drag-to-aim in the duel: mouse drags injected on the game field become the throw's angle and
// speed, the dotted preview lies on the path the weapon then flies, letting go throws, a tap
// fires a flying weapon's special, and nothing aims while the game is paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "WeaponWorld.h"
#include "combat/aim/ArrowDragger.h"
#include "combat/aim/DraggerGizmos.h"
#include "combat/aim/TrajectoryDrawer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/input/TouchManager.h"
#include "match/LevelsManager.h"

namespace fighter_test {
namespace {

using engine::Input;
using engine::Vector2;

constexpr Vector2 kAnchor{640, 360};  // where every drag starts, mid-screen
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

// The match's running flag belongs to the game manager's start of a match.
struct RunningGame : GameManager {
  static void Start(GameManager& game) { game.*(&RunningGame::isGameRunning) = true; }
};

// A weapon that counts the tap requests that reach it, without a target.
class TapCountingWeapon : public WeaponGeneral {
 public:
  using WeaponGeneral::Activate;
  int taps = 0;
  void Activate(WeaponActivationType type, ICollidable* collided) override {
    if (type == WeaponActivationType::Tap && !collided) ++taps;
    WeaponGeneral::Activate(type, collided);
  }
};

// Stands in for the match controller's call of the aimer after the weapons, each physics step.
class AimerDriver : public engine::Behaviour {
 public:
  engine::Ref<ArrowDragger> aimer;
  void FixedUpdate() override {
    if (ArrowDragger* a = aimer.get()) a->CustomUpdate(engine::Time::deltaTime());
  }
};

class Aim : public MatchWeaponWorld {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(kScreenWidth, kScreenHeight, 160);
    MatchWeaponWorld::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    RunningGame::Start(*game);
    LevelsManager::Instance()->currentLevel = level;
    // The tutorial is over: no guide shot.
    CustomPlayerPrefs::SetBool("is_vs_comp_tutorial_finished", true);
    stats->set_MathesCount(3);
    // The preview starts where the hand holds the weapon.
    first->weaponReleasePosition = {0, kAnchorHeight, 0};

    MakeHud();
    // The match's aimer, from the game's template, under the match controller.
    engine::GameObject* aimerObject =
        engine::Instantiate(engine::Templates::Find("ArrowDragger"), level->transform());
    ASSERT_NE(aimerObject, nullptr);
    aimer = aimerObject->GetComponent<ArrowDragger>();
    aimer->Init(level, camera);
    level->gameObject()->AddComponent<AimerDriver>()->aimer = aimer;
  }

  // The HUD's game field over the whole screen, its UI camera, and the aiming label.
  void MakeHud() {
    auto* uiCameraObject = engine::GameObject::Create("GUICamera");
    auto* uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    uiCamera->orthographicSize = kScreenHeight / 2.0f;
    uiCameraObject->transform()->set_position({kScreenWidth / 2.0f, kScreenHeight / 2.0f, -5000});
    hud->uiCamera = uiCamera;
    auto* field = engine::GameObject::Create("GameField");
    field->set_layer(engine::LayerMask::NameToLayer("UI"));
    field->transform()->set_position({kScreenWidth / 2.0f, kScreenHeight / 2.0f, -4500});
    auto* box = field->AddComponent<engine::BoxCollider>();
    box->set_size({kScreenWidth, kScreenHeight, 10});
    hud->gameFieldCollider = box;

    auto* label = engine::GameObject::Create("DraggerGizmos", hud->transform());
    gizmos = label->AddComponent<DraggerGizmos>();
    gizmos->uiCamera = uiCamera;
    gizmos->strengthlabel =
        engine::GameObject::Create("StrengthLabelValue", label->transform())->AddComponent<vorlTextMesh>();
    gizmos->anglelabel =
        engine::GameObject::Create("AngleLabelValue", label->transform())->AddComponent<vorlTextMesh>();
    label->SetActive(false);
    hud->draggerGizmos = gizmos;
  }

  // The turn of the first fighter with a weapon in its hand, the draw done: the player may aim.
  WeaponGeneral* ArmForAim(WeaponType type = WeaponType::Spear) {
    WeaponGeneral* weapon = Arm(type);
    aimer->set_IsDraggingEnabled(true);
    return weapon;
  }

  // One frame: the injected input is read and the game manager polls the touches.
  void Frame() { Steps(1); }
  void Press(Vector2 at = kAnchor) {
    Input::InjectMouseButton(0, true, at);
    Frame();
  }
  void DragTo(Vector2 at) {
    Input::InjectMouseMove(at);
    Frame();
  }
  void Release(Vector2 at) {
    Input::InjectMouseButton(0, false, at);
    Frame();
  }
  bool LabelShown() const { return gizmos->gameObject()->activeSelf(); }
  TrajectoryDrawer* Preview() const { return aimer->PlayerTrajectoryDrawer(); }
  bool PreviewShown() const { return Preview() && Preview()->IsTrajectoryActive(); }

  ArrowDragger* aimer = nullptr;
  DraggerGizmos* gizmos = nullptr;
};

TEST_F(Aim, EachDragGivesItsAngleAndSpeed) {
  struct Case {
    Vector2 drag;  // from the anchor, pixels (y up)
    float angle;   // the shot's, degrees
    float ratio;   // of the weapon's maximum speed
    bool throws;
    const char* power;
    const char* shownAngle;
    bool facesLeft;
    float poseAngle;  // the weapon's emission angle once posed
  };
  const float d45 = 200 / std::sqrt(2.0f);
  const Case cases[] = {
      {{-49, 0}, 0, 49 / 350.0f, false, "", "", false, 0},
      {{-50, 0}, 0, 50 / 350.0f, true, "14%", "0°", false, 0},
      {{-175, 0}, 0, 0.5f, true, "50%", "0°", false, 0},
      {{-350, 0}, 0, 1, true, "100%", "0°", false, 0},
      {{-700, 0}, 0, 1, true, "100%", "0°", false, 0},  // longer counts as 350
      {{-d45, -d45}, 45, 200 / 350.0f, true, "57%", "45°", false, 45},
      {{0, -200}, -270, 200 / 350.0f, true, "57%", "90°", true, 90},  // straight up, facing left
      {{0, 200}, -90, 200 / 350.0f, true, "57%", "-90°", false, -90},
  };
  WeaponGeneral* weapon = ArmForAim();
  const float initialScale = camera->Scale();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
    first->set_IsFlipped(false);
    camera->SetScaleImmediately(initialScale);
    Press();
    ASSERT_TRUE(aimer->IsPlayerDragging());
    EXPECT_EQ(aimer->BeginPosition(), kAnchor);
    DragTo(kAnchor + c.drag);
    DragTo(kAnchor + c.drag);  // the preview follows the pose one move behind

    const ShootingInfo& shot = aimer->DraggingShootingInfo();
    EXPECT_NEAR(shot.angle, c.angle, 1e-3f);
    EXPECT_NEAR(shot.velocity, c.ratio * weapon->MaxSpeed(), 1e-2f);
    EXPECT_EQ(aimer->IsStretchedEnough(), c.throws);
    EXPECT_EQ(PreviewShown(), c.throws);
    EXPECT_EQ(LabelShown(), c.throws);
    EXPECT_NEAR(camera->Scale(), c.throws ? initialScale * (1 + c.ratio * 0.2f) : initialScale, 1e-4f);
    EXPECT_EQ(first->IsFlipped(), c.facesLeft);
    if (c.throws) {
      EXPECT_EQ(gizmos->strengthlabel.get()->text(), c.power);
      EXPECT_EQ(gizmos->anglelabel.get()->text(), c.shownAngle);
      EXPECT_NEAR(weapon->StartVelocity(), shot.velocity, 1e-2f);
      EXPECT_NEAR(weapon->EmissionAngle(), c.poseAngle, 1e-3f);
      ASSERT_NE(Preview(), nullptr);
      EXPECT_NEAR(Preview()->angle, c.poseAngle * engine::Mathf::Deg2Rad, 1e-4f);
      EXPECT_NEAR(Preview()->strength, shot.velocity, 1e-2f);
    }
    aimer->CancelTouch();  // the match takes the touch back: nothing is thrown
    Release(kAnchor + c.drag);
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(PreviewShown());
    ASSERT_TRUE(aimer->IsDraggingEnabled());
  }
  EXPECT_FALSE(weapon->IsFlying());
}

TEST_F(Aim, ReleasingALongEnoughDragThrows) {
  WeaponGeneral* weapon = ArmForAim();
  Press({-20, -20});  // off the game field
  EXPECT_FALSE(aimer->IsPlayerDragging());
  Release({-20, -20});
  Press();
  DragTo(kAnchor + Vector2(-49, 0));
  Release(kAnchor + Vector2(-49, 0));
  EXPECT_TRUE(aimer->IsDraggingEnabled()) << "a short drag is no throw";
  EXPECT_EQ(aimer->ReservedTouchId(), -1);
  StepSeconds(0.5f);
  EXPECT_FALSE(weapon->IsFlying());

  Press();
  DragTo(kAnchor + Vector2(-50, 0));
  Release(kAnchor + Vector2(-50, 0));
  EXPECT_FALSE(aimer->IsDraggingEnabled());
  EXPECT_FALSE(aimer->IsPlayerDragging());
  EXPECT_FALSE(LabelShown());
  EXPECT_EQ(Track(*first, 0), "grenade_shot");
  ASSERT_GE(SecondsUntil([&] { return weapon->IsFlying(); }, 1), 0);
  EXPECT_NEAR(weapon->StartVelocity(), 50 / 350.0f * weapon->MaxSpeed(), 1e-2f);
  EXPECT_NEAR(weapon->EmissionAngle(), 0, 1e-3f);
}

TEST_F(Aim, ThePreviewLiesOnThePathTheWeaponFlies) {
  WeaponGeneral* weapon = ArmForAim();
  weapon->gravityRatio = 60;  // the preview falls by the weapon's own gravity
  // A 300-pixel drag down and to the left: a throw up and to the right at 60 degrees.
  const float rad = 60 * engine::Mathf::Deg2Rad;
  const Vector2 drag{-300 * std::cos(rad), -300 * std::sin(rad)};
  Press();
  DragTo(kAnchor + drag);
  DragTo(kAnchor + drag);
  Steps(7);  // the dots crawl a little
  std::vector<engine::Vector3> dots;
  std::vector<float> scales;
  for (const auto& ref : Preview()->dots) {
    if (const engine::vorlBaseSprite* dot = ref.get(); dot && dot->gameObject()->activeSelf()) {
      dots.push_back(dot->transform()->position());
      scales.push_back(dot->scale().x);
    }
  }
  ASSERT_GE(dots.size(), 6u);
  EXPECT_LE(scales.front(), 1);
  for (size_t i = 1; i < scales.size(); ++i)
    EXPECT_LT(scales[i], scales[i - 1]) << "farther dots are smaller";
  const ShootingInfo aim = aimer->DraggingShootingInfo();
  EXPECT_NEAR(aim.angle, 60, 1e-3f);

  Release(kAnchor + drag);
  ASSERT_GE(SecondsUntil([&] { return weapon->IsFlying(); }, 1), 0);
  EXPECT_NEAR(weapon->StartVelocity(), aim.velocity, 1e-2f);
  EXPECT_NEAR(weapon->EmissionAngle(), 60, 1e-3f);
  const float gravity = weapon->Gravity();
  std::vector<engine::Vector3> path{weapon->transform()->position()};
  // The throw may leave the level (and the weapon be removed) before it lands.
  const engine::Ref<WeaponGeneral> flying(weapon);
  for (int i = 0; i < 80 && flying && flying->IsFlying(); ++i) {
    const engine::Vector3 before = flying->transform()->position();
    Steps(1);
    path.push_back(flying ? flying->transform()->position() : before);
  }
  ASSERT_GT(path.back().x, dots.back().x) << "the weapon flew past the last dot";

  // The weapon steps its flight in physics steps; that drifts below the exact curve by
  // g * step * t / 2 at time t.
  for (const engine::Vector3& dot : dots) {
    const auto after =
        std::find_if(path.begin(), path.end(), [&](const engine::Vector3& p) { return p.x >= dot.x; });
    ASSERT_NE(after, path.begin());
    ASSERT_NE(after, path.end());
    const engine::Vector3 a = *(after - 1);
    const engine::Vector3 b = *after;
    const float y = a.y + (b.y - a.y) * (dot.x - a.x) / (b.x - a.x);
    const float t = (dot.x - path.front().x) / (aim.velocity * std::cos(rad));
    EXPECT_NEAR(dot.y, y, 0.5f * gravity * kStep * t + 1) << "dot at x " << dot.x;
  }
}

TEST_F(Aim, ATapFiresAFlyingWeaponOnly) {
  auto tmpl = engine::MakeTemplate("TapWeapon", [](engine::GameObject& root) {
    root.AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    root.AddComponent<TapCountingWeapon>()->type = LevelObjectType::Weapon;
    auto* box = engine::GameObject::Create("Collider", root.transform())->AddComponent<engine::BoxCollider>();
    box->set_size({20, 20, 20});
    box->set_isTrigger(true);
  });
  auto* weapon = dynamic_cast<TapCountingWeapon*>(level->CreateWeapon(tmpl));
  ASSERT_NE(weapon, nullptr);

  Press();  // dragging is off and the weapon is still in the hand
  Release(kAnchor);
  EXPECT_EQ(weapon->taps, 0);
  EXPECT_FALSE(aimer->IsPlayerDragging());

  Launch(*weapon, 70, 900);
  Press();
  Release(kAnchor);
  EXPECT_EQ(weapon->taps, 1);
  EXPECT_FALSE(aimer->IsPlayerDragging()) << "a tap is no aim";

  level->activeCharacter = second;  // the computer's turn: its weapon is not the player's to fire
  second->set_IsAI(true);
  Press();
  Release(kAnchor);
  EXPECT_EQ(weapon->taps, 1);
}

TEST_F(Aim, NothingAimsWhileTheGameIsPaused) {
  ArmForAim();
  Press();
  DragTo(kAnchor + Vector2(-100, 0));
  const ShootingInfo before = aimer->DraggingShootingInfo();
  const float scale = camera->Scale();

  game->set_IsGamePaused(true);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  DragTo(kAnchor + Vector2(-300, -300));
  // Even a move that reaches the aimer while paused changes nothing.
  TouchInfo moved = *TouchManager::mainTouchInfo;
  moved.UpdatePosition(kAnchor + Vector2(-300, -300));
  TouchManager::TouchMoveEvent.Invoke(moved);
  EXPECT_EQ(aimer->DraggingShootingInfo().angle, before.angle);
  EXPECT_EQ(aimer->DraggingShootingInfo().velocity, before.velocity);
  EXPECT_EQ(camera->Scale(), scale);

  game->set_IsGamePaused(false);
  DragTo(kAnchor + Vector2(-300, -300));
  EXPECT_NEAR(aimer->DraggingShootingInfo().angle, 45, 1e-3f);
}

TEST_F(Aim, InBirdHuntTheViewStaysAndNoLabelShows) {
  level->gameType = GameType::BirdsHunt;
  ArmForAim();
  const float scale = camera->Scale();
  Press();
  DragTo(kAnchor + Vector2(-350, 0));
  DragTo(kAnchor + Vector2(-350, 0));
  EXPECT_TRUE(aimer->IsStretchedEnough());
  EXPECT_TRUE(PreviewShown());
  EXPECT_FALSE(LabelShown());
  EXPECT_EQ(camera->Scale(), scale);
}

TEST_F(Aim, SixSecondsWithoutAimingPlayOneIdleReaction) {
  WeaponGeneral* weapon = ArmForAim();
  weapon->set_IsWeaponVisible(true);  // the reaction puts the weapon away
  StepSeconds(5.9f);
  EXPECT_TRUE(weapon->IsWeaponVisible());
  StepSeconds(0.2f);
  EXPECT_FALSE(weapon->IsWeaponVisible());
  EXPECT_LT(aimer->InactivityTime(), 0.2f);

  weapon->set_IsWeaponVisible(true);
  Press();  // a held aim is no idleness
  StepSeconds(7);
  EXPECT_TRUE(weapon->IsWeaponVisible());
}

TEST_F(Aim, TheTutorialGuideTurnsTheAimGreenWhenMatched) {
  stats->set_MathesCount(0);  // the first match: the computer's shot guides the player
  ArmForAim();
  Press();
  const ShootingInfo guide = aimer->PlayerShootingInfo();
  ASSERT_GT(guide.velocity, 0);
  auto dotColor = [](const TrajectoryDrawer* drawer) { return drawer->dots.front().get()->color(); };
  // The drag that aims at that angle and speed.
  const float maxSpeed = level->CurrentWeapon()->MaxSpeed();
  auto dragFor = [&](float angle, float speed) {
    const float pixels = speed / maxSpeed * aimer->maxStretch;
    const float rad = angle * engine::Mathf::Deg2Rad;
    return Vector2(-pixels * std::cos(rad), -pixels * std::sin(rad));
  };

  DragTo(kAnchor + dragFor(guide.angle + 10, guide.velocity));  // off by 10 degrees
  DragTo(kAnchor + dragFor(guide.angle + 10, guide.velocity));
  const TrajectoryDrawer* guideDrawer = aimer->TutorialTrajectoryDrawer();
  ASSERT_NE(guideDrawer, nullptr);
  EXPECT_TRUE(guideDrawer->IsTrajectoryActive());
  EXPECT_EQ(dotColor(guideDrawer), engine::Color(1, 1, 1, aimer->tutorialTrajectoryDrawerAlpha));
  EXPECT_NEAR(guideDrawer->strength, guide.velocity, 1e-2f);
  EXPECT_EQ(dotColor(Preview()), engine::Color::white());
  EXPECT_EQ(gizmos->anglelabel.get()->color(), ArrowDragger::kLabelColor);

  DragTo(kAnchor + dragFor(guide.angle + 0.5f, guide.velocity - 40));  // within a degree and 50 speed
  EXPECT_FALSE(guideDrawer->IsTrajectoryActive());
  EXPECT_EQ(dotColor(Preview()), aimer->greenColor);
  EXPECT_EQ(gizmos->anglelabel.get()->color(), aimer->greenColor);
}

TEST_F(Aim, WithoutAPreviewTemplateTheAimStillWorksAndSaysSoOnce) {
  aimer->trajectoryDrawerTemplate = nullptr;
  ArmForAim();
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    Press();
    DragTo(kAnchor + Vector2(-200, 0));
    EXPECT_NEAR(aimer->DraggingShootingInfo().velocity, 200 / 350.0f * level->CurrentWeapon()->MaxSpeed(),
                1e-2f);
    EXPECT_TRUE(LabelShown());
    aimer->CancelTouch();
    Release(kAnchor);
  }
  EXPECT_EQ(Preview(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(Aim, TheLabelKeepsToTheScreenAndShowsTheThrowersAngle) {
  gizmos->transform()->set_position({0, 0, -401});
  struct Case {
    engine::Vector3 screen;
    Vector2 world;  // the UI camera maps one pixel to one unit
  };
  const Case cases[] = {
      {{500, 300, 0}, {500, 300}},
      {{0, -50, 0}, {0.2f * kScreenWidth, 0}},
      {{2000, 1000, 0}, {0.8f * kScreenWidth, 0.9f * kScreenHeight}},
  };
  for (const Case& c : cases) {
    gizmos->SetPosition(c.screen);
    const engine::Vector3 p = gizmos->transform()->position();
    EXPECT_NEAR(p.x, c.world.x, 1e-2f);
    EXPECT_NEAR(p.y, c.world.y, 1e-2f);
    EXPECT_EQ(p.z, -401);
  }

  gizmos->arena = level;  // as the aimer hands the labels its match
  gizmos->SetParametrs(42, 300);
  EXPECT_EQ(gizmos->strengthlabel.get()->text(), "42%");
  EXPECT_EQ(gizmos->anglelabel.get()->text(), "-60°");
  level->activeCharacter = second;  // facing left, the angle counts from its own front
  gizmos->SetParametrs(42, 150);
  EXPECT_EQ(gizmos->anglelabel.get()->text(), "30°");
}

}  // namespace
}  // namespace fighter_test
