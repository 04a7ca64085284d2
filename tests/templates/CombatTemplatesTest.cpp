#include <gtest/gtest.h>

#include <stdexcept>

#include "combat/WeaponColliders.h"
#include "combat/WeaponGeneral.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "support/TestWorld.h"
#include "templates/GameTemplates.h"

namespace {

// The world registers the game's templates; each test here registers them itself.
class CombatTemplatesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PhysicsWorld>();
    engine::Templates::Clear();
  }
};

TEST_F(CombatTemplatesTest, EveryPlainWeaponIsAWeaponOfItsTypeWithADamagingCollider) {
  RegisterGameTemplates();
  const WeaponType plain[] = {WeaponType::Hatchet,   WeaponType::RoadSign, WeaponType::Spear,
                              WeaponType::AxeGuitar, WeaponType::Arrow,    WeaponType::OlympicSpear,
                              WeaponType::Stick};
  // The weapon kinds register beside them.
  EXPECT_GE(WeaponTemplates().size(), std::size(plain));
  for (WeaponType type : plain) {
    engine::GameObject* go = engine::Instantiate(WeaponTemplates().Get(type));
    ASSERT_NE(go, nullptr);
    auto* weapon = go->GetComponent<WeaponGeneral>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Type(), type);
    EXPECT_EQ(weapon->LaunchType(),
              type == WeaponType::Arrow ? WeaponLaunchType::Bow : WeaponLaunchType::Hand);
    ASSERT_EQ(weapon->Colliders().size(), 1u);
    EXPECT_FALSE(weapon->Colliders().front().get()->enabled());  // in the hand
    EXPECT_GT(go->GetComponentsInChildren<WeaponDamage>().front()->damage, 0);
    EXPECT_EQ(go->GetComponentsInChildren<WeaponCollider>().size(), 1u);
    const auto sprites = go->GetComponentsInChildren<engine::vorlSprite>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_NE(sprites.front()->Collection(), nullptr);
    EXPECT_EQ(engine::Templates::Find(WeaponTemplates().Get(type)->name), WeaponTemplates().Get(type));
  }
}

TEST_F(CombatTemplatesTest, AWeaponWithoutATemplateIsAFaultOfTheData) {
  RegisterGameTemplates();
  engine::LogCapture log;
  RegisterGameTemplates();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_THROW(WeaponTemplates().Get(WeaponType::None), std::runtime_error);
  EXPECT_EQ(WeaponTemplates().Find(WeaponType::None), nullptr);
}

}  // namespace
