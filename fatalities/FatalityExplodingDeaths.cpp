/*
 * Runs the deaths that blow the ragdoll apart: at once, after body parts swell and burst, after a
 * grenade is swallowed, or when a launched satellite reaches the fighter. The StartFatality
 * methods here return if isActive is already set, then let FatalityBase start, and either burst
 * immediately or leave the work for later. Later work advances in UpdateFatality for the pulse and
 * the swallowed grenade, and in routines and physics callbacks for the grenade's burst and the
 * satellite. Where BurstRagdoll is used, FallAsRagdoll comes before it, and BurstHead and
 * BurstTorso after it.
 */
#include "fatalities/FatalityExplodingDeaths.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/CharacterBase.h"
#include "combat/weapon/ObserverPhysics.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Skeleton.h"
#include "fatalities/FatalityEffect.h"
#include "fatalities/FatalityManager.h"

namespace {
// The search goes up through the parents, so a collider on a child of the ground object counts
// too. Null is not ground.
bool IsGround(const engine::Collider* collider) {
  return collider && collider->GetComponentInParent<ArenaGround>() != nullptr;
}
}  // namespace

// --- FatalityExplode ---

void FatalityExplode::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  if (CharacterBase* fighter = Fighter()) fighter->StartDefaultAnimation();
  FallAsRagdoll();
  BurstRagdoll({.force = explodeForce, .othersConstraints = kFreezeRotationXConstraint});

  FatalityManager* manager = CachedManager();
  engine::BoneFollower* head = manager ? manager->GetUtilityBoneHead() : nullptr;
  engine::BoneFollower* body = manager ? manager->GetUtilityBoneBody() : nullptr;
  std::vector<engine::BoneFollower*> points;
  // With isExplodeCollidedObject set, only the hit bone is a candidate: a hit on an arm still
  // bursts the ragdoll above but shows neither the head nor the torso burst. Otherwise both are
  // shown, torso first.
  if (isExplodeCollidedObject) {
    if (engine::BoneFollower* hit = startFatalityUtilityBone.get()) points.push_back(hit);
  } else {
    points = {body, head};
  }
  for (engine::BoneFollower* point : points) {
    if (!point) continue;
    if (point == head) BurstHead(head);
    if (point == body) BurstTorso(body);
  }
  ActivateWound(startFatalityCollider.get(), startFatalityUtilityBone.get());
}

// --- FatalityPulse ---

void FatalityPulse::set_ShouldCrowdHappySoundPlay(bool value) {
  // Only a change from false to true plays the cheer, so several parts bursting one after another
  // bring a single cheer.
  if (value == shouldCrowdHappySoundPlay) return;
  shouldCrowdHappySoundPlay = value;
  if (value) FatalityBase::PlayCrowdHappySound();
}

void FatalityPulse::PlayFatalityStartSound() {
  FatalityBase::PlayFatalityStartSound();
  AudioManager::PlayAudioWithKey("fatality_pulse");
}

void FatalityPulse::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  FallAsRagdoll();
  FatalityManager* manager = CachedManager();
  if (!manager) return;
  for (engine::BoneFollower* bone : manager->GetUtilityBones(pulseParts)) AddPart(bone);
}

// Queues one bone with its own random delay, so that the parts do not swell in step. The slots
// drawn on the bone are gathered once here, and ScaleSlots then needs no search per frame; without
// a skeleton the part still waits and bursts, only without visible swelling.
void FatalityPulse::AddPart(engine::BoneFollower* bone) {
  if (!bone) return;
  auto part = std::make_unique<BoneInfo>();
  part->updateTime = engine::Random::Range(0.0f, randomDelay);
  part->currentBone = bone;
  const CharacterBase* fighter = Fighter();
  const engine::SkeletonAnimation* skeleton = fighter ? fighter->SkeletonAnimation() : nullptr;
  if (engine::Skeleton* s = skeleton ? skeleton->skeleton() : nullptr)
    for (const auto& slot : s->slots())
      if (&slot->bone() == bone->bone()) part->currentSlots.push_back(slot.get());
  currentPartsUpdate.push_back(std::move(part));
}

void FatalityPulse::UpdateFatality(float deltaTime) {
  FatalityBase::UpdateFatality(deltaTime);
  // The index, the size and isActive are checked again on each pass because a burst runs inside
  // this loop. Should it end the fatality, the remaining parts are left alone.
  for (size_t i = 0; isActive && i < currentPartsUpdate.size(); ++i) {
    BoneInfo& part = *currentPartsUpdate[i];
    if (part.currentUpdate == BoneInfo::Phase::Delay) {
      Delay(part, deltaTime);
    } else if (part.currentUpdate == BoneInfo::Phase::Pulse) {
      Pulse(part, deltaTime);
    }
  }
}

void FatalityPulse::Delay(BoneInfo& part, float step) {
  part.currentTime += step;
  if (part.currentTime <= part.updateTime) return;
  // The time beyond the delay is carried into the pulse, so the frame rate does not stretch it:
  // with a delay of 0.3, a time of 0.29 and a step of 0.02, the pulse begins at 0.01. The call
  // with step 0 then shows that first scale in the same frame.
  part.currentTime -= part.updateTime;
  part.updateTime = timePulse;
  part.currentUpdate = BoneInfo::Phase::Pulse;
  Pulse(part, 0);
}

// Sets the scale outright instead of multiplying it, so repeated calls do not add up and 1 means
// unscaled. Only region attachments are changed; a slot that is empty or holds another kind is
// passed over.
void FatalityPulse::ScaleSlots(const BoneInfo& part, float scale) {
  for (engine::Slot* slot : part.currentSlots)
    if (auto* region = dynamic_cast<engine::RegionAttachment*>(slot->attachment())) {
      region->scaleX = scale;
      region->scaleY = scale;
      // The region's corners are computed from its scale, so they must be refreshed for the new
      // scale to be drawn.
      region->UpdateOffset();
    }
}

// Maps elapsed time to 0..1 along pulseCurve: 0.1 into a timePulse of 0.4 evaluates the curve at
// 0.25. Once the time is up the slots return to scale 1 and the part bursts.
void FatalityPulse::Pulse(BoneInfo& part, float step) {
  part.currentTime += step;
  if (part.currentTime < timePulse) {
    ScaleSlots(part, pulseCurve.Evaluate(timePulse > 0 ? part.currentTime / timePulse : 1));
    return;
  }
  ScaleSlots(part, 1);
  // The phase becomes Done before the burst, so UpdateFatality passes this part over from now on.
  // ExplodePart stays last because nothing may touch the part after it if the burst leads to
  // StopFatality, which frees the list.
  part.currentUpdate = BoneInfo::Phase::Done;
  part.currentTime -= timePulse;
  ExplodePart(part.currentBone.get());
}

// Any part gets the explosion at its bone; the head alone adds the blood, brain and guts, the
// wound and a renewed fall as ragdoll.
void FatalityPulse::ExplodePart(engine::BoneFollower* bone) {
  if (!bone) return;
  ++burstParts_;
  FatalityManager* manager = CachedManager();
  FatalityEffect* effect = CachedEffect();
  const CharacterType build = BodyBuild();
  engine::Transform* t = bone->transform();
  if (effect) effect->EmitExplodeEffect(build, t, t->position(), t->eulerAngles());
  if (manager && bone == manager->GetUtilityBoneHead()) {
    CreateBloodEffects();
    if (engine::BoneFollower* body = manager->GetUtilityBoneBody(); body && effect) {
      engine::Transform* b = body->transform();
      effect->EmitBrainEffect(build, b, b->position(), b->eulerAngles());
    }
    if (effect) {
      effect->EmitGutsEffect(build, t, t->position(), t->eulerAngles());
      // The flying pieces are parented to the fatality's own transform and not to the bone, so
      // they do not follow the head's later movement.
      effect->EmitBrain(transform(), t->position(), engine::Vector3::up());
      effect->EmitGuts(transform(), t->position(), engine::Vector3::down());
    }
    ActivateWound(startFatalityCollider.get(), startFatalityUtilityBone.get());
    FallAsRagdoll();
  }
  set_ShouldCrowdHappySoundPlay(true);
}

void FatalityPulse::CreateBloodEffects() {
  FatalityManager* manager = CachedManager();
  engine::BoneFollower* body = manager ? manager->GetUtilityBoneBody() : nullptr;
  FatalityEffect* effect = CachedEffect();
  if (!body || !effect) return;
  engine::Transform* b = body->transform();
  effect->EmitBloodEffect(BodyBuild(), b, b->position(), b->eulerAngles());
}

void FatalityPulse::StopFatality() {
  FatalityBase::StopFatality();
  // Drops the parts still waiting or swelling, so they will not burst later.
  currentPartsUpdate.clear();
}

// --- FatalityDubStepGrenade ---

void FatalityDubStepGrenade::ExplodePart(engine::BoneFollower* bone) {
  FatalityPulse::ExplodePart(bone);
  FatalityManager* manager = CachedManager();
  if (!bone || !manager || bone != manager->GetUtilityBoneHead()) return;
  // Read before the head is moved away, since the blood below has to appear where the head was.
  const engine::Vector3 headAt = bone->transform()->position();
  if (engine::Rigidbody* head = BodyOf(bone)) {
    // The joints must go before the head is moved; a joint still attached would pull the rest of
    // the ragdoll after it.
    BreakAllJoint(head);
    head->set_position({kFarAway, kFarAway, 0});
    head->gameObject()->SetActive(false);
  }
  engine::BoneFollower* body = manager->GetUtilityBoneBody();
  if (FatalityEffect* effect = CachedEffect(); effect && body)
    effect->EmitBloodEffect(BodyBuild(), body->transform(), headAt, body->transform()->eulerAngles());
}

// --- FatalityJokerGrenade ---

void FatalityJokerGrenade::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  FatalityManager* manager = CachedManager();
  engine::BoneFollower* head = manager ? manager->GetUtilityBoneHead() : nullptr;
  engine::Collider* weaponCollider = infoCollision.collider.get();
  WeaponGeneral* weapon = weaponCollider ? weaponCollider->GetComponentInParent<WeaponGeneral>() : nullptr;
  if (!head || startFatalityUtilityBone.get() != head || !weapon || weapon->weaponType != WeaponType::JokerGrenade) {
    Burst(true);
    return;
  }
  weapon->Disabled(true);
  // The manager needs no check here, because a head was found and that is only possible with a
  // manager.
  engine::BoneFollower* mouth = manager->GetUtilityBone(MOUTH_BONE);
  // The grenade keeps its world placement when it changes parent, so it does not jump. Its local
  // position then measures the way left to the mouth, or to the head if there is no mouth bone,
  // and the stored start values let UpdateFatality shrink that way to zero.
  weapon->transform()->SetParent((mouth ? mouth : head)->transform(), true);
  grenade = weapon;
  grenadeStartPosition = weapon->transform()->localPosition();
  grenadeStartScale = weapon->transform()->localScale();
  currentTimeMovegrenade = 0;
  isMoveGrenade = true;
  AudioManager::PlayAudioWithKey("joker_grenade_fatality_eat");
}

void FatalityJokerGrenade::UpdateFatality(float deltaTime) {
  if (!isActive) return;
  // The base update is held back until the burst, so it does not run while the grenade is being
  // swallowed.
  if (isExplode) FatalityBase::UpdateFatality(deltaTime);
  if (!isMoveGrenade) return;
  currentTimeMovegrenade += deltaTime;
  engine::Transform* t = grenade ? grenade->transform() : nullptr;
  if (currentTimeMovegrenade < timeMoveGrenade) {
    // Falls from 1 to 0 over the move and scales position and size alike: 0.2 into a
    // timeMoveGrenade of 0.5 leaves 0.6 of both.
    const float k = 1 - currentTimeMovegrenade / timeMoveGrenade;
    if (t) {
      t->set_localPosition(grenadeStartPosition * k);
      t->set_localScale(grenadeStartScale * k);
    }
    return;
  }
  if (t) {
    t->set_localPosition(engine::Vector3::zero());
    t->set_localScale(engine::Vector3::zero());
  }
  // Cleared before the animation starts, so this part runs once and later updates stop at the
  // check above.
  isMoveGrenade = false;
  FatalityManager* manager = CachedManager();
  grenadeAnimation_ = manager ? manager->AnimationGrenade() : nullptr;
  StartAnimation(grenadeAnimation_);
  isAnimation = true;
  AudioManager::PlayAudioWithKey("joker_grenade_fatality_eat_finished");
  AudioManager::PlayAudioWithKey("fatality_pulse");
  // The burst comes 0.2 seconds before the animation ends: a 1.5 second animation gives a wait of
  // 1.3. A missing or shorter animation is held at a wait of 0.
  StartRoutine(AfterGrenadeAnimation(std::max(0.0f, (grenadeAnimation_ ? grenadeAnimation_->duration() : 0) - 0.2f)));
}

// Bursts the body, then holds the torso still as a kinematic body for delayDropLegs before physics
// may move it again.
engine::Routine FatalityJokerGrenade::AfterGrenadeAnimation(float wait) {
  co_await engine::WaitForSeconds{wait};
  Burst(false);
  FatalityManager* manager = CachedManager();
  engine::Rigidbody* torso = BodyOf(manager ? manager->GetUtilityBoneBody() : nullptr);
  if (torso) torso->set_isKinematic(true);
  co_await engine::WaitForSeconds{delayDropLegs};
  // The torso can be destroyed during the wait, so the pointer taken before it is checked for life
  // before use.
  if (engine::IsAlive(torso)) torso->set_isKinematic(false);
  isAnimation = false;
}

// withLegs tells the two courses apart: true for the immediate burst, false after swallowing. When
// false, the legs are kept, and the wound, fire and an extra explosion are added on the body.
void FatalityJokerGrenade::Burst(bool withLegs) {
  FatalityBase::PlayCrowdHappySound();
  AudioManager::PlayAudioWithKey("joker_grenade_fatality_explode");
  isExplode = true;
  if (CharacterBase* fighter = Fighter()) fighter->StartDefaultAnimation();
  FallAsRagdoll();
  BurstRagdoll({.force = explodeForce,
                .torsoUp = withLegs,
                .othersConstraints = kPlanarConstraints,
                .breakAllJoints = false,
                .keepLegs = !withLegs,
                .acidToo = true});
  FatalityManager* manager = CachedManager();
  engine::BoneFollower* body = manager ? manager->GetUtilityBoneBody() : nullptr;
  FatalityEffect* effect = CachedEffect();
  if (!withLegs) {
    ActivateWound(startFatalityCollider.get(), body);
    if (engine::Rigidbody* torso = BodyOf(body); torso && effect)
      effect->EmitFireEffect(BodyBuild(), torso->transform(), torso->position(), {0, 1, 0});
    if (body && effect)
      effect->EmitExplodeEffect(BodyBuild(), body->transform(), body->transform()->position(),
                                body->transform()->eulerAngles());
  }
  BurstHead(manager ? manager->GetUtilityBoneHead() : nullptr);
  BurstTorso(body);
}

void FatalityJokerGrenade::StopFatality() {
  isActive = false;
  if (isAnimation) StopAnimation(grenadeAnimation_);
}

// --- FatalitySatelite ---

float FatalitySatelite::HorizontalSpeed(float x, float y, float v, float g) {
  const float discriminant = v * v - 2 * g * y;
  // Without gravity the formula would divide by zero, and a negative discriminant means the arc
  // never reaches the target's height. Both give 0, a flight with no sideways speed.
  if (std::fabs(g) < 1e-4f || discriminant < 0 || !std::isfinite(discriminant)) return 0;
  const float root = std::sqrt(discriminant);
  float t = std::numeric_limits<float>::infinity();
  // The earliest time after the start wins. From below the target both roots can be positive, and
  // the smaller is the pass on the way up.
  for (float candidate : {(-v + root) / g, (-v - root) / g})
    if (candidate > 1e-4f && candidate < t) t = candidate;
  return std::isfinite(t) ? -x / t : 0;
}

// Picks a random x at the same height, between the points where the line from the target to the
// spawn point, turned by the left and the right angle, crosses that height. For spawn (0, 10) and
// 45 degrees on both sides, the range runs from -10 to 10.
float FatalitySatelite::SpawnX(engine::Vector2 spawn, float leftDegrees, float rightDegrees) {
  const float r = spawn.magnitude();
  const float theta = std::atan2(spawn.y, spawn.x);
  const float left = leftDegrees * engine::Mathf::Deg2Rad;
  const float right = rightDegrees * engine::Mathf::Deg2Rad;
  const float low = spawn.x - r * std::sin(left) / std::sin(left + theta);
  const float high = spawn.x + r * std::sin(right) / std::sin(theta - right);
  // A turned line parallel to the horizontal has no crossing and makes the division infinite, so
  // the given x is kept.
  if (!std::isfinite(low) || !std::isfinite(high)) return spawn.x;
  return engine::Random::Range(std::min(low, high), std::max(low, high));
}

void FatalitySatelite::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  FallAsRagdoll();
  isCharacterDamaged = false;
  launch_ = StartRoutine(Launch());
}

engine::Routine FatalitySatelite::Launch() {
  co_await engine::WaitForSeconds{delayBeforeStart};
  spawnPoint.x = SpawnX(spawnPoint, leftAngleVar, rightAngleVar);
  float x = spawnPoint.x;
  const float y = spawnPoint.y;
  if (!templateSatelite) co_return;
  FatalityManager* manager = CachedManager();
  engine::BoneFollower* body = manager ? manager->GetUtilityBoneBody() : nullptr;
  const engine::Rigidbody* torso = BodyOf(body);
  // Taken after the delay, so the aim is where the torso is by then. It is fixed from here on: the
  // satellite does not follow later movement.
  const engine::Vector3 target =
      torso ? torso->position() : (body ? body->transform()->position() : SkeletonPosition());

  engine::GameObject* made = engine::Instantiate(templateSatelite, nullptr);
  if (!made) co_return;
  currentSatelite = made;
  if (const auto* sphere = made->GetComponentInChildren<engine::SphereCollider>()) {
    const engine::Vector3 offset{x, y, 0};
    engine::RaycastHit hit;
    // Sweeps the satellite's sphere along the straight line from the spawn point to the target. If
    // ground is hit first, the satellite starts from the mirrored side. A zero offset has no
    // direction to sweep, so it is skipped.
    if (offset.magnitude() > 0 &&
        engine::Physics::SphereCast(target + offset, sphere->radius(), -offset.normalized(), hit, offset.magnitude()) &&
        IsGround(hit.collider))
      x = -x;
  }
  Arena* lvl = manager ? manager->level.get() : nullptr;
  if (lvl) made->transform()->SetParent(lvl->transform(), true);
  made->transform()->set_position(target + engine::Vector3(x, y, 0));
  // Turns the satellite's local up axis towards the target: from straight above, atan2 gives 90
  // and the angle becomes 180, so up points down.
  made->transform()->set_eulerAngles({0, 0, std::atan2(y, x) * engine::Mathf::Rad2Deg + 90});
  auto* relay = made->AddComponent<ObserverPhysics>();
  // The callbacks live on the satellite, which may outlast this fatality, so they hold a Ref and
  // check it on each contact.
  engine::Ref<FatalitySatelite> self(this);
  relay->set_EventCollisionEnter([self](const engine::Collision& c) {
    if (FatalitySatelite* f = self.get()) f->OnContact(c);
  });
  relay->set_EventTriggerEnter([self](engine::Collider* other) {
    if (FatalitySatelite* f = self.get()) f->OnTrigger(other);
  });
  if (auto* rb = made->GetComponent<engine::Rigidbody>()) {
    const float v = startVerticalSpeed;
    rb->set_velocity({HorizontalSpeed(x, y, v, engine::Physics::gravity().y), v, 0});
  }
  AudioManager::PlayAudioWithKey("satellite_flying");
  AudioManager::PlayAudioWithKey(createSound);
}

void FatalitySatelite::OnContact(const engine::Collision& collision) {
  // The hit is handled first. Even if that clears the callbacks, this contact still goes on to the
  // ground effect below, which also requires that the satellite's touching collider is a sphere.
  OnTrigger(collision.collider);
  engine::GameObject* satelite = currentSatelite.get();
  if (!satelite || collision.contacts.empty() || !groundCollisionEffect || !IsGround(collision.collider)) return;
  const engine::ContactPoint& first = collision.contacts.front();
  if (!dynamic_cast<engine::SphereCollider*>(first.thisCollider)) return;
  if (engine::GameObject* effect = engine::Instantiate(groundCollisionEffect, collision.collider->transform()))
    effect->transform()->set_position(first.point);
}

void FatalitySatelite::OnTrigger(engine::Collider* other) {
  FatalityManager* manager = CachedManager();
  engine::GameObject* satelite = currentSatelite.get();
  if (!manager || !satelite || !other) return;
  auto* relay = satelite->GetComponent<ObserverPhysics>();
  auto clearRelay = [relay] {
    if (!relay) return;
    relay->set_EventCollisionEnter(nullptr);
    relay->set_EventTriggerEnter(nullptr);
  };
  if (manager->WithCharacterCollision(other) && !isCharacterDamaged) {
    // Set before the burst, because the satellite can touch several ragdoll parts and only the
    // first touch may burst the body.
    isCharacterDamaged = true;
    if (CharacterBase* fighter = Fighter()) fighter->StartDefaultAnimation();
    FallAsRagdoll();
    if (ArenaCamera* camera = GameCamera()) camera->ApplyShakeWithDuration(0.5f, 5, false);
    BurstRagdoll({.force = explodeForce, .othersConstraints = kPlanarConstraints, .breakAllJoints = false});
    ActivateWound(startFatalityCollider.get(), startFatalityUtilityBone.get());
    BurstHead(manager->GetUtilityBoneHead());
    BurstTorso(manager->GetUtilityBoneBody());
    // The callbacks stay on while a later ground contact still matters, either to stop the
    // satellite in the ground or to show the ground effect.
    if (!shouldPierceInGround && !groundCollisionEffect) clearRelay();
    const int guts = engine::LayerMask::NameToLayer("CharacterGuts");
    if (guts >= 0)
      for (engine::Transform* child : satelite->transform()->children()) child->gameObject()->set_layer(guts);
    AudioManager::PlayAudioWithKey(characterCollisionSound);
    FatalityBase::PlayCrowdHappySound();
  } else if (shouldPierceInGround && IsGround(other)) {
    // The first ground contact ends the flight: no more contacts are reported, and the kinematic
    // body stays where it struck.
    clearRelay();
    if (auto* rb = satelite->GetComponent<engine::Rigidbody>()) rb->set_isKinematic(true);
  }
}

void FatalitySatelite::StopFatality() {
  FatalityBase::StopFatality();
  if (currentSatelite) StopAllRoutines();
}
