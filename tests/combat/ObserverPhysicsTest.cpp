/*
 * Drops a ball onto a flat ground and checks which contact events reach the handlers set on its
 * ObserverPhysics. Scene builds the world and the objects, Heard supplies handlers that record a
 * tag and the other collider, and the tests step the world to make contacts happen. The ground's
 * top face is at y = 0 (centre -50, height 100) and the ball, radius 10, starts at y = 40, so it
 * falls 30 units before the first contact.
 */
#include "combat/weapon/ObserverPhysics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

struct Scene {
  testing_support::TestWorld testWorld;
  // Initialised through testWorld, so it has to be declared after it: members are initialised in
  // declaration order.
  PhysicsWorld& world = testWorld.engine().AddSystem<PhysicsWorld>();
  Collider* ground = nullptr;
  Rigidbody* ball = nullptr;
  ObserverPhysics* relay = nullptr;

  Scene() {
    GameObject* g = GameObject::Create("ground");
    g->transform()->set_position({0, -50, 0});
    ground = g->AddComponent<BoxCollider>();
    static_cast<BoxCollider*>(ground)->set_size({2000, 100, 200});
    // The relay sits on the body's object; the collider is on a child, as on a ragdoll root.
    GameObject* b = GameObject::Create("ball");
    b->transform()->set_position({0, 40, 0});
    GameObject* shape = GameObject::Create("shape", b->transform());
    shape->AddComponent<SphereCollider>()->set_radius(10);
    ball = b->AddComponent<Rigidbody>();
    relay = b->AddComponent<ObserverPhysics>();
  }
  void Steps(int n) { testWorld.engine().StepFrames(n, 0.02f); }
};

// What each handler was given, in order.
struct Heard {
  std::vector<std::string> calls;
  std::vector<Collider*> others;
  // The handler holds a pointer to this Heard, which therefore has to stay in place for as long as
  // frames can deliver contacts.
  ObserverPhysics::CollisionHandler Collision(std::string tag) {
    return [this, tag](const engine::Collision& c) {
      calls.push_back(tag);
      others.push_back(c.collider);
    };
  }
  ObserverPhysics::TriggerHandler Trigger(std::string tag) {
    return [this, tag](Collider* other) {
      calls.push_back(tag);
      others.push_back(other);
    };
  }
  int Count(const std::string& tag) const {
    int n = 0;
    for (const auto& c : calls) n += c == tag;
    return n;
  }
};

TEST(ObserverPhysics, ForwardsContactsToItsHandlers) {
  Scene s;
  Heard heard;
  s.relay->set_EventCollisionEnter(heard.Collision("enter"));
  s.relay->set_EventCollisionStay(heard.Collision("stay"));
  s.relay->set_EventCollisionExit(heard.Collision("exit"));
  s.Steps(60);  // falls and rests on the ground
  // Asserted rather than expected, because front() below needs a non-empty list.
  ASSERT_EQ(heard.Count("enter"), 1);
  EXPECT_EQ(heard.calls.front(), "enter");
  EXPECT_EQ(heard.others.front(), s.ground);
  EXPECT_GT(heard.Count("stay"), 5);
  EXPECT_EQ(heard.Count("exit"), 0);

  s.ball->set_position({0, 500, 0});
  s.Steps(1);
  EXPECT_EQ(heard.Count("exit"), 1);
  EXPECT_EQ(heard.calls.back(), "exit");
  EXPECT_EQ(heard.others.back(), s.ground);
}

TEST(ObserverPhysics, ForwardsTriggerEntries) {
  Scene s;
  GameObject* zone = GameObject::Create("zone");
  // The zone spans y = 15 to 25, below the ball's lowest point at 30, so the ball starts outside
  // and has to enter it.
  zone->transform()->set_position({0, 20, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->set_size({100, 10, 100});
  box->set_isTrigger(true);
  Heard heard;
  s.relay->set_EventTriggerEnter(heard.Trigger("trigger"));
  s.Steps(30);
  ASSERT_EQ(heard.Count("trigger"), 1);
  EXPECT_EQ(heard.others[0], box);
}

TEST(ObserverPhysics, WritingAHandlerReplacesThePreviousOne) {
  Scene s;
  Heard first, second;
  s.relay->set_EventCollisionEnter(first.Collision("enter"));
  s.relay->set_EventCollisionEnter(second.Collision("enter"));
  EXPECT_TRUE(static_cast<bool>(s.relay->EventCollisionEnter()));
  s.Steps(30);
  EXPECT_EQ(first.Count("enter"), 0);
  EXPECT_EQ(second.Count("enter"), 1);
}

TEST(ObserverPhysics, WithoutHandlersNothingHappensAndAHandlerMayReplaceItself) {
  Scene s;
  s.Steps(30);  // no handlers set: contacts go nowhere
  // The ball has already landed once. Lifting it and stepping once ends that contact, so the next
  // landing is a new enter.
  s.ball->set_position({0, 40, 0});
  s.ball->set_velocity({});
  s.Steps(1);
  int replaced = 0, after = 0;
  // Swaps in its successor from inside its own call. The first landing counts in replaced, the
  // second only in after.
  s.relay->set_EventCollisionEnter([&](const engine::Collision&) {
    ++replaced;
    s.relay->set_EventCollisionEnter([&](const engine::Collision&) { ++after; });
  });
  s.Steps(30);
  EXPECT_EQ(replaced, 1);
  s.ball->set_position({0, 40, 0});
  s.Steps(30);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(after, 1);
}

}  // namespace
