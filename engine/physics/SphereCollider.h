#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float r);
  Vector3 center() const { return center_; }
  void set_center(Vector3 c);

  void BuildShape(detail::ShapeData& out, Vector3 scale, bool onBody) const override;

 protected:
  void LocalCorners(std::vector<Vector3>& out) const override;

 private:
  float radius_ = 0.5f;
  Vector3 center_{};
};

}  // namespace engine
