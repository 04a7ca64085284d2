// Convex 3D colliders made from a skeleton's 2D bounding-box attachments: the polygon is extruded
// to the given depth on both sides of the skeleton's plane.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/fighter/SkeletonUtilityMeshCollider.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Skeleton.h"

namespace bounding_box {

// Polygons with more points than this are refused: clipping costs grow with the cube of the count.
inline constexpr int kMaxPoints = 256;

// The box's flat coordinate list as points (a dangling last coordinate is dropped).
std::vector<engine::Vector2> Points(const engine::BoundingBoxAttachment& box);

// Why the polygon cannot give a collider, or nothing when it can: fewer than 3 points, too many,
// a coordinate that is not a finite number, or all points on one spot or one line (no area).
std::optional<std::string> ProblemWith(const std::vector<engine::Vector2>& points);

// The rectangle when the polygon is one with sides along the axes (four corners in any order and
// winding); such a box extrudes into a plain box, which the physics engine handles far more cheaply
// than the same shape as a convex mesh.
std::optional<engine::Rect> AxisAlignedRectangle(const std::vector<engine::Vector2>& points);

// The smallest rectangle along the axes holding every point (an empty one for no points).
engine::Rect Extent(const std::vector<engine::Vector2>& points);

struct Circle {
  engine::Vector2 center;
  float radius = 0;
};
// The circle through the points when the polygon is a round one (at least six points, each as far
// from their mean as the others within kRoundTolerance of that distance): a head's outline, which
// the physics engine handles as a sphere far more cheaply than as a convex mesh.
inline constexpr float kRoundTolerance = 0.1f;
std::optional<Circle> RoundOutline(const std::vector<engine::Vector2>& points);

}  // namespace bounding_box

// A collider on `object` from the box: none for no box; an unusable polygon is logged and gives none,
// so the caller's own fallback applies.
SkeletonUtilityMeshCollider* AddBoundingBox3DAsComponent(const engine::BoundingBoxAttachment* box,
                                                         engine::GameObject* object, bool isTrigger,
                                                         float depth);

// The named attachment of a slot in a skin ("" for the default skin) as a collider on a new object
// "[BoundingBox3D]<attachment>" under `parent`. A missing skin is logged; it and a missing or
// unusable box give null.
SkeletonUtilityMeshCollider* AddBoundingBox3D(const engine::Skeleton& skeleton, std::string_view skinName,
                                              std::string_view slotName, std::string_view attachmentName,
                                              engine::Transform* parent, bool isTrigger, float depth);

// The extruded mesh of the box's polygon; null for no box.
std::shared_ptr<engine::Mesh> GetBoundingBoxMesh(const engine::BoundingBoxAttachment* box, float depth);
