// Makes the objects of a match from their templates: level objects by type, weapons by type,
// fighters by index, birds and ground decals; and remembers the two fighters the player chose for
// the next match (kept in the preferences store across launches). Weapons and objects are never
// pooled: every call makes a new instance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combat/LevelObjectType.h"
#include "combat/weapon/WeaponTemplates.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "foundation/core/TemplateRegistry.h"

class CharacterBase;
class LevelObject;
class ShopItemCharacter;
class WeaponGeneral;

// A new instance of the template, as its component T; null without template, and null (logged,
// the instance destroyed) when the template holds no T.
template <class T>
T* InstantiateHolding(const engine::TemplateRef& tmpl, std::string_view kind,
                      engine::Transform* parent = nullptr) {
  engine::GameObject* object = tmpl ? engine::Instantiate(tmpl, parent) : nullptr;
  if (!object) return nullptr;
  T* component = object->GetComponent<T>();
  if (!component) {
    engine::Log::Error("the template ", tmpl->name, " holds no ", kind);
    engine::Object::Destroy(object);
  }
  return component;
}

class ObjectsSpawner : public engine::Behaviour {
 public:
  static constexpr std::string_view LAST_FISRT_CHARACTER = "First_Character";
  static constexpr std::string_view LAST_SECOND_CHARACTER = "Second_Character";
  static constexpr std::string_view LAST_TRY_CHARACTER = "Try_Character";
  // Draws of a fighter that may stand as the apple boy before giving up (logged).
  static constexpr int kAppleBoyDraws = 64;

  // Configured. An empty weapon list takes the game's weapon registry.
  std::vector<TemplateRegistry<LevelObjectType>::Entry> objectsTemplates;
  std::vector<TemplateRegistry<WeaponType>::Entry> weaponsTemplates;
  std::vector<engine::TemplateRef> charactersTemplates;
  std::vector<engine::TemplateRef> birdsTemplates;
  std::vector<engine::TemplateRef> groundDecals;

  int FirstSelectedCharacter = 0;
  int SecondSelectedCharacter = 0;

  // Builds the object registry, then the weapon registry (each once).
  void Init();
  // The key's template; a key without one throws "Missing ... with TYPE : <name>".
  const engine::TemplateRef& GetObject(LevelObjectType type);
  LevelObject* CreateObject(LevelObjectType type);
  const engine::TemplateRef& GetWeapon(WeaponType type);
  WeaponGeneral* WeaponByType(WeaponType type);

  // A random bird template; null without one.
  engine::TemplateRef GetBird();
  engine::GameObject* CreateBird();
  // A random fighter that may stand as the apple boy; null when none is found.
  CharacterBase* RandomAppleBoyCharacter();
  // The fighter of template `index`; null for an index out of range.
  CharacterBase* CreateCharacter(int index);
  engine::GameObject* RandomGroundDecal();

  // The first index whose template is the entry's fighter, stored with the entry's id; an entry
  // without a fighter template in the list changes nothing.
  void SetFirstSelectedCharacter(const ShopItemCharacter* character);
  void SetSecondSelectedCharacter(const ShopItemCharacter* character);
  std::string FirstSelectedCharacterID() const;
  void set_FirstSelectedCharacterID(std::string_view id);
  std::string SecondSelectedCharacterID() const;
  void set_SecondSelectedCharacterID(std::string_view id);
  std::string BeforeTrySelectedCharacterID() const;
  void set_BeforeTrySelectedCharacterID(std::string_view id);

  // The available catalogue characters, taken once.
  const std::vector<ShopItemCharacter*>& Characters();
  ShopItemCharacter* ShopItemCharacterByID(std::string_view id);

  static std::string LevelObjectTypeName(LevelObjectType type);

  // The spawner's random stream, seeded by the match.
  void Seed(std::uint32_t seed) { random.Seed(seed); }
  // A uniform draw in [0, count) from that stream.
  int RandomIndex(int count) { return count > 0 ? random.Range(0, count) : 0; }

 private:
  int IndexOfCharacter(const ShopItemCharacter* character) const;

  TemplateRegistry<LevelObjectType> objectsMap{"Duplicate object type",
                                               "Missing object with TYPE : ", &LevelObjectTypeName};
  TemplateRegistry<WeaponType> weaponsMap{"Duplicate weapon type",
                                          "Missing weapon with TYPE : ", &WeaponTypeName};
  std::vector<ShopItemCharacter*> characters;
  bool charactersTaken = false;
  engine::RandomGenerator random{0x5B0Au};
};
