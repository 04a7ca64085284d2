// A mesh that may be merged into its parent's combined mesh: it knows its mesh, material and
// batching kind and registers with a batch instance while it is active.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/render/tmBatchingType.h"
#include "foundation/render/vorlBatchTarget.h"

class tmBatchedInstance;
class tmTextureRenderBase;

class tmBatchObject : public engine::Behaviour, public vorlBatchTarget {
 public:
  tmBatchingType BatchingType() const override { return batchingType; }
  // A change leaves the current batch and registers again under the new kind.
  void set_BatchingType(tmBatchingType type) override;
  bool Batched() const { return batched; }
  // Its own renderer draws exactly when it is not inside a combined mesh.
  void set_Batched(bool value);
  tmBatchedInstance* BatchInstance() const { return batchInstance.get(); }
  void set_BatchInstance(tmBatchedInstance* instance);
  void set_Root(engine::Transform* value) { root = value; }
  engine::Transform* Root() const { return root.get(); }
  bool ForcedBatching() const { return forcedBatching; }
  void set_ForcedBatching(bool forced) override { forcedBatching = forced; }

  std::shared_ptr<engine::Mesh> Mesh();
  std::shared_ptr<engine::Material> Material();
  engine::Renderer* CachedRenderer();
  engine::Transform* CachedTransform() { return transform(); }
  engine::MeshFilter* MeshFilter();
  engine::SkinnedMeshRenderer* SkinnedMeshRender();
  tmTextureRenderBase* CachedTextureRender();

  void Batch();
  void Unbatch();
  void Rebuild() override;
  void MarkMeshModified() override;
  // Picks the kind from what the object carries.
  void SetUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  tmBatchingType batchingType = tmBatchingType::None;
  engine::Ref<engine::Transform> root;
  engine::Ref<tmBatchedInstance> batchInstance;
  bool batched = false;
  bool forcedBatching = false;

 private:
  engine::Ref<engine::MeshFilter> cachedMeshFilter;
  engine::Ref<engine::Renderer> cachedRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> cachedSkinnedRenderer;
  bool skinnedMeshRender = false;
  engine::Ref<tmTextureRenderBase> cachedTextureRender;
  bool hasTextureRender = false;
};
