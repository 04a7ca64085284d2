/*
 * Builds weapons, fatalities and emitted or falling objects from the registered templates and
 * checks the parts combat relies on, such as type, launch kind, colliders and picture. Templates
 * are reached by weapon type through WeaponTemplates and by name through engine::Templates. Tests
 * that judge the log start the capture just before the registration they examine. The last test
 * swaps in a content folder that lacks one picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/weapon/WeaponColliders.h"
#include "combat/weapon/WeaponGeneral.h"
#include "combat/weapon/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/resources/Resources.h"
#include "fatalities/Fatalities.h"
#include "fatalities/FatalityBase.h"
#include "fatalities/FatalityBreak.h"
#include "support/TestWorld.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponFatalities.h"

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
    // Get throws for a type without a template, so an unregistered kind ends the test here and no
    // null reaches Instantiate.
    engine::GameObject* go = engine::Instantiate(WeaponTemplates().Get(type));
    ASSERT_NE(go, nullptr);
    auto* weapon = go->GetComponent<WeaponGeneral>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Type(), type);
    EXPECT_EQ(weapon->LaunchType(),
              type == WeaponType::Arrow ? WeaponLaunchType::Bow : WeaponLaunchType::Hand);
    // Exactly one, which also makes front() valid on the next line.
    ASSERT_EQ(weapon->Colliders().size(), 1u);
    EXPECT_FALSE(weapon->Colliders().front().get()->enabled());  // in the hand
    EXPECT_GT(go->GetComponentsInChildren<WeaponDamage>().front()->damage, 0);
    EXPECT_EQ(go->GetComponentsInChildren<WeaponCollider>().size(), 1u);
    const auto sprites = go->GetComponentsInChildren<engine::vorlSprite>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_NE(sprites.front()->Collection(), nullptr);
    // Compares the templates themselves: looking one up by its own name must lead back to it, so a
    // name taken over by another template fails.
    EXPECT_EQ(engine::Templates::Find(WeaponTemplates().Get(type)->name), WeaponTemplates().Get(type));
  }
}

TEST_F(CombatTemplatesTest, AWeaponWithoutATemplateIsAFaultOfTheData) {
  RegisterGameTemplates();
  // Only the second registration is captured: repeating it on a filled registry must log no error.
  engine::LogCapture log;
  RegisterGameTemplates();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Get throws when the type has no template, while Find answers with null, so a caller that can
  // do without one asks Find.
  EXPECT_THROW(WeaponTemplates().Get(WeaponType::None), std::runtime_error);
  EXPECT_EQ(WeaponTemplates().Find(WeaponType::None), nullptr);
}

// Whether the object shows a picture and has a collider.
void ExpectPictureAndCollider(const engine::GameObject& go) {
  const auto sprites = go.GetComponentsInChildren<engine::vorlSprite>();
  // Guards front() below. A failed ASSERT returns from this helper only, and the caller goes on
  // with its next object.
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_NE(sprites.front()->Collection(), nullptr);
  EXPECT_FALSE(go.GetComponentsInChildren<engine::Collider>(true).empty());
}

// The template of a weapon type: from the weapon registry, the emitted heart by its name.
engine::TemplateRef TemplateOf(WeaponType type) {
  if (type == WeaponType::EmittedHeart) return engine::Templates::Find("EmittedHeart");
  const engine::TemplateRef* found = WeaponTemplates().Find(type);
  // Find gives a pointer to the stored reference; a null pointer becomes an empty TemplateRef,
  // which the caller checks before instantiating.
  return found ? *found : nullptr;
}

TEST_F(CombatTemplatesTest, EveryWeaponTypeBuildsWithItsPictureAndColliderAndHasAFatalityInTheFightersList) {
  engine::LogCapture log;
  ASSERT_TRUE(RegisterGameTemplates());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // The fatalities every fighter's manager gets, by weapon.
  const engine::TemplateRef listTemplate = engine::Templates::Find(WeaponFatalityList::kListTemplate);
  ASSERT_NE(listTemplate, nullptr);
  // Grouped by the weapon each fatality reports. The order of the template list is kept within a
  // group, which matters because the limb check below looks at the first entry.
  std::map<WeaponType, std::vector<FatalityBase*>> fatalities;
  for (const engine::TemplateRef& t :
       engine::Instantiate(listTemplate)->GetComponent<Fatalities>()->fatalityTemplates) {
    auto* fatality = engine::Instantiate(t)->GetComponent<FatalityBase>();
    ASSERT_NE(fatality, nullptr) << t->name;
    EXPECT_GT(fatality->time, 0) << t->name;
    fatalities[fatality->TypeWeapon()].push_back(fatality);
  }

  // The cutting kinds and the plain blades break off the limb they hit.
  const WeaponType breaking[] = {WeaponType::Sword,    WeaponType::Chainsaw,  WeaponType::Lightsaber,
                                 WeaponType::TronDisk, WeaponType::Propeller, WeaponType::Hatchet};
  for (int i = 1; i < kWeaponTypeCount; ++i) {
    const auto type = static_cast<WeaponType>(i);
    SCOPED_TRACE(i);
    const engine::TemplateRef tmpl = TemplateOf(type);
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* go = engine::Instantiate(tmpl);
    auto* weapon = go->GetComponent<WeaponGeneral>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Type(), type);
    // Every weapon leaves the hand or the bow: a weapon of no launch kind is never thrown.
    const bool bow = type == WeaponType::Arrow || type == WeaponType::MagicArrow ||
                     type == WeaponType::FireworkArrow || type == WeaponType::LoveArrow;
    EXPECT_EQ(weapon->LaunchType(), bow ? WeaponLaunchType::Bow : WeaponLaunchType::Hand);
    EXPECT_FALSE(weapon->Colliders().empty());
    ExpectPictureAndCollider(*go);
    // operator[] inserts an empty list for a weapon without a fatality, so a gap fails here before
    // front() is called on it.
    ASSERT_FALSE(fatalities[type].empty());
    if (std::ranges::find(breaking, type) != std::end(breaking)) {
      // The cast gives null unless the fatality is a FatalityBreak or derived from it. Kinds
      // outside the breaking list are not checked for their class.
      EXPECT_NE(dynamic_cast<FatalityBreak*>(fatalities[type].front()), nullptr);
    }
  }
  // The emitted pieces, the cutting axe and the objects that fall on finished fighters.
  for (const char* name : {"EmittedCard", "EmittedTronDisk", "EmittedFrozenShard", "EmittedAcidPart",
                           "EmittedFire", "EmittedMolotovFire", "Axe", "FallingMjolnir", "FallingFlag"}) {
    SCOPED_TRACE(name);
    const engine::TemplateRef tmpl = engine::Templates::Find(name);
    ASSERT_NE(tmpl, nullptr);
    ExpectPictureAndCollider(*engine::Instantiate(tmpl));
  }
}

TEST_F(CombatTemplatesTest, AMissingKindPictureIsOneErrorNamingItAndTheKindBuildsWithout) {
  namespace fs = std::filesystem;
  const fs::path root = world.folder() / "content";
  fs::create_directories(root / "resources");
  // Without the recursive option only the files directly in the folder are copied. The fighters
  // are left out, so their missing roster logs an error of its own.
  fs::copy(fs::path(THROWDOWN_CONTENT_DIR) / "resources" / "weapons", root / "resources" / "weapons");
  fs::remove(root / "resources" / "weapons" / "mjolnir.png");
  engine::Resources::SetContentRoot(root);

  engine::LogCapture log;
  EXPECT_FALSE(RegisterGameTemplates());
  // Counts just the errors that mention the picture, because the absent fighters add others. Zero
  // would mean the loss went unreported, two that it was reported twice.
  int mentions = 0;
  for (const engine::LogEntry& entry : log.entries())
    if (entry.level == engine::LogLevel::Error && entry.text.find("mjolnir") != std::string::npos) ++mentions;
  EXPECT_EQ(mentions, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "weapons/mjolnir.png"));
  engine::GameObject* hammer = engine::Instantiate(WeaponTemplates().Get(WeaponType::Mjolnir));
  // The kind stays registered without its picture: it has no sprite at all, yet keeps its
  // colliders.
  EXPECT_TRUE(hammer->GetComponentsInChildren<engine::vorlSprite>().empty());
  EXPECT_FALSE(hammer->GetComponent<WeaponGeneral>()->Colliders().empty());
  // A weapon whose picture is present still builds in full, so the loss stays with the one kind.
  ExpectPictureAndCollider(*engine::Instantiate(WeaponTemplates().Get(WeaponType::Shovel)));
}

}  // namespace
