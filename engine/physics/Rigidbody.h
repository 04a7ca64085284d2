// A simulated body. Its colliders are those on its object and on children without a body of their
// own. Values are in game units (see PhysicsWorld::kUnitsPerBulletUnit for what Bullet sees).
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct RaycastHit;
namespace detail {
struct BodyRec;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
  // The duel's plane: move in x-y, turn about z. Every body starts with it.
  Planar = FreezePositionZ | FreezeRotationX | FreezeRotationY,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints bit) { return (set & bit) == bit; }

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float m);
  float drag() const { return drag_; }
  void set_drag(float d);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float d);
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool value);
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void set_constraints(RigidbodyConstraints c);
  // Kept for the game to read; the body is stepped at the fixed rate either way.
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void set_interpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  float maxAngularVelocity() const { return maxAngularVelocity_; }  // radians per second
  void set_maxAngularVelocity(float v) { maxAngularVelocity_ = v < 0 ? 0 : v; }

  // Centre of mass in the object's local space; computed from the colliders until it is set.
  Vector3 centerOfMass() const;
  void set_centerOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  Vector3 velocity() const;
  void set_velocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second
  void set_angularVelocity(Vector3 w);

  // Moves the body (and its object) at once, without sweeping through what lies between.
  Vector3 position() const;
  void set_position(Vector3 p);
  Quaternion rotation() const;
  void set_rotation(Quaternion q);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Pushes away from `position`, weaker with distance, nothing beyond `radius` (0: no limit).
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Sweeps the body's colliders along `direction`; true with the nearest hit.
  bool SweepTest(Vector3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity());

  // --- used by the physics world ---
  detail::BodyRec* rec_ = nullptr;
  std::uint32_t propsVersion() const { return propsVersion_; }
  bool hasCustomCenterOfMass() const { return customCom_; }
  Vector3 customCenterOfMass() const { return com_; }
  // Velocity asked for before the body exists in the world.
  Vector3 pendingVelocity_{}, pendingAngularVelocity_{};

 private:
  void Changed() { ++propsVersion_; }
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool customCom_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::Planar;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  float maxAngularVelocity_ = 7;
  Vector3 com_{};
  std::uint32_t propsVersion_ = 0;
};

}  // namespace engine
