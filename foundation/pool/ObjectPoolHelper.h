// Pool-aware stand-ins for instantiating and destroying.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

class ObjectPoolHelper {
 public:
  // A copy from the template's pool (made when autocreatepool), else a plain instance.
  static engine::GameObject* Clone(const engine::TemplateRef& t, bool autocreatepool = true,
                                   const std::function<void(engine::GameObject*)>& preAction = nullptr);
  // Back to its pool, or destroyed when it is not pooled.
  static void ReturnToPool(engine::GameObject* t);
};
