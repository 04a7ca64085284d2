// Marks a copy as belonging to an ObjectPool and sends it back when it leaves the play area or
// outlives its lifetime.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ObjectPool;

class PoolableObjectInfo : public engine::Behaviour {
 public:
  engine::Ref<ObjectPool> poolReference;
  bool inPool = false;

  bool checkX = false;
  float distanceToPutToPoolX = 0.0f;
  bool checkRightX = false;
  float distanceToPutToPoolRightX = 0.0f;
  bool checkY = false;
  float distanceToPutToPoolY = 0.0f;
  bool checkZ = true;
  float distanceToPutToPoolZ = -30.0f;

  bool checkLifeTime = false;
  float lifeTime = 0.0f;
  float lifeTimeCounter = 0.0f;

  void Awake() override;
  void Update() override;

  void ReturnToPool();
  // Finds the pool once, by the template this object was made from.
  void CheckPool();
  ObjectPool* GetPool();

 private:
  engine::Transform* cachedTransform = nullptr;
};
