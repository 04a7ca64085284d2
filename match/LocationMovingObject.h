// A decoration that drifts across its layer and wraps around at the layer's ends, with a new speed
// on each wrap.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"

class LocationMovingObject : public engine::Behaviour {
 public:
  engine::Vector3 minVelocity{0, 0, 0};
  engine::Vector3 maxVelocity{0, 0, 0};
  engine::Vector3 velocity{0, 0, 0};
  float leftPosition = 0, rightPosition = 0;
  bool isMoving = false;
  engine::Ref<engine::SkeletonAnimation> objectAnimation;

  void Seed(std::uint32_t seed) { random.Seed(seed); }
  // Starts moving within a row `width` units wide, centred on the layer.
  void Init(float width);
  void UpdateObject(float deltaTime);

 private:
  void DrawVelocity();
  engine::RandomGenerator random{0x30B1u};
};
