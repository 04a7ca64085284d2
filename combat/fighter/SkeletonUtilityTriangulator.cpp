#include "combat/fighter/SkeletonUtilityTriangulator.h"

#include <algorithm>
#include <limits>

namespace {

using engine::Vector2;

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A point on an edge counts as inside, so a repeated point blocks the ear it touches.
bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

float SkeletonUtilityTriangulator::Area(const std::vector<Vector2>& points) {
  const int n = static_cast<int>(points.size());
  float sum = 0;
  for (int p = n - 1, q = 0; q < n; p = q++) sum += points[p].x * points[q].y - points[q].x * points[p].y;
  return sum * 0.5f;
}

bool SkeletonUtilityTriangulator::Snip(const std::vector<Vector2>& points, int u, int v, int w, int count) {
  const Vector2 a = points[remaining_[u]], b = points[remaining_[v]], c = points[remaining_[w]];
  // Written so that a NaN coordinate rejects the ear too.
  if (!(Cross(a, b, c) >= std::numeric_limits<float>::denorm_min())) return false;
  for (int p = 0; p < count; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(a, b, c, points[remaining_[p]])) return false;
  }
  return true;
}

std::vector<int> SkeletonUtilityTriangulator::Triangulate(const std::vector<Vector2>& points) {
  triangles_.clear();
  const int n = static_cast<int>(points.size());
  if (n < 3) return {};
  remaining_.resize(static_cast<size_t>(n));
  const bool counterClockwise = Area(points) > 0;
  for (int i = 0; i < n; ++i) remaining_[i] = counterClockwise ? i : n - 1 - i;

  int count = n;
  // Each failed ear uses up one try; a clipped ear gives a fresh allowance, so this always ends.
  int tries = 2 * count;
  for (int v = count - 1; count > 2;) {
    if (tries-- <= 0) break;  // not a simple polygon: keep what was found
    int u = v;
    if (u >= count) u = 0;
    v = u + 1;
    if (v >= count) v = 0;
    int w = v + 1;
    if (w >= count) w = 0;
    if (Snip(points, u, v, w, count)) {
      triangles_.insert(triangles_.end(), {remaining_[u], remaining_[v], remaining_[w]});
      remaining_.erase(remaining_.begin() + v);
      --count;
      tries = 2 * count;
    }
  }
  // Reversed whether or not the clipping finished, so every triangle has the same winding.
  std::reverse(triangles_.begin(), triangles_.end());
  return triangles_;
}

std::shared_ptr<engine::Mesh> SkeletonUtilityTriangulator::CreateMesh(const std::vector<Vector2>& points,
                                                                      float extrusion) {
  const std::vector<int> front = Triangulate(points);
  const int n = static_cast<int>(points.size());
  auto mesh = engine::Mesh::Create();
  mesh->vertices.reserve(2 * static_cast<size_t>(n));
  for (float z : {-extrusion, extrusion})
    for (const Vector2& p : points) mesh->vertices.push_back({p.x, p.y, z});
  mesh->uv.reserve(mesh->vertices.size());
  for (const engine::Vector3& v : mesh->vertices) mesh->uv.push_back({v.x, v.z});

  std::vector<int> triangles = front;
  triangles.reserve(front.size() * 2 + static_cast<size_t>(6 * n));
  for (auto it = front.rbegin(); it != front.rend(); ++it) triangles.push_back(*it + n);
  for (int i = 0; i < n; ++i) {
    const int next = i + 1 < n ? i + 1 : 0;
    triangles.insert(triangles.end(), {n + next, n + i, i, next, n + next, i});
  }
  mesh->set_triangles(std::move(triangles));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  mesh->Optimize();
  return mesh;
}
