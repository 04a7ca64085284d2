// The dotted preview of a throw: a row of dot sprites placed on the ballistic curve of the aimed
// shot, crawling slowly along it and shrinking with distance. The longer the drag, the more dots.
// The aimer owns two: the player's and, during the tutorial, the faint guide of the computer's shot.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"

class Arena;

class TrajectoryDrawer : public engine::Behaviour {
 public:
  // Each dot's scale shrinks by this per dot interval along the curve.
  static constexpr float kDotShrinkPerInterval = 0.03f;
  static constexpr float kTutorialDotScale = 1.2f;
  // Where the dots wait, spread out, before the first trajectory places them.
  static constexpr float kInitialDotSpacing = 50;

  // The match whose current weapon's gravity bends the path; set by the aimer that made it.
  engine::Ref<Arena> arena;

  // --- settings ---
  float dotsTimeInterval = 0.05f;  // seconds of flight between two dots
  int minDotsCount = 8;
  int maxDotsCount = 20;
  float dotsMoveSpeed = 1;          // dot intervals per second
  engine::TemplateRef dotTemplate;  // one dot: a toolkit sprite

  // --- state ---
  int dotsCount = 0;
  float moveTimeOffset = 0;  // 0..1
  engine::Vector3 startPosition;
  float angle = 0;     // radians
  float strength = 0;  // launch speed
  float timeOffset = 0;
  std::vector<engine::Ref<engine::vorlBaseSprite>> dots;
  bool IsTutorialDrawer = false;

  // Makes the dots under the drawer, all hidden; once.
  void Init();
  // A new aim: the dots follow it from the next update on. `ratio` (0..1) chooses how many show.
  void UpdateTrajectory(engine::Vector3 start, float angleRadians, float launchSpeed, float ratio);
  // Moves the dots along the curve; only while the drawer is shown.
  void CustomUpdate(float deltaTime);
  void PaintDots(engine::Color color);
  void SetTrajectoryActive(bool active);
  bool IsTrajectoryActive() const;

  // The point of the current curve `t` seconds after the launch, under `gravity` (units/s²).
  engine::Vector3 PointAtTime(float t, float gravity) const;
  // The gravity the dots fall by: the current weapon's, the standard one without a weapon.
  float CurrentGravity() const;
  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};
