/*
 * Turns the polygon of a bounding-box attachment into an extruded collider, after testing that it
 * encloses an area. The tests in the namespace work on plain point lists; AddBoundingBox3D finds
 * the attachment and makes the object, then hands over to AddBoundingBox3DAsComponent, which adds
 * the components and the mesh. The rectangle and circle tests let a caller pick a simpler shape
 * instead.
 */
#include "combat/fighter/BoundingBoxColliders.h"

#include <algorithm>
#include <cmath>

#include "combat/fighter/SkeletonUtilityTriangulator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace bounding_box {

std::vector<engine::Vector2> Points(const engine::BoundingBoxAttachment& box) {
  std::vector<engine::Vector2> points;
  points.reserve(box.vertices.size() / 2);
  for (size_t i = 0; i + 1 < box.vertices.size(); i += 2)
    points.push_back({box.vertices[i], box.vertices[i + 1]});
  return points;
}

std::optional<std::string> ProblemWith(const std::vector<engine::Vector2>& points) {
  if (points.size() < 3) return "fewer than 3 points";
  if (points.size() > static_cast<size_t>(kMaxPoints))
    return "more than " + std::to_string(kMaxPoints) + " points";
  // Tested before the spread is measured: comparisons with NaN are false, so such a point could
  // slip through the maximums below.
  for (const engine::Vector2& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a coordinate that is not a finite number";
  // The spread of the points: the farthest from the first, then the farthest from that line.
  const engine::Vector2 origin = points.front();
  engine::Vector2 axis;
  for (const engine::Vector2& p : points)
    if ((p - origin).sqrMagnitude() > axis.sqrMagnitude()) axis = p - origin;
  const float length = axis.magnitude();
  // A polygon whose farthest point lies 200 units from the first must reach more than 0.02 away
  // from that line; below a length of 1 the limit stays at 0.0001.
  const float tolerance = 1e-4f * std::max(1.0f, length);
  if (length <= tolerance) return "all points on one spot";
  float height = 0;
  for (const engine::Vector2& p : points) {
    const engine::Vector2 d = p - origin;
    // The cross product divided by the axis length is the distance of the point from the line
    // through the first and the farthest point.
    height = std::max(height, std::fabs(axis.x * d.y - axis.y * d.x) / length);
  }
  if (height <= tolerance) return "all points on one line";
  return std::nullopt;
}

std::optional<engine::Rect> AxisAlignedRectangle(const std::vector<engine::Vector2>& points) {
  if (points.size() != 4 || ProblemWith(points)) return std::nullopt;
  const engine::Rect extent = Extent(points);
  const float x0 = extent.x, x1 = extent.x + extent.width, y0 = extent.y, y1 = extent.y + extent.height;
  // Each corner exactly once.
  int corners = 0;
  for (const engine::Vector2& p : points) {
    const bool onX = p.x == x0 || p.x == x1, onY = p.y == y0 || p.y == y1;
    if (!onX || !onY) return std::nullopt;
    // One bit per corner, 0 for lower left to 3 for upper right. A repeated corner sets its bit
    // twice: corners 0, 1, 1, 3 give 11 instead of 15 and are refused.
    corners |= 1 << ((p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0));
  }
  if (corners != 0xF) return std::nullopt;
  return extent;
}

engine::Rect Extent(const std::vector<engine::Vector2>& points) {
  if (points.empty()) return {};
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const engine::Vector2& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

std::optional<Circle> RoundOutline(const std::vector<engine::Vector2>& points) {
  // The corners of a square are all equally far from its middle, so without the minimum of six
  // points it would pass as round.
  if (points.size() < 6 || ProblemWith(points)) return std::nullopt;
  engine::Vector2 center;
  for (const engine::Vector2& p : points) center += p;
  center = center / static_cast<float>(points.size());
  float nearest = (points[0] - center).magnitude(), farthest = nearest, sum = 0;
  for (const engine::Vector2& p : points) {
    const float d = (p - center).magnitude();
    nearest = std::min(nearest, d), farthest = std::max(farthest, d);
    sum += d;
  }
  const float radius = sum / static_cast<float>(points.size());
  // With a mean radius of 50 the distances may differ by 5: a range of 48 to 52 is round, 46 to 53
  // is not.
  if (farthest - nearest > kRoundTolerance * radius) return std::nullopt;
  return Circle{center, radius};
}

}  // namespace bounding_box

namespace {

// The box's points, or nothing (logged) when they cannot make a collider.
std::optional<std::vector<engine::Vector2>> UsableOutline(const engine::BoundingBoxAttachment& box) {
  std::vector<engine::Vector2> points = bounding_box::Points(box);
  if (auto problem = bounding_box::ProblemWith(points)) {
    engine::Log::Warning("Bounding box '", box.name(), "' gives no collider: ", *problem);
    return std::nullopt;
  }
  return points;
}

}  // namespace

SkeletonUtilityMeshCollider* AddBoundingBox3DAsComponent(const engine::BoundingBoxAttachment* box,
                                                         engine::GameObject* object, bool isTrigger,
                                                         float depth) {
  if (!box || !object) return nullptr;
  // Tested before the first AddComponent, so an unusable box leaves the object as it was.
  const auto points = UsableOutline(*box);
  if (!points) return nullptr;
  auto* shaper = object->AddComponent<SkeletonUtilityMeshCollider>();
  shaper->set_CachedCollider(object->AddComponent<engine::MeshCollider>());
  shaper->set_IsTrigger(isTrigger);
  shaper->set_CachedMesh(SkeletonUtilityTriangulator::CreateMesh(*points, depth));
  return shaper;
}

SkeletonUtilityMeshCollider* AddBoundingBox3D(const engine::Skeleton& skeleton, std::string_view skinName,
                                              std::string_view slotName, std::string_view attachmentName,
                                              engine::Transform* parent, bool isTrigger, float depth) {
  const engine::Skin* skin =
      skinName.empty() ? skeleton.data().defaultSkin() : skeleton.data().FindSkin(skinName);
  if (!skin) {
    engine::Log::Error("Skin ", skinName, " not found!");
    return nullptr;
  }
  const int slot = skeleton.FindSlotIndex(slotName);
  // An attachment of another kind fails the cast and ends as null, like a missing slot.
  const auto* box = slot < 0 ? nullptr
                             : dynamic_cast<const engine::BoundingBoxAttachment*>(
                                   skin->GetAttachment(slot, std::string(attachmentName)));
  // Tested here as well as in AddBoundingBox3DAsComponent, so that a refused box leaves no empty
  // object under the parent.
  if (!box || !UsableOutline(*box)) return nullptr;
  engine::GameObject* go =
      engine::GameObject::Create("[BoundingBox3D]" + std::string(attachmentName), parent);
  // The new object shares the parent's space, so the box coordinates count as local to the parent.
  go->transform()->set_localPosition(engine::Vector3::zero());
  go->transform()->set_localRotation(engine::Quaternion::identity());
  go->transform()->set_localScale(engine::Vector3::one());
  return AddBoundingBox3DAsComponent(box, go, isTrigger, depth);
}

std::shared_ptr<engine::Mesh> GetBoundingBoxMesh(const engine::BoundingBoxAttachment* box, float depth) {
  if (!box) return nullptr;
  return SkeletonUtilityTriangulator::CreateMesh(bounding_box::Points(*box), depth);
}
