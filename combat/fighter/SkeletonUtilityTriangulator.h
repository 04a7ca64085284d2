// Turns a 2D polygon (a skeleton bounding box) into a closed prism: ear-clipped front and back
// faces at z = -depth and +depth joined by side walls. Ragdoll and weapon colliders are built from it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

class SkeletonUtilityTriangulator {
 public:
  // Signed area: positive when the points run counter-clockwise.
  static float Area(const std::vector<engine::Vector2>& points);

  // Ear clipping. Triangles index `points`, three per triangle, all wound the same way. With fewer
  // than 3 points there are none; a polygon that cannot be fully clipped (one that crosses itself,
  // or has collinear or repeated points where an ear should be) gives the triangles found so far.
  static std::vector<int> Triangulate(const std::vector<engine::Vector2>& points);

  // The polygon extruded to z = -extrusion .. +extrusion: n points at -extrusion, then the same n
  // at +extrusion; uvs are each vertex's (x, z).
  static std::shared_ptr<engine::Mesh> CreateMesh(const std::vector<engine::Vector2>& points,
                                                  float extrusion);

 private:
  static bool Snip(const std::vector<engine::Vector2>& points, int u, int v, int w, int count);

  // Work lists shared by every call (main thread only): the points still in the polygon, and the
  // triangles found.
  static inline std::vector<int> remaining_;
  static inline std::vector<int> triangles_;
};
