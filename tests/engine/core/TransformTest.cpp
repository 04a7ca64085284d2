#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(TransformTest, MovingAParentMarksChildrenChangedAgainAfterTheyWereCleared) {
  testing_support::TestWorld world;
  Transform* parent = GameObject::Create("p")->transform();
  Transform* child = GameObject::Create("c", parent)->transform();
  Transform* grandchild = GameObject::Create("g", child)->transform();
  parent->set_position({1, 0, 0});
  child->hasChanged = false;
  grandchild->hasChanged = false;
  // Nobody read the world pose in between, so the subtree is still waiting to be recomputed.
  parent->set_position({2, 0, 0});
  EXPECT_TRUE(child->hasChanged);
  EXPECT_TRUE(grandchild->hasChanged);
  EXPECT_FLOAT_EQ(grandchild->position().x, 2.0f);
}

// The version moves with every change of the world pose, the parent's included, and never on a
// read, so a system can tell what moved even where the game clears hasChanged.
TEST(TransformTest, VersionCountsChangesOfTheWorldPoseNotReads) {
  Engine engine;
  Transform* parent = GameObject::Create("p")->transform();
  Transform* child = GameObject::Create("c", parent)->transform();
  Transform* other = GameObject::Create("o")->transform();
  const std::uint32_t before = child->version();
  (void)child->position();
  (void)child->lossyScale();
  child->hasChanged = false;
  EXPECT_EQ(child->version(), before);
  parent->set_localScale({2, 2, 2});
  EXPECT_NE(child->version(), before);
  const std::uint32_t scaled = child->version();
  child->SetParent(other);
  EXPECT_NE(child->version(), scaled);
  const std::uint32_t moved = child->version();
  parent->set_position({5, 0, 0});  // no longer its parent
  EXPECT_EQ(child->version(), moved);
}

TEST(TransformTest, WorldPoseSurvivesReparentingUnderATransformedParent) {
  testing_support::TestWorld world;
  Transform* parent = GameObject::Create("p")->transform();
  parent->set_position({3, -2, 0});
  parent->set_localEulerAngles({0, 0, 90});
  parent->set_localScale({2, 2, 1});
  Transform* t = GameObject::Create("t")->transform();
  t->set_position({5, 1, 0});
  t->set_localEulerAngles({0, 0, 30});
  t->SetParent(parent, true);
  EXPECT_NEAR(t->position().x, 5, 1e-4f);
  EXPECT_NEAR(t->position().y, 1, 1e-4f);
  EXPECT_NEAR(t->eulerAngles().z, 30, 1e-3f);
  EXPECT_NEAR(t->lossyScale().x, 1, 1e-4f);
  EXPECT_NEAR(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 0})).y, 2, 1e-4f);
}

}  // namespace
