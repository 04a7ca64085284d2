// Ray, shape and overlap queries of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsInternal.h"

namespace engine {

using namespace detail;

namespace {

// An endless cast still needs an end point for Bullet: far beyond any level.
constexpr float kFarAway = 1.0e6f;  // game units

// The cast is unchecked, so a collision object's user pointer must be an ObjectTag or null.
const ObjectTag* TagOf(const btCollisionObject* o) {
  return o ? static_cast<const ObjectTag*>(o->getUserPointer()) : nullptr;
}

// Keeps the end point finite, since hit distances are a fraction of this length. Infinity becomes
// 1,000,000 units, and -5 becomes 0.
float Length(float maxDistance) {
  return std::isfinite(maxDistance) ? std::max(maxDistance, 0.0f) : kFarAway;
}

struct QueryFilter {
  int layerMask = ~0;
  bool triggers = true;
  const Rigidbody* skipBody = nullptr;  // sweeps skip the body being swept
  const Collider* sweeping = nullptr;   // and use its collision matrix
  const PhysicsWorld::Impl* impl = nullptr;
  // Decides for every query whether a collider counts. The null and record tests come first
  // because the later ones read through both pointers. A caller that sets sweeping must also set
  // impl.
  bool Accept(const Collider* c) const {
    if (!c || !c->rec_ || !c->rec_->active) return false;
    // The & 31 keeps the shift within the 32 mask bits. DefaultRaycastLayers has bit 2 clear, so a
    // collider on layer 2 is rejected here.
    if (!(layerMask & (1 << (c->gameObject()->layer() & 31)))) return false;
    if (c->isTrigger() && !triggers) return false;
    if (skipBody && c->rec_->owner && c->rec_->owner->rb == skipBody) return false;
    if (sweeping && !impl->Allowed(sweeping, c)) return false;
    return true;
  }
};

Collider* Resolve(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
  const ObjectTag* t = TagOf(o);
  if (!t) return nullptr;
  // For a compound shape Bullet puts the child's index in m_triangleIndex, which tells apart the
  // colliders of one body. A hit without shape info passes -1.
  return t->Lookup(info ? info->m_triangleIndex : -1);
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  bool all = false;
  btVector3 from, to;
  struct Hit {
    btScalar fraction;
    btVector3 normal;
    Collider* collider;
  };
  std::vector<Hit> hits;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = Resolve(r.m_collisionObject, r.m_localShapeInfo);
    // Returning the fraction unchanged lets the ray pass through a rejected collider and still
    // reach what lies behind it.
    if (!filter.Accept(c)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_collisionObject = r.m_collisionObject;
    // Collecting all hits leaves the closest fraction at its starting value, so Bullet keeps
    // reporting farther objects. The closest-hit path below lowers it instead, which cuts the ray
    // short, and keeps a single entry that nearer hits replace.
    if (all) {
      hits.push_back({r.m_hitFraction, n, c});
      return m_closestHitFraction;
    }
    hits.assign(1, {r.m_hitFraction, n, c});
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct CastCallback final : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  Collider* collider = nullptr;
  btVector3 normal, point;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Overlapping at the start is no hit.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    Collider* c = Resolve(r.m_hitCollisionObject, r.m_localShapeInfo);
    if (!filter.Accept(c)) return m_closestHitFraction;
    // Overwriting is enough: the fraction lowered below stops Bullet from offering anything
    // farther, so the last accepted hit is the nearest.
    collider = c;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    point = r.m_hitPointLocal;  // Bullet reports the world point here
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<Collider*> found;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports near misses, with a positive distance between the surfaces; only
    // touching or penetrating pairs count.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the probe on either side of the pair.
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
    Collider* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    // A shape without a collider pointer can be traced through its object only when that object
    // has no children; otherwise the owner would be ambiguous.
    if (!c) {
      const ObjectTag* t = TagOf(other->getCollisionObject());
      c = t && !t->children ? t->single : nullptr;
    }
    // One pair can give several contact points, so a collider is added only once.
    if (filter.Accept(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

RaycastHit MakeHit(Vector3 origin, Vector3 dir, float length, btScalar fraction, const btVector3& normal,
                   Collider* c) {
  RaycastHit h;
  // A fraction of 0.25 on a 200 unit cast is a distance of 50. The point derived from it lies on
  // the path of the origin, which for a shape cast is the shape's centre.
  h.distance = fraction * length;
  h.point = origin + dir * h.distance;
  // A zero normal is passed on as it is, because normalizing it would divide by zero.
  h.normal = FromBtRaw(normal.length2() > 0 ? normal.normalized() : normal);
  h.collider = c;
  return h;
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers, bool all) {
  std::vector<RaycastHit> out;
  // A direction shorter than about 1e-6 cannot be normalized reliably, so it counts as a miss.
  if (direction.sqrMagnitude() < 1e-12f) return out;
  Impl& m = *impl_;
  m.Sync();
  // Bullet's world queries first cull by bounding box, and a stale box could hide a collider, so
  // this must come before the test.
  m.RefreshAabbs();
  const Vector3 dir = direction.normalized();
  const float length = Length(maxDistance);
  RayCallback cb;
  cb.filter = {layerMask, m.UsesTriggers(triggers), nullptr, nullptr, &m};
  cb.all = all;
  cb.from = ToBt(origin);
  cb.to = ToBt(origin + dir * length);
  m.world.rayTest(cb.from, cb.to, cb);
  for (auto& h : cb.hits) out.push_back(MakeHit(origin, dir, length, h.fraction, h.normal, h.collider));
  // Bullet reports hits in the order it visits objects, not by distance. The stable sort keeps
  // that order for ties.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return out;
}

bool PhysicsWorld::ShapeCast(bool sphere, Vector3 center, Vector3 halfExtents, Quaternion orientation,
                             Vector3 direction, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, RaycastHit& hit) {
  if (direction.sqrMagnitude() < 1e-12f) return false;
  Impl& m = *impl_;
  m.Sync();
  m.RefreshAabbs();
  const Vector3 dir = direction.normalized();
  const float length = Length(maxDistance);
  std::unique_ptr<btConvexShape> shape;
  if (sphere) {
    // The radius arrives in halfExtents.x and is divided by kScale to reach Bullet's units. The
    // floor keeps a zero radius from making a degenerate shape.
    shape = std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(halfExtents.x) / kScale));
  } else {
    btVector3 he =
        ToBt(Vector3{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)});
    he.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(he);
    // Bullet takes the margin out of the box's half extents, so it must stay smaller than the
    // thinnest one. A half extent of 0.5 keeps 0.002; one of 0.0001 gets 0.000025.
    box->setMargin(std::min(0.002f, 0.25f * he[he.minAxis()]));
    shape = std::move(box);
  }
  const btQuaternion q = ToBt(orientation.normalized());
  // Both ends share one rotation, so the shape slides without turning.
  const btTransform from(q, ToBt(center)), to(q, ToBt(center + dir * length));
  CastCallback cb;
  cb.filter = {layerMask, m.UsesTriggers(triggers), nullptr, nullptr, &m};
  m.world.convexSweepTest(shape.get(), from, to, cb);
  if (!cb.collider) return false;
  hit = MakeHit(center, dir, length, cb.m_closestHitFraction, cb.normal, cb.collider);
  // Replaces the centre position from MakeHit with the point of contact; distance remains how far
  // the centre travelled.
  hit.point = FromBt(cb.point);
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  Impl& m = *impl_;
  m.Sync();
  m.RefreshAabbs();
  btSphereShape shape(std::max(1e-4f, std::fabs(radius) / kScale));
  // The probe is never added to the world. It lives on the stack with its shape just for this
  // test.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  OverlapCallback cb;
  cb.filter = {layerMask, m.UsesTriggers(triggers), nullptr, nullptr, &m};
  cb.probe = &probe;
  m.world.contactTest(&probe, cb);
  return cb.found;
}

bool PhysicsWorld::RaycastCollider(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit) {
  Impl& m = *impl_;
  m.Sync();
  ColliderRec* cr = c.rec_;
  // Only an inactive or shapeless collider is refused; layer, trigger and ignore settings play no
  // part here.
  if (!cr || !cr->active || !cr->shape.shape) return false;
  // A collider has its own collision object or shares its body's. The ray is still tested against
  // this collider's shape alone, at the pose computed below.
  btCollisionObject* object = cr->object ? cr->object.get() : cr->owner ? cr->owner->body.get() : nullptr;
  if (!object || ray.direction.sqrMagnitude() < 1e-12f) return false;
  Transform* t = c.transform();
  // The shape's centre turns with the object: at position (10, 0, 0), turned 180 degrees about Y,
  // a centre of (0, 0, 2) lands at (10, 0, -2).
  const btTransform pose = Pose(t->position() + t->rotation() * cr->shape.center, t->rotation());
  const Vector3 dir = ray.direction.normalized();
  const float length = Length(maxDistance);
  btCollisionWorld::ClosestRayResultCallback cb(ToBt(ray.origin), ToBt(ray.origin + dir * length));
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), cb.m_rayFromWorld),
                                  btTransform(btQuaternion::getIdentity(), cb.m_rayToWorld), object,
                                  cr->shape.shape.get(), pose, cb);
  if (!cb.hasHit()) return false;
  hit = MakeHit(ray.origin, dir, length, cb.m_closestHitFraction, cb.m_hitNormalWorld,
                const_cast<Collider*>(&c));
  return true;
}

bool PhysicsWorld::SweepTest(Rigidbody& body, Vector3 direction, float maxDistance, RaycastHit& hit) {
  if (direction.sqrMagnitude() < 1e-12f) return false;
  Impl& m = *impl_;
  m.Sync();
  m.RefreshAabbs();
  BodyRec* br = body.rec_;
  if (!br || !br->inWorld) return false;
  const Vector3 dir = direction.normalized();
  const float length = Length(maxDistance);
  bool found = false;
  // Sweeps each solid collider separately and keeps the shortest travel, as that is where the
  // whole body would first touch. If two reach 40 and 25, the result is 25.
  for (Collider* c : br->solids) {
    ColliderRec* cr = c->rec_;
    // Bullet can sweep only convex shapes, and the cast to btConvexShape below relies on this
    // check.
    if (!cr || !cr->shape.shape || !cr->shape.shape->isConvex()) continue;
    Transform* t = c->transform();
    const Quaternion q = t->rotation();
    const Vector3 start = t->position() + q * cr->shape.center;
    const btTransform from = Pose(start, q), to = Pose(start + dir * length, q);
    CastCallback cb;
    // All layers are open and triggers are off. The body's own colliders are skipped, and the
    // ignore rules of the collider being swept decide the rest.
    cb.filter = {~0, false, &body, c, &m};
    m.world.convexSweepTest(static_cast<btConvexShape*>(cr->shape.shape.get()), from, to, cb);
    if (!cb.collider) continue;
    const float d = cb.m_closestHitFraction * length;
    // On a tie the earlier collider's hit stays. The caller's hit is written only past this point,
    // so a sweep that finds nothing leaves it alone.
    if (found && d >= hit.distance) continue;
    found = true;
    hit.distance = d;
    hit.point = FromBt(cb.point);
    hit.normal = FromBtRaw(cb.normal.length2() > 0 ? cb.normal.normalized() : cb.normal);
    hit.collider = cb.collider;
  }
  return found;
}

}  // namespace engine
