/*
 * Rounds vectors component by component and adds up how far a transform chain lies off whole
 * units.
 */
#include "foundation/render/VORL_RoundShiftExtentions.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

Vector2 VORL_RoundShiftExtentions::FloorVector(Vector2 v) { return {std::floor(v.x), std::floor(v.y)}; }

Vector3 VORL_RoundShiftExtentions::FloorVector(Vector3 v) {
  return {std::floor(v.x), std::floor(v.y), std::floor(v.z)};
}

Vector2 VORL_RoundShiftExtentions::RoundVector(Vector2 v) {
  return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y)};
}

Vector3 VORL_RoundShiftExtentions::RoundVector(Vector3 v) {
  return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), engine::Mathf::Round(v.z)};
}

Vector2 VORL_RoundShiftExtentions::RoundShift(const engine::Transform* transform, bool useSelfShift) {
  Vector2 shift;
  const engine::Transform* t = transform ? (useSelfShift ? transform : transform->parent()) : nullptr;
  for (; t; t = t->parent()) {
    const Vector3 p = t->localPosition();
    // floor keeps each part in 0 to 1 for negative positions too: 10.25 under a parent at -3.5
    // adds 0.25 + 0.5 = 0.75. The sum is not wrapped and can pass 1.
    shift.x += p.x - std::floor(p.x);
    shift.y += p.y - std::floor(p.y);
  }
  return shift;
}
