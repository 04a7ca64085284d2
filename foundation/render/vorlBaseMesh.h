// Common base of the toolkit's drawable meshes: one engine mesh made on first use and freed with
// the component, the cached filter, renderer and transform, the report of mesh and material
// changes to the object's batch object, and pixel snapping of vertices.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "foundation/render/vorlBatchTarget.h"

class vorlBaseMesh : public engine::Behaviour {
 public:
  static inline bool globalDisableRoundShift = false;
  // Snapping is off unless an object is made with it on.
  bool isRoundShiftDisabled = true;

  const std::shared_ptr<engine::Mesh>& CachedMesh();
  engine::MeshFilter* CachedMeshFilter();
  engine::Transform* CachedTransform();
  engine::Renderer* CachedRenderer();

  const std::vector<engine::Vector3>& MeshVertices() { return CachedMesh()->vertices; }
  void set_MeshVertices(std::vector<engine::Vector3> v);
  const std::vector<engine::Vector3>& MeshNormals() { return CachedMesh()->normals; }
  void set_MeshNormals(std::vector<engine::Vector3> v);
  const std::vector<engine::Vector4>& MeshTangents() { return CachedMesh()->tangents; }
  void set_MeshTangents(std::vector<engine::Vector4> v);
  const std::vector<engine::Color>& MeshColors() { return CachedMesh()->colors; }
  void set_MeshColors(std::vector<engine::Color> v);
  std::vector<engine::Color32> MeshColors32() { return CachedMesh()->colors32(); }
  void set_MeshColors32(const std::vector<engine::Color32>& v);
  const std::vector<engine::Vector2>& MeshUV() { return CachedMesh()->uv; }
  void set_MeshUV(std::vector<engine::Vector2> v);
  const std::vector<engine::Vector2>& MeshUV2() { return CachedMesh()->uv2; }
  void set_MeshUV2(std::vector<engine::Vector2> v);
  std::vector<int> MeshTriangles() { return CachedMesh()->triangles(); }
  void set_MeshTriangles(std::vector<int> v);
  engine::Bounds MeshBounds() { return CachedMesh()->bounds(); }
  void set_MeshBounds(const engine::Bounds& b);
  void MeshClear();
  void MeshRecalculateBounds();

  std::shared_ptr<engine::Material> CurrentMaterial();
  void set_CurrentMaterial(std::shared_ptr<engine::Material> material);
  void MarkMeshModified();
  void MarkMaterialModified();

  // Looked up once; a found one is forced into batching.
  vorlBatchTarget* BatchObject();
  bool BatchObjectIsActive();
  void set_BatchObjectIsActive(bool active);
  // Active exactly when the mesh exists and a material is set; true when that changed the state.
  bool UpdateBatchObjectIsActive();

  engine::Vector3 TotalShift() const { return totalShift; }
  // The shift changed: rebuild the vertices.
  virtual void RoundShiftChanged() = 0;

  void Update() override;
  void OnDestroy() override;

 protected:
  // A vertex as drawn with snapping on: floored, less the parents' fractional shift.
  engine::Vector3 SnapVertex(engine::Vector3 v) const;

  std::shared_ptr<engine::Mesh> cachedMesh;
  engine::Ref<engine::MeshFilter> cachedMeshFilter;
  engine::Transform* cachedTransform = nullptr;  // lives as long as this component
  engine::Ref<engine::Renderer> _cachedRenderer;
  bool batchObjectInitialized = false;
  vorlBatchTarget* batchObject = nullptr;
  engine::Ref<engine::Component> batchComponent;  // batchObject's lifetime
  engine::Vector3 totalShift;
};
