#include <gtest/gtest.h>

#include "combat/TestArena.h"
#include "fatalities/ExplodeComponent.h"

namespace fighter_test {
namespace {

class BlastTest : public ArenaWorld {
 protected:
  // An exploding weapon just above the second fighter.
  WeaponGeneral* Grenade(ExplodeComponent*& blast) {
    auto* go = engine::GameObject::Create("Grenade");
    go->transform()->set_position(second->transform()->position() + engine::Vector3(0, 100, 0));
    auto* weapon = go->AddComponent<WeaponGeneral>();
    weapon->weaponType = WeaponType::DubStepGrenade;
    blast = go->AddComponent<ExplodeComponent>();
    level->AddEmittedWeapon(weapon);
    return weapon;
  }
};

TEST_F(BlastTest, AWeaponGoingOffHurtsTheFighterInReachAndLeavesTheMatch) {
  ExplodeComponent* blast = nullptr;
  engine::Ref<WeaponGeneral> weapon(Grenade(blast));
  first->health = second->health = 100;
  blast->explodeDamage = 10;
  blast->Explode(weapon.get(), level, true, false);
  // Within the radius the push and the damage fall off from full strength at the centre.
  EXPECT_LT(second->Health(), 100 - 10 * blast->minExplodeForce + 1e-3f);
  EXPECT_GT(second->Health(), 90 - 1e-3f);
  EXPECT_NE(second->RootRigidBody(), nullptr);
  EXPECT_EQ(first->Health(), 100);  // 1000 away, beyond the radius
  Steps(2);
  EXPECT_FALSE(engine::IsAlive(weapon.get()));
}

TEST_F(BlastTest, ABlastOnAFighterInTheFinishHimStateIsAFinishingBlow) {
  ExplodeComponent* blast = nullptr;
  WeaponGeneral* weapon = Grenade(blast);
  std::vector<WeaponType> ended;
  engine::Subscription listening = second->fatalityManager->OnFatalityEnd.Add([&](WeaponType w) { ended.push_back(w); });
  second->ForceHealth(0);
  second->set_IsFinishHim(true);
  blast->Explode(weapon, level, false, false);
  // The fighter has no fatality for the grenade: it dies at once.
  EXPECT_EQ(ended, std::vector<WeaponType>{WeaponType::DubStepGrenade});
  EXPECT_TRUE(level->IsLevelFinished());
  EXPECT_TRUE(engine::IsAlive(weapon));
}

}  // namespace
}  // namespace fighter_test
