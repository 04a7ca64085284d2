// One trigger of a weapon's special, a component on the weapon object: it binds a target component
// and the name of one of its operations, and invokes that operation when its tap, hit or timer
// fires. What the special does is the target's business.
#pragma once

#include <string>

#include "combat/weapon/CollideObjectType.h"
#include "combat/weapon/WeaponActivationType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ICollidable;
class WeaponGeneral;

class WeaponActivation : public engine::Behaviour {
 public:
  // Amplitude and seconds of the camera shake of an accepted tap.
  static constexpr float kTapShakeDuration = 0.5f;
  static constexpr float kTapShakeAmplitude = 5;

  WeaponActivationType type = WeaponActivationType::None;
  // For hit activations: which collided objects trigger it.
  CollideObjectType collideType = CollideObjectType::None;
  engine::Ref<engine::Behaviour> targetScript;
  // Empty: firing invokes nothing.
  std::string activateMethod;
  // Fire once: the activation leaves the weapon after firing.
  bool isAutoRemoved = false;
  // For timers: seconds after which it fires; counted in `time`.
  float activationTime = -1;
  float time = 0;

  void Init(WeaponActivationType activationType, CollideObjectType collide, engine::Behaviour* target,
            std::string method);

  // Whether a request of that type, with that collided object (may be null), triggers it.
  virtual bool IsActivationEnabled(WeaponActivationType requestType, ICollidable* collided);
  // Each physics step; only timers count and fire here.
  virtual void UpdateActivation(float deltaTime, WeaponGeneral& weapon, WeaponActivationType requestType,
                                ICollidable* collided);
  // Invokes the bound operation (after the current call, not inside it) and, when auto-removed,
  // queues itself for removal on the weapon.
  void Fire(WeaponGeneral& weapon, WeaponActivationType requestType, ICollidable* collided);

  WeaponActivationType Type() const { return type; }
  bool IsAutoRemoved() const { return isAutoRemoved; }
  void set_IsAutoRemoved(bool value) { isAutoRemoved = value; }
  float ActivationTime() const { return activationTime; }
  void set_ActivationTime(float value) { activationTime = value; }
};
