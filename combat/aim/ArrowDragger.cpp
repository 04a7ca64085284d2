/*
 * Turns touch events into an aim and a throw. A touch that begins on the field reserves its id,
 * moves of that id recompute angle, speed, camera scale, previews and label and pass the aim to
 * the active character, and its end releases the weapon if the drag was long enough.
 * reservedTouchId, isDraggingEnabled and isStretchedEnough carry this state between events.
 * CustomUpdate runs apart from the touches, for the idle timer and the preview motion. Drawers and
 * label are fetched on first use and may be null, so their users check them.
 */
#include "combat/aim/ArrowDragger.h"

#include <algorithm>
#include <cmath>

#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/aim/DraggerGizmos.h"
#include "combat/aim/TrajectoryDrawer.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponActivationType.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/input/TouchInfo.h"
#include "foundation/input/TouchManager.h"
#include "profile/StatisticsManager.h"

namespace {
constexpr float kDegreesToRadians = engine::Mathf::Deg2Rad;
constexpr float kRadiansToDegrees = engine::Mathf::Rad2Deg;
}  // namespace

void ArrowDragger::Awake() { gizmoVerticalOffset = kDefaultGizmoVerticalOffset; }

void ArrowDragger::OnEnable() {
  // The handlers capture this, so they are kept in touchSubscriptions for OnDisable to clear;
  // otherwise a disabled aimer would still react to touches.
  touchSubscriptions += TouchManager::TouchBeganEvent.Add([this](TouchInfo& t) { OnTouchBegan(t); });
  touchSubscriptions += TouchManager::TouchMoveEvent.Add([this](TouchInfo& t) { OnTouchMoved(t); });
  touchSubscriptions += TouchManager::TouchEndedEvent.Add([this](TouchInfo& t) { OnTouchEnded(t); });
}

void ArrowDragger::OnDisable() { touchSubscriptions.Clear(); }

void ArrowDragger::Init(Arena* match, ArenaCamera* camera) {
  arena = match;
  cameraController = camera;
}

// --- what the aimer reaches ---

Arena* ArrowDragger::CurrentLevel() const {
  // An arena above this object in the hierarchy wins over the one given to Init, which serves only
  // as the fallback.
  if (Arena* parent = GetComponentInParent<Arena>()) return parent;
  return arena.get();
}

ArenaCamera* ArrowDragger::Camera() const {
  // Here the order is the reverse of CurrentLevel: the camera from Init comes first, the arena's
  // own second.
  if (ArenaCamera* camera = cameraController.get()) return camera;
  const Arena* level = CurrentLevel();
  return level ? level->Camera() : nullptr;
}

bool ArrowDragger::IsBirdsHunt() const {
  const Arena* level = CurrentLevel();
  return level && level->gameType == GameType::BirdsHunt;
}

// False for null too, so callers may use the character without a further null check once this is
// true.
bool ArrowDragger::IsHumanTurn(const Character* active) {
  return active && !active->IsAI() && !active->IsMultiplayerEnemy;
}

DraggerGizmos* ArrowDragger::Gizmos() {
  // Looked up again as long as the reference is empty, so a label that appears later is still
  // found. The label gets its arena at the moment it is fetched.
  if (!cachedGizmos.get()) {
    if (Arena* level = CurrentLevel()) {
      cachedGizmos = level->AimerGizmos();
      if (DraggerGizmos* gizmos = cachedGizmos.get()) gizmos->arena = level;
    }
  }
  return cachedGizmos.get();
}

TrajectoryDrawer* ArrowDragger::PlayerTrajectoryDrawer() const { return trajectoryDrawer.get(); }
TrajectoryDrawer* ArrowDragger::TutorialTrajectoryDrawer() const { return tutorialTrajectoryDrawer.get(); }

TrajectoryDrawer* ArrowDragger::MakeDrawer(bool isTutorial) {
  Arena* level = CurrentLevel();
  const bool apple = level && level->gameType == GameType::AppleShoot;
  const engine::TemplateRef& tmpl = apple ? trajectoryDrawerAppleTemplate : trajectoryDrawerTemplate;
  engine::GameObject* object = tmpl ? engine::Instantiate(tmpl, transform()) : nullptr;
  TrajectoryDrawer* drawer = object ? object->GetComponent<TrajectoryDrawer>() : nullptr;
  if (!drawer) {
    // Asked again on every touch: one report is enough.
    if (!missingDrawerReported_)
      engine::Log::Error("ArrowDragger: no trajectory drawer template for this mode; no preview shows");
    missingDrawerReported_ = true;
    // An instance without the drawer component is removed, since the callers retry and would
    // otherwise pile up useless objects under the aimer.
    if (object) engine::Object::Destroy(object);
    return nullptr;
  }
  drawer->arena = level;
  drawer->IsTutorialDrawer = isTutorial;
  drawer->Init();
  // Hidden until the first aim long enough to throw.
  drawer->SetTrajectoryActive(false);
  return drawer;
}

TrajectoryDrawer* ArrowDragger::PlayerDrawer() {
  // A failed creation leaves the reference empty, so the next call tries again.
  if (!trajectoryDrawer.get()) trajectoryDrawer = MakeDrawer(false);
  return trajectoryDrawer.get();
}

TrajectoryDrawer* ArrowDragger::GuideDrawer() {
  if (!tutorialTrajectoryDrawer.get()) {
    tutorialTrajectoryDrawer = MakeDrawer(true);
    // Painted once at creation; the drawer may be null here, which PaintDrawer accepts.
    PaintDrawer(tutorialTrajectoryDrawer.get(), {1, 1, 1, tutorialTrajectoryDrawerAlpha});
  }
  return tutorialTrajectoryDrawer.get();
}

void ArrowDragger::PaintDrawer(TrajectoryDrawer* drawer, engine::Color color) {
  if (drawer) drawer->PaintDots(color);
}

// --- switches ---

void ArrowDragger::set_IsDraggingEnabled(bool value) {
  if (value == isDraggingEnabled) return;
  isDraggingEnabled = value;
  if (!value) {
    // Reads the reference directly rather than through PlayerDrawer, so switching off never
    // creates a drawer.
    if (TrajectoryDrawer* drawer = trajectoryDrawer.get()) drawer->SetTrajectoryActive(false);
  }
}

void ArrowDragger::set_IsGizmosEnabled(bool value) {
  // Without a change nothing is touched, so a drawer activated elsewhere while the gizmos are
  // already off stays active.
  if (value == isGizmosEnabled) return;
  isGizmosEnabled = value;
  if (DraggerGizmos* gizmos = Gizmos()) gizmos->gameObject()->SetActive(value && !IsBirdsHunt());
  if (!value) {
    for (TrajectoryDrawer* drawer : {trajectoryDrawer.get(), tutorialTrajectoryDrawer.get()})
      if (drawer) drawer->SetTrajectoryActive(false);
  }
}

void ArrowDragger::CancelTouch() {
  // With the id at -1, later moves of the same finger are ignored and its end cannot throw.
  reservedTouchId = -1;
  isStretchedEnough = false;
  // The touch no longer aims, so nobody should be told the player is still dragging.
  isPlayerDragging = false;
  set_IsGizmosEnabled(false);
}

bool ArrowDragger::IsTutorialTrajectoryDrawerEnabled() const {
  const Arena* level = CurrentLevel();
  if (!level) return false;
  // Statistics may be null: apple shoot then shows no guide, while a versus-computer match still
  // follows its tutorial flag.
  const StatisticsManager* stats = level->Statistics();
  switch (level->gameType) {
    case GameType::VSComputer:
      return !level->CurrentAimContext().isVSCompTutorialFinished ||
             (stats && stats->MathesCount() == 0);
    case GameType::AppleShoot:
      return stats && stats->FruitsSmashed() == 0;
    default:
      return false;
  }
}

// --- geometry ---

const engine::Camera* ArrowDragger::GameScreenCamera() const {
  // Falls back to the engine's main camera when the arena camera or its screen camera is absent;
  // the result can still be null.
  ArenaCamera* controller = Camera();
  const engine::Camera* screen = controller ? controller->ScreenCamera() : nullptr;
  return screen ? screen : engine::Camera::main();
}

engine::Vector2 ArrowDragger::ConvertedTouchPosition(float x, float y) const {
  const engine::Camera* camera = GameScreenCamera();
  // Without a camera the pixel position comes back unconverted.
  if (!camera) return {x, y};
  const engine::Vector3 p = camera->ScreenToWorldPoint({x, y, 0});
  return {p.x, p.y};
}

engine::Vector3 ArrowDragger::BodyScreenPoint(const Character& active, float localX) const {
  // A character without a body transform is measured from its own transform.
  const engine::Transform* body = active.BodyTransform() ? active.BodyTransform() : active.transform();
  const engine::Vector3 world = body->TransformPoint({localX, 0, 0});
  const engine::Camera* camera = GameScreenCamera();
  engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  // The projected depth is replaced by a fixed one, -400 - 1 = -401, so the label's depth does not
  // depend on where the thrower stands.
  screen.z = depthGizmos - 1;
  return screen;
}

engine::Vector3 ArrowDragger::GizmoPosition(float scale, float g) const {
  const Arena* level = CurrentLevel();
  const Character* active = level ? level->ActiveCharacter() : nullptr;
  if (!active) return {0, 0, depthGizmos - 1};
  // The label is shifted at right angles to the throw. Of the two perpendiculars this takes the
  // one whose sine is not negative for g from 0 to 360, so the shift never goes towards negative
  // y: g = 0 and g = 180 both give 90, g = 45 gives 135.
  const float a = (g > 90 && g < 270 ? g - 90 : g + 90) * kDegreesToRadians;
  engine::Vector2 size{0, 0};
  if (const engine::vorlBaseSprite* sprite = gizmoSprite.get()) {
    const engine::Vector3 s = sprite->GetBounds().size();
    size = {s.x, s.y};
  }
  const float cx = size.x * std::cos(a);
  const float sy = size.y * std::sin(a);
  const float r = std::sqrt(cx * cx + sy * sy);
  // Guards the division below against a zero or negative scale.
  const float safeScale = scale > 0 ? scale : 1;
  // The offset along the body shrinks as the camera scale grows: with offset 350, r = 50 and scale
  // 1.2 it is 300 / 1.2 = 250. The sideways shift is added afterwards in screen units and is not
  // scaled.
  engine::Vector3 screen = BodyScreenPoint(*active, (gizmoVerticalOffset - r) / safeScale);
  screen.x += cx;
  screen.y += sy;
  return screen;
}

// --- touches ---

void ArrowDragger::OnTouchBegan(TouchInfo& touch) {
  // Colours are reset before any of the checks, so a green left from a matched aim goes even if
  // this touch starts no drag. The call also creates the player's drawer on the first touch.
  PaintDrawer(PlayerDrawer(), engine::Color::white());
  if (DraggerGizmos* gizmos = Gizmos()) gizmos->SetColor(kLabelColor);

  Arena* level = CurrentLevel();
  if (!level || level->IsLevelFinished()) return;
  Character* active = level->ActiveCharacter();
  if (!IsHumanTurn(active)) return;
  if (!level->IsTouchOnGameField(touch)) return;
  WeaponGeneral* weapon = level->CurrentWeapon();
  if (!weapon) return;

  // One touch has two meanings: with dragging on it starts an aim, with dragging off it triggers a
  // weapon that is already active.
  if (isDraggingEnabled) {
    inactivityTime = 0;
    isStretchedEnough = false;
    reservedTouchId = touch.id;
    // Every later move is measured from this point, not from the previous move.
    beginPosition = touch.position;
    set_IsGizmosEnabled(true);
    isPlayerDragging = true;
    if (DraggerGizmos* gizmos = Gizmos()) {
      gizmos->SetPosition(BodyScreenPoint(*active, gizmoVerticalOffset));
      gizmos->SetParametrs(0, 0);
    }
    const ArenaCamera* camera = Camera();
    // The scale at the start of the touch is the base for the whole drag; taking the current scale
    // on each move would compound the zoom.
    initialCameraScale = camera ? camera->Scale() : 1;
    if (!weapon->IsActive()) active->UserAimingActionDetected();
    // The guide's shot is taken once per touch, so the target the player has to match stays put
    // during the drag.
    if (IsTutorialTrajectoryDrawerEnabled()) playerShootingInfo = active->GetShootingInfo(false, true);
  } else if (weapon->IsActive()) {
    weapon->Activate(WeaponActivationType::Tap, nullptr);
  }
}

void ArrowDragger::OnTouchMoved(TouchInfo& touch) {
  // -1 means that no touch is reserved; moves of other fingers are dropped here.
  if (reservedTouchId != -1 && touch.id == reservedTouchId) OnDragging(touch);
}

void ArrowDragger::OnDragging(const TouchInfo& touch) {
  Arena* level = CurrentLevel();
  // Dragging can be switched off or the game stopped while the finger is still down, so this is
  // checked on every move.
  if (!level || !level->IsGameRunning() || !isDraggingEnabled) return;
  WeaponGeneral* weapon = level ? level->CurrentWeapon() : nullptr;
  Character* active = level ? level->ActiveCharacter() : nullptr;
  if (!weapon || !active) return;

  // The angle below comes from atan2 with x first. A drag straight left, d = (-100, 0), gives
  // -(-90 + 90) = 0, a throw to the right; straight right gives -180, a throw to the left.
  const engine::Vector2 d = touch.position - beginPosition;
  const float length = std::min(d.magnitude(), maxStretch);
  isStretchedEnough = length >= minStretch;
  // With the default 350 pixel limit, a 175 pixel drag gives 0.5 and so half the weapon's top
  // speed; anything past 350 stays at 1.
  const float ratio = maxStretch > 0 ? length / maxStretch : 0;
  const float maxSpeed = weapon->MaxSpeed();
  const float speed = ratio * maxSpeed;
  // Opposite to the drag, counter-clockwise from +x: -270 (drag down) to 90 (drag right).
  draggingShootingInfo.angle = -(std::atan2(d.x, d.y) * kRadiansToDegrees + 90);
  draggingShootingInfo.velocity = speed;

  const bool guided = IsTutorialTrajectoryDrawerEnabled();
  if (isStretchedEnough) {
    float scale = 1;
    if (!IsBirdsHunt()) {
      const float m = level->gameType == GameType::AppleShoot ? maxCameraScaleAppleLevel : maxCameraScale;
      // Grows evenly with the pull: base 1, ratio 0.5 and maximum 1.2 give 1 * (1 + 0.5 * 0.2) =
      // 1.1.
      scale = initialCameraScale * (1 + ratio * (m - 1));
      if (ArenaCamera* camera = Camera()) camera->SetScaleImmediately(scale);
    }
    set_IsGizmosEnabled(true);
    const engine::Vector3 start = active->WeaponReleasePosition();
    // The weapon still holds the previous step's aim: the preview trails the drag by one move.
    if (TrajectoryDrawer* drawer = PlayerDrawer())
      drawer->UpdateTrajectory(start, weapon->EmissionAngle() * kDegreesToRadians, speed, ratio);
    if (guided) {
      if (TrajectoryDrawer* guide = GuideDrawer())
        guide->UpdateTrajectory(start, playerShootingInfo.angle * kDegreesToRadians,
                                playerShootingInfo.velocity,
                                maxSpeed > 0 ? playerShootingInfo.velocity / maxSpeed : 0);
    }
    if (DraggerGizmos* gizmos = Gizmos()) {
      // The throw direction again, but as 0 to 360 for the label: a drag straight down gives -90 +
      // 180 = 90. It is a separate value from the stored aim angle.
      const float g = std::atan2(d.y, d.x) * kRadiansToDegrees + 180;
      gizmos->SetPosition(GizmoPosition(scale, g));
      // Both numbers are cut to whole ones, not rounded: a ratio of 0.578 shows as 57.
      gizmos->SetParametrs(static_cast<int>(std::clamp(ratio, 0.0f, 1.0f) * 100), static_cast<int>(g));
    }
  } else {
    // Pulling back under the minimum hides the label and previews again, while the touch stays
    // reserved and can still grow into a throw.
    set_IsGizmosEnabled(false);
  }

  if (guided) {
    const bool matched =
        std::abs(draggingShootingInfo.angle - playerShootingInfo.angle) < kGuideAngleTolerance &&
        std::abs(speed - playerShootingInfo.velocity) < kGuideSpeedTolerance;
    DraggerGizmos* gizmos = Gizmos();
    TrajectoryDrawer* guide = GuideDrawer();
    PaintDrawer(trajectoryDrawer.get(), matched ? greenColor : engine::Color::white());
    if (gizmos) gizmos->SetColor(matched ? greenColor : kLabelColor);
    // Runs after the branch above, so the guide is switched on for an unmatched aim even when the
    // drag is too short to throw.
    if (guide) guide->SetTrajectoryActive(!matched);
  }

  // Sent for short drags as well, so the character follows the finger from the first move.
  active->SetCurrentAngleAndVelocity(draggingShootingInfo, ratio, false);
}

void ArrowDragger::OnTouchEnded(TouchInfo& touch) {
  // Remembered before the id is cleared, because the throw below still depends on it.
  const bool reserved = reservedTouchId != -1 && touch.id == reservedTouchId;
  // An ended touch never aims again, whether or not dragging is on now.
  if (reserved) reservedTouchId = -1;
  if (isDraggingEnabled) {
    // Another finger lifting does not throw, nor does a drag that ended below the minimum.
    if (reserved && isStretchedEnough) ReleaseArrow();
    set_IsGizmosEnabled(false);
  }
  isPlayerDragging = false;
  // A touch that ends while the game runs cuts bird hunt's opening zoom short.
  if (Arena* level = CurrentLevel(); level && level->IsGameRunning()) level->SkipCameraZooming();
}

void ArrowDragger::ReleaseArrow() {
  // Both flags go off before the match is told, so a state that ReleaseWeapon sets is not
  // overwritten afterwards. The flag is set directly, not through the setter; OnTouchEnded hides
  // the previews itself right after.
  isStretchedEnough = false;
  isDraggingEnabled = false;
  if (Arena* level = CurrentLevel()) level->ReleaseWeapon();
}

// --- each physics step ---

void ArrowDragger::CustomUpdate(float deltaTime) {
  const Arena* level = CurrentLevel();
  Character* active = level ? level->ActiveCharacter() : nullptr;
  // Time counts only while a person could aim but holds no touch. It pauses otherwise, and a new
  // aim sets it back to zero.
  if (IsHumanTurn(active) && isDraggingEnabled && reservedTouchId == -1) {
    inactivityTime += deltaTime;
    if (inactivityTime >= inactivityLimit) {
      // Starting over makes the animation repeat after each further six idle seconds.
      inactivityTime = 0;
      active->StartInactivityAnimation();
    }
  }
  // Uses the stored references, so a physics step never creates a drawer; the guide moves only
  // while the tutorial applies.
  if (TrajectoryDrawer* drawer = trajectoryDrawer.get()) drawer->CustomUpdate(deltaTime);
  if (TrajectoryDrawer* guide = tutorialTrajectoryDrawer.get(); guide && IsTutorialTrajectoryDrawerEnabled())
    guide->CustomUpdate(deltaTime);
}
