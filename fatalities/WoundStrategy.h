// What a fatality asks of the wound layer: draw the wound of one body part (its collider and the
// follower of its bone). The fatality's wound object on the same template implements it; without
// one no wound is drawn.
#pragma once

namespace engine {
class BoneFollower;
class Collider;
}  // namespace engine

class WoundStrategy {
 public:
  virtual ~WoundStrategy() = default;
  virtual void Activate(engine::Collider* collider, engine::BoneFollower* utilityBone) = 0;
};
