// Groups batch objects into batch instances by root, material and skinned flag, and recombines the
// modified instances on a flush.
#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/SceneSingleton.h"
#include "foundation/render/tmBatchedInstance.h"

class tmBatchObject;

class tmBatchingManager : public SceneSingleton<tmBatchingManager> {
 public:
  static constexpr int DYNAMIC_BATCHING_LIMIT = 1024;
  static constexpr int VERTEX_LIMIT = 65535;
  static constexpr int VERTEX_PER_FRAME_LIMIT = 1;

  // The instance the object joined, or null (logged) for an object that cannot be batched.
  tmBatchedInstance* BatchObject(tmBatchObject* batchObject, engine::Transform* root, bool move);
  tmBatchedInstance* BatchObject(tmBatchObject* batchObject, bool move);
  void RegisterModifiedBatchedInstance(tmBatchedInstance* instance);
  // Recombines modified instances up to about `vertexLimit` vertices, and every forced one.
  void Flush(int vertexLimit);
  void StaticBatch(engine::GameObject* rootObject);
  void Unbatch(engine::GameObject* rootObject);

  std::map<std::string, std::vector<engine::Ref<tmBatchedInstance>>> batchTable;
  std::vector<engine::Ref<tmBatchedInstance>> modifiedBatchInstances;
  std::vector<engine::Ref<tmBatchedInstance>> forcedInstancesToRemove;

 private:
  engine::Subscriptions subscriptions_;
};
