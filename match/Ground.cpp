/*
 * Derives the surface of a terrain piece from its type and world size. SurfaceHeight holds the one
 * height profile; GroundPosition adds the object's position to it, and SurfaceMesh samples it to
 * build the collision mesh, so the point answers and the mesh agree. The object's origin is the
 * piece's bottom centre: x runs half a width to each side, heights rise from its y. The weapon
 * callbacks accept the hit and change nothing.
 */
#include "match/Ground.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The absolute values keep the size positive for a piece mirrored by a negative scale.
engine::Vector2 Ground::Size() const {
  const engine::Vector3 s = transform()->lossyScale();
  return {spriteSize.x * std::fabs(s.x), spriteSize.y * std::fabs(s.y)};
}

float Ground::LeftEdge() const { return transform()->position().x - Size().x / 2; }

// A joint belongs to the segment on its left. For SkewRight with W 700 and H 600 the height is 600
// up to dx 200, steps to 500 just after it, falls to 200 at dx 500 and stays at H / 3 = 200. The
// slope follows W alone, so its ends meet the flats only at certain proportions.
float Ground::SurfaceHeight(FloorPartType type, engine::Vector2 size, float dx) {
  const float W = size.x, H = size.y;
  // The middle of a slope runs at 45 degrees; its ends are flat. The numbers are the shape of the
  // authored slope sprites.
  switch (type) {
    case FloorPartType::SkewRight:
      if (dx <= 2 * W / 7) return H;
      if (dx <= 5 * W / 7) return W - dx;
      return H / 3;
    case FloorPartType::SkewLeft:
      if (dx <= 2 * W / 7) return H / 3;
      if (dx <= 5 * W / 7) return dx;
      return H;
    case FloorPartType::SkewRightSmall:
      if (dx <= W / 3) return H;
      if (dx <= 2 * W / 3) return W - dx;
      return H / 2;
    case FloorPartType::SkewLeftSmall:
      if (dx <= W / 3) return H / 2;
      if (dx <= 2 * W / 3) return dx;
      return H;
    case FloorPartType::Straight:
    case FloorPartType::None:
      break;
  }
  return H;
}

engine::Vector3 Ground::GroundPosition(float x) const {
  const engine::Vector3 p = transform()->position();
  const engine::Vector2 size = Size();
  const float L = p.x - size.x / 2;
  return {x, p.y + SurfaceHeight(type, size, x - L), 0};
}

// The points are kept after the first call, so type, size and position must be settled before it;
// a later change does not show here.
const std::vector<engine::Vector3>& Ground::FloorHeights() {
  if (floorHeightsComputed) return floorHeights;
  floorHeightsComputed = true;
  const float L = LeftEdge();
  const float W = Size().x;
  switch (type) {
    case FloorPartType::Straight:
      floorHeights.push_back(GroundPosition(L + W / 2));
      break;
    case FloorPartType::SkewRight:
    case FloorPartType::SkewLeft:
    case FloorPartType::SkewRightSmall:
    case FloorPartType::SkewLeftSmall:
      floorHeights.push_back(GroundPosition(L + W));
      floorHeights.push_back(GroundPosition(L));
      break;
    case FloorPartType::None:
      break;
  }
  return floorHeights;
}

engine::Vector3 Ground::GetHightChangePosition() const {
  const engine::Vector3 p = transform()->position();
  const engine::Vector2 size = Size();
  const float L = p.x - size.x / 2;
  switch (type) {
    case FloorPartType::SkewRight:
    case FloorPartType::SkewRightSmall:
      return {L + size.x, p.y + size.y, 0};
    case FloorPartType::SkewLeft:
    case FloorPartType::SkewLeftSmall:
      return {L, p.y + size.y, 0};
    default:
      return engine::Vector3::zero();
  }
}

// Each profile point becomes two vertices, one at each end of the depth, and each neighbouring
// pair of points a quad of two triangles.
engine::CollisionMesh Ground::SurfaceMesh(FloorPartType type, engine::Vector2 size, float depth) {
  // The surface's corners from left to right; a step between two segments gets both its heights.
  std::vector<float> cuts{0};
  switch (type) {
    case FloorPartType::SkewRight:
    case FloorPartType::SkewLeft:
      cuts.insert(cuts.end(), {2 * size.x / 7, 5 * size.x / 7});
      break;
    case FloorPartType::SkewRightSmall:
    case FloorPartType::SkewLeftSmall:
      cuts.insert(cuts.end(), {size.x / 3, 2 * size.x / 3});
      break;
    default:
      break;
  }
  cuts.push_back(size.x);
  std::vector<engine::Vector2> profile;
  for (size_t i = 0; i < cuts.size(); ++i) {
    const float dx = cuts[i];
    // Just inside each segment, so both sides of a step are kept.
    const float before = i > 0 ? SurfaceHeight(type, size, dx) : NAN;
    // SurfaceHeight gives a joint the left segment's height, so the right one is sampled at the
    // next float above it. NAN marks the side missing at the first and last cut.
    const float after = i + 1 < cuts.size() ? SurfaceHeight(type, size, std::nextafter(dx, size.x + 1)) : NAN;
    if (!std::isnan(before)) profile.push_back({dx, before});
    // A second point is added only where the heights differ. SkewRight at 700 by 600 gives (0,
    // 600), (200, 600), (200, about 500), (500, 200) and (700, 200), the second pair being the
    // step's upright face.
    if (!std::isnan(after) && (std::isnan(before) || after != before)) profile.push_back({dx, after});
  }
  engine::CollisionMesh mesh;
  const float half = size.x / 2, z = depth / 2;
  for (const engine::Vector2& p : profile) {
    mesh.vertices.push_back({p.x - half, p.y, -z});
    mesh.vertices.push_back({p.x - half, p.y, z});
  }
  for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
    const int a = 2 * i, b = 2 * i + 1, c = 2 * i + 2, d = 2 * i + 3;
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, c, b, d});
  }
  return mesh;
}

bool Ground::OnCollision(const CollisionInfo& /*hit*/) { return true; }
void Ground::ApplyDamage(const CollisionInfo& /*hit*/) {}
void Ground::ApplyForce(float /*force*/, engine::ForceMode /*mode*/, const CollisionInfo& /*hit*/) {}
bool Ground::IsAffectedInRadius(engine::Vector3 /*position*/, float /*radius*/) { return false; }
std::vector<engine::Ref<engine::Collider>> Ground::AffectedObjects(engine::Vector3 /*position*/,
                                                                   float /*radius*/) {
  return {};
}
