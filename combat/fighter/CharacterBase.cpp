/*
 * Carries a fighter through being hit: damage and a reaction animation, the fall as a ragdoll, the
 * wait until the body rests, and the stand-up or the finish-him pose. ApplyDamage and
 * ApplyExlosionForce start the fall, UpdateCharacter tests each frame whether it is over, and
 * RestoreAction puts the skeleton back in charge. An active ragdoll root body is the shared sign
 * of lying, and isRestoreNeeded together with standUpAction marks a stand-up still owed. Once
 * isFinishHim is set, hits, blasts and damage ticks go to the fatality manager instead of the
 * health. On the online mirror (IsMultiplayerSecondaryPlayer) poses, health and stand-ups are
 * forced from outside, so many steps here are skipped there. Init has to run before health can
 * change, because set_Health ignores changes without a level.
 */
#include "combat/fighter/CharacterBase.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundObject.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/ArenaFloor.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "combat/weapon/ObserverPhysics.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/ExplodeComponent.h"
#include "fatalities/FatalityManager.h"
#include "foundation/core/ArrayExtention.h"
#include "foundation/core/Scheduler.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"

namespace {
constexpr std::string_view kDragSound = "character_ground_drag";
// Turns about z, the axis that points out of the screen plane the fight is played in.
const engine::Vector3 kRestoreTorque{0, 0, 2};
constexpr float kKnockBackFactor = 0.8f;
constexpr float kMinKnockBackRatio = 0.3f;
// The apple boy waits for the camera before getting up.
constexpr float kAppleBoyRestoreDelay = 1;
// Shock animations run on tracks of their own, so they lie over what track 0 plays instead of
// replacing it.
constexpr int kShockTrack = 6;
constexpr int kShockIdleTrack = 3;

bool IsDuel(const Arena* level) {
  return level && (level->gameType == GameType::VSComputer || level->gameType == GameType::Tournament);
}

void StopEffect(engine::GameObject* effect) {
  for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
    particles->Stop(false, engine::ParticleSystemStopBehavior::StopEmitting);
}
}  // namespace

CharacterBase::CharacterBase() = default;
CharacterBase::~CharacterBase() = default;

// --- hits ---

bool CharacterBase::OnCollision(const CollisionInfo& hit) {
  if (isFinishHim && !hit.isDisableFatality) {
    if (::FatalityManager* fatalities = fatalityManager.get()) fatalities->StartFatality(hit);
  }
  return true;
}

float CharacterBase::DamageRatioAtBodyPart(BodyPartsHelper::BodyPartsType part) {
  switch (part) {
    case BodyPartsHelper::BodyPartsType::BodyPartsTypeHead:
      return kHeadDamageRatio;
    case BodyPartsHelper::BodyPartsType::BodyPartsTypeLegs:
      return kLegsDamageRatio;
    default:
      return 1;
  }
}

// The order matters: the ragdoll must exist before the observer can be attached to its root body
// and before a stand-up can be held, since SetStandUpPending refuses a fighter that is not lying.
void CharacterBase::ApplyDamage(const CollisionInfo& hit) {
  ApplyDamageAnimation();
  if (!hit.isDontApplyRagdoll) ApplyCharacterRagdoll(false);
  AddPhysicsObserver();

  // The ratio scales the damage by the named bone: with a ratio of 2 for the struck part, a hit of
  // 15 takes 30. The pain voice is judged by the scaled value, even when set_Health ignored the
  // change.
  const float damage = hit.damage * DamageRatioAtBodyPart(BodyPartsHelper::TypeByName(hit.boneName));
  set_Health(health - damage);
  if (damage > minDamageForPainSound) PlayPainVoice();

  // The ragdoll was applied with false above, so the stand-up is decided here, after the health
  // change and with the finish-him flag as it then stands. A hit with isDisableRestore opens no
  // stand-up of its own.
  if (!hit.isDisableRestore && !hit.isDontApplyRagdoll) SetStandUpPending(!isFinishHim);

  AudioManager::PlayAudioWithKey("character_hit_body");
  Arena* lvl = level.get();
  if (lvl && IsAppleBoy) lvl->set_IsAppleBoyWasDamaged(true);
  // Counts only hits on the fighter whose turn it is not; one that hurts itself is not reported as
  // an opponent hit.
  if (lvl && IsDuel(lvl) && lvl->ActiveCharacter() != this) lvl->OpponentHitInDuel();
}

// Needs an active ragdoll and a known bone, otherwise nothing is pushed. The struck body, head or
// root, gets the full push and the other one half of its horizontal part, so the fighter tips over
// instead of sliding as one block.
void CharacterBase::ApplyForce(float force, engine::ForceMode mode, const CollisionInfo& hit) {
  const BodyPartsHelper::BodyPartsType part = BodyPartsHelper::TypeByName(hit.boneName);
  engine::Rigidbody* root = RootRigidBody();
  if (part == BodyPartsHelper::BodyPartsType::BodyPartsTypeNone || !root) return;
  engine::Rigidbody* head = HeadRigidBody();
  // Slow hits still push with 0.3 of the force. With force 100 and speedRatio 0.1 the push is 100
  // * 0.8 * 0.3 = 24 along the direction; for a level hit the other body gets 12.
  const float k = engine::Mathf::Clamp(hit.speedRatio, kMinKnockBackRatio, 1.0f);
  const engine::Vector3 push = hit.direction * (force * kKnockBackFactor * k);
  const engine::Vector3 sideways{push.x * 0.5f, 0, 0};
  const bool onHead = part == BodyPartsHelper::BodyPartsType::BodyPartsTypeHead;
  engine::Rigidbody* hitBody = onHead ? head : root;
  engine::Rigidbody* otherBody = onHead ? root : head;
  if (hitBody) hitBody->AddForce(push, mode);
  if (otherBody) otherBody->AddForce(sideways, mode);
  root->AddTorque(kRestoreTorque, engine::ForceMode::Force);
}

bool CharacterBase::IsAffectedInRadius(engine::Vector3 position, float radius) {
  return !AffectedObjects(position, radius).empty();
}

namespace {

struct ComponentKind {
  bool collider = false;
  bool weapon = false;
};

// Whether a component is a collider or a weapon follows from its type alone, so each type is
// asked once (a fighter's tree holds a few dozen types and is walked for every blast and shot).
ComponentKind KindOf(const engine::Component& component) {
  // One list per thread, so no lock is needed. Types are compared by the address of their
  // type_info; should one type have two such objects, it merely gets two entries.
  thread_local std::vector<std::pair<const std::type_info*, ComponentKind>> known;
  const std::type_info* type = &typeid(component);
  for (const auto& [seen, kind] : known)
    if (seen == type) return kind;
  const ComponentKind kind{dynamic_cast<const engine::Collider*>(&component) != nullptr,
                           dynamic_cast<const WeaponGeneral*>(&component) != nullptr};
  known.emplace_back(type, kind);
  return kind;
}

// Depth first, own components first, active objects only: the first collider outside any weapon
// whose bounds come within the radius in the screen plane. A weapon's subtree is skipped whole.
engine::Collider* FirstAffected(const engine::GameObject& go, engine::Vector3 position, float radius) {
  if (!go.activeInHierarchy()) return nullptr;
  // All components are tested for a weapon before any collider is measured, so the order of
  // components on the object cannot let a weapon's collider through.
  for (const auto& component : go.components())
    if (KindOf(*component).weapon) return nullptr;
  for (const auto& component : go.components()) {
    if (!KindOf(*component).collider) continue;
    auto* collider = dynamic_cast<engine::Collider*>(component.get());
    // Depth is left out of the distance: a closest point 3 across and 4 up lies 5 away whatever
    // its z, and a radius of exactly 5 reaches it.
    const engine::Vector3 closest = collider->ClosestPointOnBounds(position);
    const float dx = closest.x - position.x;
    const float dy = closest.y - position.y;
    if (std::sqrt(dx * dx + dy * dy) <= radius) return collider;
  }
  for (engine::Transform* child : go.transform()->children())
    if (engine::Collider* found = FirstAffected(*child->gameObject(), position, radius)) return found;
  return nullptr;
}

}  // namespace

// Holds one collider at most, the first found in the walk and not the nearest. IsAffectedInRadius
// needs only to know whether it is empty.
std::vector<engine::Ref<engine::Collider>> CharacterBase::AffectedObjects(engine::Vector3 position,
                                                                          float radius) {
  std::vector<engine::Ref<engine::Collider>> affected;
  // A fighter carried by a weapon has nothing of its own to be hit.
  if (GetComponentInParent<WeaponGeneral>() != nullptr) return affected;
  if (engine::Collider* collider = FirstAffected(*gameObject(), position, radius)) affected.emplace_back(collider);
  return affected;
}

// --- lifecycle ---

void CharacterBase::Awake() {
  // Remembered before a ragdoll can change the collider layer; RemoveRagdoll hands it back.
  ownLayer_ = gameObject()->layer();
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->Reset();
}

void CharacterBase::OnEnable() {
  // Each enabling builds a new cache, so kept animations and a changed idle name are lost and the
  // idle is "idle" again.
  animationCache = std::make_unique<CharacterAnimationCache>(skeletonAnimation.get());
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get(); skeleton && skeleton->state()) {
    engine::AnimationState& state = *skeleton->state();
    // The handlers hold a Ref and test it on each call, so an event arriving after the fighter is
    // gone does nothing. OnDisable drops the subscriptions; without that, enabling again would
    // handle each event twice.
    engine::Ref<CharacterBase> self(this);
    animationEvents_ +=
        state.Event.Add([self](engine::AnimationState& s, int track, const engine::SkeletonEvent& e) {
          if (CharacterBase* c = self.get()) c->AnimationState_Event(s, track, e);
        });
    animationEvents_ += state.Start.Add([self](engine::AnimationState& s, int track) {
      if (CharacterBase* c = self.get()) c->AnimationStart_Event(s, track);
    });
    animationEvents_ += state.Complete.Add([self](engine::AnimationState& s, int track, int loops) {
      if (CharacterBase* c = self.get()) c->AnimationComplete_Event(s, track, loops);
    });
  }
  if (::FatalityManager* fatalities = fatalityManager.get()) {
    engine::Ref<CharacterBase> self(this);
    fatalityEnd_ = fatalities->OnFatalityEnd.Add([self](WeaponType weapon) {
      if (CharacterBase* c = self.get()) c->FatalityManager_OnFatalityEnd(weapon);
    });
  }
}

void CharacterBase::OnDisable() {
  animationEvents_.Clear();
  fatalityEnd_.Reset();
}

void CharacterBase::OnDestroy() {
  set_IsCharacterDragSoundPlaying(false);
  // A fighter that goes away while lying lets the turn end.
  standUpAction.Close();
}

// A forcedHealth of zero or below keeps the authored health. initialHealth is taken after that
// choice, so a fighter forced to 150 starts with a full bar and its percentages count from 150.
void CharacterBase::Init(Arena* lvl, float forcedHealth) {
  level = lvl;
  if (forcedHealth > 0) health = forcedHealth;
  initialHealth = health;
  partsCollidersEnabled = true;
  if (::FatalityManager* fatalities = fatalityManager.get()) fatalities->level = lvl;
  if (CharacterDamageHandler* handler = DamageHandler()) handler->Init(this, lvl);
}

// --- health ---

void CharacterBase::set_Health(float value) {
  // An unchanged value or the apple boy ends the call here, so the boy's hits never reach the
  // health bar or the damage sum.
  if (value == health || IsAppleBoy) return;
  Arena* lvl = level.get();
  const Character* inactive = lvl ? lvl->InactiveArcher() : nullptr;
  // Health is frozen while the waiting fighter is in the finish-him state, whichever fighter is
  // hit. The mirror is refused too; its values arrive through ForceHealth.
  if (!inactive || inactive->IsFinishHim() || lvl->IsMultiplayerSecondaryPlayer) return;

  // Signed sum: 100 to 70 adds 30, and a rise from 70 to 80 takes 10 off again. It must come
  // before health is overwritten, as must the damage passed to OnDamaged, which fires for losses
  // only.
  lastTurnDamageAmount += health - value;
  if (value < health) OnDamaged.Invoke(*this, health - value);
  health = value;
  UpdateHealthBar();
  if (lvl->gameType == GameType::Multiplayer) lvl->HealthChanged(*this, health);
}

// The cast cuts toward zero: 55 of 200 is 27.5 and gives 27, while -0.5 of 100 gives 0 and not -1.
int CharacterBase::HealthPercents() const {
  if (initialHealth == 0) return 0;
  return static_cast<int>(health * 100 / initialHealth);
}

// Goes round the checks of set_Health and calls neither OnDamaged nor HealthChanged, so a forced
// value is not reported back to the match. Infinite and NaN values are dropped.
void CharacterBase::ForceHealth(float value) {
  if (!std::isfinite(value)) return;  // a peer's value is never taken unchecked
  lastTurnDamageAmount += health - value;
  health = value;
  UpdateHealthBar();
}

// The argument is a share, not a number of percent: 0.5 with an initial health of 200 adds 100.
// The sum has no upper limit, and it starts from the current health, so -0.5 becomes 99.5.
void CharacterBase::AddLifePercent(float percent) {
  health += initialHealth * percent;
  UpdateHealthBar();
}

// The ratio is not clamped: listeners get a negative value below zero health and more than 1 above
// the initial health.
void CharacterBase::UpdateHealthBar() {
  OnHealthChanged.Invoke(*this, initialHealth != 0 ? health / initialHealth : 0);
}

void CharacterBase::PlayPainVoice() {
  if (characterVoiceType == CharacterVoiceType::ManBeefy)
    AudioManager::PlayAudioWithKey("character_man_beefy_pain");
  if (characterVoiceType == CharacterVoiceType::Woman) AudioManager::PlayAudioWithKey("character_woman_pain");
}

// --- ragdoll ---

void CharacterBase::SetStandUpPending(bool pending) {
  // A stand-up is held only for a fighter lying as a ragdoll, whose rest test will let it go.
  pending = pending && RootRigidBody() != nullptr;
  // The flag and standUpAction are set together: the flag lets UpdateCharacter run the rest test,
  // and the action is held open until RestoreAction or OnDestroy closes it.
  isRestoreNeeded = pending;
  if (pending) {
    standUpAction.Open(level.get());
  } else {
    standUpAction.Close();
  }
}

// A fighter already lying is left as it is, so a second hit neither rebuilds the bodies nor
// announces the fall again; restoreNeeded is then ignored as well.
void CharacterBase::ApplyCharacterRagdoll(bool restoreNeeded) {
  SkeletonRagdoll* body = ragdoll.get();
  if (!body || RootRigidBody() != nullptr) return;
  // Set ahead of Apply, so that the ragdoll comes up on the parts layer; RemoveRagdoll does the
  // reverse with the fighter's own layer.
  body->colliderLayer = engine::LayerMask::NameToLayer(kCharacterPartsLayer);
  body->Apply();
  if (engine::Rigidbody* root = RootRigidBody()) {
    if (engine::Rigidbody* head = HeadRigidBody()) head->set_mass(root->mass() * headMassRatio);
  }
  Arena* lvl = level.get();
  if (lvl && IsAppleBoy) lvl->DestroyAppleJoint();
  if (lvl && lvl->gameType == GameType::Multiplayer) lvl->ApplyCharacterRagdoll(*this);
  // Kinematic bodies without gravity or hinges stay where ForceRagdollTransform puts them. After
  // the main battle the mirror simulates its ragdolls like any other.
  if (lvl && lvl->IsMultiplayerSecondaryPlayer && !lvl->IsMainBattleFinished()) {
    // The mirror's bodies only follow the poses the other side sends.
    for (engine::Rigidbody* rb : RagdollRigidbodies()) {
      rb->set_isKinematic(true);
      rb->set_useGravity(false);
      if (engine::HingeJoint* joint = rb->GetComponent<engine::HingeJoint>()) engine::Object::Destroy(joint);
    }
  }
  if (restoreNeeded) SetStandUpPending(!isFinishHim);
}

// One observer per root body: repeated hits on a lying fighter find the existing one, so a contact
// is not handled twice. Standing fighters have no root body and get none.
void CharacterBase::AddPhysicsObserver() {
  engine::Rigidbody* root = RootRigidBody();
  if (!root || root->GetComponent<ObserverPhysics>() != nullptr) return;
  auto* observer = root->gameObject()->AddComponent<ObserverPhysics>();
  engine::Ref<CharacterBase> self(this);
  observer->set_EventCollisionEnter([self](const engine::Collision& c) {
    if (CharacterBase* f = self.get()) f->RagdollCollideEnter(c);
  });
  observer->set_EventCollisionStay([self](const engine::Collision& c) {
    if (CharacterBase* f = self.get()) f->RagdollCollideStay(c);
  });
  observer->set_EventCollisionExit([self](const engine::Collision& c) {
    if (CharacterBase* f = self.get()) f->RagdollCollideExit(c);
  });
}

bool CharacterBase::IsGroundContact(const engine::Collision& collision) const {
  return collision.gameObject && collision.gameObject->GetComponentInParent<ArenaGround>() != nullptr;
}

void CharacterBase::RagdollCollideEnter(const engine::Collision& collision) {
  if (!IsGroundContact(collision)) return;
  const float speed = collision.relativeVelocity.magnitude();
  // Bone and pain sounds belong to a landing, so they need the airborne flag and enough speed. The
  // flag is cleared directly, and further contacts stay quiet until UpdateCharacter finds the
  // fighter airborne again.
  if (isAboveGround) {
    if (speed > characterHitBonesVelocity) {
      AudioManager::PlayAudioWithKey("character_hit_bones");
      PlayPainVoice();
    }
    timeAboveGround = 0;
    isAboveGround = false;
    OnCharacterGroundCollided.Invoke(*this);
  }
  // Sliding starts above the same speed at which the rest test calls the body still, so a body
  // that counts as resting does not start the drag sound.
  if (!isFinishHim && speed > restoreVelocityRoot) set_IsCharacterDragSoundPlaying(true);
}

void CharacterBase::RagdollCollideStay(const engine::Collision& collision) {
  // Continued contact keeps setting the air time back to zero; leaving the ground needs no
  // handler, since the time then simply grows in UpdateCharacter.
  if (IsGroundContact(collision)) timeAboveGround = 0;
}

void CharacterBase::RagdollCollideExit(const engine::Collision& /*collision*/) {}

// The frame step for standing and lying fighters alike. A lying one first reports its pose online
// and runs the rest test; animation, fatality and damage over time follow, so a stand-up begun
// here already moves in this frame.
void CharacterBase::UpdateCharacter(float deltaTime) {
  if (Arena* online = level.get(); online && online->gameType == GameType::Multiplayer && RootRigidBody()) {
    const std::vector<engine::Rigidbody*> bodies = RagdollRigidbodies();
    if (bodies.size() >= 2) {
      std::vector<engine::Vector3> positions, rotations;
      for (const engine::Rigidbody* rb : bodies) {
        positions.push_back(rb->position());
        rotations.push_back(rb->rotation().eulerAngles());
      }
      online->RagdollPositionChanged(*this, positions, rotations);
    }
  }
  if (engine::Rigidbody* root = RootRigidBody()) {
    const float v = root->velocity().magnitude();
    // Drag volume follows the root's speed: silent at restoreVelocityRoot, full from
    // dragSoundMaxVolumeVelocity on, and half way between them at half volume.
    if (SoundObject* drag = dragSound.get())
      drag->set_Volume(engine::Mathf::InverseLerp(restoreVelocityRoot, dragSoundMaxVolumeVelocity, v));

    const CharacterDamageHandler* handler = damageHandler.get();
    // Burning or shocked fighters stay down until the damage ends, and their timers stand still
    // meanwhile. The mirror never decides for itself; ForceRestore raises it.
    if (isRestoreNeeded && !(handler && handler->IsPeriodicalDamageActive()) && !IsOnlineSecondary()) {
      // Grows each frame while ground contacts reset it, so only a stretch without contact longer
      // than kAboveGroundTime counts as airborne.
      timeAboveGround += deltaTime;
      const bool above = timeAboveGround > kAboveGroundTime;
      if (above != isAboveGround) set_IsAboveGround(above);

      // Two clocks: one spaces the rest checks, the other counts how long the stand-up has been
      // owed, so a body that never comes to rest still gets up.
      restoreCheckTimeout += deltaTime;
      mustRestoreTimeout += deltaTime;
      if (restoreCheckTimeout > kRestCheckInterval) {
        restoreCheckTimeout = 0;
        const engine::Vector3 p = root->position();
        const Arena* lvl = level.get();
        const bool outside = lvl && !lvl->Bounds().Contains({p.x, p.y});
        // Any of three reasons will do: slow enough, outside the level's bounds, or lying for too
        // long. ForceNotRestore overrules all three without resetting the long clock, so the
        // stand-up stays due at each later check.
        const bool due = v <= restoreVelocityRoot || outside || mustRestoreTimeout > kMustRestoreTimeout;
        if (due && !ForceNotRestore) {
          mustRestoreTimeout = 0;
          const ArenaCamera* camera = GameCamera();
          const LevelCameraSettings* limits =
              camera ? &camera->LevelSettings() : (lvl ? &lvl->CameraSettings() : nullptr);
          // Limits are set only where the camera has them (min below max).
          const bool limited = limits && limits->minX < limits->maxX;
          engine::Rigidbody* body = ragdoll ? ragdoll->GetRigidbody("body") : nullptr;
          // A body beyond the camera's limits is pushed up and back toward the middle instead of
          // standing up there. With maxX 500 and the root at 560 it goes left, and a later check
          // decides again. mustRestoreTimeout was already reset, so the push has time to work.
          if (limited && p.x > limits->maxX) {
            if (body) body->AddForce(engine::Vector3(-1, 1, 0) * kCameraLimitPush, engine::ForceMode::Force);
          } else if (limited && p.x < limits->minX) {
            if (body) body->AddForce(engine::Vector3(1, 1, 0) * kCameraLimitPush, engine::ForceMode::Force);
          } else {
            Restore();
          }
        }
      }
    }
  }

  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->Update(deltaTime);
  if (::FatalityManager* fatalities = fatalityManager.get()) fatalities->UpdateFatality(deltaTime);
  if (CharacterDamageHandler* handler = damageHandler.get()) handler->UpdateHandler(deltaTime);
}

// --- stand-up ---

void CharacterBase::Restore() {
  if (!IsAppleBoy) {
    RestoreAction();
    return;
  }
  // Cleared now, not in RestoreAction, or the rest test would schedule another stand-up during the
  // delay. standUpAction stays open until the delayed call closes it.
  isRestoreNeeded = false;
  Arena* lvl = level.get();
  if (ArenaCamera* camera = GameCamera(); camera && lvl && lvl->ActiveCharacter()) {
    // The camera goes to the boy's x but keeps the height it has by default for the active
    // fighter.
    const engine::Vector2 target = lvl->DefaultCameraPositionForCharacter(*lvl->ActiveCharacter());
    camera->MoveToPosition({transform()->position().x, target.y}, kAppleBoyRestoreDelay);
  }
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod(this, &CharacterBase::RestoreAction),
                                             kAppleBoyRestoreDelay);
}

// Raises the fighter at once, without the rest test or the apple boy's delay. The x is kept in
// forcedRestoreXPosition, which ShiftCharacterOnRestore reads only on the mirror; a value that is
// not finite leaves the fighter lying.
void CharacterBase::ForceRestore(float x) {
  if (!std::isfinite(x)) return;
  forcedRestoreXPosition = x;
  RestoreAction();
}

// Ends the fall in a fixed order: the fighter is moved under its bodies while the ragdoll is still
// active, the stand-up animation is set, and the ragdoll is removed last. Removing it first would
// lose the place where the body came to rest.
void CharacterBase::RestoreAction() {
  isRestoreNeeded = false;
  set_IsCharacterDragSoundPlaying(false);
  ShiftCharacterOnRestore();

  // Weapons stuck in the legs come off at each stand-up; those in drivenIntoWeapons stay in the
  // body.
  for (const engine::Ref<WeaponGeneral>& weapon : drivenIntoLegsWeapons)
    if (WeaponGeneral* w = weapon.get()) w->RemoveFromCharacter();
  drivenIntoLegsWeapons.clear();

  engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
  engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
  // The bones return to the setup pose first, so nothing of the pose the ragdoll left shows
  // through channels that "stand_up" does not key.
  if (skeleton && skeleton->skeleton()) skeleton->skeleton()->SetBonesToSetupPose();
  if (state && animationCache) {
    if (engine::Animation* standUp =
            animationCache->AnimationByName(CharacterAnimationCache::STAND_UP_ANIMATION_NAME))
      state->SetAnimation(0, *standUp, false);
    // A running shock ends at once.
    if (auto shock = state->GetCurrent(kShockTrack);
        shock && shock->animationName() == CharacterAnimationCache::SHOCK_ANIMATION_NAME) {
      // Started again without looping and moved straight to its end, so the track finishes by
      // itself instead of being cut off.
      if (auto again = state->SetAnimation(kShockTrack, shock->animation(), false))
        again->set_Time(again->EndTime());
    }
    // A living fighter goes on to the idle with the dazed face looping on track 1. At exactly zero
    // or below, the finish-him pose follows the stand-up instead.
    if (health > 0) {
      if (engine::Animation* ko =
              animationCache->AnimationByName(CharacterAnimationCache::FACE_KO_ANIMATION_NAME))
        state->SetAnimation(1, *ko, true);
      if (engine::Animation* idle = animationCache->IdleAnimation()) state->AddAnimation(0, *idle, true, 0);
    } else if (engine::Animation* down =
                   animationCache->AnimationByName(CharacterAnimationCache::FINISH_HIM_ANIMATION_NAME)) {
      state->AddAnimation(0, *down, true, 0);
    }
  }
  if (health <= 0) {
    const Arena* lvl = level.get();
    // True when a fighter was knocked out during its own turn. The setter then calls RestoreArcher
    // on the active fighter, this one, which leads to the second-life offer or the finish-him
    // state. In other cases the flag is cleared.
    set_IsSuicide(lvl && lvl->ActiveCharacter() == this);
  }

  standUpAction.Close();
  RemoveRagdoll();
}

void CharacterBase::RemoveRagdoll() {
  SkeletonRagdoll* body = ragdoll.get();
  if (!body || !body->IsActive()) return;
  body->colliderLayer = ownLayer_;
  body->Remove();
}

// Moves the fighter's own transform, which stayed behind during the fall, to where the body came
// to rest. Without an active ragdoll there is no such place and nothing moves.
void CharacterBase::ShiftCharacterOnRestore() {
  engine::Rigidbody* root = RootRigidBody();
  if (IsAppleBoy || !root) return;
  Arena* lvl = level.get();
  // The mirror uses the x passed to ForceRestore, because its own bodies only approximate the
  // other side's fall.
  const float x = lvl && lvl->IsMultiplayerSecondaryPlayer ? forcedRestoreXPosition : root->position().x;
  if (lvl && lvl->gameType == GameType::Multiplayer) lvl->CharacterWasRestored(*this, x);
  const engine::Vector3 old = transform()->position();
  const ArenaFloor* battlefield = lvl ? lvl->Floor() : nullptr;
  // Height comes from the battlefield at that x; without one the old height stays. The depth is
  // kept in either case.
  const engine::Vector3 floor =
      battlefield ? battlefield->GetPositionOnFloor(x) : engine::Vector3(x, old.y, 0);

  // The bodies keep their world places while the fighter moves under them.
  const std::vector<engine::Rigidbody*> bodies = RagdollRigidbodies();
  std::vector<engine::Vector3> places;
  places.reserve(bodies.size());
  for (engine::Rigidbody* rb : bodies) places.push_back(rb->position());
  transform()->set_position({floor.x, floor.y, old.z});
  for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->set_position(places[i]);
}

// --- blasts ---

CollisionInfo CharacterBase::FinishingBlowRecord(FatalityActivationType activation, WeaponType weapon) {
  std::vector<engine::Collider*> solid;
  for (const engine::Ref<engine::Collider>& c : PartsColliders())
    if (engine::Collider* collider = c.get(); collider && !collider->isTrigger()) solid.push_back(collider);
  CollisionInfo record;
  record.otherCollider = ArrayExtention::RandomObject(solid);
  record.position = transform()->position();
  record.fatalityActvationType = activation;
  record.fatality = weapon;
  return record;
}

// In the finish-him state the blast starts a fatality and takes no health. Otherwise ApplyDamage
// supplies the reaction, the fall and the pending stand-up, and the blast's own damage is taken at
// the end.
void CharacterBase::ApplyExlosionForce(const ExplosionInfo& info) {
  CollisionInfo record = FinishingBlowRecord(FatalityActivationType::Explode, info.weaponType);
  if (isFinishHim) {
    if (::FatalityManager* fatalities = fatalityManager.get()) fatalities->StartFatality(record);
    return;
  }
  if (IsOnlineSecondary()) return;
  ApplyDamage(record);
  engine::Rigidbody* root = RootRigidBody();
  // Thrown upward one unit faster than the resting speed, so the first rest check does not take
  // the body for still: with a threshold of 50 it starts at 51.
  if (root) root->set_velocity({0, restoreVelocityRoot + 1, 0});
  engine::Rigidbody* body = ragdoll ? ragdoll->GetRigidbody("body") : nullptr;
  if (!body) body = root;
  // The factor returned for the push also scales the damage: 0.4 with a damage of 50 takes 20.
  // Without a body to push, minForce is the factor.
  float k = info.minForce;
  if (body) k = ExplodeComponent::AddExplodeForce(*body, info);
  set_Health(health - k * info.damage);
}

// --- states ---

void CharacterBase::set_IsFinishHim(bool value) {
  if (value == isFinishHim) return;
  isFinishHim = value;
  if (!value) return;
  if (ArenaCamera* camera = GameCamera()) camera->StartBlur();
  OnFinishHim.Invoke(*this);
}

// Setting true hands the turn back to the active fighter's RestoreArcher, but only on a change, so
// a repeated true does not run the turn's beginning again.
void CharacterBase::set_IsSuicide(bool value) {
  if (value == isSuicide) return;
  isSuicide = value;
  if (!value) return;
  if (Arena* lvl = level.get()) {
    if (Character* active = lvl->ActiveCharacter()) active->RestoreArcher();
  }
}

// Has no test for an unchanged value, so calling it again reapplies the turn to the root and to
// each follower. The followers get their own flip besides the root's half turn.
void CharacterBase::set_IsFlipped(bool value) {
  isFlipped = value;
  if (engine::Transform* root = rootTransform.get())
    root->set_localEulerAngles({0, value ? 180.0f : 0.0f, 0});
  for (const engine::Ref<engine::BoneFollower>& follower : flippingBones)
    if (engine::BoneFollower* f = follower.get()) f->set_flipX(value);
}

// Becoming airborne silences the dragging; landing does not start it here, since
// RagdollCollideEnter decides that by speed.
void CharacterBase::set_IsAboveGround(bool value) {
  if (value == isAboveGround) return;
  isAboveGround = value;
  if (value) set_IsCharacterDragSoundPlaying(false);
}

void CharacterBase::set_IsCharacterDragSoundPlaying(bool value) {
  // Ground contacts can ask for the sound again and again; only a change starts or stops it, so it
  // does not restart on each contact.
  if (value == isCharacterDragSoundPlaying) return;
  isCharacterDragSoundPlaying = value;
  if (value) {
    dragSound = AudioManager::PlayAudioWithKey(kDragSound);
  } else {
    AudioManager::StopAudioWithKey(kDragSound, 0);
    dragSound.reset();
  }
}

bool CharacterBase::IsOnlineSecondary() const {
  const Arena* lvl = level.get();
  return lvl && lvl->IsMultiplayerSecondaryPlayer;
}

ArenaCamera* CharacterBase::GameCamera() const {
  const Arena* lvl = level.get();
  return lvl ? lvl->Camera() : nullptr;
}

// --- colliders and stuck weapons ---

const std::vector<engine::Ref<engine::Collider>>& CharacterBase::PartsColliders() {
  if (!partsCollidersCollected_) {
    partsCollidersCollected_ = true;
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
      partsColliders_.emplace_back(c);
  }
  return partsColliders_;
}

// Without force, an invincible fighter and the mirror during the main battle keep their colliders
// as they are, and partsCollidersEnabled then keeps its old value too.
void CharacterBase::SetCollidersEnabled(bool enabled, bool force) {
  if (!force) {
    if (isInvincible) return;
    const Arena* lvl = level.get();
    if (lvl && lvl->IsMultiplayerSecondaryPlayer && !lvl->IsMainBattleFinished()) return;
  }
  for (const engine::Ref<engine::Collider>& c : PartsColliders()) {
    engine::Collider* collider = c.get();
    if (!collider) continue;
    // Colliders of weapons stuck in the body may be among the collected parts when the list was
    // first built after the hit; they keep their own state.
    const bool stuck =
        std::any_of(drivedIntoColliders.begin(), drivedIntoColliders.end(),
                    [collider](const engine::Ref<engine::Collider>& d) { return d.get() == collider; });
    if (!stuck) collider->set_enabled(enabled);
  }
  partsCollidersEnabled = enabled;
}

void CharacterBase::AddDriveIntoWeapon(WeaponGeneral* weapon) {
  drivenIntoWeapons.emplace_back(weapon);
  if (static_cast<int>(drivenIntoWeapons.size()) > drivenIntoWeaponsCacheSize) {
    if (WeaponGeneral* oldest = drivenIntoWeapons.front().get()) oldest->RemoveFromCharacter();
    drivenIntoWeapons.erase(drivenIntoWeapons.begin());
  }
}

// Kept apart from the other stuck weapons because RestoreAction takes these off when the fighter
// stands up; this list has no size limit of its own.
void CharacterBase::AddDriveIntoLegsWeapon(WeaponGeneral* weapon) {
  drivenIntoLegsWeapons.emplace_back(weapon);
}

void CharacterBase::AddDriveIntoWeaponColliders(const std::vector<engine::Collider*>& colliders) {
  for (engine::Collider* c : colliders) drivedIntoColliders.emplace_back(c);
}

void CharacterBase::RemoveDriveIntoWeapon(WeaponGeneral* weapon) {
  auto it = std::find_if(drivenIntoWeapons.begin(), drivenIntoWeapons.end(),
                         [weapon](const engine::Ref<WeaponGeneral>& w) { return w.get() == weapon; });
  if (it != drivenIntoWeapons.end()) drivenIntoWeapons.erase(it);
}

// Takes a world position, then sets the local depth to zero, so the fighter stays in its parent's
// plane whatever z was passed.
void CharacterBase::UpdatePosition(engine::Vector3 position) {
  transform()->set_position(position);
  engine::Vector3 local = transform()->localPosition();
  local.z = 0;
  transform()->set_localPosition(local);
}

// --- ragdoll bodies ---

engine::Rigidbody* CharacterBase::RootRigidBody() const {
  const SkeletonRagdoll* body = ragdoll.get();
  return body && body->IsActive() ? body->RootRigidbody() : nullptr;
}

engine::Rigidbody* CharacterBase::HeadRigidBody() const {
  SkeletonRagdoll* body = ragdoll.get();
  return body ? body->GetRigidbody("head") : nullptr;
}

std::vector<engine::Rigidbody*> CharacterBase::RagdollRigidbodies() const {
  SkeletonRagdoll* body = ragdoll.get();
  return body ? body->GetRigidbodyArray() : std::vector<engine::Rigidbody*>{};
}

engine::Rigidbody* CharacterBase::HeadColliderBody() const {
  const engine::Collider* head = headCollider.get();
  return head ? head->GetComponentInParent<engine::Rigidbody>() : nullptr;
}

// During a fall the transform stays behind, so the falling root gives the true place. Kinematic or
// missing bodies fall back to the transform.
engine::Vector3 CharacterBase::BoyPosition() const {
  engine::Rigidbody* root = RootRigidBody();
  return root && !root->isKinematic() ? root->position() : transform()->position();
}

void CharacterBase::ForceRagdollTransform(const std::vector<engine::Vector3>& positions,
                                          const std::vector<engine::Vector3>& rotations) {
  const std::vector<engine::Rigidbody*> bodies = RagdollRigidbodies();
  // Entries are matched to bodies by index, so a pose with another number of bodies is ignored
  // instead of being applied in part.
  if (positions.empty() || positions.size() != bodies.size() || rotations.size() != bodies.size()) return;
  // Everything is checked before anything is written, so a bad value in the last entry cannot
  // leave the first bodies moved.
  for (size_t i = 0; i < bodies.size(); ++i) {
    const engine::Vector3& p = positions[i];
    const engine::Vector3& r = rotations[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(r.x) ||
        !std::isfinite(r.y) || !std::isfinite(r.z))
      return;  // a malformed pose from a peer is dropped whole
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    bodies[i]->set_position(positions[i]);
    // Euler angles, the same form in which UpdateCharacter reports the rotations.
    bodies[i]->set_rotation(engine::Quaternion::Euler(rotations[i]));
  }
}

// --- animation ---

void CharacterBase::SetAnimation(int track, std::string_view animationName, bool loop, bool forced) {
  if (IsOnlineSecondary() && !forced) return;
  engine::AnimationState* state = animationCache ? animationCache->AnimationState() : nullptr;
  engine::Animation* animation = animationCache ? animationCache->AnimationByName(animationName) : nullptr;
  if (state && animation) state->SetAnimation(track, *animation, loop);
}

// Queues behind what the track already holds, with the same mirror rule as SetAnimation; a looping
// entry queued last plays on until something replaces it.
void CharacterBase::AddAnimation(int track, std::string_view animationName, bool loop, bool forced) {
  if (IsOnlineSecondary() && !forced) return;
  engine::AnimationState* state = animationCache ? animationCache->AnimationState() : nullptr;
  engine::Animation* animation = animationCache ? animationCache->AnimationByName(animationName) : nullptr;
  if (state && animation) state->AddAnimation(track, *animation, loop, 0);
}

void CharacterBase::StopAnimation(int track) {
  if (engine::AnimationState* state = animationCache ? animationCache->AnimationState() : nullptr)
    state->ClearTrack(track);
}

// Goes to the animation state directly, so unlike SetAnimation it also works on the mirror without
// being forced.
void CharacterBase::PlayIdleAnimation() {
  engine::AnimationState* state = animationCache ? animationCache->AnimationState() : nullptr;
  engine::Animation* idle = animationCache ? animationCache->IdleAnimation() : nullptr;
  if (state && idle) state->SetAnimation(0, *idle, true);
}

void CharacterBase::StartDefaultAnimation() {
  SetAnimation(0, CharacterAnimationCache::DEFAULT_ANIMATION_NAME, true, true);
}

// Forced, so the mirror shows the scream as well; the dazed face loops after it until
// RestoreAction replaces track 0.
void CharacterBase::ApplyDamageAnimation() {
  SetAnimation(0, CharacterAnimationCache::FACE_SCREAM_ANIMATION_NAME, false, true);
  AddAnimation(0, CharacterAnimationCache::FACE_KO_ANIMATION_NAME, true, true);
}

void CharacterBase::StartGreetingAnimation() {
  // Draws run from 0 to 99, so 100 makes the greeting certain wherever the skeleton has it.
  if (animationCache)
    animationCache->SetAnimation(CharacterAnimationType::Spawn, 100, CharacterAnimationType::Idle);
}

namespace {
bool CurrentIs(const CharacterAnimationCache* cache, std::string_view name, int track = 0) {
  engine::AnimationState* state = cache ? cache->AnimationState() : nullptr;
  auto entry = state ? state->GetCurrent(track) : nullptr;
  return entry && entry->animationName() == name;
}
}  // namespace

// A lying fighter is posed by its bodies and is left alone. The test for the running animation
// keeps repeated calls from starting it over, as it loops.
void CharacterBase::StartFireDeathAnimation() {
  if (RootRigidBody() || CurrentIs(animationCache.get(), CharacterAnimationCache::DEATH_FIRE_ANIMATION_NAME))
    return;
  SetAnimation(0, CharacterAnimationCache::DEATH_FIRE_ANIMATION_NAME, true, true);
}

void CharacterBase::StartElectricityDeathAnimation() {
  if (RootRigidBody() || CurrentIs(animationCache.get(), CharacterAnimationCache::DEATH_SHOCK_ANIMATION_NAME))
    return;
  SetAnimation(0, CharacterAnimationCache::DEATH_SHOCK_ANIMATION_NAME, true, true);
}

// --- damage over time ---

CharacterDamageHandler* CharacterBase::DamageHandler() {
  if (CharacterDamageHandler* handler = damageHandler.get()) return handler;
  if (!damageHandlerTemplate || isInvincible) return nullptr;
  if (engine::GameObject* made = engine::Instantiate(damageHandlerTemplate, transform()))
    damageHandler = made->GetComponent<CharacterDamageHandler>();
  return damageHandler.get();
}

// Each tick lowers the health through set_Health and its checks; in the finish-him state a tick
// starts a fatality instead.
void CharacterBase::ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) {
  if (!isFinishHim) {
    set_Health(health - info.damage);
    return;
  }
  CollisionInfo record = FinishingBlowRecord(FatalityActivationType::Periodical, info.weaponType);
  if (::FatalityManager* fatalities = fatalityManager.get()) fatalities->StartFatality(record);
}

void CharacterBase::StartFireAnimation() {
  if (isFinishHim || RootRigidBody()) return;
  if (!CurrentIs(animationCache.get(), CharacterAnimationCache::FIRE_ANIMATION_NAME))
    SetAnimation(0, CharacterAnimationCache::FIRE_ANIMATION_NAME, true, true);
}

void CharacterBase::StartElectricityAnimation() {
  if (isFinishHim || RootRigidBody()) return;
  if (!CurrentIs(animationCache.get(), CharacterAnimationCache::SHOCK_ANIMATION_NAME))
    SetAnimation(kShockTrack, CharacterAnimationCache::SHOCK_ANIMATION_NAME, true, true);
}

void CharacterBase::StartElectricityIdleAnimation() {
  if (isFinishHim || CurrentIs(animationCache.get(), CharacterAnimationCache::SHOCK_IDLE_ANIMATION_NAME))
    return;
  engine::Animation* shock =
      animationCache ? animationCache->AnimationByName(CharacterAnimationCache::SHOCK_IDLE_ANIMATION_NAME)
                     : nullptr;
  SetAnimation(kShockIdleTrack, CharacterAnimationCache::SHOCK_IDLE_ANIMATION_NAME, false, true);
  StartElectricityEffect();
  // The sparks last as long as the animation; when the skeleton lacks it the delay is 0 and they
  // are removed without waiting.
  StopElectricityEffect(shock ? shock->duration() : 0);
}

bool CharacterBase::IsPeriodicalDamageAnimationActive() const {
  return CurrentIs(animationCache.get(), CharacterAnimationCache::FIRE_ANIMATION_NAME) ||
         CurrentIs(animationCache.get(), CharacterAnimationCache::SHOCK_ANIMATION_NAME);
}

void CharacterBase::StartElectricityEffect() {
  CharacterDamageHandler* handler = damageHandler.get();
  engine::TemplateRef effect = handler ? handler->ElectricityEffectTemplate() : nullptr;
  // While either effect exists no new pair is made, so repeated shocks do not pile up. Each one
  // falls back to the fighter's own transform when its head collider or body transform is missing.
  if (!effect || electricityEffectHead || electricityEffectBody) return;
  auto place = [&effect](engine::Transform* parent) {
    engine::GameObject* made = engine::Instantiate(effect, parent);
    if (made) made->transform()->set_localPosition(engine::Vector3::zero());
    return made;
  };
  engine::Collider* head = headCollider.get();
  electricityEffectHead = place(head ? head->transform() : transform());
  electricityEffectBody = place(bodyTransform ? bodyTransform.get() : transform());
}

void CharacterBase::StopElectricityEffect(float delay) { StartRoutine(StopElectricityEffectAfter(delay)); }

engine::Routine CharacterBase::StopElectricityEffectAfter(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  for (engine::Ref<engine::GameObject>* effect : {&electricityEffectHead, &electricityEffectBody}) {
    if (engine::GameObject* go = effect->get()) {
      StopEffect(go);
      engine::Object::Destroy(go);
    }
    // Emptied even if the effect was already gone, because a set reference would keep
    // StartElectricityEffect from making the next pair.
    effect->reset();
  }
}

// --- animation events ---

void CharacterBase::AnimationState_Event(engine::AnimationState& /*state*/, int /*trackIndex*/,
                                         const engine::SkeletonEvent& /*e*/) {}

void CharacterBase::AnimationStart_Event(engine::AnimationState& /*state*/, int /*trackIndex*/) {}

void CharacterBase::AnimationComplete_Event(engine::AnimationState& /*state*/, int /*trackIndex*/,
                                            int /*loopCount*/) {}

// Leaves the finish-him state, so later hits and ticks take health again instead of starting
// another fatality.
void CharacterBase::FatalityManager_OnFatalityEnd(WeaponType /*weaponType*/) { isFinishHim = false; }
