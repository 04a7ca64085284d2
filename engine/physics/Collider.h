// Base of every collider. A collider on an object (or under one) with a Rigidbody moves with that
// body; several colliders under one body form a single compound body. Without a body it is static.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
struct RaycastHit;
class PhysicsWorld;
namespace detail {
struct ColliderRec;
struct ShapeData;
}  // namespace detail

class Collider : public Component {
 public:
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value);
  const PhysicMaterial& material() const { return material_; }
  void set_material(const PhysicMaterial& material) { material_ = material; }

  // The body this collider moves with: the nearest Rigidbody on its object or a parent.
  Rigidbody* attachedRigidbody() const;

  // World-space axis-aligned bounds, in game units.
  Bounds bounds() const;
  Vector3 ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }

  // A ray against this collider alone (triggers too, since it was asked for by name).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // --- used by the physics world ---
  virtual void BuildShape(detail::ShapeData& out, Vector3 scale, bool onBody) const = 0;
  std::uint32_t shapeVersion() const { return shapeVersion_; }
  detail::ColliderRec* rec_ = nullptr;

 protected:
  Collider();
  void ShapeChanged() { ++shapeVersion_; }
  // Bounds of the shape in the object's own space (unscaled local coordinates).
  virtual void LocalCorners(std::vector<Vector3>& out) const = 0;

 private:
  bool enabled_ = true;
  bool isTrigger_ = false;
  PhysicMaterial material_;
  std::uint32_t shapeVersion_ = 0;
};

}  // namespace engine
