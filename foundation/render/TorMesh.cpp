/*
 * Builds a ring sector as a grid: columns follow the turn, and rings lie across the width at the
 * gradient's key times. The size and colour setters here end in UpdateMesh, which rebuilds the
 * whole mesh from the fields; the angle setters in the header only store, so their values show at
 * the next rebuild. SmoothGradient may rewrite the alpha keys before the rings are taken from
 * them, and StretchVertex then pulls the round shape out towards a box.
 */
#include "foundation/render/TorMesh.h"

#include <algorithm>
#include <cmath>

#include "foundation/gui/SizeHelper.h"

using engine::Vector2;
using engine::Vector3;

void TorMesh::set_StretchSize(Vector2 value) {
  stretchSize = value;
  UpdateMesh();
}

void TorMesh::set_BigRadius(float value) {
  bigRadius = value;
  UpdateMesh();
}

Vector2 TorMesh::BoundingBox() const {
  return {(bigRadius + stretchSize.x) * 2, (bigRadius + stretchSize.y) * 2};
}

void TorMesh::set_BoundingBox(Vector2 size) {
  // With bigRadius 20, a size of (100, 30) gives a stretch of (30, 0): 30 is less than the ring's
  // own 40, so y stays unstretched.
  const Vector2 stretch{std::max(0.0f, (size.x - 2 * bigRadius) * 0.5f),
                        std::max(0.0f, (size.y - 2 * bigRadius) * 0.5f)};
  if (stretch == stretchSize) return;
  stretchSize = stretch;
  UpdateMesh();
}

void TorMesh::SmoothGradient() {
  if (smoothWidth < 1 || gradientColors.colorKeys().size() < 2 || gradientColors.alphaKeys().size() < 2)
    return;
  const float outer = bigRadius + static_cast<float>(smoothWidth);
  if (!(outer > 0)) return;
  // bigRadius 20 and smoothWidth 5 give 5 / 25 = 0.2: a full disc stays opaque up to 0.8 of its
  // width and fades out by 1.
  const float e = static_cast<float>(smoothWidth) / outer;
  // Opaque is 1: a larger alpha would stay opaque under a fading colour.
  if (smallRadius < 0.1f)
    gradientColors.set_alphaKeys({{1, 0}, {1, 1 - e}, {0, 1}});
  else
    gradientColors.set_alphaKeys({{0, 0}, {1, e}, {1, 1 - e}, {0, 1}});
}

Vector3 TorMesh::StretchVertex(Vector3 v) const {
  const float h = SizeHelper::HeightFactor();
  if (v.x > 0)
    v.x += stretchSize.x * h;
  else if (v.x < 0)
    v.x -= stretchSize.x * h;
  if (v.y > 0)
    v.y += stretchSize.y * h;
  else if (v.y < 0)
    v.y -= stretchSize.y * h;
  return v;
}

void TorMesh::UpdateMesh() {
  if (smoothWidth < 0) smoothWidth = 0;
  engine::Mesh& mesh = ClearedMesh();
  CheckSpriteCollectionData();
  gradientParts.clear();
  // Must run before the key times are read, as it may replace the alpha keys.
  SmoothGradient();

  for (const auto& k : gradientColors.colorKeys()) gradientParts.push_back(k.time);
  for (const auto& k : gradientColors.alphaKeys()) gradientParts.push_back(k.time);
  std::sort(gradientParts.begin(), gradientParts.end());
  // Colour keys at 0 and 1 with alpha keys at 0, 0.8 and 1 leave three rings: 0, 0.8 and 1. In
  // Radial mode a ring at each key lets the linear blend between vertices follow the gradient.
  gradientParts.erase(std::unique(gradientParts.begin(), gradientParts.end()), gradientParts.end());
  const int rings = static_cast<int>(gradientParts.size());

  // Segments of this sector; a negative or absurd count would size the arrays wrongly.
  const double segments = static_cast<double>(vertexCount) * segmentAngle / 360.0;
  const int n = std::isfinite(segments)
                    ? static_cast<int>(std::clamp(segments, 0.0, static_cast<double>(kMaxSegments)))
                    : 0;
  // n + 1 steps need n + 2 columns, so the last column lands on startAngle + segmentAngle. The
  // defaults give n = 20: 22 columns and 21 steps of about 17.1 degrees.
  const int columns = n + 2;
  const int count = columns * rings;
  const float thickness = bigRadius + static_cast<float>(smoothWidth) - smallRadius;
  const float step = segmentAngle * engine::Mathf::Deg2Rad / static_cast<float>(n + 1);
  const float height = SizeHelper::HeightFactor();

  std::vector<Vector3> vertices(static_cast<size_t>(count));
  std::vector<Vector2> uvs(static_cast<size_t>(count));
  std::vector<engine::Color> colors(static_cast<size_t>(count));
  std::vector<Vector3> normals(static_cast<size_t>(count), Vector3::up());
  for (int i = 0; i < columns; ++i) {
    const float a = startAngle * engine::Mathf::Deg2Rad + step * static_cast<float>(i);
    const float u = static_cast<float>(i) / static_cast<float>(columns);
    for (int j = 0; j < rings; ++j) {
      const float part = gradientParts[static_cast<size_t>(j)];
      const float r = smallRadius + thickness * part;
      const size_t k = static_cast<size_t>(i) * static_cast<size_t>(rings) + static_cast<size_t>(j);
      vertices[k] = StretchVertex(Vector3(std::sin(a), std::cos(a), 0) * (r * height));
      uvs[k] = isUVFromSpriteAvailible ? uvFromSprite : Vector2(u, part);
      colors[k] = gradientColors.Evaluate(direction == GradientDirection::Radial ? part : u);
    }
  }
  std::vector<int> triangles;
  if (count > 0) {
    for (int a = 0; a <= n; ++a)
      for (int b = 0; b + 1 < rings; ++b) {
        // With 3 rings, a = 0 and b = 0 give k0 = 0 and k1 = 3, hence the triangles (0, 1, 3) and
        // (3, 1, 4).
        const int k0 = a * rings + b, k1 = (a + 1) * rings + b;
        triangles.insert(triangles.end(), {k0 % count, (k0 + 1) % count, k1 % count, k1 % count,
                                           (k0 + 1) % count, (k1 + 1) % count});
      }
  }
  if (vertAnchor != VerticalAnchor::Center || horizAnchor != HorizontalAnchor::Center)
    RecalculateAnchor(vertices);
  mesh.vertices = std::move(vertices);
  mesh.uv = std::move(uvs);
  mesh.colors = std::move(colors);
  mesh.normals = std::move(normals);
  mesh.set_triangles(std::move(triangles));
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  mesh.Optimize();
  FinishRebuild();
}

void TorMesh::SetBaseMeshColor(engine::Color c) {
  std::vector<engine::GradientColorKey> keys = gradientColors.colorKeys();
  // Key times and alpha keys stay as they are.
  for (auto& k : keys) k.color = c;
  gradientColors.set_colorKeys(std::move(keys));
  UpdateMesh();
}
