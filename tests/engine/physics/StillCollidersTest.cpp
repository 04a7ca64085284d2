#include "PhysicsScene.h"

namespace physics_test {
namespace {

// The broad phase keeps the boxes of colliders nothing moved from step to step: a floor that stays
// holds what lands on it, and one moved, scaled or switched off between steps is met where it is
// now, by bodies as by casts.
TEST(StillColliders, BodiesAndCastsMeetStillAndMovedFloorsWhereTheyAre) {
  struct Case {
    const char* what;
    void (*change)(GameObject* floor);
    float restingY;  // the crate's centre at rest; below -500 for falling through
  };
  const Case cases[] = {
      {"left alone", [](GameObject*) {}, 100},
      {"lowered",
       [](GameObject* f) {
         f->transform()->set_position({0, -300, 0});
       },
       -200},
      {"thickened",
       [](GameObject* f) {
         f->transform()->set_localScale({1, 3, 1});
       },
       200},
      {"switched off", [](GameObject* f) { f->GetComponent<Collider>()->set_enabled(false); }, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    GameObject* floor = StaticBox({0, 0, 0}, {2000, 100, 200});  // top at y = 50
    Rigidbody* crate = Crate({0, 1000, 0}, {100, 100, 100});
    crate->set_useGravity(false);
    s.Steps(30);  // the floor's box has been kept for many steps
    c.change(floor);
    s.Steps(2);
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 600, 0}, Vector3::down(), hit, 2000);
    EXPECT_EQ(found, c.restingY > -500);
    if (found) {
      EXPECT_NEAR(hit.point.y, c.restingY - 50, 0.5f);
    }
    crate->set_useGravity(true);
    s.Steps(240);
    if (c.restingY > -500) {
      EXPECT_NEAR(crate->transform()->position().y, c.restingY, 3.0f);
    } else {
      EXPECT_LT(crate->transform()->position().y, -500);
    }
  }
}

}  // namespace
}  // namespace physics_test
