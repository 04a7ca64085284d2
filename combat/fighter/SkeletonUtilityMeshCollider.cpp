/*
 * Keeps one mesh in two forms: the collider's collision geometry and plain arrays from which that
 * geometry can be rebuilt. Setting a mesh writes both, and Awake feeds the stored arrays back
 * through the same setter. The accessors reach the collider through CachedCollider, which finds or
 * adds it and makes it convex.
 */
#include "combat/fighter/SkeletonUtilityMeshCollider.h"

#include "engine/core/GameObject.h"

engine::MeshCollider* SkeletonUtilityMeshCollider::CachedCollider() {
  if (!cachedCollider_) {
    engine::MeshCollider* found = GetComponent<engine::MeshCollider>();
    if (!found) found = gameObject()->AddComponent<engine::MeshCollider>();
    cachedCollider_ = found;
  }
  if (!cachedCollider_->convex()) cachedCollider_->set_convex(true);
  return cachedCollider_.get();
}

std::shared_ptr<engine::Mesh> SkeletonUtilityMeshCollider::CachedMesh() {
  if (cachedMesh_) return cachedMesh_;
  const engine::CollisionMesh& shape = CachedCollider()->sharedMesh();
  if (shape.vertices.empty()) return nullptr;
  // Built anew on each read and not cached, with neither uvs nor normals copied. Changing it
  // leaves the collider as it was until it is passed to set_CachedMesh.
  auto mesh = engine::Mesh::Create();
  mesh->vertices = shape.vertices;
  mesh->set_triangles(shape.triangles);
  mesh->RecalculateBounds();
  return mesh;
}

void SkeletonUtilityMeshCollider::set_CachedMesh(std::shared_ptr<engine::Mesh> mesh) {
  if (!mesh) return;
  cachedMesh_ = std::move(mesh);
  meshVertices = cachedMesh_->vertices;
  meshTriangles = cachedMesh_->triangles();
  meshUVs = cachedMesh_->uv;
  CachedCollider()->set_sharedMesh(engine::CollisionMesh{meshVertices, meshTriangles});
}

bool SkeletonUtilityMeshCollider::IsTrigger() { return CachedCollider()->isTrigger(); }
void SkeletonUtilityMeshCollider::set_IsTrigger(bool value) { CachedCollider()->set_isTrigger(value); }

void SkeletonUtilityMeshCollider::Awake() {
  // A copy made from a template: its arrays were set before it woke; give the collider a fresh mesh.
  if (meshVertices.empty()) return;
  // Without a collider it stops here, because set_CachedMesh would add one through CachedCollider.
  if (!cachedCollider_ && !GetComponent<engine::MeshCollider>()) return;
  auto mesh = engine::Mesh::Create();
  mesh->vertices = meshVertices;
  mesh->set_triangles(meshTriangles);
  mesh->uv = meshUVs;
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  set_CachedMesh(std::move(mesh));
}
