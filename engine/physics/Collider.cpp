/*
 * Gives colliders their common behaviour and turns box, sphere and mesh settings into Bullet
 * shapes. Each kind supplies BuildShape, which applies the scale and fills in shape, volume and
 * centres, and LocalCorners, unscaled local points that bounds() turns into a world box. Setters
 * store a value and then call ShapeChanged. A collider registers with the PhysicsWorld on
 * construction, if there is one, and is forgotten on destruction.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/PhysicsInternal.h"

namespace engine {

namespace {
// Bullet's default margin is too thick for the small parts of a ragdoll.
constexpr float kMaxMargin = 0.01f;  // rounds box corners by a game unit at most
constexpr float kHullMargin = 0.005f;
constexpr float kMinExtent = 0.0005f;  // Bullet units

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

Collider::Collider() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Register(this);
}

Collider::~Collider() {
  // Either may be missing: the collider may have no record, or the world may already be gone.
  if (rec_)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->impl().Forget(this);
}

void Collider::set_enabled(bool value) { enabled_ = value; }

void Collider::set_isTrigger(bool value) { isTrigger_ = value; }

Rigidbody* Collider::attachedRigidbody() const {
  GameObject* go = gameObject();
  return go ? go->GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::bounds() const {
  // Kept between calls: hit tests ask for the bounds of many colliders every frame.
  thread_local std::vector<Vector3> corners;
  // The buffer is shared by the colliders on this thread, so the last call's points must go.
  corners.clear();
  LocalCorners(corners);
  Transform* t = transform();
  if (corners.empty()) return Bounds(t->position(), Vector3{});
  // Grows from the first corner, because starting at the origin would pull the origin into the
  // box.
  Bounds b(t->TransformPoint(corners[0]), Vector3{});
  for (size_t i = 1; i < corners.size(); ++i) b.Encapsulate(t->TransformPoint(corners[i]));
  return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w) {
    Log::Error("Collider::Raycast: no physics world");
    return false;
  }
  return w->RaycastCollider(*this, ray, maxDistance, hit);
}

// --- Box --------------------------------------------------------------------------------------

void BoxCollider::set_size(Vector3 s) {
  size_ = s;
  ShapeChanged();
}

void BoxCollider::set_center(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::BuildShape(detail::ShapeData& out, Vector3 scale, bool) const {
  // Half extents must be positive, but a mirrored object has a negative scale: size 2 at scale -3
  // gives 3 before the change to Bullet units.
  btVector3 he = detail::ToBt(Abs(Vector3::Scale(size_, scale)) * 0.5f);
  he.setMax(btVector3(kMinExtent, kMinExtent, kMinExtent));
  auto box = std::make_unique<btBoxShape>(he);
  // A quarter of the thinnest half extent, up to the cap: 0.02 gives 0.005, while 0.1 gives 0.01.
  // A fixed margin could use up a thin box.
  box->setMargin(std::min(kMaxMargin, 0.25f * he[he.minAxis()]));
  out.volume = 8 * he.x() * he.y() * he.z();
  out.shape = std::move(box);
  out.center = out.massCenter = Vector3::Scale(center_, scale);
}

void BoxCollider::LocalCorners(std::vector<Vector3>& out) const {
  const Vector3 h = size_ * 0.5f;
  // The bits of i choose the signs of x, y and z: i = 5 is +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    out.push_back(center_ + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
}

// --- Sphere -----------------------------------------------------------------------------------

void SphereCollider::set_radius(float r) {
  radius_ = r;
  ShapeChanged();
}

void SphereCollider::set_center(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::BuildShape(detail::ShapeData& out, Vector3 scale, bool) const {
  const Vector3 s = Abs(scale);
  // A sphere can't be squashed, so the largest axis wins: radius 1 at scale (1, -2, 0.5) gives 2
  // before the division by kScale.
  const float r = std::max(kMinExtent, std::fabs(radius_) * std::max({s.x, s.y, s.z}) / detail::kScale);
  out.shape = std::make_unique<btSphereShape>(r);
  out.volume = 4.18879f * r * r * r;
  out.center = out.massCenter = Vector3::Scale(center_, scale);
}

void SphereCollider::LocalCorners(std::vector<Vector3>& out) const {
  // The world radius follows the largest scale axis; express it back in local units per axis.
  const Vector3 s = Abs(transform()->lossyScale());
  const float worldR = std::fabs(radius_) * std::max({s.x, s.y, s.z});
  // Radius 1 at scale (2, 1, 1) has worldR 2 and h (1, 2, 2), which scales back to 2 on each axis.
  // An axis of scale 0 gets 0 instead of a division by zero.
  const Vector3 h{s.x > 0 ? worldR / s.x : 0, s.y > 0 ? worldR / s.y : 0, s.z > 0 ? worldR / s.z : 0};
  out.push_back(center_ - h);
  out.push_back(center_ + h);
}

// --- Mesh -------------------------------------------------------------------------------------

void MeshCollider::set_sharedMesh(CollisionMesh mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::set_convex(bool value) {
  convex_ = value;
  ShapeChanged();
}

// Leaves out.shape untouched if there is nothing to collide with; otherwise builds a hull or a
// triangle mesh.
void MeshCollider::BuildShape(detail::ShapeData& out, Vector3 scale, bool onBody) const {
  if (mesh_.vertices.empty()) {
    Log::Warning("MeshCollider on '", name(), "' has no mesh; it collides with nothing");
    return;
  }
  // Starts inside out, so the first vertex sets both ends.
  btVector3 mn(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), mx = -mn;
  for (const Vector3& v : mesh_.vertices) {
    const btVector3 p = detail::ToBt(Vector3::Scale(v, scale));
    mn.setMin(p);
    mx.setMax(p);
  }
  const btVector3 ext = mx - mn;
  // The volume of the bounding box, not of the mesh itself; the minimum keeps a flat mesh from
  // having none.
  out.volume = std::max(ext.x(), kMinExtent) * std::max(ext.y(), kMinExtent) * std::max(ext.z(), kMinExtent);
  out.massCenter = detail::FromBt((mn + mx) * 0.5f);
  // Zero because the vertices carry their own offset, unlike the box and sphere, which are built
  // around their centre.
  out.center = {};
  if (!convex_ && onBody)
    Log::Warning("MeshCollider on '", name(), "' moves with a body but is not convex; its hull is used");
  // Bullet's triangle mesh shape is meant for things that don't move, so a collider on a body gets
  // the hull.
  if (convex_ || onBody) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point, so recalcLocalAabb must follow the
    // loop.
    for (const Vector3& v : mesh_.vertices) hull->addPoint(detail::ToBt(Vector3::Scale(v, scale)), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    out.shape = std::move(hull);
    return;
  }
  auto tris = std::make_unique<btTriangleMesh>();
  const int n = static_cast<int>(mesh_.vertices.size());
  int bad = 0;
  // One or two leftover indices are ignored: 8 indices make two triangles.
  for (size_t i = 0; i + 2 < mesh_.triangles.size(); i += 3) {
    const int a = mesh_.triangles[i], b = mesh_.triangles[i + 1], c = mesh_.triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
      ++bad;
      continue;
    }
    tris->addTriangle(detail::ToBt(Vector3::Scale(mesh_.vertices[a], scale)),
                      detail::ToBt(Vector3::Scale(mesh_.vertices[b], scale)),
                      detail::ToBt(Vector3::Scale(mesh_.vertices[c], scale)));
  }
  if (bad > 0)
    Log::Error("MeshCollider on '", name(), "': ", bad, " triangles index past the vertices; skipped");
  if (tris->getNumTriangles() == 0) {
    Log::Warning("MeshCollider on '", name(), "' has no usable triangles; it collides with nothing");
    return;
  }
  out.convex = false;
  out.mesh = std::move(tris);
  // The shape points at the triangles without owning them, so out.mesh must live as long as
  // out.shape.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
}

// Replaces what out held, while the box and sphere append. bounds() transforms each vertex, so its
// cost grows with the mesh.
void MeshCollider::LocalCorners(std::vector<Vector3>& out) const { out = mesh_.vertices; }

}  // namespace engine
