// Lets an object hear the physics notifications of a body it does not own: put on the body's object,
// it hands each notification to one replaceable handler. Writing a handler replaces the previous one.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class ObserverPhysics : public engine::Behaviour {
 public:
  using CollisionHandler = std::function<void(const engine::Collision&)>;
  using TriggerHandler = std::function<void(engine::Collider*)>;

  const CollisionHandler& EventCollisionEnter() const { return collisionEnter_; }
  void set_EventCollisionEnter(CollisionHandler handler) { collisionEnter_ = std::move(handler); }
  const CollisionHandler& EventCollisionStay() const { return collisionStay_; }
  void set_EventCollisionStay(CollisionHandler handler) { collisionStay_ = std::move(handler); }
  const CollisionHandler& EventCollisionExit() const { return collisionExit_; }
  void set_EventCollisionExit(CollisionHandler handler) { collisionExit_ = std::move(handler); }
  const TriggerHandler& EventTriggerEnter() const { return triggerEnter_; }
  void set_EventTriggerEnter(TriggerHandler handler) { triggerEnter_ = std::move(handler); }

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  CollisionHandler collisionEnter_, collisionStay_, collisionExit_;
  TriggerHandler triggerEnter_;
};
