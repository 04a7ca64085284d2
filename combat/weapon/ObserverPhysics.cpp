#include "combat/weapon/ObserverPhysics.h"

namespace {

// Called through a copy: a handler may replace itself, or destroy this relay, while it runs.
template <class Handler, class Arg>
void Relay(const Handler& handler, Arg&& arg) {
  if (!handler) return;
  Handler call = handler;
  call(std::forward<Arg>(arg));
}

}  // namespace

void ObserverPhysics::OnCollisionEnter(const engine::Collision& collision) {
  Relay(collisionEnter_, collision);
}
void ObserverPhysics::OnCollisionStay(const engine::Collision& collision) {
  Relay(collisionStay_, collision);
}
void ObserverPhysics::OnCollisionExit(const engine::Collision& collision) {
  Relay(collisionExit_, collision);
}
void ObserverPhysics::OnTriggerEnter(engine::Collider* other) { Relay(triggerEnter_, other); }
