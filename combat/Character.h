// The fighter that throws, as far as the match and the fighter core reach it so far: its turn
// beginning (the finish-him state, the second-life offer, a pending ragdoll), the knockout, the
// revive, the report of its death and the counters the computer's shots read. The greeting,
// drawing, aiming and throwing animations and the reactions come with the throwing fighter.
#pragma once

#include "combat/CharacterBase.h"

class Character : public CharacterBase {
 public:
  // Seconds from entering the finish-him state to the end of the turn.
  static constexpr float FINISH_HIM_CAMERA_DELAY = 2.5f;

  bool OnCollision(const CollisionInfo& hit) override;
  void FatalityManager_OnFatalityEnd(WeaponType weaponType) override;

  bool IsActive() const { return isActive; }
  // A change to true begins the fighter's turn.
  void set_IsActive(bool value);
  // The turn begins: a fighter at zero health or below gets -0.5 and the second-life offer or the
  // finish-him state; a pending ragdoll is dropped; otherwise the greeting or turn-begin emote.
  void RestoreArcher();
  void StartOnTurnBeginAnimations();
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
};
