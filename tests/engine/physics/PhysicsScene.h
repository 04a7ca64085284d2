// Helpers for the physics tests: a fresh test world with a physics world, and quick builders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace physics_test {

using namespace engine;

// Fifty of these make one simulated second, so a test that steps 50 times can compare against
// formulas at t = 1.
constexpr float kStep = 0.02f;  // one fixed step per frame

// Declaration order matters here: testWorld is built first because the initialiser of world adds
// the physics system to its engine. world is only a reference to what AddSystem returned.
struct Scene {
  testing_support::TestWorld testWorld;
  PhysicsWorld& world = testWorld.engine().AddSystem<PhysicsWorld>();
  void Steps(int n) { testWorld.engine().StepFrames(n, kStep); }
};

// pos is the centre and size the full extents, so x = 300 with a width of 100 puts the faces at
// 250 and 350. No Rigidbody is added, which is what makes the box static.
inline GameObject* StaticBox(Vector3 pos, Vector3 size, const char* name = "ground") {
  GameObject* go = GameObject::Create(name);
  go->transform()->set_position(pos);
  go->AddComponent<BoxCollider>()->set_size(size);
  return go;
}

// Returns the body rather than the object, since callers mostly set velocities and forces; the
// object is reached through gameObject().
inline Rigidbody* Ball(Vector3 pos, float radius, const char* name = "ball") {
  GameObject* go = GameObject::Create(name);
  go->transform()->set_position(pos);
  go->AddComponent<SphereCollider>()->set_radius(radius);
  return go->AddComponent<Rigidbody>();
}

inline Rigidbody* Crate(Vector3 pos, Vector3 size, const char* name = "crate") {
  GameObject* go = GameObject::Create(name);
  go->transform()->set_position(pos);
  go->AddComponent<BoxCollider>()->set_size(size);
  return go->AddComponent<Rigidbody>();
}

// Records every contact and trigger notification it receives.
class ContactLog : public Behaviour {
 public:
  // For triggers, self stays null and both relativeVelocity and contacts stay empty, because the
  // trigger callbacks hand over only the other collider.
  struct Entry {
    std::string kind;
    Collider* self = nullptr;
    Collider* other = nullptr;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
    long long step = 0;
  };
  std::vector<Entry> entries;

  void OnCollisionEnter(const Collision& c) override { Add("Enter", c); }
  void OnCollisionStay(const Collision& c) override { Add("Stay", c); }
  void OnCollisionExit(const Collision& c) override { Add("Exit", c); }
  void OnTriggerEnter(Collider* o) override { AddTrigger("TriggerEnter", o); }
  void OnTriggerStay(Collider* o) override { AddTrigger("TriggerStay", o); }
  void OnTriggerExit(Collider* o) override { AddTrigger("TriggerExit", o); }

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& e : entries) n += e.kind == kind;
    return n;
  }
  // The pointer leads into entries, so a notification recorded later can invalidate it when the
  // vector grows. Read it before stepping again. Null means that kind never arrived.
  const Entry* First(const std::string& kind) const {
    for (const auto& e : entries)
      if (e.kind == kind) return &e;
    return nullptr;
  }
  // The kinds in order with repeats folded: Enter, Stay, Exit.
  std::vector<std::string> Sequence() const {
    // Only neighbours are folded: Enter, Stay, Stay, Exit, Enter becomes Enter, Stay, Exit, Enter,
    // so a second contact still shows.
    std::vector<std::string> out;
    for (const auto& e : entries)
      if (out.empty() || out.back() != e.kind) out.push_back(e.kind);
    return out;
  }

 private:
  void Add(const char* kind, const Collision& c) {
    // The own collider is known only through a contact point, so a collision without contacts is
    // stored with a null self instead of asking for contact 0.
    entries.push_back({kind, c.contactCount() ? c.GetContact(0).thisCollider : nullptr, c.collider,
                       c.relativeVelocity, c.contacts, Time::fixedStepCount()});
  }
  void AddTrigger(const char* kind, Collider* o) {
    entries.push_back({kind, nullptr, o, {}, {}, Time::fixedStepCount()});
  }
};

}  // namespace physics_test
