// The duel's reference physics scene, built through the engine layer: two 13-body hinge ragdolls,
// a 512-segment terrain and four projectiles in the x-y plane, one fixed step per 1/60 s frame.
// Nothing is allowed to sleep (the worst case). It mirrors the bare-Bullet reference scene the
// step benchmark is compared with (see bench/README.md); the physics tests pin its result.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace duel_scene {

using namespace engine;

constexpr float kU = PhysicsWorld::kUnitsPerBulletUnit;  // the scene is laid out in metres
constexpr float kFrame = 1.0f / 60.0f;

// What every scene on the reference terrain shares: the engine with its physics, the terrain, the
// four projectiles and the throws that keep everything moving. The ragdolls are the scene's own.
struct TerrainScene {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::vector<Rigidbody*> dynamic, parts, projectiles;

  TerrainScene() {
    engine->AddSystem<PhysicsWorld>();
    Time::set_fixedDeltaTime(kFrame);
    MakeTerrain(512);
  }

  Rigidbody* Body(GameObject* go, float mass) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->set_mass(mass);
    rb->set_angularDrag(0);            // bare Bullet damps nothing
    rb->set_maxAngularVelocity(1e4f);  // nor caps spin
    dynamic.push_back(rb);
    return rb;
  }

  void MakeTerrain(int segments) {
    auto h = [](float x) { return 2.0f * std::sin(x * 0.15f) + 1.0f * std::sin(x * 0.37f + 1.0f); };
    CollisionMesh mesh;
    const float x0 = -40, dx = 80.0f / segments;
    for (int i = 0; i <= segments; ++i) {
      const float x = x0 + i * dx;
      mesh.vertices.push_back(Vector3{x, h(x), -1} * kU);
      mesh.vertices.push_back(Vector3{x, h(x), 1} * kU);
    }
    for (int i = 0; i < segments; ++i) {
      const int a = 2 * i;  // (x, -1), (x, 1), (x+dx, -1), (x+dx, 1)
      mesh.triangles.insert(mesh.triangles.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    GameObject::Create("terrain")->AddComponent<MeshCollider>()->set_sharedMesh(std::move(mesh));
  }

  // Made after the ragdolls, so every scene lists its bodies in the same order.
  void AddProjectiles() {
    for (int i = 0; i < 4; ++i) {
      GameObject* go = GameObject::Create("projectile");
      go->transform()->set_position(Vector3{0, 20.0f + i, 0} * kU);
      go->AddComponent<SphereCollider>()->set_radius(0.12f * kU);
      projectiles.push_back(Body(go, 1));
    }
  }

  void Throw(int k) {
    for (int i = 0; i < static_cast<int>(projectiles.size()); ++i) {
      Rigidbody* b = projectiles[i];
      b->set_position(Vector3{-20.0f + 3 * i, 8, 0} * kU);
      b->set_velocity(Vector3{10.0f + (k % 7), 6.0f + (i % 3), 0} * kU);
      b->set_angularVelocity({0, 0, 5});
    }
    for (Rigidbody* p : parts)
      p->AddForce(Vector3{(k / 120 % 2) ? 3.0f : -3.0f, 4, 0} * kU, ForceMode::Impulse);
  }

  void Frame(int k) {
    if (k % 120 == 0) Throw(k);
    for (Rigidbody* b : dynamic) b->WakeUp();  // the reference never lets anything sleep
    engine->Step(kFrame);
  }
};

struct DuelScene : TerrainScene {
  DuelScene() {
    MakeRagdoll({-12, 4});
    MakeRagdoll({12, 4});
    AddProjectiles();
  }

  // 13 bodies, 12 hinges about z limited to +-1.2 rad. The reference's capsules are boxes here.
  void MakeRagdoll(Vector2 origin) {
    struct P {
      float hw, hh, x, y, m;
    } parts13[] = {
        {.12f, .12f, 0, 1.70f, 4},         {.05f, .05f, 0, 1.53f, 1},    {.18f, .15f, 0, 1.33f, 12},
        {.16f, .10f, 0, 1.08f, 8},         {.16f, .08f, 0, .92f, 8},     {.04f, .14f, -.24f, 1.32f, 2},
        {.035f, .13f, -.24f, 1.04f, 1.5f}, {.04f, .14f, .24f, 1.32f, 2}, {.035f, .13f, .24f, 1.04f, 1.5f},
        {.06f, .20f, -.09f, .64f, 6},      {.05f, .20f, -.09f, .24f, 4}, {.06f, .20f, .09f, .64f, 6},
        {.05f, .20f, .09f, .24f, 4}};
    const int parent[] = {1, 2, -1, 2, 3, 2, 5, 2, 7, 4, 9, 4, 11};
    Rigidbody* rb[13];
    for (int i = 0; i < 13; ++i) {
      const P& p = parts13[i];
      GameObject* go = GameObject::Create("part");
      go->transform()->set_position(Vector3{origin.x + p.x, origin.y + p.y, 0} * kU);
      go->AddComponent<BoxCollider>()->set_size(Vector3{2 * p.hw, 2 * p.hh, 2 * p.hw} * kU);
      rb[i] = Body(go, p.m);
      parts.push_back(rb[i]);
    }
    for (int i = 0; i < 13; ++i) {
      if (parent[i] < 0) continue;
      Transform* self = rb[i]->transform();
      const Vector3 pivot = (self->position() + rb[parent[i]]->transform()->position()) * 0.5f;
      auto* j = rb[i]->gameObject()->AddComponent<HingeJoint>();
      j->set_connectedBody(rb[parent[i]]);
      j->set_anchor(self->InverseTransformPoint(pivot));
      j->set_axis({0, 0, 1});
      j->set_useLimits(true);
      j->set_limits({-1.2f * Mathf::Rad2Deg, 1.2f * Mathf::Rad2Deg});
    }
  }

  // Where the first fighter aims from: ahead of its chest, towards the other.
  Vector3 AimPoint() const { return parts[2]->transform()->position() + Vector3{0.5f, 0.4f, 0} * kU; }
  // The i-th of n aiming directions, fanned from 56 degrees down to 56 degrees up (no trigonometry,
  // so every build computes the same directions).
  static Vector3 AimDirection(int i, int n) {
    const float slope = n > 1 ? -1.5f + 3.0f * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    return Vector3{1, slope, 0}.normalized();
  }
};

}  // namespace duel_scene
