// The kinds whose special is at or after the hit: the trash can's burst at its first ground
// contact, blasts on contact or on a fuse, the trident's fountain, fires and acid left on the
// floor, volleys of shards and hearts, sticking kinds that poison or inject, the cat's puff, the
// swordfish's skim; each ends its turn with the open turn actions back at zero.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "BlastKindsWorld.h"
#include "audio/SoundItem.h"
#include "combat/kinds/AcidBottle.h"
#include "combat/kinds/AcidPool.h"
#include "combat/kinds/Baguette.h"
#include "combat/kinds/Cat.h"
#include "combat/weapon/Emission.h"
#include "combat/kinds/EmittedAcidPart.h"
#include "combat/kinds/EmittedFrozenShard.h"
#include "combat/kinds/EmittedHeart.h"
#include "combat/weapon/EmittedObject.h"
#include "combat/kinds/Flag.h"
#include "combat/kinds/FrozenSpear.h"
#include "combat/kinds/JellyFish.h"
#include "combat/kinds/JokerGrenade.h"
#include "combat/kinds/LoveArrow.h"
#include "combat/kinds/Marshmallow.h"
#include "combat/kinds/Molotov.h"
#include "combat/kinds/Phone.h"
#include "combat/kinds/Snowball.h"
#include "combat/kinds/SwordFish.h"
#include "combat/kinds/Syringe.h"
#include "combat/kinds/TrashCan.h"
#include "combat/kinds/Trident.h"
#include "combat/kinds/TurtleShell.h"
#include "combat/kinds/Watermelon.h"
#include "combat/kinds/WeaponAlienProbe.h"
#include "combat/kinds/WeaponBurningBall.h"
#include "combat/kinds/WeaponGamepad.h"
#include "combat/kinds/WeaponKunai.h"

namespace fighter_test {
namespace {

// Adds to the shared world a way to see what a weapon has thrown: whatever is in the level's list
// besides the weapon itself. The tests that count with it rely on the armed weapon being the only
// one in the match before it emits.
class BlastKinds : public BlastKindsWorld {
 protected:
  // The weapons of the match other than `weapon`.
  std::vector<WeaponGeneral*> Others(const WeaponGeneral* weapon) const {
    std::vector<WeaponGeneral*> out;
    // An entry whose get() is null is skipped, so a weapon already destroyed but still listed is
    // not counted.
    for (const auto& ref : level->Weapons())
      if (WeaponGeneral* w = ref.get(); w && w != weapon) out.push_back(w);
    return out;
  }
};

// --- the templates ---

template <class Kind>
bool Is(const WeaponGeneral* weapon) {
  // The cast looks at the object's dynamic type, so a class derived from Kind passes too, and a
  // null weapon gives false.
  return dynamic_cast<const Kind*>(weapon) != nullptr;
}

// Holds the class check as a plain function pointer, so that one table can pair each type with its
// own instantiation of Is.
struct KindCase {
  WeaponType type;
  bool (*is)(const WeaponGeneral*);
};

TEST_F(BlastKinds, EveryKindHasATemplateOfItsTypeAndClass) {
  const KindCase kinds[] = {
      {WeaponType::TrashCan, Is<TrashCan>},
      {WeaponType::JokerGrenade, Is<JokerGrenade>},
      {WeaponType::Snowball, Is<Snowball>},
      {WeaponType::Watermelon, Is<Watermelon>},
      {WeaponType::Phone, Is<Phone>},
      {WeaponType::Molotov, Is<Molotov>},
      {WeaponType::Trident, Is<Trident>},
      {WeaponType::BurningBall, Is<WeaponBurningBall>},
      {WeaponType::AcidBottle, Is<AcidBottle>},
      {WeaponType::FrozenSpear, Is<FrozenSpear>},
      {WeaponType::LoveArrow, Is<LoveArrow>},
      {WeaponType::Jellyfish, Is<JellyFish>},
      {WeaponType::Marshmallow, Is<Marshmallow>},
      {WeaponType::Syringe, Is<Syringe>},
      {WeaponType::Cat, Is<Cat>},
      {WeaponType::Swordfish, Is<SwordFish>},
      {WeaponType::Baguette, Is<Baguette>},
      {WeaponType::Kunai, Is<WeaponKunai>},
      {WeaponType::Flag, Is<Flag>},
      {WeaponType::AlienProbe, Is<WeaponAlienProbe>},
      {WeaponType::Gamepad, Is<WeaponGamepad>},
      {WeaponType::TurtleShell, Is<TurtleShell>},
  };
  // All the kinds are armed one after another in the same world, so the check after the loop
  // covers them together. The failing type is printed as a number, since a bare loop does not say
  // which row broke.
  for (const KindCase& k : kinds) {
    WeaponGeneral* weapon = Arm(k.type);
    ASSERT_NE(weapon, nullptr) << static_cast<int>(k.type);
    EXPECT_EQ(weapon->Type(), k.type);
    EXPECT_TRUE(k.is(weapon)) << static_cast<int>(k.type);
    EXPECT_FALSE(weapon->Colliders().empty());
    // Armed is not yet active: the other tests call Launch before they expect a weapon to fly.
    EXPECT_FALSE(weapon->IsActive());
  }
  // Arming alone opens no turn action. If one did, it would be left open here, as nothing was
  // launched that could close it.
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

// --- the trash can ---

TEST_F(BlastKinds, ATrashCanOnTheGroundFirstBurstsOnceAlongItsFlight) {
  auto* can = ArmKind<TrashCan>(WeaponType::TrashCan);
  Launch(*can, 45, 600);
  // Replaces the velocity that Launch gave, so the flight at the contact is known: atan2(-400,
  // 300) is about -53.1 degrees, not the 45 of the throw. The pieces must follow this direction,
  // which puts their angles between about -83.1 and -23.1.
  can->CachedRigidbody()->set_velocity({300, -400, 0});
  // Taken before the contact, as the place the pieces are measured from.
  const engine::Vector3 at = can->transform()->position();
  can->OnCollisionEnter(GroundContact(*can, at.x));
  // Read with no step after the contact, so the pieces' PreviousPosition is still their starting
  // point. The count is a range because the can may throw two, three or four.
  const std::vector<WeaponGeneral*> junk = Others(can);
  ASSERT_GE(junk.size(), 2u);
  ASSERT_LE(junk.size(), 4u);
  // Each piece flies in the fan around the can's flight.
  const float flight = std::atan2(-400.0f, 300.0f) * engine::Mathf::Rad2Deg;
  for (WeaponGeneral* w : junk) {
    EXPECT_TRUE(w->IsEmittedWeapon());
    EXPECT_TRUE(w->IsFlying());
    EXPECT_FLOAT_EQ(w->StartVelocity(), 500);
    EXPECT_NEAR(w->PreviousPosition().y, at.y + can->weaponsEmissionPosition, 1e-3f);
    EXPECT_NEAR(w->PreviousPosition().x, at.x, 1e-3f);
    EXPECT_NEAR(w->EmissionAngle(), flight, 30.01f);
  }
  // The can stays in play and never bursts again, but clatters on every ground contact.
  EXPECT_TRUE(can->IsActive());
  EXPECT_EQ(Playing("trash_can_ground_hit_2"), 1);
  // The wait is twice the minimum spacing of the sound, so that no clatter is dropped for coming
  // too soon after the last. One from the burst and three from here make the 4 expected below,
  // while the number of pieces must stay as it was.
  for (int i = 0; i < 3; ++i) {
    StepSeconds(SoundItem::MIN_TIME_BETWEEN_PLAY_CALLS * 2);  // the sound engine's own spacing
    can->OnCollisionEnter(GroundContact(*can, at.x + 10));
  }
  EXPECT_EQ(Others(can).size(), junk.size());
  EXPECT_EQ(Playing("trash_can_ground_hit_2"), 4);
  ExpectTurnActionsSettle();
}

// The first contact decides. Once it was a fighter, the ground contact that follows must leave the
// list of other weapons empty.
TEST_F(BlastKinds, ATrashCanThatFirstTouchesAFighterNeverBursts) {
  auto* can = ArmKind<TrashCan>(WeaponType::TrashCan);
  Launch(*can, 45, 600);
  can->set_Velocity({1200, 0, 0});
  // HitOnTargetBody is used here just for its collider: the test needs a raw contact to go through
  // OnCollisionEnter, the same entry the ground contact takes, and not a ready CollisionInfo.
  can->OnCollisionEnter(Contact(*can, HitOnTargetBody(*can).otherCollider.get(), TargetBody()));
  EXPECT_TRUE(can->IsFirstCollision());
  can->OnCollisionEnter(GroundContact(*can, 0));
  EXPECT_TRUE(Others(can).empty());
  ExpectTurnActionsSettle();
}

// turnPasses hands the turn to the second fighter before the delay is over; leaves is whether the
// camera is then expected to have left the can.
struct CameraCase {
  bool turnPasses;
  bool leaves;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class TrashCanCamera : public BlastKinds, public ::testing::WithParamInterface<CameraCase> {};

// The two waits straddle the one-second delay: at 0.9 s the camera is still on the can, at 1.1 s
// the delay has run. The turn is changed between them, so the turn must be compared when the delay
// ends and not when the can bursts.
TEST_P(TrashCanCamera, TheCameraLeavesTheCanASecondAfterTheBurstOnTheSameTurn) {
  auto* can = ArmKind<TrashCan>(WeaponType::TrashCan);
  Launch(*can, 45, 600);
  camera->SetTarget(can->transform(), {0, 0}, {0, 0}, 1);
  can->OnCollisionEnter(GroundContact(*can, can->transform()->position().x));
  StepSeconds(0.9f);
  EXPECT_EQ(camera->Target(), can->transform());
  if (GetParam().turnPasses) level->activeCharacter = second;
  StepSeconds(0.2f);
  // It goes back to the fighter waiting for the throw.
  EXPECT_EQ(camera->Target() == second->transform(), GetParam().leaves);
  // Checked along with the line above so that a camera on some third target, or on none, fails in
  // both cases.
  EXPECT_EQ(camera->Target() == can->transform(), !GetParam().leaves);
}

INSTANTIATE_TEST_SUITE_P(Turns, TrashCanCamera,
                         ::testing::Values(CameraCase{false, true}, CameraCase{true, false}));

// --- blasts on contact ---

struct BlastCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
  // and digits.
  const char* name;
  WeaponType type;
  bool disableExplode;  // the joker fatality's switch
  bool blows;
};

class BlastOnContact : public BlastKinds, public ::testing::WithParamInterface<BlastCase> {};

// Compares the health lost with the damage of the hit alone. A blast has to add to it, and a joker
// with its explosion disabled must take exactly the hit and stay in the match.
TEST_P(BlastOnContact, AnAcceptedHitBlowsTheWeaponUp) {
  const BlastCase c = GetParam();
  WeaponGeneral* weapon = Arm(c.type);
  ASSERT_NE(weapon, nullptr);
  // Just the joker has this switch; for the other kinds the cast gives null and the column is not
  // used.
  if (auto* joker = dynamic_cast<JokerGrenade*>(weapon)) joker->set_DisableExplode(c.disableExplode);
  // Watches the weapon without keeping it: the reference reads null once the weapon is destroyed,
  // when the raw pointer may no longer be touched.
  const engine::Ref<WeaponGeneral> ref(weapon);
  Launch(*weapon, 10, 1200);
  weapon->set_Velocity({1600, 0, 0});
  // At the fighter as it hits.
  weapon->transform()->set_position(TargetBody() - engine::Vector3(20, 0, 0));
  CollisionInfo hit = HitOnTargetBody(*weapon);
  // Read before Collided, because the weapon and its colliders may be going away after it.
  const float hitOnly = weapon->Colliders().front()->gameObject()->GetComponent<WeaponDamage>()->damage;
  const float before = second->Health();
  EXPECT_EQ(weapon->Collided(hit), second);
  // The blast reaches the fighter it hit, over the hit's own damage.
  if (c.blows) {
    EXPECT_GT(before - second->Health(), hitOnly + 0.01f);
  } else {
    EXPECT_NEAR(before - second->Health(), hitOnly, 1e-4f);
  }
  // Gives the destruction time to take effect before the reference is read.
  Steps(2);
  EXPECT_EQ(ref.get() == nullptr, c.blows);
  ExpectTurnActionsSettle();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlastOnContact,
                         ::testing::Values(BlastCase{"Joker", WeaponType::JokerGrenade, false, true},
                                           BlastCase{"JokerFed", WeaponType::JokerGrenade, true, false},
                                           BlastCase{"Snowball", WeaponType::Snowball, false, true},
                                           BlastCase{"Watermelon", WeaponType::Watermelon, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlastKinds, AJokerGrenadesLaughFadesOutSoonAfterItsLaunch) {
  auto* joker = ArmKind<JokerGrenade>(WeaponType::JokerGrenade);
  Launch(*joker, 80, 900);
  EXPECT_EQ(Playing("joker_grenade_flying"), 1);
  // 1.4 s lies just before the stop at 1.5 s. The 0.7 s that follow bring the time to 2.1 s, just
  // past the 2.0 s at which the fade ends.
  StepSeconds(1.4f);
  EXPECT_EQ(Playing("joker_grenade_flying"), 1);
  // Asked to stop at 1.5 s, it is gone once its 0.5 s fade has run.
  StepSeconds(0.7f);
  EXPECT_EQ(Playing("joker_grenade_flying"), 0);
}

TEST_F(BlastKinds, AHeartThrownOnByTheLoveArrowBurstsOnItsHit) {
  // Made from its template by name, since Arm takes a WeaponType and the heart is something
  // another weapon emits.
  WeaponGeneral* heart = level->CreateWeapon(engine::Templates::Find("EmittedHeart"));
  ASSERT_NE(heart, nullptr);
  const engine::Ref<WeaponGeneral> ref(heart);
  Launch(*heart, 10, 1200);
  CollisionInfo hit = GroundHit(*heart, 0);
  EXPECT_EQ(heart->Collided(hit), ground);
  Steps(2);
  EXPECT_EQ(ref.get(), nullptr);
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, AWatermelonSpinsWhileItFlies) {
  auto* melon = ArmKind<Watermelon>(WeaponType::Watermelon);
  Launch(*melon, 60, 800);
  const float start = melon->SpinAngle();
  Steps(5);
  // The spin is 1000 degrees a second over five steps. It is compared as a difference, so the
  // starting angle does not matter, but the angle must not wrap round within these steps.
  EXPECT_NEAR(melon->SpinAngle() - start, 5 * kStep * 1000, 1e-2f);
}

// --- the phone ---

TEST_F(BlastKinds, APhoneOnAFighterBlowsUpAtOnce) {
  auto* phone = ArmKind<Phone>(WeaponType::Phone);
  const engine::Ref<WeaponGeneral> ref(phone);
  Launch(*phone, 10, 1200);
  phone->set_Velocity({1600, 0, 0});
  CollisionInfo hit = HitOnTargetBody(*phone);
  phone->Collided(hit);
  // Collisions are off as soon as the hit is handled, while the phone itself still exists, so it
  // cannot hit again in the steps before it goes.
  EXPECT_FALSE(phone->IsCollideEnabled());
  Steps(2);
  EXPECT_EQ(ref.get(), nullptr);
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, APhoneOnTheGroundBlowsUpItsFuseLater) {
  auto* phone = ArmKind<Phone>(WeaponType::Phone);
  const engine::Ref<WeaponGeneral> ref(phone);
  // Copied now, because the phone is gone by the time the measured delay is compared with it.
  const float fuse = phone->activationTime;
  Launch(*phone, -40, 500);
  // The fuse is lit by the landing and not by the throw, so the clock below starts when the timer
  // activation appears. A negative result means it did not appear within 3 s.
  const float lit = SecondsUntil([&] { return HasActivation(*phone, WeaponActivationType::Timer); }, 3);
  ASSERT_GE(lit, 0);
  // The phone comes to rest long before its fuse is out: the fuse holds the turn to the blast.
  bool held = true;
  const float gone = SecondsUntil(
      [&] {
        // The null test comes first: in the step in which the phone goes, its turn action may
        // already be closed, and that must not count as letting go early.
        held = held && (ref.get() == nullptr || level->TurnActiveActions() > 0);
        return ref.get() == nullptr;
      },
      5);
  EXPECT_NEAR(gone, fuse, 3 * kStep);
  EXPECT_TRUE(held);
  ExpectTurnActionsSettle();
}

// --- the molotov ---

TEST_F(BlastKinds, AMolotovSpreadsItsFireAndGoes) {
  auto* molotov = ArmKind<Molotov>(WeaponType::Molotov);
  const engine::Ref<WeaponGeneral> ref(molotov);
  Launch(*molotov, -30, 600);
  // Waits for the bottle itself to go; the three fires are counted after that, so they have to
  // outlive it.
  ASSERT_GE(SecondsUntil([&] { return ref.get() == nullptr; }, 3), 0);
  EXPECT_EQ(level->EmittedObjects().size(), 3u);
  ExpectTurnActionsSettle();
}

// --- the trident ---

struct TridentCase {
  const char* name;
  bool finishHim;
  // The expected seconds, written out here so that the test also pins the values of the weapon's
  // own two timer fields.
  float fuse;
};

class TridentFountain : public BlastKinds, public ::testing::WithParamInterface<TridentCase> {};

// Follows the turn action through its life: opened by the hit, held while the fuse runs, and given
// back once the fountain is active. A target in the finish-him state takes the longer, separate
// fuse.
TEST_P(TridentFountain, AFighterHitHoldsTheTurnUntilTheFountainThrowsItUp) {
  const TridentCase c = GetParam();
  auto* trident = ArmKind<Trident>(WeaponType::Trident);
  if (c.finishHim) second->set_IsFinishHim(true);
  Launch(*trident, 10, 1200);
  trident->set_Velocity({1600, 0, 0});
  CollisionInfo hit = HitOnTargetBody(*trident);
  EXPECT_EQ(trident->Collided(hit), second);
  // Collided writes these two flags into the CollisionInfo it was given, so they are read from the
  // same object after the call.
  EXPECT_TRUE(hit.isDisableRestore);
  EXPECT_TRUE(hit.isDisableFatality);
  EXPECT_EQ(trident->CurrentCharacter(), second);
  EXPECT_TRUE(trident->HoldsFountainAction());
  const float fuse = c.finishHim ? trident->activationFatalityTimer : trident->activationTimer;
  EXPECT_FLOAT_EQ(fuse, c.fuse);
  const float fired = SecondsUntil([&] { return trident->IsFountainActive(); }, 5);
  // The fuse runs in fixed steps, so the moment it fires can be off by a few of them.
  EXPECT_NEAR(fired, fuse, 3 * kStep);
  EXPECT_FALSE(trident->HoldsFountainAction());
  // By now the trident has lost its body, so code that runs after the fountain starts must not
  // expect one.
  EXPECT_EQ(trident->CachedRigidbody(), nullptr);
  if (c.finishHim) {
    // The fountain's blast is the finishing blow.
    EXPECT_TRUE(second->fatalityManager->HasActiveFatality() || level->IsLevelFinished());
  } else {
    EXPECT_NE(second->RootRigidBody(), nullptr);  // thrown up as a ragdoll
    ExpectTurnActionsSettle();
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, TridentFountain,
                         ::testing::Values(TridentCase{"Standing", false, 1},
                                           TridentCase{"FinishHim", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlastKinds, ATridentInTheGroundRaisesNoFountainAndHoldsNothing) {
  auto* trident = ArmKind<Trident>(WeaponType::Trident);
  Launch(*trident, -30, 800);
  CollisionInfo hit = GroundHit(*trident, trident->transform()->position().x);
  trident->Collided(hit);
  EXPECT_FALSE(trident->HoldsFountainAction());
  // Calls the activation by hand, as if it had come in spite of the ground hit. With no fighter
  // caught it must do nothing.
  trident->OnHitActivation();
  // Twice the one-second fuse of a standing target, so a fountain wrongly started would have shown
  // itself by now.
  StepSeconds(2);
  EXPECT_EQ(trident->CurrentCharacter(), nullptr);
  EXPECT_EQ(second->RootRigidBody(), nullptr);
  ExpectTurnActionsSettle();
}

// --- the burning ball ---

TEST_F(BlastKinds, ABurningBallLeavesOneFireForEachFastBounceTwentyUnitsApart) {
  auto* ball = ArmKind<WeaponBurningBall>(WeaponType::BurningBall);
  Launch(*ball, 45, 800);
  struct Bounce {
    float x, speed;
    size_t fires;
  };
  // The contacts are fed in by hand, in this order. -100 leaves the first fire; -85 is just 15
  // from it and leaves none; -60 is 40 away and leaves the second; 100 is far enough from both,
  // but a speed of 150 is too slow.
  for (const Bounce b :
       {Bounce{-100, 600, 1}, Bounce{-85, 600, 1}, Bounce{-60, 600, 2}, Bounce{100, 150, 2}}) {
    ball->set_Velocity({b.speed, 0, 0});
    CollisionInfo hit = GroundHit(*ball, b.x);
    ball->Collided(hit);
    EXPECT_EQ(ball->SpawnFirePositions().size(), b.fires) << b.x;
    EXPECT_EQ(level->EmittedObjects().size(), b.fires) << b.x;
  }
  // The second recorded position is -60, so the rejected contact at -85 was not stored and cannot
  // push later fires away.
  EXPECT_FLOAT_EQ(ball->SpawnFirePositions()[1].x, -60);
  EXPECT_FALSE(ball->IsRotateFromDirection());
  ExpectTurnActionsSettle();
}

// --- the frozen spear ---

struct VolleyCase {
  // With 0 the volleys are not limited and the tap activation stays; otherwise it is the number of
  // volleys after which that activation is taken off.
  int emissionCount;
  int removedAt;  // the volley after which the activation is gone; 0 never
};

class FrozenSpearVolleys : public BlastKinds, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(FrozenSpearVolleys, EachCallThrowsOneVolleyAndTheLastTakesTheFirstActivation) {
  const VolleyCase c = GetParam();
  auto* spear = ArmKind<FrozenSpear>(WeaponType::FrozenSpear);
  // Set before the launch, in place of the template's value, so each row runs the same spear with
  // its own limit.
  spear->emissionCount = c.emissionCount;
  Launch(*spear, 30, 1000);
  const size_t volley = spear->CachedEmission()->EmittedObjectsTemplates().size();
  // Three calls are made in each row, so the limits of 1 and 2 are also called past their end. For
  // a limit of 2 the tap is there after the first call and gone after the second and third.
  for (int i = 1; i <= 3; ++i) {
    spear->EmitObjects();
    Steps(1);
    // Shards come in whole volleys, one for each template, so the remainder is 0 however many
    // volleys have flown. The template list must not be empty, or this would divide by zero.
    EXPECT_EQ(Others(spear).size() % volley, 0u);
    EXPECT_TRUE(spear->IsActive());
    EXPECT_EQ(HasActivation(*spear, WeaponActivationType::Tap), c.removedAt == 0 || i < c.removedAt) << i;
  }
  ExpectTurnActionsSettle();
}

INSTANTIATE_TEST_SUITE_P(Counts, FrozenSpearVolleys,
                         ::testing::Values(VolleyCase{0, 0}, VolleyCase{1, 1}, VolleyCase{2, 2}));

// --- sticking kinds ---

TEST_F(BlastKinds, AJellyfishStuckInAFighterShocksItAndGoesWhenTheShockHasRun) {
  auto* jelly = ArmKind<JellyFish>(WeaponType::Jellyfish);
  const engine::Ref<WeaponGeneral> ref(jelly);
  const float duration = jelly->periodicalDamageInfo.duration;
  LaunchAtTargetBody(*jelly, 1400);
  ASSERT_GE(SecondsUntil([&] { return jelly->IsActivated(); }, 2), 0);
  EXPECT_TRUE(second->DamageHandler()->IsPeriodicalDamageActive());
  // The jellyfish is out of play at once, yet its object stays until the shock has run its time.
  EXPECT_FALSE(jelly->IsActive());
  // It goes in the step its shock's duration is reached.
  const float gone = SecondsUntil([&] { return ref.get() == nullptr; }, duration + 1);
  // Measured from the step in which the jellyfish was seen activated, not from the throw, hence
  // the tolerance of a few steps.
  EXPECT_NEAR(gone, duration, 3 * kStep);
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, AJellyfishBurstsAtOnceOnTheGround) {
  auto* jelly = ArmKind<JellyFish>(WeaponType::Jellyfish);
  const engine::Ref<WeaponGeneral> ref(jelly);
  Launch(*jelly, -40, 600);
  ASSERT_GE(SecondsUntil([&] { return ref.get() == nullptr; }, 2), 0);
  // A fighter that was not hurt may have no damage handler, so the pointer is tested before it is
  // asked.
  EXPECT_FALSE(second->DamageHandler() && second->DamageHandler()->IsPeriodicalDamageActive());
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, AMarshmallowStuckInAFighterSetsItBurning) {
  auto* marshmallow = ArmKind<Marshmallow>(WeaponType::Marshmallow);
  LaunchAtTargetBody(*marshmallow, 1400);
  ASSERT_GE(SecondsUntil([&] { return marshmallow->IsActivated(); }, 2), 0);
  // Exactly one running effect: a contact that lasts for several steps must not stack the burning.
  EXPECT_EQ(second->DamageHandler()->RunningCount(), 1);
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, ASyringesPistonJumpsHomeAtTheFirstStepAndStops) {
  auto* syringe = ArmKind<Syringe>(WeaponType::Syringe);
  engine::Transform* piston = syringe->piston.get()->transform();
  // Read before the flight, as the piston's rest position is needed for the expected value after
  // it has moved.
  const float initial = piston->localPosition().x;
  LaunchAtTargetBody(*syringe, 1400);
  ASSERT_GE(SecondsUntil([&] { return syringe->NeedsToInject(); }, 2), 0);
  Steps(1);
  const float target = syringe->pistonTargetPositionX;
  // Just the fraction kStep * 0.1 of the way is left after one step. With a step of 0.02 s that is
  // 0.002 of the distance, so the piston is practically at its target.
  EXPECT_NEAR(piston->localPosition().x, target + (initial - target) * kStep * 0.1f, 1e-3f);
  // The flag is cleared in the step after the jump, so the injection takes two steps in all.
  Steps(1);
  EXPECT_FALSE(syringe->NeedsToInject());
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, ACatInTheGroundVanishesInAPuff) {
  auto* cat = ArmKind<Cat>(WeaponType::Cat);
  const engine::Ref<WeaponGeneral> ref(cat);
  Launch(*cat, -40, 800);
  ASSERT_GE(SecondsUntil([&] { return cat->DeathEffect() != nullptr; }, 2), 0);
  // Shrunk to nothing, the cat is out of sight while its object lives on for kVanishDelay.
  EXPECT_EQ(cat->transform()->localScale(), engine::Vector3(0, 0, 0));
  // Held separately, because the cat cannot be asked for its effect once it is gone, and the
  // effect has to go with it.
  const engine::Ref<engine::GameObject> puff(cat->DeathEffect());
  const float gone = SecondsUntil([&] { return ref.get() == nullptr; }, 2);
  EXPECT_NEAR(gone, Cat::kVanishDelay, 3 * kStep);
  EXPECT_EQ(puff.get(), nullptr);
  ExpectTurnActionsSettle();
}

// --- the swordfish ---

struct SkimCase {
  const char* name;
  // Degrees about z: 280 is the same as -80, almost straight down, and 340 is the same as -20, a
  // shallow dip.
  float noseAngle;
  engine::Vector3 velocity;
  enum { Sticks, Skims, Stops } outcome;
};

class SwordFishContact : public BlastKinds, public ::testing::WithParamInterface<SkimCase> {};

// The outcome depends on the nose angle first: pointing steeply down the fish sticks. At a shallow
// angle it skims, unless its speed along or into the ground is low, and then it stops.
TEST_P(SwordFishContact, NoseDownItSticksShallowAndFastItSkimsSlowItStops) {
  const SkimCase c = GetParam();
  auto* fish = ArmKind<SwordFish>(WeaponType::Swordfish);
  Launch(*fish, 20, 1000);
  fish->transform()->set_rotation(engine::Quaternion::Euler(0, 0, c.noseAngle));
  // The body's velocity and the weapon's own are set alike, so the contact sees the same flight
  // whichever of them it reads.
  fish->CachedRigidbody()->set_velocity(c.velocity);
  fish->set_Velocity(c.velocity);
  fish->OnCollisionEnter(GroundContact(*fish, fish->transform()->position().x));
  switch (c.outcome) {
    case SkimCase::Sticks:
      EXPECT_FALSE(fish->IsFlying());
      // IsCollided marks a skim in progress here, so it stays false when the fish sticks.
      EXPECT_FALSE(fish->IsCollided());
      break;
    case SkimCase::Skims: {
      EXPECT_TRUE(fish->IsCollided());
      EXPECT_TRUE(fish->IsFlying());
      const float b = fish->Bounciness();
      const engine::Vector3 v = fish->CachedRigidbody()->velocity();
      // A skim keeps the direction along x, turns y round and scales both by the bounciness. With
      // a bounciness of 0.5, (900, -300) would become (450, 150).
      EXPECT_NEAR(v.x, c.velocity.x * b, 0.01f);
      EXPECT_NEAR(v.y, -c.velocity.y * b, 0.01f);
      // While skimming it ignores further contacts, until the contact ends.
      fish->OnCollisionEnter(GroundContact(*fish, 0));
      EXPECT_TRUE(fish->IsFlying());
      fish->OnCollisionExit(GroundContact(*fish, 0));
      EXPECT_FALSE(fish->IsCollided());
      break;
    }
    case SkimCase::Stops:
      EXPECT_FALSE(fish->IsFlying());
      // Unlike a skim, a stop ends the fish's part in the match: neither flying nor active. One
      // slow component is enough, 60 across in one row and 20 down in the other.
      EXPECT_FALSE(fish->IsActive());
      break;
  }
  ExpectTurnActionsSettle();
}

INSTANTIATE_TEST_SUITE_P(Contacts, SwordFishContact,
                         ::testing::Values(SkimCase{"NoseDown", 280, {300, -900, 0}, SkimCase::Sticks},
                                           SkimCase{"Shallow", 340, {900, -300, 0}, SkimCase::Skims},
                                           SkimCase{"SlowAcross", 340, {60, -300, 0}, SkimCase::Stops},
                                           SkimCase{"SlowDown", 340, {900, -20, 0}, SkimCase::Stops}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- acid ---

struct PoolCase {
  const char* name;
  FloorPartType type;
  engine::Vector3 offset;  // of the landing point from the slope's kink
  bool alongSlope;
  // Each is multiplied by the slope's cosine or sine, so their signs tell which way along the
  // slope the pool is moved.
  float side, rise;  // the expected offset's cosine and sine factors
};

class AcidPoolOnFloor : public BlastKinds, public ::testing::WithParamInterface<PoolCase> {};

// Builds one slope piece of the floor by hand, tilted by 20 degrees, and asks where a pool landing
// near its kink is put. The near rows land at most about 36 from the kink, the far row about 108.
TEST_P(AcidPoolOnFloor, NearASlopesKinkThePoolSlidesSeventyAlongTheSlope) {
  const PoolCase c = GetParam();
  auto* slopeObject = engine::GameObject::Create("Slope");
  slopeObject->transform()->set_position({1000, 0, 0});
  slopeObject->transform()->set_rotation(engine::Quaternion::Euler(0, 0, 20));
  auto* slope = slopeObject->AddComponent<Ground>();
  slope->type = c.type;
  slope->spriteSize = {300, 100};
  auto* box = slopeObject->AddComponent<engine::BoxCollider>();
  // Asked for after the place, tilt, type and size are set, so that it belongs to the finished
  // piece.
  const engine::Vector3 kink = slope->GetHightChangePosition();
  const engine::Vector3 at =
      (c.type == FloorPartType::Straight ? slopeObject->transform()->position() : kink) + c.offset;
  const engine::Vector3 p = AcidPool::PositionOnFloor(at, box);
  if (c.alongSlope) {
    // For 20 degrees, 70 along the slope is about 65.8 across and 23.9 up or down. The row left of
    // the kink on a right slope thus expects the pool at kink.x - 65.8 and kink.y + 23.9.
    const float a = 20 * engine::Mathf::Deg2Rad;
    EXPECT_NEAR(p.x, kink.x + std::cos(a) * c.side, 1e-3f);
    EXPECT_NEAR(p.y, kink.y + std::sin(a) * c.rise, 1e-3f);
  } else {
    // Away from the kink, or on a straight piece, the pool lies on the ground right at the landing
    // point's x.
    EXPECT_EQ(p, slope->GroundPosition(at.x));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, AcidPoolOnFloor,
    ::testing::Values(
        PoolCase{"RightSlopeLeftOfKink", FloorPartType::SkewRight, {-30, -20, 0}, true, -70, 70},
        PoolCase{"RightSlopeRightOfKink", FloorPartType::SkewRight, {30, -20, 0}, true, 70, 70},
        PoolCase{"LeftSlope", FloorPartType::SkewLeft, {30, -20, 0}, true, 70, -70},
        PoolCase{"SmallLeftSlope", FloorPartType::SkewLeftSmall, {-30, 0, 0}, true, -70, -70},
        PoolCase{"FarFromKink", FloorPartType::SkewRight, {-100, -40, 0}, false, 0, 0},
        PoolCase{"Straight", FloorPartType::Straight, {10, 0, 0}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlastKinds, AnAcidDropLeavesAPoolThatStopsWhenTheDropIsTakenAway) {
  engine::GameObject* go = engine::Instantiate(engine::Templates::Find("EmittedAcidPart"));
  auto* drop = go->GetComponent<EmittedAcidPart>();
  ASSERT_NE(drop, nullptr);
  // Registered and initialised by hand, since no bottle has thrown this drop. Init is what opens
  // its turn action, one for the drop.
  level->AddEmittedObject(drop);
  drop->Init(level, {0, 0, 0});
  EXPECT_EQ(level->TurnActiveActions(), 1);
  drop->OnGroundCollided(groundCollider, {0, 0, 0});
  AcidPool* pool = drop->Pool();
  ASSERT_NE(pool, nullptr);
  // As a child the pool moves with its drop, and it is the drop's removal that ends it.
  EXPECT_EQ(pool->transform()->parent(), drop->transform());
  EXPECT_FLOAT_EQ(pool->lifeTime, -1);
  EXPECT_TRUE(pool->rootSystem.get()->isEmitting());
  drop->RemoveObject();
  // The pool is read right after the removal with no step between, so RemoveObject must stop the
  // emission without destroying the pool at once.
  EXPECT_FALSE(pool->rootSystem.get()->isEmitting());
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, AnAcidBottleThrowsDropsThatLeavePoolsOnTheFloor) {
  auto* bottle = ArmKind<AcidBottle>(WeaponType::AcidBottle);
  const engine::Ref<WeaponGeneral> ref(bottle);
  Launch(*bottle, -30, 600);
  ASSERT_GE(SecondsUntil([&] { return ref.get() == nullptr; }, 3), 0);
  ASSERT_EQ(level->EmittedObjects().size(), 3u);
  ASSERT_GE(SecondsUntil(
                [&] {
                  // Done when no drop is left without a pool. Null entries and objects of other
                  // classes fail the cast and are passed over.
                  for (const auto& o : level->EmittedObjects())
                    if (auto* drop = dynamic_cast<EmittedAcidPart*>(o.get()); drop && !drop->Pool())
                      return false;
                  return true;
                },
                5),
            0);
  ExpectTurnActionsSettle();
}

// --- shards and hearts ---

TEST_F(BlastKinds, AFrozenShardWearsOneOfItsLooksAndDeviatesFromTheVolleysSpeed) {
  auto* shard =
      dynamic_cast<EmittedFrozenShard*>(level->CreateWeapon(engine::Templates::Find("EmittedFrozenShard")));
  ASSERT_NE(shard, nullptr);
  // Exactly one of the looks may be switched on: none would leave the shard invisible, and two
  // would overlap.
  int shown = 0;
  for (const auto& look : shard->possibleShards) shown += look.get()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(shard->Shard()->activeSelf());
  Launch(*shard, 20, 1000);
  // The ratio of the real speed to the 1000 asked for, taken straight after the launch so that
  // later steps cannot change it. It has to lie between the shard's two deviation limits.
  const float k = shard->CachedRigidbody()->velocity().magnitude() / 1000;
  EXPECT_GE(k, shard->minSpeedRelativeDeviation - 1e-4f);
  EXPECT_LE(k, shard->maxSpeedRelativeDeviation + 1e-4f);
  // The deviation must stay in the plane of the fight.
  EXPECT_FLOAT_EQ(shard->CachedRigidbody()->velocity().z, 0);
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, ALoveArrowInTheGroundThrowsItsHeartsAndGoes) {
  auto* arrow = ArmKind<LoveArrow>(WeaponType::LoveArrow);
  const engine::Ref<WeaponGeneral> ref(arrow);
  Launch(*arrow, -40, 800);
  ASSERT_GE(SecondsUntil([&] { return ref.get() == nullptr; }, 2), 0);
  int hearts = 0;
  // Counted by class, so an arrow entry still in the list adds nothing; a null entry fails the
  // cast as well.
  for (const auto& w : level->Weapons()) hearts += dynamic_cast<EmittedHeart*>(w.get()) ? 1 : 0;
  EXPECT_EQ(hearts, 3);
  ExpectTurnActionsSettle();
}

// --- the others ---

TEST_F(BlastKinds, ABaguetteCrumblesOnTheGround) {
  auto* baguette = ArmKind<Baguette>(WeaponType::Baguette);
  const engine::Ref<WeaponGeneral> ref(baguette);
  Launch(*baguette, 10, 800);
  CollisionInfo hit = GroundHit(*baguette, 0);
  baguette->Collided(hit);
  Steps(1);
  EXPECT_EQ(ref.get(), nullptr);
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, AKunaiHitBeforeTheTapCancelsItsSpecial) {
  auto* kunai = ArmKind<WeaponKunai>(WeaponType::Kunai);
  // The tap is added by hand so that there is surely one for the hit to cancel. It is never
  // tapped: the ground hit comes first.
  auto* tap = kunai->gameObject()->AddComponent<WeaponActivation>();
  tap->Init(WeaponActivationType::Tap, CollideObjectType::None, kunai, "OnTapActivation");
  kunai->AddActivation(tap);
  Launch(*kunai, 10, 1200);
  CollisionInfo hit = GroundHit(*kunai, 0);
  kunai->Collided(hit);
  Steps(1);
  // The list is empty a step after the hit, so a late tap finds nothing to call.
  EXPECT_TRUE(kunai->Activations().empty());
  ExpectTurnActionsSettle();
}

TEST_F(BlastKinds, AFlagShowsItsClothOnlyWhileVisible) {
  auto* flag = ArmKind<Flag>(WeaponType::Flag);
  engine::GameObject* cloth = flag->flagMesh.get();
  // The cloth starts hidden on an armed flag, before the visibility has been set at all.
  EXPECT_FALSE(cloth->activeSelf());
  flag->set_IsWeaponVisible(true);
  EXPECT_TRUE(cloth->activeSelf());
  flag->set_IsWeaponVisible(false);
  EXPECT_FALSE(cloth->activeSelf());
}

}  // namespace
}  // namespace fighter_test
