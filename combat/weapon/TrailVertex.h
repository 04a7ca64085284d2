// A short smoothed line behind a moving object, drawn from timed samples of the trail object's
// position. The owner feeds it once per step; samples older than trailTime drop off, so the line
// shrinks away once the owner stops adding.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

struct Vertex {
  engine::Vector3 point;  // world
  float time = 0;         // the game time it was taken at, in seconds
};

class TrailVertex : public engine::Behaviour {
 public:
  std::vector<Vertex> vertices;  // newest first
  engine::Ref<engine::LineRenderer> trail;
  float trailTime = 0.1f;
  engine::Vector3 offsetTrail;  // default local offset under the parent
  std::string sortingLayerName;

  engine::Transform* CachedTransform();

  void InitTrail(engine::Transform* parent) { InitTrail(parent, offsetTrail); }
  // Parents the trail object to `parent` at local position `offset`; gives the line renderer the
  // sorting layer when one is named.
  void InitTrail(engine::Transform* parent, engine::Vector3 offset);
  // Ages, adds (when isAddVertex) and smooths the samples and hands them to the line renderer.
  // The step's length is not used: ages come from the game clock. Nothing without a line renderer.
  void UpdateTrail(float deltaTime, bool isAddVertex);
  void SetWidthTrail(float start, float end);

 private:
  engine::Ref<engine::Transform> cachedTransform_;
  std::vector<engine::Vector3> positions_;
};
