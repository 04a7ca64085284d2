/*
 * Checks how CharacterAnimationCache finds a skeleton's animations by type and by name, and how it
 * plays one by chance on track 0. The fixture gives the cache a skeleton component whose data is
 * built from JSON. Tests then swap that data under the living cache, so lookups have to follow the
 * component's current data.
 */
#include "combat/fighter/CharacterAnimationCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/TestWorld.h"

namespace {

// A skeleton with one bone and an animation of 1 s for each name given.
std::shared_ptr<engine::SkeletonData> Skeleton(std::initializer_list<const char*> names) {
  // For "idle" and "shock" the animations part becomes
  // {"idle":{"duration":1},"shock":{"duration":1}}. Names go in unescaped, so they must hold no
  // quotes or backslashes.
  std::string json = R"({"bones":[{"name":"root"}],"animations":{)";
  bool first = true;
  for (const char* n : names) {
    if (!first) json += ",";
    first = false;
    json += "\"" + std::string(n) + "\":{\"duration\":1}";
  }
  json += "}}";
  auto data = engine::SkeletonData::FromJson(json, "test");
  EXPECT_NE(data, nullptr);
  return data;
}

class AnimationCacheTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    skeleton = engine::GameObject::Create("fighter")->AddComponent<engine::SkeletonAnimation>();
    skeleton->set_skeletonDataAsset(Skeleton({"idle", "idle_apple", "spawn", "scare", "taunt", "anger", "win",
                                              "lose", "fire", "finish_him", "bow"}));
    cache = std::make_unique<CharacterAnimationCache>(skeleton);
  }
  // An empty track gives "", so a test can compare names without a null check.
  std::string Track0() const {
    auto entry = skeleton->state()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }

  engine::SkeletonAnimation* skeleton = nullptr;
  std::unique_ptr<CharacterAnimationCache> cache;
};

TEST_F(AnimationCacheTest, AnimationsByTypeAndByName) {
  struct Case {
    CharacterAnimationType type;
    const char* name;
  };
  const Case cases[] = {
      {CharacterAnimationType::Idle, "idle"},        {CharacterAnimationType::Spawn, "spawn"},
      {CharacterAnimationType::EmoteScare, "scare"}, {CharacterAnimationType::EmoteTaunt, "taunt"},
      {CharacterAnimationType::EmoteAnger, "anger"}, {CharacterAnimationType::Win, "win"},
      {CharacterAnimationType::Lose, "lose"},
  };
  for (const Case& c : cases) {
    engine::Animation* a = cache->AnimationByType(c.type);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->name(), c.name);
  }
  EXPECT_EQ(cache->AnimationByType(CharacterAnimationType::None), nullptr);

  EXPECT_EQ(cache->AnimationByName("fire")->name(), "fire");
  EXPECT_EQ(cache->AnimationByName("finish_him")->name(), "finish_him");
  EXPECT_EQ(cache->AnimationByName("bow"), nullptr);    // in the skeleton, but no fighter name
  EXPECT_EQ(cache->AnimationByName("shock"), nullptr);  // a fighter name the skeleton lacks

  // The apple boy's idle animation stands in for "idle".
  cache->idleAnimationName = "idle_apple";
  // "idle" was already looked up by type above, so a changed idleAnimationName has to take effect
  // on a cache in use.
  EXPECT_EQ(cache->AnimationByName("idle")->name(), "idle_apple");
}

TEST_F(AnimationCacheTest, OtherSkeletonDataIsLookedUpAgain) {
  // Finding "fire" first matters: a result kept from the old data would then show up after the
  // swap.
  ASSERT_NE(cache->AnimationByName("fire"), nullptr);
  skeleton->set_skeletonDataAsset(Skeleton({"idle", "shock"}));
  EXPECT_EQ(cache->AnimationByName("fire"), nullptr);
  EXPECT_EQ(cache->AnimationByName("shock")->name(), "shock");
}

TEST_F(AnimationCacheTest, ChosenAnimationsPlayByProbability) {
  // The fixed seed makes the counts below the same on each run.
  engine::Random::InitState(7);
  int played100 = 0, played30 = 0, played0 = 0;
  const int tries = 2000;
  for (int i = 0; i < tries; ++i) {
    played100 += cache->SetAnimation(CharacterAnimationType::Win, 100, CharacterAnimationType::None);
    played30 += cache->SetAnimation(CharacterAnimationType::Win, 30, CharacterAnimationType::None);
    played0 += cache->SetAnimation(CharacterAnimationType::Win, 0, CharacterAnimationType::None);
  }
  EXPECT_EQ(played100, tries);
  EXPECT_NEAR(played30, tries * 0.31, tries * 0.04);  // draws 0..30 of 0..99
  EXPECT_GT(played0, 0);
  // One draw in 100 gives about 20 plays in 2000 tries, and the limit is 60. A probability of 0
  // therefore still plays now and then.
  EXPECT_LT(played0, tries * 3 / 100);  // only a draw of 0

  // Idle is queued after the chosen animation; other next kinds queue nothing.
  ASSERT_TRUE(cache->SetAnimation(CharacterAnimationType::EmoteAnger, 100, CharacterAnimationType::Idle));
  EXPECT_EQ(Track0(), "anger");
  // The first update runs past the end of the 1 s animation; the second lets the track move on
  // before it is read.
  skeleton->Update(1.1f);
  skeleton->Update(0.1f);
  EXPECT_EQ(Track0(), "idle");
  ASSERT_TRUE(cache->SetAnimation(CharacterAnimationType::Win, 100, CharacterAnimationType::Win));
  skeleton->Update(1.1f);
  skeleton->Update(0.1f);
  EXPECT_EQ(Track0(), "");

  // A kind the skeleton lacks plays nothing.
  skeleton->set_skeletonDataAsset(Skeleton({"idle"}));
  // Neither the full probability nor an "idle" that could follow makes up for the lacking "win".
  EXPECT_FALSE(cache->SetAnimation(CharacterAnimationType::Win, 100, CharacterAnimationType::Idle));
}

}  // namespace
