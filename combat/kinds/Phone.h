// The phone: it rings down a fuse after its hit activation and then blows up; on a fighter it
// blows up at once.
#pragma once

#include "combat/TurnAction.h"
#include "combat/weapon/WeaponGeneral.h"

class Phone : public WeaponGeneral {
 public:
  // Seconds of the fuse.
  float activationTime = 0;

  ICollidable* Collided(CollisionInfo& hit) override;
  // Adds the fuse: a timer activation that invokes OnTimerFinished once.
  void OnHitActivation() override;
  void OnTimerFinished() override;

 private:
  // A phone blows up once, whichever comes first.
  bool exploded = false;
  // A lit fuse holds the turn: the phone lies still long before it blows up, and its blast belongs
  // to this throw, never to the next fighter's turn.
  TurnAction fuseAction;
};
