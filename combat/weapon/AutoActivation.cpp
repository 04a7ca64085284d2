/*
 * Decides, one shot at a time, whether and when a weapon's special goes off by itself.
 * AutoActivationEnabled has to run first; CalculateActivationTime then turns the launch and the
 * enemy's position into a threshold, and IsNeedActivate compares the flight with it. The three
 * share isActivationEnabled: the peak rule may clear it while calculating, and the derived checks
 * answer false while it is clear.
 */
#include "combat/weapon/AutoActivation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/Arena.h"
#include "combat/ArenaFloor.h"
#include "combat/aim/Ballistics.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/Random.h"

bool AutoActivation::AutoActivationEnabled(ShootType shootType) {
  // The chance is drawn only if the shot type fits. With activatePossibility 0.5, a draw of 0.3
  // arms the rule and 0.7 does not.
  isActivationEnabled = (activateShootType == ShootType::None || activateShootType == shootType) &&
                        engine::Random::value() <= activatePossibility;
  return isActivationEnabled;
}

void AutoActivation::CalculateActivationTime(WeaponGeneral& /*weapon*/, Arena* /*level*/,
                                             engine::Vector3 /*startPosition*/,
                                             engine::Vector3 /*enemyPosition*/) {}

bool AutoActivation::IsNeedActivate(engine::Vector3 /*position*/, engine::Vector3 /*enemyPosition*/,
                                    float /*deltaTime*/) {
  return false;
}

// --- after the peak ---

void PeakAutoActivation::CalculateActivationTime(WeaponGeneral& weapon, Arena* /*level*/,
                                                 engine::Vector3 /*startPosition*/,
                                                 engine::Vector3 /*enemyPosition*/) {
  const float peak = weapon.GetTimeForTrajectoryPeak();
  // Without a positive peak time there is no moment to count from, so the rule disarms itself for
  // this shot.
  if (peak > 0) {
    activationTime = peak + engine::Random::Range(minTimeAfterPeak, maxTimeAfterPeak);
  } else {
    isActivationEnabled = false;
  }
}

bool PeakAutoActivation::IsNeedActivate(engine::Vector3 /*position*/, engine::Vector3 /*enemyPosition*/,
                                        float deltaTime) {
  if (!isActivationEnabled) return false;
  // activationTime is a countdown, so each call must pass only the time since the previous one. A
  // start value of 1.2 fires once more than 1.2 has been passed in.
  activationTime -= deltaTime;
  return activationTime < 0;
}

// --- near the enemy ---

void RadialAutoActivation::CalculateActivationTime(WeaponGeneral& /*weapon*/, Arena* /*level*/,
                                                   engine::Vector3 /*startPosition*/,
                                                   engine::Vector3 /*enemyPosition*/) {
  // Drawn once per shot, so the radius stays fixed while the weapon flies.
  activationRadius = engine::Random::Range(minRadius, maxRadius);
}

bool RadialAutoActivation::IsNeedActivate(engine::Vector3 position, engine::Vector3 enemyPosition,
                                          float /*deltaTime*/) {
  return isActivationEnabled && engine::Vector3::Distance(position, enemyPosition) < activationRadius;
}

// --- past a line near the enemy ---

void HorizontalAutoActivation::CalculateActivationTime(WeaponGeneral& /*weapon*/, Arena* /*level*/,
                                                       engine::Vector3 start, engine::Vector3 enemyPosition) {
  startPosition = start;
  activationPositionX =
      engine::Random::Range(enemyPosition.x - activationWidth / 2, enemyPosition.x + activationWidth / 2);
}

bool HorizontalAutoActivation::IsNeedActivate(engine::Vector3 position, engine::Vector3 /*enemyPosition*/,
                                              float /*deltaTime*/) {
  if (!isActivationEnabled) return false;
  // Compares the starting side with the present one, so a fast weapon that jumps the line between
  // two calls still counts. From x 0 with the line at 600, 590 gives false and 640 true.
  return (startPosition.x > activationPositionX && position.x <= activationPositionX) ||
         (startPosition.x < activationPositionX && position.x >= activationPositionX);
}

// --- coming down near the enemy ---

void VerticalAutoActivation::CalculateActivationTime(WeaponGeneral& weapon, Arena* level,
                                                     engine::Vector3 startPosition,
                                                     engine::Vector3 enemyPosition) {
  float top = enemyPosition.y + activationHeightOffset + activationHeight;
  float base = enemyPosition.y + activationHeightOffset;
  if (const float peak = weapon.GetTimeForTrajectoryPeak(); peak > 0) {
    const float height = weapon.GetPositionYForTime(peak, startPosition.y);
    // A peak below the band's top lowers the top, or the line could lie at a height the shot never
    // reaches.
    if (height < top) top = height;
  }
  const ArenaFloor* location = level ? level->Floor() : nullptr;
  if (location) {
    // A floor that the shot comes down onto exactly where it lies raises the band's lower edge to
    // it; the last such floor wins.
    for (float h : location->GetFloorHeightsForRange(enemyPosition.x, startPosition.x)) {
      const auto times = weapon.GetTimeToPositionY(startPosition.y, h);
      if (!times) continue;
      const float t = ballistics::MinPositiveValue(*times);
      if (t == std::numeric_limits<float>::max()) continue;  // only behind the launch
      const float x = weapon.GetPositionXForTime(t, startPosition.x);
      if (location->GetPositionOnFloor(x).y == h) base = h;
    }
  }
  activationPositionY = engine::Random::Range(std::min(base + 50, top), top);
}

bool VerticalAutoActivation::IsNeedActivate(engine::Vector3 position, engine::Vector3 enemyPosition,
                                            float /*deltaTime*/) {
  return isActivationEnabled && std::abs(position.x - enemyPosition.x) <= activationDistance &&
         position.y < activationPositionY;
}
