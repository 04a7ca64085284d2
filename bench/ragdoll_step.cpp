// Steps two fighters' ragdolls, built from their skeletons by SkeletonRagdoll, on the reference
// terrain of the bare-Bullet scene (512 segments, four projectiles thrown and every ragdoll body
// shoved every 120 frames, one fixed step per 1/60 s frame, nothing allowed to sleep). Each frame also
// runs the skeletons' update, where the drawn pose follows the bodies back. Two skeletons:
//   fighter:      the first fighter (content/resources/characters/brawler), 10 bodies each;
//   reference13:  the reference scene's 13-part ragdoll laid out as a skeleton, 13 bodies each.
// Compare with ../shared/bench/bullet-reference.cpp run in the same session (see bench/README.md).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/DuelScene.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

using namespace engine;

using duel_scene::kFrame;
using duel_scene::kU;  // the reference is laid out in metres

// The reference's ragdoll: half sizes and centre in metres, mass in kilograms, parent part.
struct Part {
  const char* name;
  float hw, hh, x, y, mass;
  int parent;
};
const Part kParts[] = {
    {"chest", .18f, .15f, 0, 1.33f, 12, -1},       {"neck", .05f, .05f, 0, 1.53f, 1, 0},
    {"head", .12f, .12f, 0, 1.70f, 4, 1},          {"belly", .16f, .10f, 0, 1.08f, 8, 0},
    {"pelvis", .16f, .08f, 0, .92f, 8, 3},         {"uarmL", .04f, .14f, -.24f, 1.32f, 2, 0},
    {"larmL", .035f, .13f, -.24f, 1.04f, 1.5f, 5}, {"uarmR", .04f, .14f, .24f, 1.32f, 2, 0},
    {"larmR", .035f, .13f, .24f, 1.04f, 1.5f, 7},  {"thighL", .06f, .20f, -.09f, .64f, 6, 4},
    {"shinL", .05f, .20f, -.09f, .24f, 4, 9},      {"thighR", .06f, .20f, .09f, .64f, 6, 4},
    {"shinR", .05f, .20f, .09f, .24f, 4, 11},
};

// The same ragdoll as a skeleton: each part's bone starts at the pivot it shares with its parent
// part (the midpoint of their centres), the chest's at its centre; a ragdoll box per part.
std::string ReferenceSkeletonJson() {
  const auto& parts = kParts;
  auto origin = [&](int i) {
    const Part& p = parts[i];
    if (p.parent < 0) return Vector2{p.x, p.y};
    const Part& q = parts[p.parent];
    return Vector2{(p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f};
  };
  std::ostringstream bones, slots, skin;
  bones << R"({"name": "root"})";
  for (int i = 0; i < 13; ++i) {
    const Part& p = parts[i];
    const Vector2 o = origin(i), base = p.parent < 0 ? Vector2{} : origin(p.parent);
    const Vector2 at = (o - base) * kU, c = (Vector2{p.x, p.y} - o) * kU;
    const float w = p.hw * kU, h = p.hh * kU;
    bones << R"(, {"name": ")" << p.name << R"(", "parent": ")"
          << (p.parent < 0 ? "root" : parts[p.parent].name) << R"(", "x": )" << at.x << R"(, "y": )" << at.y
          << "}";
    slots << (i ? ", " : "") << R"({"name": ")" << p.name << R"(", "bone": ")" << p.name << R"("})";
    skin << (i ? ", " : "") << '"' << p.name << R"(": {"part_ragdoll": {"type": "boundingbox", "vertices": [)"
         << c.x - w << ", " << c.y - h << ", " << c.x + w << ", " << c.y - h << ", " << c.x + w << ", "
         << c.y + h << ", " << c.x - w << ", " << c.y + h << "]}}";
  }
  return R"({"bones": [)" + bones.str() + R"(], "slots": [)" + slots.str() + R"(], "skins": {"default": {)" +
         skin.str() + "}}}";
}

struct RagdollScene : duel_scene::TerrainScene {
  // With referenceBodies the parts take the reference's masses and hinge limits (1.2 rad either way)
  // and, like its bare Bullet bodies, no angular damping or spin cap; else the fighter's own settings.
  RagdollScene(const std::shared_ptr<const SkeletonData>& data, const char* startingBone, float thickness,
               bool referenceBodies) {
    for (float x : {-12.0f, 12.0f})
      MakeFighter(data, startingBone, thickness, referenceBodies, Vector3{x, 4, 0} * kU);
    if (referenceBodies)
      for (Rigidbody* rb : parts) {
        for (const Part& p : kParts)
          if (rb->gameObject()->name() == p.name) rb->set_mass(p.mass);
        rb->set_angularDrag(0);
        rb->set_maxAngularVelocity(1e4f);
      }
    AddProjectiles();
  }

  void MakeFighter(const std::shared_ptr<const SkeletonData>& data, const char* startingBone, float thickness,
                   bool referenceBodies, Vector3 at) {
    GameObject* go = GameObject::Create("fighter");
    go->transform()->set_position(at);
    go->AddComponent<SkeletonAnimation>()->set_skeletonDataAsset(data);
    auto* ragdoll = go->AddComponent<SkeletonRagdoll>();
    ragdoll->startingBoneName = startingBone;
    ragdoll->thickness = thickness;
    ragdoll->colliderLayer = LayerMask::NameToLayer("CharacterParts");
    if (referenceBodies) ragdoll->rotationLimit = 1.2f * Mathf::Rad2Deg;
    ragdoll->Apply();
    for (Rigidbody* rb : ragdoll->GetRigidbodyArray()) {
      parts.push_back(rb);
      dynamic.push_back(rb);
    }
  }
};

void Run(benchmark::State& state, const std::shared_ptr<const SkeletonData>& data, const char* start,
         float thickness, bool referenceBodies) {
  if (!data) {
    state.SkipWithError("skeleton failed to load");
    return;
  }
  RagdollScene scene(data, start, thickness, referenceBodies);
  int k = 0;
  for (auto _ : state) scene.Frame(k++);
  state.counters["ragdoll_bodies"] = static_cast<double>(scene.parts.size());
  float lowest = 1e9f;
  for (Rigidbody* p : scene.parts) lowest = std::min(lowest, p->position().y);
  state.counters["lowest_part_y"] = lowest;  // a part that fell through the terrain shows here
}

void BM_RagdollStep_fighter(benchmark::State& state) {
  Run(state, SkeletonData::LoadResource("characters/brawler/brawler"), "body", 10, false);
}
void BM_RagdollStep_reference13(benchmark::State& state) {
  Run(state, SkeletonData::FromJson(ReferenceSkeletonJson(), "reference13"), "chest", 10, true);
}
BENCHMARK(BM_RagdollStep_fighter)->Iterations(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RagdollStep_reference13)->Iterations(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
