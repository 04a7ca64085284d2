// The marker an effect template carries to say for which event it is meant.
#pragma once

#include "combat/weapon/EmitType.h"
#include "combat/weapon/WeaponActivationType.h"
#include "engine/core/Component.h"

class EmittedSystemInfo : public engine::Behaviour {
 public:
  WeaponActivationType activationType = WeaponActivationType::None;
  // An activation effect stays attached to the weapon instead of the match's effects node.
  bool isEmitAtLocaleSpace = false;
  EmitType emitType = EmitType::None;

  WeaponActivationType ActivationType() const { return activationType; }
  bool IsEmitAtLocaleSpace() const { return isEmitAtLocaleSpace; }
  EmitType GetEmitType() const { return emitType; }
};
