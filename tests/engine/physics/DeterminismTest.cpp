#include <cstdint>
#include <cstring>

#include "PhysicsScene.h"
#include "bench/DuelScene.h"

namespace physics_test {
namespace {

// A small duel: a hinged figure, a ramp of triangles and two thrown balls; returns every pose.
std::vector<float> RunScene(int steps) {
  Scene s;
  GameObject* terrain = GameObject::Create("terrain");
  CollisionMesh mesh;
  for (int i = 0; i <= 20; ++i) {
    const float x = -1000 + 100.0f * i, y = 40 * std::sin(x * 0.01f);
    mesh.vertices.push_back({x, y, -100});
    mesh.vertices.push_back({x, y, 100});
  }
  for (int i = 0; i < 20; ++i) {
    const int a = 2 * i;
    mesh.triangles.insert(mesh.triangles.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
  }
  terrain->AddComponent<MeshCollider>()->set_sharedMesh(mesh);
  std::vector<Rigidbody*> bodies;
  Rigidbody* previous = nullptr;
  for (int i = 0; i < 5; ++i) {
    Rigidbody* part = Crate({0, 300.0f + 60 * i, 0}, {30, 60, 30}, "part");
    if (previous) {
      auto* j = part->gameObject()->AddComponent<HingeJoint>();
      j->set_connectedBody(previous);
      j->set_anchor({0, -30, 0});
      j->set_axis({0, 0, 1});
      j->set_useLimits(true);
      j->set_limits({-40, 40});
    }
    bodies.push_back(part);
    previous = part;
  }
  for (int i = 0; i < 2; ++i) {
    Rigidbody* ball = Ball({-600.0f + 100 * i, 400, 0}, 12);
    ball->set_velocity({900, 300, 0});
    ball->set_angularVelocity({0, 0, 5});
    bodies.push_back(ball);
  }
  std::vector<float> out;
  for (int k = 0; k < steps; ++k) {
    if (k == 60) bodies[2]->AddForce({300, 400, 0}, ForceMode::Impulse);
    s.Steps(1);
  }
  for (Rigidbody* rb : bodies) {
    const Vector3 p = rb->transform()->position();
    const Quaternion q = rb->transform()->rotation();
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST(Determinism, SameSceneTwiceGivesBitIdenticalPoses) {
  const std::vector<float> a = RunScene(300);
  const std::vector<float> b = RunScene(300);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  // The scene did move: the figure fell onto the terrain.
  EXPECT_LT(a[1], 250.0f);
}

// FNV-1a over the bit patterns of floats: any change in any bit of any value shows.
struct BitHash {
  std::uint64_t value = 0xcbf29ce484222325ull;
  void Add(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      value ^= (bits >> (8 * i)) & 0xffu;
      value *= 0x100000001b3ull;
    }
  }
  void Add(Vector3 v) {
    for (float f : {v.x, v.y, v.z}) Add(f);
  }
  void Add(Quaternion q) {
    for (float f : {q.x, q.y, q.z, q.w}) Add(f);
  }
};

// The duel's reference scene for `frames` frames, with a fan of ray and sphere casts after every
// frame; hashes what the casts found and, at the end, every body's pose and velocities.
std::uint64_t DuelHash(int frames) {
  duel_scene::DuelScene scene;
  BitHash h;
  constexpr int kCasts = 6;
  for (int k = 0; k < frames; ++k) {
    scene.Frame(k);
    const Vector3 from = scene.AimPoint();
    for (int i = 0; i < kCasts; ++i) {
      const Vector3 dir = duel_scene::DuelScene::AimDirection(i, kCasts);
      RaycastHit hit;
      if (i % 2 == 0 ? Physics::Raycast(from, dir, hit, 30 * duel_scene::kU)
                     : Physics::SphereCast(from, 0.12f * duel_scene::kU, dir, hit, 30 * duel_scene::kU)) {
        h.Add(hit.distance);
        h.Add(hit.normal);
      } else {
        h.Add(-1.0f);
      }
    }
  }
  for (Rigidbody* rb : scene.dynamic) {
    h.Add(rb->transform()->position());
    h.Add(rb->transform()->rotation());
    h.Add(rb->velocity());
    h.Add(rb->angularVelocity());
  }
  return h.value;
}

// The duel scene's result, recorded. Debug (sanitizer) and Release builds must both give it: Bullet
// runs in the shared library, and our own float math is the same scalar SSE arithmetic at any
// optimisation level (plain x86-64 has no fused multiply-add; a build for a CPU that has one, such
// as -march=native, contracts a * b + c and gets another result unless -ffp-contract=off).
// Re-record it only on a deliberate change of the physics layer's behaviour or of the Bullet
// version, and say why in the commit message; anything else that moves it has changed how every
// fight plays out.
constexpr std::uint64_t kDuelHash600 = 0xc3b36a1d0a5400bbull;

TEST(Determinism, DuelSceneMatchesTheRecordedResult) {
  const std::uint64_t h = DuelHash(600);
  EXPECT_EQ(h, kDuelHash600) << std::hex << "duel scene hash is 0x" << h;
}

}  // namespace
}  // namespace physics_test
