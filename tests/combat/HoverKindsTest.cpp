// The kinds whose special takes them out of their flight: the alien probe's hover and burning
// rays, the gamepad's still field of damage over time, the turtle shell's slide along the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BlastKindsWorld.h"
#include "combat/kinds/Trident.h"
#include "combat/kinds/TurtleShell.h"
#include "combat/kinds/WeaponAlienProbe.h"
#include "combat/kinds/WeaponGamepad.h"

namespace fighter_test {
namespace {

class HoverKinds : public BlastKindsWorld {
 protected:
  // A tapped probe, hovering still above the ground at x once its slow-down is over.
  WeaponAlienProbe* HoveringProbe(float x) {
    auto* probe = ArmKind<WeaponAlienProbe>(WeaponType::AlienProbe);
    Launch(*probe, 45, 700);
    Steps(5);
    probe->Activate(WeaponActivationType::Tap, nullptr);
    Steps(1);
    EXPECT_TRUE(probe->IsPreActivatedDelay());
    EXPECT_GE(SecondsUntil([&] { return !probe->IsPreActivatedDelay(); }, 2), 0);
    Hold(*probe, x);
    return probe;
  }
  // Kept in place, barely drifting: a still body would count as at rest.
  void Hold(WeaponAlienProbe& probe, float x) {
    probe.CachedRigidbody()->set_velocity({5, 0, 0});
    probe.transform()->set_position({x, 400, 0});
  }
};

struct BandCase {
  const char* name;
  float offset;  // of the probe from the fighter, in x
  bool burns;
};

class AlienProbeBand : public HoverKinds, public ::testing::WithParamInterface<BandCase> {};

TEST_P(AlienProbeBand, OnlyAFighterStrictlyWithinFiftyUnitsBurns) {
  const BandCase c = GetParam();
  const float x = second->transform()->position().x + c.offset;
  WeaponAlienProbe* probe = HoveringProbe(x);
  ASSERT_GE(SecondsUntil(
                [&] {
                  Hold(*probe, x);
                  return probe->IsShooting();
                },
                2),
            0);
  const float before = second->Health();
  Hold(*probe, x);
  Steps(5);
  EXPECT_EQ(second->Health() < before, c.burns) << before - second->Health();
}

INSTANTIATE_TEST_SUITE_P(Offsets, AlienProbeBand,
                         ::testing::Values(BandCase{"Inside", 49, true}, BandCase{"InsideLeft", -49, true},
                                           BandCase{"AtTheEdge", 50, false}, BandCase{"Outside", 120, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoverKinds, AnAlienProbeFiresItsRaysThenFallsAndEnds) {
  const float x = second->transform()->position().x;
  // The target lies as a ragdoll: the rays meet its body parts.
  second->ApplyCharacterRagdoll(false);
  const engine::Ref<WeaponGeneral> ref(HoveringProbe(x));
  auto* probe = dynamic_cast<WeaponAlienProbe*>(ref.get());
  ASSERT_GE(SecondsUntil(
                [&] {
                  if (ref.get() && probe->ShotsCount() < probe->maxShotsCount) Hold(*probe, x);
                  return !ref.get() || probe->ShotsCount() == probe->maxShotsCount;
                },
                10),
            0);
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_TRUE(probe->CachedRigidbody()->useGravity());
  EXPECT_FALSE(probe->IsShooting());
  Steps(1);
  EXPECT_TRUE(probe->Activations().empty());
  // Each body part was set burning once.
  const auto& burnt = probe->AffectedColliders();
  EXPECT_FALSE(burnt.empty());
  for (size_t i = 0; i < burnt.size(); ++i)
    for (size_t j = i + 1; j < burnt.size(); ++j) EXPECT_NE(burnt[i].get(), burnt[j].get());
  // It falls and ends on the ground.
  ASSERT_GE(SecondsUntil([&] { return ref.get() == nullptr; }, 5), 0);
  ExpectTurnActionsSettle(20);
}

// --- the gamepad ---

struct TurnCase {
  const char* name;
  float spin;          // the body's spin at the tap, radians per second
  bool uprightAtOnce;  // its angle grows on the first step
};

class GamepadTurn : public HoverKinds, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(GamepadTurn, ATappedGamepadStopsTurnsUprightAndFallsAfterItsActivation) {
  const TurnCase c = GetParam();
  auto* pad = ArmKind<WeaponGamepad>(WeaponType::Gamepad);
  const engine::Ref<WeaponGeneral> ref(pad);
  Launch(*pad, 60, 900);
  Steps(15);
  engine::Rigidbody* body = pad->CachedRigidbody();
  body->set_rotation(engine::Quaternion::Euler(0, 0, 30));
  body->set_angularVelocity({0, 0, c.spin});
  pad->Activate(WeaponActivationType::Tap, nullptr);
  Steps(1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->velocity(), engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(pad->emitOnCollideMinVelocity, 0);
  // The first step of the turn.
  Steps(1);
  if (c.uprightAtOnce) {
    EXPECT_FALSE(pad->IsRotationWillFinish());
    EXPECT_EQ(pad->transform()->rotation(), engine::Quaternion::identity());
  } else {
    EXPECT_TRUE(pad->IsRotationWillFinish());
    ASSERT_GE(SecondsUntil([&] { return !pad->IsRotationWillFinish(); }, 1), 0);
    EXPECT_EQ(pad->transform()->rotation(), engine::Quaternion::identity());
  }
  const engine::Vector3 still = pad->transform()->position();
  StepSeconds(pad->activationDuration - 0.5f);
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_EQ(pad->transform()->position(), still);
  ASSERT_GE(SecondsUntil([&] { return !body->isKinematic(); }, 1), 0);
  ASSERT_GE(SecondsUntil([&] { return ref.get() == nullptr; }, 5), 0);
  ExpectTurnActionsSettle();
}

INSTANTIATE_TEST_SUITE_P(Spins, GamepadTurn,
                         ::testing::Values(TurnCase{"Still", 0, false}, TurnCase{"SpinningUp", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoverKinds, AGamepadTappedNearAFighterShocksIt) {
  auto* pad = ArmKind<WeaponGamepad>(WeaponType::Gamepad);
  Launch(*pad, 60, 900);
  Steps(3);
  pad->transform()->set_position(TargetBody() + engine::Vector3(-100, 50, 0));
  pad->CachedRigidbody()->set_position(pad->transform()->position());
  pad->Activate(WeaponActivationType::Tap, nullptr);
  Steps(1);
  EXPECT_TRUE(second->DamageHandler()->IsPeriodicalDamageActive());
  ExpectTurnActionsSettle();
}

// --- the turtle shell ---

TEST_F(HoverKinds, ATurtleShellSlidesAwayFromItsThrowerAndPassesThroughAFighterItTossed) {
  auto* shell = ArmKind<TurtleShell>(WeaponType::TurtleShell);
  const engine::Ref<WeaponGeneral> ref(shell);
  Launch(*shell, 20, 600);
  ASSERT_GE(SecondsUntil([&] { return shell->IsSliding(); }, 3), 0);
  EXPECT_EQ(shell->Direction(), 1);
  Steps(5);
  // Its ground speed, less the ground's friction of one step.
  EXPECT_NEAR(shell->CachedRigidbody()->velocity().x, shell->groundSpeed, 10);
  // Before the slide nothing but a fighter matters to its trigger; it tosses the fighter.
  shell->OnTriggerEnter(groundCollider);
  EXPECT_TRUE(shell->IsCollideEnabled());
  engine::Collider* part = HitOnTargetBody(*shell).otherCollider.get();
  shell->OnTriggerEnter(part);
  EXPECT_NE(second->RootRigidBody(), nullptr);
  EXPECT_GT(second->RootRigidBody()->velocity().y, 1000);
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(shell->Colliders().front().get(), part));
  ExpectTurnActionsSettle();
}

TEST_F(HoverKinds, BeforeItsSlideATurtleShellsTriggerHandsAnyContactOn) {
  auto* shell = ArmKind<TurtleShell>(WeaponType::TurtleShell);
  Launch(*shell, 20, 600);
  shell->OnTriggerEnter(groundCollider);
  // The ground accepted it; the shell keeps colliding and its hit activation starts the slide.
  EXPECT_TRUE(shell->IsCollideEnabled());
  Steps(1);
  EXPECT_TRUE(shell->IsSliding());
  shell->Disabled(true);
  for (const auto& c : shell->Colliders()) EXPECT_TRUE(c.get()->isTrigger());
  EXPECT_FALSE(shell->IsRollSoundPlaying());
  ExpectTurnActionsSettle();
}

// --- a special cut short ---

struct CutShortCase {
  const char* name;
  WeaponType type;
  // Starts the special and says whether it is under way.
  bool (*start)(HoverKinds& world, WeaponGeneral& weapon);
};

class SpecialCutShort : public HoverKinds, public ::testing::WithParamInterface<CutShortCase> {
 public:
  void Run(int steps) { Steps(steps); }
  CollisionInfo BodyHit(WeaponGeneral& weapon) { return HitOnTargetBody(weapon); }
  CollisionInfo Ground(WeaponGeneral& weapon) { return GroundHit(weapon, 0); }
};

// A weapon taken away in the middle of its special leaves no turn action open.
TEST_P(SpecialCutShort, AWeaponDestroyedMidSpecialLeavesNoTurnActionOpen) {
  const CutShortCase c = GetParam();
  WeaponGeneral* weapon = Arm(c.type);
  ASSERT_NE(weapon, nullptr);
  Launch(*weapon, 45, 700);
  Steps(10);
  ASSERT_TRUE(c.start(*this, *weapon));
  EXPECT_GT(level->TurnActiveActions(), 0);
  engine::Object::Destroy(weapon->gameObject());
  ExpectTurnActionsSettle();
}

bool TapAndWait(HoverKinds& world, WeaponGeneral& weapon) {
  weapon.Activate(WeaponActivationType::Tap, nullptr);
  static_cast<SpecialCutShort&>(world).Run(3);
  return weapon.IsActivated();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialCutShort,
    ::testing::Values(CutShortCase{"TridentFuse", WeaponType::Trident,
                                   [](HoverKinds& world, WeaponGeneral& w) {
                                     w.set_Velocity({1600, 0, 0});
                                     CollisionInfo hit = static_cast<SpecialCutShort&>(world).BodyHit(w);
                                     w.Collided(hit);
                                     return dynamic_cast<Trident&>(w).HoldsFountainAction();
                                   }},
                      CutShortCase{"PhoneFuse", WeaponType::Phone,
                                   [](HoverKinds& world, WeaponGeneral& w) {
                                     CollisionInfo hit = static_cast<SpecialCutShort&>(world).Ground(w);
                                     w.Collided(hit);
                                     static_cast<SpecialCutShort&>(world).Run(2);
                                     return w.IsActivated();
                                   }},
                      CutShortCase{"ProbeHover", WeaponType::AlienProbe, TapAndWait},
                      CutShortCase{"GamepadField", WeaponType::Gamepad, TapAndWait},
                      CutShortCase{"ShellSlide", WeaponType::TurtleShell,
                                   [](HoverKinds& world, WeaponGeneral& w) {
                                     CollisionInfo hit = static_cast<SpecialCutShort&>(world).Ground(w);
                                     w.Collided(hit);
                                     static_cast<SpecialCutShort&>(world).Run(2);
                                     return dynamic_cast<TurtleShell&>(w).IsSliding();
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighter_test
