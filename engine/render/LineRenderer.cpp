/*
 * Draws a line through a list of points as a textured strip of quads, two vertices per point.
 * Setters only change the points and public fields; the mesh is rebuilt from them each time draws
 * are collected, so edits need no separate notification. World-space points are drawn with an
 * identity matrix, others follow the object's transform.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"

namespace engine {

LineRenderer::LineRenderer() { set_sharedMaterial(Material::Create("Sprites/Default")); }

// Only existing slots can be written, so the position count must be set first; a bad index is
// logged and ignored, while GetPosition answers one with zero.
void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer: position index ", index, " out of ", positionCount());
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::BuildStrip(const std::vector<Vector3>& points, float width0, float width1, Color c0, Color c1,
                              Mesh& mesh) {
  // Clearing comes before the size test so that too few points leave an empty mesh, not the
  // previous strip.
  mesh.Clear();
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<float> along(n, 0.0f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  // When all points coincide the total would be 0; using 1 keeps the division below finite.
  const float total = along.back() > 0 ? along.back() : 1.0f;
  std::vector<int> tris;
  for (size_t i = 0; i < n; ++i) {
    // The side direction at a joint is the mean of the neighbouring segments' normals.
    Vector2 dir{0, 0};
    if (i > 0) dir += Vector2(points[i] - points[i - 1]).normalized();
    if (i + 1 < n) dir += Vector2(points[i + 1] - points[i]).normalized();
    dir = dir.normalized();
    // Happens when the line doubles back on itself or points coincide; an arbitrary direction
    // still gives the strip some width there.
    if (dir.sqrMagnitude() == 0) dir = {1, 0};
    const Vector3 side{-dir.y, dir.x, 0};
    const float t = along[i] / total;
    // Half the blended width goes to each side: widths 2 and 4 at t = 0.5 give 1.5. The blend
    // follows distance along the line, not the point index.
    const float half = 0.5f * (width0 + (width1 - width0) * t);
    const Color c = c0 + (c1 - c0) * t;
    mesh.vertices.push_back(points[i] + side * half);
    mesh.vertices.push_back(points[i] - side * half);
    mesh.uv.push_back({t, 1});
    mesh.uv.push_back({t, 0});
    mesh.colors.push_back(c);
    mesh.colors.push_back(c);
    if (i + 1 < n) {
      // Point i owns vertices 2i (left of travel) and 2i + 1 (right), so the first segment uses
      // triangles 0, 2, 1 and 1, 2, 3.
      const int b = static_cast<int>(2 * i);
      tris.insert(tris.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
    }
  }
  mesh.set_triangles(std::move(tris));
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
  const Matrix4x4 m = useWorldSpace ? Matrix4x4::identity() : transform()->localToWorldMatrix();
  Bounds b(m.MultiplyPoint3x4(positions_[0]), Vector3::zero());
  for (const Vector3& p : positions_) b.Encapsulate(m.MultiplyPoint3x4(p));
  // The points give only the centre line, so the box is grown by the wider end.
  b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return b;
}

void LineRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera& /*camera*/) {
  if (positions_.size() < 2 || !sharedMaterial()) return;
  BuildStrip(positions_, startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor, *mesh_);
  const Matrix4x4 m = useWorldSpace ? Matrix4x4::identity() : transform()->localToWorldMatrix();
  out.push_back(MakeItem(mesh_, -1, sharedMaterial(), m));
}

}  // namespace engine
