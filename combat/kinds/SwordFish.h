// The swordfish: it sticks in nose down (or in a body or an apple); at a shallow angle it skims
// off the surface, fast enough in both directions, and stops when too slow.
#pragma once

#include <string_view>

#include "combat/weapon/WeaponGeneral.h"

class SwordFish : public WeaponGeneral {
 public:
  static constexpr std::string_view RAGDOLL_NAME = "ragdoll";
  static constexpr std::string_view APPLE_TAG = "Apple";

  float deltaAngle = 0;  // degrees either side of nose down
  float minYVelosity = 0;
  float minXVelosity = 0;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  bool IsCollided() const { return isCollided; }

 private:
  bool isCollided = false;
};
