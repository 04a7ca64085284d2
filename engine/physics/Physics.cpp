/*
 * Forwards scene queries and collision settings to the engine's current PhysicsWorld and holds the
 * fixed table of layer names. Operations fetch the world through World(), which logs when there is
 * none, and then report no hit or do nothing; the getters call PhysicsWorld::Find() directly and
 * return a default without logging. A layer name becomes a number through NameToLayer, and GetMask
 * turns numbers into mask bits. The default collision matrix looks up its layers by name, so those
 * names must stay in the table.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Layer numbers the game's objects and masks are built on.
const std::array<const char*, LayerMask::kLayerCount>& LayerNames() {
  static const std::array<const char*, LayerMask::kLayerCount> names = [] {
    std::array<const char*, LayerMask::kLayerCount> n{};
    // Value-initialised slots are null pointers. Both lookups read a slot as a string, which is
    // undefined for null, so each one gets a real string before the names go in.
    n.fill("");
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "CharacterParts";
    n[9] = "IgnoreCollisions";
    n[10] = "IgnoreCharacterCollisions";
    n[11] = "Character";
    n[12] = "CharacterGuts";
    return n;
  }();
  return names;
}

// The argument is the calling function's name for the log; the caller must still handle the null
// result.
PhysicsWorld* World(const char* what) {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w) Log::Error("Physics::", what, ": no physics world in this engine");
  return w;
}

// The authored collision matrix: "IgnoreCollisions" meets nothing, "IgnoreCharacterCollisions"
// passes through fighters.
void ApplyDefaultMatrix(PhysicsWorld& w) {
  const int ignoreAll = LayerMask::NameToLayer("IgnoreCollisions");
  // The loop includes the layer itself, so two objects on it ignore each other too. The matrix is
  // symmetric, so one order of the pair is enough.
  for (int l = 0; l < LayerMask::kLayerCount; ++l) w.IgnoreLayerCollision(ignoreAll, l, true);
  const int ignoreChars = LayerMask::NameToLayer("IgnoreCharacterCollisions");
  // With the table above this separates layer 10 from 8 and 11. CharacterGuts, layer 12, is not
  // touched here.
  w.IgnoreLayerCollision(ignoreChars, LayerMask::NameToLayer("CharacterParts"), true);
  w.IgnoreLayerCollision(ignoreChars, LayerMask::NameToLayer("Character"), true);
}

}  // namespace

namespace detail {
void ApplyDefaultLayerMatrix(PhysicsWorld& w) { ApplyDefaultMatrix(w); }
}  // namespace detail

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& n = LayerNames();
  for (int i = 0; i < kLayerCount; ++i)
    if (name == n[i]) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  // Out-of-range numbers, such as the -1 that NameToLayer gives for an unknown name, return an
  // empty string instead of indexing outside the table.
  if (layer < 0 || layer >= kLayerCount) return {};
  return LayerNames()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    const int l = NameToLayer(n);
    // An unknown name adds no bit, as shifting by -1 would be undefined. Water and UI together
    // give 16 | 32 = 48; a list of unknown names gives 0, which matches no layer.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Vector3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::Find();
  return w ? w->gravity() : Vector3{0, -981, 0};
}
void Physics::set_gravity(Vector3 g) {
  if (PhysicsWorld* w = World("set_gravity")) w->set_gravity(g);
}
bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::Find();
  return w ? w->queriesHitTriggers() : true;
}
void Physics::set_queriesHitTriggers(bool value) {
  if (PhysicsWorld* w = World("set_queriesHitTriggers")) w->set_queriesHitTriggers(value);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* w = World("Raycast");
  if (!w) return false;
  auto hits = w->Raycast(origin, direction, maxDistance, layerMask, triggers, false);
  // With all set to false the world returns at most one hit, the nearest. A miss leaves the
  // caller's hit untouched.
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = World("RaycastAll");
  return w ? w->Raycast(origin, direction, maxDistance, layerMask, triggers, true)
           : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = World("SphereCast");
  // One world function serves both casts: true selects the sphere, whose radius travels in the
  // half extents and whose orientation does not matter.
  return w && w->ShapeCast(true, origin, {radius, radius, radius}, Quaternion::identity(), direction,
                           maxDistance, layerMask, triggers, hit);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* w = World("BoxCast");
  return w && w->ShapeCast(false, center, halfExtents, orientation, direction, maxDistance, layerMask,
                           triggers, hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* w = World("OverlapSphere");
  return w ? w->OverlapSphere(position, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* w = World("IgnoreLayerCollision")) w->IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = PhysicsWorld::Find();
  return w && w->GetIgnoreLayerCollision(a, b);
}
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (PhysicsWorld* w = World("IgnoreCollision")) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
  PhysicsWorld* w = PhysicsWorld::Find();
  return w && w->GetIgnoreCollision(a, b);
}

}  // namespace engine
