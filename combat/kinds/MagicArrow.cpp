/*
 * A tap picks the nearer fighter and then leaves a hole, pushes a fighter in finish-him, blasts in
 * two of the game types, or starts the vortex. The vortex runs in the physics step over the
 * fighter's ragdoll bodies: spin inwards for rotationTime, lift, then slam down. The landing event
 * applies the damage and removes the arrow. ReleaseFighter gives back gravity, layer and the
 * ability to recover, so every way out of a running vortex has to pass through it.
 */
#include "combat/kinds/MagicArrow.h"

#include <cmath>

#include "combat/Arena.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "fatalities/ExplodeComponent.h"

namespace {
// Leaves z out, so a difference in depth does not count as distance.
float Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void SetLayer(engine::Rigidbody& body, std::string_view layer) {
  body.gameObject()->set_layer(engine::LayerMask::NameToLayer(std::string(layer)));
}
}  // namespace

// --- the building blocks ---

void MagicArrow::CreateHoleEffect() {
  // Without a template holeEffect stays empty, and the later clean-ups find nothing to destroy.
  if (!holeActivationEffect) return;
  Arena* current = level.get();
  engine::GameObject* hole = engine::Instantiate(holeActivationEffect, current ? current->transform() : nullptr);
  if (!hole) return;
  hole->transform()->set_position(Position());
  holeEffect = hole;
}

engine::Routine MagicArrow::DestroySequence(float delay) {
  co_await engine::WaitForSeconds(delay);
  // The hole is looked up after the wait, since it may have gone in the meantime.
  if (engine::GameObject* hole = holeEffect.get()) Destroy(hole);
  Remove();
}

void MagicArrow::HolePath() {
  // Zero scale hides the arrow while its object lives on, which the delayed removal below needs.
  transform()->set_localScale({0, 0, 0});
  CreateHoleEffect();
  if (engine::Collider* c = weaponCollider.get()) c->set_enabled(false);
  Disabled(false);
  StartRoutine(DestroySequence(kHoleLifetime));
}

// The short way out: one push from the arrow's position, no hole and no delay.
void MagicArrow::FinishPath(Character& fighter) {
  ExplosionInfo info;
  info.position = Position();
  info.radius = activationRadius;
  info.weaponType = weaponType;
  fighter.ApplyExlosionForce(info);
  Disabled(false);
  Remove();
}

// --- the tap ---

void MagicArrow::OnTapActivation() {
  Arena* lvl = level.get();
  Character* one = lvl ? lvl->CharacterFirst() : nullptr;
  Character* two = lvl ? lvl->CharacterSecond() : nullptr;
  const engine::Vector3 at = Position();
  // A missing fighter counts as infinitely far, so the other one is chosen; with both missing the
  // tie yields the second, which is null.
  const float d1 = one ? Distance2D(one->transform()->position(), at) : INFINITY;
  const float d2 = two ? Distance2D(two->transform()->position(), at) : INFINITY;
  // The smaller distance decides; a tie takes the second fighter.
  Character* nearest = d1 < d2 ? one : two;
  const float distance = d1 < d2 ? d1 : d2;
  nearestCharacter = nearest;

  // This side starts no vortex and does not check the radius: it shows the push or the hole.
  if (IsOnlineSecondary()) {
    if (nearest && nearest->IsFinishHim()) {
      FinishPath(*nearest);
    } else {
      HolePath();
    }
  } else if (lvl && (lvl->gameType == GameType::AppleShoot || lvl->gameType == GameType::BirdsHunt)) {
    transform()->set_localScale({0, 0, 0});
    CreateHoleEffect();
    weapon_kind::Blast(*this, true, true);
    if (engine::Collider* c = weaponCollider.get()) c->set_enabled(false);
    Disabled(false);
    StartRoutine(DestroySequence(kHoleLifetime));
  } else if (!nearest || distance > activationRadius) {
    // The radius is inclusive: with activationRadius at 100 a fighter at 100 is caught and one at
    // 101 is not.
    HolePath();
  } else if (nearest->IsFinishHim()) {
    FinishPath(*nearest);
  } else {
    StartVortex(*nearest, distance);
  }
  weapon_kind::Play("alien_probe_idle");
  weapon_kind::Play("magic_arrow_activation_1");
}

void MagicArrow::StartVortex(Character& fighter, float distance) {
  transform()->set_localScale({0, 0, 0});
  fighter.ApplyCharacterRagdoll(true);
  nearestCharacterRigidbodies.clear();
  for (engine::Rigidbody* body : fighter.RagdollRigidbodies())
    if (body) nearestCharacterRigidbodies.emplace_back(body);
  // The first body in the list is the one steered; the rest are dragged after it.
  engine::Rigidbody* root = nearestCharacterRigidbodies.empty() ? nullptr : nearestCharacterRigidbodies[0].get();
  if (!root) {
    // A fighter without a ragdoll cannot be spun: the tap leaves the hole.
    HolePath();
    return;
  }
  // Stays set until ReleaseFighter clears it.
  fighter.ForceNotRestore = true;
  root->set_useGravity(false);
  rotateArcher = true;
  const engine::Vector3 at = Position();
  rotationRadius = Distance2D(root->position(), at);
  // The angle's x comes from the second body.
  const engine::Rigidbody* second =
      nearestCharacterRigidbodies.size() > 1 ? nearestCharacterRigidbodies[1].get() : root;
  rotationAngle = std::atan2(root->position().y - at.y, second->position().x - at.x);
  // The rate at which the radius shrinks: a distance of 200 over 2 seconds gives 100 a second,
  // which brings the fighter close to the centre as the spin ends. A zero time gives no pull
  // instead of a division by zero.
  centriperalVelocity = rotationTime > 0 ? distance / rotationTime : 0;
  for (const engine::Ref<engine::Rigidbody>& ref : nearestCharacterRigidbodies) {
    if (engine::Rigidbody* body = ref.get()) {
      body->set_interpolation(engine::RigidbodyInterpolation::Extrapolate);
      SetLayer(*body, "IgnoreCollisions");
    }
  }
  // The arrow's position is the centre of the spin and is read again on each step, so its body
  // must hold still.
  if (engine::Rigidbody* own = CachedRigidbody()) own->set_isKinematic(true);
  if (engine::Collider* c = weaponCollider.get()) c->set_enabled(false);
  CreateHoleEffect();
  // These two flags arm OnGroundImpact for one landing.
  isTapActivated = true;
  isDamageApplied = false;
}

// --- the vortex, each physics step ---

void MagicArrow::UpdatePhysicalWeapon(float deltaTime) {
  WeaponGeneral::UpdatePhysicalWeapon(deltaTime);
  // Stands ahead of the rotateArcher check, because the slam has already cleared that flag and the
  // wait would otherwise not be counted.
  if (slammed_) {
    // The fighter should land soon after the slam; one that never does ends the arrow anyway.
    sinceSlam_ += deltaTime;
    if (sinceSlam_ >= kLandingLimit) {
      slammed_ = false;
      if (engine::GameObject* hole = holeEffect.get()) Destroy(hole);
      Remove();
    }
  }
  // A step of zero length is refused because the spin divides by deltaTime.
  if (IsOnlineSecondary() || !rotateArcher || deltaTime <= 0) return;
  Character* fighter = nearestCharacter.get();
  engine::Rigidbody* root = nearestCharacterRigidbodies.empty() ? nullptr : nearestCharacterRigidbodies[0].get();
  if (!fighter || !root) {
    // The fighter (or its ragdoll) went away mid-vortex.
    ReleaseFighter();
    Disabled(false);
    Remove();
    return;
  }
  currentRotationTime += deltaTime;
  const engine::Vector3 at = Position();
  if (currentRotationTime < rotationTime) {
    rotationRadius -= centriperalVelocity * deltaTime;
    rotationAngle += rotationVelocity * deltaTime;
    const engine::Vector3 target =
        at + engine::Vector3(std::cos(rotationAngle), std::sin(rotationAngle), 0) * rotationRadius;
    const engine::Vector3 offset = target - root->position();
    root->set_rotation(engine::Quaternion::Euler(root->rotation().eulerAngles() +
                                                 engine::Vector3(0, 0, bodyRotationVelocity * deltaTime)));
    root->set_position(root->position() + offset);
    // The root is placed directly, while the other bodies get the speed that covers the same
    // offset in one step: an offset of 2 in 0.02 seconds adds 100.
    for (size_t i = 1; i < nearestCharacterRigidbodies.size(); ++i)
      if (engine::Rigidbody* body = nearestCharacterRigidbodies[i].get())
        body->set_velocity(body->velocity() + offset / deltaTime);
    return;
  }
  // Set by the lift below and tested before it, so the slam comes one step after the lift ends.
  // Releasing first restores gravity and the layer before the push, and clears rotateArcher so
  // that this runs once.
  if (moveCharacterDown) {
    ReleaseFighter();
    for (const engine::Ref<engine::Rigidbody>& ref : nearestCharacterRigidbodies)
      if (engine::Rigidbody* body = ref.get()) body->set_velocity({0, -pushDownForce, 0});
    fighter->AddPhysicsObserver();
    slammed_ = true;
    return;
  }
  // The first step of the lift cancels the speed left from the spin and takes gravity from all the
  // bodies; until now only the root had lost it.
  if (!firstTimeMoveUp) {
    firstTimeMoveUp = true;
    for (const engine::Ref<engine::Rigidbody>& ref : nearestCharacterRigidbodies) {
      if (engine::Rigidbody* body = ref.get()) {
        body->set_velocity({0, 0, 0});
        body->set_useGravity(false);
      }
    }
  }
  Disabled(false);
  // Only the root's speed is tested. If nothing else acts on it, a limit of 20 with 5 added a step
  // takes five pushes, since 20 itself still passes, and the step that finds 25 stops the bodies.
  if (root->velocity().y <= velocityMoveCharacterUp) {
    for (const engine::Ref<engine::Rigidbody>& ref : nearestCharacterRigidbodies)
      if (engine::Rigidbody* body = ref.get())
        body->set_velocity(body->velocity() + engine::Vector3(0, velocityPerTurnMoveCharacterUp, 0));
  } else {
    for (const engine::Ref<engine::Rigidbody>& ref : nearestCharacterRigidbodies)
      if (engine::Rigidbody* body = ref.get()) body->set_velocity({0, 0, 0});
    moveCharacterDown = true;
  }
}

// References that have gone are skipped, so this also works when the fighter or part of its
// ragdoll no longer exists.
void MagicArrow::ReleaseFighter() {
  rotateArcher = false;
  if (Character* fighter = nearestCharacter.get()) fighter->ForceNotRestore = false;
  for (const engine::Ref<engine::Rigidbody>& ref : nearestCharacterRigidbodies) {
    if (engine::Rigidbody* body = ref.get()) {
      body->set_useGravity(true);
      SetLayer(*body, CharacterBase::kCharacterPartsLayer);
    }
  }
}

// --- the landing ---

void MagicArrow::OnEnable() {
  // The handler captures this arrow, so its handle is cleared both on disable and on destroy.
  groundCollided_ = CharacterBase::OnCharacterGroundCollided.Add([this](CharacterBase& f) { OnGroundImpact(f); });
}

void MagicArrow::OnDisable() { groundCollided_ = {}; }

void MagicArrow::OnGroundImpact(CharacterBase& fighter) {
  // Landings before a vortex has begun, or after its damage has been dealt, are ignored.
  if (!isTapActivated || isDamageApplied) return;
  CollisionInfo hit;
  hit.boneName = "body";
  hit.damage = groundCollisionDamage;
  fighter.ApplyDamage(hit);
  isDamageApplied = true;
  isTapActivated = false;
  weapon_kind::Play("magic_arrow_activation_2");
  if (engine::GameObject* hole = holeEffect.get()) Destroy(hole);
  // Stops the landing limit from counting on, as the landing has come.
  slammed_ = false;
  Remove();
}

void MagicArrow::OnDestroy() {
  // Gone mid-vortex (the match ended, say): the fighter must not stay weightless and unable to
  // stand up.
  if (rotateArcher) ReleaseFighter();
  if (engine::GameObject* hole = holeEffect.get()) Destroy(hole);
  groundCollided_ = {};
  WeaponGeneral::OnDestroy();
}

// --- hits ---

ICollidable* MagicArrow::Collided(CollisionInfo& hit) {
  ICollidable* collided = weapon_kind::CollidedCancellingTap(*this, hit);
  // A hit that returned null or something other than a fighter fails the cast and stays silent.
  if (dynamic_cast<CharacterBase*>(collided)) weapon_kind::Play("card_activation");
  return collided;
}
