// A weapon's specials: tap, hit and timer activations invoke their bound operation once, the
// request tries non-tap activations before taps, the online secondary player taps a moment later,
// and the computer's rules arm at launch and fire at most once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponWorld.h"
#include "combat/weapon/AutoActivation.h"
#include "combat/weapon/WeaponActivation.h"
#include "engine/core/Operations.h"

namespace fighter_test {
namespace {

// The weapon kind's side of a special: named operations that record their calls.
class Special : public engine::Behaviour {
 public:
  // Kept in call order, which the test of taps against other activations compares directly.
  std::vector<std::string> calls;
  void Tapped() { calls.emplace_back("Tapped"); }
  void Hit() { calls.emplace_back("Hit"); }
  void Timed() { calls.emplace_back("Timed"); }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
  // Maps the names that activations carry as strings to member functions, on top of the base
  // class's table. An operation missing here cannot be invoked by name. The table holds no object
  // state, so one static copy serves all instances.
  const engine::Operations& operations() const override {
    static const engine::Operations ops = engine::Operations(&engine::Behaviour::operations())
                                              .Add("Tapped", &Special::Tapped)
                                              .Add("Hit", &Special::Hit)
                                              .Add("Timed", &Special::Timed);
    return ops;
  }
};

// Arms a spear for the tests and puts the recording component on the weapon's own object. The
// tests then attach activations or computer rules and watch what gets recorded.
class Activation : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    weapon = Arm(WeaponType::Spear);
    ASSERT_NE(weapon, nullptr);
    special = weapon->gameObject()->AddComponent<Special>();
    ground = engine::GameObject::Find("Ground")->GetComponent<ArenaGround>();
  }

  // Builds an activation bound to the recorder and registers it with the weapon. With autoRemoved
  // it leaves the weapon after firing; without it, it stays and can fire again.
  WeaponActivation* Add(WeaponActivationType type, CollideObjectType collide, const char* method,
                        bool autoRemoved = true) {
    auto* a = weapon->gameObject()->AddComponent<WeaponActivation>();
    a->Init(type, collide, special, method);
    a->set_IsAutoRemoved(autoRemoved);
    weapon->AddActivation(a);
    return a;
  }

  // Plain pointers to engine components, filled in by SetUp and not owned here.
  WeaponGeneral* weapon = nullptr;
  Special* special = nullptr;
  ArenaGround* ground = nullptr;
};

// The ways a weapon can be asked to activate: a tap carries the Tap type and no object, a contact
// carries the None type and the object touched, which may be null.
enum class Request { Tap, GroundContact, FighterContact, EmptyContact };

struct TriggerCase {
  WeaponActivationType type;
  CollideObjectType collide;
  Request request;
  bool fires;
};

// Joins the weapon fixture to the parameter interface, so each table row gets a freshly armed
// weapon.
class ActivationTrigger : public Activation, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(ActivationTrigger, FiresItsOperationOnceForTheRequestsItAccepts) {
  const TriggerCase c = GetParam();
  // Taps, hits and timers are all bound to the same operation, so one counter serves the whole
  // table.
  Add(c.type, c.collide, "Hit")->set_ActivationTime(100);  // a timer fires only by counting
  const auto request = [&] {
    switch (c.request) {
      case Request::Tap:
        weapon->Activate(WeaponActivationType::Tap, nullptr);
        break;
      case Request::GroundContact:
        weapon->Activate(WeaponActivationType::None, ground);
        break;
      case Request::FighterContact:
        weapon->Activate(WeaponActivationType::None, second);
        break;
      case Request::EmptyContact:
        weapon->Activate(WeaponActivationType::None, nullptr);
        break;
    }
  };
  request();
  // The operation runs after the request, not inside it.
  EXPECT_EQ(special->Count("Hit"), 0);
  // The weapon counts as activated as soon as a request is accepted, before the operation itself
  // has run.
  EXPECT_EQ(weapon->IsActivated(), c.fires);
  Steps(3);
  EXPECT_EQ(special->Count("Hit"), c.fires ? 1 : 0);
  // Fired once, it has left the weapon; the same request again finds nothing.
  EXPECT_EQ(weapon->Activations().size(), c.fires ? 0u : 1u);
  // For rows that must not fire, this repeats the refusal with the activation still registered.
  request();
  Steps(3);
  EXPECT_EQ(special->Count("Hit"), c.fires ? 1 : 0);
}

using T = WeaponActivationType;
using C = CollideObjectType;
// Taps ignore contacts even when their collide type is All. Hits go by the object touched: All
// takes ground or fighter but not an empty contact, and None takes nothing. Timers refuse requests
// of either kind.
INSTANTIATE_TEST_SUITE_P(Table, ActivationTrigger,
                         ::testing::Values(TriggerCase{T::Tap, C::None, Request::Tap, true},
                                           TriggerCase{T::Tap, C::All, Request::FighterContact, false},
                                           TriggerCase{T::Tap, C::All, Request::GroundContact, false},
                                           TriggerCase{T::Hit, C::All, Request::Tap, false},
                                           TriggerCase{T::Hit, C::Character, Request::FighterContact, true},
                                           TriggerCase{T::Hit, C::Character, Request::GroundContact, false},
                                           TriggerCase{T::Hit, C::Ground, Request::GroundContact, true},
                                           TriggerCase{T::Hit, C::Ground, Request::FighterContact, false},
                                           TriggerCase{T::Hit, C::All, Request::GroundContact, true},
                                           TriggerCase{T::Hit, C::All, Request::FighterContact, true},
                                           TriggerCase{T::Hit, C::All, Request::EmptyContact, false},
                                           TriggerCase{T::Hit, C::None, Request::FighterContact, false},
                                           TriggerCase{T::Timer, C::All, Request::Tap, false},
                                           TriggerCase{T::Timer, C::All, Request::FighterContact, false}));

TEST_F(Activation, ATimerFiresOnceAfterItsTimeEvenInTheHand) {
  WeaponActivation* timer = Add(T::Timer, C::None, "Timed");
  // Set after registration, so the timer must read its time while counting, not when it is added.
  timer->set_ActivationTime(0.3f);
  const float fired = SecondsUntil([&] { return special->Count("Timed") > 0; }, 2);
  // Allows two physics steps plus rounding, because the timer advances in whole steps and its
  // operation runs after it fires.
  EXPECT_NEAR(fired, 0.3f, 2 * kStep + 1e-4f);
  // A further second, over three times the timer's length, would expose a second firing.
  StepSeconds(1);
  EXPECT_EQ(special->Count("Timed"), 1);
  EXPECT_TRUE(weapon->Activations().empty());
  // Removal takes the component off the object too, not just the entry out of the weapon's list.
  EXPECT_EQ(weapon->gameObject()->GetComponent<WeaponActivation>(), nullptr);
  // Only the operation fires: no activation state, as a tap or hit would set.
  EXPECT_FALSE(weapon->IsActivated());
}

TEST_F(Activation, ATimerWithTheDefaultTimeFiresOnTheFirstStepAndOneNotRemovedFiresEveryStep) {
  Add(T::Timer, C::None, "Timed");
  // Not auto-removed, so it stays registered after firing and fires again on later steps.
  Add(T::Timer, C::None, "Hit", false);
  Steps(1);
  Steps(2);
  EXPECT_EQ(special->Count("Timed"), 1);
  // Three steps have run, but at least two calls are asked for, since an operation runs after the
  // step's firing and the last may still be due.
  EXPECT_GE(special->Count("Hit"), 2);
  ASSERT_EQ(weapon->Activations().size(), 1u);
  EXPECT_EQ(weapon->Activations().front()->activateMethod, "Hit");
}

TEST_F(Activation, ARequestTriesEveryOtherActivationBeforeTheTaps) {
  // The tap is added first, so the expected order cannot come from the order of registration.
  Add(T::Tap, C::None, "Tapped");
  Add(T::Hit, C::All, "Hit");
  // A tap request that also carries a fighter satisfies both activations. With a null object the
  // hit would refuse it, as the table above shows.
  weapon->Activate(T::Tap, second);
  Steps(2);
  EXPECT_EQ(special->calls, (std::vector<std::string>{"Hit", "Tapped"}));
}

TEST_F(Activation, AnAcceptedTapIsAnnouncedAndTheOnlineSecondaryTapsAMomentLater) {
  Add(T::Tap, C::None, "Tapped");
  int announced = 0;
  // The subscription stays in scope for the whole test, and its callback counts into a local
  // variable.
  engine::Subscription s = WeaponGeneral::OnActivatedByTap.Add([&](WeaponGeneral& w) {
    EXPECT_EQ(&w, weapon);
    ++announced;
  });
  level->IsMultiplayerSecondaryPlayer = true;
  weapon->Activate(T::Tap, nullptr);
  // Five steps are meant to fall short of the delay, which shows that the tap is held back.
  // Waiting the full delay afterwards then surely passes it.
  Steps(5);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(special->Count("Tapped"), 0);
  StepSeconds(WeaponGeneral::MULTIPLAYER_CLIENT_ACTIVATION_DELAY);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(special->Count("Tapped"), 1);
}

TEST_F(Activation, AnUnknownOperationOrNoTargetInvokesNothingButStillFires) {
  auto* a = Add(T::Tap, C::None, "NoSuchOperation");
  auto* b = weapon->gameObject()->AddComponent<WeaponActivation>();
  // A known operation name but no target, the other way for an invocation to come to nothing.
  b->Init(T::Tap, C::None, nullptr, "Tapped");
  weapon->AddActivation(b);
  (void)a;
  weapon->Activate(T::Tap, nullptr);
  Steps(2);
  EXPECT_TRUE(special->calls.empty());
  // Acceptance is decided before the operation is looked up, so a failed lookup does not undo it.
  EXPECT_TRUE(weapon->IsActivated());
}

// --- the computer's rules ---

TEST_F(Activation, APeakRuleArmedAtLaunchFiresTheFirstActivationOnceAfterThePeak) {
  Add(T::Tap, C::None, "Tapped");
  auto* rule = weapon->gameObject()->AddComponent<PeakAutoActivation>();
  // A possibility of 1 makes arming certain, which leaves only the firing time to chance.
  rule->activatePossibility = 1;
  weapon->SetShootingInfo(first->WeaponAnchorTransform()->position(),
                          ShootingInfo(60, 900, ShootType::None, true), false);
  // The shooting info has to be set first, as the trajectory and its peak derive from it; after
  // the launch the rule must be armed with its time chosen.
  weapon->PrepareBeforeShoot(*first);
  weapon->Shoot();
  ASSERT_TRUE(rule->isActivationEnabled);
  const float peak = weapon->GetTimeForTrajectoryPeak();
  EXPECT_GE(rule->activationTime, peak + rule->minTimeAfterPeak);
  EXPECT_LE(rule->activationTime, peak + rule->maxTimeAfterPeak);
  // Copied before stepping, because the rule is dropped from the weapon once it has fired.
  const float expected = rule->activationTime;
  const float fired = SecondsUntil([&] { return special->Count("Tapped") > 0; }, 3);
  // Three steps of slack cover the whole-step clock and the operation running after the request.
  EXPECT_NEAR(fired, expected, 3 * kStep);
  EXPECT_TRUE(weapon->AutoActivations().empty());
  StepSeconds(0.5f);
  EXPECT_EQ(special->Count("Tapped"), 1);
}

TEST_F(Activation, RulesArmOnlyForTheirShotTypeAndByChance) {
  struct Case {
    ShootType ruleType, shotType;
    float possibility;
    bool armed;
  };
  // A rule of type None takes any shot, a specific type only its own. The last row matches by type
  // yet stays unarmed, because its possibility is 0.
  const Case cases[] = {{ShootType::None, ShootType::Overshoot, 1, true},
                        {ShootType::Overshoot, ShootType::Overshoot, 1, true},
                        {ShootType::Undershoot, ShootType::Overshoot, 1, false},
                        {ShootType::None, ShootType::ShootAtTarget, 0, false}};
  for (const Case& c : cases) {
    auto* rule = weapon->gameObject()->AddComponent<RadialAutoActivation>();
    rule->activateShootType = c.ruleType;
    rule->activatePossibility = c.possibility;
    // The answer is returned and also stored in the rule, and the two must agree.
    EXPECT_EQ(rule->AutoActivationEnabled(c.shotType), c.armed);
    EXPECT_EQ(rule->isActivationEnabled, c.armed);
  }
  // Over a seeded series, about the configured share arms.
  auto* rule = weapon->gameObject()->AddComponent<RadialAutoActivation>();
  rule->activatePossibility = 0.3f;
  int armed = 0;
  for (int i = 0; i < 1000; ++i) armed += rule->AutoActivationEnabled(ShootType::None) ? 1 : 0;
  // 1000 draws at 0.3 give 300 on average with a standard deviation of about 14.5, so 60 either
  // way is roughly four deviations.
  EXPECT_NEAR(armed, 300, 60);
}

TEST_F(Activation, RadialHorizontalAndVerticalRulesFireWhereTheyWereArmed) {
  const engine::Vector3 enemy{500, 0, 0};
  const engine::Vector3 start{-500, 150, 0};
  weapon->SetShootingInfo(start, ShootingInfo(45, 1000, ShootType::None, true), true);

  auto* radial = weapon->gameObject()->AddComponent<RadialAutoActivation>();
  // Armed by hand, since no launch happens here and a disarmed rule never fires.
  radial->isActivationEnabled = true;
  radial->CalculateActivationTime(*weapon, level, start, enemy);
  EXPECT_GE(radial->activationRadius, radial->minRadius);
  EXPECT_LE(radial->activationRadius, radial->maxRadius);
  // Probes one unit outside and one unit inside the chosen radius. With a radius of 200 and the
  // enemy at x 500, those points would be 299 and 301.
  EXPECT_FALSE(radial->IsNeedActivate({enemy.x - radial->activationRadius - 1, 0, 0}, enemy, kStep));
  EXPECT_TRUE(radial->IsNeedActivate({enemy.x - radial->activationRadius + 1, 0, 0}, enemy, kStep));

  auto* horizontal = weapon->gameObject()->AddComponent<HorizontalAutoActivation>();
  horizontal->isActivationEnabled = true;
  horizontal->CalculateActivationTime(*weapon, level, start, enemy);
  const float x = horizontal->activationPositionX;
  EXPECT_GE(x, enemy.x - horizontal->activationWidth / 2);
  EXPECT_LE(x, enemy.x + horizontal->activationWidth / 2);
  // The height of 500 does not matter: only x decides, and reaching the chosen position exactly is
  // enough.
  EXPECT_FALSE(horizontal->IsNeedActivate({x - 1, 500, 0}, enemy, kStep));
  EXPECT_TRUE(horizontal->IsNeedActivate({x, 500, 0}, enemy, kStep));

  auto* vertical = weapon->gameObject()->AddComponent<VerticalAutoActivation>();
  vertical->isActivationEnabled = true;
  vertical->CalculateActivationTime(*weapon, level, start, enemy);
  // The band lies between 50 above the enemy's floor and the lower of the peak and 300 above it.
  const float peakHeight = weapon->GetPositionYForTime(weapon->GetTimeForTrajectoryPeak(), start.y);
  EXPECT_GE(vertical->activationPositionY, 50);
  EXPECT_LE(vertical->activationPositionY, std::min(300.0f, peakHeight));
  const float y = vertical->activationPositionY;
  // Fires below the chosen height, not above it.
  EXPECT_FALSE(vertical->IsNeedActivate({enemy.x - 300, y + 1, 0}, enemy, kStep));
  EXPECT_TRUE(vertical->IsNeedActivate({enemy.x - 300, y - 1, 0}, enemy, kStep));
  // The same height that fires 300 units from the enemy does not fire at 401, so this rule also
  // limits the horizontal distance.
  EXPECT_FALSE(vertical->IsNeedActivate({enemy.x - 401, y - 1, 0}, enemy, kStep));

  // Disarmed rules never ask.
  for (AutoActivation* rule : std::initializer_list<AutoActivation*>{radial, horizontal, vertical}) {
    rule->isActivationEnabled = false;
    // The weapon sits exactly on the enemy, inside the radius and below the vertical rule's
    // height, so for those two only the cleared flag prevents firing.
    EXPECT_FALSE(rule->IsNeedActivate(enemy, enemy, kStep));
  }
}

TEST_F(Activation, ARuleOnAWeaponWithoutActivationsIsDroppedWithoutARequest) {
  auto* rule = weapon->gameObject()->AddComponent<RadialAutoActivation>();
  rule->activatePossibility = 1;
  // Equal bounds leave nothing to chance: the radius is 100000, far beyond the distances used in
  // these tests.
  rule->minRadius = rule->maxRadius = 100000;  // fires at once
  weapon->SetShootingInfo(first->WeaponAnchorTransform()->position(),
                          ShootingInfo(30, 900, ShootType::None, true), false);
  weapon->PrepareBeforeShoot(*first);
  weapon->Shoot();
  Steps(2);
  // The rule is used up even though there was nothing to fire, so it does not ask again on later
  // steps.
  EXPECT_TRUE(weapon->AutoActivations().empty());
  EXPECT_FALSE(weapon->IsActivated());
}

}  // namespace
}  // namespace fighter_test
