// A stack of parked ObjectFromPool copies of one template; always grows when empty.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class ObjectFromPool;

class ObjectPoolRoot : public engine::Behaviour {
 public:
  static constexpr engine::Vector3 kParkingPosition{0.0f, 0.0f, -1000.0f};

  engine::TemplateRef poolTemplate;

  void Awake() override;

  // Parks an item under this root. Items already parked or destroyed are ignored.
  void Push(ObjectFromPool* item);
  // The top item, or a new copy when none is parked (null, logged, without a template).
  ObjectFromPool* Pop();
  ObjectFromPool* CreateNewObject();

  int GetStackLenght();

 private:
  std::vector<engine::Ref<ObjectFromPool>> stack;
  engine::Transform* cachedTransform = nullptr;
};
