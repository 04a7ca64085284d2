// The lightsaber: its blade trigger cuts through fighters in an ordinary throw as well as in the
// finishing cut; the first touch of the ground switches the blade off for the rest of the turn.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class TweenScale;

class Lightsaber : public WeaponGeneral {
 public:
  engine::Ref<TweenScale> bladeScaler;
  engine::Ref<engine::Collider> bladeTrigger;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void Shoot() override;
  void SetCollidersEnabled(bool enabled) override;
  // The blade's own cut; a standing fighter's body part is met here and routed once, so the
  // base's routing of the same contact does not run as well.
  void OnTriggerEnter(engine::Collider* other) override;

  bool IsBladeActive() const { return isBladeActive; }

 private:
  void SwitchBladeOff();

  bool isBladeActive = true;
  bool isCharacterDamaged = false;
};
