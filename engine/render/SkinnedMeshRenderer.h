// Draws a shared mesh deformed by bones on the CPU: each vertex goes through up to four bones'
// current matrices times their bind poses, blended by its bone weights. The deformed copy is
// rebuilt when a bone has moved since the last draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  // Also takes the mesh's bounds as the local bounds.
  void set_sharedMesh(std::shared_ptr<Mesh> mesh);
  // Bone i goes with the mesh's bind pose i; bone indices in the weights point into this list.
  std::vector<Transform*> bones() const;
  void set_bones(const std::vector<Transform*>& bones);
  // The transform the local bounds are measured in; the renderer's own when unset.
  Transform* rootBone() const { return rootBone_.get(); }
  void set_rootBone(Transform* t) { rootBone_ = t; }
  Bounds localBounds() const { return localBounds_; }
  void set_localBounds(const Bounds& b) { localBounds_ = b; }
  // Auto uses every weight given; Bone1 and Bone2 keep the heaviest one or two, renormalised.
  SkinQuality quality = SkinQuality::Auto;
  bool updateWhenOffscreen = false;  // nothing is culled here; kept for callers that set it

  // World bounds: the local bounds through the root bone.
  Bounds bounds() const override;
  void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

 private:
  void Skin();

  std::shared_ptr<Mesh> sharedMesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  Bounds localBounds_;
  // The deformed copy (world space) and the bone matrices it was made with.
  std::shared_ptr<Mesh> skinned_ = Mesh::Create();
  std::vector<Matrix4x4> skinnedWith_;
  const Mesh* skinnedFrom_ = nullptr;
  int skinnedFrame_ = -1;
  SkinQuality skinnedQuality_ = SkinQuality::Auto;
  bool warnedBones_ = false;
};

}  // namespace engine
