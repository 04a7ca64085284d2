/*
 * Cuts 2D triangles against convex quads on the CPU, either hiding what lies under a quad or
 * keeping only what lies inside one. The three public functions share one scheme: each triangle
 * becomes a list of convex polygons, Subtract or Intersect trims them edge by edge, and AppendFan
 * turns the survivors back into triangles. New corners are appended to the vertex list and the
 * index list is replaced at the end, so original vertices keep their positions even when no
 * triangle uses them any more.
 */
#include "engine/render/MaskClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Polygon = std::vector<ScreenVertex>;

// Depth-test slack: what sits in the mask's own plane stays visible.
constexpr float kDepthEpsilon = 1e-4f;
// Slivers at or below this area are dropped. The flat-mask tests compare it with QuadArea, which
// is twice the real area.
constexpr float kMinArea = 1e-4f;

// The difference is taken as int, so falling values work: 200 to 100 at t = 0.25 gives 175.
std::uint8_t Mix8(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

ScreenVertex Mix(const ScreenVertex& a, const ScreenVertex& b, float t) {
  ScreenVertex v;
  v.x = a.x + (b.x - a.x) * t;
  v.y = a.y + (b.y - a.y) * t;
  v.u = a.u + (b.u - a.u) * t;
  v.v = a.v + (b.v - a.v) * t;
  v.color = Color32(Mix8(a.color.r, b.color.r, t), Mix8(a.color.g, b.color.g, t),
                    Mix8(a.color.b, b.color.b, t), Mix8(a.color.a, b.color.a, t));
  return v;
}

// Shoelace sum; the sign follows the winding, so callers compare the absolute value.
float SignedArea(const Polygon& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const ScreenVertex& u = p[i];
    const ScreenVertex& w = p[(i + 1) % p.size()];
    a += u.x * w.y - w.x * u.y;
  }
  return a * 0.5f;
}

// The part of `in` where side(p) >= 0, side being the signed distance to the line a->b
// (multiplied by `sign` so that the mask's inside is positive).
Polygon ClipHalfPlane(const Polygon& in, Vector2 a, Vector2 b, float sign) {
  Polygon out;
  if (in.empty()) return out;
  auto side = [&](const ScreenVertex& v) {
    // A cross product, so it is the distance scaled by the length of a->b. The scale cancels in
    // the ratio used for the crossing point.
    return sign * ((b.x - a.x) * (v.y - a.y) - (b.y - a.y) * (v.x - a.x));
  };
  for (size_t i = 0; i < in.size(); ++i) {
    const ScreenVertex& cur = in[i];
    const ScreenVertex& next = in[(i + 1) % in.size()];
    const float sc = side(cur), sn = side(next);
    if (sc >= 0) out.push_back(cur);
    // The edge crosses the line where side reaches 0: sc = 3 and sn = -1 give t = 0.75. The signs
    // differ here, so the divisor cannot be 0.
    if ((sc >= 0) != (sn >= 0)) out.push_back(Mix(cur, next, sc / (sc - sn)));
  }
  return out;
}

// Twice the quad's signed area: its sign tells the corners' turning direction.
float QuadArea(const ScreenMask& mask) {
  float area = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 u = mask.corners[i], w = mask.corners[(i + 1) % 4];
    area += u.x * w.y - w.x * u.y;
  }
  return area;
}

// Appends to `out` the pieces of convex `poly` outside the convex quad `mask`.
void Subtract(Polygon poly, const ScreenMask& mask, std::vector<Polygon>& out) {
  const float area = QuadArea(mask);
  if (std::fabs(area) < kMinArea) {  // a flat mask hides nothing
    out.push_back(std::move(poly));
    return;
  }
  // Makes the mask's inside positive whichever way its corners turn, so mirrored quads work too.
  const float sign = area > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4 && !poly.empty(); ++i) {
    const Vector2 a = mask.corners[i], b = mask.corners[(i + 1) % 4];
    // What lies beyond this edge is final output; only the rest goes on to the next edge. The
    // pieces therefore stay convex and do not overlap, at most four per polygon. A mask in the
    // middle of a larger square leaves four pieces around the hole.
    Polygon outside = ClipHalfPlane(poly, a, b, -sign);
    if (outside.size() >= 3 && std::fabs(SignedArea(outside)) > kMinArea) out.push_back(std::move(outside));
    poly = ClipHalfPlane(poly, a, b, sign);
    if (poly.size() < 3) return;
  }
  // What is left lies inside the mask: hidden.
}

// The part of convex `poly` inside the convex quad `mask` (empty when the mask is flat).
Polygon Intersect(Polygon poly, const ScreenMask& mask) {
  const float area = QuadArea(mask);
  if (std::fabs(area) < kMinArea) return {};
  const float sign = area > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4 && poly.size() >= 3; ++i)
    poly = ClipHalfPlane(poly, mask.corners[i], mask.corners[(i + 1) % 4], sign);
  // Touching the mask only along an edge or at a corner leaves no area and counts as no overlap.
  if (poly.size() < 3 || std::fabs(SignedArea(poly)) <= kMinArea) return {};
  return poly;
}

// Appends `p` to the draw lists as a fan from its first corner, keeping the triangle's winding.
void AppendFan(const Polygon& p, std::vector<ScreenVertex>& vertices, std::vector<int>& kept) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), p.begin(), p.end());
  // A fan is valid only because the pieces are convex. Five corners give three triangles: 0-1-2,
  // 0-2-3 and 0-3-4, offset by base.
  for (int k = 1; k + 1 < static_cast<int>(p.size()); ++k)
    kept.insert(kept.end(), {base, base + k, base + k + 1});
}

// A cheap early test on bounding boxes. It may report an overlap for a slanted mask that misses
// the triangle, which the exact clipping then sorts out; boxes that merely touch do not count.
bool BoxesOverlap(const ScreenVertex* t[3], const ScreenMask& m) {
  float tx0 = t[0]->x, tx1 = t[0]->x, ty0 = t[0]->y, ty1 = t[0]->y;
  for (int i = 1; i < 3; ++i) {
    tx0 = std::min(tx0, t[i]->x), tx1 = std::max(tx1, t[i]->x);
    ty0 = std::min(ty0, t[i]->y), ty1 = std::max(ty1, t[i]->y);
  }
  float mx0 = m.corners[0].x, mx1 = mx0, my0 = m.corners[0].y, my1 = my0;
  for (const Vector2& c : m.corners) {
    mx0 = std::min(mx0, c.x), mx1 = std::max(mx1, c.x);
    my0 = std::min(my0, c.y), my1 = std::max(my1, c.y);
  }
  return tx1 > mx0 && tx0 < mx1 && ty1 > my0 && ty0 < my1;
}

}  // namespace

void ClipTrianglesByMasks(std::vector<ScreenVertex>& vertices, std::vector<int>& indices,
                          std::span<const float> depth, std::span<const ScreenMask> masks) {
  if (masks.empty() || indices.empty()) return;
  std::vector<int> kept;
  kept.reserve(indices.size());
  std::vector<const ScreenMask*> covering;
  std::vector<Polygon> pieces, next;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
    const ScreenVertex* tri[3] = {&vertices[i0], &vertices[i1], &vertices[i2]};
    // A triangle is judged as a whole by its mean depth, and larger means farther: a mask hides
    // only what lies behind it. Depth is read through the original indices, so appended vertices
    // need no entry.
    const float z = (depth[i0] + depth[i1] + depth[i2]) / 3.0f;
    covering.clear();
    for (const ScreenMask& m : masks)
      if (z > m.depth + kDepthEpsilon && BoxesOverlap(tri, m)) covering.push_back(&m);
    if (covering.empty()) {
      // Uncovered triangles keep their original indices, so shared vertices stay shared and the
      // list does not grow.
      kept.insert(kept.end(), {i0, i1, i2});
      continue;
    }
    // The corners are copied by value here, since tri points into the vertex list and AppendFan
    // may reallocate it.
    pieces.assign(1, Polygon{*tri[0], *tri[1], *tri[2]});
    for (const ScreenMask* m : covering) {
      next.clear();
      // Each mask works on what the previous ones left, so overlapping masks combine.
      for (Polygon& p : pieces) Subtract(std::move(p), *m, next);
      pieces.swap(next);
      if (pieces.empty()) break;
    }
    for (const Polygon& p : pieces) AppendFan(p, vertices, kept);
  }
  indices.swap(kept);
}

// Keeps the union of the windows. There is no early return for an empty window list: with no
// windows nothing is inside, and the index list ends up empty.
void KeepTrianglesInsideWindows(std::vector<ScreenVertex>& vertices, std::vector<int>& indices,
                                std::span<const ScreenMask> windows) {
  std::vector<int> kept;
  std::vector<Polygon> pieces, next;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    // A copy: appending pieces may move the vertex list.
    const Polygon triangle{vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
    const ScreenVertex* tri[3] = {&triangle[0], &triangle[1], &triangle[2]};
    for (size_t w = 0; w < windows.size(); ++w) {
      if (!BoxesOverlap(tri, windows[w])) continue;
      Polygon inside = Intersect(triangle, windows[w]);
      if (inside.empty()) continue;
      // Less what an earlier window already kept, so overlaps are not drawn twice.
      pieces.clear();
      pieces.push_back(std::move(inside));
      // With windows A and B, the part in B is kept only where A does not cover it. Without this,
      // translucent triangles would blend twice in the overlap.
      for (size_t e = 0; e < w && !pieces.empty(); ++e) {
        next.clear();
        for (Polygon& p : pieces) Subtract(std::move(p), windows[e], next);
        pieces.swap(next);
      }
      for (const Polygon& p : pieces) AppendFan(p, vertices, kept);
    }
  }
  indices.swap(kept);
}

// The complement of KeepTrianglesInsideWindows: every window cuts a hole regardless of depth, and
// no windows means no change.
void CutTrianglesByWindows(std::vector<ScreenVertex>& vertices, std::vector<int>& indices,
                           std::span<const ScreenMask> windows) {
  if (windows.empty() || indices.empty()) return;
  std::vector<int> kept;
  kept.reserve(indices.size());
  std::vector<Polygon> pieces, next;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Polygon triangle{vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
    const ScreenVertex* tri[3] = {&triangle[0], &triangle[1], &triangle[2]};
    pieces.assign(1, triangle);
    bool touched = false;
    for (const ScreenMask& w : windows) {
      if (!BoxesOverlap(tri, w)) continue;
      touched = true;
      next.clear();
      for (Polygon& p : pieces) Subtract(std::move(p), w, next);
      pieces.swap(next);
      if (pieces.empty()) break;
    }
    // Needed to tell an untouched triangle from one cut away entirely: the latter has no pieces
    // left and must not be put back.
    if (!touched) {
      kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
      continue;
    }
    for (const Polygon& p : pieces) AppendFan(p, vertices, kept);
  }
  indices.swap(kept);
}

}  // namespace engine
