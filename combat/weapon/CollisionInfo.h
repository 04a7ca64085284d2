// One hit: made per contact by the weapon and handed along every step of its routing (the hit
// object's acceptance, damage, push, fatality).
#pragma once

#include <string>

#include "combat/weapon/WeaponType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "fatalities/DecalType.h"
#include "fatalities/FatalityActivationType.h"

struct CollisionInfo {
  engine::Ref<engine::Collider> collider;       // the weapon's own collider that touched
  engine::Ref<engine::Collider> otherCollider;  // the collider that was hit
  engine::Vector3 position;                     // contact point
  engine::Vector3 direction;                    // unit direction of the weapon's velocity
  float damage = 0;                             // filled in by the weapon's damage rule
  float speedRatio = 0;                         // weapon speed over its maximum speed, not capped
  DecalType decalType = DecalType::None;
  std::string boneName;                    // skeleton bone of the hit body part; empty for other objects
  WeaponType fatality = WeaponType::None;  // the hitting weapon, which picks the fatality
  bool isDontApplyRagdoll = false;
  bool isDisableRestore = false;
  bool isDisableFatality = false;
  // Any kind until the weapon fills in how the blow arrived.
  FatalityActivationType fatalityActvationType = FatalityActivationType::AnyType;
};
