/*
 * Keeps the joint's settings on the component and leaves the constraint to the physics world. Each
 * setter stores its value and raises version_ through Changed() without touching the Bullet
 * constraint; the world's record, rec_, supplies the live anchor and angle.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsInternal.h"

namespace engine {

HingeJoint::HingeJoint() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Register(this);
}

HingeJoint::~HingeJoint() {
  if (rec_)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->impl().Forget(this);
}

void HingeJoint::set_connectedBody(Rigidbody* body) {
  connectedBody_ = body;
  Changed();
}
void HingeJoint::set_anchor(Vector3 a) {
  anchor_ = a;
  Changed();
}
Vector3 HingeJoint::connectedAnchor() const {
  // Until the record is anchored, even automatic mode reports the stored value.
  if (autoConnectedAnchor_ && rec_ && rec_->anchored) return rec_->connectedAnchor;
  return connectedAnchor_;
}
void HingeJoint::set_connectedAnchor(Vector3 a) {
  connectedAnchor_ = a;
  Changed();
}
void HingeJoint::set_autoConfigureConnectedAnchor(bool v) {
  autoConnectedAnchor_ = v;
  Changed();
}
void HingeJoint::set_axis(Vector3 a) {
  axis_ = a;
  Changed();
}
void HingeJoint::set_useLimits(bool v) {
  useLimits_ = v;
  Changed();
}
void HingeJoint::set_limits(JointLimits l) {
  limits_ = l;
  Changed();
}
void HingeJoint::set_enableCollision(bool v) {
  enableCollision_ = v;
  Changed();
}

float HingeJoint::angle() const {
  // A joint without a constraint reads as zero degrees; Bullet measures in radians.
  if (!rec_ || !rec_->c) return 0;
  return rec_->c->getHingeAngle() * Mathf::Rad2Deg;
}

}  // namespace engine
