// Geometry built at run time: per-vertex arrays and one triangle list per sub-mesh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BoneWeight {
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

class Mesh;
struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::identity();
};

class Mesh {
 public:
  Mesh() { triangles_.resize(1); }
  static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

  std::string name;
  bool isReadable = true;

  // Per-vertex arrays; an array that is not empty has vertexCount() entries.
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<BoneWeight> boneWeights;
  std::vector<Matrix4x4> bindposes;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  std::vector<Color32> colors32() const;
  void set_colors32(const std::vector<Color32>& c);

  int subMeshCount() const { return static_cast<int>(triangles_.size()); }
  void set_subMeshCount(int n);
  // All sub-meshes' triangles, or the given one's.
  std::vector<int> triangles() const;
  void set_triangles(std::vector<int> tris);  // one sub-mesh
  const std::vector<int>& GetTriangles(int subMesh) const;
  void SetTriangles(std::vector<int> tris, int subMesh);

  Bounds bounds() const { return bounds_; }
  void set_bounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  void RecalculateNormals();  // faces toward -z for the flat 2D case
  void Optimize() {}          // nothing to reorder for a software draw
  void UploadMeshData(bool markNoLongerReadable) { if (markNoLongerReadable) isReadable = false; }
  void Clear(bool keepVertexLayout = true);

  // Appends the parts transformed into one mesh; with mergeSubMeshes all go into sub-mesh 0,
  // else each part becomes its own sub-mesh.
  void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true,
                     bool useMatrices = true);

 private:
  std::vector<std::vector<int>> triangles_;
  Bounds bounds_;
};

}  // namespace engine
