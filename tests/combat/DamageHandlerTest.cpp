/*
 * Runs damage-over-time effects on a fighter through its handler: the ticks, the turn action each
 * running effect holds, its removal, and the throw that can follow. Fighters get a handler
 * template with a fire, an acid and an electricity effect; a test starts one on a body part, steps
 * the world and reads health, running effects and the level's open actions. Timing matters,
 * because effects that end together leave one per update and the fighter is thrown up only with
 * the last. Spreading, finish-him and destruction from outside are checked against the same cycle.
 */
#include <gtest/gtest.h>

#include "TestArena.h"
#include "fatalities/PeriodicalDamage.h"
#include "fatalities/PeriodicalElectricityDamage.h"
#include "fatalities/PeriodicalFireDamage.h"

namespace fighter_test {
namespace {

class DamageHandlerTest : public ArenaWorld {
 protected:
  void AddParts(engine::GameObject& /*root*/, Character& fighter) override {
    auto spark = engine::MakeTemplate("Spark", [](engine::GameObject&) {});
    auto fire = engine::MakeTemplate("Fire", [](engine::GameObject& go) {
      go.AddComponent<PeriodicalFireDamage>()->type = PeriodicalDamageType::Fire;
    });
    auto acid = engine::MakeTemplate("Acid", [](engine::GameObject& go) {
      go.AddComponent<PeriodicalDamage>()->type = PeriodicalDamageType::Acid;
    });
    auto electricity = engine::MakeTemplate("Electricity", [spark](engine::GameObject& go) {
      auto* damage = go.AddComponent<PeriodicalElectricityDamage>();
      damage->type = PeriodicalDamageType::Electricity;
      damage->electricityEffectTemplate = spark;
    });
    // Captures by value, so the builder does not depend on locals of AddParts when it runs.
    fighter.damageHandlerTemplate = engine::MakeTemplate("DamageHandler", [=](engine::GameObject& root) {
      auto* handler = root.AddComponent<CharacterDamageHandler>();
      for (const engine::TemplateRef& kind : {fire, acid, electricity}) {
        engine::GameObject* copy = engine::Instantiate(kind, root.transform());
        // The copies stay inactive, as they are the handler's patterns for effects and not effects
        // that should tick.
        copy->SetActive(false);
        handler->periodicalDamageTemplates.emplace_back(copy->GetComponent<PeriodicalDamage>());
      }
    });
  }

  static PeriodicalDamageInfo Info(PeriodicalDamageType type, float damage, float frequency, float duration) {
    PeriodicalDamageInfo info;
    info.type = type;
    info.damage = damage;
    info.frequency = frequency;
    info.duration = duration;
    // Carried through to the fatality event: the finish-him test expects this weapon type from a
    // tick.
    info.weaponType = WeaponType::Molotov;
    return info;
  }
  engine::Collider* Part(Character& fighter, const std::string& bone) const {
    // Looks for the follower of the named bone and takes the collider below it; a bone without a
    // follower gives null.
    for (engine::BoneFollower* f : fighter.GetComponentsInChildren<engine::BoneFollower>(true))
      if (f->boneName == bone) return f->GetComponentInChildren<engine::Collider>(true);
    return nullptr;
  }
  CharacterDamageHandler* Handler(Character& fighter) const { return fighter.DamageHandler(); }
};

TEST_F(DamageHandlerTest, AcidTicksShrinkingDamageHoldsOneActionAndThrowsTheFighterUpAtTheEnd) {
  second->health = 100;
  // Damage 10, two ticks a second, for one second: ticks at 0 and 0.5 s, the second one smaller,
  // so health goes from 100 to 90 and then to 85.
  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Acid, 10, 2, 1), Part(*second, "body"));
  EXPECT_EQ(level->TurnActiveActions(), 1);
  EXPECT_TRUE(Handler(*second)->IsPeriodicalDamageActive());
  Steps(1);
  EXPECT_FLOAT_EQ(second->Health(), 90);  // the first tick comes with the first update
  StepSeconds(0.44f);
  EXPECT_FLOAT_EQ(second->Health(), 90);
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(second->Health(), 85);  // then 0.5 s later, 5
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(second->Health(), 85);  // and none after that
  EXPECT_EQ(second->RootRigidBody(), nullptr);

  // About 0.94 s have passed since the first tick, so the one-second effect has to end within the
  // 0.2 s allowed.
  EXPECT_GT(SecondsUntil([&] { return !Handler(*second)->IsPeriodicalDamageActive(); }, 0.2f), -1);
  ASSERT_NE(second->RootRigidBody(), nullptr);  // thrown up as a ragdoll
  const float startY = second->RootRigidBody()->position().y;
  StepSeconds(0.2f);
  EXPECT_GT(second->RootRigidBody()->position().y, startY + 50);  // the whole body goes up
  EXPECT_EQ(level->TurnActiveActions(), 1);  // the effect's action gave way to the stand-up's
  EXPECT_GT(SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 15), 0);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(DamageHandlerTest, EffectsEndingTogetherAreRemovedOnePerUpdate) {
  // Equal durations make both effects run out in the same update, yet the count must go from 2 to
  // 1 to 0 over two updates.
  for (const char* part : {"body", "head"})
    Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Acid, 0.1f, 1, 0.5f),
                                            Part(*second, part));
  EXPECT_EQ(level->TurnActiveActions(), 2);
  EXPECT_GT(SecondsUntil([&] { return Handler(*second)->RunningCount() < 2; }, 1), 0);
  EXPECT_EQ(Handler(*second)->RunningCount(), 1);
  EXPECT_EQ(second->RootRigidBody(), nullptr);  // only the last removal throws up
  EXPECT_EQ(level->TurnActiveActions(), 1);
  Steps(1);
  EXPECT_EQ(Handler(*second)->RunningCount(), 0);
  EXPECT_NE(second->RootRigidBody(), nullptr);
  EXPECT_EQ(level->TurnActiveActions(), 1);  // now the stand-up's
}

TEST_F(DamageHandlerTest, TheRestTestWaitsWhileDamageOverTimeRuns) {
  second->ApplyDamage(Hit("body", 0.1f));
  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Acid, 0.1f, 1, 4),
                                          Part(*second, "body"));
  // One action for the knocked-down fighter and one for the acid.
  EXPECT_EQ(level->TurnActiveActions(), 2);
  // The acid lasts 4 s, so at 3.8 s it is still what keeps the ragdoll from standing up.
  StepSeconds(3.8f);  // long at rest, still down
  EXPECT_NE(second->RootRigidBody(), nullptr);
  EXPECT_GT(SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 12), 0);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(DamageHandlerTest, InTheFinishHimStateATickIsAFinishingBlowAndTheEndThrowsNobodyUp) {
  std::vector<WeaponType> fatalities;
  engine::Subscription s =
      second->fatalityManager->OnFatalityEnd.Add([&](WeaponType w) { fatalities.push_back(w); });
  level->activeCharacter = second;
  second->health = 0;
  second->set_IsActive(true);
  // The later checks depend on this state, reached here with no health left and the fighter made
  // active as the level's active character.
  ASSERT_TRUE(second->IsFinishHim());

  // Ticks of nothing: the state lasts, and the end leaves the fighter standing.
  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Acid, 0, 1, 0.3f),
                                          Part(*second, "body"));
  StepSeconds(0.5f);
  EXPECT_FALSE(Handler(*second)->IsPeriodicalDamageActive());
  EXPECT_EQ(second->RootRigidBody(), nullptr);
  // A tick of zero damage is not a blow, so no fatality is reported.
  EXPECT_TRUE(fatalities.empty());

  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Acid, 5, 1, 1), Part(*second, "body"));
  Steps(1);
  EXPECT_EQ(fatalities, std::vector<WeaponType>{WeaponType::Molotov});
  EXPECT_FLOAT_EQ(second->Health(), -0.5f);  // no health lost to the blow
  EXPECT_TRUE(level->IsLevelFinished());
}

TEST_F(DamageHandlerTest, AKindWithoutTemplateStartsNothing) {
  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::AlienProbeFire, 5, 1, 1),
                                          Part(*second, "body"));
  // AddParts supplies fire, acid and electricity only. Opening an action for a kind without a
  // template would leave the turn with no effect to close it.
  EXPECT_FALSE(Handler(*second)->IsPeriodicalDamageActive());
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(DamageHandlerTest, FireBurnsLooksAndSpreadsOnceToTheNeighbouringBones) {
  PeriodicalDamageInfo info = Info(PeriodicalDamageType::Fire, 1, 1, 2);
  info.isSpreadEnabled = true;
  Handler(*second)->ApplyPeriodicalDamage(info, Part(*second, "body"));
  Steps(1);
  EXPECT_EQ(Track(*second, 0), "fire");
  // The added step is the one taken before the wait, so that the time counts from the start of the
  // fire.
  const float spreadAt = SecondsUntil([&] { return Handler(*second)->RunningCount() > 1; }, 1) + kStep;
  EXPECT_GE(spreadAt, 0.3f);
  EXPECT_LE(spreadAt, 0.5f + kStep);
  // The body's neighbours: its child bones (the root bone above it has no part).
  const char* neighbours[] = {"head", "upper_arm_r", "thigh_r", "thigh_l", "upper_arm_l"};
  // The first fire and one on each of the five neighbours, every one with its own action.
  EXPECT_EQ(Handler(*second)->RunningCount(), 6);
  EXPECT_EQ(level->TurnActiveActions(), 6);
  EXPECT_EQ(Part(*second, "shin_r")->GetComponentInChildren<PeriodicalFireDamage>(), nullptr);
  for (const char* part : neighbours)
    EXPECT_NE(Part(*second, part)->GetComponentInChildren<PeriodicalFireDamage>(), nullptr) << part;
  // Longer than the 0.5 s a spread takes at most, so a second round would have shown itself by
  // now.
  StepSeconds(1.2f);
  EXPECT_LE(Handler(*second)->RunningCount(), 6);  // the spread fires never spread
  // A single open action could also belong to the last fire, so the wait asks for an empty handler
  // too; what is left is the stand-up's action.
  EXPECT_GT(
      SecondsUntil(
          [&] { return level->TurnActiveActions() == 1 && !Handler(*second)->IsPeriodicalDamageActive(); },
          3),
      0);
}

TEST_F(DamageHandlerTest, ElectricityShocksWithOneEffectPairUntilItsRemoval) {
  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Electricity, 1, 1, 1),
                                          Part(*second, "body"));
  ASSERT_NE(second->ElectricityEffectHead(), nullptr);
  ASSERT_NE(second->ElectricityEffectBody(), nullptr);
  EXPECT_EQ(second->ElectricityEffectHead()->transform()->parent(), second->HeadCollider()->transform());
  EXPECT_EQ(second->ElectricityEffectBody()->transform()->parent(), second->BodyTransform());
  engine::GameObject* head = second->ElectricityEffectHead();
  second->StartElectricityEffect();
  EXPECT_EQ(second->ElectricityEffectHead(), head);  // still one pair
  Steps(1);
  EXPECT_EQ(Track(*second, 6), "shock");
  EXPECT_GT(SecondsUntil([&] { return !Handler(*second)->IsPeriodicalDamageActive(); }, 2), 0);
  EXPECT_EQ(second->ElectricityEffectHead(), nullptr);
  EXPECT_EQ(second->ElectricityEffectBody(), nullptr);
}

TEST_F(DamageHandlerTest, AnEffectGoneElsewhereIsDroppedWithItsAction) {
  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Acid, 0.1f, 1, 5),
                                          Part(*second, "head"));
  Handler(*second)->ApplyPeriodicalDamage(Info(PeriodicalDamageType::Acid, 0.1f, 1, 5),
                                          Part(*second, "body"));
  ASSERT_EQ(level->TurnActiveActions(), 2);
  // Destroyed without telling the handler, which has to notice the gap in its own updates and
  // close the action; otherwise the turn would wait on an effect that no longer exists.
  engine::Object::Destroy(Part(*second, "head")->GetComponentInChildren<PeriodicalDamage>()->gameObject());
  Steps(2);
  EXPECT_EQ(Handler(*second)->RunningCount(), 1);
  EXPECT_EQ(level->TurnActiveActions(), 1);

  // The acid on the body is still running, so its action has to be closed along with the fighter.
  engine::Object::Destroy(second->gameObject());  // a burning fighter that goes away
  Steps(1);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(DamageHandlerTest, TheMatchStartsDamageOverTimeAfterTheReleaseOnFightersInReach) {
  PeriodicalDamageInfo info = Info(PeriodicalDamageType::Acid, 1, 1, 1);
  info.position = second->BodyTransform()->position();
  info.radius = 100;
  level->ApplyPeriodicalDamage(info);
  EXPECT_FALSE(Handler(*second)->IsPeriodicalDamageActive());  // not before the release
  level->isWeaponReleased = true;
  // The same call as before; the release is the only thing that has changed.
  level->ApplyPeriodicalDamage(info);
  EXPECT_EQ(Handler(*second)->RunningCount(), 1);
  EXPECT_FALSE(Handler(*first)->IsPeriodicalDamageActive());  // out of reach

  second->set_IsInvincible(true);
  level->ApplyPeriodicalDamage(info);
  EXPECT_EQ(Handler(*second)->RunningCount(), 1);
}

TEST_F(DamageHandlerTest, AnInvincibleFighterHasNoHandler) {
  Character* third = MakeFighter("Third", 0, false, CharacterVoiceType::None);
  // Set before Init, since it is an Init of an already invincible fighter that has to leave out
  // the handler.
  third->set_IsInvincible(true);
  third->Init(level, -1);
  EXPECT_EQ(third->DamageHandler(), nullptr);
}

}  // namespace
}  // namespace fighter_test
