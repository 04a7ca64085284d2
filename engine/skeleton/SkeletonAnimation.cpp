/*
 * Carries a skeleton through each frame and turns its pose into draw items. Initialize builds the
 * skeleton, animation state and page texture from one data object and raises a counter that tells
 * holders of bones to look them up again. Update advances the state, poses the bones and notifies
 * listeners between the steps; a listener may replace the data, so the skeleton is checked again
 * after the events that more work follows. CollectDraws rebuilds the mesh from the current pose
 * and emits one item per sub-mesh.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// One decoded atlas page per file, shared by every skeleton that draws from it and kept for the
// whole run: fighters come back match after match (a batch would decode their pages every match),
// and a roster's pages are a few MiB.
std::shared_ptr<Texture> LoadAtlasPage(const SkeletonData& data) {
  static std::map<std::string, std::shared_ptr<Texture>> cache;
  if (data.atlas().image.empty() || data.folder().empty()) return nullptr;
  auto file = Resources::SafeJoin(data.folder(), data.atlas().image);
  if (!file) {
    Log::Error("Skeleton: atlas image path leaves its folder: ", data.atlas().image);
    return nullptr;
  }
  const std::string key = file->string();
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  auto texture = Texture::LoadFromFile(*file);
  // Failures are not cached, so the next rebuild tries the file again.
  if (!texture) {
    Log::Error("Skeleton: cannot load atlas image ", key);
    return nullptr;
  }
  cache[key] = texture;
  return texture;
}

}  // namespace

void SkeletonAnimation::set_skeletonDataAsset(std::shared_ptr<const SkeletonData> data) {
  // Giving the same data again is a no-op, so a running animation is not restarted.
  if (data == data_) return;
  data_ = std::move(data);
  Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  skeleton_.reset();
  state_.reset();
  texture_.reset();
  // Raised even when there is no data to build from, because the old bones are gone in either
  // case.
  ++generation_;
  if (!data_) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<AnimationState>(data_);
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  skeleton_->UpdateWorldTransform();
  texture_ = LoadAtlasPage(*data_);
  // A material that was already set survives rebuilds.
  if (!sharedMaterial()) set_sharedMaterial(Material::Create());
}

std::string SkeletonAnimation::AnimationName() const {
  if (!state_) return {};
  auto entry = state_->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

void SkeletonAnimation::set_AnimationName(std::string_view name) {
  if (!state_) return;
  auto entry = state_->GetCurrent(0);
  // Setting the name that is already current does nothing, so this can be called every frame
  // without a restart; a changed `loop` alone has no effect here.
  if (entry && entry->animationName() == name) return;
  if (name.empty()) {
    state_->ClearTrack(0);
    return;
  }
  state_->SetAnimation(0, name, loop);
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Update() {
  if (!ignoreFrameUpdate) Update(Time::deltaTime());
}

void SkeletonAnimation::Update(float deltaTime) {
  if (!skeleton_) return;
  state_->Update(deltaTime * timeScale);
  state_->Apply(*skeleton_);
  UpdateLocal.Invoke(*this);
  if (!skeleton_) return;  // a listener swapped the data
  skeleton_->UpdateWorldTransform();
  // The second pass starts again from rotation and reapplies IK, so listeners must write rotation;
  // a value put in appliedRotation is lost.
  if (!UpdateWorld.empty()) {
    UpdateWorld.Invoke(*this);
    if (!skeleton_) return;
    skeleton_->UpdateWorldTransform();
  }
  UpdateComplete.Invoke(*this);
}

// The same mesh object is refilled on each call, so a holder of the returned pointer sees its
// contents change.
const std::shared_ptr<Mesh>& SkeletonAnimation::BuildMesh() {
  if (!mesh_) mesh_ = Mesh::Create();
  Mesh& m = *mesh_;
  m.Clear(false);
  subMeshMaterials_.clear();
  if (!skeleton_) return mesh_;
  // One sub-mesh per run of slots drawn with the same material, so a region with a look of its
  // own is drawn in its place in the slot order.
  std::vector<std::vector<int>> runs;
  // At least 1, so a page size of zero cannot divide by zero.
  const float pageW = static_cast<float>(std::max(1, data_->atlas().width));
  const float pageH = static_cast<float>(std::max(1, data_->atlas().height));
  float z = 0;
  for (const Slot* slot : skeleton_->drawOrder()) {
    const auto* region = dynamic_cast<const RegionAttachment*>(slot->attachment());
    if (!region || !region->region) {
      // Empty slots still take a depth step, so hiding one does not shift the others: with
      // zSpacing 0.1 the third slot is always at -0.2.
      z -= zSpacing;
      continue;
    }
    // Only neighbours are merged: materials A, A, null, A make three sub-meshes, since joining the
    // last A to the first would break the slot order.
    if (runs.empty() || subMeshMaterials_.back() != region->material) {
      runs.emplace_back();
      subMeshMaterials_.push_back(region->material);
    }
    std::vector<int>& triangles = runs.back();
    const Bone& bone = slot->bone();
    const Color tint = skeletonColor * slot->color * region->color;
    const int base = m.vertexCount();
    for (int i = 0; i < 4; ++i) {
      const Vector2 p = bone.LocalToWorld(region->offset()[i]);
      m.vertices.push_back({p.x, p.y, z});
      m.colors.push_back(tint);
    }
    // Atlas pixels count from the top; texture coordinates from the bottom.
    const AtlasRegion& r = *region->region;
    // On a 256 by 256 page, a region at x 64, y 0, sized 32 by 64, gets u 0.25 to 0.375 and v 0.75
    // to 1. The four pushes below must keep the corner order of offset().
    const float u0 = r.x / pageW, u1 = (r.x + r.width) / pageW;
    const float vBottom = 1 - (r.y + r.height) / pageH, vTop = 1 - r.y / pageH;
    m.uv.push_back({u0, vBottom});
    m.uv.push_back({u0, vTop});
    m.uv.push_back({u1, vTop});
    m.uv.push_back({u1, vBottom});
    // Two triangles share the quad's first and third corners; with base 4 they are 4, 5, 6 and 4,
    // 6, 7.
    for (int t : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + t);
    z -= zSpacing;
  }
  if (runs.empty()) {
    m.set_triangles({});
  } else {
    m.set_subMeshCount(static_cast<int>(runs.size()));
    for (size_t i = 0; i < runs.size(); ++i) m.SetTriangles(std::move(runs[i]), static_cast<int>(i));
  }
  m.RecalculateBounds();
  return mesh_;
}

// Reflects the pose of the last BuildMesh; before the first one it is a zero-size box at the
// object's position.
Bounds SkeletonAnimation::bounds() const {
  if (!mesh_) return Bounds(transform()->position(), Vector3::zero());
  return TransformBounds(mesh_->bounds(), transform()->localToWorldMatrix());
}

void SkeletonAnimation::CollectDraws(std::vector<DrawItem>& out, const Camera& /*camera*/) {
  if (!enabled() || !skeleton_ || !texture_) return;
  const auto& mesh = BuildMesh();
  if (mesh->vertexCount() == 0) return;
  std::shared_ptr<Material> material = sharedMaterial();
  if (!material) return;
  // The page texture is set on the shared material only; a region's own material is drawn with
  // whatever texture it has.
  if (material->mainTexture() != texture_) material->set_mainTexture(texture_);
  const Matrix4x4& matrix = transform()->localToWorldMatrix();
  for (size_t i = 0; i < subMeshMaterials_.size(); ++i) {
    const std::shared_ptr<Material>& own = subMeshMaterials_[i];
    out.push_back(MakeItem(mesh, static_cast<int>(i), own ? own : material, matrix));
  }
}

}  // namespace engine
