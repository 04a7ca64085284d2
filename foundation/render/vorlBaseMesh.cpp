/*
 * Gives a component its own mesh, made the first time anything asks for it, and passes changes on
 * to a batch object on the same game object. Each mesh setter writes to that mesh and then calls
 * MarkMeshModified, which first brings batching into line with whether a mesh and a material
 * exist. Update follows the transform and calls RoundShiftChanged when the pixel shift differs.
 */
#include "foundation/render/vorlBaseMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/render/VORL_RoundShiftExtentions.h"

using engine::Vector3;

const std::shared_ptr<engine::Mesh>& vorlBaseMesh::CachedMesh() {
  if (!cachedMesh) {
    cachedMesh = engine::Mesh::Create();
    cachedMesh->name = name() + " mesh";
    if (engine::MeshFilter* filter = CachedMeshFilter()) filter->set_sharedMesh(cachedMesh);
  }
  return cachedMesh;
}

engine::MeshFilter* vorlBaseMesh::CachedMeshFilter() {
  if (!cachedMeshFilter) {
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    // A missing filter is added, so making the mesh also gives the object something to show it
    // with.
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    cachedMeshFilter = filter;
  }
  return cachedMeshFilter.get();
}

engine::Transform* vorlBaseMesh::CachedTransform() {
  if (!cachedTransform) cachedTransform = transform();
  return cachedTransform;
}

engine::Renderer* vorlBaseMesh::CachedRenderer() {
  if (!_cachedRenderer) _cachedRenderer = GetComponent<engine::Renderer>();
  return _cachedRenderer.get();
}

void vorlBaseMesh::set_MeshVertices(std::vector<Vector3> v) {
  CachedMesh()->vertices = std::move(v);
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshNormals(std::vector<Vector3> v) {
  CachedMesh()->normals = std::move(v);
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshTangents(std::vector<engine::Vector4> v) {
  CachedMesh()->tangents = std::move(v);
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshColors(std::vector<engine::Color> v) {
  CachedMesh()->colors = std::move(v);
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshColors32(const std::vector<engine::Color32>& v) {
  CachedMesh()->set_colors32(v);
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshUV(std::vector<engine::Vector2> v) {
  CachedMesh()->uv = std::move(v);
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshUV2(std::vector<engine::Vector2> v) {
  CachedMesh()->uv2 = std::move(v);
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshTriangles(std::vector<int> v) {
  CachedMesh()->set_triangles(std::move(v));
  MarkMeshModified();
}
void vorlBaseMesh::set_MeshBounds(const engine::Bounds& b) {
  CachedMesh()->set_bounds(b);
  MarkMeshModified();
}
void vorlBaseMesh::MeshClear() {
  CachedMesh()->Clear();
  MarkMeshModified();
}
void vorlBaseMesh::MeshRecalculateBounds() { CachedMesh()->RecalculateBounds(); }

std::shared_ptr<engine::Material> vorlBaseMesh::CurrentMaterial() {
  engine::Renderer* r = CachedRenderer();
  return r ? r->sharedMaterial() : nullptr;
}

void vorlBaseMesh::set_CurrentMaterial(std::shared_ptr<engine::Material> material) {
  engine::Renderer* r = CachedRenderer();
  // Setting the same material again stops here, which spares the batch object a rebuild.
  if (!r || r->sharedMaterial() == material) return;
  r->set_sharedMaterial(std::move(material));
  MarkMaterialModified();
}

vorlBatchTarget* vorlBaseMesh::BatchObject() {
  if (!batchObjectInitialized) {
    // Set before the search, so a search that finds nothing is not repeated.
    batchObjectInitialized = true;
    for (const auto& c : gameObject()->components()) {
      if (auto* target = dynamic_cast<vorlBatchTarget*>(c.get())) {
        batchObject = target;
        // The raw batchObject pointer cannot tell whether its component still exists, so this ref
        // is kept beside it and checked on return.
        batchComponent = c.get();
        target->set_ForcedBatching(true);
        break;
      }
    }
  }
  return batchObject && batchComponent ? batchObject : nullptr;
}

bool vorlBaseMesh::BatchObjectIsActive() {
  vorlBatchTarget* b = BatchObject();
  return b && b->BatchingType() != tmBatchingType::None;
}

void vorlBaseMesh::set_BatchObjectIsActive(bool active) {
  vorlBatchTarget* b = BatchObject();
  if (!b || BatchObjectIsActive() == active) return;
  b->set_BatchingType(active ? tmBatchingType::Skinning : tmBatchingType::None);
}

bool vorlBaseMesh::UpdateBatchObjectIsActive() {
  const bool before = BatchObjectIsActive();
  // Tests the field instead of calling CachedMesh(), which would create the mesh and make the test
  // always true.
  set_BatchObjectIsActive(cachedMesh != nullptr && CurrentMaterial() != nullptr);
  return BatchObjectIsActive() != before;
}

void vorlBaseMesh::MarkMeshModified() {
  // When the update has just switched batching on or off, the batch object was already told
  // through set_BatchingType, so it is marked only if the state stayed the same and is active.
  if (!UpdateBatchObjectIsActive() && BatchObjectIsActive()) BatchObject()->MarkMeshModified();
}

void vorlBaseMesh::MarkMaterialModified() {
  if (!UpdateBatchObjectIsActive() && BatchObjectIsActive()) BatchObject()->Rebuild();
}

Vector3 vorlBaseMesh::SnapVertex(Vector3 v) const {
  // With a shift of 0.25, an x of 10.7 floors to 10 and becomes 9.75; the parents' 0.25 then
  // brings it back to a whole 10.
  return VORL_RoundShiftExtentions::FloorVector(v) - totalShift;
}

void vorlBaseMesh::Update() {
  if (globalDisableRoundShift || isRoundShiftDisabled) return;
  engine::Transform* t = CachedTransform();
  if (!t->hasChanged) return;
  // Cleared here so that the next frame skips the work unless the transform moves again.
  t->hasChanged = false;
  const engine::Vector2 s = VORL_RoundShiftExtentions::RoundShift(t, true);
  const Vector3 shift{s.x, s.y, 0};
  if (shift == totalShift) return;
  // Stored before the call because SnapVertex subtracts totalShift while the vertices are rebuilt.
  totalShift = shift;
  RoundShiftChanged();
}

void vorlBaseMesh::OnDestroy() {
  if (!cachedMesh) return;
  // Uses the cached ref, since CachedMeshFilter() could add a component during destruction. A
  // filter that now shows another mesh is left alone.
  if (engine::MeshFilter* filter = cachedMeshFilter.get(); filter && filter->sharedMesh() == cachedMesh)
    filter->set_sharedMesh(nullptr);
  cachedMesh.reset();
}
