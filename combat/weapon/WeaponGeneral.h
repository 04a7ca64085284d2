// Every thrown object of a duel: set up while the fighter aims, launched on the throw's shot event,
// flown each physics step (by the physics engine or by its own ballistic integration), its contacts
// routed to the first hit object that accepts them, and ended when it rests, sticks, leaves the
// level or outlives its lifetime. While it flies it holds one open turn action. Weapon kinds
// override the virtual operations below, in this order.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "combat/LevelObject.h"
#include "combat/TurnAction.h"
#include "combat/fighter/ShootType.h"
#include "combat/fighter/ShootingInfo.h"
#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/ICollidable.h"
#include "combat/weapon/WeaponActivationType.h"
#include "combat/weapon/WeaponLaunchType.h"
#include "combat/weapon/WeaponParams.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "fatalities/DecalType.h"
#include "fatalities/FatalityActivationType.h"
#include "fatalities/PeriodicalDamageInfo.h"
#include "profile/TutorialType.h"

class AutoActivation;
class Character;
class CharacterBase;
class Emission;
class WeaponActivation;
class Arena;
class SoundObject;

class WeaponGeneral : public LevelObject, public ICollidable {
 public:
  static constexpr float GRAVITY_ACCELERATION = 981;
  static constexpr float MULTIPLAYER_CLIENT_ACTIVATION_DELAY = 0.25f;

  // --- settings, authored per weapon template ---
  WeaponType weaponType = WeaponType::None;
  WeaponLaunchType launchType = WeaponLaunchType::None;
  TutorialType tutorialType = TutorialType::Aiming;
  FatalityActivationType fatalityActivationType = FatalityActivationType::AnyType;
  engine::Vector2 anchorPoint{0.5f, 0.5f};
  engine::Vector2 anchorPointInPixels{0, 0};
  float boneAngle = 0;
  bool isPhysical = false;
  float angularVelocity = 0;  // radians per second
  bool isRotateFromDirection = false;
  int gravityRatio = 100;  // percent of GRAVITY_ACCELERATION
  float maxSpeed = 1600;
  float lifeTime = std::numeric_limits<float>::infinity();
  PeriodicalDamageInfo periodicalDamageInfo;
  bool isAccelerationEnabled = false;
  float acceleration = 0;
  bool ignoreEmissionAngleForRotation = false;
  // Size of the weapon's mesh, the source of the grip offset; zero when it has none.
  engine::Vector2 weaponMeshSize{0, 0};
  float bounciness = 0;
  DecalType decalType = DecalType::None;
  bool isUnfollowedAfterActivation = false;
  bool isDisabledAfterCollision = false;
  float unfollowDuration = 6.5f;
  std::string createSound = "weapon_create";
  std::string idleSound;
  std::string shootSound = "weapon_shoot";
  std::string flyingSound;
  std::string activationSound;
  std::string activationFlyingSound;
  std::string groundHitSound;
  std::string groundPierceSound;
  std::string characterHitSound;
  std::string characterPierceSound;
  bool isRotatingFlyingSound = false;
  float whooshDelayBetweenSounds = 0.25f;
  float whooshMinVelocity = 6.5f;
  float whooshMaxVelocity = 35;
  bool isOneTimeActivated = false;
  float emitOnCollideMinVelocity = 500;
  bool isRotatingSoundPlaying = false;

  // --- virtual operations ---
  virtual bool IsWeaponVisible() const { return isWeaponVisible; }
  virtual void set_IsWeaponVisible(bool value);
  void Awake() override;                                               // the creation hook
  void OnCollisionEnter(const engine::Collision& collision) override;  // the contact hook
  virtual void Init(Arena* level);
  virtual void SetShootingInfo(engine::Vector3 position, const ShootingInfo& shot,
                               bool ignoreCharacterTransform);
  virtual void PrepareBeforeShoot(Character& shooter);
  virtual void Shoot();
  virtual void UpdateWeapon(float deltaTime);
  virtual ICollidable* Collided(CollisionInfo& hit);
  virtual void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth);
  virtual void Disabled(bool forced);
  virtual void Remove();
  // A fighter lets go of this weapon stuck in it.
  virtual void RemoveFromCharacter();
  // --- activations: taps, hits and timers fire the weapon's specials ---
  // Each physics step, also while the weapon is still in the hand: timers count, queued removals
  // are done, and the computer's armed rules may request an activation.
  virtual void UpdateActivations(float deltaTime);
  // An activation request: the aimer's tap on a flying weapon is (Tap, none); a contact makes
  // (None, the accepted object or none). Every non-tap activation is tried first, then every tap
  // activation (on the online secondary player the taps a moment later).
  virtual void Activate(WeaponActivationType type, ICollidable* collided);
  // Fires one activation when it accepts the request: effects, the bound operation, sounds.
  void Activate(WeaponActivation* activation, WeaponActivationType type, ICollidable* collided);
  // The online secondary player's replay of a received tap, both passes at once.
  void MultiplayerActivate();
  void AddActivation(WeaponActivation* activation);
  // Queued; removed (and the component destroyed) at the next activation update.
  void RemoveActivation(WeaponActivation* activation);
  void RemoveAllActivations();
  const std::vector<engine::Ref<WeaponActivation>>& Activations();
  const std::vector<engine::Ref<AutoActivation>>& AutoActivations();
  // A tap fired one of the weapon's activations (the match controller has been told): the tutorial
  // resets its count of shots without one.
  static inline engine::Event<WeaponGeneral&> OnActivatedByTap;
  // Operations that activation components bind by name; empty in the base.
  virtual void OnTapActivation() {}
  virtual void OnHitActivation() {}
  virtual void OnTimerFinished() {}
  const engine::Operations& operations() const override;
  // Without effects this only ends and removes the weapon.
  virtual void EmitObjects();

  // --- closed-form ballistics of the current shot (emission angle and start speed) ---
  // The speed that hits the target when thrown at `angle` degrees.
  virtual ShootingInfo GetShootingInfo(engine::Vector3 start, engine::Vector3 target, float angle) const;
  // The flatter angle that hits the target at `maxVelocity` (also for a target above the start).
  virtual ShootingInfo GetShootingInfoForMaxForce(engine::Vector3 start, engine::Vector3 target,
                                                  float maxVelocity) const;
  virtual ShootingInfo GetShootingInfoForApple(engine::Vector3 start, engine::Vector3 target,
                                               float maxVelocity) const;
  virtual std::vector<float> GetTimeToPositionX(float startX, float targetX) const;
  virtual std::optional<std::array<float, 2>> GetTimeToPositionY(float startY, float targetY) const;
  virtual float GetTimeForTrajectoryPeak() const;
  virtual float GetPositionYForTime(float time, float startY) const;
  virtual float GetPositionXForTime(float time, float startX) const;
  virtual void UpdatePreviousPosition();
  virtual void SetCollidersEnabled(bool enabled);
  virtual void UpdateNonPhysicalWeapon(float deltaTime);
  virtual void UpdatePhysicalWeapon(float deltaTime);
  virtual void CheckDisablePhysicalWeapon(bool flying);
  virtual void ChangeSortingLayerTo(const std::string& layer);
  // The fighters' standing body parts are trigger boxes that follow their bones, so a weapon
  // touching one is told of a trigger; it is routed like a contact (see the source).
  void OnTriggerEnter(engine::Collider* other) override;
  virtual void SetIdleEffectEnabled(bool enabled);
  virtual void StopAllSounds();
  bool OnCollision(const CollisionInfo& /*hit*/) override { return false; }

  // --- the rest of the hit interface: a weapon takes nothing ---
  void ApplyDamage(const CollisionInfo& /*hit*/) override {}
  void ApplyForce(float /*force*/, engine::ForceMode /*mode*/, const CollisionInfo& /*hit*/) override {}
  bool IsAffectedInRadius(engine::Vector3 /*position*/, float /*radius*/) override { return false; }
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 /*position*/,
                                                             float /*radius*/) override {
    return {};
  }
  void OnDestroy() override;

  // --- the miss rule ---
  bool IsShotMissedForCollidedObject(const ICollidable* collided) const;

  // --- online replay, with values received from the other side ---
  // Each returns false (and changes nothing) for a value that is not finite or an index out of
  // range: a peer's message is never trusted.
  bool ForceWeaponParams(const WeaponParams& params);
  bool ForceWeaponCollide(const WeaponParams& params, int weaponColliderIndex, int characterColliderIndex,
                          bool isDriveIntoLegs, CharacterBase* character);
  bool ForceGroundCollide(const WeaponParams& params);
  bool ForceMaxSpeed(float value);

  // --- accessors ---
  engine::Vector3 Velocity() const { return velocity; }
  void set_Velocity(engine::Vector3 value) {
    if (!(value == velocity)) velocity = value;
  }
  float MaxSpeed() const { return maxSpeed; }
  void set_MaxSpeed(float value) { maxSpeed = value; }
  float DamagePercent() const { return damagePercent; }
  void set_DamagePercent(float value) { damagePercent = value; }
  bool IsRotateFromDirection() const { return isRotateFromDirection; }
  void set_IsRotateFromDirection(bool value) { isRotateFromDirection = value; }
  bool IsEmittedWeapon() const { return isEmittedWeapon; }
  void set_IsEmittedWeapon(bool value) { isEmittedWeapon = value; }
  bool IsActive() const { return turnAction.IsOpen(); }
  // Opens (true) or closes (false) the weapon's turn action; only a change acts.
  void set_IsActive(bool value);
  bool IsFlying() const { return isFlying; }
  bool IsCollideEnabled() const { return isCollideEnabled; }
  bool IsActivated() const { return isActivated; }
  WeaponType Type() const { return weaponType; }
  WeaponLaunchType LaunchType() const { return launchType; }
  TutorialType GetTutorialType() const { return tutorialType; }
  float StartVelocity() const { return startVelocity; }
  float EmissionAngle() const { return emissionAngle; }
  ShootType GetShootType() const { return shootType; }
  engine::Vector2 AnchorPointOffset() const { return anchorPointOffset; }
  engine::Vector3 PreviousPosition() const { return previousPosition; }
  bool IsPhysical() const { return isPhysical; }
  float Gravity() const { return static_cast<float>(gravityRatio) * GRAVITY_ACCELERATION / 100.0f; }
  float Bounciness() const { return bounciness; }
  Arena* GetLevel() const { return level.get(); }
  float BoneAngle() const { return boneAngle; }
  const std::vector<engine::Ref<engine::Collider>>& Colliders();
  engine::Transform* CachedTransform() const { return transform(); }
  engine::Rigidbody* CachedRigidbody();
  Emission* CachedEmission();
  // Made on first read from the emission's idle effect for the launch, when there is one.
  engine::GameObject* IdleEffect();
  float CurrentLifeTime() const { return currentLifeTime; }

 protected:
  // The hit record of a contact of `own` with `other` at `point`.
  CollisionInfo MakeCollisionInfo(engine::Collider* own, engine::Collider* other,
                                  engine::Vector3 point) const;
  bool IsOnlineSecondary() const;
  // The main player's hit on a fighter, told to the online match by the colliders' indexes.
  void ReportOnlineHit(Arena& arena, const CharacterBase& fighter, const CollisionInfo& hit);
  // The position as the flight sees it: the rigid body's for a physical weapon.
  engine::Vector3 Position() const;

  bool isWeaponVisible = false;
  engine::Vector2 anchorPointOffset{0, 0};
  bool autoActivationEnabled = false;
  ShootType shootType = ShootType::None;
  engine::Vector3 previousPosition;
  engine::Vector3 velocity;
  bool isCollideEnabled = false;
  float currentLifeTime = 0;
  float disableSqrVelocityBorder = 20;
  float disableAngularVelocityBorder = 0.1f;
  engine::Ref<Arena> level;
  bool isActivated = false;
  bool isFlying = false;
  float startVelocity = 0;
  float emissionAngle = 0;
  float whooshDelay = 0;
  float disableCheckTimeout = 0;
  float damagePercent = 1;
  bool isMultipleTimeActivated = true;
  bool isEmittedWeapon = false;
  // Gathered from the weapon object on first use; kinds extend them.
  std::vector<engine::Ref<WeaponActivation>> activations;
  std::vector<engine::Ref<WeaponActivation>> removedActivations;
  std::vector<engine::Ref<AutoActivation>> autoActivations;
  std::vector<engine::Ref<AutoActivation>> removedAutoActivations;

 private:
  void PlayWhoosh(float deltaTime);
  // The two passes of a request: every non-tap activation, then every tap activation.
  void ActivatePass(bool taps, WeaponActivationType type, ICollidable* collided);
  // At launch, with auto-activation allowed: each rule is armed or not for the shot.
  void ArmAutoActivations();
  engine::Routine DelayedTapPass(WeaponActivationType type, engine::Ref<engine::Object> collided);
  bool activationsCollected_ = false;
  bool autoActivationsCollected_ = false;
  // The one open turn action of a flying weapon: closed once on any end, also when destroyed.
  TurnAction turnAction;
  std::vector<engine::Ref<engine::Collider>> colliders_;
  bool collidersCollected_ = false;
  engine::Ref<engine::Rigidbody> rigidbody_;
  bool rigidbodyLooked_ = false;
  engine::Ref<Emission> emission_;
  bool emissionLooked_ = false;
  engine::Ref<engine::GameObject> idleEffect_;
  bool idleEffectRefused_ = false;
  engine::Ref<SoundObject> idleSoundObject_;
  engine::Ref<SoundObject> flyingSoundObject_;
  engine::Ref<SoundObject> activationFlyingSoundObject_;
};
