// The fighter that throws: its turn beginning (the finish-him state, the second-life offer, a
// pending ragdoll), the greeting and turn-begin emotes, drawing the weapon, the aim pose, the
// throw whose animation events show and launch the weapon, the reactions, the knockout, the
// revive, the report of its death and the counters the computer's shots read.
#pragma once

#include <vector>

#include "combat/CharacterBase.h"
#include "combat/ShootingInfo.h"
#include "combat/WeaponLaunchType.h"
#include "combat/WeaponType.h"

class Character : public CharacterBase {
 public:
  // Seconds from entering the finish-him state to the end of the turn.
  static constexpr float FINISH_HIM_CAMERA_DELAY = 2.5f;

  static constexpr std::string_view SPAWN_END_EVENT = "Spawn_End";
  static constexpr std::string_view WEAPON_VISIBLE_EVENT = "Weapon_Visible";
  static constexpr std::string_view SHOT_END_EVENT = "Shot_End";
  static constexpr std::string_view AIM_ANIMATION_NAME = "aim";
  // The aim pose's angle range over the "aim" animation: -57 degrees at its start, +89 at its end.
  static constexpr float kAimAngleOffset = 57;
  static constexpr float kAimAngleRange = 146;

  // --- settings, authored per fighter template ---
  engine::Ref<engine::Transform> handAnchorTransform;   // holds a hand-launched weapon
  engine::Ref<engine::Transform> arrowAnchorTransform;  // holds a bow-launched weapon
  std::vector<WeaponType> availableWeapons;
  engine::Vector3 weaponReleasePosition;
  // Relative to the fighter; while the thrower's weapon is inside, the thrower cannot be hit by it.
  engine::Rect shootBounds{-300, 0, 600, 320};

  bool OnCollision(const CollisionInfo& hit) override;
  void FatalityManager_OnFatalityEnd(WeaponType weaponType) override;
  void OnEnable() override;
  void AnimationState_Event(engine::AnimationState& state, int trackIndex,
                            const engine::SkeletonEvent& e) override;

  bool IsActive() const { return isActive; }
  // A change to true begins the fighter's turn.
  void set_IsActive(bool value);
  // The turn begins: a fighter at zero health or below gets -0.5 and the second-life offer or the
  // finish-him state; a pending ragdoll is dropped; otherwise the greeting or turn-begin emote.
  void RestoreArcher();
  void StartOnTurnBeginAnimations();
  // Draws the weapon: queued after what plays when isNeedToAdd, else at once; then the match
  // may let the player drag.
  void BeginCharge(bool isNeedToAdd);
  // The player's touch starts aiming: the draw again, near its end.
  void UserAimingActionDetected();
  // The aim pose from the shot's angle, and the shot handed to the current weapon.
  void SetCurrentAngleAndVelocity(const ShootingInfo& info, float stretchRatio, bool isAnimated);
  void UpdateAimingAnimationWithRatioAndAngle(float ratio, float angle, bool isAnimated);
  // The throw: its "Weapon_Visible" and "Shot_End" events show and launch the current weapon.
  void PlayReleaseAnimation();
  void StartInactivityAnimation();
  void StartRandomAfterShootingAnimation();
  void TimeOutWithPrepareShooting();
  void SetAnimationWithType(CharacterAnimationType type, float probability);
  // Track 0 plays something other than the idle animation.
  bool IsAnyAnimationRunning() const;
  // The anchor of the level's current weapon's launch kind.
  engine::Transform* WeaponAnchorTransform() const;
  engine::Rect ShootBounds() const;
  void ResetHittingSettings(int forcedShotsCount) { shotsCount = forcedShotsCount; }
  const std::vector<WeaponType>& AvailableWeapons() const { return availableWeapons; }
  int MissesCount() const { return missesCount; }
  // Knocked out at the start of its turn while still in the finish-him state: falls for good.
  void KillCharacter();
  // The second life: out of the finish-him state with that share of its initial health added.
  void Revive(int percents);
  void PlayHappyAnimation();
  void PlayLoseAnimation();

  bool IsAI() const { return isAI; }
  void set_IsAI(bool value) { isAI = value; }
  bool IsMultiplayerEnemy = false;  // the online opponent's fighter
  bool IsKnockoutSoundPlayed() const { return isKnockoutSoundPlayed; }
  // A change to true plays "knockout".
  void set_IsKnockoutSoundPlayed(bool value);
  int ShotsCount() const { return shotsCount; }
  int ShotsCountWithIndividualHittingAfterRevieve = 0;

 protected:
  bool hasGreated = false;
  bool isActive = false;
  int shotsCount = 0;
  bool isKnockoutSoundPlayed = false;
  bool isAI = false;
  int missesCount = 0;

 private:
  WeaponLaunchType CurrentLaunchType() const;
};
