// Template-keyed pools: one ObjectPoolRoot per template name, found or made on demand.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "foundation/core/SceneSingleton.h"

class ObjectPoolRoot;
class ObjectFromPool;

class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
 public:
  std::unordered_map<std::string, engine::Ref<ObjectPoolRoot>> poolRoots;

  ObjectPoolRoot* FindPool(const engine::TemplateRef& poolTemplate) const;
  ObjectPoolRoot* PoolForObject(const engine::TemplateRef& poolTemplate);
  // The root for the template the item was made from.
  ObjectPoolRoot* PoolForObject(ObjectFromPool* item);
};
