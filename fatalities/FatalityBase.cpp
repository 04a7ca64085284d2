/*
 * Gives the fatality kinds their timer, their hold on the skeleton's animation track and the tools
 * to take a ragdoll apart. A start stores the hit and loads the countdown, updates run it down,
 * and Finish announces the end. Nearly everything about the fighter is reached through the
 * manager, by way of CachedManager, so the helpers do nothing or return a neutral value when
 * manager, fighter or ragdoll is missing. The joint helpers need the ragdoll applied first, as the
 * bodies they search are its own.
 */
#include "fatalities/FatalityBase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterBase.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "fatalities/FatalityEffect.h"
#include "fatalities/FatalityManager.h"
#include "fatalities/FatalityMask.h"
#include "fatalities/WoundStrategy.h"

// Spares CachedManager its search up the parents.
void FatalityBase::InitFatality(FatalityManager* manager) { cachedManager_ = manager; }

void FatalityBase::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  isActive = true;
  currentTime = time;
  FatalityManager* manager = CachedManager();
  if (CharacterBase* fighter = Fighter()) {
    engine::SkeletonAnimation* skeleton = fighter->SkeletonAnimation();
    engine::Animation* face = manager ? manager->AnimationFace() : nullptr;
    // Looped on track 0, which StartAnimation uses as well: a kind that plays a death animation
    // replaces the face, and a kind without one keeps it.
    if (skeleton && skeleton->state() && face) skeleton->state()->SetAnimation(0, *face, true);
  }
  // Kept with its bone because a wound may be made seconds later, at "Death_End", when the
  // collision is no longer at hand.
  startFatalityCollider = infoCollision.otherCollider.get();
  startFatalityUtilityBone = manager ? manager->GetUtilityBone(infoCollision.otherCollider.get()) : nullptr;
  PlayFatalityStartSound();
}

void FatalityBase::UpdateFatality(float deltaTime) {
  if (!isActive) return;
  currentTime -= deltaTime;
  // The test is strictly below zero, so even with a time of 0 the fatality lasts until the first
  // update with a positive deltaTime.
  if (currentTime < 0) Finish();
}

void FatalityBase::Finish() {
  // Cleared before the announcement, so a listener sees the fatality as ended and a new start from
  // the handler is not ignored.
  isActive = false;
  OnFatalityFinish.Invoke(*this);
}

// OnFatalityFinish is not invoked: listeners hear of a timed end, not of a stop.
void FatalityBase::StopFatality() { isActive = false; }

void FatalityBase::PlayFatalityStartSound() {
  AudioManager::PlayAudioWithKey("fatality_start");
  // A virtual step, which lets the freeze and the hole stay quiet here and cheer at their own
  // moment.
  PlayCrowdHappySound();
}

void FatalityBase::PlayCrowdHappySound() {
  // A fighter that is not a Character counts as neither the computer's nor an online opponent,
  // which leaves the two-player test to decide.
  const auto* dying = dynamic_cast<const Character*>(Fighter());
  const Arena* match = Match();
  const bool twoPlayers = match && match->GetGameType() == GameType::VSHuman;
  if ((dying && (dying->IsAI() || dying->IsMultiplayerEnemy)) || twoPlayers) {
    AudioManager::PlayAudioWithKey("crowd_glee");
    AudioManager::PlayAudioWithKey("crowd_loop");
  }
}

void FatalityBase::AnimationEnd(engine::Animation* /*animation*/) {
  // Disables just the component, whereas HideSkeleton deactivates the whole object.
  if (CharacterBase* fighter = Fighter())
    if (engine::SkeletonAnimation* skeleton = fighter->SkeletonAnimation()) skeleton->set_enabled(false);
}

void FatalityBase::StartAnimation(engine::Animation* animation) {
  // The current animation keeps its place until StopAnimation releases it, so a second call cannot
  // replace the subscription.
  if (!animation || currentAnimation) return;
  CharacterBase* fighter = Fighter();
  engine::SkeletonAnimation* skeleton = fighter ? fighter->SkeletonAnimation() : nullptr;
  engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
  if (!state) return;
  // The handler holds a Ref instead of a bare this, so an event raised after the fatality is
  // destroyed finds null and is dropped.
  engine::Ref<FatalityBase> self(this);
  animationEvents_ = state->Event.Add([self](engine::AnimationState&, int, const engine::SkeletonEvent& e) {
    if (FatalityBase* f = self.get()) f->OnAnimationEvent(e);
  });
  state->SetAnimation(0, *animation, false);
  // Set after SetAnimation, so an event raised during that call finds no current animation and is
  // ignored.
  currentAnimation = animation;
}

void FatalityBase::StopAnimation(engine::Animation* animation) {
  // A stop for an animation that is not current leaves the listener alone. The skeleton's track is
  // not touched either; this lets go of the animation without ending its playback.
  if (!animation || animation != currentAnimation) return;
  animationEvents_.Reset();
  currentAnimation = nullptr;
}

void FatalityBase::OnAnimationEvent(const engine::SkeletonEvent& e) {
  FatalityManager* manager = CachedManager();
  const engine::EventData* deathEnd = manager ? manager->AnimationDeathEnd() : nullptr;
  // Event data is matched by pointer, not by name, so the manager has to supply the very object
  // that the playing skeleton raises.
  if (deathEnd && e.data == deathEnd && currentAnimation) AnimationEnd(currentAnimation);
}

// A hinge joint sits on one body and names the other. Freeing a body therefore takes both steps:
// its own joint, and those on other bodies that are connected to it.
void FatalityBase::BreakAllJoint(engine::Rigidbody* body) {
  BreakSelfJoint(body);
  BreakRelativeJoint(body);
}

void FatalityBase::BreakSelfJoint(engine::Rigidbody* body) {
  if (!body) return;
  if (engine::HingeJoint* joint = body->GetComponent<engine::HingeJoint>()) engine::Object::Destroy(joint);
}

void FatalityBase::BreakRelativeJoint(engine::Rigidbody* body) {
  SkeletonRagdoll* ragdoll = Ragdoll();
  if (!body || !ragdoll || !ragdoll->IsActive()) return;
  // A joint marked for destruction can still turn up in this search, and IsDestroying keeps it
  // from being destroyed twice when neighbouring parts break together.
  for (engine::Rigidbody* other : ragdoll->GetRigidbodyArray())
    for (engine::HingeJoint* joint : other->gameObject()->GetComponents<engine::HingeJoint>())
      if (joint->connectedBody() == body && !joint->IsDestroying()) engine::Object::Destroy(joint);
}

// The same search as BreakRelativeJoint, but it returns the first match. The result is null for a
// null body, an inactive ragdoll or a body that no other joint holds.
engine::HingeJoint* FatalityBase::GetRelativeJoint(engine::Rigidbody* body) {
  SkeletonRagdoll* ragdoll = Ragdoll();
  if (!body || !ragdoll || !ragdoll->IsActive()) return nullptr;
  for (engine::Rigidbody* other : ragdoll->GetRigidbodyArray())
    for (engine::HingeJoint* joint : other->gameObject()->GetComponents<engine::HingeJoint>())
      if (joint->connectedBody() == body && !joint->IsDestroying()) return joint;
  return nullptr;
}

FatalityManager* FatalityBase::CachedManager() {
  // Looked up again as long as it is empty, so a fatality put under its manager later still finds
  // it.
  if (!cachedManager_) cachedManager_ = GetComponentInParent<FatalityManager>();
  return cachedManager_.get();
}

FatalityEffect* FatalityBase::CachedEffect() {
  // Unlike the manager, this is looked up once: a component added after a failed search is not
  // noticed.
  if (!effectLooked_) {
    effectLooked_ = true;
    cachedEffect_ = GetComponent<FatalityEffect>();
  }
  FatalityEffect* effect = cachedEffect_.get();
  // The effects jolt the camera of the fighter's match.
  if (effect && !effect->arena.get()) effect->arena = Match();
  return effect;
}

Arena* FatalityBase::Match() {
  const FatalityManager* manager = CachedManager();
  return manager ? manager->level.get() : nullptr;
}

ArenaCamera* FatalityBase::GameCamera() {
  const Arena* match = Match();
  return match ? match->Camera() : nullptr;
}

WoundStrategy* FatalityBase::CachedMask() {
  if (!maskLooked_) {
    maskLooked_ = true;
    // The first wound strategy among the components wins. It is held as a Behaviour and cast back
    // on return, which yields null when there is none.
    for (engine::Behaviour* b : gameObject()->GetComponents<engine::Behaviour>())
      if (dynamic_cast<WoundStrategy*>(b)) {
        cachedMask_ = b;
        break;
      }
  }
  return dynamic_cast<WoundStrategy*>(cachedMask_.get());
}

CharacterBase* FatalityBase::Fighter() {
  FatalityManager* manager = CachedManager();
  return manager ? manager->CurrentCharacter() : nullptr;
}

SkeletonRagdoll* FatalityBase::Ragdoll() {
  FatalityManager* manager = CachedManager();
  return manager ? manager->CharacterRagdoll() : nullptr;
}

CharacterType FatalityBase::BodyBuild() {
  const CharacterBase* fighter = Fighter();
  return fighter ? fighter->characterType : CharacterType::None;
}

void FatalityBase::FallAsRagdoll() {
  if (CharacterBase* fighter = Fighter()) fighter->ApplyCharacterRagdoll(false);
}

engine::Rigidbody* FatalityBase::BodyOf(engine::BoneFollower* bone) {
  SkeletonRagdoll* ragdoll = Ragdoll();
  // The bone's name is the key that links the follower to its ragdoll body.
  return bone && ragdoll ? ragdoll->GetRigidbody(bone->boneName) : nullptr;
}

void FatalityBase::ActivateWound(engine::Behaviour* strategy, engine::Collider* collider,
                                 engine::BoneFollower* bone) {
  // A null strategy, or a component that is no WoundStrategy, makes no wound: this overload does
  // not fall back on the fatality's own.
  if (auto* wound = dynamic_cast<WoundStrategy*>(strategy)) wound->Activate(collider, bone);
}

void FatalityBase::ActivateWound(engine::Collider* collider, engine::BoneFollower* bone) {
  WoundStrategy* wound = CachedMask();
  if (!wound) return;
  // The wound strategy draws on the dying fighter's masks, which its fatality manager knows.
  if (auto* mask = dynamic_cast<FatalityMask*>(wound); mask && !mask->characterMaskManager)
    if (FatalityManager* manager = CachedManager())
      mask->characterMaskManager = dynamic_cast<MaskManager*>(manager->CharacterMaskManager());
  wound->Activate(collider, bone);
}

void FatalityBase::BurstHead(engine::BoneFollower* head) {
  FatalityEffect* effect = CachedEffect();
  if (!head || !effect) return;
  engine::Transform* t = head->transform();
  // The spray is handed the head bone's transform, the brain itself the fatality's own, so the two
  // do not share a parent.
  effect->EmitBrainEffect(BodyBuild(), t, t->position(), t->eulerAngles());
  effect->EmitBrain(transform(), t->position(), engine::Vector3::up());
}

void FatalityBase::BurstTorso(engine::BoneFollower* body) {
  FatalityEffect* effect = CachedEffect();
  if (!body || !effect) return;
  engine::Transform* t = body->transform();
  effect->EmitGutsEffect(BodyBuild(), t, t->position(), t->eulerAngles());
  effect->EmitGuts(transform(), t->position(), engine::Vector3::up());
}

void FatalityBase::HideSkeleton() {
  CharacterBase* fighter = Fighter();
  if (engine::SkeletonAnimation* skeleton = fighter ? fighter->SkeletonAnimation() : nullptr)
    skeleton->gameObject()->SetActive(false);
}

engine::Vector3 FatalityBase::SkeletonPosition() {
  CharacterBase* fighter = Fighter();
  engine::SkeletonAnimation* skeleton = fighter ? fighter->SkeletonAnimation() : nullptr;
  return skeleton ? skeleton->transform()->position() : transform()->position();
}

void FatalityBase::BurstRagdoll(const BurstOptions& options) {
  FatalityManager* manager = CachedManager();
  SkeletonRagdoll* ragdoll = Ragdoll();
  engine::BoneFollower* body = manager ? manager->GetUtilityBoneBody() : nullptr;
  engine::Rigidbody* torso = BodyOf(body);
  const std::vector<engine::Rigidbody*> bodies = ragdoll ? ragdoll->GetRigidbodyArray() : std::vector<engine::Rigidbody*>{};
  // A torso body can be found only if manager, ragdoll and follower are there, which is why they
  // are used below without further checks.
  if (!torso || bodies.empty()) return;

  // The leg bodies: those of the leg bones and of every bone below them.
  std::vector<const engine::Rigidbody*> legs;
  if (options.keepLegs) {
    for (const SkeletonRagdoll::BoneProxy& entry : ragdoll->boneTable()) {
      // Climbs from the bone itself up to the root, so a foot counts as leg when a bone above it
      // is listed in bonesLeg, though its own name is not.
      for (const engine::Bone* b = entry.bone; b; b = b->parent())
        if (std::find(manager->bonesLeg.begin(), manager->bonesLeg.end(), b->name()) != manager->bonesLeg.end()) {
          legs.push_back(entry.body.get());
          break;
        }
    }
  }
  const engine::Bone* torsoBone = body->bone();
  FatalityEffect* effect = CachedEffect();
  if (options.torsoUp) torso->set_velocity({0, options.force, 0});
  torso->set_constraints(static_cast<engine::RigidbodyConstraints>(kPlanarConstraints));
  const engine::Vector3 centre = torso->position();
  for (engine::Rigidbody* part : bodies) {
    // The torso is treated apart because it is the centre of the burst; leg bodies keep the speed
    // and constraints they have.
    if (part == torso || std::find(legs.begin(), legs.end(), part) != legs.end()) continue;
    engine::Vector3 out = part->position() - centre;
    // Flattened before normalizing, so a difference in depth does not take away from the speed in
    // the screen plane.
    out.z = 0;
    out = out.normalized();
    // Turns (x, y) into (-y, x): a part straight to the right, out = (1, 0), flies up, and one
    // straight above, out = (0, 1), flies left.
    part->set_velocity(engine::Vector3(-out.y, out.x, 0) * options.force);
    part->set_constraints(static_cast<engine::RigidbodyConstraints>(options.othersConstraints));
    bool fromTorso = false;
    // Blood belongs where a limb meets the torso, so the body's object name must equal that of a
    // direct child of the torso bone; parts further down a limb do not match.
    if (torsoBone)
      for (const engine::Bone* child : torsoBone->children())
        if (child->name() == part->gameObject()->name()) fromTorso = true;
    if (fromTorso && effect) {
      // The spray points straight out from the torso, not along the part's flight, which is a
      // quarter turn off.
      const engine::Vector3 euler{0, 0, std::atan2(out.y, out.x) * engine::Mathf::Rad2Deg};
      effect->EmitBloodEffect(BodyBuild(), body->transform(), part->position(), euler);
      if (options.acidToo) effect->EmitAcidEffect(BodyBuild(), body->transform(), part->position(), euler);
    }
    if (options.breakAllJoints) {
      BreakAllJoint(part);
    } else {
      BreakSelfJoint(part);
    }
  }
  if (options.breakAllJoints) {
    BreakAllJoint(torso);
  } else {
    BreakSelfJoint(torso);
  }
}
