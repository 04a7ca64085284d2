// Helpers on transforms and engine objects.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class TransformExtension {
 public:
  static void SetLocalPositionX(engine::Transform* t, float x);
  static void SetLocalPositionY(engine::Transform* t, float y);
  static void SetLocalPositionZ(engine::Transform* t, float z);
  static void SetGlobalPositionY(engine::Transform* t, float y);
  // "/Root/Panel/Button"; empty for none.
  static std::string FullTransformName(const engine::Transform* t);
};

class ObjectExtension {
 public:
  // True for none and for a destroyed object.
  static bool IsNull(const engine::Object* obj) { return !engine::IsAlive(obj); }
  template <class T>
  static bool IsNull(const engine::Ref<T>& obj) {
    return !obj.alive();
  }
};
