/*
 * Builds ragdolls from skeleton data and checks their bodies, joints and colliders, then steps the
 * physics world to check how bodies and bones affect each other. Scene supplies the world and
 * MakeFighter an object with a SkeletonAnimation and a SkeletonRagdoll; settings that shape the
 * build, such as thickness or stop bones, are changed before Apply. After Apply, physics moves the
 * proxies and the bones take their pose from them, unless mix is 0. The brawler is a plain
 * humanoid, while the chain holds the awkward cases: a turned root, a bone with its own flip, an
 * IK constraint and bones without boxes.
 */
#include "combat/fighter/SkeletonRagdoll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
const char* kBrawler = THROWDOWN_CONTENT_DIR "/resources/characters/brawler/brawler.json";

// The file is loaded on the first call and the result is kept for the whole run, a null one
// included. The data is const, so fighters can share it; whatever a test changes belongs to the
// fighter's own skeleton.
std::shared_ptr<const SkeletonData> Brawler() {
  static const std::shared_ptr<const SkeletonData> data = SkeletonData::LoadFile(kBrawler);
  return data;
}

// A chain whose root is moved and turned, with a bone that has its own horizontal flip, and an IK
// constraint; bones "free" and "stub" have no bounding boxes (default colliders).
constexpr const char* kChain = R"({
  "bones": [
    {"name": "root", "x": 10, "y": 5, "rotation": 15},
    {"name": "a", "parent": "root", "y": 100, "rotation": 90, "length": 40},
    {"name": "b", "parent": "a", "x": 40, "rotation": 30, "length": 40, "flipX": true},
    {"name": "c", "parent": "b", "x": 40, "rotation": -20, "length": 30},
    {"name": "free", "parent": "a", "x": 20, "rotation": -60, "length": 50},
    {"name": "stub", "parent": "free", "x": 50},
    {"name": "goal", "parent": "root", "x": 80, "y": 80}
  ],
  "slots": [
    {"name": "a", "bone": "a"}, {"name": "b", "bone": "b"}, {"name": "c", "bone": "c"},
    {"name": "c_extra", "bone": "c"}
  ],
  "skins": {"default": {
    "a": {"a_ragdoll": {"type": "boundingbox", "vertices": [0, -5, 40, -3, 40, 3, 0, 5]}},
    "b": {"b_Ragdoll": {"type": "boundingbox", "vertices": [0, -4, 40, -4, 40, 4, 0, 4]},
          "b_hitbox": {"type": "boundingbox", "vertices": [0, -9, 9, -9, 9, 9]}},
    "c": {"c_ragdoll": {"type": "boundingbox", "vertices": [0, -3, 30, -3, 30, 3, 0, 3]}},
    "c_extra": {"c_tip_ragdoll": {"type": "boundingbox", "vertices": [25, -2, 35, -2, 35, 2, 25, 2]}}
  }},
  "ik": [{"name": "reach", "bones": ["free"], "target": "goal", "mix": 0.8}]
})";

std::shared_ptr<const SkeletonData> Chain() {
  static const std::shared_ptr<const SkeletonData> data = SkeletonData::FromJson(kChain, "chain");
  return data;
}

struct Scene {
  testing_support::TestWorld testWorld;
  // The order of these members matters: engine is taken from testWorld, and world is added through
  // engine.
  Engine& engine = testWorld.engine();
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  void Steps(int n) { engine.StepFrames(n, kStep); }
  // The top face lies at y = 0, so a body's height can be read directly as its distance from the
  // ground.
  void Ground() {
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->set_position({0, -50, 0});
    ground->AddComponent<BoxCollider>()->set_size({20000, 100, 2000});
  }
};

// Plain pointers into one object and its components; they do not keep the object alive. skeleton()
// can be called once the data asset is set.
struct Fighter {
  GameObject* go = nullptr;
  SkeletonAnimation* animation = nullptr;
  SkeletonRagdoll* ragdoll = nullptr;
  Skeleton& skeleton() const { return *animation->skeleton(); }
};

// Leaves the ragdoll unbuilt, so the caller can still change its settings. Outline boxes reach the
// thickness to both sides, so 10 here gives colliders 20 deep.
Fighter MakeFighter(std::shared_ptr<const SkeletonData> data, Vector3 position, const char* start = "body") {
  Fighter f;
  f.go = GameObject::Create("fighter");
  f.go->transform()->set_position(position);
  f.animation = f.go->AddComponent<SkeletonAnimation>();
  f.animation->set_skeletonDataAsset(std::move(data));
  f.ragdoll = f.go->AddComponent<SkeletonRagdoll>();
  f.ragdoll->startingBoneName = start;
  f.ragdoll->thickness = 10;
  f.ragdoll->colliderLayer = LayerMask::NameToLayer("CharacterParts");
  return f;
}

// Euler angles may come back as 0 to 360. DeltaAngle from 0 brings them into the range around
// zero, so 350 reads as -10.
float ProxyAngle(const Transform* t) { return Mathf::DeltaAngle(0, t->localEulerAngles().z); }

// The rotation a bone is drawn with, written the way its proxy carries it.
float DrawnRotation(const Bone& b) {
  // A single flip mirrors the picture and reverses the sense of turning, so 30 becomes -30. Two
  // flips together amount to a half turn without mirroring, and the sign stays.
  return b.worldFlipX() != b.worldFlipY() ? -b.worldRotation() : b.worldRotation();
}

// Null for the starting bone, which has no parent body to hang from; callers test for that.
HingeJoint* JointOf(const SkeletonRagdoll::BoneProxy& e) { return e.proxy->GetComponent<HingeJoint>(); }

TEST(SkeletonRagdoll, BuildsOneBodyPerBoneWithItsJointAndLimits) {
  Scene s;
  ASSERT_TRUE(Brawler());
  Fighter f = MakeFighter(Brawler(), {0, 0, 0});
  f.ragdoll->Apply();
  ASSERT_TRUE(f.ragdoll->IsActive());

  // Rows follow the order of the bone table, with parents before their children. Each joint away
  // from the start multiplies the mass by 0.4: 20 for the body, 8 for a thigh, 3.2 for a shin.
  const struct {
    const char* bone;
    const char* parent;
    float mass;
  } expected[] = {
      {"body", nullptr, 20},      {"head", "body", 8},
      {"upper_arm_r", "body", 8}, {"lower_arm_r", "upper_arm_r", 3.2f},
      {"thigh_r", "body", 8},     {"shin_r", "thigh_r", 3.2f},
      {"thigh_l", "body", 8},     {"shin_l", "thigh_l", 3.2f},
      {"upper_arm_l", "body", 8}, {"lower_arm_l", "upper_arm_l", 3.2f},
  };
  const auto& table = f.ragdoll->boneTable();
  // The loop reads both lists with one index, so differing lengths have to end the test here.
  ASSERT_EQ(table.size(), std::size(expected));
  std::vector<Collider*> colliders;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(expected[i].bone);
    const auto& e = table[i];
    Transform* proxy = e.proxy.get();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(e.bone->name(), expected[i].bone);
    EXPECT_EQ(proxy->gameObject()->name(), expected[i].bone);
    EXPECT_EQ(proxy->parent(), f.go->transform());
    EXPECT_EQ(proxy->gameObject()->layer(), 8);
    // Proxies are direct children of the fighter's object, so their local position is in the same
    // space as a bone's world position.
    EXPECT_NEAR(proxy->localPosition().x, e.bone->worldX(), 1e-3f);
    EXPECT_NEAR(proxy->localPosition().y, e.bone->worldY(), 1e-3f);
    // The difference is taken as an angle, so that 359 and -1 count as equal. No flip is set here,
    // so the bone's rotation needs no change of sign.
    EXPECT_NEAR(Mathf::DeltaAngle(ProxyAngle(proxy), e.bone->worldRotation()), 0, 1e-3f);
    EXPECT_NEAR(e.body->mass(), expected[i].mass, 1e-4f);
    EXPECT_EQ(f.ragdoll->GetRigidbody(expected[i].bone), e.body.get());

    // One collider from the "<part>_ragdoll" box: the head's round outline as the sphere through
    // its points, the others as the boxes of their extents, extruded to the thickness either way.
    const auto own = proxy->gameObject()->GetComponents<Collider>();
    ASSERT_EQ(own.size(), 1u);
    // Collected over all bones for the pairwise check after the loop.
    colliders.push_back(own[0]);
    EXPECT_EQ(proxy->GetComponent<MeshCollider>(), nullptr);
    auto* ball = dynamic_cast<SphereCollider*>(own[0]);
    auto* box = dynamic_cast<BoxCollider*>(own[0]);
    if (e.boneName == "head") {
      ASSERT_NE(ball, nullptr);
      EXPECT_NEAR(ball->radius(), 15, 1e-3f);
      EXPECT_LT(Vector3::Distance(ball->center(), Vector3(16, 0, 0)), 1e-3f);
    } else if (e.boneName == "body") {  // the tapered torso: its widest extent
      ASSERT_NE(box, nullptr);
      // Centre 30 and width 68 mean the outline runs from x = -4 to 64, so it starts slightly
      // behind the bone's origin. The depth of 20 is twice the thickness.
      EXPECT_EQ(box->size(), Vector3(68, 32, 20));
      EXPECT_EQ(box->center(), Vector3(30, 0, 0));
    } else {
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->size(), Vector3(e.bone->length(), box->size().y, 20));
      // These boxes begin at the bone's origin, where the joint is, so the centre lies half a
      // length along the bone.
      EXPECT_EQ(box->center(), Vector3(e.bone->length() / 2, 0, 0));
    }

    HingeJoint* joint = JointOf(e);
    if (!expected[i].parent) {
      EXPECT_EQ(joint, nullptr);
      continue;
    }
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody(), f.ragdoll->GetRigidbody(expected[i].parent));
    EXPECT_EQ(joint->axis(), Vector3(0, 0, 1));
    EXPECT_TRUE(joint->useLimits());
    EXPECT_EQ(joint->limits().min, -20);
    EXPECT_EQ(joint->limits().max, 20);
    EXPECT_FALSE(joint->enableCollision());
    // The child's origin seen from the parent's body. With the anchor exactly there, the two
    // bodies start out joined and the first step has no gap to pull shut.
    const Vector3 anchor = joint->connectedBody()->transform()->InverseTransformPoint(proxy->position());
    EXPECT_LT(Vector3::Distance(joint->connectedAnchor(), anchor), 1e-3f);
  }
  EXPECT_EQ(f.ragdoll->RootRigidbody(), table[0].body.get());
  EXPECT_EQ(f.ragdoll->GetRigidbodyArray().size(), table.size());
  EXPECT_EQ(f.ragdoll->GetRigidbody("root"), nullptr);  // above the starting bone
  // A name without a body gives null instead of failing.
  EXPECT_EQ(f.ragdoll->GetRigidbody("tail"), nullptr);
  // Covers every pair, not just the neighbours that share a joint: ten colliders make 45 pairs.
  // Parts such as the two shins have no joint between them that could switch their contact off.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      EXPECT_TRUE(Physics::GetIgnoreCollision(colliders[i], colliders[j])) << i << "," << j;

  Transform* root = f.ragdoll->ragdollRoot();
  ASSERT_NE(root, nullptr);
  // This object stands beside the proxies, not above them, so it adds one more child to the
  // fighter and carries no body.
  EXPECT_EQ(root->gameObject()->name(), "RagdollRoot");
  EXPECT_EQ(root->parent(), f.go->transform());
  EXPECT_EQ(root->GetComponent<Rigidbody>(), nullptr);
}

TEST(SkeletonRagdoll, DefaultCollidersMassFalloffAndSettings) {
  Scene s;
  Fighter f = MakeFighter(Chain(), {0, 0, 0}, "a");
  f.ragdoll->thickness = 0.125f;  // the default
  f.ragdoll->boneNamesWithoutRotationLimit = {"free"};
  f.ragdoll->pinStartBone = true;
  f.ragdoll->enableJointCollision = true;
  PhysicMaterial rubber;
  rubber.name = "rubber";
  rubber.bounciness = 0.8f;
  f.ragdoll->material = rubber;
  f.ragdoll->Apply();

  const auto& table = f.ragdoll->boneTable();
  // The table size is asserted first because the lookups below are dereferenced without a null
  // check.
  ASSERT_EQ(table.size(), 5u);  // a, b, c, free, stub; "goal" hangs off the root
  // The result of pinStartBone: the starting body is held in place and the others hang from it.
  EXPECT_TRUE(f.ragdoll->RootRigidbody()->isKinematic());
  EXPECT_FLOAT_EQ(f.ragdoll->GetRigidbody("a")->mass(), 20);
  EXPECT_FLOAT_EQ(f.ragdoll->GetRigidbody("b")->mass(), 8);
  EXPECT_FLOAT_EQ(f.ragdoll->GetRigidbody("c")->mass(), 3.2f);
  // Mass depends on the number of joints from the start, not on a bone's size: "stub" is two
  // joints away through "free" and weighs as much as "c".
  EXPECT_FLOAT_EQ(f.ragdoll->GetRigidbody("stub")->mass(), 3.2f);

  // "b_Ragdoll" counts (any case), "b_hitbox" does not; "c" takes the boxes of both its slots.
  const auto bColliders = f.ragdoll->GetRigidbody("b")->gameObject()->GetComponents<Collider>();
  ASSERT_EQ(bColliders.size(), 1u);
  auto* bBox = dynamic_cast<BoxCollider*>(bColliders[0]);
  ASSERT_NE(bBox, nullptr);
  // The outline spans 0 to 40 along the bone and -4 to 4 across it; the depth is twice the
  // thickness, 2 * 0.125 = 0.25.
  EXPECT_EQ(bBox->size(), Vector3(40, 8, 0.25f));
  EXPECT_EQ(bBox->center(), Vector3(-20, 0, 0));  // flipped by its own flip
  EXPECT_EQ(f.ragdoll->GetRigidbody("c")->gameObject()->GetComponents<Collider>().size(), 2u);
  // "a"'s tapered outline gives the box of its extent.
  auto* aBox = f.ragdoll->GetRigidbody("a")->GetComponent<BoxCollider>();
  ASSERT_NE(aBox, nullptr);
  // The outline is 10 high at the near end and 6 at the far end; the box takes the larger.
  EXPECT_EQ(aBox->size(), Vector3(40, 10, 0.25f));
  EXPECT_EQ(aBox->center(), Vector3(20, 0, 0));

  // A bone without ragdoll boxes: a box along it, or a sphere when it has no length.
  auto* box = f.ragdoll->GetRigidbody("free")->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  // Unlike an outline box, a default one uses the thickness as its full height and depth, so it is
  // 0.125 deep and not 0.25.
  EXPECT_EQ(box->size(), Vector3(50, 0.125f, 0.125f));
  EXPECT_EQ(box->center(), Vector3(25, 0, 0));
  auto* sphere = f.ragdoll->GetRigidbody("stub")->GetComponent<SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  // Here the thickness is the diameter, so the radius is half of 0.125.
  EXPECT_FLOAT_EQ(sphere->radius(), 0.0625f);

  // Only the bone named in boneNamesWithoutRotationLimit swings freely; "c" keeps its limits.
  EXPECT_FALSE(f.ragdoll->GetRigidbody("free")->GetComponent<HingeJoint>()->useLimits());
  EXPECT_TRUE(f.ragdoll->GetRigidbody("c")->GetComponent<HingeJoint>()->useLimits());
  EXPECT_TRUE(f.ragdoll->GetRigidbody("c")->GetComponent<HingeJoint>()->enableCollision());
  for (const auto& e : table)
    for (Collider* c : e.proxy->gameObject()->GetComponents<Collider>())
      EXPECT_EQ(c->material().name, "rubber");

  // Building switched the IK off for good.
  EXPECT_EQ(f.skeleton().FindIkConstraint("reach")->mix, 0);
}

TEST(SkeletonRagdoll, FlippedBonesMirrorTheirColliders) {
  Scene s;
  Fighter f = MakeFighter(Chain(), {0, 0, 0}, "a");
  f.ragdoll->thickness = 0.125f;
  f.skeleton().flipX = true;
  // Apply looks at the bones' world flips, so they have to be brought up to date after flipX was
  // set by hand.
  f.skeleton().UpdateWorldTransform();
  f.ragdoll->Apply();
  // "b" is flipped twice (its own flip and the skeleton's), and "c" below it: they are not mirrored;
  // "a" and "free" are.
  EXPECT_EQ(f.ragdoll->GetRigidbody("free")->GetComponent<BoxCollider>()->center(), Vector3(-25, 0, 0));
  EXPECT_EQ(f.ragdoll->GetRigidbody("b")->GetComponent<BoxCollider>()->center(), Vector3(20, 0, 0));
  // "c" carries two boxes. The one found here comes from "c_ragdoll", which spans 0 to 30; the
  // tip's box would be centred at 30.
  EXPECT_EQ(f.ragdoll->GetRigidbody("c")->GetComponent<BoxCollider>()->center(), Vector3(15, 0, 0));
  EXPECT_EQ(f.ragdoll->GetRigidbody("a")->GetComponent<BoxCollider>()->center(), Vector3(-20, 0, 0));
}

TEST(SkeletonRagdoll, DroppedOnTheGroundComesToRestWithinItsLimits) {
  Scene s;
  s.Ground();
  Fighter f = MakeFighter(Brawler(), {0, 150, 0});
  f.ragdoll->Apply();
  // A shove so it does not just fold straight down.
  f.ragdoll->RootRigidbody()->AddForce({250, 100, 0}, ForceMode::VelocityChange);
  f.ragdoll->RootRigidbody()->set_angularVelocity({0, 0, -3});

  std::vector<HingeJoint*> joints;
  for (const auto& e : f.ragdoll->boneTable())
    if (HingeJoint* j = JointOf(e)) joints.push_back(j);
  // Ten bodies, of which only the starting one has no joint.
  ASSERT_EQ(joints.size(), 9u);
  float worst = 0;
  // 500 steps of 0.02 are ten seconds. The angles are read after each step because the greatest
  // bend happens at impact and is gone by the end.
  for (int i = 0; i < 500; ++i) {
    s.Steps(1);
    for (HingeJoint* j : joints) worst = std::max(worst, std::fabs(j->angle()));
  }
  // Bullet's stops give under impact: the light limbs (a sixth of the body's mass) bend up to about
  // twice their limit for a few steps when the body lands on them, then are pushed back.
  EXPECT_LT(worst, 60.0f);
  for (const auto& e : f.ragdoll->boneTable()) {
    SCOPED_TRACE(e.boneName);
    EXPECT_LT(e.body->velocity().magnitude(), 2.0f);
    // Only the turn about z matters, since the figure moves in the plane and its hinges turn about
    // that axis.
    EXPECT_LT(std::fabs(e.body->angularVelocity().z), 0.1f);
    EXPECT_GT(e.body->position().y, -5.0f);  // on the ground, not through it
    if (HingeJoint* j = JointOf(e)) {
      // The limit is 20 degrees either way; the remaining 1.5 allow for the solver's give.
      EXPECT_LE(std::fabs(j->angle()), 21.5f);  // at rest inside its limits
      // The anchor as the parent's body now carries it. Its distance from the child's origin shows
      // how far the joint has been pulled apart.
      const Vector3 pivot = j->connectedBody()->transform()->TransformPoint(j->connectedAnchor());
      EXPECT_LT(Vector3::Distance(pivot, e.proxy->position()), 2.0f);  // still joined
    }
  }
  EXPECT_LT(f.ragdoll->RootRigidbody()->position().y, 60);  // it fell
}

// The data is given as a function, so it is loaded only when its case runs. The scale goes to the
// fighter's object in x and y, while the flips go to the skeleton.
struct PoseCase {
  const char* name;
  std::shared_ptr<const SkeletonData> (*data)();
  const char* start;
  bool flipX, flipY;
  float scale;
};

// Compares bones with proxies inside the fighter's own space. The object's position and scale
// apply equally to both and drop out, which lets one check serve all the cases. Positions may
// differ by 0.02 units and rotations by 0.05 degrees.
void ExpectPoseMatchesProxies(const Fighter& f) {
  for (const auto& e : f.ragdoll->boneTable()) {
    SCOPED_TRACE(e.boneName);
    const Vector3 p = e.proxy->localPosition();
    EXPECT_NEAR(e.bone->worldX(), p.x, 0.02f);
    EXPECT_NEAR(e.bone->worldY(), p.y, 0.02f);
    EXPECT_NEAR(Mathf::DeltaAngle(DrawnRotation(*e.bone), ProxyAngle(e.proxy.get())), 0, 0.05f);
  }
}

TEST(SkeletonRagdoll, PoseFollowsTheBodiesBack) {
  const PoseCase cases[] = {
      {"fighter", Brawler, "body", false, false, 1},
      {"fighter facing left", Brawler, "body", true, false, 1},
      {"fighter upside down and scaled", Brawler, "body", false, true, 0.5f},
      {"fighter flipped both ways", Brawler, "body", true, true, 1},
      {"chain with an own flip", Chain, "a", false, false, 1},
      {"chain with an own flip, facing left", Chain, "a", true, false, 2},
      {"chain from its turned root", Chain, "root", false, false, 1},
      {"chain from its turned root, facing left", Chain, "root", true, false, 1},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so no bodies are left over from the one before.
    Scene s;
    Fighter f = MakeFighter(c.data(), {150, 250, 0}, c.start);
    f.go->transform()->set_localScale({c.scale, c.scale, 1});
    f.skeleton().flipX = c.flipX;
    f.skeleton().flipY = c.flipY;
    // Zero time passes; the call only brings the world transforms in line with the new flips
    // before they are recorded.
    f.animation->Update(0);
    std::vector<std::pair<Vector2, float>> before;
    // Filled in the order of bones(), which the comparisons below rely on when they look up an
    // entry by index.
    for (const auto& bone : f.skeleton().bones())
      before.push_back({bone->worldPosition(), DrawnRotation(*bone)});

    f.ragdoll->Apply();
    ASSERT_TRUE(f.ragdoll->IsActive());
    // Nothing moved yet: following the bodies leaves the pose as it was.
    f.animation->Update(0);
    // Runs over the whole skeleton and not just the bone table, so a bone above the start, such as
    // "root", has to keep its pose as well.
    for (size_t i = 0; i < before.size(); ++i) {
      const Bone& bone = *f.skeleton().bones()[i];
      SCOPED_TRACE(bone.name());
      EXPECT_NEAR(bone.worldX(), before[i].first.x, 0.02f);
      EXPECT_NEAR(bone.worldY(), before[i].first.y, 0.02f);
      EXPECT_NEAR(Mathf::DeltaAngle(DrawnRotation(bone), before[i].second), 0, 0.05f);
    }
    ExpectPoseMatchesProxies(f);

    // Thrown and tumbling: every frame's update makes the bones follow their bodies.
    Rigidbody* root = f.ragdoll->RootRigidbody();
    // A kinematic body would not respond to the push.
    root->set_isKinematic(false);
    root->AddForce({400, 300, 0}, ForceMode::VelocityChange);
    root->set_angularVelocity({0, 0, 4});
    s.Steps(25);
    ExpectPoseMatchesProxies(f);
    // And it really moved.
    const Bone* start = f.ragdoll->startingBone();
    EXPECT_GT(
        Vector2::Distance(start->worldPosition(), before[static_cast<size_t>(start->data().index)].first),
        20);
  }
}

TEST(SkeletonRagdoll, MixZeroLeavesTheSkeletonToItsAnimation) {
  Scene s;
  Fighter f = MakeFighter(Brawler(), {0, 300, 0});
  f.ragdoll->Apply();
  f.ragdoll->mix = 0;
  f.ragdoll->RootRigidbody()->AddForce({300, 0, 0}, ForceMode::VelocityChange);
  s.Steps(20);
  // MakeFighter starts no animation, so the pose to expect is the setup pose in the data. The
  // bodies do move meanwhile; with mix at 0 none of that may reach a bone's local values.
  for (const auto& bone : f.skeleton().bones()) {
    SCOPED_TRACE(bone->name());
    EXPECT_FLOAT_EQ(bone->x, bone->data().x);
    EXPECT_FLOAT_EQ(bone->y, bone->data().y);
    EXPECT_FLOAT_EQ(bone->rotation, bone->data().rotation);
  }
}

TEST(SkeletonRagdoll, RemoveDestroysTheBodiesAndKeepsTheLastPose) {
  Scene s;
  s.Ground();
  Fighter f = MakeFighter(Brawler(), {0, 100, 0});
  f.ragdoll->Apply();
  s.Steps(40);
  // A Ref turns false once its object is destroyed, whereas a plain pointer could not be tested
  // after Remove.
  std::vector<Ref<Transform>> proxies;
  for (const auto& e : f.ragdoll->boneTable()) proxies.push_back(e.proxy);
  Ref<Transform> root = f.ragdoll->ragdollRoot();
  Bone* body = f.skeleton().FindBone("body");
  // Copied now, since the bone itself goes on changing if anything still writes to it.
  const float x = body->x, y = body->y, rotation = body->rotation;

  f.ragdoll->Remove();
  EXPECT_FALSE(f.ragdoll->IsActive());
  EXPECT_TRUE(f.ragdoll->GetRigidbodyArray().empty());
  EXPECT_EQ(f.ragdoll->RootRigidbody(), nullptr);
  EXPECT_EQ(f.ragdoll->GetRigidbody("head"), nullptr);
  // Gives the destroyed objects time to go, and shows that later frames leave the pose alone.
  s.Steps(5);
  for (const auto& p : proxies) EXPECT_FALSE(p);
  EXPECT_FALSE(root);
  // Zero children means that the "RagdollRoot" object has gone along with the proxies.
  EXPECT_EQ(f.go->transform()->childCount(), 0);
  EXPECT_FLOAT_EQ(body->x, x);
  EXPECT_FLOAT_EQ(body->y, y);
  EXPECT_FLOAT_EQ(body->rotation, rotation);

  // It can be built again.
  f.skeleton().SetToSetupPose();
  f.ragdoll->Apply();
  EXPECT_EQ(f.ragdoll->GetRigidbodyArray().size(), 10u);
}

TEST(SkeletonRagdoll, BuildsWithoutAUsableStartLogAndBuildNothing) {
  Scene s;
  {
    engine::LogCapture log;
    GameObject* bare = GameObject::Create("bare");
    auto* ragdoll = bare->AddComponent<SkeletonRagdoll>();
    ragdoll->Apply();
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no skeleton"));
  }
  // Two ways to have no start: a name the skeleton does not contain, and a starting bone that is
  // itself listed as a stop bone.
  const struct {
    const char* start;
    std::vector<std::string> stops;
  } bad[] = {{"tail", {}}, {"body", {"body"}}};
  for (const auto& row : bad) {
    SCOPED_TRACE(row.start);
    engine::LogCapture log;
    Fighter f = MakeFighter(Brawler(), {0, 0, 0}, row.start);
    f.ragdoll->stopBoneNames = row.stops;
    f.ragdoll->Apply();
    EXPECT_FALSE(f.ragdoll->IsActive());
    EXPECT_TRUE(f.ragdoll->GetRigidbodyArray().empty());
    // A failed build must leave nothing behind, not even the "RagdollRoot" object.
    EXPECT_EQ(f.go->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "starting bone"));
  }
  {  // A stop bone below the start cuts its branch off; applying twice builds once.
    engine::LogCapture log;
    Fighter f = MakeFighter(Brawler(), {0, 0, 0});
    f.ragdoll->stopBoneNames = {"thigh_l"};
    f.ragdoll->Apply();
    // The stop bone goes together with everything below it: ten bodies less "thigh_l" and
    // "shin_l".
    EXPECT_EQ(f.ragdoll->GetRigidbodyArray().size(), 8u);
    EXPECT_EQ(f.ragdoll->GetRigidbody("shin_l"), nullptr);
    f.ragdoll->Apply();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already applied"));
    EXPECT_EQ(f.go->transform()->childCount(), 9);  // 8 proxies and the ragdoll root
  }
  {  // No starting bone named: the skeleton's root.
    Fighter f = MakeFighter(Brawler(), {0, 0, 0}, "");
    f.ragdoll->Apply();
    // The ten bodies from "body" downwards plus one for "root", which the other builds leave out.
    EXPECT_EQ(f.ragdoll->GetRigidbodyArray().size(), 11u);
    EXPECT_NE(f.ragdoll->GetRigidbody("root"), nullptr);
  }
}

TEST(SkeletonRagdoll, OverridingBoneFollowersAreDestroyed) {
  Scene s;
  Fighter f = MakeFighter(Brawler(), {0, 0, 0});
  // Makes a follower on a child of the fighter and returns it as a Ref, so the test can see later
  // whether it was destroyed.
  auto follower = [&](const char* name, const char* bone, BoneFollower::Mode mode) {
    GameObject* go = GameObject::Create(name, f.go->transform());
    auto* b = go->AddComponent<BoneFollower>();
    b->skeletonAnimation = f.animation;
    b->SetBone(bone);
    b->mode = mode;
    return Ref<BoneFollower>(b);
  };
  Ref<BoneFollower> hat = follower("hat", "head", BoneFollower::Mode::Override);
  Ref<BoneFollower> hand = follower("hand", "lower_arm_l", BoneFollower::Mode::Override);
  Ref<BoneFollower> badge = follower("badge", "body", BoneFollower::Mode::Follow);
  // Opened only now, so it holds what Apply logs and nothing from the set-up.
  engine::LogCapture log;
  f.ragdoll->Apply();
  // The names are those of the follower objects, not of their bones, joined by a comma without a
  // space.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Destroyed Utility Bones: hat,hand"));
  // The followers are looked at after a frame has run, when their destruction is complete.
  s.Steps(1);
  EXPECT_FALSE(hat);
  EXPECT_FALSE(hand);
  EXPECT_TRUE(badge);
}

TEST(SkeletonRagdoll, IgnoresTheTriggersRidingOnItsOwnBones) {
  Scene s;
  Fighter f = MakeFighter(Brawler(), {0, 0, 0});
  Fighter other = MakeFighter(Brawler(), {500, 0, 0});
  // A collider on a child of a follower of `bone` in `skeleton`, under the fighter's object.
  auto part = [&](const char* name, SkeletonAnimation* skeleton, bool trigger) {
    GameObject* go = GameObject::Create(name, f.go->transform());
    auto* follower = go->AddComponent<BoneFollower>();
    follower->skeletonAnimation = skeleton;
    follower->SetBone("head");
    auto* box = GameObject::Create("box", go->transform())->AddComponent<BoxCollider>();
    box->set_isTrigger(trigger);
    return box;
  };
  const struct {
    const char* name;
    Collider* collider;
    bool ignored;
  } table[] = {
      {"trigger on its own bone", part("hit part", f.animation, true), true},
      {"solid on its own bone", part("shield", f.animation, false), false},
      {"trigger on another skeleton's bone", part("borrowed", other.animation, true), false},
  };
  f.ragdoll->Apply();
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    // Every body has to ignore the trigger, not only the head it rides on. Each brawler body
    // carries one collider, so GetComponent finds all there is.
    for (Rigidbody* body : f.ragdoll->GetRigidbodyArray())
      EXPECT_EQ(Physics::GetIgnoreCollision(body->GetComponent<Collider>(), row.collider), row.ignored);
  }
}

TEST(SkeletonRagdoll, RebuiltSkeletonDropsTheRagdoll) {
  Scene s;
  Fighter f = MakeFighter(Brawler(), {0, 0, 0});
  f.ragdoll->Apply();
  engine::LogCapture log;
  // New data gives the animation a new skeleton, while the bone table still refers to bones of the
  // old one. The ragdoll therefore has to notice the change and let go instead of posing the wrong
  // bones.
  f.animation->set_skeletonDataAsset(Chain());
  s.Steps(2);
  EXPECT_FALSE(f.ragdoll->IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "rebuilt"));
}

TEST(SkeletonRagdoll, AppliesOneFrameAfterStartWhenAsked) {
  Scene s;
  Fighter f = MakeFighter(Brawler(), {0, 0, 0});
  // Has to be set before the first step, because that is the frame in which the component starts.
  f.ragdoll->applyOnStart = true;
  s.Steps(1);  // starts
  EXPECT_FALSE(f.ragdoll->IsActive());
  s.Steps(1);
  EXPECT_TRUE(f.ragdoll->IsActive());
}

TEST(SkeletonRagdoll, SkeletonObjectCanBeMovedUnderItsBodies) {
  Scene s;
  s.Ground();
  Fighter f = MakeFighter(Brawler(), {0, 100, 0});
  f.ragdoll->Apply();
  Rigidbody* root = f.ragdoll->RootRigidbody();
  // Taken before anything moves, this is the fixed distance between body and object. With an
  // offset of (0, 40, 0) and the body at (120, 45, 0), the object belongs at (120, 5, 0).
  const Vector3 offset = root->position() - f.go->transform()->position();
  root->AddForce({500, 0, 0}, ForceMode::VelocityChange);
  s.Steps(30);
  EXPECT_LT(Vector3::Distance(f.ragdoll->EstimatedSkeletonPosition(), root->position() - offset), 1e-3f);

  // The proxies are children of the object about to be moved and would be carried along with it.
  // Their world positions have to come out unchanged, or the bodies would jump.
  std::vector<Vector3> before;
  for (const auto& e : f.ragdoll->boneTable()) before.push_back(e.proxy->position());
  f.ragdoll->SetSkeletonPosition();
  EXPECT_LT(Vector3::Distance(f.go->transform()->position(), root->position() - offset), 1e-3f);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_LT(Vector3::Distance(f.ragdoll->boneTable()[i].proxy->position(), before[i]), 1e-3f);
}

TEST(SkeletonRagdoll, SmoothMixEasesOnGameTime) {
  Scene s;
  Fighter f = MakeFighter(Brawler(), {0, 300, 0});
  f.ragdoll->Apply();
  // Eases mix down to 0 over one second. It starts from 1, so the halfway point is 0.5.
  f.ragdoll->SmoothMix(0, 1);
  s.engine.StepFrames(5, 0.1f);  // the routine started at t = 0; now t = 0.5
  EXPECT_NEAR(f.ragdoll->mix, 0.5f, 0.01f);
  s.engine.StepFrames(6, 0.1f);
  // By now t = 1.1, past the end. The comparison is exact because the routine has to finish on the
  // target itself and not just close to it.
  EXPECT_EQ(f.ragdoll->mix, 0);
}

}  // namespace
