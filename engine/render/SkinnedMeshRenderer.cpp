/*
 * CollectDraws is the way in: it checks there is something to draw, has Skin bring the deformed
 * copy up to date, then emits a draw item per submesh that has a material. Skin remembers the
 * mesh, frame, quality and matrices it last worked with and returns early when they match, so
 * later cameras in a frame reuse the result. The mesh and bone setters clear that memory to force
 * a fresh pass. The world bounds come from the local bounds, not from the deformed vertices.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void SkinnedMeshRenderer::set_sharedMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh_ = std::move(mesh);
  // A null mesh leaves the previous local bounds in place.
  if (sharedMesh_) localBounds_ = sharedMesh_->bounds();
  skinnedFrom_ = nullptr;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(bones_.size());
  for (const auto& b : bones_) out.push_back(b.get());
  return out;
}

void SkinnedMeshRenderer::set_bones(const std::vector<Transform*>& bones) {
  bones_.assign(bones.begin(), bones.end());
  skinnedFrom_ = nullptr;
  warnedBones_ = false;
}

Bounds SkinnedMeshRenderer::bounds() const {
  const Transform* root = rootBone_ ? rootBone_.get() : transform();
  return TransformBounds(localBounds_, root->localToWorldMatrix());
}

void SkinnedMeshRenderer::Skin() {
  // The mesh must not be null here; CollectDraws checks that before calling.
  const Mesh& src = *sharedMesh_;
  const int n = src.vertexCount();
  // Bone matrices now: a missing bone or bind pose counts as the renderer's own placement.
  const Matrix4x4 own = transform()->localToWorldMatrix();
  std::vector<Matrix4x4> boneNow(bones_.size(), own);
  bool missing = false;
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i])
      boneNow[i] = bones_[i]->localToWorldMatrix();
    else
      missing = true;
  }
  std::vector<Matrix4x4> state = boneNow;
  // The renderer's own matrix goes last, so moving the renderer also counts as a change: vertices
  // without usable weights are placed by it.
  state.push_back(own);
  // Once per frame, and again within a frame only when a bone moved (several cameras draw it).
  const int frame = Time::frameCount();
  if (skinnedFrom_ == &src && skinnedFrame_ == frame && skinnedQuality_ == quality &&
      state.size() == skinnedWith_.size() &&
      std::equal(state.begin(), state.end(), skinnedWith_.begin(),
                 [](const Matrix4x4& a, const Matrix4x4& b) { return std::equal(a.m, a.m + 16, b.m); }))
    return;
  // The product applies the bind pose first, taking a vertex from mesh space to bone space, and
  // then the bone's current matrix, taking it to world space.
  std::vector<Matrix4x4> skin(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i)
    skin[i] = i < src.bindposes.size() ? boneNow[i] * src.bindposes[i] : boneNow[i];
  if ((missing || src.bindposes.size() < bones_.size()) && !warnedBones_) {
    Log::Warning("SkinnedMeshRenderer '", gameObject()->name(),
                 "': ", missing ? "a bone is missing" : "bind poses are missing",
                 "; those vertices stay with the renderer");
    // The flag is shared with the bad index warning below, so one message at most is logged until
    // set_bones clears it.
    warnedBones_ = true;
  }

  Mesh& out = *skinned_;
  out.vertices.resize(static_cast<size_t>(n));
  // If the weight count differs from the vertex count, the whole mesh is placed rigidly by the
  // renderer's matrix.
  const bool weighted = static_cast<int>(src.boneWeights.size()) == n;
  const int keep = quality == SkinQuality::Auto ? 4 : static_cast<int>(quality);
  bool badIndex = false;
  for (int v = 0; v < n; ++v) {
    const Vector3 p = src.vertices[static_cast<size_t>(v)];
    if (!weighted) {
      out.vertices[static_cast<size_t>(v)] = own.MultiplyPoint3x4(p);
      continue;
    }
    const BoneWeight& w = src.boneWeights[static_cast<size_t>(v)];
    std::array<std::pair<float, int>, 4> inf = {{{w.weight0, w.boneIndex0},
                                                 {w.weight1, w.boneIndex1},
                                                 {w.weight2, w.boneIndex2},
                                                 {w.weight3, w.boneIndex3}}};
    // Heaviest first, so that cutting the list at keep drops the lightest influences.
    std::stable_sort(inf.begin(), inf.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Vector3 sum;
    float total = 0;
    for (int k = 0; k < keep; ++k) {
      const auto [weight, bone] = inf[static_cast<size_t>(k)];
      if (weight <= 0) continue;
      if (bone < 0 || bone >= static_cast<int>(skin.size())) {
        badIndex = true;
        continue;
      }
      sum += skin[static_cast<size_t>(bone)].MultiplyPoint3x4(p) * weight;
      total += weight;
    }
    // Dividing by the total restores full weight: with Bone2, weights 0.5, 0.3 and 0.2 keep 0.8
    // and become 0.625 and 0.375.
    out.vertices[static_cast<size_t>(v)] = total > 0 ? sum / total : own.MultiplyPoint3x4(p);
  }
  if (badIndex && !warnedBones_) {
    Log::Warning("SkinnedMeshRenderer '", gameObject()->name(), "': a bone weight names no bone; ignored");
    warnedBones_ = true;
  }
  out.colors = src.colors;
  out.uv = src.uv;
  out.set_subMeshCount(src.subMeshCount());
  for (int s = 0; s < src.subMeshCount(); ++s) out.SetTriangles(src.GetTriangles(s), s);
  out.RecalculateBounds();
  skinnedWith_ = std::move(state);
  skinnedFrom_ = &src;
  skinnedFrame_ = frame;
  skinnedQuality_ = quality;
}

void SkinnedMeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera& /*camera*/) {
  if (!sharedMesh_ || sharedMaterials().empty() || sharedMesh_->vertexCount() == 0) return;
  Skin();
  const auto& mats = sharedMaterials();
  for (int s = 0; s < skinned_->subMeshCount(); ++s) {
    // Submeshes beyond the material list reuse the last material: three submeshes with two
    // materials take 0, 1, 1.
    const auto& mat = mats[std::min(static_cast<size_t>(s), mats.size() - 1)];
    // The deformed vertices are in world space already.
    if (mat) out.push_back(MakeItem(skinned_, s, mat, Matrix4x4::identity()));
  }
}

}  // namespace engine
