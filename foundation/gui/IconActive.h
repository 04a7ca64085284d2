// Mirrors one object's own active flag onto another, checked every physics step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class IconActive : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> mainMenu;
  engine::Ref<engine::GameObject> pack;

  void FixedUpdate() override {
    engine::GameObject* from = mainMenu.get();
    engine::GameObject* to = pack.get();
    if (from && to && from->activeSelf() != to->activeSelf()) to->SetActive(from->activeSelf());
  }
};
