/*
 * Records where the object has been as a time-ordered list and draws it as one ribbon. LateUpdate
 * ages and extends the list; bounds and CollectDraws only read it, the latter rebuilding the same
 * mesh each time it draws.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace engine {

TrailRenderer::TrailRenderer() { set_sharedMaterial(Material::Create("Sprites/Default")); }

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > time; }),
                points_.end());
  // Expiry runs first, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  const Vector3 here = transform()->position();
  // Measured from the last recorded point, so slow steps add up until they reach the minimum.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return Bounds(transform()->position(), Vector3::zero());
  Bounds b(points_[0].position, Vector3::zero());
  for (const Point& p : points_) b.Encapsulate(p.position);
  return b;
}

void TrailRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera& /*camera*/) {
  if (points_.size() < 2 || !sharedMaterial()) return;
  // Newest point first: the start width sits at the object.
  std::vector<Vector3> pts;
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) pts.push_back(it->position);
  LineRenderer::BuildStrip(pts, startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor, *mesh_);
  // Points are world positions, hence the identity matrix.
  out.push_back(MakeItem(mesh_, -1, sharedMaterial(), Matrix4x4::identity()));
}

}  // namespace engine
