/*
 * Plays three kinds of death on the fighter's ragdoll, all guarded by isActive. The throw drops
 * the fighter into its ragdoll and breaks the joints of struck parts, remembering their colliders
 * so that none is thrown twice. The falling object is spawned above the component, and its
 * collision relay reports contacts back; the first one with the fighter starts the fall. Bleeding
 * compares the struck bone with its permitted parts before it starts, then lets the fighter fall
 * and emits effects that depend on the bone.
 */
#include "fatalities/FatalityRagdollKinds.h"

#include <algorithm>
#include <cmath>

#include "combat/fighter/CharacterBase.h"
#include "combat/weapon/ObserverPhysics.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fatalities/FatalityEffect.h"
#include "fatalities/FatalityManager.h"

// --- FatalityThrow ---

bool FatalityThrow::WasThrown(const engine::Collider* collider) const {
  // Compares addresses, so a null argument would match an emptied reference; StartFatality rules
  // null out before it asks.
  return std::any_of(currentThrowParts.begin(), currentThrowParts.end(),
                     [collider](const engine::Ref<engine::Collider>& c) { return c.get() == collider; });
}

void FatalityThrow::StartFatality(const CollisionInfo& infoCollision) {
  SkeletonRagdoll* ragdoll = Ragdoll();
  if (isActive) {
    // A repeated blow throws the ragdoll part it hit, once; while the ragdoll lies there are none
    // but its own parts to hit.
    engine::Collider* hit = infoCollision.otherCollider.get();
    if ((ragdoll && ragdoll->IsActive()) || !hit || WasThrown(hit)) return;
    if (ragdoll)
      for (engine::Rigidbody* body : ragdoll->GetRigidbodyArray())
        if (body->GetComponent<engine::Collider>() == hit) {
          BreakAllJoint(body);
          currentThrowParts.emplace_back(hit);
        }
    return;
  }
  FatalityBase::StartFatality(infoCollision);
  CharacterBase* fighter = Fighter();
  // A ragdoll that is already active is left as it lies.
  if (fighter && !(ragdoll && ragdoll->IsActive())) fighter->ApplyCharacterRagdoll(false);
  if (engine::BoneFollower* bone = startFatalityUtilityBone.get()) {
    if (engine::Rigidbody* body = BodyOf(bone)) {
      // The first part goes on the list too, so a later blow on the same collider is turned away
      // by WasThrown.
      if (auto* collider = body->GetComponent<engine::Collider>()) currentThrowParts.emplace_back(collider);
      BreakAllJoint(body);
    }
    if (fighter) fighter->SetCollidersEnabled(false, true);
  }
}

void FatalityThrow::StopFatality() {
  FatalityBase::StopFatality();
  // With the list empty, the same parts can be thrown again in the next fatality.
  currentThrowParts.clear();
  // The flag is back on, the colliders themselves stay off.
  if (CharacterBase* fighter = Fighter()) fighter->set_PartsCollidersEnabled(true);
}

// --- FatalityFlag ---

void FatalityFlag::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  if (!templateSatelite) return;
  engine::GameObject* made = engine::Instantiate(templateSatelite, nullptr);
  if (!made) return;
  // The height is given in this object's own space, so its rotation and scale count: a spawnHeight
  // of 10 under a uniform scale of 2 puts the object 20 units away.
  made->transform()->set_position(transform()->TransformPoint({0, spawnHeight, 0}));
  currentSatelite = made;
  auto* relay = made->AddComponent<ObserverPhysics>();
  // The callbacks capture a reference instead of this, because the spawned object may still
  // collide when this component is gone.
  engine::Ref<FatalityFlag> self(this);
  relay->set_EventCollisionEnter([self](const engine::Collision& c) {
    if (FatalityFlag* f = self.get()) f->OnSateliteHit(c.collider);
  });
  relay->set_EventTriggerEnter([self](engine::Collider* other) {
    if (FatalityFlag* f = self.get()) f->OnSateliteHit(other);
  });
}

void FatalityFlag::OnSateliteHit(engine::Collider* other) {
  FatalityManager* manager = CachedManager();
  engine::GameObject* satelite = currentSatelite.get();
  if (!manager || !satelite || !manager->WithCharacterCollision(other)) return;
  // Both callbacks are unhooked at the first accepted hit, since further contacts would start the
  // fall again.
  if (auto* relay = satelite->GetComponent<ObserverPhysics>()) {
    relay->set_EventCollisionEnter(nullptr);
    relay->set_EventTriggerEnter(nullptr);
  }
  FallAsRagdoll();
  if (SkeletonRagdoll* ragdoll = Ragdoll()) BreakAllJoint(ragdoll->GetRigidbody(bodyName));
}

void FatalityFlag::StopFatality() {
  // StartFatality returns early while this flag is set, so clearing it is what permits another
  // start.
  isActive = false;
  if (engine::GameObject* satelite = currentSatelite.get()) engine::Object::Destroy(satelite);
  currentSatelite.reset();
}

// --- FatalityBleeding ---

void FatalityBleeding::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityManager* manager = CachedManager();
  if (!manager) return;
  possibleBones.clear();
  for (engine::BoneFollower* bone : manager->GetUtilityBones(bleedingParts)) possibleBones.emplace_back(bone);

  engine::BoneFollower* hit = manager->GetUtilityBone(infoCollision.otherCollider.get());
  // This test must stay ahead of the base start, or a blow on another part would begin the
  // fatality.
  if (std::none_of(possibleBones.begin(), possibleBones.end(),
                   [hit](const engine::Ref<engine::BoneFollower>& b) { return b.get() == hit; }))
    return;

  FatalityBase::StartFatality(infoCollision);
  FallAsRagdoll();
  if (!hit) return;
  engine::Collider* collider = infoCollision.otherCollider.get();
  FatalityEffect* effect = CachedEffect();
  // Turning the blow's angle by 180 degrees makes the blood spray back against it: a blow along
  // (1, 0) gives 0 - 180 = -180, one along (0, 1) gives 90 - 180 = -90.
  if (effect && collider)
    effect->EmitBloodEffect(BodyBuild(), collider->transform(), infoCollision.position,
                            {0, 0, std::atan2(infoCollision.direction.y, infoCollision.direction.x) *
                                           engine::Mathf::Rad2Deg - 180});
  ActivateWound(startFatalityCollider.get(), startFatalityUtilityBone.get());
  const float side = infoCollision.direction.x > 0 ? 1.0f : (infoCollision.direction.x < 0 ? -1.0f : 0.0f);
  // Mostly upward with a slight lean along the blow: a blow to the right gives (0.2, 1, 0),
  // normalized to about (0.196, 0.981, 0). A blow without a horizontal part gives straight up.
  const engine::Vector3 along = engine::Vector3(side * 0.2f, 1, 0).normalized();
  engine::Transform* t = hit->transform();
  if (!effect) return;
  if (hit == manager->GetUtilityBoneHead()) {
    effect->EmitBrainEffect(BodyBuild(), t, t->position(), t->eulerAngles());
    effect->EmitBrain(transform(), t->position(), along);
  } else if (hit == manager->GetUtilityBoneBody()) {
    effect->EmitGutsEffect(BodyBuild(), t, t->position(), t->eulerAngles());
    effect->EmitGuts(transform(), t->position(), along);
  }
}
