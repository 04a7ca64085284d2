#include <cmath>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

float SignedZ(const Transform* t) { return Mathf::DeltaAngle(0, t->eulerAngles().z); }

Rigidbody* Link(Vector3 pos, const char* name) {
  Rigidbody* rb = Crate(pos, {100, 20, 20}, name);
  return rb;
}

HingeJoint* Hinge(Rigidbody* body, Rigidbody* to, Vector3 anchor, float min, float max) {
  auto* j = body->gameObject()->AddComponent<HingeJoint>();
  j->set_connectedBody(to);
  j->set_anchor(anchor);
  j->set_axis({0, 0, 1});
  j->set_useLimits(true);
  j->set_limits({min, max});
  return j;
}

TEST(Joints, HingeToTheWorldStopsAtItsLimitOnTheRightSide) {
  Scene s;
  // A bar sticking out to the right of its pivot; gravity turns it clockwise (negative angles).
  Rigidbody* bar = Link({50, 0, 0}, "bar");
  HingeJoint* j = Hinge(bar, nullptr, {-50, 0, 0}, -10, 40);
  s.Steps(100);
  EXPECT_NEAR(SignedZ(bar->transform()), -10, 1.5f);
  EXPECT_NEAR(j->angle(), -10, 1.5f);
  // The pivot stays where it was.
  EXPECT_NEAR(bar->transform()->TransformPoint({-50, 0, 0}).x, 0, 0.5f);
  EXPECT_NEAR(bar->transform()->TransformPoint({-50, 0, 0}).y, 0, 0.5f);
}

std::vector<HingeJoint*> Chain(int n, bool hanging, std::vector<Rigidbody*>& links) {
  std::vector<HingeJoint*> joints;
  Rigidbody* previous = nullptr;
  for (int i = 0; i < n; ++i) {
    Rigidbody* link = hanging ? Crate({0, -50.0f - 100 * i, 0}, {20, 100, 20}, "link")
                              : Crate({50.0f + 100 * i, 0, 0}, {100, 20, 20}, "link");
    joints.push_back(Hinge(link, previous, hanging ? Vector3{0, 50, 0} : Vector3{-50, 0, 0}, -20, 20));
    links.push_back(link);
    previous = link;
  }
  return joints;
}

float WorstAngle(Scene& s, const std::vector<HingeJoint*>& joints, int steps) {
  float worst = 0;
  for (int i = 0; i < steps; ++i) {
    s.Steps(1);
    for (HingeJoint* j : joints) worst = std::max(worst, std::fabs(j->angle()));
  }
  return worst;
}

TEST(Joints, HingeChainRespectsItsLimits) {
  {  // A hanging chain struck at its end bends each joint no further than its limit allows.
    Scene s;
    std::vector<Rigidbody*> links;
    auto joints = Chain(4, true, links);
    s.Steps(1);
    links.back()->AddForce({600, 0, 0}, ForceMode::VelocityChange);
    const float worst = WorstAngle(s, joints, 150);
    EXPECT_GT(worst, 15.0f);                     // it was pushed into the stops
    EXPECT_LT(worst, 26.0f);                     // Bullet's stops give a little under impact
    for (size_t i = 1; i < links.size(); ++i) {  // neighbours stay joined at their shared ends
      const Vector3 a = links[i - 1]->transform()->TransformPoint({0, -50, 0});
      const Vector3 b = links[i]->transform()->TransformPoint({0, 50, 0});
      EXPECT_LT(Vector3::Distance(a, b), 1.5f) << i;
    }
  }
  {  // A horizontal chain pinned at one end sags onto its stops and rests there.
    Scene s;
    std::vector<Rigidbody*> links;
    auto joints = Chain(2, false, links);
    EXPECT_LT(WorstAngle(s, joints, 150), 25.0f);
    for (size_t i = 0; i < joints.size(); ++i) {
      EXPECT_NEAR(joints[i]->angle(), -20, 1.5f) << i;
      // The angle is this link's turn relative to the one it hangs from.
      const float relative = SignedZ(links[i]->transform()) - (i ? SignedZ(links[i - 1]->transform()) : 0);
      EXPECT_NEAR(relative, joints[i]->angle(), 0.5f) << i;
    }
  }
}

TEST(Joints, DestroyingTheJointBreaksIt) {
  Scene s;
  Rigidbody* bar = Link({50, 0, 0}, "bar");
  HingeJoint* j = Hinge(bar, nullptr, {-50, 0, 0}, -10, 10);
  s.Steps(20);
  EXPECT_GT(bar->transform()->position().y, -20.0f);
  Object::Destroy(j);
  s.Steps(30);
  EXPECT_LT(bar->transform()->position().y, -100.0f);
}

// The joint holds whatever body its object has now: here a replacement for a destroyed one.
TEST(Joints, AJointHoldsTheBodyThatReplacesADestroyedOne) {
  Scene s;
  Rigidbody* bar = Link({50, 0, 0}, "bar");
  GameObject* go = bar->gameObject();
  Hinge(bar, nullptr, {-50, 0, 0}, -10, 10);
  s.Steps(20);
  Object::Destroy(bar);
  s.Steps(1);
  ASSERT_EQ(go->GetComponent<Rigidbody>(), nullptr);
  go->AddComponent<Rigidbody>();
  s.Steps(30);
  EXPECT_GT(go->transform()->position().y, -20.0f);
}

TEST(Joints, JoinedBodiesCollideOnlyWhenAsked) {
  for (bool enable : {false, true}) {
    Scene s;
    // Two overlapping crates on a hinge; with collision on they push apart.
    Rigidbody* a = Crate({0, 0, 0}, {100, 100, 100}, "a");
    Rigidbody* b = Crate({50, 0, 0}, {100, 100, 100}, "b");
    for (Rigidbody* rb : {a, b}) rb->set_useGravity(false);
    auto* j = b->gameObject()->AddComponent<HingeJoint>();
    j->set_connectedBody(a);
    j->set_axis({0, 0, 1});
    j->set_enableCollision(enable);
    auto* log = b->gameObject()->AddComponent<ContactLog>();
    s.Steps(10);
    EXPECT_EQ(log->Count("Enter") > 0, enable);
  }
}

}  // namespace
}  // namespace physics_test
