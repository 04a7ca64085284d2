/*
 * Checks rays, shape casts, overlaps, bounds and body sweeps against scenes whose distances can be
 * worked out by hand from box faces. The first tests share a row of three boxes along +x and vary
 * range, layers and trigger handling. Later ones build bodies or parented walls, change them
 * through their transforms and query again, often with no step between, because a query has to see
 * the scene as it is at the moment of the call. The last ones cover mesh colliders and a query
 * made with no physics world.
 */
#include <cmath>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

// Two walls to the right of the origin, a trigger in front of them, and one wall on another layer.
struct Range : Scene {
  // The Scene base is constructed before these members, so the physics world exists when the boxes
  // are created. The boxes are 400 tall around y = 0, so their tops lie at y = 200, which the
  // casts that pass above them depend on.
  GameObject* nearWall = StaticBox({300, 0, 0}, {100, 400, 200}, "near");  // faces x = 250
  GameObject* farWall = StaticBox({700, 0, 0}, {100, 400, 200}, "far");    // faces x = 650
  GameObject* zone = StaticBox({100, 0, 0}, {40, 400, 200}, "zone");       // faces x = 80
  // Runs after the three boxes are built. Only the zone becomes a trigger and only the far wall
  // leaves the default layer, so a query can single out any of the three by trigger mode or mask.
  Range() {
    zone->GetComponent<Collider>()->set_isTrigger(true);
    farWall->set_layer(LayerMask::NameToLayer("Water"));
  }
};

TEST(Queries, RaycastReportsPointNormalDistanceAndCollider) {
  Range r;
  RaycastHit hit;
  // Triggers are ignored because the zone's face at x = 80 would otherwise be the nearer hit.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 1000, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, r.nearWall->GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 250, 0.05f);
  EXPECT_NEAR(hit.point.x, 250, 0.05f);
  // The normal points out of the wall's face, back towards the start of the ray.
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_EQ(hit.transform(), r.nearWall->transform());
  // StaticBox adds no Rigidbody, so the hit has a collider and a transform but no body.
  EXPECT_EQ(hit.rigidbody(), nullptr);

  // A reach of 200 ends 50 short of the face at x = 250.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::right(), 200, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore));   // too short
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::left(), 5000));  // nothing there
}

TEST(Queries, TriggersAndLayerMasks) {
  Range r;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));  // triggers hit by default
  EXPECT_EQ(hit.collider, r.zone->GetComponent<Collider>());
  // Changes the default for queries that pass no trigger mode. The ray below with an explicit
  // Collide still finds the zone, so the argument wins over this setting.
  Physics::set_queriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
  EXPECT_EQ(hit.collider, r.nearWall->GetComponent<Collider>());
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, Physics::kInfinity,
                               Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, r.zone->GetComponent<Collider>());

  // The expected order is by distance: 80, 250, 650. AllLayers is needed to be sure of including
  // the far wall on its own layer.
  auto all = Physics::RaycastAll({0, 0, 0}, Vector3::right(), Physics::kInfinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, r.zone->GetComponent<Collider>());
  EXPECT_EQ(all[1].collider, r.nearWall->GetComponent<Collider>());
  EXPECT_EQ(all[2].collider, r.farWall->GetComponent<Collider>());
  // A mask with one layer looks through the nearer boxes instead of stopping at them.
  auto waterOnly =
      Physics::RaycastAll({0, 0, 0}, Vector3::right(), Physics::kInfinity, LayerMask::GetMask({"Water"}));
  ASSERT_EQ(waterOnly.size(), 1u);
  EXPECT_NEAR(waterOnly[0].distance, 650, 0.05f);

  // The default mask leaves this layer out, so the ray passes the near wall. The zone is skipped
  // too, because triggers are still switched off for default queries, and the far wall is first.
  r.nearWall->set_layer(LayerMask::NameToLayer("Ignore Raycast"));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
  EXPECT_EQ(hit.collider, r.farWall->GetComponent<Collider>());
}

TEST(Queries, RayAgainstOneColliderOnly) {
  Range r;
  auto* far = r.farWall->GetComponent<Collider>();
  RaycastHit hit;
  // This asks one collider alone, so the zone at 80 and the near wall at 250 do not block the ray
  // on its way to 650.
  ASSERT_TRUE(far->Raycast(Ray({0, 0, 0}, Vector3::right()), hit, 20000));
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.distance, 650, 0.05f);
  EXPECT_FALSE(far->Raycast(Ray({0, 0, 0}, Vector3::right()), hit, 600));
  // The ray runs at y = 500, above the wall's top at 200, so even a long reach misses.
  EXPECT_FALSE(far->Raycast(Ray({0, 500, 0}, Vector3::right()), hit, 20000));
}

TEST(Queries, SphereAndBoxCasts) {
  Range r;
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 30, Vector3::right(), hit, 1000, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, r.nearWall->GetComponent<Collider>());
  // The distance is how far the sphere's centre travels before touching: 250 - 30 = 220. The hit
  // point is on the wall itself, so its x stays 250.
  EXPECT_NEAR(hit.distance, 220, 0.5f);
  EXPECT_NEAR(hit.point.x, 250, 0.5f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  // It reports the trigger when asked to.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 30, Vector3::right(), hit, 1000, Physics::AllLayers,
                                  QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, r.zone->GetComponent<Collider>());
  // A sphere passing above the walls hits nothing; one grazing their top does.
  EXPECT_FALSE(Physics::SphereCast({0, 240, 0}, 30, Vector3::right(), hit, 2000));
  // At y = 220 the sphere reaches down to 190, below the tops at 200. At y = 240 it reaches only
  // 210 and clears them.
  EXPECT_TRUE(Physics::SphereCast({0, 220, 0}, 30, Vector3::right(), hit, 2000));

  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {20, 20, 20}, Vector3::right(), hit, Quaternion::identity(), 1000,
                               Physics::AllLayers, QueryTriggerInteraction::Ignore));
  // The box argument gives half sizes, so the leading face is 20 ahead of the centre and travels
  // 250 - 20 = 230.
  EXPECT_NEAR(hit.distance, 230, 0.5f);
  // Turned 45 degrees about z it leads with a corner: half a diagonal instead of half a side.
  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {20, 20, 20}, Vector3::right(), hit, Quaternion::Euler(0, 0, 45),
                               1000, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  // The corner is 20 * 1.414 = 28.3 ahead of the centre, so the box stops at about 221.7.
  EXPECT_NEAR(hit.distance, 250 - 20 * std::sqrt(2.0f), 0.5f);
  // Already overlapping at the start: no hit from that collider.
  ASSERT_TRUE(Physics::SphereCast({300, 0, 0}, 30, Vector3::right(), hit, 1000, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
  // The sphere starts inside the near wall, which spans x from 250 to 350. That wall is passed
  // over and the far one is reported.
  EXPECT_EQ(hit.collider, r.farWall->GetComponent<Collider>());
}

TEST(Queries, OverlapSphereAndBounds) {
  Range r;
  // The sphere covers x from 105 to 255. That reaches into the zone, which ends at 120, and 5
  // units into the near wall.
  auto found = Physics::OverlapSphere({180, 0, 0}, 75);
  ASSERT_EQ(found.size(), 2u);  // the near wall and the trigger
  EXPECT_NE(std::find(found.begin(), found.end(), r.nearWall->GetComponent<Collider>()), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), r.zone->GetComponent<Collider>()), found.end());
  EXPECT_EQ(
      Physics::OverlapSphere({180, 0, 0}, 75, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(),
      1u);
  // Covers x from 360 to 540, which fits in the gap between the near wall's back at 350 and the
  // far wall's face at 650.
  EXPECT_TRUE(Physics::OverlapSphere({450, 0, 0}, 90).empty());

  Collider* wall = r.nearWall->GetComponent<Collider>();
  const Bounds b = wall->bounds();
  EXPECT_EQ(b.center, (Vector3{300, 0, 0}));
  EXPECT_EQ(b.size(), (Vector3{100, 400, 200}));
  // Each coordinate is clamped to the box on its own: x goes from 0 up to 250, y from 500 down to
  // 200, and z is already inside.
  EXPECT_EQ(wall->ClosestPointOnBounds({0, 500, 0}), (Vector3{250, 200, 0}));
  // The bounds must follow the scale at once, with no step in between: 100 * 2 = 200 wide.
  r.nearWall->transform()->set_localScale({2, 1, 1});
  EXPECT_EQ(wall->bounds().size(), (Vector3{200, 400, 200}));
}

TEST(Queries, CastsSeeABodyMovedByHand) {
  Scene s;
  Rigidbody* rb = Crate({0, 0, 0}, {100, 100, 100});
  rb->set_useGravity(false);
  s.Steps(2);
  // No step follows before the ray, so the query itself has to notice the move. The crate's top is
  // at y = 50, hence 500 - 50 = 450.
  rb->transform()->set_position({1000, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1000, 500, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_NEAR(hit.distance, 450, 0.05f);
  // The old place must be empty as well; a stale copy of the body would still be hit here.
  EXPECT_FALSE(Physics::Raycast({0, 500, 0}, Vector3::down()));
  // And a body that moved during the step is found where it now is.
  rb->set_velocity({0, -1000, 0});
  // Five steps of 0.02 s at 1000 units per second lower the crate by 100, so its top is at -50 and
  // the ray travels 550.
  s.Steps(5);
  ASSERT_TRUE(Physics::Raycast({1000, 500, 0}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 550, 0.5f);
}

// Each cast sees what changed since the one before, with no step between them: a static wall
// moved or scaled through its parent, switched off, or a body teleported.
TEST(Queries, BackToBackCastsSeeEveryChangeBetweenThem) {
  Scene s;
  GameObject* holder = GameObject::Create("holder");
  GameObject* wall = StaticBox({300, 0, 0}, {100, 400, 200}, "wall");  // faces x = 250
  // The holder is still at the origin, unturned and unscaled, so parenting leaves the wall where
  // it was.
  wall->transform()->SetParent(holder->transform());
  Rigidbody* crate = Crate({0, 1000, 0}, {100, 100, 100});
  crate->set_useGravity(false);
  s.Steps(1);
  // A miss is reported as -1, which no hit distance can equal, so misses can be compared exactly.
  auto distance = [](Vector3 from) {
    RaycastHit hit;
    return Physics::Raycast(from, Vector3::right(), hit, 5000) ? hit.distance : -1.0f;
  };
  EXPECT_NEAR(distance({0, 0, 0}), 250, 0.05f);
  // Only the parent moves; the wall's own local position is untouched. Its face goes from 250 to
  // 350.
  holder->transform()->set_position({100, 0, 0});
  EXPECT_NEAR(distance({0, 0, 0}), 350, 0.05f);
  EXPECT_EQ(distance({0, 300, 0}), -1.0f);         // above the wall
  holder->transform()->set_localScale({1, 2, 1});  // the wall now reaches y = 400
  EXPECT_NEAR(distance({0, 300, 0}), 350, 0.05f);
  // Only the collider is switched off, not the object. Switching it on again must bring it back at
  // its moved and scaled place, 350 away.
  wall->GetComponent<Collider>()->set_enabled(false);
  EXPECT_EQ(distance({0, 0, 0}), -1.0f);
  wall->GetComponent<Collider>()->set_enabled(true);
  EXPECT_NEAR(distance({0, 0, 0}), 350, 0.05f);

  // At y = 1000 the ray is above the wall and meets only the crate, whose left face is at x = -50.
  EXPECT_NEAR(distance({-500, 1000, 0}), 450, 0.05f);
  crate->transform()->set_position({-200, 1000, 0});
  EXPECT_NEAR(distance({-500, 1000, 0}), 250, 0.05f);
  // The crate's left face is now at -250. The step must keep the teleported position and not put
  // the body back where it was.
  s.Steps(1);
  EXPECT_NEAR(distance({-500, 1000, 0}), 250, 0.05f);
}

// A trigger riding on a body is carried along by every step, so casts find it where the body is.
TEST(Queries, ATriggerOnAFallingBodyIsFoundWhereTheBodyIs) {
  Scene s;
  Rigidbody* body = Ball({0, 0, 0}, 10);
  // A second collider on the same object: the trigger of radius 100 surrounds the solid ball of
  // radius 10 and is therefore met first from above.
  auto* sense = body->gameObject()->AddComponent<SphereCollider>();
  sense->set_radius(100);
  sense->set_isTrigger(true);
  s.Steps(10);
  const float y = body->transform()->position().y;
  // Ten steps last 0.2 s, in which the body falls a little over 20 units. Without a real fall, the
  // distance below would also match a trigger left at its start.
  ASSERT_LT(y, -20.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 500, 0}, Vector3::down(), hit, 5000, Physics::AllLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, sense);
  // The trigger's top is 100 above the body's centre, so the ray from 500 travels 500 - (y + 100).
  EXPECT_NEAR(hit.distance, 500 - (y + 100), 0.1f);
}

TEST(Queries, SweepTestDownwardGivesTheHeightAboveGround) {
  Scene s;
  StaticBox({0, 0, 0}, {2000, 100, 200});
  GameObject* shell = GameObject::Create("shell");
  shell->transform()->set_position({0, 400, 0});
  shell->AddComponent<BoxCollider>()->set_size({80, 40, 40});
  // The cap is a child without a body of its own, so its collider counts as part of the shell's
  // body and has to take part in the sweep.
  GameObject* cap = GameObject::Create("cap", shell->transform());
  cap->transform()->set_localPosition({0, -40, 0});
  cap->AddComponent<SphereCollider>()->set_radius(10);  // the lowest point: 400 - 50 = 350
  Rigidbody* rb = shell->AddComponent<Rigidbody>();
  rb->set_useGravity(false);
  RaycastHit hit;
  ASSERT_TRUE(rb->SweepTest(Vector3::down(), hit, 1000));
  // The cap's bottom at 350 meets the ground's top at 50 after 300 units. The shell's own box ends
  // at 380 and alone would give 330.
  EXPECT_NEAR(hit.distance, 300, 0.6f);
  EXPECT_NEAR(hit.point.y, 50, 0.6f);
  // 200 is shorter than the 300 to the ground, and upwards there is nothing. The body's own
  // colliders must not count as hits in either case.
  EXPECT_FALSE(rb->SweepTest(Vector3::down(), hit, 200));
  EXPECT_FALSE(rb->SweepTest(Vector3::up(), hit, 1000));
}

TEST(Queries, StaticTriangleMeshAndConvexMesh) {
  Scene s;
  // A ramp of two triangles from (-500, 0) up to (500, 200), 200 deep.
  GameObject* terrain = GameObject::Create("terrain");
  auto* mesh = terrain->AddComponent<MeshCollider>();
  // The indices are read in threes, so the four corners give triangles 0 1 2 and 0 2 3.
  mesh->set_sharedMesh(
      {{{-500, 0, -100}, {500, 200, -100}, {500, 200, 100}, {-500, 0, 100}}, {0, 1, 2, 0, 2, 3}});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 500, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, mesh);
  // x = 0 is halfway along the ramp, so its surface there is half of 200.
  EXPECT_NEAR(hit.point.y, 100, 0.05f);

  // A convex wedge set at run time falls and lands on the ramp.
  GameObject* wedge = GameObject::Create("wedge");
  wedge->transform()->set_position({0, 400, 0});
  auto* hull = wedge->AddComponent<MeshCollider>();
  hull->set_convex(true);
  Rigidbody* rb = wedge->AddComponent<Rigidbody>();
  s.Steps(1);
  // The index list is left empty: a convex collider needs only its points. The body has already
  // taken a step without a mesh, so this also covers a shape that arrives late.
  hull->set_sharedMesh(
      {{{-30, -30, -30}, {30, -30, -30}, {0, 30, -30}, {-30, -30, 30}, {30, -30, 30}, {0, 30, 30}}, {}});
  s.Steps(40);
  ASSERT_TRUE(Physics::Raycast({0, 1000, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.rigidbody(), rb);
  // The base is 30 below the wedge's origin and the ramp is near y = 100 there, so a landed wedge
  // has its origin between these limits. It started at 400.
  EXPECT_LT(rb->transform()->position().y, 200.0f);
  EXPECT_GT(rb->transform()->position().y, 100.0f);

  // Broken index data is refused with a message, not a crash.
  LogCapture logs;
  auto* broken = GameObject::Create("broken")->AddComponent<MeshCollider>();
  // Three vertices allow indices 0 to 2, so 7 is out of range.
  broken->set_sharedMesh({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7}});
  s.Steps(1);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "index past the vertices"));
}

TEST(Queries, WithoutAWorldNothingIsFoundAndItSaysSo) {
  // This world gets no PhysicsWorld system, unlike Scene. The ray has to come back as a miss and
  // log an error.
  testing_support::TestWorld world;
  LogCapture logs;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::right()));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "no physics world"));
  EXPECT_EQ(LayerMask::NameToLayer("CharacterParts"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // An unknown name gives -1, so a caller has to check before using the result as a layer or a bit
  // position.
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  // Each layer sets the bit of its number: 0 gives 1 and 5 gives 32.
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 1 | 32);
}

}  // namespace
}  // namespace physics_test
