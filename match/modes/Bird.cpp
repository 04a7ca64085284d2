/*
 * Takes a bird from flight through its fall to the meat it leaves. A weapon hit passes through
 * WeaponEntered, OnCollision and ApplyDamage to DamageApplied, which clears isFlying and hands the
 * body to physics. The next UpdateObject sees that, marks the bird killed, adds time and schedules
 * EmitMeat. A bird that crosses the edge is marked removed instead and skips all of this.
 */
#include "match/modes/Bird.h"

#include <algorithm>
#include <cmath>

#include "combat/ArenaFloor.h"
#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/WeaponGeneral.h"
#include "foundation/core/Scheduler.h"
#include "match/modes/LevelBirdsHunt.h"
#include "match/modes/LevelTimer.h"
#include "match/tutorial/TutorialManager.h"
#include "profile/StatisticsManager.h"

void Bird::Awake() {
  // Both looks start from their set-up: the flapping bird shows, the fallen one hides.
  if (engine::vorlSprite* fly = birdRendererAnimationFly.get()) fly->gameObject()->SetActive(true);
  if (engine::vorlSprite* dead = birdRendererAnimationDead.get()) dead->gameObject()->SetActive(false);
  // Kinematic and without gravity, so that FlyStep alone moves the bird until DamageApplied
  // releases the body.
  if (engine::Rigidbody* body = birdRagdollDead.get()) {
    body->set_isKinematic(true);
    body->set_useGravity(false);
  }
  if (engine::Collider* solid = deadCollider.get()) solid->set_enabled(false);
}

void Bird::Init(LevelBirdsHunt* owner) {
  FlyingObject::Init(owner);
  currentAnimation = kFlyAnimation;
  animationTime = 0;
}

// Accepts hits only in flight, so a weapon touching a fallen bird does not reach ApplyDamage
// through WeaponEntered.
bool Bird::OnCollision(const CollisionInfo& /*hit*/) { return isFlying; }

void Bird::ApplyDamage(const CollisionInfo& hit) {
  DamageApplied(FlyingObjectDamageType::None, {hit.direction.x, hit.direction.y});
  // Only a weapon's own hit ends the tutorial, not a blast or damage over time.
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist();
      tutorials && tutorials->IsBirdsGameTutorialInProgress())
    tutorials->set_IsBirdsGameTutorialInProgress(false);
}

void Bird::WeaponEntered(WeaponGeneral& weapon, engine::Collider& other) {
  CollisionInfo hit;
  hit.collider = &other;
  hit.otherCollider = bodyCollider.get();
  hit.position = other.ClosestPointOnBounds(transform()->position());
  // The weapon's direction of travel becomes the direction of the bird's push in DamageApplied.
  hit.direction = weapon.Velocity().normalized();
  hit.fatality = weapon.weaponType;
  if (OnCollision(hit)) ApplyDamage(hit);
}

// Three states: killed or removed birds do nothing, flying ones move and flap, and one that has
// just been hit is settled once.
void Bird::UpdateObject(float deltaTime) {
  if (isKilled || isRemoved) return;
  if (isFlying) {
    flyTime += deltaTime;
    if (flyTime > currentPeriod) {
      // The remainder is carried over: 3.02 s in a 3 s period leaves 0.02 s. The sine is near zero
      // at the end of a period, so the new height and period join the old path without a visible
      // jump.
      flyTime -= currentPeriod;
      DrawWave();
    }
    FlyStep(deltaTime);
    // Over the edge it went: a bird that leaves the zone gives neither time nor coins.
    if (!isFlying) {
      isRemoved = true;
      return;
    }
    AdvanceLook(deltaTime);
    return;
  }
  // Set first so that the time bonus and the delayed call below happen only once per bird.
  isKilled = true;
  LevelBirdsHunt* owner = level.get();
  if (owner) {
    // No time is added once the level has finished, but the meat is still scheduled.
    if (LevelTimer* timer = owner->CachedTimer(); timer && !owner->IsLevelFinished())
      timer->AddTime(owner->MatchRandom().Range(timeAddMin, timeAddMax));
  }
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { EmitMeat(); }), destroyBirdDelay);
}

void Bird::AdvanceLook(float deltaTime) {
  animationTime += deltaTime;
  const auto frames = static_cast<int>(flyFrames.size());
  if (engine::vorlSprite* fly = birdRendererAnimationFly.get(); fly && frames > 0 && flapPeriod > 0) {
    // The position within the beat picks the frame: with two frames and 0.3 s, 0.1 s gives 0.67,
    // frame 0, and 0.2 s gives 1.33, frame 1. The remainder below keeps the index in range should
    // rounding reach the frame count.
    const int frame =
        static_cast<int>(std::fmod(animationTime, flapPeriod) / flapPeriod * static_cast<float>(frames));
    if (const auto& picture = flyFrames[static_cast<size_t>(frame % frames)]) fly->SetSprite(picture, 0);
  }
}

// The first hit scores, bleeds and drops the bird. Later hits find isFlying false and can only
// change the look, so a fallen bird may still catch fire or be shocked without scoring again.
void Bird::DamageApplied(FlyingObjectDamageType type, engine::Vector2 direction) {
  LevelBirdsHunt* owner = level.get();
  if (isFlying) {
    if (owner) owner->IncreaseScore(1);
    const engine::Vector3 at = transform()->position();
    if (bloodTemplate && owner) {
      if (engine::GameObject* blood = engine::Instantiate(bloodTemplate, owner->FXsTransform())) {
        blood->transform()->set_position(at);
        engine::Object::Destroy(blood, effectLifetime);
      }
    }
    // This is the signal UpdateObject waits for to start the kill sequence.
    isFlying = false;
    startPosition = at;
    if (engine::vorlSprite* fly = birdRendererAnimationFly.get()) fly->gameObject()->SetActive(false);
    if (engine::vorlSprite* dead = birdRendererAnimationDead.get()) dead->gameObject()->SetActive(true);
    currentAnimation = "";
    if (engine::Collider* solid = deadCollider.get()) solid->set_enabled(true);
    if (engine::Rigidbody* body = birdRagdollDead.get()) {
      // Released from kinematic before the velocity is set, so that the push acts on a body
      // physics is moving.
      body->set_isKinematic(false);
      body->set_useGravity(true);
      const float speed = owner ? owner->MatchRandom().Range(velocityImpulseMin, velocityImpulseMax) : 0;
      // A hit without a direction (damage over time) gives no push.
      const engine::Vector2 d = direction.normalized();
      // A direction of (3, 4) becomes (0.6, 0.8), which at speed 500 gives a velocity of (300,
      // 400).
      body->set_velocity({d.x * speed, d.y * speed, 0});
    }
  }
  if (engine::vorlSprite* dead = birdRendererAnimationDead.get()) {
    // Other damage types leave the animation name as it was, which after a plain first hit is
    // empty.
    if (type == FlyingObjectDamageType::Electricity) {
      currentAnimation = kShockAnimation;
      dead->set_color(engine::Color(0.75f, 0.9f, 1.0f, 1));
    } else if (type == FlyingObjectDamageType::Fire) {
      currentAnimation = kFireAnimation;
      dead->set_color(engine::Color(0.45f, 0.3f, 0.25f, 1));
    }
  }
  animationTime = 0;
}

void Bird::EmitMeat() {
  LevelBirdsHunt* owner = level.get();
  if (owner) {
    // Equal or reversed bounds pay goldMin without a random draw.
    if (StatisticsManager* stats = owner->Stats())
      stats->AddCoins(goldMax > goldMin ? owner->MatchRandom().Range(goldMin, goldMax) : goldMin);
    if (birdMeat) {
      const engine::Rigidbody* body = birdRagdollDead.get();
      // Taken from the ragdoll body where there is one, because physics has moved it since the
      // hit.
      engine::Vector3 at = body ? body->position() : transform()->position();
      // The meat lies on the ground, wherever the body came to rest.
      if (const ArenaFloor* floor = owner->Floor()) at.y = std::max(at.y, floor->GetPositionOnFloor(at.x).y);
      if (engine::GameObject* meat = engine::Instantiate(birdMeat, owner->FXsTransform())) {
        meat->transform()->set_position({at.x, at.y, 0});
      }
    }
    // The level drops its entry before the object is destroyed.
    owner->RemoveFlyObject(this);
  }
  isRemoved = true;
  engine::Object::Destroy(gameObject());
}
