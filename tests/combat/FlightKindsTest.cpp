// The weapon kinds whose tap changes the flight: the magic arrow's hole, finish and vortex, the
// hammer's plunge, the nyan cat's and the dog's dash and blasts, the shovel's dash, the dubstep
// grenade's rebounds and the firework's fuse; each ends its turn with its actions balanced.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "WeaponWorld.h"
#include "combat/kinds/Axe.h"
#include "combat/kinds/Card.h"
#include "combat/kinds/Chainsaw.h"
#include "combat/kinds/Dog.h"
#include "combat/kinds/EmittedCard.h"
#include "combat/kinds/EmittedTronDisk.h"
#include "combat/kinds/DubStepGrenade.h"
#include "combat/kinds/FireworkArrow.h"
#include "combat/kinds/Lightsaber.h"
#include "combat/kinds/MagicArrow.h"
#include "combat/kinds/Mjolnir.h"
#include "combat/kinds/NyanCat.h"
#include "combat/kinds/Propeller.h"
#include "combat/kinds/Sword.h"
#include "combat/kinds/TronDisk.h"
#include "combat/weapon/WeaponActivation.h"
#include "combat/kinds/WeaponShovel.h"
#include "fatalities/ExplodeComponent.h"
#include "foundation/tween/TweenScale.h"
#include "fatalities/Fatalities.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityManager.h"

namespace fighter_test {
namespace {

// Every blast of these kinds plays this sound, so a test counts blasts by its instances.
constexpr const char* kBlast = "test_blast";
constexpr const char* kBlastSounds = R"({
  "AudioCategories": [
    {"Name": "InGame", "volume": 1, "AudioItems": [
      {"Name": "test_blast", "subItems": [{}]},
      {"Name": "lightsaber_off", "subItems": [{}]},
      {"Name": "lightsaber_character_hit", "subItems": [{}]}
    ]}
  ]
})";

class FlightKinds : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    SoundsManager* sounds = SoundsManager::Instance();
    ASSERT_TRUE(sounds->LoadConfiguration(kBlastSounds));
    for (const auto& category : sounds->AudioCategories)
      for (const auto& item : category->AudioItems)
        for (const auto& sub : item->subItems)
          sub->set_Clip(engine::AudioClip::FromSamples(item->Name, std::vector<int16_t>(8000 * 30, 0), 1, 8000));
    ground = engine::GameObject::Find("Ground")->GetComponent<ArenaGround>();
    MagicArrow::isTapActivated = false;  // shared by every magic arrow
    MagicArrow::isDamageApplied = false;
  }

  // The second fighter dies the hatchet's limb-tearing death, and a bare one of the tron disk.
  void AddParts(engine::GameObject& root, Character& fighter) override {
    WeaponWorld::AddParts(root, fighter);
    if (root.name() != "Second") return;
    auto* list = engine::GameObject::Create("Fatalities", root.transform())->AddComponent<Fatalities>();
    list->fatalityTemplates = {engine::Templates::Find("Fatality_Hatchet"),
                               engine::MakeTemplate("TronDiskDeath", [](engine::GameObject& death) {
                                 auto* cut = death.AddComponent<FatalityBreak>();
                                 cut->typeWeapon = WeaponType::TronDisk;
                                 cut->time = 2.5f;
                               })};
    fighter.fatalityManager->fatalities = list;
  }

  template <class Kind>
  Kind* ArmKind(WeaponType type) {
    auto* kind = dynamic_cast<Kind*>(Arm(type));
    EXPECT_NE(kind, nullptr);
    if (kind)
      if (auto* explode = kind->template GetComponent<ExplodeComponent>()) explode->explosionSound = kBlast;
    return kind;
  }

  // Puts a flying physical weapon somewhere, its flight unchanged.
  static void Place(WeaponGeneral& weapon, engine::Vector3 at) {
    weapon.CachedRigidbody()->set_position(at);
    weapon.transform()->set_position(at);
    weapon.UpdatePreviousPosition();
  }

  // Holds a flying physical weapon still where it is, so that a tap finds it there.
  static void Hold(WeaponGeneral& weapon) {
    weapon.CachedRigidbody()->set_useGravity(false);
    weapon.CachedRigidbody()->set_velocity({0, 0, 0});
  }

  static void Tap(WeaponGeneral& weapon) { weapon.Activate(WeaponActivationType::Tap, nullptr); }

  // A contact of the weapon's collider with the ground.
  CollisionInfo GroundHit(WeaponGeneral& weapon) {
    CollisionInfo hit;
    hit.collider = weapon.Colliders().front();
    hit.otherCollider = ground->GetComponent<engine::Collider>();
    hit.position = weapon.transform()->position();
    return hit;
  }

  engine::Collider* TargetPart(const char* bone) {
    for (const auto& c : second->PartsColliders())
      if (c.get()->transform()->parent()->GetComponent<engine::BoneFollower>()->boneName == bone) return c.get();
    return nullptr;
  }

  // Steps until the weapon is gone; the seconds it took, or -1.
  float UntilGone(WeaponGeneral* weapon, float maxSeconds) {
    engine::Ref<WeaponGeneral> ref(weapon);
    return SecondsUntil([&] { return ref.get() == nullptr; }, maxSeconds);
  }

  // The turn is over: nothing holds an action, and the fighters stand.
  void ExpectTurnEnds(float maxSeconds) {
    EXPECT_GE(SecondsUntil([&] { return level->TurnActiveActions() == 0; }, maxSeconds), 0);
    Steps(5);
    EXPECT_EQ(level->TurnActiveActions(), 0);
  }

  ArenaGround* ground = nullptr;
};

// --- the magic arrow ---

struct ArrowTapCase {
  const char* name;
  float above;  // height of the arrow over the second fighter, in activation radii
  bool vortex;
};

class MagicArrowTap : public FlightKinds, public ::testing::WithParamInterface<ArrowTapCase> {};

TEST_P(MagicArrowTap, InTheRadiusTheVortexStartsBeyondItOnlyAHoleIsLeft) {
  const ArrowTapCase c = GetParam();
  auto* arrow = ArmKind<MagicArrow>(WeaponType::MagicArrow);
  Launch(*arrow, 60, 900);
  Steps(2);
  Place(*arrow, second->transform()->position() + engine::Vector3(0, arrow->activationRadius * c.above, 0));
  Hold(*arrow);
  Tap(*arrow);
  Steps(1);
  EXPECT_EQ(arrow->NearestCharacter(), second);
  EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 0);
  ASSERT_NE(arrow->HoleEffect(), nullptr);
  EXPECT_EQ(arrow->IsRotating(), c.vortex);
  EXPECT_EQ(second->RootRigidBody() != nullptr, c.vortex);
  EXPECT_EQ(second->ForceNotRestore, c.vortex);
  EXPECT_EQ(MagicArrow::isTapActivated, c.vortex);
  if (!c.vortex) {
    // The hole: no turn action left, the arrow and its hole gone after 3 s.
    EXPECT_EQ(level->TurnActiveActions(), 0);
    engine::Ref<engine::GameObject> hole(arrow->HoleEffect());
    const float gone = UntilGone(arrow, 5);
    EXPECT_NEAR(gone, MagicArrow::kHoleLifetime, 3 * kStep);
    EXPECT_EQ(hole.get(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MagicArrowTap,
                         ::testing::Values(ArrowTapCase{"AtTheRadius", 1, true},
                                           ArrowTapCase{"ALittleFarther", 1.01f, false},
                                           ArrowTapCase{"WellWithin", 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlightKinds, AMagicArrowTappedBetweenTwoEquallyNearFightersTakesTheSecond) {
  auto* arrow = ArmKind<MagicArrow>(WeaponType::MagicArrow);
  arrow->activationRadius = 2000;
  Launch(*arrow, 60, 900);
  Steps(2);
  const float midX = (first->transform()->position().x + second->transform()->position().x) / 2;
  Place(*arrow, {midX, first->transform()->position().y + 300, 0});
  Hold(*arrow);
  Tap(*arrow);
  Steps(1);
  EXPECT_EQ(arrow->NearestCharacter(), second);
  EXPECT_TRUE(arrow->IsRotating());
}

// The vortex spins the fighter round the arrow, lifts it, slams it down; the landing hurts once
// (however many landings follow), and the turn ends once the fighter has stood up.
TEST_F(FlightKinds, TheVortexSpinsLiftsAndSlamsTheFighterAndItsLandingHurtsOnce) {
  auto* arrow = ArmKind<MagicArrow>(WeaponType::MagicArrow);
  engine::Ref<MagicArrow> ref(arrow);
  Launch(*arrow, 60, 900);
  Steps(2);
  const engine::Vector3 at = second->transform()->position() + engine::Vector3(-100, 250, 0);
  Place(*arrow, at);
  const float before = second->Health();
  Tap(*arrow);
  Steps(1);
  ASSERT_TRUE(arrow->IsRotating());
  EXPECT_TRUE(second->HoldsStandUpAction());
  // The orbit closes in on the arrow.
  engine::Rigidbody* root = second->RootRigidBody();
  ASSERT_NE(root, nullptr);
  const float startRadius = (root->position() - at).magnitude();
  StepSeconds(arrow->rotationTime * 0.75f);
  EXPECT_LT((root->position() - at).magnitude(), startRadius * 0.5f);
  EXPECT_FALSE(root->useGravity());
  // Then the lift, and the slam that gives gravity back.
  ASSERT_GE(SecondsUntil([&] { return !ref.get() || ref.get()->IsMovingCharacterDown(); }, 5), 0);
  EXPECT_FALSE(arrow->IsActive());
  ASSERT_GE(SecondsUntil([&] { return !ref.get() || !ref.get()->IsRotating(); }, 2), 0);
  EXPECT_FALSE(second->ForceNotRestore);
  // The landing: damage once, the arrow removed.
  ASSERT_GE(UntilGone(arrow, MagicArrow::kLandingLimit + 1), 0);
  EXPECT_TRUE(MagicArrow::isDamageApplied);
  const float after = second->Health();
  EXPECT_LT(after, before);
  CharacterBase::OnCharacterGroundCollided.Invoke(*first);
  CharacterBase::OnCharacterGroundCollided.Invoke(*second);
  EXPECT_FLOAT_EQ(second->Health(), after);
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

TEST_F(FlightKinds, AMagicArrowTappedNearAFighterInFinishHimStartsItsFatalityAndVanishes) {
  auto* arrow = ArmKind<MagicArrow>(WeaponType::MagicArrow);
  std::vector<WeaponType> asked;
  auto subscription = second->fatalityManager->OnFatalityEnd.Add([&](WeaponType t) { asked.push_back(t); });
  Launch(*arrow, 60, 900);
  Steps(2);
  second->set_IsFinishHim(true);
  const float health = second->Health();
  Place(*arrow, second->transform()->position() + engine::Vector3(0, 200, 0));
  Tap(*arrow);
  Steps(1);
  // No fatality is registered for the arrow here: the manager reports it done at once.
  EXPECT_EQ(asked, std::vector<WeaponType>{WeaponType::MagicArrow});
  EXPECT_EQ(arrow->HoleEffect(), nullptr);
  EXPECT_FALSE(arrow->IsRotating());
  EXPECT_FLOAT_EQ(second->Health(), health);
  EXPECT_GE(UntilGone(arrow, 1), 0);
}

TEST_F(FlightKinds, InTheTargetModesAMagicArrowLeavesOnlyAHole) {
  level->gameType = GameType::AppleShoot;
  auto* arrow = ArmKind<MagicArrow>(WeaponType::MagicArrow);
  Launch(*arrow, 60, 900);
  Steps(2);
  Place(*arrow, second->transform()->position() + engine::Vector3(0, 200, 0));
  Tap(*arrow);
  Steps(1);
  EXPECT_EQ(second->RootRigidBody(), nullptr);
  EXPECT_NE(engine::GameObject::Find("MagicArrowHole(Clone)"), nullptr);
  EXPECT_GE(UntilGone(arrow, MagicArrow::kHoleLifetime + 1), 0);
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

// A hit before the tap cancels the special and counts as a plain collision for fatalities.
class HitBeforeTap : public FlightKinds, public ::testing::WithParamInterface<WeaponType> {};

TEST_P(HitBeforeTap, CancelsTheSpecialAndIsAPlainCollision) {
  WeaponGeneral* weapon = ArmKind<WeaponGeneral>(GetParam());
  weapon->fatalityActivationType = FatalityActivationType::Explode;
  Launch(*weapon, 30, 900);
  Steps(2);
  CollisionInfo hit = GroundHit(*weapon);
  weapon->Collided(hit);
  EXPECT_EQ(hit.fatalityActvationType, FatalityActivationType::Collision);
  Steps(1);
  EXPECT_TRUE(weapon->Activations().empty());
  Tap(*weapon);
  Steps(1);
  EXPECT_FALSE(weapon->IsActivated());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitBeforeTap, ::testing::Values(WeaponType::MagicArrow, WeaponType::Mjolnir));

// --- the hammer ---

TEST_F(FlightKinds, ATappedHammerPlungesAndBlastsOnTheGround) {
  auto* hammer = ArmKind<Mjolnir>(WeaponType::Mjolnir);
  Launch(*hammer, 45, 700);
  StepSeconds(0.3f);
  Tap(*hammer);
  Steps(1);
  EXPECT_NEAR(hammer->CachedRigidbody()->velocity().x, 0, 1e-3f);
  EXPECT_LT(hammer->CachedRigidbody()->velocity().y, -Mjolnir::kPlungeSpeed + 1);
  for (const auto& c : hammer->Colliders()) EXPECT_TRUE(c.get()->isTrigger());
  EXPECT_EQ(hammer->groundHitSound, "mjolnir_activation_ground_hit");
  EXPECT_GE(UntilGone(hammer, 3), 0);
  EXPECT_EQ(Playing(kBlast), 1);
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

// Falling on a fighter, the hammer hits it once; the ground still counts afterwards.
TEST_F(FlightKinds, AFallingHammerHitsAFighterOnceAndStillMeetsTheGround) {
  auto* hammer = ArmKind<Mjolnir>(WeaponType::Mjolnir);
  hammer->destroyByExplode = false;
  Launch(*hammer, 45, 700);
  Steps(2);
  Tap(*hammer);
  Steps(1);
  Place(*hammer, TargetBody());
  const float before = second->Health();
  hammer->OnTriggerEnter(TargetPart("body"));
  const float afterFirst = second->Health();
  EXPECT_LT(afterFirst, before);
  hammer->OnTriggerEnter(TargetPart("head"));
  EXPECT_FLOAT_EQ(second->Health(), afterFirst);
  EXPECT_TRUE(hammer->IsCollideEnabled());
  hammer->OnTriggerEnter(ground->GetComponent<engine::Collider>());
  Steps(1);
  EXPECT_EQ(Playing(kBlast), 1);
  EXPECT_FALSE(hammer->IsActive());
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

// --- the nyan cat and the dog ---

TEST_F(FlightKinds, ATappedNyanCatDoublesItsSpeedStraightOnWithoutGravity) {
  auto* cat = ArmKind<NyanCat>(WeaponType::NyanCat);
  Launch(*cat, 40, 600);
  Steps(5);
  const engine::Vector3 v = cat->CachedRigidbody()->velocity();
  Tap(*cat);
  Steps(1);
  EXPECT_FALSE(cat->CachedRigidbody()->useGravity());
  Steps(5);
  const engine::Vector3 w = cat->CachedRigidbody()->velocity();
  EXPECT_NEAR(w.magnitude(), 2 * v.magnitude(), 1);
  EXPECT_NEAR(std::atan2(w.y, w.x), std::atan2(v.y, v.x), 1e-3f);
}

struct NyanCase {
  const char* name;
  bool tapped;
  int groundHits;      // contacts with the ground before the blast
  bool fighterFirst;   // a fighter is hit before the ground contacts
};

class NyanCatBlast : public FlightKinds, public ::testing::WithParamInterface<NyanCase> {};

// Before its tap it blasts at its last allowed rebound or at once on a fighter (once); after its
// tap at the next hit on anything.
TEST_P(NyanCatBlast, ExplodesOnceWhereItShould) {
  const NyanCase c = GetParam();
  for (WeaponType type : {WeaponType::NyanCat, WeaponType::Dog}) {
    SCOPED_TRACE(static_cast<int>(type));
    first->SetCollidersEnabled(false, false);
    auto* cat = ArmKind<NyanCat>(type);
    cat->destroyByExplode = false;
    Launch(*cat, 40, 600);
    Steps(3);
    if (c.tapped) {
      Tap(*cat);
      Steps(1);
    }
    const int before = Playing(kBlast);
    if (c.fighterFirst) {
      CollisionInfo hit = HitOnTargetBody(*cat);
      cat->Collided(hit);
      Steps(1);
      EXPECT_EQ(Playing(kBlast), before + 1);
    }
    for (int i = 1; i <= c.groundHits; ++i) {
      EXPECT_EQ(Playing(kBlast), before + (c.fighterFirst ? 1 : 0)) << i;
      CollisionInfo hit = GroundHit(*cat);
      cat->Collided(hit);
      Steps(1);
    }
    const int expected = c.fighterFirst ? 1 + (c.groundHits >= cat->reboundQuantity ? 1 : 0) : 1;
    EXPECT_EQ(Playing(kBlast), before + expected);
    EXPECT_FALSE(cat->IsActive());
    ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
    level->RemoveWeapon(cat);
    Steps(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NyanCatBlast,
                         ::testing::Values(NyanCase{"AtTheLastRebound", false, 3, false},
                                           NyanCase{"OnAFighterAtOnce", false, 0, true},
                                           NyanCase{"AfterTheTapAtTheNextHit", true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the horizontal dashes ---

struct DashCase {
  WeaponType type;
  float angle;
};

class Dash : public FlightKinds, public ::testing::WithParamInterface<DashCase> {};

TEST_P(Dash, ATapSendsItHorizontallyTheWayItMovedWithGravityKept) {
  const DashCase c = GetParam();
  WeaponGeneral* weapon = ArmKind<WeaponGeneral>(c.type);
  const float speed = c.type == WeaponType::Dog ? dynamic_cast<Dog*>(weapon)->activatedSpeed
                                                : dynamic_cast<WeaponShovel*>(weapon)->activatedSpeed;
  Launch(*weapon, c.angle, 700);
  Steps(5);
  const float sign = weapon->CachedRigidbody()->velocity().x > 0 ? 1 : -1;
  Tap(*weapon);
  Steps(1);
  const engine::Vector3 v = weapon->CachedRigidbody()->velocity();
  EXPECT_NEAR(v.x, sign * speed, 1);
  // One step of gravity since the dash.
  EXPECT_NEAR(v.y, 0, WeaponGeneral::GRAVITY_ACCELERATION * kStep * 1.5f);
  EXPECT_TRUE(weapon->CachedRigidbody()->useGravity());
  EXPECT_TRUE(weapon->IsRotateFromDirection());
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Dash,
                         ::testing::Values(DashCase{WeaponType::Shovel, 45}, DashCase{WeaponType::Shovel, 135},
                                           DashCase{WeaponType::Dog, 45}, DashCase{WeaponType::Dog, 135}));

// --- the dubstep grenade ---

TEST_F(FlightKinds, TheDubstepGrenadeExplodesAtEveryReboundAndGoesAfterItsLast) {
  auto* grenade = ArmKind<DubStepGrenade>(WeaponType::DubStepGrenade);
  const int rebounds = grenade->reboundQuantity;
  Launch(*grenade, 20, 500);
  ASSERT_GE(UntilGone(grenade, 20), 0);
  // Every counted rebound blasted; the one past the allowed number removed it.
  EXPECT_EQ(Playing(kBlast), rebounds + 1);
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

TEST_F(FlightKinds, TheDubstepGrenadePlaysEachExplosionSoundOnceBeforeAnyRepeats) {
  auto* grenade = ArmKind<DubStepGrenade>(WeaponType::DubStepGrenade);
  std::vector<std::vector<int>> cycles(3);
  for (auto& cycle : cycles) {
    for (int i = 0; i < DubStepGrenade::EXPLOSION_SOUNDS_COUNT; ++i) cycle.push_back(grenade->NextExplosionSoundIndex());
    EXPECT_EQ(std::set<int>(cycle.begin(), cycle.end()).size(), 8u);
    EXPECT_EQ(*std::min_element(cycle.begin(), cycle.end()), 0);
    EXPECT_EQ(*std::max_element(cycle.begin(), cycle.end()), 7);
  }
  // Shuffled anew per cycle.
  EXPECT_FALSE(cycles[0] == cycles[1] && cycles[1] == cycles[2]);
}

// --- the firework arrow ---

TEST_F(FlightKinds, AFireworkArrowBlastsItsTimerAfterTheTap) {
  auto* arrow = ArmKind<FireworkArrow>(WeaponType::FireworkArrow);
  const float timer = arrow->activationTimer;
  Launch(*arrow, 60, 1100);
  Steps(3);
  Tap(*arrow);
  const float gone = UntilGone(arrow, 2);
  EXPECT_NEAR(gone, timer, 3 * kStep);
  EXPECT_EQ(Playing(kBlast), 1);
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

TEST_F(FlightKinds, AFireworkArrowThatHitsBeforeItsTimerNeverExplodes) {
  auto* arrow = ArmKind<FireworkArrow>(WeaponType::FireworkArrow);
  engine::Ref<FireworkArrow> ref(arrow);
  Launch(*arrow, 60, 1100);
  Steps(3);
  Tap(*arrow);
  Steps(2);
  ASSERT_TRUE(arrow->IsActivatedAfterTap());
  CollisionInfo hit = GroundHit(*arrow);
  arrow->Collided(hit);
  StepSeconds(arrow->activationTimer * 2);
  EXPECT_NE(ref.get(), nullptr);
  EXPECT_FALSE(arrow->IsActivatedAfterTap());
  EXPECT_EQ(Playing(kBlast), 0);
}

// --- the propeller ---

// Hovering for its idle time, then back for as long as it flew out, and removed.
TEST_F(FlightKinds, ATappedPropellerHoversThenReturnsForAsLongAsItFlewOut) {
  auto* propeller = ArmKind<Propeller>(WeaponType::Propeller);
  Launch(*propeller, 80, 1300);
  // Its own thrower is never hit.
  for (const auto& c : first->gameObject()->GetComponentsInChildren<engine::Collider>(true))
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(propeller->Colliders().front().get(), c));
  StepSeconds(1.2f);
  const float out = propeller->CurrentTime();
  EXPECT_NEAR(out, 1.2f, 2 * kStep);
  Tap(*propeller);
  Steps(2);
  ASSERT_TRUE(propeller->IsDelaying());
  const engine::Vector3 held = propeller->transform()->position();
  const float z = propeller->transform()->eulerAngles().z;
  StepSeconds(propeller->timeIdle * 0.5f);
  EXPECT_NEAR((propeller->transform()->position() - held).magnitude(), 0, 1);
  EXPECT_NE(propeller->transform()->eulerAngles().z, z);
  ASSERT_GE(SecondsUntil([&] { return propeller->IsReturning(); }, propeller->timeIdle), 0);
  EXPECT_LT(propeller->CachedRigidbody()->velocity().y, 0);
  const float back = UntilGone(propeller, 3);
  EXPECT_NEAR(back, out, 3 * kStep);
  ExpectTurnEnds(2);
}

TEST_F(FlightKinds, APropellerTappedAfterItLandedDoesNothing) {
  auto* propeller = ArmKind<Propeller>(WeaponType::Propeller);
  Launch(*propeller, -50, 900);
  ASSERT_GE(SecondsUntil([&] { return !propeller->IsActive(); }, 3), 0);
  Tap(*propeller);
  Steps(2);
  EXPECT_FALSE(propeller->IsDelaying());
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

// Hovering over a fighter, it grinds once per interval, on entering and while the fighter stays.
TEST_F(FlightKinds, AHoveringPropellerDamagesAFighterInItsRadiusOncePerInterval) {
  auto* propeller = ArmKind<Propeller>(WeaponType::Propeller);
  second->set_Health(100);
  Launch(*propeller, 70, 900);
  Steps(10);
  Tap(*propeller);
  Steps(1);
  ASSERT_TRUE(propeller->IsDelaying());
  Place(*propeller, TargetBody());
  // Only the spinning radius grinds here: the blade's own contacts would hurt as well.
  for (const auto& c : propeller->Colliders())
    if (c.get() != propeller->rotationTrigger.get()) c.get()->set_enabled(false);
  std::vector<float> hits;
  float health = second->Health();
  for (int i = 0; propeller->IsDelaying() && i < 500; ++i) {
    Steps(1);
    if (second->Health() < health) hits.push_back(static_cast<float>(i) * kStep);
    health = second->Health();
  }
  const int most = static_cast<int>(propeller->timeIdle / propeller->damageInterval) + 1;
  EXPECT_GE(static_cast<int>(hits.size()), 2);
  EXPECT_LE(static_cast<int>(hits.size()), most);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], propeller->damageInterval - kStep / 2);
}

// --- the finishing cut ---

// Launched at a fighter in finish-him, a cutting weapon flies with its colliders as triggers;
// otherwise with its ordinary ones.
class CuttingSetUp : public FlightKinds, public ::testing::WithParamInterface<const char*> {};

TEST_P(CuttingSetUp, FliesAsATriggerOnlyAtAFighterInFinishHim) {
  for (const bool finishHim : {false, true}) {
    SCOPED_TRACE(finishHim);
    second->set_IsFinishHim(finishHim);
    first->SetCollidersEnabled(false, false);
    WeaponGeneral* weapon = level->CreateWeapon(engine::Templates::Find(GetParam()));
    Launch(*weapon, 30, 900);
    engine::Collider* blade = weapon->Colliders().front().get();
    EXPECT_TRUE(blade->enabled());
    EXPECT_EQ(blade->isTrigger(), finishHim);
    level->RemoveWeapon(weapon);
    Steps(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CuttingSetUp, ::testing::Values("Propeller", "Axe", "Sword", "TronDisk"));

// It sticks only blade-down into the ground, and then its animator starts.
struct SawLanding {
  float angle;
  bool ground;
  bool sticks;
};

class ChainsawLanding : public FlightKinds, public ::testing::WithParamInterface<SawLanding> {};

TEST_P(ChainsawLanding, SticksOnlyBladeDownIntoTheGround) {
  const SawLanding c = GetParam();
  auto* saw = ArmKind<Chainsaw>(WeaponType::Chainsaw);
  auto* animator = saw->gameObject()->AddComponent<engine::Behaviour>();
  animator->set_enabled(false);
  saw->animator = animator;
  Launch(*saw, 30, 700);
  Steps(2);
  saw->transform()->set_rotation(engine::Quaternion::Euler(0, 0, c.angle));
  CollisionInfo hit = c.ground ? GroundHit(*saw) : HitOnTargetBody(*saw);
  saw->DriveInto(c.ground ? static_cast<ICollidable*>(ground) : second, hit, 10);
  EXPECT_EQ(!saw->IsActive(), c.sticks);
  EXPECT_EQ(animator->enabled(), c.sticks);
}

INSTANTIATE_TEST_SUITE_P(Table, ChainsawLanding,
                         ::testing::Values(SawLanding{270, true, true}, SawLanding{215, true, true},
                                           SawLanding{200, true, false}, SawLanding{90, true, false},
                                           SawLanding{270, false, false}));

// Its blade cuts every part it enters with the pierce sound on; a ground hit switches it off.
TEST_F(FlightKinds, AChainsawCutsWithItsBladeWhileThePierceSoundRuns) {
  auto* saw = ArmKind<Chainsaw>(WeaponType::Chainsaw);
  Launch(*saw, 30, 700);
  Steps(2);
  float health = second->Health();
  for (const char* part : {"body", "head"}) {
    saw->OnTriggerEnter(TargetPart(part));
    EXPECT_LT(second->Health(), health) << part;
    health = second->Health();
  }
  EXPECT_TRUE(saw->IsCharacterDamaged());
  CollisionInfo hit = GroundHit(*saw);
  saw->Collided(hit);
  EXPECT_FALSE(saw->IsCharacterDamaged());
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 4);
}

// The blade cuts every part it enters and sounds its first cut only; the first touch of the
// ground puts it out for good.
TEST_F(FlightKinds, ALightsaberCutsWithItsBladeAndTheGroundPutsTheBladeOutOnce) {
  auto* saber = ArmKind<Lightsaber>(WeaponType::Lightsaber);
  Launch(*saber, 30, 700);
  Steps(2);
  float health = second->Health();
  for (const char* part : {"body", "head"}) {
    saber->OnTriggerEnter(TargetPart(part));
    EXPECT_LT(second->Health(), health) << part;
    health = second->Health();
    EXPECT_TRUE(saber->IsCollideEnabled());
  }
  EXPECT_EQ(Playing("lightsaber_character_hit"), 1);
  ASSERT_TRUE(saber->IsBladeActive());
  EXPECT_FALSE(saber->bladeScaler->enabled());
  ASSERT_GE(SecondsUntil([&] { return !saber->IsBladeActive(); }, 3), 0);
  EXPECT_TRUE(saber->bladeScaler->enabled());
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 4);
  EXPECT_EQ(Playing("lightsaber_off"), 1);
}

// The sword's handle never cuts: it stays solid and out of the fighters' reach.
TEST_F(FlightKinds, ASwordAtAFighterInFinishHimCutsWithItsBladeOnly) {
  second->set_IsFinishHim(true);
  auto* sword = ArmKind<Sword>(WeaponType::Sword);
  Launch(*sword, 30, 900);
  EXPECT_FALSE(sword->handleCollider->isTrigger());
  EXPECT_EQ(sword->handleCollider->gameObject()->layer(), engine::LayerMask::NameToLayer("IgnoreCharacterCollisions"));
  EXPECT_TRUE(sword->IsCutting());
}

// Each part the cutting trigger enters: the first starts the weapon's fatality, and while it runs
// the limb-tearing death tears each further part off; out of finish-him only collisions come back
// on, and anything else is an ordinary collision.
TEST_F(FlightKinds, AnAxeTriggerCutsAFighterInFinishHimAndOnlyReArmsOutOfIt) {
  WeaponGeneral* weapon = level->CreateWeapon(engine::Templates::Find("Axe"));
  auto* axe = dynamic_cast<Axe*>(weapon);
  ASSERT_NE(axe, nullptr);
  // Out of finish-him first.
  Launch(*axe, 30, 900);
  ASSERT_FALSE(axe->IsCutting());
  second->set_IsFinishHim(true);
  axe->SetCollidersEnabled(true);
  ASSERT_TRUE(axe->IsCutting());
  const float health = second->Health();
  second->set_IsFinishHim(false);
  axe->OnTriggerEnter(TargetPart("body"));
  EXPECT_FALSE(second->fatalityManager->HasActiveFatality());
  EXPECT_FLOAT_EQ(second->Health(), health);
  EXPECT_TRUE(axe->IsCollideEnabled());

  second->set_IsFinishHim(true);
  axe->OnTriggerEnter(TargetPart("head"));
  auto* fatality = dynamic_cast<FatalityBreak*>(second->fatalityManager->ActiveFatality());
  ASSERT_NE(fatality, nullptr);
  EXPECT_EQ(fatality->TypeWeapon(), WeaponType::Hatchet);
  EXPECT_FLOAT_EQ(second->Health(), health);
  EXPECT_TRUE(axe->IsCollideEnabled());
  const auto& torn = fatality->BreakBonesNames();
  EXPECT_EQ(std::count(torn.begin(), torn.end(), "upper_arm_l"), 0);
  axe->OnTriggerEnter(TargetPart("upper_arm_l"));
  EXPECT_EQ(std::count(torn.begin(), torn.end(), "upper_arm_l"), 1);

  // Into the ground it sticks: its turn is over.
  axe->OnTriggerEnter(ground->GetComponent<engine::Collider>());
  EXPECT_FALSE(axe->IsActive());
}

// The tron disk's body cuts a fighter in finish-him as it passes; a fighter out of it is hit as
// by any weapon.
TEST_F(FlightKinds, ATronDiskCutsAFighterInFinishHimOnItsWay) {
  second->set_IsFinishHim(true);
  auto* disk = ArmKind<TronDisk>(WeaponType::TronDisk);
  Launch(*disk, 30, 900);
  for (const auto& c : disk->Colliders()) EXPECT_EQ(c.get()->enabled(), c.get() == disk->bodyCollider.get());
  disk->OnTriggerEnter(TargetPart("head"));
  const FatalityBase* death = second->fatalityManager->ActiveFatality();
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->TypeWeapon(), WeaponType::TronDisk);
  EXPECT_TRUE(disk->IsCollideEnabled());
  // The fatality runs out and the turn ends.
  ExpectTurnEnds(FatalityManager::kTimeLimit + 2);
}

// --- the playing card ---

// One face shows; the card weaves around its carrier point, within the amplitude, and stops where
// its cast meets the ground even when one step would take it through.
TEST_F(FlightKinds, ACardWeavesAroundItsPathAndStopsAtWhatItsCastMeets) {
  auto* card = ArmKind<Card>(WeaponType::Card);
  engine::Ref<Card> ref(card);
  EXPECT_EQ(std::count_if(card->possibleCards.begin(), card->possibleCards.end(),
                          [](const auto& face) { return face.get()->activeSelf(); }),
            1);
  const float amplitude = card->waveAmplitude;
  Launch(*card, -20, 3000);
  float widest = 0;
  float lowest = 1e9f;
  for (int i = 0; i < 200 && ref.get(); ++i) {
    Steps(1);
    if (!ref.get()) break;
    const engine::Vector3 p = card->transform()->position();
    lowest = std::min(lowest, p.y);
    // Off the carrier point (its own flight without the wave), sideways only.
    if (card->IsFlying()) {
      const float off = std::hypot(p.x - card->PreviousPosition().x, p.y - card->PreviousPosition().y);
      EXPECT_LE(off, amplitude + 1e-2f) << i;
      widest = std::max(widest, off);
    }
  }
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_GT(widest, amplitude * 0.5f);
  // At 60 units a step it never went into the ground.
  EXPECT_GT(lowest, -5);
  EXPECT_EQ(Playing(kBlast), 1);
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

// An emitted card flies straight without gravity, and its end always closes its turn action.
TEST_F(FlightKinds, AnEmittedCardFliesStraightAndBlastsAtItsHit) {
  auto* card = dynamic_cast<EmittedCard*>(level->CreateWeapon(engine::Templates::Find("EmittedCard")));
  ASSERT_NE(card, nullptr);
  card->GetComponent<ExplodeComponent>()->explosionSound = kBlast;
  EXPECT_EQ(std::count_if(card->possibleCards.begin(), card->possibleCards.end(),
                          [](const auto& face) { return face.get()->activeSelf(); }),
            1);
  Launch(*card, -10, 800);
  Steps(3);
  EXPECT_FALSE(card->CachedRigidbody()->useGravity());
  EXPECT_NEAR(card->CachedRigidbody()->velocity().y, -800 * std::sin(10 * engine::Mathf::Deg2Rad), 1);
  EXPECT_GE(UntilGone(card, 3), 0);
  EXPECT_EQ(Playing(kBlast), 1);
  ExpectTurnEnds(CharacterBase::kMustRestoreTimeout + 2);
}

// An emitted tron disk weaves on a straight line, its camera point on the carrier, and its cast
// finds the fighter: a plain hit out of finish-him, the finishing cut in it.
TEST_F(FlightKinds, AnEmittedTronDiskFindsTheFighterOnItsWay) {
  for (const bool finishHim : {false, true}) {
    SCOPED_TRACE(finishHim);
    second->set_IsFinishHim(finishHim);
    first->SetCollidersEnabled(false, false);
    auto* disk = dynamic_cast<EmittedTronDisk*>(level->CreateWeapon(engine::Templates::Find("EmittedTronDisk")));
    ASSERT_NE(disk, nullptr);
    const engine::Vector3 from = first->WeaponAnchorTransform()->position();
    const float angle = std::atan2(TargetBody().y - from.y, TargetBody().x - from.x) * engine::Mathf::Rad2Deg;
    Launch(*disk, angle, 1200);
    Steps(3);
    EXPECT_NEAR(disk->CameraTarget()->position().y, disk->PreviousPosition().y, 1e-3f);
    const float health = second->Health();
    ASSERT_GE(SecondsUntil([&] { return !disk->IsFlying() || disk->IsActivated() ||
                                        second->fatalityManager->HasActiveFatality() || second->Health() < health; },
                           2),
              0);
    Steps(1);
    if (finishHim) {
      ASSERT_NE(second->fatalityManager->ActiveFatality(), nullptr);
      EXPECT_EQ(second->fatalityManager->ActiveFatality()->TypeWeapon(), WeaponType::TronDisk);
    } else {
      EXPECT_LT(second->Health(), health);
    }
    level->RemoveWeapon(disk);
    Steps(1);
  }
}

}  // namespace
}  // namespace fighter_test
