// A pooled object that goes back to its pool a fixed time after each activation.
#pragma once

#include "engine/core/Routine.h"
#include "foundation/pool/ObjectFromPool.h"

class AutoDestroyObject : public ObjectFromPool {
 public:
  float lifeTime = 0.0f;

  void OnEnable() override;

 private:
  engine::Routine ReturnAfterLifeTime();
};
