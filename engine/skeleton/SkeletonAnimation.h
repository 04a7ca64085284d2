// The component that owns a skeleton and its animation state, advances them each frame (unless
// the owner drives it: `ignoreFrameUpdate`), and draws the region attachments in slot order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Renderer {
 public:
  // Giving a different data rebuilds the skeleton and the state (listeners of the old state's
  // events are dropped with it; the component's own notifications stay).
  const std::shared_ptr<const SkeletonData>& skeletonDataAsset() const { return data_; }
  void set_skeletonDataAsset(std::shared_ptr<const SkeletonData> data);
  // Builds the skeleton and the state from the data; with overwrite an existing one is rebuilt.
  void Initialize(bool overwrite);
  void Reset() { Initialize(true); }
  bool valid() const { return static_cast<bool>(skeleton_); }
  // Counts rebuilds, so holders of bones can tell theirs are gone.
  int generation() const { return generation_; }

  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }

  // Applied when the skeleton is built.
  std::string initialSkinName;
  // Track 0's animation by name; setting a different name plays it with `loop`, "" clears it.
  std::string AnimationName() const;
  void set_AnimationName(std::string_view name);
  bool loop = false;
  float timeScale = 1;
  // When set, the per-frame update skips this skeleton; its owner calls Update(dt) instead.
  bool ignoreFrameUpdate = false;
  // Tint over every slot; and the depth step between slots (toward the camera) when drawn.
  Color skeletonColor = Color::white();
  float zSpacing = 0;

  void Awake() override;
  void Update() override;
  // Advances the state by deltaTime, poses the skeleton and updates its world transforms.
  void Update(float deltaTime);

  // After the animations posed the bones' local values, before the world transforms.
  ::engine::Event<SkeletonAnimation&> UpdateLocal;
  // After the world transforms; when anyone listens the world transforms are made again after
  // it, so listeners may write local values (ragdolls, overriding bone followers).
  ::engine::Event<SkeletonAnimation&> UpdateWorld;
  // At the very end of an update.
  ::engine::Event<SkeletonAnimation&> UpdateComplete;

  // The atlas page texture (null when the data has none or it failed to load).
  const std::shared_ptr<Texture>& atlasTexture() const { return texture_; }
  // Rebuilds the drawn mesh from the current pose (skeleton space): one sub-mesh per run of
  // slots whose regions share a material.
  const std::shared_ptr<Mesh>& BuildMesh();

  Bounds bounds() const override;
  void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> subMeshMaterials_;  // per sub-mesh; null: the shared one
  int generation_ = 0;
};

}  // namespace engine
