#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Geometry for a mesh collider, in the object's local space (game units).
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three indices per triangle; a convex collider needs only vertices
};

// Convex: the hull of the vertices, usable on a moving body. Not convex: the triangles themselves,
// for static geometry only (on a body it falls back to the hull, with a warning).
class MeshCollider final : public Collider {
 public:
  const CollisionMesh& sharedMesh() const { return mesh_; }
  void set_sharedMesh(CollisionMesh mesh);
  bool convex() const { return convex_; }
  void set_convex(bool value);

  void BuildShape(detail::ShapeData& out, Vector3 scale, bool onBody) const override;

 protected:
  void LocalCorners(std::vector<Vector3>& out) const override;

 private:
  CollisionMesh mesh_;
  bool convex_ = false;
};

}  // namespace engine
