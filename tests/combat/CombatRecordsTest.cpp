/*
 * Pins the numbers behind the combat enumerations, the state of freshly made hit, shot and pose
 * records, and the search for the object that takes a hit. The search test builds a parent and a
 * child object in a test world and puts a Target on each, whose acceptance and question counter
 * show which objects were asked and which one won. A number that shifts in an enumeration fails
 * here, even though code that uses only the names would still compile.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/weapon/CollideObjectType.h"
#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/CollisionType.h"
#include "combat/weapon/ICollidable.h"
#include "combat/fighter/ShootType.h"
#include "combat/fighter/ShootingInfo.h"
#include "combat/weapon/WeaponLaunchType.h"
#include "combat/weapon/WeaponParams.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

TEST(CombatRecords, WeaponTypeHasFortyFourStableValues) {
  const std::pair<WeaponType, int> table[] = {
      {WeaponType::None, 0},           {WeaponType::Baguette, 1},     {WeaponType::Card, 2},
      {WeaponType::Mjolnir, 3},        {WeaponType::NyanCat, 4},      {WeaponType::Hatchet, 5},
      {WeaponType::Swordfish, 6},      {WeaponType::Lightsaber, 7},   {WeaponType::Chainsaw, 8},
      {WeaponType::DubStepGrenade, 9}, {WeaponType::TronDisk, 10},    {WeaponType::Jellyfish, 11},
      {WeaponType::Molotov, 12},       {WeaponType::AcidBottle, 13},  {WeaponType::RoadSign, 14},
      {WeaponType::Phone, 15},         {WeaponType::Syringe, 16},     {WeaponType::Spear, 17},
      {WeaponType::BurningBall, 18},   {WeaponType::Shovel, 19},      {WeaponType::Marshmallow, 20},
      {WeaponType::AxeGuitar, 21},     {WeaponType::Sword, 22},       {WeaponType::FireworkArrow, 23},
      {WeaponType::Gamepad, 24},       {WeaponType::Kunai, 25},       {WeaponType::Flag, 26},
      {WeaponType::AlienProbe, 27},    {WeaponType::Propeller, 28},   {WeaponType::Trident, 29},
      {WeaponType::TurtleShell, 30},   {WeaponType::Arrow, 31},       {WeaponType::OlympicSpear, 32},
      {WeaponType::JokerGrenade, 33},  {WeaponType::FrozenSpear, 34}, {WeaponType::MagicArrow, 35},
      {WeaponType::LoveArrow, 36},     {WeaponType::Cat, 37},         {WeaponType::Dog, 38},
      {WeaponType::Stick, 39},         {WeaponType::TrashCan, 40},    {WeaponType::Watermelon, 41},
      {WeaponType::EmittedHeart, 42},  {WeaponType::Snowball, 43},
  };
  // The set catches two names that share one number. Comparing both the row count and the set size
  // with kWeaponTypeCount also fails when a type is counted but has no row here.
  std::set<int> seen;
  for (const auto& [type, value] : table) {
    EXPECT_EQ(static_cast<int>(type), value);
    seen.insert(static_cast<int>(type));
  }
  EXPECT_EQ(static_cast<int>(std::size(table)), kWeaponTypeCount);
  EXPECT_EQ(static_cast<int>(seen.size()), kWeaponTypeCount);
}

TEST(CombatRecords, SmallEnumerationsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(ShootType::Undershoot), 1);
  EXPECT_EQ(static_cast<int>(ShootType::Overshoot), 2);
  EXPECT_EQ(static_cast<int>(ShootType::ShootAtTarget), 3);
  EXPECT_EQ(static_cast<int>(WeaponLaunchType::Bow), 1);
  EXPECT_EQ(static_cast<int>(WeaponLaunchType::Hand), 2);
  EXPECT_EQ(static_cast<int>(CollideObjectType::Character), 1);
  EXPECT_EQ(static_cast<int>(CollideObjectType::Ground), 2);
  EXPECT_EQ(static_cast<int>(CollideObjectType::All), 3);
  EXPECT_EQ(static_cast<int>(CollisionType::BowlDown), 1);
  EXPECT_EQ(static_cast<int>(CollisionType::DriveInto), 3);
}

TEST(CombatRecords, AuthoredCollisionTypeTwoNamesNoKind) {
  // The rows step one past each end of the range and over its gap: 1 and 3 are kinds, 2 between
  // them is not, and -1 and 4 lie just outside.
  const std::pair<int, bool> table[] = {{-1, false}, {0, true}, {1, true}, {2, false}, {3, true}, {4, false}};
  for (const auto& [value, known] : table) EXPECT_EQ(IsCollisionType(value), known) << value;
}

TEST(CombatRecords, NewCollisionInfoCarriesAnyActivationUntilFilled) {
  const CollisionInfo hit;
  EXPECT_EQ(hit.fatalityActvationType, FatalityActivationType::AnyType);
  // The number is checked beside the name, so renumbering the enumeration cannot pass unseen.
  EXPECT_EQ(static_cast<int>(hit.fatalityActvationType), 7);
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_EQ(hit.otherCollider, nullptr);
  EXPECT_EQ(hit.damage, 0);
  EXPECT_EQ(hit.speedRatio, 0);
  EXPECT_EQ(hit.decalType, DecalType::None);
  EXPECT_TRUE(hit.boneName.empty());
  EXPECT_EQ(hit.fatality, WeaponType::None);
  EXPECT_FALSE(hit.isDontApplyRagdoll || hit.isDisableRestore || hit.isDisableFatality);
}

TEST(CombatRecords, ShootingInfoTakesItsFourValuesInOrder) {
  // Four different values, so two swapped constructor arguments would show up in the checks below.
  const ShootingInfo shot(35.5f, 1200, ShootType::Overshoot, true);
  EXPECT_EQ(shot.angle, 35.5f);
  EXPECT_EQ(shot.velocity, 1200);
  EXPECT_EQ(shot.type, ShootType::Overshoot);
  EXPECT_TRUE(shot.autoActivation);
  // Aggregate braces fill the fields in declaration order; the only non-zero angle, 45, must end
  // up in weaponRotation.z.
  const WeaponParams pose{{1, 2, 3}, {0, 0, 45}};
  EXPECT_EQ(pose.weaponRotation.z, 45);
}

// A hit object that answers with a fixed acceptance and counts the questions.
class Target : public engine::Behaviour, public ICollidable {
 public:
  bool accepts = true;
  // Counts the calls to OnCollision, so a test can tell an object that was never asked from one
  // that refused.
  int asked = 0;
  bool OnCollision(const CollisionInfo&) override {
    ++asked;
    return accepts;
  }
  void ApplyDamage(const CollisionInfo&) override {}
  void ApplyForce(float, engine::ForceMode, const CollisionInfo&) override {}
  bool IsAffectedInRadius(engine::Vector3, float) override { return false; }
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3, float) override { return {}; }
};

TEST(CombatRecords, HitOnAStuckWeaponPassesToTheFighterHoldingIt) {
  testing_support::TestWorld world;
  engine::GameObject* fighter = engine::GameObject::Create("fighter");
  Target* body = fighter->AddComponent<Target>();
  // Parented to the fighter, because the search climbs from the hit object through its parents.
  engine::GameObject* stuck = engine::GameObject::Create("stuck axe", fighter->transform());
  Target* axe = stuck->AddComponent<Target>();
  axe->accepts = false;  // weapons never take hits

  const CollisionInfo hit;
  // The axe refuses, so the search moves up to its parent: one question each, and the fighter's
  // body is the answer.
  EXPECT_EQ(FindAcceptingCollidable(stuck, hit), body);
  EXPECT_EQ(axe->asked, 1);
  EXPECT_EQ(body->asked, 1);

  // The nearest accepting object wins and the ones above it are not asked.
  axe->accepts = true;
  EXPECT_EQ(FindAcceptingCollidable(stuck, hit), axe);
  // Still 1 from the first search; 2 would mean the climb went on after the axe had accepted.
  EXPECT_EQ(body->asked, 1);

  // Nobody accepts: no collided object.
  axe->accepts = body->accepts = false;
  EXPECT_EQ(FindAcceptingCollidable(stuck, hit), nullptr);
  // A null start object gives null, the same answer as a climb that finds no taker.
  EXPECT_EQ(FindAcceptingCollidable(nullptr, hit), nullptr);
}

}  // namespace
