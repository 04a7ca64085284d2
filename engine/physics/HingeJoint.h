// Joins this object's body to another body (or to the world) about one axis. Destroying the
// component releases the bodies.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointRec;
}

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};

class HingeJoint final : public Component {
 public:
  HingeJoint();
  ~HingeJoint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void set_connectedBody(Rigidbody* body);
  // In this object's local space.
  Vector3 anchor() const { return anchor_; }
  void set_anchor(Vector3 a);
  // In the connected body's local space (world space without one). Computed from the anchor when
  // autoConfigureConnectedAnchor is on.
  Vector3 connectedAnchor() const;
  void set_connectedAnchor(Vector3 a);
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void set_autoConfigureConnectedAnchor(bool v);
  Vector3 axis() const { return axis_; }
  void set_axis(Vector3 a);
  bool useLimits() const { return useLimits_; }
  void set_useLimits(bool v);
  JointLimits limits() const { return limits_; }
  void set_limits(JointLimits l);
  bool enableCollision() const { return enableCollision_; }
  void set_enableCollision(bool v);

  // Current angle of this body about the axis relative to the connected one, in degrees.
  float angle() const;

  // --- used by the physics world ---
  detail::JointRec* rec_ = nullptr;
  std::uint32_t version() const { return version_; }

 private:
  void Changed() { ++version_; }
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{};
  Vector3 connectedAnchor_{};
  Vector3 axis_{1, 0, 0};
  JointLimits limits_;
  bool useLimits_ = false;
  bool enableCollision_ = false;
  bool autoConnectedAnchor_ = true;
  std::uint32_t version_ = 0;
};

}  // namespace engine
