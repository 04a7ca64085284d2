// The fighter as a body: its health and health bar, body-part damage from weapon hits, the fall as
// a physics ragdoll and the stand-up once it has come to rest, blasts and their reach, the
// finish-him state with its finishing blows, damage over time and its looks, and the animation
// events of its skeleton. Every weapon hit lands here; the throwing fighter builds on it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "combat/LevelObject.h"
#include "combat/TurnAction.h"
#include "combat/fighter/BodyPartsHelper.h"
#include "combat/fighter/CharacterAnimationCache.h"
#include "combat/fighter/CharacterEnums.h"
#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/ICollidable.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fatalities/ExplosionInfo.h"
#include "fatalities/PeriodicalDamageInfo.h"

class ArenaCamera;
class CharacterDamageHandler;
class FatalityManager;
class Arena;
class SkeletonRagdoll;
class SoundObject;
class WeaponGeneral;

class CharacterBase : public LevelObject, public ICollidable {
 public:
  static constexpr float kHeadDamageRatio = 1.75f;
  static constexpr float kLegsDamageRatio = 0.75f;
  // Seconds without ground contact after which a ragdoll counts as in the air.
  static constexpr float kAboveGroundTime = 0.2f;
  static constexpr float kRestCheckInterval = 0.2f;
  // Seconds of pending stand-up after which the rest test lets the fighter up anyway.
  static constexpr float kMustRestoreTimeout = 10;
  // The push back towards the play of a ragdoll lying beyond the camera's limits.
  static constexpr float kCameraLimitPush = 300'000'000;
  static constexpr std::string_view kCharacterPartsLayer = "CharacterParts";

  // A ragdolled fighter landed after more than 0.2 s in the air.
  static inline engine::Event<CharacterBase&> OnCharacterGroundCollided;
  // The fighter's health is about to fall by the amount (the match records the damage dealt).
  static inline engine::Event<const CharacterBase&, float> OnDamaged;
  // The fighter's health changed: its bar's fill is health over initial health (for the HUD).
  static inline engine::Event<const CharacterBase&, float> OnHealthChanged;
  // The fighter waits to be finished (for the HUD's banner).
  static inline engine::Event<const CharacterBase&> OnFinishHim;

  // --- settings, authored per fighter template ---
  CharacterType characterType = CharacterType::None;
  CharacterVoiceType characterVoiceType = CharacterVoiceType::None;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<SkeletonRagdoll> ragdoll;
  engine::Ref<engine::Transform> rootTransform;  // turned about y when flipped
  float health = 3;                              // current health once the match runs
  engine::Ref<engine::Transform> bodyTransform;  // the camera's and the electricity's anchor
  // Root speed at or below which the ragdoll is at rest; also where the drag sound starts.
  float restoreVelocityRoot = 1.5f;
  engine::Ref<FatalityManager> fatalityManager;
  float headMassRatio = 1;  // head body mass = root body mass x this
  engine::TemplateRef damageHandlerTemplate;
  engine::Ref<engine::Collider> headCollider;
  float minDamageForPainSound = 10;
  float appleHeightOffset = 160;
  std::vector<engine::Ref<engine::BoneFollower>> flippingBones;
  bool isAvailableAsAppleBoy = true;
  float dragSoundMaxVolumeVelocity = 100;  // root speed of full drag volume
  float characterHitBonesVelocity = 300;   // landing speed above which bones crack
  int drivenIntoWeaponsCacheSize = 1;      // copied from the match controller before Init
  bool IsAppleBoy = false;
  bool ForceNotRestore = false;  // a weapon kind keeps the fighter down for a while

  CharacterBase();
  ~CharacterBase() override;

  // --- hits (everything a weapon can hit) ---
  // In the finish-him state the hit becomes a finishing blow (unless it may not start one).
  bool OnCollision(const CollisionInfo& hit) override;
  // Body-part damage, the fall and a pending stand-up.
  void ApplyDamage(const CollisionInfo& hit) override;
  // Knock-back along the hit, for hits on a body part of a ragdolled fighter.
  void ApplyForce(float force, engine::ForceMode mode, const CollisionInfo& hit) override;
  bool IsAffectedInRadius(engine::Vector3 position, float radius) override;
  // At most one collider: the first of the fighter's own within the radius (x and y only).
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 position, float radius) override;

  // --- lifecycle ---
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Starts the stand-up (the apple boy's a second later, after the camera went to it).
  virtual void Restore();
  virtual void Init(Arena* level, float forcedHealth);
  // Each physics step: drag volume, the rest test, the skeleton, the fatality, damage over time.
  virtual void UpdateCharacter(float deltaTime);
  virtual void RagdollCollideEnter(const engine::Collision& collision);
  virtual void RagdollCollideStay(const engine::Collision& collision);
  virtual void RagdollCollideExit(const engine::Collision& collision);
  // Moves the fighter under its lying ragdoll to the floor, the bodies keeping their places.
  virtual void ShiftCharacterOnRestore();
  virtual void AnimationState_Event(engine::AnimationState& state, int trackIndex,
                                    const engine::SkeletonEvent& e);
  virtual void AnimationStart_Event(engine::AnimationState& state, int trackIndex);
  virtual void AnimationComplete_Event(engine::AnimationState& state, int trackIndex, int loopCount);
  virtual void FatalityManager_OnFatalityEnd(WeaponType weaponType);

  static float DamageRatioAtBodyPart(BodyPartsHelper::BodyPartsType part);

  // --- health ---
  float Health() const { return health; }
  // Ignored when unchanged, for the apple boy, without an inactive fighter, while the inactive
  // fighter is in the finish-him state and on the online secondary side. Not clamped.
  void set_Health(float value);
  // Health and initial health both times the factor (a beginner's weaker opponent).
  void ScaleHealth(float factor) {
    health *= factor;
    initialHealth *= factor;
  }
  float InitialHealth() const { return initialHealth; }
  int HealthPercents() const;
  float LastTurnDamageAmount() const { return lastTurnDamageAmount; }
  void set_LastTurnDamageAmount(float value) { lastTurnDamageAmount = value; }
  // Online replay: the value as received, without the setter's rules.
  void ForceHealth(float value);
  void AddLifePercent(float percent);
  void UpdateHealthBar();

  // --- ragdoll and stand-up ---
  // Falls as a ragdoll unless one is applied; with restoreNeeded a stand-up is held pending.
  void ApplyCharacterRagdoll(bool restoreNeeded);
  void AddPhysicsObserver();
  void ApplyExlosionForce(const ExplosionInfo& info);
  // Online replay: stand up at once at the received x.
  void ForceRestore(float x);
  // Online replay: the received pose of every ragdoll body; a list of another length is ignored.
  void ForceRagdollTransform(const std::vector<engine::Vector3>& positions,
                             const std::vector<engine::Vector3>& rotations);
  // Ragdoll bodies, all null without a ragdoll component; RootRigidBody is also null while no
  // ragdoll is applied, the test for a ragdolled fighter.
  engine::Rigidbody* RootRigidBody() const;
  engine::Rigidbody* HeadRigidBody() const;
  std::vector<engine::Rigidbody*> RagdollRigidbodies() const;
  engine::Rigidbody* HeadColliderBody() const;
  // The fighter's position; the root body's while a moving ragdoll is applied.
  engine::Vector3 BoyPosition() const;
  bool IsRestoreNeeded() const { return isRestoreNeeded; }
  // Whether this fighter holds an open turn action for a pending stand-up.
  bool HoldsStandUpAction() const { return standUpAction.IsOpen(); }

  // --- states ---
  bool IsFinishHim() const { return isFinishHim; }
  // On a change to true the camera blurs and the HUD shows the banner.
  void set_IsFinishHim(bool value);
  bool IsSuicide() const { return isSuicide; }
  // On a change to true the active fighter's turn begins again (it knocked itself out).
  void set_IsSuicide(bool value);
  bool IsFlipped() const { return isFlipped; }
  void set_IsFlipped(bool value);
  bool IsInvincible() const { return isInvincible; }
  void set_IsInvincible(bool value) { isInvincible = value; }
  bool IsAboveGround() const { return isAboveGround; }
  void set_IsAboveGround(bool value);
  bool IsCharacterDragSoundPlaying() const { return isCharacterDragSoundPlaying; }
  void set_IsCharacterDragSoundPlaying(bool value);
  bool PartsCollidersEnabled() const { return partsCollidersEnabled; }
  // The flag alone; the colliders keep their state.
  void set_PartsCollidersEnabled(bool value) { partsCollidersEnabled = value; }

  // --- colliders and stuck weapons ---
  void SetCollidersEnabled(bool enabled, bool force);
  // Every collider under the fighter, collected on first use.
  const std::vector<engine::Ref<engine::Collider>>& PartsColliders();
  void AddDriveIntoWeapon(WeaponGeneral* weapon);
  void AddDriveIntoLegsWeapon(WeaponGeneral* weapon);
  void AddDriveIntoWeaponColliders(const std::vector<engine::Collider*>& colliders);
  void RemoveDriveIntoWeapon(WeaponGeneral* weapon);
  const std::vector<engine::Ref<WeaponGeneral>>& DrivenIntoWeapons() const { return drivenIntoWeapons; }
  const std::vector<engine::Ref<WeaponGeneral>>& DrivenIntoLegsWeapons() const {
    return drivenIntoLegsWeapons;
  }
  // Moves the fighter there, with its local z at 0.
  void UpdatePosition(engine::Vector3 position);

  // --- animation ---
  void SetAnimation(int track, std::string_view animationName, bool loop, bool forced);
  void AddAnimation(int track, std::string_view animationName, bool loop, bool forced);
  void StopAnimation(int track);
  void PlayIdleAnimation();
  void StartDefaultAnimation();
  void ApplyDamageAnimation();
  void StartGreetingAnimation();
  void StartFireDeathAnimation();
  void StartElectricityDeathAnimation();

  // --- damage over time ---
  // Made from damageHandlerTemplate on first use (not for an invincible fighter); null without.
  CharacterDamageHandler* DamageHandler();
  // One tick; in the finish-him state a finishing blow instead.
  void ApplyPeriodicalDamage(const PeriodicalDamageInfo& info);
  void StartFireAnimation();
  void StartElectricityAnimation();
  void StartElectricityIdleAnimation();
  bool IsPeriodicalDamageAnimationActive() const;
  void StartElectricityEffect();
  void StopElectricityEffect(float delay);
  engine::GameObject* ElectricityEffectHead() const { return electricityEffectHead.get(); }
  engine::GameObject* ElectricityEffectBody() const { return electricityEffectBody.get(); }

  // --- accessors ---
  int DrivenIntoWeaponsCacheSize() const { return drivenIntoWeaponsCacheSize; }
  void set_DrivenIntoWeaponsCacheSize(int value) { drivenIntoWeaponsCacheSize = value; }
  engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation.get(); }
  CharacterAnimationCache* AnimationChache() const { return animationCache.get(); }
  engine::Collider* HeadCollider() const { return headCollider.get(); }
  engine::Transform* BodyTransform() const { return bodyTransform.get(); }
  float AppleHeightOffset() const { return appleHeightOffset; }
  bool IsAvailableAsAppleBoy() const { return isAvailableAsAppleBoy; }
  engine::Transform* CachedTransform() const { return transform(); }
  Arena* GetLevel() const { return level.get(); }

 protected:
  // The stand-up itself (at once, or a second later for the apple boy).
  void RestoreAction();
  // Removes the applied ragdoll, its layer back to the fighter's own.
  void RemoveRagdoll();
  // Opens or closes the stand-up's turn action with the pending flag.
  void SetStandUpPending(bool pending);
  // A hit record on a random solid collider of the fighter, for blasts and ticks that finish it.
  CollisionInfo FinishingBlowRecord(FatalityActivationType activation, WeaponType weapon);
  bool IsGroundContact(const engine::Collision& collision) const;
  void PlayPainVoice();
  bool IsOnlineSecondary() const;
  engine::Routine StopElectricityEffectAfter(float delay);
  // The match's camera, else the game manager's.
  ArenaCamera* GameCamera() const;

  engine::Ref<Arena> level;
  std::unique_ptr<CharacterAnimationCache> animationCache;
  float initialHealth = 0;
  float lastTurnDamageAmount = 0;
  bool isFlipped = false;
  bool isRestoreNeeded = false;
  bool isInvincible = false;
  bool isFinishHim = false;
  bool isSuicide = false;
  bool partsCollidersEnabled = false;
  float restoreCheckTimeout = 0;
  float mustRestoreTimeout = 0;
  float timeAboveGround = 0;
  bool isAboveGround = false;
  float forcedRestoreXPosition = 0;
  bool isCharacterDragSoundPlaying = false;

  std::vector<engine::Ref<engine::Collider>> drivedIntoColliders;
  std::vector<engine::Ref<WeaponGeneral>> drivenIntoWeapons;
  std::vector<engine::Ref<WeaponGeneral>> drivenIntoLegsWeapons;
  engine::Ref<CharacterDamageHandler> damageHandler;
  engine::Ref<engine::GameObject> electricityEffectHead;
  engine::Ref<engine::GameObject> electricityEffectBody;
  engine::Ref<SoundObject> dragSound;

 private:
  // The held action of a pending stand-up: closed once when the fighter stands up or goes away.
  TurnAction standUpAction;
  std::vector<engine::Ref<engine::Collider>> partsColliders_;
  bool partsCollidersCollected_ = false;
  int ownLayer_ = 0;
  engine::Subscriptions animationEvents_;
  engine::Subscription fatalityEnd_;
};
