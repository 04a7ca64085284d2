// One combined mesh per root, material and skinned flag: the meshes of its registered parts,
// merged with their transforms when the batching manager flushes it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

class tmBatchObject;

// Joined through Add or TryAdd and left through Remove, which keep the part list, the vertex total
// and the part's link back in step. Changes become visible in the combined mesh at the next
// Recombine.
class tmBatchedInstance : public engine::Behaviour {
 public:
  // Exclusive: CanAdd refuses a part that would bring the total up to this number.
  static constexpr int kVertexLimit = 65535;

  bool CanAdd(tmBatchObject* part);
  void Add(tmBatchObject* part);
  bool TryAdd(tmBatchObject* part);
  void Remove(tmBatchObject* part);
  void AddToForced(tmBatchObject* part);
  void RemoveFromForced(tmBatchObject* part);
  void ForcedBatchChanged(tmBatchObject* part);
  void Recombine();
  void Clear();
  void UpdatePosition(float delta);
  // Forgets the combined mesh without clearing it (it stays with the renderer).
  void DetachMesh() { mesh.reset(); }

  bool Modified() const { return modified; }
  void set_Modified(bool value);
  bool OrderDirty() const { return orderDirty; }
  void set_OrderDirty(bool value);
  int VertexCount() const { return vertexCount; }
  // True as long as at least one part is in the forced set.
  bool ForcedBatching() const { return !forcedParts.empty(); }
  std::vector<tmBatchObject*> BatchedParts() const;
  std::vector<tmBatchObject*> Parts() const;
  const std::shared_ptr<engine::Mesh>& Mesh();
  void set_Mesh(std::shared_ptr<engine::Mesh> m);
  std::shared_ptr<engine::Material> SharedMaterial();
  engine::Renderer* CachedRender();
  engine::SkinnedMeshRenderer* CachedSkinnedRender();
  engine::Transform* CachedTransform() { return transform(); }

  // UpdatePosition does nothing while this is false.
  bool shouldMove = false;
  engine::Event<> OnDestroyEvent;
  // Shared by all instances, so the instance concerned is passed along; OnDestroyEvent belongs to
  // one instance.
  static inline engine::Event<tmBatchedInstance*> OnActivated;
  static inline engine::Event<tmBatchedInstance*> OnDisabled;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  friend class tmBatchingManager;
  // Called by Recombine once the combined mesh is filled; batchedParts then matches the order of
  // its vertices.
  virtual void PostRecombine(std::vector<engine::CombineInstance>& /*combos*/) {}
  // Called by Recombine instead when no part has vertices to draw.
  virtual void ClearMesh() {}
  // Adds the renderer (and filter) the combined mesh is drawn with.
  virtual void Created();

  struct Part {
    engine::Ref<tmBatchObject> object;
    int counted = 0;  // vertices it added to vertexCount
  };
  std::vector<Part> parts;
  // The parts taken into the last merge, in merge order; Remove takes a leaving part out at once.
  std::vector<engine::Ref<tmBatchObject>> batchedParts;
  bool modified = false;
  bool orderDirty = false;
  // Sum of `counted` over the parts, not the size of the combined mesh, which lags behind until
  // Recombine.
  int vertexCount = 0;
  std::shared_ptr<engine::Mesh> mesh;
  engine::Ref<engine::Renderer> cachedRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> cachedSkinnedRenderer;
  std::set<tmBatchObject*> forcedParts;
  std::vector<engine::CombineInstance> tempCombos;
};

// Draws through a skinned renderer in which a rigid part becomes a single bone and a skinned part
// brings its own.
class tmSkinnedBatchedInstance : public tmBatchedInstance {
 public:
  void LateUpdate() override;

 protected:
  void PostRecombine(std::vector<engine::CombineInstance>& combos) override;
  void ClearMesh() override;
  void Created() override;

  std::vector<engine::Transform*> tempBones;
  // Runs parallel to tempBones, one pose per bone, while tempBoneWeights holds one entry per
  // combined vertex.
  std::vector<engine::Matrix4x4> tempBindPoses;
  std::vector<engine::BoneWeight> tempBoneWeights;
  std::map<int, int> bonesPerMesh;
};
