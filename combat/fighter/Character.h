// The fighter that throws: its turn beginning (the finish-him state, the second-life offer, a
// pending ragdoll), the greeting and turn-begin emotes, drawing the weapon, the aim pose, the
// throw whose animation events show and launch the weapon, the reactions, the knockout, the
// revive, the report of its death and the counters the computer's shots read.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "combat/fighter/CharacterBase.h"
#include "combat/fighter/HittingPobability.h"
#include "combat/fighter/ShootingInfo.h"
#include "combat/weapon/WeaponLaunchType.h"
#include "combat/weapon/WeaponType.h"

// What the computer's shot choice reads of the match's surroundings: the player's profile, the
// tutorial, the second-life offer and the tournament. The match hands it down
// (Arena::CurrentAimContext); the defaults stand for none of them. The apple-shoot fruit is asked of
// the match itself (Arena::ApplePosition).
class WeaponGeneral;

struct ComputerAimContext {
  static constexpr int kMediumTournament = 2;
  static constexpr int kHardTournament = 3;

  int winsCount = 0;
  int matchesCount = 0;
  int fruitsSmashed = 0;
  int winsToDisableEasyMatches = 0;
  bool isVSCompTutorialFinished = false;
  float minProbabilityAfterMoreLife = 0;
  float maxProbabilityAfterMoreLife = 0;
  // The tournament's difficulty (0 outside a tournament) and its offset rule.
  int tournamentDifficulty = 0;
  float hittingOffset = 0;
  float hittingOffsetProbability = 0;
};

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
  // How far above or below the opponent's body a shot of hit probability 0 aims.
  static constexpr float HITTING_OFFSET = 800;

  // --- settings, authored per fighter template ---
  engine::Ref<engine::Transform> handAnchorTransform;   // holds a hand-launched weapon
  engine::Ref<engine::Transform> arrowAnchorTransform;  // holds a bow-launched weapon
  std::vector<WeaponType> availableWeapons;
  // The computer's hit table, searched in order by shot number.
  std::vector<HittingPobability> hittingProbabilities;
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
  // Puts the turn's weapon in the anchor of its launch kind (the fighter itself without one), at
  // the weapon's anchor offset, turned to its bone angle.
  void HoldWeapon(WeaponGeneral& weapon) const;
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

  // --- the computer's shot ---
  // Chooses the hit probability (easy band, revive band or hit table) and aims for it.
  ShootingInfo GetShootingInfo(bool isPlayerLoses, bool isIndividualProbability);
  ShootingInfo GetShootingInfo(bool isPlayerLoses, bool isIndividualProbability,
                               const ComputerAimContext& context);
  // Aims for a hit probability: 1 at the opponent's body, lower ones above or below it.
  ShootingInfo GetShootingInfo(float hittingProbability, bool autoActivate);
  ShootingInfo GetShootingInfo(float hittingProbability, bool autoActivate,
                               const ComputerAimContext& context);
  // A launch angle (degrees) that clears the terrain between the release point and the target.
  float ShootingAngle(engine::Vector3 target);
  engine::Vector3 WeaponReleasePosition() const;
  // Poses the fighter for that angle first.
  engine::Vector3 WeaponReleasePosition(float angle);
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
