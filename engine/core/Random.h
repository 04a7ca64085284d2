// Seedable random numbers: integer ranges exclude the maximum, float ranges include it.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Each instance has its own state, so its sequence is untouched by draws made elsewhere. A copy
// takes the state along, and both then yield the same numbers.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 0x9E3779B9u) { Seed(seed); }
  void Seed(std::uint32_t seed);
  std::uint32_t NextUInt();
  float value();                      // [0, 1]
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  Vector3 insideUnitSphere();
  Vector2 insideUnitCircle();
  Vector3 onUnitSphere();

 private:
  std::uint32_t s_[4];
};

// Static front for one shared generator. Its callers all draw from a single sequence, so an added
// draw shifts the numbers later callers get.
class Random {
 public:
  // A negative seed wraps modulo 2^32: -1 seeds with 4294967295.
  static void InitState(int seed) { Shared().Seed(static_cast<std::uint32_t>(seed)); }
  static float value() { return Shared().value(); }
  static int Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
  static float Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }
  static Vector3 insideUnitSphere() { return Shared().insideUnitSphere(); }
  static Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
  static Vector3 onUnitSphere() { return Shared().onUnitSphere(); }
  static RandomGenerator& Shared();
};

}  // namespace engine
