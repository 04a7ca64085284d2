// Name-keyed pools: one ObjectPool per template name, found or made on demand.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "foundation/core/SceneSingleton.h"

class ObjectPool;

class PoolManager : public SceneSingleton<PoolManager> {
 public:
  std::vector<engine::Ref<ObjectPool>> pools;
  std::unordered_map<std::string, engine::Ref<ObjectPool>> poolMap;

  // Registers the authored pools among the children.
  void Awake() override;

  // Where pools without a holder park their objects; made on first use.
  engine::Transform* PoolObjectsRoot();

  ObjectPool* FindPool(const engine::TemplateRef& poolTemplate) const;
  ObjectPool* PoolForObject(const engine::TemplateRef& poolTemplate);
  void RemoveObjectPool(ObjectPool* pool);

 private:
  engine::Ref<engine::Transform> poolObjectsRoot;
};
