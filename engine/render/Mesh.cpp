/*
 * Stores vertex arrays with one index list per sub-mesh, and derives bounds and normals from them.
 * Vertices have to be filled in before triangles, because SetTriangles checks each index against
 * the current vertex count and drops the list if one doesn't fit. At least one sub-mesh exists at
 * all times. Code that writes the public vertex array directly must call RecalculateBounds itself,
 * as the bounds are stored and not computed on reading.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::vector<Color32> Mesh::colors32() const {
  std::vector<Color32> out;
  out.reserve(colors.size());
  for (const Color& c : colors) out.emplace_back(c);
  return out;
}

void Mesh::set_colors32(const std::vector<Color32>& c) {
  colors.clear();
  colors.reserve(c.size());
  for (const Color32& x : c) colors.push_back(x);
}

// Shrinking discards the lists past n, growing adds empty ones, and zero or less still leaves one.
void Mesh::set_subMeshCount(int n) { triangles_.resize(static_cast<size_t>(std::max(1, n))); }

// Joins the lists in sub-mesh order; the borders between them are lost in the result.
std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& t : triangles_) all.insert(all.end(), t.begin(), t.end());
  return all;
}

void Mesh::set_triangles(std::vector<int> tris) {
  triangles_.assign(1, {});
  SetTriangles(std::move(tris), 0);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return triangles_[static_cast<size_t>(subMesh)];
}

// Replaces one sub-mesh's list. A negative sub-mesh is ignored, and bounds set by hand are
// overwritten by the recalculation at the end.
void Mesh::SetTriangles(std::vector<int> tris, int subMesh) {
  if (subMesh < 0) return;
  if (tris.size() % 3 != 0) {
    Log::Error("Mesh ", name, ": triangle list of ", tris.size(), " indices is not a multiple of 3");
    // Cuts the incomplete last triangle: 7 indices become 6.
    tris.resize(tris.size() - tris.size() % 3);
  }
  const int n = vertexCount();
  for (int i : tris)
    if (i < 0 || i >= n) {
      // An index past the vertices would read outside the arrays when drawn.
      Log::Error("Mesh ", name, ": triangle index ", i, " out of ", n, " vertices; triangles dropped");
      tris.clear();
      break;
    }
  // Setting sub-mesh 3 on a mesh with one creates 1 and 2 as empty lists.
  if (subMesh >= subMeshCount()) triangles_.resize(static_cast<size_t>(subMesh) + 1);
  triangles_[static_cast<size_t>(subMesh)] = std::move(tris);
  RecalculateBounds();
}

// Covers all vertices, including those no triangle uses.
void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vector3 mn = vertices[0], mx = vertices[0];
  for (const Vector3& v : vertices) {
    mn = Vector3::Min(mn, v);
    mx = Vector3::Max(mx, v);
  }
  bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  for (const auto& sub : triangles_)
    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
      const Vector3 a = vertices[sub[i]], b = vertices[sub[i + 1]], c = vertices[sub[i + 2]];
      // The cross product is left unnormalized, so larger triangles weigh more in the sum at a
      // shared vertex. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1).
      const Vector3 n = Vector3::Cross(b - a, c - a);
      normals[sub[i]] += n;
      normals[sub[i + 1]] += n;
      normals[sub[i + 2]] += n;
    }
  // Vertices without a triangle, or whose sum cancels out, have no direction to normalize and get
  // the flat 2D facing.
  for (Vector3& n : normals) n = n.sqrMagnitude() > 0 ? n.normalized() : Vector3::back();
}

void Mesh::Clear(bool /*keepVertexLayout*/) {
  vertices.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  uv.clear();
  uv2.clear();
  boneWeights.clear();
  triangles_.assign(1, {});
  bounds_ = Bounds();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes, bool useMatrices) {
  Clear();
  std::vector<std::vector<int>> subs;
  if (mergeSubMeshes) subs.resize(1);
  // Optional arrays are kept only when every part has them, so they stay in step with vertices.
  bool allColors = true, allUv = true, allUv2 = true, allNormals = true, allWeights = true;
  for (const CombineInstance& p : parts) {
    // Parts without a mesh are skipped in both passes, so when not merging, later parts move down
    // to lower sub-mesh numbers.
    if (!p.mesh) continue;
    const int n = p.mesh->vertexCount();
    allColors &= static_cast<int>(p.mesh->colors.size()) == n;
    allUv &= static_cast<int>(p.mesh->uv.size()) == n;
    allUv2 &= static_cast<int>(p.mesh->uv2.size()) == n;
    allNormals &= static_cast<int>(p.mesh->normals.size()) == n;
    allWeights &= static_cast<int>(p.mesh->boneWeights.size()) == n;
  }
  for (const CombineInstance& p : parts) {
    if (!p.mesh) continue;
    const Mesh& m = *p.mesh;
    // Must be read before this part's vertices are appended, as it shifts the part's indices:
    // after a first part of 4 vertices, index 2 of the second becomes 6. The whole vertex array is
    // copied even if the chosen sub-mesh uses only some of it.
    const int base = vertexCount();
    for (const Vector3& v : m.vertices) vertices.push_back(useMatrices ? p.transform.MultiplyPoint3x4(v) : v);
    if (allNormals)
      for (const Vector3& v : m.normals)
        normals.push_back(useMatrices ? p.transform.MultiplyVector(v).normalized() : v);
    if (allColors) colors.insert(colors.end(), m.colors.begin(), m.colors.end());
    if (allUv) uv.insert(uv.end(), m.uv.begin(), m.uv.end());
    if (allUv2) uv2.insert(uv2.end(), m.uv2.begin(), m.uv2.end());
    if (allWeights) boneWeights.insert(boneWeights.end(), m.boneWeights.begin(), m.boneWeights.end());
    std::vector<int>& dst = mergeSubMeshes ? subs[0] : subs.emplace_back();
    for (int i : m.GetTriangles(p.subMeshIndex)) dst.push_back(base + i);
  }
  // Without merging and with no usable part, subs is empty; one empty list keeps the one-sub-mesh
  // minimum.
  triangles_ = subs.empty() ? std::vector<std::vector<int>>(1) : std::move(subs);
  RecalculateBounds();
}

}  // namespace engine
