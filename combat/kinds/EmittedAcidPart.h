// A drop of acid thrown out of the acid bottle: where it lands it leaves a pool on the floor, which
// stops when the drop has burnt a fighter or is taken away.
#pragma once

#include "combat/kinds/AcidPool.h"
#include "combat/weapon/EmittedObject.h"
#include "engine/core/Template.h"

class EmittedAcidPart : public EmittedObject {
 public:
  engine::TemplateRef acidPoolTemplate;  // an AcidPool

  void RemoveObject() override;
  void Activate(CharacterBase& fighter, engine::Collider* collider) override;
  void OnGroundCollided(engine::Collider* collider, engine::Vector3 point) override;

  AcidPool* Pool() const { return acidPool.get(); }

 private:
  engine::Ref<AcidPool> acidPool;
};
