// The trash can: at its first contact, when that is the ground, it bursts into a spray of junk
// (a random handful of weapons thrown on along its flight) and the camera leaves it a moment
// later; it keeps rolling and clattering on every ground contact. A can whose first contact is a
// fighter never bursts.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class TrashCan : public WeaponGeneral {
 public:
  // Seconds after the burst at which the camera leaves the can.
  float secondsCameraMove = 1;
  // Height above the can at which the junk starts.
  float weaponsEmissionPosition = 30;
  // The camera's blend back to the fighters when it leaves the can.
  static constexpr float kUnfollowDuration = 3;

  void OnCollisionEnter(const engine::Collision& collision) override;
  // Throws the junk; unlike the base's, the can itself stays in play.
  void EmitObjects() override;

  bool IsFirstCollision() const { return isFirstCollision; }

 private:
  engine::Routine CameraRoutine(float seconds);

  bool isFirstCollision = false;
};
