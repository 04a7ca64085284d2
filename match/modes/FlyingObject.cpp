/*
 * Supplies the flight and hit plumbing that the bird hunt targets share. Init draws speed, side,
 * start point and wave; a derived UpdateObject then advances flyTime and calls FlyStep, which
 * removes the target once it is too far from the first fighter. Weapons arrive through
 * OnTriggerEnter and blasts through ApplyExlosionForce, and both end in virtual methods that do
 * nothing here.
 */
#include "match/modes/FlyingObject.h"

#include <algorithm>
#include <cmath>

#include "combat/fighter/Character.h"
#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/modes/LevelBirdsHunt.h"

namespace {
// FlyStep divides by the period, so DrawWave never lets it fall below this.
constexpr float kMinPeriod = 0.1f;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

bool FlyingObject::OnCollision(const CollisionInfo& /*hit*/) { return true; }
void FlyingObject::ApplyDamage(const CollisionInfo& /*hit*/) {}
void FlyingObject::ApplyForce(float /*force*/, engine::ForceMode /*mode*/, const CollisionInfo& /*hit*/) {}

// Only reports whether the target is in reach; it applies no damage.
bool FlyingObject::IsAffectedInRadius(engine::Vector3 position, float radius) {
  return !AffectedObjects(position, radius).empty();
}

std::vector<engine::Ref<engine::Collider>> FlyingObject::AffectedObjects(engine::Vector3 position,
                                                                         float radius) {
  affectedObjects.clear();
  engine::Collider* body = bodyCollider.get();
  if (!body) {
    engine::Log::Error("bodyCollider is NULL");
    return affectedObjects;
  }
  // Depth is ignored and squares are compared, so no root is needed. Offsets of 30 and 40 with
  // radius 50 give 2500 against 2500, which counts as reached.
  auto within = [&](engine::Vector3 p) {
    const float dx = p.x - position.x, dy = p.y - position.y;
    return dx * dx + dy * dy <= radius * radius;
  };
  if (within(body->ClosestPointOnBounds(position)) || within(body->transform()->position()))
    affectedObjects.emplace_back(body);
  return affectedObjects;
}

float FlyingObject::CentreX() const {
  const LevelBirdsHunt* owner = level.get();
  const Character* first = owner ? owner->CharacterFirst() : nullptr;
  return first ? first->transform()->position().x : 0;
}

void FlyingObject::DrawWave() {
  LevelBirdsHunt* owner = level.get();
  engine::RandomGenerator fallback;
  engine::RandomGenerator& random = owner ? owner->MatchRandom() : fallback;
  currentPeriod = std::max(random.Range(periodMin, periodMax), kMinPeriod);
  currentAmplitude = random.Range(amplitudeMin, amplitudeMax);
}

void FlyingObject::Init(LevelBirdsHunt* owner) {
  speedMultiplier = 1;
  // Must be set before CentreX and DrawWave run below, as both read the level.
  level = owner;
  isFlying = true;
  engine::RandomGenerator fallback;
  engine::RandomGenerator& random = owner ? owner->MatchRandom() : fallback;
  const float waves = owner ? static_cast<float>(owner->WavesCount()) : 0;
  // Each wave adds speed up to the limit: a draw of 300 at three waves gives 600, while 380 at
  // seven would give 1080 and is cut to 1000.
  currentVelocityX =
      std::min(random.Range(velocityXMin, velocityXMax) + velocityIncreaseByWave * waves, velocityLimit);
  set_IsFlipped(random.value() > 0.5f);
  float x = random.Range(spotPositionXMin, spotPositionXMax);
  // A flipped target starts left of the centre and flies right; the others start right and fly
  // left. With the centre at 200 and a draw of 1500, the starts are -1300 and 1700. The draw
  // should stay below edgeWidth, or the first FlyStep removes the target.
  if (isFlipped) x = -x;
  x += CentreX();
  const float y = random.Range(spotPositionYMin, spotPositionYMax);
  transform()->set_position({x, y, 0});
  startPosition = {x, y, 0};
  DrawWave();
  flyTime = 0;
  currentGold = goldMax > goldMin ? random.Range(goldMin, goldMax) : goldMin;
}

void FlyingObject::set_IsFlipped(bool value) {
  isFlipped = value;
  transform()->set_localRotation(engine::Quaternion::Euler(0, value ? 180.0f : 0.0f, 0));
}

void FlyingObject::Disabled() { isFlying = false; }

void FlyingObject::UpdateObject(float /*deltaTime*/) {}

void FlyingObject::FlyStep(float deltaTime) {
  engine::Transform* t = transform();
  engine::Vector3 p = t->position();
  // The height swings around the start height but stays in the spawn band: 1050 plus 120 is held
  // at 1100. The inner max keeps the upper bound from falling below the lower one, which
  // std::clamp requires.
  p.y = std::clamp(startPosition.y + currentAmplitude * std::sin(flyTime * kTwoPi / currentPeriod),
                   spotPositionYMin, std::max(spotPositionYMin, spotPositionYMax));
  p.x += (isFlipped ? 1.0f : -1.0f) * currentVelocityX * deltaTime;
  t->set_position(p);
  if (std::fabs(p.x - CentreX()) > edgeWidth) {
    // Flight ends before removal, and Bird checks isFlying after the step to see that it left the
    // zone.
    Disabled();
    Remove();
  }
}

void FlyingObject::Remove() {
  if (LevelBirdsHunt* owner = level.get()) owner->RemoveFlyObject(this);
  engine::Object::Destroy(gameObject());
}

void FlyingObject::ApplyExlosionForce(const ExplosionInfo& /*info*/) {
  DamageApplied(FlyingObjectDamageType::Fire, {0, 1});
}

void FlyingObject::DamageApplied(FlyingObjectDamageType /*type*/, engine::Vector2 /*direction*/) {}

// Searches from the collider's own object up to the root and returns the first weapon found, or
// null.
WeaponGeneral* FlyingObject::WeaponOf(const engine::Collider* other) {
  if (!other) return nullptr;
  for (const engine::Transform* t = other->transform(); t; t = t->parent())
    for (ICollidable* collidable : t->gameObject()->GetComponents<ICollidable>())
      if (auto* weapon = dynamic_cast<WeaponGeneral*>(collidable)) return weapon;
  return nullptr;
}

void FlyingObject::OnTriggerEnter(engine::Collider* other) {
  // Once a target stops flying, further trigger contacts are ignored.
  if (!isFlying || !other) return;
  if (WeaponGeneral* weapon = WeaponOf(other)) WeaponEntered(*weapon, *other);
}

void FlyingObject::WeaponEntered(WeaponGeneral& /*weapon*/, engine::Collider& /*other*/) {}
