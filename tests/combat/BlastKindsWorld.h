// The duel for the exploding, emitting, sticking, hovering and sliding weapon kinds: the weapon
// world with an effects node, fighters that can burn, and contacts made by hand.
#pragma once

#include <string>
#include <vector>

#include "WeaponWorld.h"
#include "combat/weapon/WeaponActivation.h"
#include "engine/physics/Collision.h"
#include "fatalities/PeriodicalDamage.h"

namespace fighter_test {

class BlastKindsWorld : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    level->fxsTransform = engine::GameObject::Create("Effects", level->transform())->transform();
    groundObject = engine::GameObject::Find("Ground");
    ground = groundObject->GetComponent<ArenaGround>();
    groundCollider = groundObject->GetComponent<engine::BoxCollider>();
    AddKindSounds();
  }

  // The fighters' sounds and those of the kinds' specials, each a long silent clip.
  void AddKindSounds() {
    std::string config = kSoundConfig;
    const std::string items = R"("AudioItems": [)";
    config.insert(config.find(items) + items.size(),
                  R"({"Name": "trash_can_ground_hit_2", "subItems": [{}]},
                     {"Name": "joker_grenade_flying", "subItems": [{}]},)");
    SoundsManager* sounds = SoundsManager::Instance();
    ASSERT_TRUE(sounds->LoadConfiguration(config));
    for (const auto& category : sounds->AudioCategories)
      for (const auto& item : category->AudioItems)
        for (const auto& sub : item->subItems)
          sub->set_Clip(
              engine::AudioClip::FromSamples(item->Name, std::vector<int16_t>(8000 * 30, 0), 1, 8000));
  }

  // Fighters that can take damage over time (plain ticks for each kind).
  void AddParts(engine::GameObject& root, Character& fighter) override {
    WeaponWorld::AddParts(root, fighter);
    std::vector<engine::TemplateRef> kinds;
    for (PeriodicalDamageType type :
         {PeriodicalDamageType::Fire, PeriodicalDamageType::Acid, PeriodicalDamageType::Electricity,
          PeriodicalDamageType::AlienProbeFire})
      kinds.push_back(engine::MakeTemplate(
          "Damage", [type](engine::GameObject& go) { go.AddComponent<PeriodicalDamage>()->type = type; }));
    fighter.damageHandlerTemplate = engine::MakeTemplate("Handler", [kinds](engine::GameObject& go) {
      auto* handler = go.AddComponent<CharacterDamageHandler>();
      for (const engine::TemplateRef& kind : kinds) {
        engine::GameObject* copy = engine::Instantiate(kind, go.transform());
        copy->SetActive(false);
        handler->periodicalDamageTemplates.emplace_back(copy->GetComponent<PeriodicalDamage>());
      }
    });
  }

  template <class Kind>
  Kind* ArmKind(WeaponType type) {
    auto* weapon = dynamic_cast<Kind*>(Arm(type));
    EXPECT_NE(weapon, nullptr);
    return weapon;
  }

  // A contact of the weapon's first collider with `other` at `point`, as the physics reports it.
  static engine::Collision Contact(WeaponGeneral& weapon, engine::Collider* other, engine::Vector3 point) {
    engine::Collision c;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    c.contacts.push_back({point, {0, 1, 0}, weapon.Colliders().front().get(), other, 0});
    return c;
  }
  engine::Collision GroundContact(WeaponGeneral& weapon, float x) {
    return Contact(weapon, groundCollider, {x, 0, 0});
  }
  // The hit record of a contact with the ground at x.
  CollisionInfo GroundHit(WeaponGeneral& weapon, float x) {
    CollisionInfo hit;
    hit.collider = weapon.Colliders().front();
    hit.otherCollider = groundCollider;
    hit.position = {x, 0, 0};
    hit.speedRatio = weapon.Velocity().magnitude() / weapon.MaxSpeed();
    return hit;
  }

  bool HasActivation(WeaponGeneral& weapon, WeaponActivationType type) {
    for (const auto& a : weapon.Activations())
      if (a && a->Type() == type) return true;
    return false;
  }

  // The open turn actions come back to zero and stay there.
  void ExpectTurnActionsSettle(float maxSeconds = 15) {
    ASSERT_GE(SecondsUntil([&] { return level->TurnActiveActions() == 0; }, maxSeconds), 0)
        << "still open: " << level->TurnActiveActions();
    Steps(10);
    EXPECT_EQ(level->TurnActiveActions(), 0);
  }

  engine::GameObject* groundObject = nullptr;
  ArenaGround* ground = nullptr;
  engine::Collider* groundCollider = nullptr;
};

}  // namespace fighter_test
