// A convex mesh collider made from a skeleton bounding box. It keeps copies of its mesh's arrays, so
// a collider saved in a template is rebuilt from them when the copy is created.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

class SkeletonUtilityMeshCollider : public engine::Behaviour {
 public:
  // Stored copies of the mesh, kept with the template.
  std::vector<engine::Vector3> meshVertices;
  std::vector<int> meshTriangles;
  std::vector<engine::Vector2> meshUVs;

  // The collider this component shapes; set convex when first looked up. Without one set, the
  // object's first mesh collider, or a new one.
  engine::MeshCollider* CachedCollider();
  // For builders: several of these may share one object, each with its own collider.
  void set_CachedCollider(engine::MeshCollider* collider) { cachedCollider_ = collider; }

  // Setting gives the mesh to the collider and stores copies of its arrays (null is ignored).
  // Reading without a cached mesh gives the collider's current geometry as a mesh (null without).
  std::shared_ptr<engine::Mesh> CachedMesh();
  void set_CachedMesh(std::shared_ptr<engine::Mesh> mesh);

  bool IsTrigger();
  void set_IsTrigger(bool value);

  void Awake() override;

 private:
  engine::Ref<engine::MeshCollider> cachedCollider_;
  std::shared_ptr<engine::Mesh> cachedMesh_;
};
