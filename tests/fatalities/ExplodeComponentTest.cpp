/*
 * Checks the blast settings of ExplodeComponent, the ExplosionInfo made from them, and the push
 * that AddExplodeForce gives a rigidbody. The push tests place a sphere body in a physics world
 * without gravity, apply a blast and compare the returned share. The falloff test also advances
 * one step, since the force turns into speed only when the physics runs.
 */
#include "fatalities/ExplodeComponent.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;

// A fresh world for each table row, with gravity off so that the blast alone moves the body. The
// members must stay in this order: engine refers into testWorld, and world is added through
// engine.
struct Scene {
  testing_support::TestWorld testWorld;
  Engine& engine = testWorld.engine();
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  Scene() { world.set_gravity({}); }
  Rigidbody* Body(Vector3 at, float mass) {
    GameObject* go = GameObject::Create("part");
    go->transform()->set_position(at);
    go->AddComponent<SphereCollider>()->set_radius(5);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->set_mass(mass);
    rb->set_angularDrag(0);
    return rb;
  }
};

TEST(ExplodeComponent, DefaultsAndTheBlastItSetsOff) {
  testing_support::TestWorld world;
  GameObject* go = GameObject::Create("grenade");
  auto* blast = go->AddComponent<ExplodeComponent>();
  EXPECT_EQ(blast->explodeForce, 1);
  EXPECT_FLOAT_EQ(blast->minExplodeForce, 0.3f);
  EXPECT_EQ(blast->ExplodeRadius(), 500);
  EXPECT_EQ(blast->explodeDamage, 10);
  EXPECT_TRUE(blast->explosionSound.empty());
  EXPECT_FLOAT_EQ(blast->shakeDuration, 0.5f);
  EXPECT_EQ(blast->shakeAmplitude, 5);

  blast->explodeForce = 2;
  const ExplosionInfo info = blast->MakeExplosionInfo({10, 20, 0}, WeaponType::DubStepGrenade);
  EXPECT_EQ(info.position, Vector3(10, 20, 0));
  // The component's force is a multiplier: 2 x 3000000 = 6000000.
  EXPECT_EQ(info.force, 6000000);
  EXPECT_FLOAT_EQ(info.minForce, 0.3f);
  EXPECT_EQ(info.radius, 500);
  EXPECT_EQ(info.damage, 10);
  EXPECT_EQ(info.weaponType, WeaponType::DubStepGrenade);
}

TEST(ExplodeComponent, PushesAwayByDistanceWithTheFalloffFormula) {
  // k = max((radius - d) / radius, minForce); force = direction x k x force x mass / 100.
  const struct {
    float distance;
    // At 100 the share is (500 - 100) / 500 = 0.8. At 400 it would be 0.2 and at 2000 negative, so
    // both are raised to the minimum of 0.3.
    float k;
  } table[] = {{0, 1}, {100, 0.8f}, {250, 0.5f}, {400, 0.3f}, {500, 0.3f}, {2000, 0.3f}};
  ExplosionInfo blast;
  blast.position = {0, 100, 0};
  blast.force = 3000000;
  blast.minForce = 0.3f;
  blast.radius = 500;
  for (float mass : {2.0f, 20.0f}) {
    for (const auto& row : table) {
      SCOPED_TRACE(testing::Message() << "mass " << mass << ", distance " << row.distance);
      Scene s;
      // Up and to the left of the blast, at 3-4-5 proportions.
      const Vector3 direction = Vector3(-0.6f, 0.8f, 0);
      // At distance 0 the body sits on the centre and there is no direction to push in: the share
      // is still 1, but the expected speed is zero.
      Rigidbody* body = s.Body(blast.position + direction * row.distance, mass);
      EXPECT_NEAR(ExplodeComponent::AddExplodeForce(*body, blast), row.k, 1e-5f);
      s.engine.Step(kStep);
      // A continuous force over one step: the mass cancels out of the speed it gives.
      const Vector3 expected = row.distance > 0 ? direction * (row.k * blast.force / 100 * kStep) : Vector3{};
      // At distance 250 the speed is 0.5 x 3000000 / 100 x 0.02 = 300, so (-180, 240) for both
      // masses.
      EXPECT_NEAR(body->velocity().x, expected.x, 0.05f);
      EXPECT_NEAR(body->velocity().y, expected.y, 0.05f);
      EXPECT_NEAR(body->velocity().z, 0, 1e-4f);
    }
  }
}

TEST(ExplodeComponent, ABlastWithoutRadiusGivesTheSmallestShare) {
  Scene s;
  Rigidbody* body = s.Body({10, 0, 0}, 1);
  ExplosionInfo blast;
  blast.force = 1000;
  blast.minForce = 0.25f;
  // The plain formula would divide by zero, give a share of at least 1 for a negative radius, and
  // turn infinity over infinity into NaN. The comma operator sets the radius before the call reads
  // it.
  for (float radius : {0.0f, -5.0f, std::numeric_limits<float>::infinity()})
    EXPECT_EQ((blast.radius = radius, ExplodeComponent::AddExplodeForce(*body, blast)), 0.25f) << radius;
}

}  // namespace
