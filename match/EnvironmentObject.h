// Animated scenery of a location: its skeleton idles on a loop; the deer plays its animation once
// every few seconds instead.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"

class EnvironmentObject : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> animationEnvironment;

  void Awake() override;
  virtual void StartEnvironment();
  virtual void UpdateEnvironment(float deltaTime);
  void Seed(std::uint32_t seed) { random.Seed(seed); }

 protected:
  // Plays "idle" on track 0; false when the skeleton has no such animation.
  bool PlayIdle(bool loop);
  engine::RandomGenerator random{0xE4Fu};
};

class EnvironmentDeer : public EnvironmentObject {
 public:
  float delayBetweenAnimationsMin = 5;
  float delayBetweenAnimationsMax = 10;
  float currentDelay = 0;

  void StartEnvironment() override;
  void UpdateEnvironment(float deltaTime) override;
};
