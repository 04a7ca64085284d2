// Bullet-side records of the physics components. Private to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::detail {

constexpr float kScale = PhysicsWorld::kUnitsPerBulletUnit;

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x / kScale, v.y / kScale, v.z / kScale); }  // lengths
inline btVector3 ToBtRaw(Vector3 v) { return btVector3(v.x, v.y, v.z); }                          // no unit
inline Vector3 FromBt(const btVector3& v) { return {v.x() * kScale, v.y() * kScale, v.z() * kScale}; }
inline Vector3 FromBtRaw(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform Pose(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

struct ShapeData {
  std::unique_ptr<btTriangleMesh> mesh;  // declared first: the shape refers to it
  std::unique_ptr<btCollisionShape> shape;
  Vector3 center;      // offset of the shape from the object's origin (scaled local, game units)
  Vector3 massCenter;  // centre of the shape's volume, same space
  float volume = 0;    // Bullet units cubed
  bool convex = true;
};

// The user pointer of every Bullet object we create.
struct ObjectTag {
  Rigidbody* body = nullptr;                         // the body it belongs to, if any
  Collider* single = nullptr;                        // its collider when it has one shape
  const std::vector<Collider*>* children = nullptr;  // compound children, by child index
  // A collider's own object (no body moves it): its broad-phase box is still the one Bullet last
  // computed, as nothing has moved it since.
  bool boxKnown = false;
  Collider* Lookup(int index) const {
    if (children)
      return index >= 0 && index < static_cast<int>(children->size()) ? (*children)[index] : nullptr;
    return single;
  }
};

struct BodyRec;

struct ColliderRec {
  Collider* c = nullptr;
  ShapeData shape;
  // Signature last seen, to notice what the game changed.
  bool active = false;
  bool trigger = false;
  BodyRec* owner = nullptr;
  std::uint32_t shapeVersion = ~0u;
  Vector3 scale;
  Vector3 pos;  // world pose for an own object, pose relative to the body otherwise
  Quaternion rot;
  int layer = 0;
  std::size_t chain = 0;  // the transforms from here to the root, to notice re-parenting
  // The transform's version when last looked at.
  std::uint32_t transformSeen = ~0u;
  // Scratch of the step's write-back: whether this collider was in sync before its body moved.
  bool inSync = false;
  std::uint32_t bodiesSeen = ~0u;
  Rigidbody* attached = nullptr;  // nearest body up the hierarchy, as last looked up
  // Whether the object told of this collider's contacts has behaviours, keyed by its component list.
  bool listens = false;
  std::size_t listenSize = ~std::size_t{0};
  const Component* listenLast = nullptr;
  // An own Bullet object: a static collider, or a trigger riding on a body.
  std::unique_ptr<btCollisionObject> object;
  ObjectTag tag;
};

struct JointRec;

struct BodyRec {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btCompoundShape> empty;  // placeholder shape while there are no colliders
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> solids;  // compound children, by child index
  ObjectTag tag;
  Vector3 com;  // centre of mass from the transform origin, in the body's rotated frame (game units)
  bool inWorld = false;
  bool dirty = true;
  bool active = false;
  bool kinematic = false;
  std::uint32_t propsVersion = ~0u;
  std::uint32_t generation = 0;  // bumped at each rebuild, so joints re-anchor
  // The transform's pose when last looked at, and its version then.
  Vector3 lastPos;
  Quaternion lastRot;
  std::uint32_t transformSeen = ~0u;
  int depth = 0;
  // State before the current step, for relative velocities.
  Vector3 preVel, preAngVel, preCom;
};

struct JointRec {
  HingeJoint* j = nullptr;
  std::unique_ptr<btHingeConstraint> c;
  BodyRec* a = nullptr;
  BodyRec* b = nullptr;
  std::uint32_t genA = 0, genB = 0, version = ~0u;
  // The body on the joint's own object, as looked up when the bodies last changed.
  Ref<Rigidbody> ownBody;
  std::uint32_t bodiesSeen = ~0u;
  bool anchored = false;  // connected anchor and reference orientation fixed
  Vector3 connectedAnchor;
  Quaternion refRel;  // rotation of this body relative to the connected one at the first build
};

// Bullet's per-pair hook, so the layer matrix and ignore pairs apply every step.
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* cfg, PhysicsWorld::Impl* impl)
      : btCollisionDispatcher(cfg), impl_(impl) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  PhysicsWorld::Impl* impl_;
};

// Pairs that can never matter (two static objects, a body with itself, two solid non-moving
// bodies) never reach the narrow phase.
class StructuralFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PairState {
  Ref<Collider> a, b;  // a has the smaller instance id
  bool trigger = false;
};

struct PairContacts {
  PairState state;
  std::vector<ContactPoint> points;  // as seen by a (points on b)
  std::vector<Vector3> pointsOnA;
  Vector3 relVelAB;  // velocity of b minus a at the first point
};

using PairKey = std::pair<int, int>;
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const {
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.first)) << 32) |
                                      static_cast<std::uint32_t>(k.second));
  }
};

// Bullet's world, whose per-step bounding-box pass skips recomputing the boxes of our own collision
// objects that have not moved: nothing but our sync moves them, and most are the level's still
// ground. The broad phase is still given every box, in the same order, so it behaves as before.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;
};

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld* owner);
  ~Impl();

  PhysicsWorld* owner;
  btDefaultCollisionConfiguration config;
  detail::FilteringDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  detail::DynamicsWorld world;
  detail::StructuralFilter structural;

  std::vector<std::unique_ptr<detail::ColliderRec>> colliders;
  std::vector<std::unique_ptr<detail::BodyRec>> bodies;
  std::vector<std::unique_ptr<detail::JointRec>> joints;
  std::vector<Ref<Component>> pending;
  std::vector<detail::BodyRec*> moved;  // bodies written back by the last step, kept to reuse
  bool bodyOrderDirty = true;
  std::uint32_t bodiesVersion = 0;  // bumped when a body comes or goes
  bool aabbsStale = false;
  bool syncing = false;

  Vector3 gravity{0, -981, 0};
  bool queriesHitTriggers = true;
  std::uint32_t layerCollides[32];
  std::unordered_set<detail::PairKey, detail::PairKeyHash> ignorePairs;  // asked for every pair met
  std::map<detail::PairKey, detail::PairState> touching;

  bool Allowed(const Collider* a, const Collider* b) const;
  bool UsesTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  }

  void Sync();
  void ProcessPending();
  bool Settled(const detail::ColliderRec& cr) const;
  void UpdateCollider(detail::ColliderRec& cr);
  void UpdateBody(detail::BodyRec& br);
  void UpdateJoint(detail::JointRec& jr);
  void RebuildBody(detail::BodyRec& br);
  void RemoveBodyFromWorld(detail::BodyRec& br);
  void DetachShapes(detail::BodyRec& br);
  void DropJoint(detail::JointRec& jr);
  void DropJointsOf(detail::BodyRec& br);
  void CleanPairsOf(btCollisionObject* o);
  void CleanAllPairs();
  void TeleportFromTransform(detail::BodyRec& br);
  void NotePose(detail::BodyRec& br);
  void RefreshAabbs();
  void PostStep();
  void DispatchContacts();
  btTransform BodyPoseFromTransform(const detail::BodyRec& br) const;

  void Forget(Component* c);
};

}  // namespace engine
