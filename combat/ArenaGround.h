// A piece of the battlefield's terrain as the duel's actors tell it apart and read it: weapons
// stick in it, fighters land on it, puddles lie on its surface. The match's ground pieces derive
// from it.
#pragma once

#include "combat/FloorPartType.h"
#include "combat/weapon/ICollidable.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ArenaGround : public engine::Behaviour, public ICollidable {
 public:
  virtual FloorPartType Type() const = 0;
  // The surface point of this piece at x (the piece does not check that x lies on it).
  virtual engine::Vector3 GroundPosition(float x) const = 0;
  // Where a slope's level changes: the top of its high end; zero for other kinds.
  virtual engine::Vector3 GetHightChangePosition() const = 0;
};
