/*
 * Keeps a list of timed world positions and redraws the line from it. UpdateTrail drops expired
 * samples, may add one, smooths and then converts for the renderer; the smoothing is written back,
 * so inner samples are smoothed again in later steps.
 */
#include "combat/weapon/TrailVertex.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

engine::Transform* TrailVertex::CachedTransform() {
  if (!cachedTransform_) cachedTransform_ = transform();
  return cachedTransform_.get();
}

void TrailVertex::InitTrail(engine::Transform* parent, engine::Vector3 offset) {
  engine::Transform* t = CachedTransform();
  t->SetParent(parent, false);
  t->set_localPosition(offset);
  if (trail && !sortingLayerName.empty()) trail->set_sortingLayerName(sortingLayerName);
}

void TrailVertex::UpdateTrail(float /*deltaTime*/, bool isAddVertex) {
  engine::LineRenderer* line = trail.get();
  if (!line) return;
  const float now = engine::Time::time();
  // With trailTime 0.1, a sample taken at 2.00 s stays at 2.05 s and goes at 2.15 s.
  std::erase_if(vertices, [&](const Vertex& v) { return now - v.time > trailTime; });
  // Inserted at the front to keep the list newest first.
  if (isAddVertex) vertices.insert(vertices.begin(), Vertex{CachedTransform()->position(), now});

  // In place: each point takes the mean of its already smoothed predecessor and its next one;
  // the ends stay put.
  for (size_t i = 1; i + 1 < vertices.size(); ++i)
    vertices[i].point = (vertices[i - 1].point + vertices[i + 1].point) * 0.5f;

  positions_.resize(vertices.size());
  // Samples are kept in world space, so a line drawn in local space needs them converted at the
  // current pose.
  for (size_t i = 0; i < vertices.size(); ++i)
    positions_[i] =
        line->useWorldSpace ? vertices[i].point : CachedTransform()->InverseTransformPoint(vertices[i].point);
  line->SetPositions(positions_);
}

void TrailVertex::SetWidthTrail(float start, float end) {
  if (engine::LineRenderer* line = trail.get()) {
    line->startWidth = start;
    line->endWidth = end;
  }
}
