/*
 * Runs each kind of fatality through the same course: a finishing blow starts it, simulated time
 * passes until the manager has none active, and the match must then be over. Kinds builds a table
 * of templates with the bone to hit and the state expected afterwards, and gtest makes one test
 * from each row. The fixture hands its row's template to FatalityWorld before the world is set up.
 * The checks cover the end event, the level's open actions, the skeleton's visibility, the ragdoll
 * and the objects left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FatalityWorld.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "engine/core/AnimationCurve.h"
#include "fatalities/FatalityAnimatedDeaths.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityExplodingDeaths.h"
#include "fatalities/FatalityManager.h"
#include "fatalities/FatalityRagdollKinds.h"

namespace fatality_test {
namespace {

// The templates and the blow share this one weapon, and a test installs a single template, so the
// blow can start no other kind than the one in its row.
constexpr WeaponType kWeapon = WeaponType::Hatchet;

// A row of the table: what to install, where to hit, and what the end should look like. The
// ragdoll flag comes last with a default, so a row names it only when it differs, as Hole does.
struct Kind {
  const char* name;
  engine::TemplateRef tmpl;
  const char* bone;          // where the finishing blow lands
  bool hidesSkeleton;        // the fighter's skeleton object is gone by the end
  // With a null pointer the check for a left-over object is skipped.
  const char* effectOrNull;  // an object the death leaves behind
  bool ragdolled = true;     // the fighter lies as a ragdoll at the end
};

// T has to be named by the caller, and it fixes the type that the configure lambda receives.
// Without a lambda the kind keeps the settings that MakeFor gives it.
template <typename T>
engine::TemplateRef Of(const char* name, float seconds, std::function<void(T&)> configure = {}) {
  return FatalityWorld::MakeFor<T>(name, kWeapon, seconds, std::move(configure));
}

// gtest calls this while it registers the tests, before a SetUp has run. The rows therefore hold
// templates and plain values, and nothing that belongs to a running world.
std::vector<Kind> Kinds() {
  // The parameter is generic because the kinds that share these settings are different classes,
  // each with its own boneSystems.
  const auto flames = [](auto& k) { k.boneSystems = {{"head", FatalityWorld::Flames()}}; };
  return {
      {"Break", Of<FatalityBreak>("Break", 1), "head", false, "effect"},
      {"BreakRandom", Of<FatalityBreakRandom>("BreakRandom", 1), "body", false, nullptr},
      {"BurningBall", Of<FatalityBurningBall>("BurningBall", 1, flames), "body", false, "guts"},
      {"Shovel", Of<FatalityShovel>("Shovel", 1), "head", false, "brain"},
      {"TurtleShell", Of<FatalityTurtleShell>("TurtleShell", 1), "thigh_r", false, "effect"},
      {"Throw", Of<FatalityThrow>("Throw", 1), "head", false, nullptr},
      {"Flag", Of<FatalityFlag>("Flag", 2,
                                [](FatalityFlag& k) {
                                  k.templateSatelite = FatalityWorld::Falling();
                                  k.spawnHeight = 600;
                                  k.bodyName = "head";
                                }),
       "head", false, nullptr},
      {"Bleeding", Of<FatalityBleeding>("Bleeding", 1), "head", false, "brain"},
      {"Acid", Of<FatalityAcid>("Acid", 1.5f), "head", true, "effect"},
      {"Electricity", Of<FatalityElectricity>("Electricity", 1.5f), "head", true, "effect"},
      {"Fire", Of<FatalityFire>("Fire", 1.5f, flames), "head", true, "flames"},
      {"Freeze", Of<FatalityFreeze>("Freeze", 1.5f, flames), "head", true, "effect"},
      {"Hole", Of<FatalityHole>("Hole", 5,
                                [](FatalityHole& k) {
                                  // The delay of 4 s fits inside the kind's 5 s, which leaves time
                                  // for the remains to appear before the end.
                                  k.delayBeforeStart = 4;
                                  k.holeFatalityEffect = FatalityWorld::Named("hole");
                                }),
       "head", true, "brain", false},
      {"Explode", Of<FatalityExplode>("Explode", 1, [](FatalityExplode& k) { k.explodeForce = 600; }), "body",
       false, "guts"},
      {"Pulse", Of<FatalityPulse>("Pulse", 2,
                                  [](FatalityPulse& k) {
                                    k.pulseCurve = engine::AnimationCurve::Linear(0, 1, 1, 1.6f);
                                    k.timePulse = 0.5f;
                                    // Pulse time and full delay together come to 0.5 + 0.4 = 0.9
                                    // s, well inside the 2 s of this kind.
                                    k.randomDelay = 0.4f;
                                  }),
       "head", false, "brain"},
      {"DubStepGrenade", Of<FatalityDubStepGrenade>("DubStepGrenade", 2,
                                                    [](FatalityDubStepGrenade& k) {
                                                      k.pulseCurve = engine::AnimationCurve::Linear(0, 1, 1, 1.6f);
                                                      k.timePulse = 0.5f;
                                                    }),
       "head", false, "brain"},
      {"JokerGrenade", Of<FatalityJokerGrenade>("JokerGrenade", 1,
                                                [](FatalityJokerGrenade& k) { k.explodeForce = 600; }),
       "body", false, "brain"},
      {"Satelite", Of<FatalitySatelite>("Satelite", 3,
                                        [](FatalitySatelite& k) {
                                          k.templateSatelite = FatalityWorld::Falling();
                                          k.spawnPoint = {300, 900};
                                          k.explodeForce = 600;
                                          // A short delay leaves most of the 3 s for the object to
                                          // fall from its height of 900.
                                          k.delayBeforeStart = 0.2f;
                                        }),
       "head", false, "falling"},
  };
}

class FatalityKindsTest : public FatalityWorld, public testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    fatalityTemplates = {GetParam().tmpl};
    FatalityWorld::SetUp();
  }
};

// Every kind plays from a finishing blow of its weapon and ends the match through the death
// hand-off, with the action opened at its start still open.
TEST_P(FatalityKindsTest, PlaysFromTheFinishingBlowAndEndsTheMatch) {
  const Kind& kind = GetParam();
  std::vector<WeaponType> ended;
  // The subscription is declared after the vector it writes to, so it is destroyed first and
  // cannot reach a dead vector.
  engine::Subscription listening = Manager()->OnFatalityEnd.Add([&](WeaponType w) { ended.push_back(w); });
  FinishHim();
  // Counted after FinishHim, so that the difference of one below comes from the fatality alone.
  const int actionsBefore = level->TurnActiveActions();

  second->OnCollision(Blow(kWeapon, kind.bone));
  ASSERT_TRUE(Manager()->HasActiveFatality());
  EXPECT_EQ(level->TurnActiveActions(), actionsBefore + 1);
  // Starting a fatality must not end the level; that waits for the end event.
  EXPECT_FALSE(level->IsLevelFinished());

  // The longest kind in the table is set to 5 s, so 12 s is a generous limit. A negative result
  // means that the limit ran out first.
  const float took = SecondsUntil([&] { return !Manager()->HasActiveFatality(); }, 12);
  ASSERT_GE(took, 0) << "the fatality never ended";
  // Comparing the whole vector also catches an end event that is raised twice.
  EXPECT_EQ(ended, std::vector<WeaponType>{kWeapon});
  EXPECT_TRUE(level->IsLevelFinished());
  EXPECT_FALSE(second->IsFinishHim());
  EXPECT_EQ(level->TurnActiveActions(), actionsBefore + 1);
  // Reads the object's own active flag, which is false once the kind has hidden the skeleton.
  EXPECT_EQ(!second->SkeletonAnimation()->gameObject()->activeSelf(), kind.hidesSkeleton);
  EXPECT_EQ(second->ragdoll->IsActive(), kind.ragdolled);
  if (kind.effectOrNull) {
    EXPECT_GT(Count(kind.effectOrNull), 0) << kind.effectOrNull;
  }
  // Whatever the kind left behind, the world keeps stepping.
  StepSeconds(1);
}

// The row names become the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllKinds, FatalityKindsTest, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fatality_test
