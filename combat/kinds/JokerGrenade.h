// The joker's grenade: it blows up on the first hit something takes, unless the joker's fatality
// feeds it to a fighter and switches the blast off; its flying laugh fades out soon after launch.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class JokerGrenade : public WeaponGeneral {
 public:
  bool DisableExplode() const { return disableExplode; }
  void set_DisableExplode(bool value) { disableExplode = value; }

  void Shoot() override;
  ICollidable* Collided(CollisionInfo& hit) override;

 private:
  bool disableExplode = false;
};
