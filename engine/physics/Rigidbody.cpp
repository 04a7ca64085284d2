/*
 * Passes game-unit requests for a body on to its Bullet body. Property setters store the value and
 * raise a version number, leaving Bullet untouched, while velocities, forces, sleep and teleports
 * go through BodyOf, which syncs the world first if the body's record is absent or dirty.
 * Velocities set before the body is in the world wait in the pending fields; forces are dropped
 * then, and on kinematic bodies too. Lengths are divided by 100 on the way in and torques by 100
 * squared, while angular velocities pass unchanged.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsInternal.h"

namespace engine {

using detail::FromBt;
using detail::FromBtRaw;
using detail::ToBt;
using detail::ToBtRaw;

namespace {
// The body, made now if the world has not seen it yet. Null without a world or while inactive.
btRigidBody* BodyOf(const Rigidbody& rb) {
  // A raised version number does not by itself cause a sync here; only an absent or dirty record
  // does.
  if (!rb.rec_ || rb.rec_->dirty)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Sync();
  // Checked again because Sync may have left the body without a record or outside the world, so
  // callers must handle null.
  return rb.rec_ && rb.rec_->inWorld ? rb.rec_->body.get() : nullptr;
}

// Torques scale with length squared (inertia is mass times length squared).
constexpr float kTorqueScale = detail::kScale * detail::kScale;
}  // namespace

Rigidbody::Rigidbody() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Register(this);
}

// The world is looked up again instead of being kept as a pointer, so with no current world the
// call is skipped.
Rigidbody::~Rigidbody() {
  if (rec_)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->impl().Forget(this);
}

void Rigidbody::set_mass(float m) {
  // Written as a negated test so that NaN is refused too; m <= 0 would let it through.
  if (!(m > 0)) {
    Log::Warning("Rigidbody mass must be positive (got ", m, "); kept ", mass_);
    return;
  }
  mass_ = m;
  Changed();
}
void Rigidbody::set_drag(float d) {
  drag_ = d < 0 ? 0 : d;
  Changed();
}
void Rigidbody::set_angularDrag(float d) {
  angularDrag_ = d < 0 ? 0 : d;
  Changed();
}
void Rigidbody::set_isKinematic(bool value) {
  // Setting the same value again leaves the version alone.
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  Changed();
}
void Rigidbody::set_useGravity(bool value) {
  if (useGravity_ == value) return;
  useGravity_ = value;
  Changed();
}
void Rigidbody::set_constraints(RigidbodyConstraints c) {
  constraints_ = c;
  Changed();
}

// Reads the record without a sync, so the computed centre is the one last stored there, or zero
// before a record exists.
Vector3 Rigidbody::centerOfMass() const {
  if (customCom_) return com_;
  return rec_ ? rec_->com : Vector3{};
}
void Rigidbody::set_centerOfMass(Vector3 local) {
  com_ = local;
  customCom_ = true;
  Changed();
}
void Rigidbody::ResetCenterOfMass() {
  customCom_ = false;
  Changed();
}
Vector3 Rigidbody::worldCenterOfMass() const {
  if (btRigidBody* b = BodyOf(*this)) return FromBt(b->getCenterOfMassPosition());
  return transform()->position() + transform()->rotation() * centerOfMass();
}

// Reading does not sync; until the body is in the world the answer is the pending value.
Vector3 Rigidbody::velocity() const {
  if (rec_ && rec_->inWorld) return FromBt(rec_->body->getLinearVelocity());
  return pendingVelocity_;
}

void Rigidbody::set_velocity(Vector3 v) {
  // The linear factor filters solver impulses, not a velocity set here: drop frozen axes ourselves.
  using RC = RigidbodyConstraints;
  if (Has(constraints_, RC::FreezePositionX)) v.x = 0;
  if (Has(constraints_, RC::FreezePositionY)) v.y = 0;
  if (Has(constraints_, RC::FreezePositionZ)) v.z = 0;
  // Stored before BodyOf is called, since that call may sync and bring the body into the world.
  // For a kinematic body this is all that happens.
  pendingVelocity_ = v;
  if (btRigidBody* b = BodyOf(*this)) {
    if (isKinematic_) return;
    b->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so a real velocity must wake it; a zero one lets it
    // sleep on.
    if (v.sqrMagnitude() > 0) b->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (rec_ && rec_->inWorld) return FromBtRaw(rec_->body->getAngularVelocity());
  return pendingAngularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 w) {
  using RC = RigidbodyConstraints;
  if (Has(constraints_, RC::FreezeRotationX)) w.x = 0;
  if (Has(constraints_, RC::FreezeRotationY)) w.y = 0;
  if (Has(constraints_, RC::FreezeRotationZ)) w.z = 0;
  // Clamped after the frozen axes are cleared, so they use up none of the limit. With the default
  // constraints and limit of 7, (10, 0, 5) becomes (0, 0, 5) and stays; clamping first would have
  // cut z to about 3.1.
  if (w.sqrMagnitude() > maxAngularVelocity_ * maxAngularVelocity_) w = w.normalized() * maxAngularVelocity_;
  pendingAngularVelocity_ = w;
  if (btRigidBody* b = BodyOf(*this)) {
    if (isKinematic_) return;
    b->setAngularVelocity(ToBtRaw(w));
    if (w.sqrMagnitude() > 0) b->activate(true);
  }
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::set_position(Vector3 p) {
  // The transform goes first because the body is then placed from it. A non-null BodyOf also
  // guarantees that rec_ is set.
  transform()->set_position(p);
  if (BodyOf(*this)) PhysicsWorld::Find()->impl().TeleportFromTransform(*rec_);
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::set_rotation(Quaternion q) {
  transform()->set_rotation(q.normalized());
  if (BodyOf(*this)) PhysicsWorld::Find()->impl().TeleportFromTransform(*rec_);
}

void Rigidbody::Sleep() {
  if (btRigidBody* b = BodyOf(*this)) {
    if (isKinematic_) return;
    // Cleared so that the body does not resume its old motion when something wakes it.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = BodyOf(*this))
    if (!isKinematic_) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  if (!rec_ || !rec_->inWorld || isKinematic_) return false;
  // A body that Bullet has only marked as ready to sleep still counts as awake.
  return !rec_->body->isActive();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* b = BodyOf(*this);
  if (!b || isKinematic_) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass again: 981 becomes 9.81, times a mass of 2 is 19.62, which
      // accelerates the body by 9.81.
      b->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Setting a velocity bypasses the linear factor that Bullet applies to forces and impulses,
      // so it is multiplied in here.
      b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
      break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* b = BodyOf(*this);
  if (!b || isKinematic_) return;
  const btVector3 raw = ToBtRaw(torque);
  switch (mode) {
    case ForceMode::Force:
      // A torque of 20000 in game units reaches Bullet as 2. The two modes below that ignore
      // inertia work in radians and need no scaling.
      b->applyTorque(raw / kTorqueScale);
      break;
    case ForceMode::Impulse:
      b->applyTorqueImpulse(raw / kTorqueScale);
      break;
    case ForceMode::VelocityChange:
      b->setAngularVelocity(b->getAngularVelocity() + raw * b->getAngularFactor());
      break;
    case ForceMode::Acceleration: {
      const btMatrix3x3& inv = b->getInvInertiaTensorWorld();
      // Torque is inertia times angular acceleration, and inverting the inverse tensor gives the
      // inertia: 0.5 about each axis means 2, so 3 rad/s² takes a torque of 6. A near-zero
      // determinant has no usable inverse, so no torque is applied.
      if (std::fabs(inv.determinant()) > 1e-20f) b->applyTorque(inv.inverse() * raw);
      break;
    }
  }
  b->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  btRigidBody* b = BodyOf(*this);
  if (!b || isKinematic_) return;
  const btVector3 f = ToBt(force);
  // Bullet expects the offset from the centre of mass along world axes, and both points must be in
  // its units before subtracting.
  const btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      b->applyForce(f, rel);
      break;
    case ForceMode::Acceleration:
      b->applyForce(f * mass_, rel);
      break;
    case ForceMode::Impulse:
      b->applyImpulse(f, rel);
      break;
    case ForceMode::VelocityChange:
      // The mass factor makes the linear velocity change by f whatever the mass; the spin still
      // depends on the inertia.
      b->applyImpulse(f * mass_, rel);
      break;
  }
  b->activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  btRigidBody* b = BodyOf(*this);
  if (!b || isKinematic_) return;
  // Distance to the nearest point of the body's colliders; the push acts through the centre of mass.
  const Vector3 com = FromBt(b->getCenterOfMassPosition());
  Vector3 nearest = com;
  bool any = false;
  for (Collider* c : rec_->solids) {
    const Vector3 p = c->ClosestPointOnBounds(position);
    // The first collider replaces the centre of mass even if that is closer; the centre counts
    // only for a body without solids.
    if (!any || Vector3::Distance(p, position) < Vector3::Distance(nearest, position)) nearest = p;
    any = true;
  }
  const float distance = Vector3::Distance(nearest, position);
  if (radius > 0 && distance > radius) return;
  // Lowering the source tilts the push upwards without altering the distance used for fading. A
  // blast at the origin with modifier 300 pushes a body centred at (300, 0, 0) along (300, 300,
  // 0), 45 degrees up.
  const Vector3 source = position - Vector3{0, upwardsModifier, 0};
  Vector3 dir = com - source;
  // With the centre on the source there is no direction to normalize, so the push goes straight
  // up.
  if (dir.sqrMagnitude() < 1e-12f) dir = Vector3::up();
  // Fades linearly: force 1000 and radius 200 give 750 at distance 50 and nothing at 200.
  const float magnitude = radius > 0 ? force * (1 - distance / radius) : force;
  AddForce(dir.normalized() * magnitude, mode);
}

bool Rigidbody::SweepTest(Vector3 direction, RaycastHit& hit, float maxDistance) {
  PhysicsWorld* w = PhysicsWorld::Find();
  // Without a world the result is false and hit keeps its old contents.
  if (!w) {
    Log::Error("Rigidbody::SweepTest: no physics world");
    return false;
  }
  return w->SweepTest(*this, direction, maxDistance, hit);
}

}  // namespace engine
