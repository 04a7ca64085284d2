/*
 * Gives each renderer its material slots and turns a mesh into draw items stamped with the
 * renderer's sorting and layer. MeshRenderer reads the mesh from the MeshFilter on its object,
 * pairs sub-meshes with slots and builds each item through MakeItem. Slot 0 is what sharedMaterial
 * and material() work on, and ownsMaterial_ records whether it already holds a private copy.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  // The getter returns a reference, so the null result needs storage that outlives the call.
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_[0];
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = std::move(m);
  ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  if (materials_.empty()) materials_.push_back(nullptr);
  // Cloning happens once, so later calls return the same copy and edits to it last.
  // set_sharedMaterial clears the flag, and the next call clones again.
  if (!ownsMaterial_) {
    materials_[0] = materials_[0] ? materials_[0]->Clone() : std::make_shared<Material>();
    materials_[0]->name += " (Instance)";
    ownsMaterial_ = true;
  }
  return materials_[0];
}

DrawItem Renderer::MakeItem(std::shared_ptr<const Mesh> mesh, int subMesh, std::shared_ptr<const Material> material,
                            const Matrix4x4& matrix) const {
  DrawItem d;
  d.mesh = std::move(mesh);
  d.subMesh = subMesh;
  d.material = std::move(material);
  d.matrix = matrix;
  d.sortingLayerID = sortingLayerID_;
  d.sortingOrder = sortingOrder_;
  d.objectLayer = gameObject()->layer();
  return d;
}

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 mn = local.min(), mx = local.max();
  Bounds out(m.MultiplyPoint3x4(mn), Vector3::zero());
  // Bits 0, 1 and 2 of i pick max over min for x, y and z: i = 5 is max x, min y, max z. Corner 0
  // already seeds the box. Under rotation any corner can become the extreme one, so two would not
  // do.
  for (int i = 1; i < 8; ++i)
    out.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
  return out;
}

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return Bounds(transform()->position(), Vector3::zero());
  return TransformBounds(filter->sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera& /*camera*/) {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh() || sharedMaterials().empty()) return;
  const auto& mesh = filter->sharedMesh();
  const auto& mats = sharedMaterials();
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    // With three sub-meshes and two materials the indices are 0, 1, 1. The empty check above keeps
    // size() - 1 from wrapping.
    const auto& mat = mats[std::min(static_cast<size_t>(s), mats.size() - 1)];
    if (mat) out.push_back(MakeItem(mesh, s, mat, transform()->localToWorldMatrix()));
  }
}

}  // namespace engine
