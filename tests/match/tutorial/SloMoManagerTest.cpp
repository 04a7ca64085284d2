// Slow motion along its curve on real time: back to the normal time scale once its time is over,
// standing still while the game is paused.
#include "match/SloMoManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "match/GameManager.h"
#include "support/TestWorld.h"

namespace {

class SloMoManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    slowMotion = engine::GameObject::Create("SloMoManager")->AddComponent<SloMoManager>();
    // Falls in a straight line from 1 to 0.2 over the whole duration, so the expected scale at any
    // moment is easy to work out.
    slowMotion->curveSpeed = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
  }
  // Each frame is 0.05 real seconds, so 20 frames make one second.
  void Frames(int n) { engine.StepFrames(n, kFrame); }

  static constexpr float kFrame = 0.05f;
  GameManager* game = nullptr;
  SloMoManager* slowMotion = nullptr;
};

TEST_F(SloMoManagerTest, TheTimeScaleFollowsTheCurveAndComesBackAfterTheDuration) {
  EXPECT_FALSE(slowMotion->IsActive());
  slowMotion->ApplySlowMotionWithDuration(2);
  EXPECT_TRUE(slowMotion->IsActive());
  Frames(20);  // one real second: half-way down the curve
  EXPECT_NEAR(engine::Time::timeScale(), 0.6f, 0.05f);
  // Now 39 frames, or 1.95 of the 2 seconds: the curve gives about 0.22 and slow motion is still
  // on.
  Frames(19);
  EXPECT_LT(engine::Time::timeScale(), 0.3f);
  EXPECT_TRUE(slowMotion->IsActive());
  // Passes the end at 2.1 seconds, leaving a little room for rounding in the summed frame times.
  Frames(3);
  EXPECT_FALSE(slowMotion->IsActive());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  Frames(5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "it leaves the time scale alone afterwards";
}

TEST_F(SloMoManagerTest, WhileTheGameIsPausedItNeitherAdvancesNorChangesTheTimeScale) {
  slowMotion->ApplySlowMotionWithDuration(2);
  Frames(10);
  const float gone = slowMotion->Time();
  game->set_IsGamePaused(true);
  // Three seconds, more than the whole duration, so a timer that ignored the pause would have run
  // out.
  Frames(60);
  EXPECT_FLOAT_EQ(slowMotion->Time(), gone);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  game->set_IsGamePaused(false);
  // Together with the 10 frames before the pause this makes 2.5 seconds, past the end.
  Frames(40);
  EXPECT_FALSE(slowMotion->IsActive());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
