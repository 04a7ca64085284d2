/*
 * Declares a box collider with a size and centre in local units, from which it builds its physics
 * shape and its corner points.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 size() const { return size_; }
  void set_size(Vector3 s);
  Vector3 center() const { return center_; }
  void set_center(Vector3 c);

  void BuildShape(detail::ShapeData& out, Vector3 scale, bool onBody) const override;

 protected:
  void LocalCorners(std::vector<Vector3>& out) const override;

 private:
  Vector3 size_{1, 1, 1};
  Vector3 center_{};
};

}  // namespace engine
