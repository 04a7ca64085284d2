/*
 * Builds weapon kinds from the registered templates and checks each instance for its class, type,
 * switched-off collider, damage and activation. SetUp fills the template registry afresh, a case
 * table pairs each WeaponType with a class test and a method name, and one loop runs the cases. A
 * second test covers templates that are looked up by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/Card.h"
#include "combat/Chainsaw.h"
#include "combat/Dog.h"
#include "combat/DubStepGrenade.h"
#include "combat/FireworkArrow.h"
#include "combat/Lightsaber.h"
#include "combat/MagicArrow.h"
#include "combat/Mjolnir.h"
#include "combat/NyanCat.h"
#include "combat/Propeller.h"
#include "combat/Sword.h"
#include "combat/TronDisk.h"
#include "combat/WeaponActivation.h"
#include "combat/WeaponColliders.h"
#include "combat/WeaponShovel.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"
#include "templates/GameTemplates.h"

namespace {

class FlightKindTemplatesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PhysicsWorld>();
    // Clearing first leaves only what RegisterGameTemplates puts in.
    engine::Templates::Clear();
    RegisterGameTemplates();
  }
};

// An empty `method` means that the kind must have no activation at all.
struct KindCase {
  WeaponType type;
  std::function<bool(WeaponGeneral*)> isKind;
  const char* method;  // the operation its activation fires
};

template <class Kind>
bool Is(WeaponGeneral* w) {
  // A null weapon casts to null, so an instance without WeaponGeneral fails the ASSERT on isKind
  // before anything is called on it.
  return dynamic_cast<Kind*>(w) != nullptr;
}

// Each kind is its class, of its type, off in the hand, with the activation its special needs.
TEST_F(FlightKindTemplatesTest, EveryKindIsItsClassWithTheActivationOfItsSpecial) {
  const KindCase kinds[] = {
      {WeaponType::MagicArrow, Is<MagicArrow>, "OnTapActivation"},
      {WeaponType::Mjolnir, Is<Mjolnir>, "OnTapActivation"},
      {WeaponType::NyanCat, Is<NyanCat>, "OnTapActivation"},
      {WeaponType::Dog, Is<Dog>, "OnTapActivation"},
      {WeaponType::Shovel, Is<WeaponShovel>, "OnTapActivation"},
      {WeaponType::DubStepGrenade, Is<DubStepGrenade>, "OnHitActivation"},
      {WeaponType::FireworkArrow, Is<FireworkArrow>, "OnTapActivation"},
      {WeaponType::Propeller, Is<Propeller>, "OnTapActivation"},
      {WeaponType::Sword, Is<Sword>, ""},
      {WeaponType::TronDisk, Is<TronDisk>, ""},
      {WeaponType::Lightsaber, Is<Lightsaber>, ""},
      {WeaponType::Chainsaw, Is<Chainsaw>, ""},
      {WeaponType::Card, Is<Card>, "OnHitActivation"},
  };
  for (const KindCase& kind : kinds) {
    // Adds the enumeration's number to a failure in this pass, since the loop's lines are the same
    // for each kind.
    SCOPED_TRACE(static_cast<int>(kind.type));
    engine::GameObject* go = engine::Instantiate(WeaponTemplates().Get(kind.type));
    ASSERT_NE(go, nullptr);
    auto* weapon = go->GetComponent<WeaponGeneral>();
    ASSERT_TRUE(kind.isKind(weapon));
    EXPECT_EQ(weapon->Type(), kind.type);
    // ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(weapon->Colliders().empty());
    EXPECT_FALSE(weapon->Colliders().front().get()->enabled());
    EXPECT_GT(go->GetComponentsInChildren<WeaponDamage>().front()->damage, 0);
    const auto& activations = weapon->Activations();
    // Looks at the first character: "" begins with the terminating zero and so takes the else
    // branch.
    if (*kind.method) {
      ASSERT_EQ(activations.size(), 1u);
      EXPECT_EQ(activations.front()->activateMethod, kind.method);
      // Compared by address: the target must be the weapon of this very instance.
      EXPECT_EQ(activations.front()->targetScript.get(), weapon);
    } else {
      EXPECT_TRUE(activations.empty());
    }
  }
}

// The kinds that other weapons emit, and the axe, are found by name.
TEST_F(FlightKindTemplatesTest, TheKindsOutsideTheRegistryAreFoundByName) {
  for (const char* name : {"Axe", "EmittedCard", "EmittedTronDisk"}) {
    SCOPED_TRACE(name);
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find(name));
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<WeaponGeneral>(), nullptr);
  }
}

}  // namespace
