/*
 * Builds a mesh showing part of a sprite. The setters raise changed only when a value differs, and
 * Update turns any number of changes into one Build per frame. Build works out the visible shape
 * in the unit square, as a strip or as a fan from Sweep, and then maps those points onto the
 * sprite's corners and uvs.
 */
#include "foundation/render/vorlProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vector2;
using engine::Vector3;
using engine::Mathf::Clamp01;

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from a point inside (or on the edge of) the unit square leaves it.
Vector2 ExitPoint(Vector2 from, float angle) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  float t = std::numeric_limits<float>::max();
  // Components near zero are skipped, as dividing by them would give huge or unstable distances;
  // the nearest edge ahead wins. From (0.5, 0.5) straight up, t is 0.5 and the exit is (0.5, 1).
  if (dx > 1e-6f) t = std::min(t, (1 - from.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -from.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - from.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -from.y / dy);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return {Clamp01(from.x + dx * t), Clamp01(from.y + dy * t)};
}

// The part of the unit square swept by a ray about `pivot` from `start` through `sweep` radians
// (negative: clockwise), as a fan around the pivot.
void Sweep(Vector2 pivot, float start, float sweep, std::vector<Vector2>& points, std::vector<int>& tris) {
  if (std::fabs(sweep) < 1e-6f) return;
  const float dir = sweep < 0 ? -1.0f : 1.0f, amount = std::fabs(sweep);
  points.push_back(pivot);
  points.push_back(ExitPoint(pivot, start));
  const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<std::pair<float, Vector2>> inside;
  for (Vector2 c : corners) {
    const Vector2 d = c - pivot;
    // A pivot on a corner has no direction to that corner.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
    float rel = (std::atan2(d.y, d.x) - start) * dir;
    // fmod keeps the sign, so negative angles are moved up a turn; rel is then the angle travelled
    // from start in the sweep's own direction.
    rel = std::fmod(rel, 2 * kPi);
    if (rel < 0) rel += 2 * kPi;
    // The margins keep out corners that coincide with the exit point of the start or end ray,
    // which are added on their own.
    if (rel > 1e-5f && rel < amount - 1e-5f) inside.emplace_back(rel, c);
  }
  std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [rel, c] : inside) points.push_back(c);
  points.push_back(ExitPoint(pivot, start + sweep));
  // Index 0 must be the pivot, so points has to be empty on entry. A full turn from the centre has
  // 7 points and 5 triangles.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) tris.insert(tris.end(), {0, i, i + 1});
}

}  // namespace

void vorlProgressBar::set_fillDirection(FillDirection d) {
  if (d == mFillDirection) return;
  mFillDirection = d;
  changed = true;
}

void vorlProgressBar::set_fillAmount(float f) {
  f = Clamp01(f);
  if (f == mFillAmount) return;
  mFillAmount = f;
  changed = true;
}

void vorlProgressBar::set_invert(bool on) {
  if (on == mInvert) return;
  mInvert = on;
  changed = true;
}

void vorlProgressBar::set_rotated(bool on) {
  if (on == mRotated) return;
  mRotated = on;
  changed = true;
}

void vorlProgressBar::Update() {
  if (!changed) return;
  changed = false;
  Build();
}

void vorlProgressBar::Build() {
  EnsureParts();
  engine::Mesh& m = *mesh();
  m.Clear();
  const engine::vorlSpriteDefinition* d = CurrentSprite();
  if (!d) return;
  scratchPoints_.clear();
  scratchTriangles_.clear();
  const float f = mFillAmount;
  switch (mFillDirection) {
    case FillDirection::Horizontal:
    case FillDirection::Vertical: {
      if (f <= 0) break;
      const float from = mInvert ? 1 - f : 0, to = mInvert ? 1 : f;
      if (mFillDirection == FillDirection::Horizontal)
        scratchPoints_ = {{from, 0}, {to, 0}, {from, 1}, {to, 1}};
      else
        scratchPoints_ = {{0, from}, {1, from}, {0, to}, {1, to}};
      scratchTriangles_ = {0, 2, 1, 2, 3, 1};
      break;
    }
    case FillDirection::Radial90:
      if (mInvert)
        Sweep({0, 0}, kPi / 2, -f * kPi / 2, scratchPoints_, scratchTriangles_);
      else
        Sweep({0, 0}, 0, f * kPi / 2, scratchPoints_, scratchTriangles_);
      break;
    case FillDirection::Radial180:
      if (mInvert)
        Sweep({0.5f, 0}, 0, f * kPi, scratchPoints_, scratchTriangles_);
      else
        Sweep({0.5f, 0}, kPi, -f * kPi, scratchPoints_, scratchTriangles_);
      break;
    case FillDirection::Radial360:
      // Starts at the top and runs clockwise unless inverted.
      Sweep({0.5f, 0.5f}, kPi / 2, (mInvert ? 1.0f : -1.0f) * f * 2 * kPi, scratchPoints_, scratchTriangles_);
      break;
  }
  // Opposite corners of the quad. Positions and uvs use the same fractions, so the picture is cut,
  // not squeezed.
  const Vector3 p0 = d->positions[0], p3 = d->positions[3];
  for (Vector2 p : scratchPoints_) {
    m.vertices.push_back(Vector3::Scale({p0.x + (p3.x - p0.x) * p.x, p0.y + (p3.y - p0.y) * p.y, 0}, scale_));
    m.uv.push_back(d->UvAt(p.x, p.y));
  }
  m.set_triangles(scratchTriangles_);
  FinishMesh(m, *d);
}
