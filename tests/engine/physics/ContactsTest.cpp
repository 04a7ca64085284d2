/*
 * Builds small physics scenes, steps them a fixed number of times and checks which contact and
 * trigger messages arrive, at whom and with what data. ContactLog entries give the messages, and
 * positions back them up: in most scenes the ground's top face is at y = 50, so a body that is
 * held rests above it and one that passes through ends below zero. The later tests change filters,
 * colliders or objects while bodies touch, then check that the simulation follows. Each scene
 * needs enough steps for its bodies to land before the checks mean anything.
 */
#include <cmath>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

TEST(Contacts, EnterStayExitInOrderWithRelativeVelocity) {
  Scene s;
  GameObject* ground = StaticBox({0, 0, 0}, {2000, 100, 200});
  auto* groundLog = ground->AddComponent<ContactLog>();
  // The ground is 100 high around y = 0, so its top is at 50. The ball's underside starts at 300 -
  // 25 = 275, which leaves a fall of 225.
  Rigidbody* ball = Ball({0, 300, 0}, 25);
  auto* log = ball->gameObject()->AddComponent<ContactLog>();
  s.Steps(60);
  ASSERT_EQ(log->Count("Enter"), 1);
  const auto* enter = log->First("Enter");
  EXPECT_EQ(enter->other, ground->GetComponent<Collider>());
  EXPECT_EQ(enter->self, ball->GetComponent<Collider>());
  // It fell 225 units: the impact speed is about sqrt(2 g h), and the ground comes up at it.
  const float impact = std::sqrt(2 * 981.0f * 225);
  // The relative velocity is the other body's minus the receiver's own. For the ball that is 0 -
  // (-664), about +664; the ground's entry holds the same value negated. The 6% tolerance is about
  // 40 units per second.
  EXPECT_NEAR(enter->relativeVelocity.y, impact, 0.06f * impact);
  ASSERT_FALSE(enter->contacts.empty());
  // The normal points towards the object that receives the message: up for the ball, down for the
  // ground.
  EXPECT_NEAR(enter->contacts[0].normal.y, 1, 1e-3f);
  EXPECT_NEAR(enter->contacts[0].point.y, 50, 2.0f);
  const auto* groundEnter = groundLog->First("Enter");
  ASSERT_NE(groundEnter, nullptr);
  EXPECT_EQ(groundEnter->other, ball->GetComponent<Collider>());
  EXPECT_NEAR(groundEnter->contacts[0].normal.y, -1, 1e-3f);
  EXPECT_NEAR(groundEnter->relativeVelocity.y, -impact, 0.06f * impact);
  EXPECT_GT(log->Count("Stay"), 5);

  // Throws the ball upwards so that the contact ends, which should bring exactly one Exit.
  ball->set_velocity({0, 800, 0});
  s.Steps(10);
  // Sequence folds repeats: Stay was counted more than five times above but appears here once.
  EXPECT_EQ(log->Sequence(), (std::vector<std::string>{"Enter", "Stay", "Exit"}));
  EXPECT_EQ(groundLog->Sequence(), (std::vector<std::string>{"Enter", "Stay", "Exit"}));
  EXPECT_EQ(log->Count("Exit"), 1);
}

TEST(Contacts, TriggersReportAndDoNotCollide) {
  {
    Scene s;
    GameObject* zone = StaticBox({0, 0, 0}, {400, 100, 200}, "zone");
    zone->GetComponent<Collider>()->set_isTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Rigidbody* ball = Ball({0, 200, 0}, 20);
    auto* log = ball->gameObject()->AddComponent<ContactLog>();
    s.Steps(60);
    EXPECT_LT(ball->transform()->position().y, -300.0f);  // fell straight through
    EXPECT_EQ(log->Sequence(), (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"}));
    EXPECT_EQ(log->First("TriggerEnter")->other, zone->GetComponent<Collider>());
    EXPECT_EQ(zoneLog->First("TriggerEnter")->other, ball->GetComponent<Collider>());
    // With a trigger involved, only the trigger messages are sent; no ordinary Enter comes with
    // them.
    EXPECT_EQ(log->Count("Enter"), 0);
  }

  // A trigger riding on a body reports against static geometry too.
  Scene s2;
  StaticBox({0, 0, 0}, {2000, 100, 200});
  Rigidbody* probe = Ball({0, 300, 0}, 20, "probe");
  probe->GetComponent<Collider>()->set_isTrigger(true);
  auto* probeLog = probe->gameObject()->AddComponent<ContactLog>();
  s2.Steps(40);
  EXPECT_EQ(probeLog->Count("TriggerEnter"), 1);
  EXPECT_LT(probe->transform()->position().y, 0.0f);
}

// One row of the filter table: the layers of the ball and the ground, which ignore rule to switch
// on, and whether the two should then collide.
struct FilterCase {
  const char* name;
  const char* ballLayer;
  const char* groundLayer;
  bool ignoreLayers;  // Physics::IgnoreLayerCollision between the two
  bool ignorePair;    // Physics::IgnoreCollision between the two colliders
  bool collides;
};
// GoogleTest finds this overload by argument lookup and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class LayerFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(LayerFilter, MatrixAndIgnorePairsDecideContacts) {
  const FilterCase& c = GetParam();
  Scene s;
  GameObject* ground = StaticBox({0, 0, 0}, {2000, 100, 200});
  ground->set_layer(LayerMask::NameToLayer(c.groundLayer));
  Rigidbody* ball = Ball({0, 200, 0}, 20);
  ball->gameObject()->set_layer(LayerMask::NameToLayer(c.ballLayer));
  auto* log = ball->gameObject()->AddComponent<ContactLog>();
  // Both rules are applied before the first step, so no contact can form ahead of them.
  if (c.ignoreLayers)
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer(c.ballLayer), LayerMask::NameToLayer(c.groundLayer));
  if (c.ignorePair)
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
  s.Steps(50);
  EXPECT_EQ(log->Count("Enter") > 0, c.collides);
  // A held ball rests at 50 + 20 = 70, and one that is let through has fallen below zero by now.
  // This catches a filter that silences the messages but still blocks the ball, or the reverse.
  EXPECT_EQ(ball->transform()->position().y > 0, c.collides);
}

// The first five rows set neither ignore flag, so the layers alone decide them.
// IgnoreCharacterCollisions, for instance, passes CharacterParts but still lands on Default. The
// last two rows switch on one rule each between layers that would not be ignored by their own
// settings or, for the pair, are known to collide from the first row.
INSTANTIATE_TEST_SUITE_P(
    Physics, LayerFilter,
    ::testing::Values(FilterCase{"plain", "Default", "Default", false, false, true},
                      FilterCase{"ignoreCollisionsLayer", "IgnoreCollisions", "Default", false, false, false},
                      FilterCase{"passesFighters", "IgnoreCharacterCollisions", "CharacterParts", false,
                                 false, false},
                      FilterCase{"hitsGround", "IgnoreCharacterCollisions", "Default", false, false, true},
                      FilterCase{"partsOnGround", "CharacterParts", "Default", false, false, true},
                      FilterCase{"matrix", "Default", "Water", true, false, false},
                      FilterCase{"pair", "Default", "Default", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Contacts, FilterChangesApplyToBodiesAlreadyTouching) {
  Scene s;
  GameObject* ground = StaticBox({0, 0, 0}, {2000, 100, 200});
  Rigidbody* a = Ball({-200, 200, 0}, 20, "a");
  Rigidbody* b = Ball({200, 200, 0}, 20, "b");
  s.Steps(60);
  // At rest, the centre is one radius above the ground's top: 50 + 20 = 70.
  ASSERT_NEAR(a->transform()->position().y, 70, 2.0f);
  ASSERT_NEAR(b->transform()->position().y, 70, 2.0f);
  // Each body loses the ground by a different route: the first through an ignored collider pair,
  // the second through a change of its layer.
  Physics::IgnoreCollision(a->GetComponent<Collider>(), ground->GetComponent<Collider>());
  b->gameObject()->set_layer(LayerMask::NameToLayer("IgnoreCollisions"));
  // A body at rest may have gone to sleep, and a sleeping body would stay in place although
  // nothing holds it any more.
  a->WakeUp();
  b->WakeUp();
  s.Steps(30);
  EXPECT_LT(a->transform()->position().y, 0.0f);
  EXPECT_LT(b->transform()->position().y, 0.0f);
  EXPECT_TRUE(Physics::GetIgnoreCollision(a->GetComponent<Collider>(), ground->GetComponent<Collider>()));
}

TEST(Contacts, ChildCollidersFormOneBodyAndReportToItsOwner) {
  Scene s;
  GameObject* ground = StaticBox({0, 0, 0}, {2000, 100, 200});
  GameObject* root = GameObject::Create("weapon");
  root->transform()->set_position({0, 300, 0});
  GameObject* low = GameObject::Create("blade", root->transform());
  low->transform()->set_localPosition({-100, -50, 0});
  auto* lowCol = low->AddComponent<BoxCollider>();
  lowCol->set_size({40, 40, 40});
  GameObject* high = GameObject::Create("handle", root->transform());
  high->transform()->set_localPosition({100, 50, 0});
  auto* highCol = high->AddComponent<SphereCollider>();
  highCol->set_radius(20);
  Rigidbody* rb = root->AddComponent<Rigidbody>();
  // Only the low part at x = -100 touches the ground, well off the centre, so without frozen
  // rotation the body would tip over instead of resting level.
  rb->set_constraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ);
  auto* rootLog = root->AddComponent<ContactLog>();
  auto* childLog = low->AddComponent<ContactLog>();
  s.Steps(60);
  // The low part rests on the ground and holds the high part up with it.
  EXPECT_NEAR(root->transform()->position().y, 50 + 20 + 50, 2.0f);
  // The root rests at 50 + 20 + 50 = 120: the ground's top, half the blade's height and the
  // blade's offset below the root. The handle sits 50 above that.
  EXPECT_NEAR(high->transform()->position().y, 170, 2.0f);
  const auto* enter = rootLog->First("Enter");
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->self, lowCol);
  EXPECT_EQ(enter->other, ground->GetComponent<Collider>());
  EXPECT_TRUE(childLog->entries.empty());  // the body's object hears it, not the part's
  EXPECT_EQ(lowCol->attachedRigidbody(), rb);
  EXPECT_EQ(highCol->attachedRigidbody(), rb);

  // Casts tell the parts apart.
  RaycastHit hit;
  // The ray comes down at x = 100, where the handle lies above the ground and is met first. The
  // hit names the part's own collider but the shared body.
  ASSERT_TRUE(Physics::Raycast({100, 1000, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, highCol);
  EXPECT_EQ(hit.rigidbody(), rb);
  ASSERT_TRUE(Physics::Raycast({-100, 1000, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, lowCol);

  // Disabling the resting part lets the body drop onto the other.
  lowCol->set_enabled(false);
  rb->WakeUp();
  s.Steps(60);
  // The sphere now rests directly on the ground, at 50 + 20 = 70, so the whole body has dropped by
  // 100.
  EXPECT_NEAR(high->transform()->position().y, 70, 2.0f);
}

// Destroys another behaviour, its own object or both from inside a collision callback, which
// places the destruction in the middle of message dispatch. It also counts the Enter and Stay
// calls it receives.
class Destroyer : public Behaviour {
 public:
  Ref<Behaviour> victim;
  bool destroySelfObject = false;
  int calls = 0;
  void OnCollisionEnter(const Collision&) override {
    ++calls;
    // A Ref tests false once its target is gone, so a later Enter does not destroy the victim a
    // second time.
    if (victim) Object::Destroy(victim.get());
    if (destroySelfObject) Object::Destroy(gameObject());
  }
  void OnCollisionStay(const Collision&) override { ++calls; }
};

TEST(Contacts, ABehaviourDestroyedDuringDispatchHearsNothingMore) {
  {
    Scene s;
    StaticBox({0, 0, 0}, {2000, 100, 200});
    Rigidbody* ball = Ball({0, 200, 0}, 20);
    auto* killer = ball->gameObject()->AddComponent<Destroyer>();
    auto* victim = ball->gameObject()->AddComponent<ContactLog>();
    killer->victim = victim;
    s.Steps(40);
    EXPECT_GE(killer->calls, 1);
    // The call count proves that the callback ran, and the missing component proves that the
    // destruction took effect.
    EXPECT_EQ(ball->GetComponent<ContactLog>(), nullptr);
  }

  // Destroying its own object stops every later notification of that frame and after.
  Scene s2;
  GameObject* ground = StaticBox({0, 0, 0}, {2000, 100, 200});
  auto* groundLog = ground->AddComponent<ContactLog>();
  Rigidbody* ball2 = Ball({0, 200, 0}, 20);
  auto* self = ball2->gameObject()->AddComponent<Destroyer>();
  self->destroySelfObject = true;
  // The raw pointer must not be used after the object is destroyed; the Ref can still be asked
  // whether its target exists.
  Ref<Destroyer> selfRef(self);
  s2.Steps(40);
  EXPECT_FALSE(selfRef);
  // The ground still gets its own Enter for the contact whose other side destroyed itself.
  EXPECT_EQ(groundLog->Count("Enter"), 1);
  EXPECT_EQ(groundLog->Count("Exit"), 0);  // it went away; nothing left to part from
}

TEST(Contacts, MaterialsCombine) {
  // Both sides ask for the average: (0.2 + 0.6) / 2 = 0.4. Where the two modes differ, as in the
  // cases below, one of them wins outright: Minimum over Average, Multiply over Minimum (0.2 * 0.6
  // = 0.12) and Maximum over Multiply.
  EXPECT_FLOAT_EQ(
      PhysicMaterial::Combine(0.2f, 0.6f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average),
      0.4f);
  EXPECT_FLOAT_EQ(
      PhysicMaterial::Combine(0.2f, 0.6f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Minimum),
      0.2f);
  EXPECT_FLOAT_EQ(
      PhysicMaterial::Combine(0.2f, 0.6f, PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Minimum),
      0.12f);
  EXPECT_FLOAT_EQ(
      PhysicMaterial::Combine(0.2f, 0.6f, PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Maximum),
      0.6f);
  // Friction holds a crate on a slope it slides down without it.
  for (float friction : {0.0f, 1.0f}) {
    Scene s;
    PhysicMaterial m;
    m.dynamicFriction = m.staticFriction = friction;
    GameObject* slope = StaticBox({0, 0, 0}, {2000, 100, 200});
    slope->transform()->set_rotation(Quaternion::Euler(0, 0, 20));
    slope->GetComponent<Collider>()->set_material(m);
    Rigidbody* crate = Crate({0, 0, 0}, {60, 60, 60});
    crate->transform()->set_rotation(Quaternion::Euler(0, 0, 20));
    // In the slope's own space its surface is at 50 and the crate's half height is 30, so 81
    // starts the crate 1 unit clear. It has the slope's rotation and therefore lands flat instead
    // of on an edge.
    crate->transform()->set_position(slope->transform()->TransformPoint({0, 81, 0}));
    crate->GetComponent<Collider>()->set_material(m);
    const float x0 = crate->transform()->position().x;
    s.Steps(50);
    // A turn of +20 degrees makes the slope rise to the right, so sliding down lowers x and this
    // difference is positive. Holding still takes a friction of at least tan 20°, about 0.36; the
    // value 1 exceeds that and 0 does not.
    const float slid = x0 - crate->transform()->position().x;
    if (friction > 0)
      EXPECT_LT(std::fabs(slid), 5.0f);
    else
      EXPECT_GT(slid, 100.0f);
  }
}

}  // namespace
}  // namespace physics_test
