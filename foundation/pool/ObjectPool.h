// A stack of parked, deactivated copies of one template; popped copies are reactivated.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

class ObjectPool : public engine::Behaviour {
 public:
  static constexpr engine::Vector3 kParkingPosition{0.0f, 0.0f, -1000.0f};

  engine::TemplateRef poolTemplate;
  engine::Ref<engine::Transform> Parent;  // holder of parked copies; set when the pool starts
  int preInstantiateCount = 0;
  bool autoExtend = false;
  int currentCount = 0;

  void Start() override;

  // Parks a copy. Copies already parked, destroyed or missing are ignored.
  void Push(engine::GameObject* go);
  // A reactivated copy; preAction runs before the pool callbacks (to place it, say). Null when
  // empty and not allowed to grow.
  engine::GameObject* Pop(const std::function<void(engine::GameObject*)>& preAction = nullptr);

  int GetObjectsCount();
  int GetStackLenght();

  void PushObject(engine::GameObject* go);
  engine::GameObject* PopObject();
  engine::GameObject* PopObjectForUnload();

  // A fresh copy pointing at this pool; null (logged) without a template.
  engine::GameObject* CreateNewObject();

 private:
  void DropDestroyed();
  std::vector<engine::Ref<engine::GameObject>> stack;
};
