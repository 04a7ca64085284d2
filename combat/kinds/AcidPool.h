// The pool an acid drop leaves on the floor: particles laid along the ground piece's slope. With a
// lifetime it dries up and goes once its particles have died; without (negative) it lasts as long
// as its drop.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

class AcidPool : public engine::Behaviour {
 public:
  // How far from a slope's kink the pool slides down the slope instead of following its surface.
  static constexpr float kKinkReach = 70;

  engine::Ref<engine::ParticleSystem> rootSystem;
  std::vector<engine::Ref<engine::ParticleSystem>> rotateSystems;
  float lifeTime = 0;  // seconds; negative: unlimited
  float time = 0;

  void Update() override;

  // Where on the ground piece of that collider a pool at `position` lies.
  static engine::Vector3 PositionOnFloor(engine::Vector3 position, const engine::Collider* groundCollider);
  // Lays the particles along that rotation and turns the pool to it.
  void RotateToAngle(engine::Quaternion rotation);
  void StopRoot();
};
