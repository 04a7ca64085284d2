/*
 * Holds the packaged weapon table, the rows read from it and the weapons built from templates
 * against each other. SetUp registers the templates and reads the table into `rows`, so an
 * instance can be compared with its row. Other tests alter a copy of the table's text and read it
 * into fresh rows, expecting errors that name the fault, defaults for the faulty kind and
 * untouched neighbours. The rest check classes, activations, tutorial kinds and lookup by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "combat/kinds/Card.h"
#include "combat/kinds/Chainsaw.h"
#include "combat/kinds/Dog.h"
#include "combat/kinds/DubStepGrenade.h"
#include "combat/weapon/Emission.h"
#include "combat/kinds/FireworkArrow.h"
#include "combat/kinds/JellyFish.h"
#include "combat/kinds/Lightsaber.h"
#include "combat/kinds/MagicArrow.h"
#include "combat/kinds/Mjolnir.h"
#include "combat/kinds/NyanCat.h"
#include "combat/kinds/Propeller.h"
#include "combat/kinds/Sword.h"
#include "combat/kinds/TronDisk.h"
#include "combat/kinds/TurtleShell.h"
#include "combat/weapon/WeaponActivation.h"
#include "combat/weapon/WeaponColliders.h"
#include "combat/kinds/WeaponGamepad.h"
#include "combat/weapon/WeaponGeneral.h"
#include "combat/kinds/WeaponShovel.h"
#include "combat/weapon/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "fatalities/ExplodeComponent.h"
#include "profile/TutorialType.h"
#include "support/TestWorld.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponKindTuning.h"

namespace {

// Serves as the file name that error messages must show; the text itself is loaded through
// kWeaponKindsResource.
constexpr const char* kFile = "weapons/kinds.json";

// Without the resource the text is empty; Replaced then finds nothing in it, and the tests that
// alter the table stop at their ASSERT.
std::string PackagedTable() { return engine::Resources::LoadText(kWeaponKindsResource).value_or(""); }

class WeaponKindTemplatesTest : public testing_support::WorldTest {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on registered
  // templates and on rows that were read without error.
  void SetUp() override {
    engine.AddSystem<engine::PhysicsWorld>();
    engine::Templates::Clear();
    ASSERT_TRUE(RegisterGameTemplates());
    ASSERT_TRUE(ReadWeaponKindRows(PackagedTable(), kFile, rows));
  }

  // The reference reading of the unaltered table. Tests compare against it and read altered texts
  // into rows of their own, so it must not be passed to a second read.
  WeaponKindRows rows;
};

// `shape` points into a WeaponKindRows, which must outlive the case.
struct KindCase {
  const char* name;
  std::optional<WeaponType> registered;  // none: found by name only
  const KindShape* shape;                // none: the kind has no weapon body
};

// Each kind's template builds, is found where it is looked for, and stands on the body its row
// describes.
TEST_F(WeaponKindTemplatesTest, EveryKindBuildsWithItsContentRow) {
  // The cases hold addresses of shapes inside the fixture's rows, so the expected numbers follow
  // the table: retuning a row needs no change here, while a new kind needs a new line.
  const WeaponKindRows& r = rows;
  const KindCase kinds[] = {
      {"TrashCan", WeaponType::TrashCan, &r.trashCan.shape},
      {"JokerGrenade", WeaponType::JokerGrenade, &r.jokerGrenade.shape},
      {"Snowball", WeaponType::Snowball, &r.snowball.shape},
      {"Watermelon", WeaponType::Watermelon, &r.watermelon.shape},
      {"Phone", WeaponType::Phone, &r.phone.shape},
      {"Molotov", WeaponType::Molotov, &r.molotov.shape},
      {"Trident", WeaponType::Trident, &r.trident.shape},
      {"BurningBall", WeaponType::BurningBall, &r.burningBall.shape},
      {"AcidBottle", WeaponType::AcidBottle, &r.acidBottle.shape},
      {"FrozenSpear", WeaponType::FrozenSpear, &r.frozenSpear.shape},
      {"LoveArrow", WeaponType::LoveArrow, &r.loveArrow.shape},
      {"JellyFish", WeaponType::Jellyfish, &r.jellyFish.shape},
      {"Marshmallow", WeaponType::Marshmallow, &r.marshmallow.shape},
      {"Syringe", WeaponType::Syringe, &r.syringe.shape},
      {"Cat", WeaponType::Cat, &r.cat.shape},
      {"SwordFish", WeaponType::Swordfish, &r.swordFish.shape},
      {"Baguette", WeaponType::Baguette, &r.baguette.shape},
      {"Kunai", WeaponType::Kunai, &r.kunai.shape},
      {"Flag", WeaponType::Flag, &r.flag.shape},
      {"AlienProbe", WeaponType::AlienProbe, &r.alienProbe.shape},
      {"Gamepad", WeaponType::Gamepad, &r.gamepad.shape},
      {"TurtleShell", WeaponType::TurtleShell, &r.turtleShell.shape},
      {"MagicArrow", WeaponType::MagicArrow, &r.magicArrow.shape},
      {"Mjolnir", WeaponType::Mjolnir, &r.mjolnir.shape},
      {"NyanCat", WeaponType::NyanCat, &r.nyanCat.shape},
      {"Dog", WeaponType::Dog, &r.dog.shape},
      {"Shovel", WeaponType::Shovel, &r.shovel.shape},
      {"DubStepGrenade", WeaponType::DubStepGrenade, &r.dubStepGrenade.shape},
      {"Propeller", WeaponType::Propeller, &r.propeller.shape},
      {"Sword", WeaponType::Sword, &r.sword.shape},
      {"Card", WeaponType::Card, &r.card.shape},
      {"TronDisk", WeaponType::TronDisk, &r.tronDisk.shape},
      {"Lightsaber", WeaponType::Lightsaber, &r.lightsaber.shape},
      {"Chainsaw", WeaponType::Chainsaw, &r.chainsaw.shape},
      {"FireworkArrow", WeaponType::FireworkArrow, &r.fireworkArrow.shape},
      {"Axe", std::nullopt, &r.axe.shape},
      {"EmittedCard", std::nullopt, &r.emittedCard.shape},
      {"EmittedTronDisk", std::nullopt, nullptr},
      {"EmittedFrozenShard", std::nullopt, &r.emittedFrozenShard.shape},
      {"EmittedHeart", std::nullopt, &r.emittedHeart.shape},
  };
  for (const KindCase& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const engine::TemplateRef tmpl = engine::Templates::Find(kind.name);
    ASSERT_NE(tmpl, nullptr);
    // Both ways to the template, by type and by name, must end at the same object, not at two that
    // look alike.
    if (kind.registered) {
      EXPECT_EQ(WeaponTemplates().Get(*kind.registered), tmpl);
    }
    engine::GameObject* go = engine::Instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    auto* weapon = go->GetComponent<WeaponGeneral>();
    ASSERT_NE(weapon, nullptr);
    if (kind.registered) {
      EXPECT_EQ(weapon->Type(), *kind.registered);
    }
    // The damage component is searched through the hierarchy because it need not sit on the root.
    // The collider is then taken from the object that holds it.
    auto* damage = go->GetComponentsInChildren<WeaponDamage>().front();
    // EmittedTronDisk is the case without a shape: its damage is compared with its own row, and
    // the body checks have nothing to compare with.
    if (!kind.shape) {
      EXPECT_EQ(damage->damage, rows.emittedTronDisk.damage);
      continue;
    }
    EXPECT_EQ(damage->damage, kind.shape->damage);
    EXPECT_EQ(weapon->isPhysical, kind.shape->physical);
    EXPECT_EQ(weapon->bounciness, kind.shape->bounciness);
    auto* body = damage->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->size(), kind.shape->collider.vector());
  }
}

// `loaded` picks one field out of the rows and returns it as a float, whatever its own number
// type; `what` is printed on a mismatch.
struct ValueCase {
  const char* what;
  std::function<float(const WeaponKindRows&)> loaded;
  float before;  // the value the kind was built with when its tuning was written in code
};

// The table gives the kinds exactly the numbers their builders and classes held, one of each
// family of kind.
TEST_F(WeaponKindTemplatesTest, TheLoadedValuesEqualThePreviousLiterals) {
  // These numbers are independent of the table, so changing one of these fields in the table also
  // means changing it here, and in TheBuiltKindsCarryTheirRows where that test repeats it.
  const ValueCase values[] = {
      {"MagicArrow.shape.damage", [](const WeaponKindRows& r) { return r.magicArrow.shape.damage; }, 0.8f},
      {"MagicArrow.rotationTime", [](const WeaponKindRows& r) { return r.magicArrow.rotationTime; }, 1.2f},
      {"MagicArrow.activationRadius", [](const WeaponKindRows& r) { return r.magicArrow.activationRadius; },
       450},
      {"NyanCat.tapSpeedRatio", [](const WeaponKindRows& r) { return r.nyanCat.tapSpeedRatio; }, 2},
      {"Mjolnir.shape.bounciness", [](const WeaponKindRows& r) { return r.mjolnir.shape.bounciness; }, 0.2f},
      {"Mjolnir.shape.reactionValue", [](const WeaponKindRows& r) { return r.mjolnir.shape.reactionValue; },
       300},
      {"DubStepGrenade.blast.force", [](const WeaponKindRows& r) { return r.dubStepGrenade.blast.force; },
       0.6f},
      {"DubStepGrenade.reflectSpread", [](const WeaponKindRows& r) { return r.dubStepGrenade.reflectSpread; },
       0.31415927f},
      {"Trident.minForceFountain", [](const WeaponKindRows& r) { return r.trident.minForceFountain; }, 0.3f},
      {"Propeller.rotationDamage", [](const WeaponKindRows& r) { return r.propeller.rotationDamage; }, 0.4f},
      {"Lightsaber.blade.damage", [](const WeaponKindRows& r) { return r.lightsaber.blade.damage; }, 1.2f},
      {"Lightsaber.bladeShrink", [](const WeaponKindRows& r) { return r.lightsaber.bladeShrink; }, 0.05f},
      {"Card.blast.damage", [](const WeaponKindRows& r) { return r.card.blast.damage; }, 0.8f},
      {"EmittedTronDisk.damage", [](const WeaponKindRows& r) { return r.emittedTronDisk.damage; }, 0.6f},
      {"EmittedFire.damageInfo.damage",
       [](const WeaponKindRows& r) { return r.emittedFire.damageInfo.damage; }, 0.4f},
      {"EmittedFrozenShard.minSpeedRelativeDeviation",
       [](const WeaponKindRows& r) { return r.emittedFrozenShard.minSpeedRelativeDeviation; }, 0.85f},
      {"EmittedFrozenShard.maxSpeedRelativeDeviation",
       [](const WeaponKindRows& r) { return r.emittedFrozenShard.maxSpeedRelativeDeviation; }, 1.15f},
      {"Watermelon.blast.force", [](const WeaponKindRows& r) { return r.watermelon.blast.force; }, 0.8f},
      {"LoveArrow.emission.spreadAngle",
       [](const WeaponKindRows& r) { return r.loveArrow.emission.spreadAngle; }, 120},
      {"FrozenSpear.emission.velocity",
       [](const WeaponKindRows& r) { return r.frozenSpear.emission.velocity; }, -1},
      {"Gamepad.periodicalDamageInfo.duration",
       [](const WeaponKindRows& r) { return r.gamepad.periodicalDamageInfo.duration; }, 1.5f},
      {"Gamepad.turnExtraTime", [](const WeaponKindRows& r) { return r.gamepad.turnExtraTime; }, 0.2f},
      {"AlienProbe.shotsDelay", [](const WeaponKindRows& r) { return r.alienProbe.shotsDelay; }, 0.3f},
      {"AlienProbe.delayBetweenPeriodicalDamage",
       [](const WeaponKindRows& r) { return r.alienProbe.delayBetweenPeriodicalDamage; }, 0.1f},
      {"TurtleShell.tossSpeed", [](const WeaponKindRows& r) { return r.turtleShell.tossSpeed; }, 2500},
  };
  // The comparison is exact: a table value one float step away from the literal fails. EXPECT lets
  // the loop go on, so one run lists all the mismatches.
  for (const ValueCase& value : values) EXPECT_EQ(value.loaded(rows), value.before) << value.what;
  // Enumerations and texts do not fit the float of ValueCase and are compared on their own.
  EXPECT_EQ(rows.magicArrow.shape.launch, WeaponLaunchType::Bow);
  EXPECT_EQ(rows.mjolnir.shape.reaction, WeaponReaction::BowlDown);
  EXPECT_EQ(rows.loveArrow.emission.count, 3);
  EXPECT_EQ(rows.watermelon.blast.sound, "watermelon_explode");
}

// The built weapons carry their rows' numbers, down to the classes' own tuning fields.
TEST_F(WeaponKindTemplatesTest, TheBuiltKindsCarryTheirRows) {
  // The component is asked for by its concrete class, because the tuning fields checked below are
  // reached through that class and not through WeaponGeneral.
  auto* arrow =
      engine::Instantiate(WeaponTemplates().Get(WeaponType::MagicArrow))->GetComponent<MagicArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->rotationTime, 1.2f);
  EXPECT_EQ(arrow->velocityMoveCharacterUp, 700);
  auto* shell =
      engine::Instantiate(WeaponTemplates().Get(WeaponType::TurtleShell))->GetComponent<TurtleShell>();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->tossSpeed, 2500);
  EXPECT_EQ(shell->tossSpin, 5);
  auto* pad = engine::Instantiate(WeaponTemplates().Get(WeaponType::Gamepad))->GetComponent<WeaponGamepad>();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->turnExtraTime, 0.2f);
  EXPECT_EQ(pad->periodicalDamageInfo.damage, 0.3f);
  engine::GameObject* jelly = engine::Instantiate(WeaponTemplates().Get(WeaponType::Jellyfish));
  EXPECT_EQ(jelly->GetComponent<JellyFish>()->reflectionSpeed, 600);
  engine::GameObject* melon = engine::Instantiate(WeaponTemplates().Get(WeaponType::Watermelon));
  EXPECT_EQ(melon->GetComponent<ExplodeComponent>()->ExplodeRadius(), 300);
  engine::GameObject* love = engine::Instantiate(WeaponTemplates().Get(WeaponType::LoveArrow));
  auto* hearts = love->GetComponent<Emission>();
  ASSERT_NE(hearts, nullptr);
  // The row's emission.count of 3 arrives in the component as a list of three templates.
  EXPECT_EQ(hearts->emittedObjectsTemplates.size(), 3u);
  EXPECT_EQ(hearts->angle, 90);
  // Compared by identity: the emission must refer to the registered template itself, so the heart
  // has to be registered under exactly this name.
  EXPECT_EQ(hearts->emittedObjectsTemplates.front(), engine::Templates::Find("EmittedHeart"));
}

// One edit of the table's text and the error it must cause. `written` has to match the packaged
// text to the character, spaces included, and its first occurrence has to lie in the kind that
// `field` names, so reordering the rows can break a case.
struct BadCase {
  const char* what;
  const char* written;  // text of the packaged table, replaced by `bad`
  const char* bad;
  const char* field;                                      // as the error names it
  const char* value;                                      // as the error shows it
  std::function<bool(const WeaponKindRows&)> atDefaults;  // whether the faulty kind kept its defaults
};

// Replaces the first occurrence only: Replaced("a: 1.2, b", "1.2", "-5") finds the text at 3 and
// gives "a: -5, b". `text` is a copy, so the caller's table stays whole for the next case.
std::string Replaced(std::string text, std::string_view what, std::string_view with) {
  const size_t at = text.find(what);
  // An empty result tells the caller that the pattern is gone from the table. Without that signal
  // a case would read the unaltered text and test no fault.
  if (at == std::string::npos) return {};
  return text.replace(at, what.size(), with);
}

// A faulty value is one error naming the file, the field and the value; its kind is left whole
// at its defaults, and every other kind keeps its row.
TEST_F(WeaponKindTemplatesTest, ABadValueIsOneErrorAndLeavesItsKindAtItsDefaults) {
  // Damage and launch stay valid in each altered text that uses this check, so finding them at
  // their defaults shows that the whole row was dropped and not just the faulty field.
  const auto arrowAtDefaults = [](const WeaponKindRows& r) {
    return r.magicArrow.rotationTime == MagicArrowRow{}.rotationTime &&
           r.magicArrow.shape.damage == KindShape{}.damage && r.magicArrow.shape.launch == KindShape{}.launch;
  };
  // The packaged row has a count of 3, so a count of 0 tells the defaults from a loaded row.
  const auto loveAtDefaults = [](const WeaponKindRows& r) {
    return r.loveArrow.emission.count == 0 && r.loveArrow.shape.launch == WeaponLaunchType::Hand;
  };
  // Each edit leaves valid JSON, so the fault lies in a field and not in the parsing: the missing
  // field takes its comma along, and the unknown kind is inserted as a whole member before
  // "MagicArrow". That unknown kind has no row to fall back to defaults, so its last check is
  // simply true. Where the value is absent or an object, the error shows "{...}".
  const BadCase cases[] = {
      {"below its bounds", "\"rotationTime\": 1.2", "\"rotationTime\": -5", "MagicArrow.rotationTime", "-5",
       arrowAtDefaults},
      {"above its bounds", "\"activationRadius\": 450", "\"activationRadius\": 1e9",
       "MagicArrow.activationRadius", "1e9", arrowAtDefaults},
      {"another type", "\"rotationTime\": 1.2", "\"rotationTime\": \"fast\"", "MagicArrow.rotationTime",
       "\"fast\"", arrowAtDefaults},
      // The first arrow of the table is the love arrow.
      {"a nested field", "\"x\": 60,", "\"x\": 0,", "LoveArrow.shape.collider.x", "0", loveAtDefaults},
      {"no member of the enumeration", "\"launch\": \"Bow\"", "\"launch\": \"Sling\"",
       "LoveArrow.shape.launch", "\"Sling\"", loveAtDefaults},
      {"a missing field", "\"rotationTime\": 1.2,", "", "MagicArrow.rotationTime", "{...}", arrowAtDefaults},
      {"a field the kind lacks", "\"rotationTime\": 1.2", "\"rotationTime\": 1.2, \"rotationTme\": 1",
       "MagicArrow.rotationTme", "1", arrowAtDefaults},
      {"an unknown kind", "\"MagicArrow\": {", "\"Bazooka\": {}, \"MagicArrow\": {", "Bazooka", "{...}",
       [](const WeaponKindRows&) { return true; }},
  };
  const std::string table = PackagedTable();
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = Replaced(table, c.written, c.bad);
    ASSERT_FALSE(text.empty());
    // Fresh rows start each case at the defaults, and a fresh capture counts only the errors of
    // this case.
    WeaponKindRows read;
    engine::LogCapture log;
    EXPECT_FALSE(ReadWeaponKindRows(text, kFile, read));
    // ASSERT, because front() below needs at least one entry.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    const std::string& error = log.entries().front().text;
    EXPECT_NE(error.find(kFile), std::string::npos) << error;
    // The quotes demand the full path: an error that names only 'rotationTime', without its kind,
    // does not pass.
    EXPECT_NE(error.find(std::string("'") + c.field + "'"), std::string::npos) << error;
    // The value is looked for as the table writes it, so "1e9" must not turn into 1000000000 in
    // the message.
    EXPECT_NE(error.find(std::string(": ") + c.value), std::string::npos) << error;
    EXPECT_TRUE(c.atDefaults(read));
    // Two kinds that no case touches are compared with the unaltered rows, to show that one bad
    // kind does not reset its neighbours.
    EXPECT_EQ(read.mjolnir.shape.damage, rows.mjolnir.shape.damage);
    EXPECT_EQ(read.lightsaber.bladeShrink, rows.lightsaber.bladeShrink);
  }
}

// A kind the table has no row for keeps its defaults; the error names the missing row.
TEST_F(WeaponKindTemplatesTest, AMissingRowIsOneErrorNamingIt) {
  // The pattern includes the colon and brace, so it hits the key of the row and not the value
  // "Kunai" of a tutorialType. Renaming one key makes two faults: a row that is absent and a name
  // that is unknown.
  const std::string text = Replaced(PackagedTable(), "\"Kunai\": {", "\"NotKunai\": {");
  ASSERT_FALSE(text.empty());
  WeaponKindRows read;
  engine::LogCapture log;
  EXPECT_FALSE(ReadWeaponKindRows(text, kFile, read));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // the row it lacks, and the one it names wrongly
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'Kunai' is missing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'NotKunai' names no weapon kind"));
  // The numbers under the wrong name are not taken over, so Kunai stays at its defaults while Flag
  // keeps its row.
  EXPECT_EQ(read.kunai.shape.damage, KindShape{}.damage);
  EXPECT_EQ(read.flag.shape.damage, rows.flag.shape.damage);
}

// An empty `method` stands for a kind without any activation.
struct ActivationCase {
  WeaponType type;
  std::function<bool(WeaponGeneral*)> isKind;
  const char* method;  // the operation its activation fires
};

template <class Kind>
bool Is(WeaponGeneral* w) {
  // Null in gives null out, so an instance without WeaponGeneral is stopped by the ASSERT on
  // isKind.
  return dynamic_cast<Kind*>(w) != nullptr;
}

// Each kind is its class, of its type, off in the hand, with the activation its special needs.
TEST_F(WeaponKindTemplatesTest, EveryKindIsItsClassWithTheActivationOfItsSpecial) {
  const ActivationCase kinds[] = {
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
  for (const ActivationCase& kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind.type));
    engine::GameObject* go = engine::Instantiate(WeaponTemplates().Get(kind.type));
    ASSERT_NE(go, nullptr);
    auto* weapon = go->GetComponent<WeaponGeneral>();
    ASSERT_TRUE(kind.isKind(weapon));
    EXPECT_EQ(weapon->Type(), kind.type);
    // Needed before front() is read. The collider found there must still be off straight after the
    // weapon is built.
    ASSERT_FALSE(weapon->Colliders().empty());
    EXPECT_FALSE(weapon->Colliders().front().get()->enabled());
    EXPECT_GT(go->GetComponentsInChildren<WeaponDamage>().front()->damage, 0);
    const auto& activations = weapon->Activations();
    // Tests the first character only, so "" leads to the branch that demands an empty activation
    // list.
    if (*kind.method) {
      ASSERT_EQ(activations.size(), 1u);
      EXPECT_EQ(activations.front()->activateMethod, kind.method);
      // The activation has to call the weapon it belongs to, not the one of another instance.
      EXPECT_EQ(activations.front()->targetScript.get(), weapon);
    } else {
      EXPECT_TRUE(activations.empty());
    }
  }
}

// Each weapon with a tap special of its own names its first-use tutorial animation; every other
// weapon gets the aiming tutorial. A name the enumeration lacks is one error and its kind's defaults.
TEST_F(WeaponKindTemplatesTest, EachWeaponCarriesItsTutorialKindFromItsRow) {
  using TT = TutorialType;
  // The two enumerations do not share all their names: TronDisk, for one, maps to Disk.
  const std::pair<WeaponType, TT> kinds[] = {
      {WeaponType::Card, TT::Card},
      {WeaponType::Cat, TT::Cat},
      {WeaponType::TronDisk, TT::Disk},
      {WeaponType::FireworkArrow, TT::FireworkArrow},
      {WeaponType::Mjolnir, TT::Mjolnir},
      {WeaponType::Gamepad, TT::Gamepad},
      {WeaponType::Kunai, TT::Kunai},
      {WeaponType::AlienProbe, TT::AlienProbe},
      {WeaponType::Propeller, TT::Propeller},
      {WeaponType::Shovel, TT::Shovel},
      {WeaponType::FrozenSpear, TT::FrozenSpear},
      {WeaponType::MagicArrow, TT::MagicArrow},
      {WeaponType::Dog, TT::Dog},
      {WeaponType::NyanCat, TT::Aiming},
      {WeaponType::Chainsaw, TT::Aiming},
      {WeaponType::Hatchet, TT::Aiming},  // a plain weapon
  };
  for (const auto& [type, tutorial] : kinds) {
    SCOPED_TRACE(static_cast<int>(type));
    engine::GameObject* go = engine::Instantiate(WeaponTemplates().Get(type));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<WeaponGeneral>()->GetTutorialType(), tutorial);
  }

  // The pattern holds both the field and its value, so it alters the kunai's tutorial and no other
  // mention of the name.
  const std::string text = Replaced(PackagedTable(), "\"tutorialType\": \"Kunai\"", "\"tutorialType\": \"Ninja\"");
  ASSERT_FALSE(text.empty());
  WeaponKindRows read;
  engine::LogCapture log;
  EXPECT_FALSE(ReadWeaponKindRows(text, kFile, read));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Kunai.shape.tutorialType"));
  // Aiming is the default, so a kind with a faulty row falls back to the aiming tutorial; Dog
  // shows that the other rows were still read.
  EXPECT_EQ(read.kunai.shape.tutorialType, TT::Aiming);
  EXPECT_EQ(read.dog.shape.tutorialType, TT::Dog);
}

// The kinds that other weapons emit, and the axe, are found by name.
TEST_F(WeaponKindTemplatesTest, TheKindsOutsideTheRegistryAreFoundByName) {
  // The names must match the registered ones to the letter, so renaming a template means changing
  // it here too.
  for (const char* name : {"Axe", "EmittedCard", "EmittedTronDisk"}) {
    SCOPED_TRACE(name);
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find(name));
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<WeaponGeneral>(), nullptr);
  }
}

}  // namespace
