/*
 * Checks timed actions on an object by feeding them fixed time steps and comparing the object
 * after each one. An action that reaches its full time shows its end state first and reports
 * itself finished on a later step, so many step counts here are one higher than duration divided
 * by step. Composite actions such as repeat, sequence, spawn and loop add steps of their own on
 * top. The later tests run actions through ActionManager, whose static list is shared by its
 * callers, and cover owners, destroyed targets and changes made in the middle of an update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/actions/ActionAnimateSprite.h"
#include "foundation/actions/ActionBounce.h"
#include "foundation/actions/ActionDelay.h"
#include "foundation/actions/ActionEvent.h"
#include "foundation/actions/ActionFade.h"
#include "foundation/actions/ActionLoop.h"
#include "foundation/actions/ActionManager.h"
#include "foundation/actions/ActionMove.h"
#include "foundation/actions/ActionRepeat.h"
#include "foundation/actions/ActionRotation.h"
#include "foundation/actions/ActionScale.h"
#include "foundation/actions/ActionSequence.h"
#include "foundation/actions/ActionShake.h"
#include "foundation/actions/ActionSpawn.h"
#include "foundation/actions/ActionZoom.h"
#include "support/TestWorld.h"

namespace {

using namespace Actions;
using engine::GameObject;
using engine::Vector3;

// Allows a small error for values that come out of interpolation; end states are compared exactly
// elsewhere, since actions set them outright.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Steps until finished; the number of steps taken (the last one ends it), or -1 past the limit.
int StepsToFinish(ActionAbstract& a, float d, int limit = 100) {
  for (int i = 1; i <= limit; ++i) {
    a.UpdateAction(d);
    if (a.IsFinish()) return i;
  }
  return -1;
}

class ActionTest : public testing_support::WorldTest {
 protected:
  // Made by a member initialiser, so it runs after the base fixture has been constructed.
  engine::Transform* object = GameObject::Create("Target")->transform();
};

TEST_F(ActionTest, DelayTakesItsTimeThenOneMoreStepToEnd) {
  struct Case {
    float delay, step;
    int steps;
  };
  // The time passed is tested before a step is added. With delay 1 and step 0.3, four steps reach
  // 1.2 and the fifth ends it; with delay 0 the first step already does.
  for (Case c : {Case{1, 0.5f, 3}, Case{1, 0.3f, 5}, Case{0, 0.5f, 1}, Case{0.5f, 1, 2}}) {
    SCOPED_TRACE(c.delay);
    ActionDelay delay(c.delay);
    EXPECT_TRUE(delay.IsActive());
    EXPECT_EQ(StepsToFinish(delay, c.step), c.steps);
    EXPECT_FALSE(delay.IsActive());
    // Finishing puts the time back to zero, which is what allows the same action to be started
    // again.
    EXPECT_EQ(delay.passTime, 0.0f);
    // Restarted, it runs its full course again.
    delay.StartAction();
    EXPECT_EQ(StepsToFinish(delay, c.step), c.steps);
  }
}

TEST_F(ActionTest, MoveFollowsASphericalPathAndEndsOnTheTarget) {
  object->set_localPosition({1, 0, 0});
  ActionMove move(object, {0, 1, 0}, 1.0f);
  move.UpdateAction(0.5f);
  // Halfway along the quarter circle from x to y is 45 degrees, so both parts are 0.7071. A
  // straight line would give 0.5 each.
  ExpectNear(object->localPosition(), {0.70710678f, 0.70710678f, 0});
  move.UpdateAction(0.5f);
  ExpectNear(object->localPosition(), {0, 1, 0});
  // The target is reached at exactly the full time, but the action still needs one more step to
  // finish.
  EXPECT_FALSE(move.IsFinish());
  move.UpdateAction(0.5f);
  EXPECT_TRUE(move.IsFinish());
  EXPECT_EQ(object->localPosition(), Vector3(0, 1, 0));

  // Lengths blend linearly; a curve reshapes the fraction.
  ExpectNear(ActionMove::Slerp({2, 0, 0}, {0, 4, 0}, 0.5f), Vector3(2.1213203f, 2.1213203f, 0));
  object->set_localPosition({0, 0, 0});
  // The curve gives 0.25 at time 0.5, so the object has gone a quarter of the way to 4. Starting
  // from zero there is no direction to turn from, and the path is straight.
  ActionMove curved(object, {4, 0, 0}, 1.0f, engine::AnimationCurve::Linear(0, 0, 1, 0.5f));
  curved.UpdateAction(0.5f);
  ExpectNear(object->localPosition(), {1, 0, 0});
}

TEST_F(ActionTest, ScaleLerpsToTheSizeOrFollowsAxisCurves) {
  object->set_localScale({1, 1, 1});
  ActionScale scale(object, {3, 3, 3}, 1.0f);
  scale.UpdateAction(0.25f);
  ExpectNear(object->localScale(), {1.5f, 1.5f, 1.5f});
  // One step is already done. Three more reach the full second and the fourth ends the action.
  EXPECT_EQ(StepsToFinish(scale, 0.25f), 4);
  EXPECT_EQ(object->localScale(), Vector3(3, 3, 3));

  object->set_localScale({1, 1, 2});
  ActionScale axes(object, 1.0f, engine::AnimationCurve::Linear(0, 1, 1, 2),
                   engine::AnimationCurve::Linear(0, 1, 1, 0.5f));
  axes.UpdateAction(0.5f);
  // The curves multiply the starting scale: x is 1 * 1.5 and y is 1 * 0.75. There is no curve for
  // z, so it stays 2.
  ExpectNear(object->localScale(), {1.5f, 0.75f, 2});
  StepsToFinish(axes, 0.5f);
  EXPECT_EQ(object->localScale(), Vector3(1, 1, 2));  // the two-curve form ends where it began
}

TEST_F(ActionTest, BounceScalesByItsCurveThenRestores) {
  object->set_localScale({2, 2, 2});
  // The curve is a factor on the starting scale 2: 1.5 at half time gives 3, and 2 at full time
  // gives 4.
  ActionBounce bounce(object, 1.0f, engine::AnimationCurve::Linear(0, 1, 1, 2));
  bounce.UpdateAction(0.5f);
  ExpectNear(object->localScale(), {3, 3, 3});
  bounce.UpdateAction(0.5f);
  ExpectNear(object->localScale(), {4, 4, 4});
  bounce.UpdateAction(0.5f);
  EXPECT_TRUE(bounce.IsFinish());
  EXPECT_EQ(object->localScale(), Vector3(2, 2, 2));
}

TEST_F(ActionTest, BounceWithoutCurveEndsInOneTimedStepAndWaitsOnZeroSteps) {
  ActionBounce bounce(object, 1.0f);
  // A step of zero makes no progress in time, so it must neither finish the bounce nor keep the
  // call from returning.
  bounce.UpdateAction(0.0f);  // must return
  EXPECT_FALSE(bounce.IsFinish());
  // Without a curve the duration of one second is not waited for; the first step longer than zero
  // ends the bounce.
  bounce.UpdateAction(0.01f);
  EXPECT_TRUE(bounce.IsFinish());
  EXPECT_EQ(bounce.passTime, 0.0f);
}

TEST_F(ActionTest, RotationTurnsAboutZWhileWithinItsTimeThenRestores) {
  object->set_localEulerAngles({0, 0, 10});
  ActionRotation rotation(object, 90, 1.0f);
  // At 90 degrees a second each half-second step adds 45, starting from 10. The third step is
  // still taken, so the turn reaches 135 degrees before the angle is restored.
  const float expected[] = {55, 100, 145};  // the step at exactly the time still turns
  for (float z : expected) {
    rotation.UpdateAction(0.5f);
    EXPECT_NEAR(object->localEulerAngles().z, z, 1e-3f);
  }
  rotation.UpdateAction(0.5f);
  EXPECT_TRUE(rotation.IsFinish());
  EXPECT_NEAR(object->localEulerAngles().z, 10, 1e-3f);
}

TEST_F(ActionTest, ShakeStaysWithinTheAmplitudeInItsPlaneThenRestores) {
  // A fixed seed makes the random offsets the same on every run.
  engine::Random::InitState(7);
  object->set_localPosition({1, 2, 3});
  // The curve is constantly 1, so the full amplitude of 0.5 applies during the whole shake and is
  // the bound checked below.
  ActionShake shake(object, 0.5f, 1.0f, engine::AnimationCurve::Linear(0, 1, 1, 1));
  bool moved = false;
  for (int i = 0; i < 4; ++i) {
    shake.UpdateAction(0.25f);
    Vector3 p = object->localPosition();
    EXPECT_LE((p - Vector3(1, 2, 3)).magnitude(), 0.5f + 1e-5f);
    EXPECT_EQ(p.z, 3.0f);
    moved |= p != Vector3(1, 2, 3);
  }
  // An object that never moved would pass every distance check above, so movement is asked for
  // separately.
  EXPECT_TRUE(moved);
  shake.UpdateAction(0.25f);
  EXPECT_TRUE(shake.IsFinish());
  EXPECT_EQ(object->localPosition(), Vector3(1, 2, 3));
}

TEST_F(ActionTest, ZoomChangesTheOrthographicSizeThenRestores) {
  auto* camera = object->gameObject()->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  // The 2 is an amount added over the second, not a target size: 5 + 2 * 0.5 = 6, then 7, and the
  // last step returns to 5.
  ActionZoom zoom(camera, 2, 1.0f);
  zoom.UpdateAction(0.5f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
  zoom.UpdateAction(0.5f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
  zoom.UpdateAction(0.5f);
  EXPECT_TRUE(zoom.IsFinish());
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

TEST_F(ActionTest, FadeBlendsTheAlphaAndEndsOnIt) {
  auto* renderer = object->gameObject()->AddComponent<engine::SpriteRenderer>();
  renderer->set_color({1, 0.5f, 0, 1});
  ActionFade fade(renderer, 0.0f, 1.0f);
  fade.UpdateAction(0.25f);
  // The alpha runs from its current 1 towards 0, so a quarter of the time leaves 0.75. The other
  // channels keep their values.
  EXPECT_FLOAT_EQ(renderer->color().a, 0.75f);
  EXPECT_FLOAT_EQ(renderer->color().g, 0.5f);
  EXPECT_EQ(StepsToFinish(fade, 0.25f), 4);
  EXPECT_EQ(renderer->color(), engine::Color(1, 0.5f, 0, 0));
}

TEST_F(ActionTest, AnimateSpriteShowsEachSpriteInTurn) {
  auto* renderer = object->gameObject()->AddComponent<engine::SpriteRenderer>();
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  // The sprites have no texture; the test compares only which sprite object the renderer holds.
  for (int i = 0; i < 4; ++i) sprites.push_back(engine::Sprite::Create(nullptr, {0, 0, 1, 1}));
  ActionAnimateSprite animate(renderer, sprites, 1.0f);
  // One second shared by four sprites is 0.25 s each, so every step of that length moves to the
  // next sprite.
  EXPECT_FLOAT_EQ(animate.timeOneSprite, 0.25f);
  for (int i = 0; i < 4; ++i) {
    animate.UpdateAction(0.25f);
    EXPECT_EQ(renderer->sprite(), sprites[static_cast<size_t>(i)]);
    EXPECT_FALSE(animate.IsFinish());
  }
  animate.UpdateAction(0.25f);
  EXPECT_TRUE(animate.IsFinish());

  // With no sprites, or with no renderer, there is nothing to show and the first step ends the
  // action.
  ActionAnimateSprite nothing(renderer, {}, 1.0f);
  EXPECT_EQ(StepsToFinish(nothing, 0.25f), 1);
  ActionAnimateSprite noRenderer(nullptr, sprites, 1.0f);
  EXPECT_EQ(StepsToFinish(noRenderer, 0.25f), 1);
}

TEST_F(ActionTest, RepeatCountsFinishedRunsOfItsAction) {
  struct Case {
    int number, steps;
  };
  // One run of the delay takes 3 steps, and the repeat needs one more to end: 1 run takes 3 + 1 =
  // 4 steps and 3 runs take 9 + 1 = 10. Counts of zero or less end on the first step.
  for (Case c : {Case{0, 1}, Case{-2, 1}, Case{1, 4}, Case{3, 10}}) {
    SCOPED_TRACE(c.number);
    ActionRepeat repeat(std::make_shared<ActionDelay>(1.0f), c.number);
    EXPECT_EQ(StepsToFinish(repeat, 0.5f), c.steps);
  }
  ActionRepeat empty(nullptr, 3);
  EXPECT_EQ(StepsToFinish(empty, 0.5f), 1);
}

TEST_F(ActionTest, SequenceCallsTheEventOnTheStepAfterTheMovesLastStep) {
  int called = 0;
  object->set_localPosition({1, 0, 0});
  auto move = std::make_shared<ActionMove>(object, Vector3(2, 0, 0), 1.0f);
  ActionSequence sequence({move, std::make_shared<ActionEvent>([&] { ++called; })});
  // The move uses all three steps: two to arrive and one to finish. The event follows on the
  // fourth, and the sequence itself ends on the fifth.
  for (int i = 0; i < 3; ++i) sequence.UpdateAction(0.5f);
  EXPECT_TRUE(move->IsFinish());
  EXPECT_EQ(called, 0);
  sequence.UpdateAction(0.5f);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(sequence.IsFinish());
  sequence.UpdateAction(0.5f);
  EXPECT_TRUE(sequence.IsFinish());
  EXPECT_EQ(called, 1);

  ActionSequence none({});
  EXPECT_EQ(StepsToFinish(none, 0.5f), 1);
}

TEST_F(ActionTest, SpawnRunsSideBySideUntilAllFinished) {
  auto shortDelay = std::make_shared<ActionDelay>(0.5f);
  auto longDelay = std::make_shared<ActionDelay>(1.0f);
  ActionSpawn spawn({shortDelay, longDelay});
  spawn.UpdateAction(0.5f);
  // Neither delay has finished after the first step, though the short one has already used up its
  // time. The short one is counted on step two, the long one on step three, and the spawn ends on
  // step four.
  EXPECT_EQ(spawn.count, 0);
  spawn.UpdateAction(0.5f);
  EXPECT_EQ(spawn.count, 1);
  spawn.UpdateAction(0.5f);
  EXPECT_EQ(spawn.count, 2);
  EXPECT_FALSE(spawn.IsFinish());
  spawn.UpdateAction(0.5f);
  EXPECT_TRUE(spawn.IsFinish());
}

TEST_F(ActionTest, LoopRestartsItsActionForEver) {
  int called = 0;
  auto inner = std::make_shared<ActionSequence>(std::vector<ActionPtr>{
      std::make_shared<ActionDelay>(0.5f), std::make_shared<ActionEvent>([&] { ++called; })});
  ActionLoop loop(inner);
  // One round of the inner sequence takes 4 steps, so 12 steps hold three full rounds.
  for (int i = 0; i < 12; ++i) loop.UpdateAction(0.5f);
  EXPECT_EQ(called, 3);  // delay 2 steps, event 1, sequence end 1
  EXPECT_FALSE(loop.IsFinish());
  loop.StopAction();
  EXPECT_TRUE(loop.IsFinish());
  ActionLoop empty(nullptr);
  EXPECT_EQ(StepsToFinish(empty, 0.5f), 1);
}

TEST_F(ActionTest, ManagerListsOnceStopsAtOnceAndDropsFinishedOnTheNextUpdate) {
  auto* manager = GameObject::Create("Actions")->AddComponent<ActionManager>();
  auto* owner = object->gameObject()->AddComponent<engine::Camera>();
  auto delay = std::make_shared<ActionDelay>(1.0f);
  ActionManager::AddAction(owner, delay);
  // Adding the same action twice must leave one entry, or it would be stepped twice in each
  // update.
  ActionManager::AddAction(owner, delay);
  EXPECT_EQ(ActionManager::actionList.size(), 1u);

  ActionManager::RemoveAction(owner, delay);
  EXPECT_TRUE(delay->IsFinish());
  // Removal marks the action finished but leaves its entry; the next update takes it out of the
  // list.
  EXPECT_EQ(ActionManager::actionList.size(), 1u);
  manager->UpdateActions(0.5f);
  EXPECT_TRUE(ActionManager::actionList.empty());

  // Runs to its end: finished on the third update, gone on the fourth.
  ActionManager::AddAction(owner, delay);
  EXPECT_TRUE(delay->IsActive());
  for (int i = 0; i < 3; ++i) manager->UpdateActions(0.5f);
  EXPECT_TRUE(delay->IsFinish());
  EXPECT_EQ(ActionManager::actionList.size(), 1u);
  // Added again before it left: one entry, stepped once per update.
  ActionManager::AddAction(owner, delay);
  EXPECT_EQ(ActionManager::actionList.size(), 1u);
  manager->UpdateActions(0.5f);
  manager->UpdateActions(0.5f);
  // The action was restarted by being added again, so it needs three updates once more. Stepped
  // twice per update, it would already be finished here.
  EXPECT_FALSE(delay->IsFinish());
  manager->UpdateActions(0.5f);
  EXPECT_TRUE(delay->IsFinish());
}

TEST_F(ActionTest, ManagerStopsByOwnerOrAll) {
  auto* manager = GameObject::Create("Actions")->AddComponent<ActionManager>();
  auto* a = GameObject::Create("A")->AddComponent<engine::Camera>();
  auto* b = GameObject::Create("B")->AddComponent<engine::Camera>();
  auto a1 = std::make_shared<ActionDelay>(5.0f), a2 = std::make_shared<ActionDelay>(5.0f);
  auto b1 = std::make_shared<ActionDelay>(5.0f), free = std::make_shared<ActionDelay>(5.0f);
  ActionManager::AddAction(a, a1);
  ActionManager::AddAction(a, a2);
  ActionManager::AddAction(b, b1);
  // An action without an owner is allowed, and stopping by owner must not take it along.
  ActionManager::AddAction(nullptr, free);
  ActionManager::RemoveAllActionsWithSender(a);
  EXPECT_TRUE(a1->IsFinish());
  EXPECT_TRUE(a2->IsFinish());
  EXPECT_FALSE(b1->IsFinish());
  EXPECT_FALSE(free->IsFinish());
  manager->UpdateActions(0.1f);
  // The update drops the two stopped actions and keeps the one belonging to b and the one without
  // an owner.
  EXPECT_EQ(ActionManager::actionList.size(), 2u);
  manager->RemoveAll();
  EXPECT_TRUE(b1->IsFinish());
  EXPECT_TRUE(free->IsFinish());
  manager->UpdateActions(0.1f);
  EXPECT_TRUE(ActionManager::actionList.empty());
}

TEST_F(ActionTest, DestroyedOwnerOrTargetEndsTheActionSafely) {
  auto* manager = GameObject::Create("Actions")->AddComponent<ActionManager>();
  GameObject* ownerObject = GameObject::Create("Owner");
  auto* owner = ownerObject->AddComponent<engine::Camera>();
  auto ownMove = std::make_shared<ActionMove>(ownerObject->transform(), Vector3(5, 0, 0), 10.0f);
  auto otherMove = std::make_shared<ActionMove>(object, Vector3(5, 0, 0), 10.0f);
  auto shake = std::make_shared<ActionShake>(object, 1.0f, 10.0f);
  auto spriteless = std::make_shared<ActionRotation>(object, 10.0f, 10.0f);
  ActionManager::AddAction(owner, ownMove);
  // The manager owns these three and stays alive, so what ends them is the loss of their target,
  // not of their owner.
  ActionManager::AddAction(manager, otherMove);
  ActionManager::AddAction(manager, shake);
  ActionManager::AddAction(manager, spriteless);
  manager->UpdateActions(0.5f);

  engine::Object::Destroy(ownerObject);
  // Destroying is deferred: both objects still exist in memory during the next update and are only
  // marked.
  engine::Object::Destroy(object->gameObject());
  manager->UpdateActions(0.5f);  // pending destroy: the owner no longer counts
  EXPECT_TRUE(ownMove->IsFinish());
  engine.Step(1 / 60.f);  // both freed
  manager->UpdateActions(0.5f);
  EXPECT_TRUE(otherMove->IsFinish());
  EXPECT_TRUE(shake->IsFinish());
  EXPECT_TRUE(spriteless->IsFinish());
  manager->UpdateActions(0.5f);
  EXPECT_TRUE(ActionManager::actionList.empty());
}

TEST_F(ActionTest, StoppingFromInsideAStepIsSafe) {
  auto* manager = GameObject::Create("Actions")->AddComponent<ActionManager>();
  int after = 0;
  // The first event stops everything while the manager is still stepping this very sequence, so
  // the list and the running action are changed from within.
  auto sequence = std::make_shared<ActionSequence>(
      std::vector<ActionPtr>{std::make_shared<ActionEvent>([&] { manager->RemoveAll(); }),
                             std::make_shared<ActionEvent>([&] { ++after; })});
  ActionManager::AddAction(manager, sequence);
  manager->UpdateActions(0.5f);
  // The sequence is finished within the same update, and the second event must not run in the one
  // after it.
  EXPECT_TRUE(sequence->IsFinish());
  manager->UpdateActions(0.5f);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(ActionManager::actionList.empty());
}

TEST_F(ActionTest, ActionsAddedDuringAnUpdateStartOnTheNext) {
  auto* manager = GameObject::Create("Actions")->AddComponent<ActionManager>();
  auto added = std::make_shared<ActionDelay>(1.0f);
  ActionManager::AddAction(manager,
                           std::make_shared<ActionEvent>([&] { ActionManager::AddAction(manager, added); }));
  manager->UpdateActions(0.5f);
  // The event and the action it added are both listed, but the new one has not been stepped, as
  // its time of 0 shows.
  EXPECT_EQ(ActionManager::actionList.size(), 2u);
  EXPECT_EQ(added->passTime, 0.0f);
  manager->UpdateActions(0.5f);
  EXPECT_EQ(added->passTime, 0.5f);
  // The second update drops the finished event and gives the added delay its first step.
  EXPECT_EQ(ActionManager::actionList.size(), 1u);
}

}  // namespace
