#include <cstring>

#include "PhysicsScene.h"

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

}  // namespace
}  // namespace physics_test
