// Depth masks on the CPU: a mask is a convex quad on screen at some view depth that hides the
// parts of triangles lying behind it (the toolkit's UI mask writes depth only). Triangles are cut
// along the mask's edges so what stays outside keeps its colours and texture coordinates.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct ScreenMask {
  std::array<Vector2, 4> corners;  // target pixels (origin top-left), in order around the quad
  float depth = 0;                 // view distance of the mask plane
};

// Rewrites `indices` (triangles into `vertices`) so that no part of a triangle whose depth is
// greater than a mask's lies inside that mask; new vertices are appended. `depth` holds every
// vertex's view distance; a triangle's depth is the mean of its corners'.
void ClipTrianglesByMasks(std::vector<ScreenVertex>& vertices, std::vector<int>& indices,
                          std::span<const float> depth, std::span<const ScreenMask> masks);

// The other way round, for masked materials: keeps only the parts of triangles inside at least
// one of the windows (convex quads, depth unused); where windows overlap a part is kept once.
// No windows keep nothing.
void KeepTrianglesInsideWindows(std::vector<ScreenVertex>& vertices, std::vector<int>& indices,
                                std::span<const ScreenMask> windows);

// Removes the parts of triangles inside any of the windows (convex quads, depth unused).
void CutTrianglesByWindows(std::vector<ScreenVertex>& vertices, std::vector<int>& indices,
                           std::span<const ScreenMask> windows);

}  // namespace engine
