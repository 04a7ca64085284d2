/*
 * Takes fighters apart limb by limb. FatalityBreak drops the fighter as a ragdoll and breaks the
 * part that was hit; the kinds built on it then break more parts, burst the head or torso, or push
 * the body. Parts come off through the virtual BreakPart, which throws the part, bleeds, makes the
 * wound and frees the joints, and which remembers bone names so that the same part is not broken
 * twice. The two free functions put particle objects on bones and stop them again, for the burning
 * ball here and for other kinds with bone particles.
 */
#include "fatalities/FatalityBreak.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "combat/fighter/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "fatalities/FatalityEffect.h"
#include "fatalities/FatalityManager.h"

namespace {
// The direction (0, 1) gives 90 and (-1, 0) gives 180; a zero vector gives 0.
float DirectionDegrees(engine::Vector3 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }

bool IsIn(const std::vector<engine::BoneFollower*>& bones, const engine::BoneFollower* bone) {
  // A null bone is in no list, even in one that holds null entries.
  return bone && std::find(bones.begin(), bones.end(), bone) != bones.end();
}
}  // namespace

std::vector<engine::Ref<engine::GameObject>> PlaceBoneParticles(FatalityManager* manager,
                                                                const std::vector<BoneParticleSystem>& entries) {
  std::vector<engine::Ref<engine::GameObject>> made;
  if (!manager) return made;
  for (const BoneParticleSystem& entry : entries) {
    engine::BoneFollower* bone = manager->GetUtilityBone(entry.boneName);
    // Entries without a bone or a template are passed over, so the result can be shorter than the
    // list and its indices need not match.
    if (!bone || !entry.particleSystemTemplate) continue;
    engine::GameObject* particles = engine::Instantiate(entry.particleSystemTemplate, bone->transform());
    if (!particles) continue;
    // Zeroing the local place and turn seats the particles on the bone, wherever the template
    // itself was placed.
    particles->transform()->set_localPosition(engine::Vector3::zero());
    particles->transform()->set_localRotation(engine::Quaternion::identity());
    for (engine::ParticleSystem* p : particles->GetComponentsInChildren<engine::ParticleSystem>(true)) p->Play();
    made.emplace_back(particles);
  }
  return made;
}

void StopBoneParticles(std::vector<engine::Ref<engine::GameObject>>& particles) {
  // An object destroyed in the meantime reads as null and is skipped. Child systems are walked
  // here, inactive ones included, so Stop is told not to pass the call down itself.
  for (const engine::Ref<engine::GameObject>& p : particles)
    if (engine::GameObject* go = p.get())
      for (engine::ParticleSystem* system : go->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

// --- FatalityBreak ---

engine::BoneFollower* FatalityBreak::CachedBody() {
  // Asks the manager again as long as no body bone has been found.
  if (!cachedBody)
    if (FatalityManager* manager = CachedManager()) cachedBody = manager->GetUtilityBoneBody();
  return cachedBody.get();
}

void FatalityBreak::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  // The ragdoll has to be applied before the part breaks, because BreakRelativeJoint does nothing
  // while it is inactive.
  FallAsRagdoll();
  BreakPartOnStart(infoCollision);
}

void FatalityBreak::PlayFatalityStartSound() {
  FatalityBase::PlayFatalityStartSound();
  AudioManager::PlayAudioWithKey("fatality_break");
}

void FatalityBreak::BreakPartOnStart(const CollisionInfo& infoCollision) { BreakPart(infoCollision); }

void FatalityBreak::BreakPart(const CollisionInfo& infoCollision) {
  FatalityManager* manager = CachedManager();
  engine::Collider* collider = infoCollision.otherCollider.get();
  // A collider that belongs to no bone gives null here, and the other overload then returns at
  // once.
  BreakPart(collider, manager ? manager->GetUtilityBone(collider) : nullptr);
}

// Breaks a part other than the one hit. It goes through the virtual BreakPart, so a kind that adds
// something to a broken part, as the burning ball adds its particles, does so for these parts too.
void FatalityBreak::BreakBone(engine::BoneFollower* bone) {
  FatalityManager* manager = CachedManager();
  if (bone && manager) BreakPart(manager->GetCollider(bone), bone);
}

void FatalityBreak::BreakWound(engine::Collider* partCollider, engine::BoneFollower* utilityBone) {
  ActivateWound(partCollider, utilityBone);
}

void FatalityBreak::BreakPart(engine::Collider* partCollider, engine::BoneFollower* utilityBone) {
  engine::BoneFollower* body = CachedBody();
  // The torso is not broken off, since the parts fly away from it, and a bone already in the list
  // is left alone. A repeated call thus adds no second throw, blood or wound.
  if (!utilityBone || utilityBone == body ||
      std::find(breakBonesNames.begin(), breakBonesNames.end(), utilityBone->boneName) != breakBonesNames.end())
    return;
  breakBonesNames.push_back(utilityBone->boneName);
  engine::Rigidbody* part = BodyOf(utilityBone);

  engine::Vector3 away = utilityBone->transform()->position() - (body ? body->transform()->position() : engine::Vector3{});
  away.z = 0;
  // A hand one unit to the right of the torso and one above it gives 45 degrees; depth has no say,
  // as z was zeroed.
  const engine::Vector3 euler{0, 0, DirectionDegrees(away)};
  // A bone without a ragdoll body is not thrown, but it still bleeds and gets its wound.
  if (part) {
    // Normalizing leaves the speed to the random draw, so a hand far from the torso flies no
    // faster than a head close to it.
    part->set_velocity(away.normalized() * engine::Random::Range(kMinPartSpeed, kMaxPartSpeed));
    part->set_angularVelocity({0, 0, engine::Random::Range(kMinPartSpin, kMaxPartSpin)});
    part->set_maxAngularVelocity(kMaxPartSpin);
    part->set_constraints(static_cast<engine::RigidbodyConstraints>(kPlanarConstraints));
  }
  if (FatalityEffect* effect = CachedEffect()) {
    engine::Bone* bone = utilityBone->bone();
    FatalityManager* manager = CachedManager();
    engine::BoneFollower* parent =
        bone && bone->parent() && manager ? manager->GetUtilityBone(bone->parent()->name()) : nullptr;
    // The blood hangs on the bone above, so it stays with the stump and does not leave with the
    // part. The fatality's own transform stands in when that bone has no follower.
    effect->EmitBloodEffect(BodyBuild(), parent ? parent->transform() : transform(),
                            utilityBone->transform()->position(), euler);
  }
  BreakWound(partCollider, utilityBone);
  BreakAllJoint(part);
}

// --- FatalityBreakRandom ---

void FatalityBreakRandom::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBreak::StartFatality(infoCollision);
  FatalityManager* manager = CachedManager();
  if (!manager) return;
  // The head's entry is put in even when it is null, so the list is not empty for the draw below;
  // BreakBone ignores a null pick.
  std::vector<engine::BoneFollower*> bones{manager->GetUtilityBoneHead()};
  for (engine::BoneFollower* arm : manager->GetUtilityBonesArms()) bones.push_back(arm);
  for (engine::BoneFollower* leg : manager->GetUtilityBonesLegs()) bones.push_back(leg);
  // The start has already broken the limb or head that was hit. If the draw falls on the same
  // part, BreakPart returns early and no second one comes off.
  BreakBone(bones[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bones.size())))]);
}

// --- FatalityBurningBall ---

void FatalityBurningBall::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBreak::StartFatality(infoCollision);
  FatalityManager* manager = CachedManager();
  if (!manager) return;
  engine::BoneFollower* head = manager->GetUtilityBoneHead();
  // The test for a null head matters: a collider without a bone also gives null, which would equal
  // a missing head and wrongly end the fatality's work here.
  if (head && manager->GetUtilityBone(infoCollision.otherCollider.get()) == head) {
    BreakBone(head);
    return;
  }
  // A hit elsewhere than the head takes off head, arms and legs, and the torso, which cannot be
  // broken off, bursts in place.
  BreakBone(head);
  for (engine::BoneFollower* arm : manager->GetUtilityBonesArms()) BreakBone(arm);
  for (engine::BoneFollower* leg : manager->GetUtilityBonesLegs()) BreakBone(leg);
  if (engine::BoneFollower* body = CachedBody()) BurstTorso(body);
}

void FatalityBurningBall::BreakPart(engine::Collider* partCollider, engine::BoneFollower* utilityBone) {
  // An early return in the base does not end this method: a hit torso stays on, yet still gets its
  // particles when boneSystems names its bone.
  FatalityBreak::BreakPart(partCollider, utilityBone);
  if (!utilityBone) return;
  for (const BoneParticleSystem& entry : boneSystems) {
    if (entry.boneName != utilityBone->boneName) continue;
    for (auto& made : PlaceBoneParticles(CachedManager(), {entry})) particleSystems.push_back(made);
    // The first entry that names the bone is the one used; later ones for the same bone are
    // ignored.
    break;
  }
}

void FatalityBurningBall::StopFatality() {
  StopBoneParticles(particleSystems);
  FatalityBreak::StopFatality();
}

// --- the strikes ---

void FatalityStrike::BreakWound(engine::Collider* partCollider, engine::BoneFollower* utilityBone) {
  // Relies on masks alone. Left unset, the part comes off without a wound, as this overload has no
  // fallback.
  ActivateWound(masks.get(), partCollider, utilityBone);
}

void FatalityStrike::SmashHead() {
  FatalityManager* manager = CachedManager();
  engine::BoneFollower* head = manager ? manager->GetUtilityBoneHead() : nullptr;
  // After a hit on the head the start has already taken it off, and BreakPart leaves it at that;
  // the burst is what this adds.
  BreakBone(head);
  BurstHead(head);
}

void FatalityStrike::BleedAtHit(const CollisionInfo& infoCollision) {
  FatalityEffect* effect = CachedEffect();
  engine::Collider* hit = infoCollision.otherCollider.get();
  // The blow's angle is turned half round: a blow to the right, direction (1, 0), gives -180, so
  // the blood points back the way the blow came.
  if (effect && hit)
    effect->EmitBloodEffect(BodyBuild(), hit->transform(), infoCollision.position,
                            {0, 0, DirectionDegrees(infoCollision.direction) - 180});
}

void FatalityShovel::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBreak::StartFatality(infoCollision);
  FatalityManager* manager = CachedManager();
  engine::BoneFollower* hit = manager ? manager->GetUtilityBone(infoCollision.otherCollider.get()) : nullptr;
  // A limb that was hit needs nothing more, as the start has broken it. A head bursts as well, and
  // the torso, which BreakPart passes over, gets its blood from BleedAtHit.
  if (hit && manager && hit == manager->GetUtilityBoneHead()) {
    SmashHead();
  } else if (hit && hit == CachedBody()) {
    BleedAtHit(infoCollision);
  }
  // Comes after the base start, which stored the collider and bone used here.
  ActivateWound(decal.get(), startFatalityCollider.get(), startFatalityUtilityBone.get());
}

// --- FatalityTurtleShell ---

void FatalityTurtleShell::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBreak::StartFatality(infoCollision);
  FatalityManager* manager = CachedManager();
  if (!manager) return;
  engine::BoneFollower* hit = manager->GetUtilityBone(infoCollision.otherCollider.get());
  engine::Rigidbody* torso = BodyOf(CachedBody());
  const std::vector<engine::BoneFollower*> legs = manager->GetUtilityBonesLegs();
  if (hit && hit == manager->GetUtilityBoneHead()) {
    SmashHead();
  } else if (IsIn(legs, hit)) {
    // A hit on one leg costs the fighter the others too, while the torso is sent straight up,
    // whatever the direction of the blow.
    if (torso) torso->set_velocity({0, kLegsHitSpeed, 0});
    for (engine::BoneFollower* leg : legs) BreakBone(leg);
  } else if (torso) {
    // Covers the arms, the torso itself and a collider without a bone: the torso is pushed along
    // the blow, replacing the speed it had.
    torso->set_velocity(infoCollision.direction * kHitSpeed);
  }
  ActivateWound(decal.get(), startFatalityCollider.get(), startFatalityUtilityBone.get());
}
