/*
 * Runs bodies through fixed steps of 0.02 s and compares the outcome with hand-worked formulas for
 * falls, forces, spins, blasts and bounces. A test usually builds its objects, sets them up, calls
 * Steps and then reads the transform or velocity, since queued forces take effect in a step. Some
 * changes, such as setting a position or waking a body, are checked before a step because they
 * must hold at once. Cases that need a clean start open a Scene of their own, so bodies and
 * gravity from one do not reach the next.
 */
#include <cmath>

#include "PhysicsScene.h"
#include "engine/physics/detail/PhysicsInternal.h"

namespace physics_test {
namespace {

TEST(Rigidbody, ThrownSphereFollowsTheBallisticFormulaInThePlane) {
  Scene s;
  Rigidbody* rb = Ball({0, 0, 0}, 10);
  // z is asked for too: the body stays in the duel's plane all the same.
  rb->set_velocity({300, 400, 50});
  const int steps = 50;
  s.Steps(steps);
  // t is 1 s here, which puts the ideal point at x = 300 and y = 400 - 490.5 = -90.5. The
  // tolerance for y is about 10.3.
  const float t = steps * kStep;
  const Vector3 p = rb->transform()->position();
  const float g = 981;
  EXPECT_NEAR(p.x, 300 * t, 0.5f);
  // A fixed-step integrator is off the exact parabola by at most g*dt*t/2.
  EXPECT_NEAR(p.y, 400 * t - 0.5f * g * t * t, 0.5f * g * kStep * t + 0.5f);
  // Exact comparison is intended: z is locked, so it must not drift at all, not even by rounding.
  EXPECT_EQ(p.z, 0.0f);
  EXPECT_NEAR(rb->velocity().y, 400 - g * t, 0.5f);
  EXPECT_EQ(rb->velocity().z, 0.0f);
}

TEST(Rigidbody, GravitySettingAndUseGravity) {
  Scene s;
  Physics::set_gravity({0, -200, 0});
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -200, 0}));
  Rigidbody* falling = Ball({0, 0, 0}, 10);
  Rigidbody* floating = Ball({100, 0, 0}, 10);
  floating->set_useGravity(false);
  s.Steps(50);
  EXPECT_NEAR(falling->velocity().y, -200, 0.5f);
  EXPECT_EQ(floating->transform()->position(), (Vector3{100, 0, 0}));
  floating->set_useGravity(true);
  s.Steps(10);
  // Ten steps at 200 per second squared give -40. The speed counts from the moment gravity was
  // switched on, not from the start of the scene.
  EXPECT_NEAR(floating->velocity().y, -40, 0.5f);
}

TEST(Rigidbody, ANewEngineStartsWithTheDuelsGravity) {
  {
    // The braces end the first engine before the second is made, so a gravity value that outlived
    // its engine would show up below.
    Scene s;
    Physics::set_gravity({0, -1, 0});
  }
  Scene s;
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -981, 0}));
}

TEST(Rigidbody, ForceModesChangeVelocityAsTheirDefinitions) {
  // With the numbers filled in, the expected changes are 1, 2, 50 and 100. Only the first and
  // third depend on mass, and only the first two on the step length.
  struct Case {
    ForceMode mode;
    float expectedDv;  // for an input of 100 on a 2 kg body over one 0.02 s step
  } cases[] = {{ForceMode::Force, 100 / 2.0f * kStep},
               {ForceMode::Acceleration, 100 * kStep},
               {ForceMode::Impulse, 100 / 2.0f},
               {ForceMode::VelocityChange, 100}};
  for (const Case& c : cases) {
    Scene s;
    Rigidbody* rb = Ball({0, 0, 0}, 10);
    rb->set_useGravity(false);
    rb->set_mass(2);
    rb->AddForce({100, 0, 0}, c.mode);
    s.Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-3f) << static_cast<int>(c.mode);
    // If the force were kept, the Force case would read 2 instead of 1 after this step.
    s.Steps(1);  // a continuous force lasts one step only
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-3f) << static_cast<int>(c.mode);
  }
}

TEST(Rigidbody, TorqueSpinsAboutZAndMaxAngularVelocityCaps) {
  {
    Scene s;
    Rigidbody* rb = Crate({0, 0, 0}, {100, 100, 100});
    rb->set_useGravity(false);
    // Angular drag would shave a little off the spin in each step and spoil the exact sums below.
    rb->set_angularDrag(0);
    rb->AddTorque({0, 0, 3}, ForceMode::VelocityChange);
    s.Steps(1);
    EXPECT_NEAR(rb->angularVelocity().z, 3, 1e-3f);
    rb->AddTorque({5, 5, 0}, ForceMode::VelocityChange);  // rotation about x and y is frozen by default
    s.Steps(1);
    EXPECT_NEAR(rb->angularVelocity().x, 0, 1e-6f);
    rb->AddTorque({0, 0, 50}, ForceMode::VelocityChange);
    s.Steps(1);
    // 3 + 50 would be 53, which is cut to 7.
    EXPECT_NEAR(rb->angularVelocity().z, 7, 1e-3f);  // the default cap
    rb->set_maxAngularVelocity(100);
    rb->AddTorque({0, 0, 50}, ForceMode::VelocityChange);
    s.Steps(1);
    // The sum starts from the capped 7, not from 53: what the cap cut off is lost and does not
    // return when the cap is raised.
    EXPECT_NEAR(rb->angularVelocity().z, 57, 1e-2f);
  }
  // An impulse torque of 1 on a 1 kg cube of side 100 units (I = m*s^2/6) gives 6e-4 rad/s.
  Scene s2;
  // The moment of inertia is 1 * 100 * 100 / 6 = 1667, and 1 / 1667 is 6e-4.
  Rigidbody* cube = Crate({0, 0, 0}, {100, 100, 100});
  cube->set_useGravity(false);
  cube->set_angularDrag(0);
  cube->AddTorque({0, 0, 1}, ForceMode::Impulse);
  s2.Steps(1);
  EXPECT_NEAR(cube->angularVelocity().z, 6e-4f, 2e-5f);
}

TEST(Rigidbody, ConstraintsFreezeAxes) {
  Scene s;
  Rigidbody* rb = Ball({0, 0, 0}, 10);
  // Setting constraints replaces the whole set, so Planar is named again to keep the default locks
  // while x is added.
  rb->set_constraints(RigidbodyConstraints::Planar | RigidbodyConstraints::FreezePositionX);
  rb->set_velocity({500, 0, 0});
  rb->AddForce({0, 0, 300}, ForceMode::VelocityChange);
  s.Steps(10);
  EXPECT_EQ(rb->transform()->position().x, 0.0f);
  EXPECT_EQ(rb->transform()->position().z, 0.0f);
  EXPECT_LT(rb->transform()->position().y, -1.0f);  // y is free

  // Placed 200 to the side, so the two balls cannot touch.
  Rigidbody* free3d = Ball({200, 0, 0}, 10);
  free3d->set_constraints(RigidbodyConstraints::None);  // asks for the third dimension
  free3d->set_velocity({0, 0, 100});
  s.Steps(10);
  // 100 units per second over ten steps of 0.02 s gives 20.
  EXPECT_NEAR(free3d->transform()->position().z, 20, 0.01f);
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformAndPushes) {
  Scene s;
  Rigidbody* pusher = Crate({0, 0, 0}, {100, 100, 100}, "pusher");
  pusher->set_isKinematic(true);
  // The ball's left side is at x = 70 and the pusher's face at 50, so they start 20 apart and meet
  // only once the pusher moves.
  Rigidbody* ball = Ball({90, 0, 0}, 20);
  ball->set_useGravity(false);
  s.Steps(1);
  EXPECT_EQ(pusher->transform()->position(), (Vector3{0, 0, 0}));  // no gravity on a kinematic body
  // Moving the transform 10 units per step amounts to 500 units per second. The pusher's face ends
  // at x = 150, so the ball's centre must be beyond that.
  for (int i = 0; i < 10; ++i) {
    pusher->transform()->set_position({10.0f * (i + 1), 0, 0});
    s.Steps(1);
  }
  EXPECT_GT(ball->transform()->position().x, 150.0f);
  // The ball must take speed from the pusher's motion; merely being shifted out of the overlap
  // would not pass.
  EXPECT_GT(ball->velocity().x, 100.0f);
}

TEST(Rigidbody, DirectPositionAndRotationSetMoveTheBodyAtOnce) {
  Scene s;
  Rigidbody* rb = Crate({0, 0, 0}, {50, 50, 50});
  rb->set_useGravity(false);
  s.Steps(1);
  rb->set_position({-10000, -10000, 0});
  rb->set_rotation(Quaternion::Euler(0, 0, 30));
  // Read back with no step in between: the setters write through to the transform.
  EXPECT_EQ(rb->transform()->position(), (Vector3{-10000, -10000, 0}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-10000, -9000, 0}, Vector3::down(), hit, 2000));
  EXPECT_EQ(hit.collider, rb->GetComponent<Collider>());
  s.Steps(5);
  // The following steps must start from the new pose and not restore the old one.
  EXPECT_NEAR(rb->transform()->position().x, -10000, 1e-2f);
  EXPECT_NEAR(rb->transform()->eulerAngles().z, 30, 1e-2f);
}

TEST(Rigidbody, ExplosionPushesAwayWithinItsRadius) {
  Scene s;
  Rigidbody* near = Ball({100, 0, 0}, 10, "near");
  Rigidbody* far = Ball({-1000, 0, 0}, 10, "far");
  for (Rigidbody* rb : {near, far}) rb->set_useGravity(false);
  // The far ball's surface is 990 from the blast, beyond the radius of 500, so it gets nothing.
  // The upward shift is 0, which keeps the push level.
  for (Rigidbody* rb : {near, far}) rb->AddExplosionForce(1000, {0, 0, 0}, 500, 0, ForceMode::Impulse);
  s.Steps(1);
  // 1000 * (1 - 90/500) on 1 kg, straight away from the blast.
  EXPECT_NEAR(near->velocity().x, 820, 1.0f);
  EXPECT_NEAR(near->velocity().y, 0, 1e-3f);
  EXPECT_EQ(far->velocity(), Vector3{});
}

// Colliders on child objects ride on their body: a spinning body keeps its Bullet body (and its
// contacts and joints) from step to step, and moving a child by hand still reshapes it.
TEST(Rigidbody, ABodyWithCollidersOnChildrenIsRebuiltOnlyWhenAChildMoves) {
  Scene s;
  Rigidbody* rb = Crate({0, 0, 0}, {40, 40, 40});
  rb->set_useGravity(false);
  GameObject* arm = GameObject::Create("arm", rb->transform());
  arm->transform()->set_localPosition({60, 10, 0});
  arm->AddComponent<BoxCollider>()->set_size({30, 10, 10});
  rb->set_angularVelocity({0, 0, 3});
  rb->set_velocity({100, 0, 0});
  s.Steps(1);
  // The generation number is compared to tell whether the body was built anew. It is read after
  // the first step, when the body already exists.
  const std::uint32_t built = rb->rec_->generation;
  s.Steps(50);
  EXPECT_EQ(rb->rec_->generation, built);
  // Without a real turn the check above would prove little. DeltaAngle folds the 0 to 360 reading
  // into a signed angle, so 350 counts as 10 degrees and not as a large turn.
  EXPECT_GT(std::fabs(Mathf::DeltaAngle(0, rb->transform()->eulerAngles().z)), 10.0f);  // it did spin

  rb->set_angularVelocity({0, 0, 0});
  arm->transform()->set_localPosition({0, 200, 0});
  // The body has turned, so the arm's new centre has to go through its transform to become a world
  // point.
  const Vector3 armCentre = rb->transform()->TransformPoint({0, 200, 0});
  RaycastHit hit;
  // The ray runs along z, the axis of the spin, so it meets the arm whatever the angle. No step is
  // taken: the query itself has to pick up the child's new place.
  ASSERT_TRUE(Physics::Raycast(armCentre + Vector3{0, 0, 500}, Vector3::back(), hit));
  EXPECT_EQ(hit.collider, arm->GetComponent<Collider>());
  EXPECT_NE(rb->rec_->generation, built);
}

TEST(Rigidbody, CentreOfMassFollowsTheCollidersOrTheSetting) {
  Scene s;
  GameObject* go = GameObject::Create("offset");
  go->AddComponent<BoxCollider>()->set_center({30, 0, 0});
  Rigidbody* rb = go->AddComponent<Rigidbody>();
  rb->set_useGravity(false);
  s.Steps(1);
  // The only collider is centred at x = 30, and with it the mass. The body stands at the origin,
  // so the local and world values agree.
  EXPECT_NEAR(rb->centerOfMass().x, 30, 1e-4f);
  EXPECT_NEAR(rb->worldCenterOfMass().x, 30, 1e-3f);
  // A centre set by hand takes over from the one derived from the colliders.
  rb->set_centerOfMass({-10, 0, 0});
  s.Steps(1);
  EXPECT_NEAR(rb->worldCenterOfMass().x, -10, 1e-3f);
  // A push through the centre of mass turns nothing.
  rb->AddForceAtPosition({0, 100, 0}, {-10, 0, 0}, ForceMode::Impulse);
  s.Steps(1);
  EXPECT_NEAR(rb->angularVelocity().z, 0, 1e-5f);
  // Pushes up at a point 50 to the right of the centre of mass, which gives a positive turn about
  // z.
  rb->AddForceAtPosition({0, 100, 0}, {40, 0, 0}, ForceMode::Impulse);
  s.Steps(1);
  EXPECT_GT(rb->angularVelocity().z, 0.01f);
}

TEST(Rigidbody, BodyRestingOnAStaticBoxFallsAsleepAndWakes) {
  Scene s;
  StaticBox({0, 0, 0}, {2000, 100, 200});
  Rigidbody* rb = Crate({0, 150, 0}, {100, 100, 100});
  s.Steps(40);
  // 40 steps are 0.8 s: long enough for the fall of 50 units, too short to fall asleep. Another 4
  // s must be enough.
  EXPECT_FALSE(rb->IsSleeping());
  s.Steps(200);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_NEAR(rb->transform()->position().y, 100, 2.0f);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  // A force has to wake the body right away, before a step, or it would be applied to something
  // the simulation skips.
  rb->AddForce({0, 500, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(rb->IsSleeping());
}

TEST(Rigidbody, FallBounceAndRestingStackInGameUnits) {
  {  // A fall of 490.5 units takes one second.
    Scene s;
    Rigidbody* rb = Ball({0, 490.5f, 0}, 10);
    s.Steps(50);
    EXPECT_NEAR(rb->transform()->position().y, 0, 10.0f);
  }
  {  // A bounce keeps bounciness squared of the height.
    Scene s;
    // Both colliders get 0.8 and the expected ratio is 0.8 * 0.8 = 0.64, so two equal materials
    // must act as 0.8 together and not as their product.
    PhysicMaterial bouncy;
    bouncy.bounciness = 0.8f;
    GameObject* ground = StaticBox({0, 0, 0}, {2000, 100, 200});
    ground->GetComponent<Collider>()->set_material(bouncy);
    Rigidbody* rb = Ball({0, 450, 0}, 25);
    rb->GetComponent<Collider>()->set_material(bouncy);
    float peak = 0;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
      s.Steps(1);
      const float y = rb->transform()->position().y;
      // The first upward speed marks the bounce. Without this flag, peak would simply record the
      // drop height of 450.
      if (rb->velocity().y > 0) landed = true;
      if (landed) peak = std::max(peak, y);
    }
    // The ball's centre touches down at 75, the ground's top at 50 plus the radius of 25. It drops
    // 375, so the ideal rebound is 240, up to about y = 315.
    const float dropped = 450 - 75, risen = peak - 75;
    EXPECT_NEAR(risen / dropped, 0.64f, 0.08f);
  }
  {  // Three crates stand on each other.
    Scene s;
    StaticBox({0, 0, 0}, {2000, 100, 200});
    // The crates start with gaps of 1 unit, so they must settle onto each other, to centres at
    // 100, 200 and 300, without sliding or tipping.
    Rigidbody* c1 = Crate({0, 101, 0}, {100, 100, 100}, "c1");
    Rigidbody* c2 = Crate({0, 202, 0}, {100, 100, 100}, "c2");
    Rigidbody* c3 = Crate({0, 303, 0}, {100, 100, 100}, "c3");
    s.Steps(200);
    int i = 1;
    for (Rigidbody* c : {c1, c2, c3}) {
      const Vector3 p = c->transform()->position();
      EXPECT_NEAR(p.y, 100.0f * i, 3.0f) << i;
      EXPECT_NEAR(p.x, 0, 1.0f) << i;
      EXPECT_NEAR(c->transform()->eulerAngles().z, 0, 1.0f);
      ++i;
    }
  }
}

}  // namespace
}  // namespace physics_test
