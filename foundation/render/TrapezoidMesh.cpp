/*
 * Builds the trapezoid from eight vertices, four opaque corners and four transparent outer ones,
 * and rebuilds it whenever a width or the height is set.
 */
#include "foundation/render/TrapezoidMesh.h"

#include "foundation/gui/SizeHelper.h"

using engine::Vector2;
using engine::Vector3;

void TrapezoidMesh::set_TopWidth(float value) {
  topWidth = value;
  UpdateMesh();
}

void TrapezoidMesh::set_BottomWidth(float value) {
  bottomWidth = value;
  UpdateMesh();
}

void TrapezoidMesh::set_Height(float value) {
  height = value;
  UpdateMesh();
}

void TrapezoidMesh::UpdateMesh() {
  engine::Mesh& mesh = ClearedMesh();
  CheckSpriteCollectionData();
  const float t = topWidth, b = bottomWidth, h = height;
  std::vector<Vector3> v = {{-b / 2, -h / 2, 0}, {-t / 2, h / 2, 0}, {t / 2, h / 2, 0}, {b / 2, -h / 2, 0}};
  // Vertices 4 to 7 repeat corners 0 to 3 in the same order; with a factor of 0.01 a corner at x =
  // -50 gets a partner at -50.5.
  for (int i = 0; i < 4; ++i) v.push_back({v[i].x * (1 + smoothFactorX), v[i].y * (1 + smoothFactorY), 1});
  const float factor = SizeHelper::HeightFactor();
  for (Vector3& p : v) p = p * factor;
  std::vector<engine::Color> colors(8, engine::Color::white());
  for (int i = 4; i < 8; ++i) colors[i].a = 0;
  RecalculateAnchor(v);
  mesh.vertices = std::move(v);
  mesh.colors = std::move(colors);
  mesh.uv.assign(8, isUVFromSpriteAvailible ? uvFromSprite : Vector2(0, 0));
  // The first two triangles fill the body; the other eight join it to the rim, two per side.
  mesh.set_triangles(
      {0, 2, 1, 0, 3, 2, 4, 3, 0, 4, 7, 3, 7, 2, 3, 7, 6, 2, 6, 1, 2, 6, 5, 1, 5, 0, 1, 5, 4, 0});
  mesh.RecalculateNormals();
  FinishRebuild();
}

void TrapezoidMesh::SetBaseMeshColor(engine::Color c) { set_Color(c); }
