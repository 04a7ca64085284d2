/*
 * Runs the apple from hanging on a body to being smashed. Trigger contacts, direct collisions and
 * blasts all end in the parameterless ApplyDamage, where isDestroyed lets the score, coins, effect
 * and sound happen only once. The owning level supplies the score, statistics and random numbers;
 * without it the fruit is still smashed, but nothing is scored or paid.
 */
#include "match/modes/Apple.h"

#include "audio/AudioManager.h"
#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "match/modes/LevelAppleShoot.h"
#include "match/tutorial/TutorialManager.h"
#include "profile/StatisticsManager.h"

// Automatic anchors are switched on before the body is connected, so the fruit must already be in
// its place when this is called.
void Apple::AttachedToBody(engine::Rigidbody* rigidBody) {
  if (engine::HingeJoint* hinge = joint.get()) {
    hinge->set_autoConfigureConnectedAnchor(true);
    hinge->set_connectedBody(rigidBody);
  }
  onHead = true;
}

void Apple::DestroyJoint() {
  // Removed immediately rather than deferred, so the hinge no longer holds the fruit when the
  // impulse below is applied.
  if (engine::HingeJoint* hinge = joint.get()) engine::Object::DestroyImmediate(hinge);
  joint.reset();
  onHead = false;
  if (engine::Rigidbody* rb = body.get()) {
    rb->AddForce({forceCoeficent, 0, 0}, engine::ForceMode::Impulse);
    // With the default 200 and 50 the spin is -4 about x; a zero divider gives no spin instead of
    // a division by zero.
    rb->set_angularVelocity({forceDivider != 0 ? -forceCoeficent / forceDivider : 0, 0, 0});
  }
}

void Apple::ApplyDamage() {
  if (isDestroyed) return;
  // Set before any side effect, so a repeated hit returns at the top.
  isDestroyed = true;
  onHead = false;
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist();
      tutorials && tutorials->IsAppleGameTutorialInProgress())
    tutorials->set_IsAppleGameTutorialInProgress(false);
  LevelAppleShoot* owner = level.get();
  if (owner) {
    owner->IncreaseScore(1);
    if (StatisticsManager* stats = owner->Stats())
      stats->AddCoins(coinsMax > coinsMin ? owner->MatchRandom().Range(coinsMin, coinsMax) : coinsMin);
  }
  if (appleDestroyEffectTemplate) {
    if (engine::GameObject* effect =
            engine::Instantiate(appleDestroyEffectTemplate, owner ? owner->FXsTransform() : nullptr)) {
      effect->transform()->set_position(transform()->position());
      engine::Object::Destroy(effect, effectLifetime);
    }
  }
  AudioManager::PlayAudioWithKey("apple_destroy");
  engine::Object::Destroy(gameObject());
}

bool Apple::OnCollision(const CollisionInfo& /*hit*/) {
  onHead = false;
  ApplyDamage();
  return false;
}

// Stays empty because OnCollision has already smashed the fruit.
void Apple::ApplyDamage(const CollisionInfo& /*hit*/) {}
void Apple::ApplyForce(float /*force*/, engine::ForceMode /*mode*/, const CollisionInfo& /*hit*/) {}

std::vector<engine::Ref<engine::Collider>> Apple::AffectedObjects(engine::Vector3 position, float radius) {
  affectedObjects.clear();
  if (isDestroyed) return affectedObjects;
  for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>()) {
    if ((collider->ClosestPointOnBounds(position) - position).magnitude() <= radius) {
      affectedObjects.emplace_back(collider);
      // One collider in reach is enough, as the whole fruit is smashed or not at all.
      break;
    }
  }
  return affectedObjects;
}

// Asking has a side effect: a hit smashes the fruit, and a second call then returns false because
// AffectedObjects is empty once it is destroyed.
bool Apple::IsAffectedInRadius(engine::Vector3 position, float radius) {
  if (AffectedObjects(position, radius).empty()) return false;
  ApplyDamage();
  return true;
}

void Apple::OnTriggerEnter(engine::Collider* other) {
  if (isDestroyed || !other) return;
  CollisionInfo hit;
  hit.collider = appleDestroyCollider.get();
  hit.otherCollider = other;
  hit.position = other->transform()->position();
  // Climbs from the collider that entered to the root, since the weapon component may sit on a
  // parent. Another collidable that accepts the hit ends the search, and the fruit stays whole.
  for (engine::Transform* t = other->transform(); t; t = t->parent()) {
    for (ICollidable* collidable : t->gameObject()->GetComponents<ICollidable>()) {
      if (dynamic_cast<WeaponGeneral*>(collidable)) {
        ApplyDamage();
        return;
      }
      if (collidable->OnCollision(hit)) return;
    }
  }
}
