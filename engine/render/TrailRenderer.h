// A ribbon behind a moving object: points recorded each frame fade out after `time` seconds.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  TrailRenderer();
  float time = 5.0f;
  float startWidth = 1.0f, endWidth = 0.0f, widthMultiplier = 1.0f;
  float minVertexDistance = 0.1f;
  Color startColor = Color::white(), endColor = Color(1, 1, 1, 0);
  bool emitting = true;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void LateUpdate() override;
  Bounds bounds() const override;
  void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

 private:
  struct Point {
    Vector3 position;
    float born;
  };
  std::vector<Point> points_;  // oldest first
  std::shared_ptr<Mesh> mesh_ = Mesh::Create();
};

}  // namespace engine
