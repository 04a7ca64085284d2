// The trident: stuck in a fighter it burns down a fuse and then raises a fountain under that
// fighter that throws it up (a fighter waiting to be finished gets a longer fuse, and the fountain
// finishes it). From its hit on a fighter to its fountain it holds one open turn action.
#pragma once

#include "combat/TurnAction.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/Template.h"

class Trident : public WeaponGeneral {
 public:
  engine::TemplateRef sytemFountain;  // a particle effect, removed when its first system has run
  float timeFountain = 0;             // seconds of quiet after the fountain
  float forceFountain = 0;            // in millions, as a blast's
  float minForceFountain = 0.3f;
  float damageFountain = 0;
  float radiusFountain = 0;
  float activationTimer = 0;          // seconds of the fuse
  float activationFatalityTimer = 0;  // seconds of the fuse on a fighter waiting to be finished
  // The fountain's blast starts this far under the fighter's body.
  float fountainDepth = 100;

  ICollidable* Collided(CollisionInfo& hit) override;
  void OnHitActivation() override;
  void UpdateWeapon(float deltaTime) override;

  bool IsTimerActivate() const { return isTimerActivate; }
  bool IsFountainActive() const { return isActivate; }
  float CurrentTime() const { return currentTime; }
  CharacterBase* CurrentCharacter() const { return currentCharacter.get(); }
  bool HoldsFountainAction() const { return fountainAction.IsOpen(); }

 private:
  void RaiseFountain(CharacterBase& fighter);

  bool isTimerActivate = false;
  bool isActivate = false;
  float currentTime = 0;
  engine::Ref<CharacterBase> currentCharacter;
  TurnAction fountainAction;
};
