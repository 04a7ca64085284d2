// One surface piece of the terrain. It answers the surface height of its own shape and takes every
// weapon that lands on it, without taking damage.
#pragma once

#include <vector>

#include "combat/ArenaGround.h"
#include "combat/FloorPartType.h"
#include "combat/weapon/ICollidable.h"
#include "engine/core/Component.h"
#include "engine/physics/MeshCollider.h"

class Ground final : public ArenaGround {
 public:
  FloorPartType type = FloorPartType::None;
  // The piece's sprite size in units, before the object's scale; set with the sprite.
  engine::Vector2 spriteSize{0, 0};

  FloorPartType Type() const override { return type; }
  // The sprite's size in the world: spriteSize times the object's scale.
  engine::Vector2 Size() const;
  float LeftEdge() const;
  float RightEdge() const { return LeftEdge() + Size().x; }
  // The surface points at the piece's ends: a straight piece's centre, a slope's right then left
  // edge; none for None. Computed once.
  const std::vector<engine::Vector3>& FloorHeights();

  // The surface point of this piece at x (the piece does not check that x lies on it).
  engine::Vector3 GroundPosition(float x) const override;
  // Where a slope's level changes: the top of its high end; zero for other kinds.
  engine::Vector3 GetHightChangePosition() const override;

  // The surface of a piece of this shape and size as a static collision mesh, local to the
  // piece's bottom centre, `depth` units thick in z.
  static engine::CollisionMesh SurfaceMesh(FloorPartType type, engine::Vector2 size, float depth = 100);
  // The surface height above the piece's bottom at `dx` units from its left edge.
  static float SurfaceHeight(FloorPartType type, engine::Vector2 size, float dx);

  bool OnCollision(const CollisionInfo& hit) override;
  void ApplyDamage(const CollisionInfo& hit) override;
  void ApplyForce(float force, engine::ForceMode mode, const CollisionInfo& hit) override;
  bool IsAffectedInRadius(engine::Vector3 position, float radius) override;
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 position, float radius) override;

 private:
  std::vector<engine::Vector3> floorHeights;
  bool floorHeightsComputed = false;
};
