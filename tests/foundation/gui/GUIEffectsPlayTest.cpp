// The effects of an object as one (its particle systems, its own and its children's): played,
// stopped with and without clearing, restarted and sped up together; and an object that plays its
// effects when it is created.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/gui/GUIEffectPlayOnCreate.h"
#include "foundation/render/SceneObjectAnimationExtension.h"
#include "support/TestWorld.h"

namespace {

namespace fx = SceneObjectAnimationExtension;

class GUIEffectsPlayTest : public testing_support::WorldTest {
 protected:
  // An effect: a particle system on the root and on a child.
  static void BuildEffect(engine::GameObject& root) {
    auto* own = root.AddComponent<engine::ParticleSystem>();
    own->playOnAwake = false;
    auto* child =
        engine::GameObject::Create("sparks", root.transform())->AddComponent<engine::ParticleSystem>();
    child->playOnAwake = false;
  }
  // Built as a template builds, so the systems wake with the settings given here.
  static engine::GameObject* MakeEffect() {
    return engine::Instantiate(
        engine::ObjectTemplate{"effect", [](engine::GameObject& go) { BuildEffect(go); }});
  }
  static std::vector<engine::ParticleSystem*> Systems(engine::GameObject* root) {
    return root->GetComponentsInChildren<engine::ParticleSystem>();
  }
};

TEST_F(GUIEffectsPlayTest, PlayAndStopReachEveryPartAndACleanStopClearsTheParticles) {
  engine::GameObject* effect = MakeEffect();
  fx::PlayFX(effect);
  ASSERT_EQ(Systems(effect).size(), 2u);
  for (engine::ParticleSystem* s : Systems(effect)) EXPECT_TRUE(s->isPlaying());
  engine.StepFrames(30, 0.02f);
  for (engine::ParticleSystem* s : Systems(effect)) EXPECT_GT(s->particleCount(), 0);

  fx::StopFX(effect);
  for (engine::ParticleSystem* s : Systems(effect)) {
    EXPECT_FALSE(s->isEmitting());
    EXPECT_GT(s->particleCount(), 0) << "a plain stop lets the particles live out";
  }

  fx::PlayFX(effect);
  engine.StepFrames(5, 0.02f);
  fx::StopFX(effect, true);
  for (engine::ParticleSystem* s : Systems(effect)) EXPECT_EQ(s->particleCount(), 0);
}

TEST_F(GUIEffectsPlayTest, ResetRestartsEmptyAndSpeedSetsEveryPart) {
  engine::GameObject* effect = MakeEffect();
  fx::PlayFX(effect);
  engine.StepFrames(25, 0.02f);
  fx::ResetFX(effect);
  for (engine::ParticleSystem* s : Systems(effect)) {
    EXPECT_TRUE(s->isEmitting());
    EXPECT_EQ(s->particleCount(), 0);
  }
  fx::SpeedFX(effect, 2.5f);
  for (engine::ParticleSystem* s : Systems(effect)) EXPECT_FLOAT_EQ(s->playbackSpeed, 2.5f);
}

TEST_F(GUIEffectsPlayTest, AnEffectMadeWithPlayOnCreatePlaysAtOnce) {
  engine::GameObject* made =
      engine::Instantiate(engine::ObjectTemplate{"effect", [](engine::GameObject& go) {
                                                   BuildEffect(go);
                                                   go.AddComponent<GUIEffectPlayOnCreate>();
                                                 }});
  engine.Step(0.02f);
  ASSERT_EQ(Systems(made).size(), 2u);
  for (engine::ParticleSystem* s : Systems(made)) EXPECT_TRUE(s->isPlaying());
  for (engine::ParticleSystem* s : Systems(MakeEffect()))
    EXPECT_FALSE(s->isPlaying()) << "without it nothing plays";
}

// Clip animations under an effect move with it: played, sped up, stopped, and put back at their
// first pose.
TEST(GUIEffectsClipTest, ClipAnimationsPlayStopSpeedAndGoBackToTheirFirstPose) {
  testing_support::TestWorld world;
  engine::GameObject* effect = engine::GameObject::Create("effect");
  engine::GameObject* glow = engine::GameObject::Create("glow", effect->transform());
  auto* animation = glow->AddComponent<engine::LegacyAnimation>();
  animation->playAutomatically = false;
  std::shared_ptr<engine::AnimationClip> clip = engine::AnimationClip::Create("slide");
  clip->SetCurve("", engine::AnimationProperty::PositionX, engine::AnimationCurve::Linear(0, 2, 1, 12));
  animation->set_clip(clip);
  world.engine().Step(0.1f);
  const auto x = [&] { return glow->transform()->localPosition().x; };

  fx::PlayFX(effect);
  EXPECT_TRUE(animation->isPlaying());
  fx::SpeedFX(effect, 2);
  world.engine().StepFrames(2, 0.1f);
  EXPECT_NEAR(x(), 6, 1e-4);  // 0.2 s at twice the speed

  fx::ResetAnimationToStart(effect);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_NEAR(x(), 2, 1e-4);
  world.engine().StepFrames(2, 0.1f);
  EXPECT_NEAR(x(), 2, 1e-4);  // stopped there

  fx::PlayFX(effect);
  world.engine().Step(0.1f);
  fx::StopFX(effect);
  EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
