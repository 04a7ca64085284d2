// The player's aim: a drag on the game field pulls the shot like a slingshot. The touch's start is
// the anchor; the throw goes opposite to the drag, and the drag's length (50 to 350 pixels) sets
// the speed. While aiming, the view widens, a dotted preview follows the aim and a label near the
// thrower shows power and angle; letting go of a long-enough drag throws. A touch while aiming is
// off and the weapon flies activates the weapon. During the tutorial a faint second preview shows
// the computer's shot and the aim turns green once the player matches it.
//
// One per match, under the match controller, which calls CustomUpdate each physics step and
// switches dragging on and off.
#pragma once

#include "combat/aim/LevelAimer.h"
#include "combat/fighter/ShootingInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"

namespace engine {
class Camera;
}
class ArenaCamera;
class Character;
class DraggerGizmos;
class Arena;
class TouchInfo;
class TrajectoryDrawer;

class ArrowDragger : public LevelAimer {
 public:
  static constexpr float inactivityLimit = 6.0f;  // seconds
  static constexpr float depthGizmos = -400;
  // The label's colour while the aim does not match a guide: 8-bit (121, 60, 132).
  static constexpr engine::Color kLabelColor{0.4745098f, 0.23529412f, 0.5176471f, 1};
  // A tutorial aim matches the guide closer than these (strictly).
  static constexpr float kGuideAngleTolerance = 1;
  static constexpr float kGuideSpeedTolerance = 50;
  static constexpr float kDefaultGizmoVerticalOffset = 350;

  // --- settings ---
  engine::TemplateRef trajectoryDrawerTemplate;       // every mode but apple shoot
  engine::TemplateRef trajectoryDrawerAppleTemplate;  // apple shoot
  engine::Ref<engine::vorlBaseSprite> gizmoSprite;    // its bounds size places the label
  float gizmoVerticalOffset = 250;                    // along the body's local x; Awake makes it 350
  float maxCameraScale = 1.2f;
  float maxCameraScaleAppleLevel = 1.2f;
  engine::Color greenColor{0.36f, 0.8f, 0.2f, 1};
  float minStretch = 50;   // pixels; shorter drags do not throw
  float maxStretch = 350;  // pixels; longer drags count as this
  float tutorialTrajectoryDrawerAlpha = 0.6f;

  void Init(Arena* arena, ArenaCamera* cameraController) override;

  bool IsDraggingEnabled() const override { return isDraggingEnabled; }
  // A change to false hides the player's preview.
  void set_IsDraggingEnabled(bool value);
  void SetDraggingEnabled(bool enabled) override { set_IsDraggingEnabled(enabled); }
  bool IsGizmosEnabled() const { return isGizmosEnabled; }
  // On a change: the label shows (never in bird hunt) or hides; hiding hides both previews.
  void set_IsGizmosEnabled(bool value);
  bool IsPlayerDragging() const { return isPlayerDragging; }

  // Each physics step: the idle reaction of a player who does not aim, and the previews' crawl.
  void CustomUpdate(float deltaTime);
  void UpdateAimer(float deltaTime) override { CustomUpdate(deltaTime); }
  // Forgets the touch being dragged and hides the label and previews.
  void CancelTouch() override;
  // Throws with the aim made: dragging goes off until the match enables it again.
  void ReleaseArrow();
  // How the drags' throws are meant to land and whether the weapon may fire its special by
  // itself; the drag sets only the angle and the speed. A person's drag keeps the plain kind.
  void SetDragShotKind(ShootType type, bool autoActivation) {
    draggingShootingInfo.type = type;
    draggingShootingInfo.autoActivation = autoActivation;
  }
  // The guide of the computer's shot shows in the first versus-computer matches and until the
  // first fruit of apple shoot.
  bool IsTutorialTrajectoryDrawerEnabled() const;
  // The world point under a screen position (pixels), through the game camera.
  engine::Vector2 ConvertedTouchPosition(float x, float y) const;
  // Where the label goes (screen pixels, depth below the HUD) for the camera scale and the throw
  // direction g (degrees).
  engine::Vector3 GizmoPosition(float scale, float g) const;

  // --- state, read by the match and the tests ---
  engine::Vector2 BeginPosition() const { return beginPosition; }
  int ReservedTouchId() const { return reservedTouchId; }
  bool IsStretchedEnough() const { return isStretchedEnough; }
  const ShootingInfo& DraggingShootingInfo() const { return draggingShootingInfo; }
  const ShootingInfo& PlayerShootingInfo() const { return playerShootingInfo; }
  float InitialCameraScale() const { return initialCameraScale; }
  float InactivityTime() const { return inactivityTime; }
  TrajectoryDrawer* PlayerTrajectoryDrawer() const;
  TrajectoryDrawer* TutorialTrajectoryDrawer() const;
  DraggerGizmos* Gizmos();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTouchBegan(TouchInfo& touch);
  void OnTouchMoved(TouchInfo& touch);
  void OnTouchEnded(TouchInfo& touch);
  void OnDragging(const TouchInfo& touch);

  Arena* CurrentLevel() const;
  ArenaCamera* Camera() const;
  // The game camera's screen camera: what the player sees the field through.
  const engine::Camera* GameScreenCamera() const;
  bool IsBirdsHunt() const;
  static bool IsHumanTurn(const Character* active);
  // The drawers, made from the mode's template under the aimer on first use.
  TrajectoryDrawer* PlayerDrawer();
  TrajectoryDrawer* GuideDrawer();
  TrajectoryDrawer* MakeDrawer(bool isTutorial);
  // The screen point of the body's local point, at the label's depth.
  engine::Vector3 BodyScreenPoint(const Character& active, float localX) const;
  static void PaintDrawer(TrajectoryDrawer* drawer, engine::Color color);

  engine::Vector2 beginPosition;
  int reservedTouchId = -1;
  bool isStretchedEnough = false;
  bool isDraggingEnabled = false;
  ShootingInfo draggingShootingInfo;
  float initialCameraScale = 1;
  engine::Ref<ArenaCamera> cameraController;
  engine::Ref<Arena> arena;
  engine::Ref<DraggerGizmos> cachedGizmos;
  engine::Ref<TrajectoryDrawer> trajectoryDrawer;
  engine::Ref<TrajectoryDrawer> tutorialTrajectoryDrawer;
  float inactivityTime = 0;
  bool isGizmosEnabled = false;
  ShootingInfo playerShootingInfo;
  bool isPlayerDragging = false;
  engine::Subscriptions touchSubscriptions;
  bool missingDrawerReported_ = false;
};
