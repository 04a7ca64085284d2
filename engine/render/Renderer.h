// Components that draw: the common renderer state (materials, sorting, visibility) and the mesh
// renderer pair. A renderer adds draw items to the frame's list when the render system asks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class Camera;

// One sub-mesh to draw with a material and a local-to-world matrix.
struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  int subMesh = -1;  // < 0: every sub-mesh
  std::shared_ptr<const Material> material;
  Matrix4x4 matrix = Matrix4x4::identity();
  int sortingLayerID = SortingLayer::kDefaultID;
  int sortingOrder = 0;
  int objectLayer = 0;  // for the cameras' culling masks
};

class Renderer : public Behaviour {
 public:
  // The shared material; `material()` makes this renderer's own copy on first use.
  const std::shared_ptr<Material>& sharedMaterial() const;
  void set_sharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void set_sharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
  const std::shared_ptr<Material>& material();

  int sortingLayerID() const { return sortingLayerID_; }
  void set_sortingLayerID(int id) { sortingLayerID_ = id; }
  std::string sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }
  void set_sortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int o) { sortingOrder_ = o; }

  bool isVisible() const { return enabled() && gameObject()->activeInHierarchy(); }
  // World-space bounds of what this renderer draws.
  virtual Bounds bounds() const = 0;
  // Adds this frame's draw items (called only when visible).
  virtual void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) = 0;

 protected:
  DrawItem MakeItem(std::shared_ptr<const Mesh> mesh, int subMesh, std::shared_ptr<const Material> material,
                    const Matrix4x4& matrix) const;
  static Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsMaterial_ = false;
  int sortingLayerID_ = SortingLayer::kDefaultID;
  int sortingOrder_ = 0;
};

class MeshFilter final : public Component {
 public:
  // `mesh()` is the one drawn; toolkit and game code rebuild it in place.
  const std::shared_ptr<Mesh>& mesh() {
    if (!mesh_) mesh_ = Mesh::Create();
    return mesh_;
  }
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void set_sharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  void set_mesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

// Draws the MeshFilter's mesh on the same object, sub-mesh i with material i (the last material
// repeats when there are fewer).
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;
};

}  // namespace engine
