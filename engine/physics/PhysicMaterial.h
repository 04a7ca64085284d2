// Surface response of a collider: friction and bounce, and how two surfaces combine them.
#pragma once

#include <string>

namespace engine {

// When two surfaces disagree on the combine mode, the larger enumerator wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
  std::string name;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;  // 0 keeps nothing of the approach speed, 1 keeps all of it
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB);
};

}  // namespace engine
