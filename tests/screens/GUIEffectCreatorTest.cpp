// A menu character's idle effects follow its skeleton: shown and playing while the idle animation
// plays, hidden and cleared under any other, and left alone while the creator is inactive.
#include <gtest/gtest.h>

#include "combat/fighter/EmissionCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "screens/GUIEffectCreator.h"
#include "support/TestWorld.h"

namespace {

// The smallest skeleton that serves: two bones and two one-second animations. What matters is that
// one of them is called "idle" and the other is not.
std::shared_ptr<const engine::SkeletonData> Skeleton() {
  return engine::SkeletonData::FromJson(R"({
    "name": "menu_fighter",
    "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
    "animations": {
      "idle": {"bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 1, "y": 4}]}}},
      "wave": {"bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 4}]}}}
    }
  })",
                                        "menu_fighter");
}

// Builds a fighter with a skeleton, an emission component and the creator that links them; the
// tests then switch animations and look at the glow.
class GUIEffectCreatorTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::GameObject* fighter = engine::Instantiate(engine::ObjectTemplate{"fighter", [](engine::GameObject& go) {
      auto* skeleton = go.AddComponent<engine::SkeletonAnimation>();
      skeleton->set_skeletonDataAsset(Skeleton());
      auto* emission = go.AddComponent<EmissionCharacter>();
      // Only the background effect gets a template, which is why the left-hand effect is expected
      // to be null.
      emission->backgroundIdleEffectTemplate =
          engine::MakeTemplate("glow", [](engine::GameObject& glow) {
            // The glow doesn't start by itself, so if it emits, the creator has started it.
            glow.AddComponent<engine::ParticleSystem>()->playOnAwake = false;
          });
      auto* creator = go.AddComponent<GUIEffectCreator>();
      creator->skeletonAnimation = skeleton;
    }});
    skeleton = fighter->GetComponent<engine::SkeletonAnimation>();
    creator = fighter->GetComponent<GUIEffectCreator>();
    ASSERT_TRUE(skeleton->valid());
  }
  // Loops the animation on track 0, so it is still playing however long a test takes, then steps
  // 0.06 s for the creator to notice the change.
  void Play(const char* name) {
    skeleton->state()->SetAnimation(0, name, true);
    engine.StepFrames(3, 0.02f);
  }
  // Asks the creator anew at each call and gives null while there is no effect, so tests assert on
  // it once before using it.
  engine::ParticleSystem* Glow() const {
    engine::GameObject* effect = creator->IdleEffect();
    return effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
  }

  engine::SkeletonAnimation* skeleton = nullptr;
  GUIEffectCreator* creator = nullptr;
};

TEST_F(GUIEffectCreatorTest, TheIdleEffectShowsOnlyWhileTheIdleAnimationPlays) {
  Play("idle");
  ASSERT_NE(Glow(), nullptr);
  EXPECT_TRUE(Glow()->gameObject()->activeSelf());
  EXPECT_TRUE(Glow()->isEmitting());
  EXPECT_EQ(creator->IdleEffectLeftHand(), nullptr) << "no hand effect authored";

  Play("wave");
  EXPECT_FALSE(Glow()->gameObject()->activeSelf());
  // Hiding alone would keep the old particles for the next showing, so the count must be zero too.
  EXPECT_EQ(Glow()->particleCount(), 0);

  Play("idle");
  EXPECT_TRUE(Glow()->gameObject()->activeSelf());

  // Inactive, the creator no longer follows the skeleton.
  creator->set_enabled(false);
  // The same change hid the glow above; here it must stay as "idle" left it.
  Play("wave");
  EXPECT_TRUE(Glow()->gameObject()->activeSelf());
}

}  // namespace
