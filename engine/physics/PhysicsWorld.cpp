/*
 * Keeps a Bullet dynamics world in step with the engine's colliders, rigidbodies and hinge joints,
 * steps it, and reports contacts back to behaviours. Components wait in a pending list until a
 * sync gives them records; the sync then refreshes colliders, bodies and joints in that order,
 * because a changed collider marks its body dirty and a rebuilt body forces its joints to be
 * rebuilt. A fixed step syncs, notes velocities, runs Bullet, writes the poses of active dynamic
 * bodies back to their transforms, and turns contact manifolds into enter, stay and exit calls.
 * Version counters compared with the last value seen decide what is redone. Filtering happens per
 * broadphase pair, per object pair and per compound child, the last through process-wide hooks
 * that find the current world in a global pointer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/PhysicsInternal.h"

namespace engine {

namespace detail {
void ApplyDefaultLayerMatrix(PhysicsWorld& w);
}

using namespace detail;

namespace {

// Bullet keeps contact points a little apart; closer than this they count as touching.
constexpr btScalar kTouchDistance = 0.01f;

// Bullet's compound and material hooks are process-wide; they ask the world being stepped or queried.
PhysicsWorld::Impl* g_filtering = nullptr;

// Restores the earlier pointer rather than null, so a scope opened inside another one hands
// filtering back to the outer world when it ends.
struct FilterScope {
  PhysicsWorld::Impl* previous;
  explicit FilterScope(PhysicsWorld::Impl* impl) : previous(g_filtering) { g_filtering = impl; }
  ~FilterScope() { g_filtering = previous; }
};

// The user pointer is set to an ObjectTag when this world creates a collider object or a body. A
// null result means there is nothing to filter by, and the filters then let the pair through.
const ObjectTag* TagOf(const btCollisionObject* o) {
  return o ? static_cast<const ObjectTag*>(o->getUserPointer()) : nullptr;
}

Collider* ColliderOfShape(const btCollisionShape* s) {
  return s ? static_cast<Collider*>(s->getUserPointer()) : nullptr;
}

// The collider behind a Bullet wrapper: the child shape of a compound names it, a triangle of a
// mesh does not (then the object has a single collider).
Collider* ColliderOf(const btCollisionObjectWrapper* w) {
  if (Collider* c = ColliderOfShape(w->getCollisionShape())) return c;
  const ObjectTag* t = TagOf(w->getCollisionObject());
  // An object with a child list has no one collider to answer for it, so an unnamed shape there
  // yields null and MaterialCallback leaves the contact as it is.
  return t && !t->children ? t->single : nullptr;
}

// Applies the layer and ignore rules to single children, which the object-level filter cannot do
// for a compound. Outside a FilterScope, or when a shape names no collider, the pair is kept.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
  if (!g_filtering) return true;
  Collider* ca = ColliderOfShape(a);
  Collider* cb = ColliderOfShape(b);
  return !ca || !cb || g_filtering->Allowed(ca, cb);
}

// Replaces Bullet's own friction and restitution on a new contact point. Bullet calls it for
// objects flagged CF_CUSTOM_MATERIAL_CALLBACK, which UpdateCollider and RebuildBody both set.
bool MaterialCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  Collider* a = ColliderOf(w0);
  Collider* b = ColliderOf(w1);
  if (!a || !b) return false;
  const PhysicMaterial& ma = a->material();
  const PhysicMaterial& mb = b->material();
  cp.m_combinedFriction =
      PhysicMaterial::Combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine);
  cp.m_combinedRestitution =
      PhysicMaterial::Combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
  return true;
}

// These are global function pointers, so a second world assigns the same values again; g_filtering
// is what tells the worlds apart.
void InstallHooks() {
  gContactAddedCallback = &MaterialCallback;
  gCompoundChildShapePairCallback = &ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

// Counts ancestors: a root gives 0, its child 1. Sync sorts bodies by this number.
int Depth(const Transform* t) {
  int d = 0;
  for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
  return d;
}

// Bullet refuses boxes too large for a moving object, and then stops simulating it.
bool BoxSet(const btCollisionObject& o) { return o.getActivationState() != DISABLE_SIMULATION; }

// A component also counts as dead once its game object is being destroyed, even if it is not
// marked itself. Null is accepted and gives false.
bool Alive(const Component* c) { return c && !c->IsDestroying() && !c->gameObject()->IsDestroying(); }

}  // namespace

float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
  switch (std::max(modeA, modeB)) {
    case PhysicMaterialCombine::Average:
      return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
  }
  // Reached when the mode is none of the listed enumerators; it falls back to the average.
  return (a + b) * 0.5f;
}

// --- Filters ----------------------------------------------------------------------------------

bool detail::FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // Bullet's own test comes first; it also rejects bodies whose joint was added with collision
  // between them turned off.
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  const ObjectTag* ta = TagOf(a);
  const ObjectTag* tb = TagOf(b);
  if (!ta || !tb) return true;
  // Compound children are filtered one by one by the compound hooks.
  if (ta->children || tb->children) return true;
  return !ta->single || !tb->single || impl_->Allowed(ta->single, tb->single);
}

// Decides which pairs exist at all, from facts that do not depend on layers. Layers and ignored
// pairs are left to the later filters, so changing them does not require objects to be added to
// the world again.
bool detail::StructuralFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
  const ObjectTag* t0 = TagOf(o0);
  const ObjectTag* t1 = TagOf(o1);
  if (!t0 || !t1) return true;
  // Two colliders without a body are both fixed in the world, so a pair of them is dropped,
  // triggers included.
  if (!t0->body && !t1->body) return false;
  // Keeps a trigger that rides on a body from pairing with that body's own solid shape.
  if (t0->body && t0->body == t1->body) return false;
  // Two solid objects that the solver cannot push have nothing to resolve. If either is a trigger
  // the pair stays, so a kinematic body can still set off a trigger.
  if (o0->hasContactResponse() && o1->hasContactResponse() && o0->isStaticOrKinematicObject() &&
      o1->isStaticOrKinematicObject())
    return false;
  return true;
}

// Reading one row of the matrix is enough because IgnoreLayerCollision writes both directions. The
// mask keeps the row index within 0 to 31.
bool PhysicsWorld::Impl::Allowed(const Collider* a, const Collider* b) const {
  const int la = a->gameObject()->layer() & 31, lb = b->gameObject()->layer() & 31;
  if (!(layerCollides[la] & (1u << lb))) return false;
  if (!ignorePairs.empty()) {
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    // Pairs are stored with the smaller ID first, so colliders 9 and 4 are looked up as {4, 9}
    // whichever way round they come.
    if (ia > ib) std::swap(ia, ib);
    if (ignorePairs.count({ia, ib})) return false;
  }
  return true;
}

// --- World ------------------------------------------------------------------------------------

void detail::DynamicsWorld::updateAabbs() {
  auto* broadphase = getBroadphase();
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    // Our objects carry a tag; a body's is never trusted (Bullet moves bodies).
    auto* tag = o->getInternalType() == btCollisionObject::CO_COLLISION_OBJECT
                    ? static_cast<ObjectTag*>(o->getUserPointer())
                    : nullptr;
    // Sleeping objects have not moved and keep their box, unless the world is told to refresh all
    // of them.
    if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    // A collider object moves through UpdateCollider, which refreshes the box itself, so a known
    // box is handed back without asking the shape again. The corners are copied first because
    // setAabb writes to the proxy they are read from.
    if (tag && tag->boxKnown && proxy) {
      const btVector3 mn = proxy->m_aabbMin, mx = proxy->m_aabbMax;
      broadphase->setAabb(proxy, mn, mx, m_dispatcher1);
      continue;
    }
    updateSingleAabb(o);
    // If Bullet refused the box, the flag stays false and the box is computed again on a later
    // pass instead of being reused.
    if (tag) tag->boxKnown = BoxSet(*o);
  }
}

PhysicsWorld::Impl::Impl(PhysicsWorld* o)
    : owner(o), dispatcher(&config, this), world(&dispatcher, &broadphase, &solver, &config) {
  InstallHooks();
  // The filter must be in place before anything is added, since Bullet asks it when a pair is
  // formed.
  world.getPairCache()->setOverlapFilterCallback(&structural);
  world.setGravity(ToBt(gravity));
  // All 32 bits set: every layer starts out colliding with every other and with itself.
  for (auto& row : layerCollides) row = ~0u;
}

// Constraints refer to bodies, so joints are taken out first. Components can outlive the world, so
// each rec_ is cleared before the records are freed.
PhysicsWorld::Impl::~Impl() {
  for (auto& jr : joints) {
    DropJoint(*jr);
    jr->j->rec_ = nullptr;
  }
  for (auto& br : bodies) {
    RemoveBodyFromWorld(*br);
    br->rb->rec_ = nullptr;
  }
  for (auto& cr : colliders) {
    if (cr->object) world.removeCollisionObject(cr->object.get());
    cr->c->rec_ = nullptr;
  }
}

// Impl has already let all layers collide when the default matrix is applied on top. With no
// current engine there is nothing to scan and the pending list starts empty.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {
  ApplyDefaultLayerMatrix(*this);
  // Components made before the world was added are picked up now.
  if (Engine* e = Engine::CurrentOrNull())
    for (const auto& go : e->objects())
      for (const auto& c : go->components())
        if (dynamic_cast<Collider*>(c.get()) || dynamic_cast<Rigidbody*>(c.get()) ||
            dynamic_cast<HingeJoint*>(c.get()))
          impl_->pending.emplace_back(c.get());
}

// Defined here, where Impl is a complete type, because the unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Returns null when no engine is current.
PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<PhysicsWorld>() : nullptr;
}

// Only queues the component; its record is made by the next sync. Until then rec_ stays null, so
// code that reaches for a record has to allow for that.
void PhysicsWorld::Register(Component* c) { impl_->pending.emplace_back(c); }

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::set_queriesHitTriggers(bool value) { impl_->queriesHitTriggers = value; }

void PhysicsWorld::set_gravity(Vector3 g) {
  // This copy is kept as well because RebuildBody reads it when it sets up a body later.
  impl_->gravity = g;
  impl_->world.setGravity(ToBt(g));  // bodies without gravity keep none
}

// Clears or sets the bit in both rows so the matrix stays symmetric: ignoring 3 and 5 clears bit 5
// of row 3 and bit 3 of row 5. An index outside 0 to 31 is logged and changes nothing, as the
// shift and the array access would not be valid.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("IgnoreLayerCollision: layer out of range (", a, ", ", b, ")");
    return;
  }
  auto& m = impl_->layerCollides;
  if (ignore) {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  } else {
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  }
  // Pairs that already overlap hold cached contacts made under the old rules, so these are thrown
  // away.
  impl_->CleanAllPairs();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  // An out-of-range layer reads as not ignored, without a log entry.
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !(impl_->layerCollides[a] & (1u << b));
}

// Works on instance IDs, so colliders that have no record yet can be paired here; the set is
// consulted when the filters run.
void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b) {
    Log::Error("IgnoreCollision: a collider is missing");
    return;
  }
  int ia = a->GetInstanceID(), ib = b->GetInstanceID();
  if (ia > ib) std::swap(ia, ib);
  if (ignore)
    impl_->ignorePairs.insert({ia, ib});
  else
    impl_->ignorePairs.erase({ia, ib});
  // A collider may have an object of its own or be part of its body's shape, so cached contacts
  // are dropped in whichever place applies.
  for (Collider* c : {a, b}) {
    if (!c->rec_) continue;
    if (c->rec_->object) impl_->CleanPairsOf(c->rec_->object.get());
    if (c->rec_->owner && c->rec_->owner->body) impl_->CleanPairsOf(c->rec_->owner->body.get());
  }
}

bool PhysicsWorld::GetIgnoreCollision(Collider* a, Collider* b) const {
  if (!a || !b) return false;
  int ia = a->GetInstanceID(), ib = b->GetInstanceID();
  if (ia > ib) std::swap(ia, ib);
  return impl_->ignorePairs.count({ia, ib}) > 0;
}

// Frees the cached algorithm and contacts of each pair of this object but leaves the pairs
// themselves, so the next step filters them anew. An object outside the world has no broadphase
// handle and is skipped.
void PhysicsWorld::Impl::CleanPairsOf(btCollisionObject* o) {
  if (o && o->getBroadphaseHandle())
    world.getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), &dispatcher);
}

void PhysicsWorld::Impl::CleanAllPairs() {
  for (int i = 0; i < world.getNumCollisionObjects(); ++i) CleanPairsOf(world.getCollisionObjectArray()[i]);
}

// --- Registration -----------------------------------------------------------------------------

void PhysicsWorld::Impl::ProcessPending() {
  if (pending.empty()) return;
  // The list is moved out before it is walked, so a component registered meanwhile lands in the
  // member list and waits for the next call.
  auto list = std::move(pending);
  pending.clear();
  // Bodies first, so colliders find their owners.
  for (auto& ref : list) {
    auto* rb = dynamic_cast<Rigidbody*>(ref.get());
    // The rec_ test makes repeats harmless: a component queued twice still gets one record. A ref
    // whose component is gone yields null and is skipped too.
    if (!rb || rb->rec_ || !rb->gameObject()) continue;
    auto br = std::make_unique<BodyRec>();
    br->rb = rb;
    br->tag.body = rb;
    // The empty compound gives Bullet a valid shape before any collider is known. The mass and
    // inertia of 1 below are placeholders that RebuildBody replaces.
    br->empty = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, br->empty.get(), btVector3(1, 1, 1));
    br->body = std::make_unique<btRigidBody>(info);
    br->body->setUserPointer(&br->tag);
    // Velocities set before the body existed are handed over here; RebuildBody reads them back
    // from the Bullet body and so carries them into the first step.
    br->body->setLinearVelocity(ToBt(rb->pendingVelocity_));
    br->body->setAngularVelocity(ToBtRaw(rb->pendingAngularVelocity_));
    rb->rec_ = br.get();
    bodies.push_back(std::move(br));
    bodyOrderDirty = true;
    // Makes each collider and joint look up its body again, since a new body may now be the
    // nearest one.
    ++bodiesVersion;
  }
  for (auto& ref : list) {
    Component* c = ref.get();
    if (!c || !c->gameObject()) continue;
    if (auto* col = dynamic_cast<Collider*>(c); col && !col->rec_) {
      auto cr = std::make_unique<ColliderRec>();
      cr->c = col;
      col->rec_ = cr.get();
      colliders.push_back(std::move(cr));
    } else if (auto* j = dynamic_cast<HingeJoint*>(c); j && !j->rec_) {
      auto jr = std::make_unique<JointRec>();
      jr->j = j;
      j->rec_ = jr.get();
      joints.push_back(std::move(jr));
    }
  }
}

// Takes a component out of Bullet before its record is freed, because the world, the compounds and
// the constraints all hold raw pointers into these records.
void PhysicsWorld::Impl::Forget(Component* c) {
  if (auto* col = CachedCast<Collider>(c); col && col->rec_) {
    ColliderRec* cr = col->rec_;
    if (cr->object) world.removeCollisionObject(cr->object.get());
    // The body may be using this collider's shape. Detaching leaves the body dirty, so the next
    // sync rebuilds it without the collider.
    if (cr->owner) DetachShapes(*cr->owner);
    for (auto it = ignorePairs.begin(); it != ignorePairs.end();)
      it = (it->first == col->GetInstanceID() || it->second == col->GetInstanceID()) ? ignorePairs.erase(it)
                                                                                     : ++it;
    col->rec_ = nullptr;
    std::erase_if(colliders, [cr](const auto& p) { return p.get() == cr; });
  } else if (auto* rb = CachedCast<Rigidbody>(c); rb && rb->rec_) {
    BodyRec* br = rb->rec_;
    DropJointsOf(*br);
    // Cleared so that no joint keeps a pointer to the freed record, which could compare equal to a
    // later record placed at the same address.
    for (auto& jr : joints) {
      if (jr->a == br) jr->a = nullptr;
      if (jr->b == br) jr->b = nullptr;
    }
    RemoveBodyFromWorld(*br);
    for (auto& cr : colliders)
      if (cr->owner == br) {
        // Must be null before the record goes, or the next UpdateCollider would detach shapes from
        // a freed body.
        cr->owner = nullptr;
        cr->shapeVersion = ~0u;  // rebuilt as a static collider (or dropped) at the next sync
      }
    rb->rec_ = nullptr;
    std::erase_if(bodies, [br](const auto& p) { return p.get() == br; });
    ++bodiesVersion;
    for (auto& cr : colliders)
      if (cr->attached == rb) cr->attached = nullptr;
  } else if (auto* j = CachedCast<HingeJoint>(c); j && j->rec_) {
    JointRec* jr = j->rec_;
    DropJoint(*jr);
    j->rec_ = nullptr;
    std::erase_if(joints, [jr](const auto& p) { return p.get() == jr; });
  }
}

void PhysicsWorld::OnComponentDestroyed(Component* c) { impl_->Forget(c); }

// --- Sync -------------------------------------------------------------------------------------

void PhysicsWorld::Sync() { impl_->Sync(); }

void PhysicsWorld::Impl::Sync() {
  // A call that arrives while a sync is running returns at once, so the record vectors are not
  // walked twice at the same time.
  if (syncing) return;
  syncing = true;
  ProcessPending();
  if (bodyOrderDirty) {
    // Parents before children, so writing a child's pose back is not undone by its parent's.
    for (auto& br : bodies) br->depth = Depth(br->rb->transform());
    // A stable sort keeps bodies of equal depth in the order they had.
    std::stable_sort(bodies.begin(), bodies.end(),
                     [](const auto& x, const auto& y) { return x->depth < y->depth; });
    bodyOrderDirty = false;
  }
  for (auto& cr : colliders)
    if (!Settled(*cr)) UpdateCollider(*cr);
  for (auto& br : bodies) UpdateBody(*br);
  for (auto& jr : joints) UpdateJoint(*jr);
  syncing = false;
}

// Whether UpdateCollider would find nothing to do: most colliders, at most steps. The same tests,
// in the same terms, without its set-up.
bool PhysicsWorld::Impl::Settled(const ColliderRec& cr) const {
  const Collider* c = cr.c;
  const GameObject* go = c->gameObject();
  // These tests come first because the cached attached body can be relied on only while the
  // hierarchy and the set of bodies are unchanged.
  if (go->transform()->version() != cr.transformSeen || cr.bodiesSeen != bodiesVersion) return false;
  const bool active = c->enabled() && go->activeInHierarchy() && Alive(c);
  BodyRec* owner = nullptr;
  if (active && cr.attached && cr.attached->rec_ && Alive(cr.attached)) owner = cr.attached->rec_;
  // An inactive collider is stored with zero scale. For an active one the scale needs no test,
  // since a change would show in the transform version above.
  return active == cr.active && owner == cr.owner && c->isTrigger() == cr.trigger &&
         c->shapeVersion() == cr.shapeVersion && (active || cr.scale == Vector3{}) && go->layer() == cr.layer;
}

// Has two paths: a change of activity, owner, trigger state, shape or scale discards the shape and
// builds it anew, while a mere move or layer change updates what is there.
void PhysicsWorld::Impl::UpdateCollider(ColliderRec& cr) {
  Collider* c = cr.c;
  GameObject* go = c->gameObject();
  Transform* t = go->transform();
  const bool active = c->enabled() && go->activeInHierarchy() && Alive(c);
  // An unchanged transform has kept its parents, scale and pose (the body it moves with is itself
  // or a parent, so that body has not moved either).
  const bool moved = t->version() != cr.transformSeen;
  cr.transformSeen = t->version();
  // Looking the body up walks components; do it only when the hierarchy or the bodies changed.
  std::size_t chain = cr.chain;
  if (moved) {
    chain = 0;
    // Folds the addresses of the transform and its ancestors into one number, so reparenting at
    // any level shows up. With addresses A and parent B the result is A * 31 + B, which also
    // depends on their order.
    for (const Transform* p = t; p; p = p->parent()) chain = chain * 31 + reinterpret_cast<std::uintptr_t>(p);
  }
  if (chain != cr.chain || cr.bodiesSeen != bodiesVersion) {
    cr.chain = chain;
    cr.bodiesSeen = bodiesVersion;
    cr.attached = c->attachedRigidbody();
  }
  BodyRec* owner = nullptr;
  if (active && cr.attached && cr.attached->rec_ && Alive(cr.attached)) owner = cr.attached->rec_;
  // lossyScale is asked for only when the transform moved or the collider was inactive before;
  // otherwise the stored scale still holds.
  const Vector3 scale = !active ? Vector3{} : !moved && cr.active ? cr.scale : t->lossyScale();
  const bool trigger = c->isTrigger();

  // A solid on a body gets its pose in the body's frame, others get a world pose. With an unturned
  // body at (10, 0, 0) and a child collider at (10, 2, 0), p is (0, 2, 0). On the body's own
  // object the result is exactly zero and identity, which RebuildBody's exact comparison relies
  // on.
  auto poseNow = [&](Vector3& p, Quaternion& q) {
    if (owner && go != owner->rb->gameObject() && !trigger) {
      Transform* bt = owner->rb->transform();
      const Quaternion inv = bt->rotation().Inverse();
      q = inv * t->rotation();
      p = inv * (t->position() - bt->position());
    } else if (owner && !trigger) {
      p = {};
      q = Quaternion::identity();
    } else {
      p = t->position();
      q = t->rotation();
    }
  };
  // Bullet places a shape by its own origin, so the shape's centre offset is turned with the
  // collider and added.
  auto ownPose = [&](Vector3 p, Quaternion q) { return Pose(p + q * cr.shape.center, q); };

  if (active != cr.active || owner != cr.owner || trigger != cr.trigger ||
      c->shapeVersion() != cr.shapeVersion || !(scale == cr.scale)) {
    // The Bullet object points at the old shape, so it leaves the world before that shape is freed
    // below.
    if (cr.object) {
      world.removeCollisionObject(cr.object.get());
      cr.object.reset();
    }
    if (cr.owner) DetachShapes(*cr.owner);  // its shape is about to go
    // Set for triggers as well as solids; the new owner is rebuilt later in the same sync.
    if (owner) owner->dirty = true;
    cr.active = active;
    cr.owner = owner;
    cr.trigger = trigger;
    cr.shapeVersion = c->shapeVersion();
    cr.scale = scale;
    cr.layer = go->layer();
    cr.shape = ShapeData{};
    // The stored state already says inactive with zero scale, so Settled can skip this collider
    // from now on.
    if (!active) return;
    c->BuildShape(cr.shape, scale, owner != nullptr);
    if (!cr.shape.shape) return;
    // This is how ColliderOfShape and the compound hooks get from a child shape back to its
    // collider.
    cr.shape.shape->setUserPointer(c);
    poseNow(cr.pos, cr.rot);
    if (owner && !trigger) return;  // part of the body's shape
    cr.object = std::make_unique<btCollisionObject>();
    cr.object->setCollisionShape(cr.shape.shape.get());
    cr.object->setWorldTransform(ownPose(cr.pos, cr.rot));
    // The body is recorded even though the trigger has its own object, so the structural filter
    // can recognise a trigger meeting its own body.
    cr.tag = ObjectTag{owner ? owner->rb : nullptr, c, nullptr};
    cr.object->setUserPointer(&cr.tag);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (owner) {
      // A trigger riding on a body: moved with it, never asleep, never pushing.
      flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
      cr.object->setActivationState(DISABLE_DEACTIVATION);
    }
    cr.object->setCollisionFlags(flags);
    // The group and mask let everything through because the structural filter set on the pair
    // cache decides in their place.
    world.addCollisionObject(cr.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    return;
  }
  if (!active || !cr.shape.shape) return;

  Vector3 p;
  Quaternion q;
  if (moved) poseNow(p, q);
  // A new transform version does not have to mean a new pose: when a parent body moves, a solid
  // child keeps the same pose relative to it, and the body is not rebuilt.
  if (moved && !(p == cr.pos && q == cr.rot)) {
    cr.pos = p;
    cr.rot = q;
    if (cr.object) {
      cr.object->setWorldTransform(ownPose(p, q));
      // Has to be done here, because updateAabbs reuses a known box without looking at the
      // object's transform.
      world.updateSingleAabb(cr.object.get());
      cr.tag.boxKnown = BoxSet(*cr.object);
    } else if (cr.owner) {
      // The collider's offset is baked into the body's shape, centre of mass and inertia, so the
      // body has to be rebuilt.
      cr.owner->dirty = true;
    }
  }
  // Bullet knows nothing of our layers, so dropping cached contacts is enough and the shape can
  // stay.
  if (go->layer() != cr.layer) {
    cr.layer = go->layer();
    if (cr.object) CleanPairsOf(cr.object.get());
    if (cr.owner) CleanPairsOf(cr.owner->body.get());
  }
}

// Bullet puts a body's origin at its centre of mass. With the transform at (0, 1, 0), com (0, 0.5,
// 0) and a half turn about z, the Bullet origin is (0, 0.5, 0). PostStep does the reverse.
btTransform PhysicsWorld::Impl::BodyPoseFromTransform(const BodyRec& br) const {
  Transform* t = br.rb->transform();
  const Quaternion q = t->rotation();
  return Pose(t->position() + q * br.com, q);
}

void PhysicsWorld::Impl::DetachShapes(BodyRec& br) {
  // Out of the world and on the empty shape until rebuilt, so no freed collider shape is reached.
  DropJointsOf(br);
  RemoveBodyFromWorld(br);
  br.body->setCollisionShape(br.empty.get());
  br.compound.reset();
  br.solids.clear();
  br.tag.single = nullptr;
  // An empty child list rather than null, so a lookup on this body cannot name a collider that has
  // gone.
  br.tag.children = &br.solids;
  br.dirty = true;
}

// May be called repeatedly thanks to the flag. Joints are not touched here; callers drop them
// first, since a constraint refers to the body.
void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRec& br) {
  if (!br.inWorld) return;
  world.removeRigidBody(br.body.get());
  br.inWorld = false;
}

// Recomputes everything Bullet holds for a body from the component and its collider records.
// Leaving the world and joining it again also makes the structural filter judge its pairs afresh,
// which matters when the body turns kinematic or back.
void PhysicsWorld::Impl::RebuildBody(BodyRec& br) {
  Rigidbody* rb = br.rb;
  btRigidBody* body = br.body.get();
  // Read before the properties are reset, so a rebuild does not stop a moving body.
  const btVector3 v = body->getLinearVelocity(), w = body->getAngularVelocity();
  RemoveBodyFromWorld(br);

  // Solid colliders of this body, with their offsets in the body's frame.
  struct Part {
    ColliderRec* cr;
    Vector3 offset;  // shape origin relative to the transform origin, rotated frame
    Vector3 mass;    // volume centre, same space
  };
  std::vector<Part> parts;
  for (auto& cr : colliders)
    if (cr->owner == &br && cr->active && !cr->trigger && cr->shape.shape)
      parts.push_back(
          {cr.get(), cr->pos + cr->rot * cr->shape.center, cr->pos + cr->rot * cr->shape.massCenter});

  Vector3 com{};
  float volume = 0;
  for (auto& p : parts) volume += p.cr->shape.volume;
  if (rb->hasCustomCenterOfMass()) {
    com = rb->customCenterOfMass();
  } else if (volume > 0) {
    // Each part pulls in proportion to its volume: volumes 1 and 3 centred at x = 0 and x = 4 give
    // 0.25 * 0 + 0.75 * 4 = 3. With no volume and no custom value the centre stays at the
    // transform origin.
    for (auto& p : parts) com += p.mass * (p.cr->shape.volume / volume);
  }
  br.com = com;

  const bool kinematic = rb->isKinematic();
  // Bullet takes zero mass to mean immovable, so kinematic bodies get it and dynamic ones are held
  // just above it.
  const float mass = kinematic ? 0.0f : std::max(rb->mass(), 1e-7f);
  btVector3 inertia(0, 0, 0);
  br.solids.clear();
  br.compound.reset();
  // One collider on the body's own object, unturned and centred on the centre of mass (a ragdoll
  // part): the body carries its shape itself, without a compound around it.
  const bool direct = parts.size() == 1 && parts[0].cr->c->gameObject() == rb->gameObject() &&
                      parts[0].offset == com && parts[0].cr->rot == Quaternion::identity();
  btCollisionShape* shape = br.empty.get();
  // The collider's shape is used as it is. The tag then names that one collider and has no child
  // list, which moves filtering from the compound hooks to the dispatcher.
  if (direct) {
    shape = parts[0].cr->shape.shape.get();
    br.solids.push_back(parts[0].cr->c);
    br.tag.single = parts[0].cr->c;
    br.tag.children = nullptr;
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
  } else {
    // The flag asks for a tree over the children, used from five parts up.
    br.compound = std::make_unique<btCompoundShape>(parts.size() > 4);
    for (auto& p : parts) {
      // Offsets are taken from the centre of mass because that is where the Bullet body has its
      // origin.
      br.compound->addChildShape(btTransform(ToBt(p.cr->rot), ToBt(p.offset - com)), p.cr->shape.shape.get());
      // Filled in the same order as the compound's children, so a child's index is also the index
      // of its collider.
      br.solids.push_back(p.cr->c);
      if (mass > 0 && volume > 0) {
        const float m = mass * p.cr->shape.volume / volume;
        btVector3 li;
        p.cr->shape.shape->calculateLocalInertia(m, li);
        // Parallel axis rule: a part away from the centre adds its mass times the squared distance
        // from each axis. With m = 3 and d = (0, 2, 0) that adds (12, 0, 12) to the part's own
        // inertia.
        const btVector3 d = ToBt(p.offset - com);
        inertia += li + btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                  d.x() * d.x() + d.y() * d.y()) *
                            m;
      }
    }
    if (parts.empty() && mass > 0) inertia = btVector3(1, 1, 1) * (mass * 0.01f);  // a 10 cm ball, roughly
    shape = br.compound.get();
    br.tag.single = nullptr;
    br.tag.children = &br.solids;
  }
  body->setCollisionShape(shape);

  int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  body->setMassProps(mass, inertia);
  // Bullet's damping is a fraction, so a drag of 2.5 is taken as 1.
  body->setDamping(std::clamp(rb->drag(), 0.0f, 1.0f), std::clamp(rb->angularDrag(), 0.0f, 1.0f));
  const auto c = rb->constraints();
  using RC = RigidbodyConstraints;
  // A factor of 0 cancels motion along that world axis, and 1 leaves it free.
  body->setLinearFactor(btVector3(Has(c, RC::FreezePositionX) ? 0 : 1, Has(c, RC::FreezePositionY) ? 0 : 1,
                                  Has(c, RC::FreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3(Has(c, RC::FreezeRotationX) ? 0 : 1, Has(c, RC::FreezeRotationY) ? 0 : 1,
                                   Has(c, RC::FreezeRotationZ) ? 0 : 1));
  if (rb->useGravity())
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(rb->useGravity() && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
  // Fast small bodies (thrown weapons) must not pass through thin ground.
  btVector3 mn, mx;
  shape->getAabb(btTransform::getIdentity(), mn, mx);
  // Half the smaller of the x and y extents: a shape 0.2 by 1 gives a threshold of 0.1 and a swept
  // sphere of 0.08. A threshold of 0, used for kinematic and empty bodies, turns the swept test
  // off.
  const btScalar inner = parts.empty() ? 0 : 0.5f * std::min(mx.x() - mn.x(), mx.y() - mn.y());
  body->setCcdMotionThreshold(kinematic ? 0 : inner);
  body->setCcdSweptSphereRadius(inner * 0.8f);

  const btTransform pose = BodyPoseFromTransform(br);
  body->setWorldTransform(pose);
  // Matches the interpolation pose to the new one, so the jump is not read as motion. The world
  // inertia depends on the orientation and is refreshed right after.
  body->setInterpolationWorldTransform(pose);
  body->updateInertiaTensor();
  // The kept velocity is multiplied by the factors so that an axis frozen just now does not go on
  // moving.
  body->setLinearVelocity(kinematic ? btVector3(0, 0, 0) : v * body->getLinearFactor());
  body->setAngularVelocity(kinematic ? btVector3(0, 0, 0) : w * body->getAngularFactor());
  // Forced, because the ordinary setter does not leave DISABLE_DEACTIVATION once it is set, and a
  // body that stops being kinematic must be able to sleep again.
  if (kinematic)
    body->forceActivationState(DISABLE_DEACTIVATION);
  else if (br.kinematic || body->getActivationState() == DISABLE_DEACTIVATION)
    body->forceActivationState(ACTIVE_TAG);
  if (!kinematic) body->activate(true);
  br.kinematic = kinematic;
  world.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // addRigidBody resets gravity of bodies that take the world's.
  if (!rb->useGravity() || kinematic) body->setGravity(btVector3(0, 0, 0));
  br.inWorld = true;
  br.dirty = false;
  br.propsVersion = rb->propsVersion();
  // UpdateJoint compares this number and rebuilds a joint whose body has been rebuilt.
  ++br.generation;
  // Records the pose just used, so UpdateBody does not take it for a teleport at the next sync.
  NotePose(br);
}

// Remembers the pose and version that Bullet and the transform agree on. UpdateBody treats a later
// difference as a move made from outside the simulation.
void PhysicsWorld::Impl::NotePose(BodyRec& br) {
  const Transform* t = br.rb->transform();
  if (t->parent()) {
    br.lastPos = t->position();
    br.lastRot = t->rotation();
  } else {
    // A root's world pose is its local one: no need to bring its matrix up to date.
    br.lastPos = t->localPosition();
    br.lastRot = t->localRotation();
  }
  br.transformSeen = t->version();
}

void PhysicsWorld::Impl::TeleportFromTransform(BodyRec& br) {
  btRigidBody* body = br.body.get();
  const btTransform pose = BodyPoseFromTransform(br);
  body->setWorldTransform(pose);
  body->updateInertiaTensor();
  // For a kinematic body the old interpolation pose is left in place, because Bullet derives its
  // velocity from the distance between the two poses. A dynamic body just jumps, keeping its
  // velocity, and is woken.
  if (!br.kinematic) {
    body->setInterpolationWorldTransform(pose);
    body->activate(true);
  }
  if (br.inWorld) world.updateSingleAabb(body);
  NotePose(br);
}

void PhysicsWorld::Impl::UpdateBody(BodyRec& br) {
  Rigidbody* rb = br.rb;
  const bool active = rb->gameObject()->activeInHierarchy() && Alive(rb);
  // The record survives while the body is inactive. Clearing br.active makes the next activation
  // mark it dirty and rebuild it.
  if (!active) {
    if (br.inWorld) {
      DropJointsOf(br);
      RemoveBodyFromWorld(br);
    }
    br.active = false;
    return;
  }
  if (!br.active) {
    br.active = true;
    br.dirty = true;
  }
  if (br.dirty || br.propsVersion != rb->propsVersion()) {
    // Constraints come off before the body leaves the world; UpdateJoint makes them again later in
    // the same sync.
    DropJointsOf(br);
    RebuildBody(br);
    return;
  }
  Transform* t = rb->transform();
  if (t->version() == br.transformSeen) return;
  br.transformSeen = t->version();
  // The version is only a hint: writing the same pose again, or a change elsewhere in the
  // hierarchy, raises it without moving the body.
  if (!(t->position() == br.lastPos) || !(t->rotation() == br.lastRot)) TeleportFromTransform(br);
}

// --- Joints -----------------------------------------------------------------------------------

void PhysicsWorld::Impl::DropJoint(JointRec& jr) {
  if (!jr.c) return;
  // The world holds a raw pointer to the constraint, so it is removed before being freed.
  world.removeConstraint(jr.c.get());
  jr.c.reset();
}

void PhysicsWorld::Impl::DropJointsOf(BodyRec& br) {
  for (auto& jr : joints)
    if (jr->c && (jr->a == &br || jr->b == &br)) DropJoint(*jr);
}

void PhysicsWorld::Impl::UpdateJoint(JointRec& jr) {
  HingeJoint* j = jr.j;
  const bool active = j->gameObject()->activeInHierarchy() && Alive(j);
  // Looking the body up walks components; do it only when the bodies changed.
  if (jr.bodiesSeen != bodiesVersion) {
    jr.bodiesSeen = bodiesVersion;
    jr.ownBody = j->GetComponent<Rigidbody>();
  }
  Rigidbody* ra = jr.ownBody.get();
  Rigidbody* rbB = j->connectedBody();
  BodyRec* a = active && ra && ra->rec_ && ra->rec_->inWorld ? ra->rec_ : nullptr;
  BodyRec* b = rbB && rbB->rec_ && rbB->rec_->inWorld && Alive(rbB) ? rbB->rec_ : nullptr;
  // The joint's own body must be in the world. Without a connected body the joint hangs on the
  // world; a connected body that is named but out of the world, or the same body on both sides,
  // leaves no constraint.
  const bool usable = a && (!rbB || b) && a != b;
  // The generations catch a body that is the same record but was rebuilt, with a possibly
  // different centre of mass.
  if (jr.c && usable && jr.a == a && jr.b == b && jr.genA == a->generation &&
      (!b || jr.genB == b->generation) && jr.version == j->version())
    return;
  DropJoint(jr);
  // A mere rebuild of a body keeps the stored anchor and reference orientation, so the hinge angle
  // is still measured from where it began. Editing the joint or changing the connected body starts
  // a new reference.
  if (jr.version != j->version() || jr.b != b) jr.anchored = false;
  jr.a = a;
  jr.b = b;
  jr.version = j->version();
  if (!usable) return;
  jr.genA = a->generation;
  jr.genB = b ? b->generation : 0;

  Transform* ta = a->rb->transform();
  const Vector3 pivotWorld = ta->TransformPoint(j->anchor());
  Vector3 axisWorld = ta->TransformDirection(j->axis());
  // An axis of almost no length has no direction to normalise, so forward is used in its place.
  if (axisWorld.sqrMagnitude() < 1e-12f) axisWorld = Vector3::forward();
  axisWorld = axisWorld.normalized();
  if (!jr.anchored) {
    // Automatic anchoring stores where the pivot lies now: in the connected body's local space, or
    // in world space when there is none.
    if (j->autoConfigureConnectedAnchor())
      jr.connectedAnchor = b ? b->rb->transform()->InverseTransformPoint(pivotWorld) : pivotWorld;
    else
      jr.connectedAnchor = j->connectedAnchor();
    // The orientation of A relative to B at anchoring time; this is the hinge's zero angle.
    jr.refRel = b ? b->rb->transform()->rotation().Inverse() * ta->rotation() : ta->rotation();
    jr.anchored = true;
  }
  // The hinge frame in world space: z along the axis, x any perpendicular.
  const btVector3 z = ToBtRaw(axisWorld);
  btVector3 x, y;
  btPlaneSpace1(z, x, y);
  // The constructor takes rows, so listing the x components first puts the three axes in the
  // columns.
  btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  const btTransform frameWorldA(basis, ToBt(pivotWorld));
  const btTransform frameInA = a->body->getCenterOfMassTransform().inverse() * frameWorldA;
  // The connected side's frame is where A's frame sits when A is at its reference orientation.
  const Quaternion rotB = b ? b->rb->transform()->rotation() : Quaternion::identity();
  const Quaternion refA = rotB * jr.refRel;
  // Undoes whatever A has turned since anchoring. If A is now 30 degrees past its reference, the
  // connected side's frame is turned back by 30 and the hinge reads 30 degrees, not zero, so the
  // limits keep their meaning.
  const btMatrix3x3 basisRef = btMatrix3x3(ToBt(refA * ta->rotation().Inverse())) * basis;
  if (b) {
    const Vector3 pivotB = b->rb->transform()->TransformPoint(jr.connectedAnchor);
    const btTransform frameInB =
        b->body->getCenterOfMassTransform().inverse() * btTransform(basisRef, ToBt(pivotB));
    jr.c = std::make_unique<btHingeConstraint>(*a->body, *b->body, frameInA, frameInB);
  } else {
    // This constructor derives the world-side frame from A's present pose; the next statement
    // overwrites it with the stored anchor and reference.
    jr.c = std::make_unique<btHingeConstraint>(*a->body, frameInA);
    // Anchored to the world at the connected anchor, at the reference orientation.
    jr.c->getFrameOffsetB() = btTransform(basisRef, ToBt(jr.connectedAnchor));
  }
  if (j->useLimits())
    jr.c->setLimit(j->limits().min * Mathf::Deg2Rad, j->limits().max * Mathf::Deg2Rad);
  else
    jr.c->setLimit(1, -1);  // low above high: free
  // Bullet's stops give way under a ragdoll's load at the default error reduction.
  jr.c->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f);
  // The second argument turns off collision between the two linked bodies.
  world.addConstraint(jr.c.get(), !j->enableCollision());
  // Contacts cached before the joint existed would otherwise linger between the linked bodies.
  if (!j->enableCollision()) {
    CleanPairsOf(a->body.get());
    if (b) CleanPairsOf(b->body.get());
  }
}

// --- Step -------------------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(float dt) {
  Impl& m = *impl_;
  m.Sync();
  // The solver changes velocities on impact, so the values from before the step are saved for the
  // relative velocity reported with a collision.
  for (auto& br : m.bodies) {
    if (!br->inWorld) continue;
    const btRigidBody* b = br->body.get();
    br->preVel = FromBt(b->getLinearVelocity());
    br->preAngVel = FromBtRaw(b->getAngularVelocity());
    br->preCom = FromBt(b->getCenterOfMassPosition());
  }
  {
    FilterScope scope(&m);
    // Zero substeps makes Bullet advance by exactly dt in one step, without collecting leftover
    // time or interpolating.
    m.world.stepSimulation(dt, 0, dt);
  }
  // Transforms are written before contacts are dispatched, so behaviours see the poses after the
  // step.
  m.PostStep();
  m.DispatchContacts();
}

void PhysicsWorld::Impl::RefreshAabbs() {
  // PostStep marks the boxes stale, and they are brought up to date here when called, at most once
  // per step.
  if (!aabbsStale) return;
  world.updateAabbs();
  aabbsStale = false;
}

void PhysicsWorld::Impl::PostStep() {
  moved.clear();
  for (auto& br : bodies) {
    if (!br->inWorld || br->kinematic) continue;
    btRigidBody* body = br->body.get();
    if (!body->isActive()) continue;
    const float maxW = br->rb->maxAngularVelocity();
    const btVector3 w = body->getAngularVelocity();
    // Scales the vector without turning it: a spin of 20 with a limit of 5 is multiplied by 0.25.
    if (w.length2() > maxW * maxW) body->setAngularVelocity(w * (maxW / w.length()));
    const btTransform& pose = body->getWorldTransform();
    const Quaternion q = FromBt(pose.getRotation());
    // Goes from the centre of mass back to the transform origin, the reverse of
    // BodyPoseFromTransform.
    const Vector3 p = FromBt(pose.getOrigin()) - q * br->com;
    // The body's solid colliders ride on it: moving the body leaves nothing of theirs to sync,
    // so those already in sync stay so. (Looking again would find the same pose relative to the
    // body only up to rounding, and rebuild the body for nothing.) Triggers are not solids: they
    // are moved at the next sync.
    for (Collider* c : br->solids)
      if (ColliderRec* cr = c->rec_) cr->inSync = cr->transformSeen == c->transform()->version();
    br->rb->transform()->SetPositionAndRotation(p, q);
    // Adopts the version the move has just produced, but only for colliders that were up to date
    // before it; one changed from outside keeps its old number and is still synced.
    for (Collider* c : br->solids)
      if (ColliderRec* cr = c->rec_; cr && cr->inSync) cr->transformSeen = c->transform()->version();
    moved.push_back(br.get());
  }
  // Done after all bodies are written, because writing a parent raises the versions of its
  // children.
  for (BodyRec* br : moved) NotePose(*br);
  aabbsStale = true;
}

namespace {

// Messages go to the object of the body that owns the collider, or to the collider's own object
// when it has no body.
GameObject* ReceiverOf(const Collider* c) {
  Rigidbody* rb = c->rec_ && c->rec_->owner ? c->rec_->owner->rb : nullptr;
  return rb ? rb->gameObject() : c->gameObject();
}

// Pairs whose objects have no behaviours are not tracked at all.
bool Listens(Collider* c) {
  ColliderRec* cr = c->rec_;
  if (!cr) return false;
  const auto& comps = ReceiverOf(c)->components();
  const Component* last = comps.empty() ? nullptr : comps.back().get();
  // The answer is cached and worked out again when the number of components or the last one
  // differs.
  if (comps.size() != cr->listenSize || last != cr->listenLast) {
    cr->listenSize = comps.size();
    cr->listenLast = last;
    cr->listens = false;
    for (const auto& comp : comps)
      if (CachedCast<Behaviour>(comp.get())) cr->listens = true;
  }
  return cr->listens;
}

}  // namespace

void PhysicsWorld::Impl::DispatchContacts() {
  std::map<PairKey, PairContacts> now;
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* mf = dispatcher.getManifoldByIndexInternal(i);
    const int count = mf->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = mf->getBody0();
    const btCollisionObject* o1 = mf->getBody1();
    const ObjectTag* t0 = TagOf(o0);
    const ObjectTag* t1 = TagOf(o1);
    if (!t0 || !t1) continue;
    // One side without contact response is enough to make the pair a trigger pair.
    const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
    // Whether either side listens, asked once per pair of colliders met in this manifold (once
    // per manifold unless a side is a compound).
    Collider* seen0 = nullptr;
    Collider* seen1 = nullptr;
    bool heard = false;
    for (int k = 0; k < count; ++k) {
      const btManifoldPoint& pt = mf->getContactPoint(k);
      // A point 0.02 apart is ignored, one 0.005 apart counts, and an overlapping one has a
      // negative distance and counts too.
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* c0 = t0->Lookup(pt.m_index0);
      Collider* c1 = t1->Lookup(pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      if (c0 != seen0 || c1 != seen1) {
        seen0 = c0;
        seen1 = c1;
        heard = Listens(c0) || Listens(c1);
      }
      if (!heard) continue;
      // Bullet may list the bodies in either order. Sorting by ID gives the pair one key, so it is
      // recognised from step to step, and contacts from several manifolds gather in one entry.
      const bool swap = c0->GetInstanceID() > c1->GetInstanceID();
      Collider* a = swap ? c1 : c0;
      Collider* b = swap ? c0 : c1;
      auto [it, fresh] = now.try_emplace(PairKey{a->GetInstanceID(), b->GetInstanceID()});
      PairContacts& pc = it->second;
      // Each side is told the point on the other's surface.
      const Vector3 onA = FromBt(swap ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
      const Vector3 onB = FromBt(swap ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
      const Vector3 point = onB;
      // Bullet's normal points from its second body to its first. Changing the sign on a swap
      // keeps it pointing at a.
      const Vector3 normalToA = FromBtRaw(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);  // towards body0
      // Set from the first contact met; later points of the same pair add to the lists but not to
      // the velocity.
      if (fresh) {
        pc.state = PairState{a, b, trigger};
        auto velAt = [&](Collider* c) {
          const BodyRec* owner = c->rec_ ? c->rec_->owner : nullptr;
          if (!owner || !owner->inWorld) return Vector3{};
          const BodyRec& br = *owner;
          if (br.kinematic) return FromBt(br.body->getLinearVelocity());
          // Speed of the body at the contact point. A spin of (0, 0, 2) at an arm of (1, 0, 0)
          // adds (0, 2, 0) to the linear velocity.
          return br.preVel + Vector3::Cross(br.preAngVel, point - br.preCom);
        };
        pc.relVelAB = velAt(b) - velAt(a);
      }
      // Trigger pairs need only be known to touch, so no points are kept for them.
      if (!trigger) {
        pc.points.push_back({onB, normalToA, a, b, pt.getDistance() * kScale});
        pc.pointsOnA.push_back(onA);
      }
    }
  }

  // Collect every notification first; then deliver, checking each receiver is still alive.
  struct Event {
    enum Kind { Enter, Stay, Exit } kind;
    bool trigger;
    Ref<Collider> self, other;
    Collision collision;
  };
  std::vector<Event> events;
  auto bodyOf = [](Collider* c) { return c->rec_ && c->rec_->owner ? c->rec_->owner->rb : nullptr; };
  auto add = [&](Event::Kind kind, const PairState& s, const PairContacts* pc) {
    // Each side gets its own event if it listens, with the collision described from its point of
    // view.
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? s.a.get() : s.b.get();
      Collider* other = side == 0 ? s.b.get() : s.a.get();
      if (!Listens(self)) continue;
      Event e{kind, s.trigger, self, other, {}};
      if (!s.trigger) {
        Collision& col = e.collision;
        col.collider = other;
        col.rigidbody = bodyOf(other);
        col.gameObject = other->gameObject();
        col.transform = other->transform();
        if (pc) {
          col.relativeVelocity = side == 0 ? pc->relVelAB : -pc->relVelAB;
          for (size_t i = 0; i < pc->points.size(); ++i) {
            ContactPoint cp = pc->points[i];
            // Points are stored as a sees them. For b the point on the other surface is taken, the
            // normal is reversed and the two colliders trade places.
            if (side == 1) {
              cp.point = pc->pointsOnA[i];
              cp.normal = -cp.normal;
              std::swap(cp.thisCollider, cp.otherCollider);
            }
            col.contacts.push_back(cp);
          }
        }
      }
      events.push_back(std::move(e));
    }
  };
  // A pair already touching after the previous step gets Stay, a new one Enter.
  for (auto& [key, pc] : now) add(touching.count(key) ? Event::Stay : Event::Enter, pc.state, &pc);
  for (auto& [key, s] : touching) {
    if (now.count(key)) continue;
    // A pair that ended because a collider went away (destroyed, disabled) ends silently.
    Collider* a = s.a.get();
    Collider* b = s.b.get();
    if (!a || !b || !a->rec_ || !b->rec_ || !a->rec_->active || !b->rec_->active) continue;
    // No contacts remain at this moment, so an exit collision carries neither points nor a
    // relative velocity.
    add(Event::Exit, s, nullptr);
  }
  // The set is replaced before any behaviour runs, so it already describes this step while
  // callbacks change the scene.
  touching.clear();
  for (auto& [key, pc] : now) touching.emplace(key, pc.state);

  for (Event& e : events) {
    Collider* self = e.self.get();
    if (!self || !e.other.get()) continue;
    GameObject* receiver = ReceiverOf(self);
    // Copied into refs because a callback may add or destroy components while the list is walked.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : receiver->GetComponents<Behaviour>()) targets.emplace_back(b);
    for (auto& ref : targets) {
      Behaviour* b = ref.get();
      // Checked again before each call, since an earlier behaviour in this loop may have destroyed
      // this one or either collider.
      if (!b || b->IsDestroying() || b->gameObject()->IsDestroying() || !e.self.get() || !e.other.get())
        continue;
      if (e.trigger) {
        Collider* other = e.other.get();
        if (e.kind == Event::Enter)
          b->OnTriggerEnter(other);
        else if (e.kind == Event::Stay)
          b->OnTriggerStay(other);
        else
          b->OnTriggerExit(other);
      } else {
        if (e.kind == Event::Enter)
          b->OnCollisionEnter(e.collision);
        else if (e.kind == Event::Stay)
          b->OnCollisionStay(e.collision);
        else
          b->OnCollisionExit(e.collision);
      }
    }
  }
}

}  // namespace engine
