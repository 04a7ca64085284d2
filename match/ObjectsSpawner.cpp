/*
 * Turns template lists into live instances and keeps the player's character choices. Level
 * objects, weapons and fighters go through InstantiateHolding, which checks for the wanted
 * component, while birds and decals come back as plain game objects. A character choice is held
 * twice: as an index into charactersTemplates in memory and as a product id in the preferences.
 * The random picks share one stream, so for a given seed the order of the calls decides what each
 * of them gets.
 */
#include "match/ObjectsSpawner.h"

#include <string>

#include "combat/fighter/CharacterBase.h"
#include "combat/LevelObject.h"
#include "combat/weapon/WeaponGeneral.h"
#include "combat/weapon/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"

std::string ObjectsSpawner::LevelObjectTypeName(LevelObjectType type) {
  switch (type) {
    case LevelObjectType::None:
      return "None";
    case LevelObjectType::Character:
      return "Character";
    case LevelObjectType::Weapon:
      return "Weapon";
    case LevelObjectType::Bird:
      return "Bird";
    case LevelObjectType::Target:
      return "Target";
    case LevelObjectType::Apple:
      return "Apple";
    case LevelObjectType::AppleBoy:
      return "AppleBoy";
    case LevelObjectType::PowerUp:
      return "PowerUp";
    case LevelObjectType::AppleGreen:
      return "AppleGreen";
    case LevelObjectType::Lemon:
      return "Lemon";
    case LevelObjectType::Orange:
      return "Orange";
    case LevelObjectType::Pear:
      return "Pear";
    case LevelObjectType::Pineapple:
      return "Pineapple";
  }
  // A number outside the enum is shown as its digits, so the registry's error message still names
  // the key.
  return std::to_string(static_cast<int>(type));
}

void ObjectsSpawner::Init() {
  objectsMap.Build(objectsTemplates);
  weaponsMap.Build(weaponsTemplates);
}

// A lookup made before Init builds the registry itself; once it holds entries, lookups do not
// rebuild it.
const engine::TemplateRef& ObjectsSpawner::GetObject(LevelObjectType type) {
  if (objectsMap.size() == 0) objectsMap.Build(objectsTemplates);
  return objectsMap.Get(type);
}

LevelObject* ObjectsSpawner::CreateObject(LevelObjectType type) {
  return InstantiateHolding<LevelObject>(GetObject(type), "level object");
}

const engine::TemplateRef& ObjectsSpawner::GetWeapon(WeaponType type) {
  // Tested before the map: an empty configured list leads to the shared registry, never to
  // weaponsMap.
  if (weaponsTemplates.empty()) return WeaponTemplates().Get(type);
  if (weaponsMap.size() == 0) weaponsMap.Build(weaponsTemplates);
  return weaponsMap.Get(type);
}

WeaponGeneral* ObjectsSpawner::WeaponByType(WeaponType type) {
  return InstantiateHolding<WeaponGeneral>(GetWeapon(type), "weapon");
}

engine::TemplateRef ObjectsSpawner::GetBird() {
  if (birdsTemplates.empty()) return nullptr;
  return birdsTemplates[static_cast<size_t>(random.Range(0, static_cast<int>(birdsTemplates.size())))];
}

engine::GameObject* ObjectsSpawner::CreateBird() {
  engine::TemplateRef tmpl = GetBird();
  return tmpl ? engine::Instantiate(tmpl) : nullptr;
}

// Each candidate is instantiated first and asked afterwards, as the answer comes from the fighter
// itself; a rejected one is destroyed so that it does not stay in the scene. The draws are
// independent, so one template may come up several times within the 64.
CharacterBase* ObjectsSpawner::RandomAppleBoyCharacter() {
  // The authored data may hold no fighter that can stand as the apple boy: the draws are bounded.
  for (int i = 0; i < kAppleBoyDraws && !charactersTemplates.empty(); ++i) {
    const int index = random.Range(0, static_cast<int>(charactersTemplates.size()));
    CharacterBase* fighter = CreateCharacter(index);
    if (!fighter) continue;
    if (fighter->IsAvailableAsAppleBoy()) return fighter;
    engine::Object::Destroy(fighter->gameObject());
  }
  engine::Log::Error("ObjectsSpawner: no fighter may stand as the apple boy");
  return nullptr;
}

CharacterBase* ObjectsSpawner::CreateCharacter(int index) {
  if (index < 0 || index >= static_cast<int>(charactersTemplates.size())) return nullptr;
  return InstantiateHolding<CharacterBase>(charactersTemplates[static_cast<size_t>(index)], "fighter");
}

engine::GameObject* ObjectsSpawner::RandomGroundDecal() {
  if (groundDecals.empty()) return nullptr;
  const auto& tmpl =
      groundDecals[static_cast<size_t>(random.Range(0, static_cast<int>(groundDecals.size())))];
  return tmpl ? engine::Instantiate(tmpl) : nullptr;
}

// Templates are matched by name, since the catalogue entry gives a name and not a template. With
// templates named A, B, B, an entry for B gives 1.
int ObjectsSpawner::IndexOfCharacter(const ShopItemCharacter* character) const {
  if (!character || character->CharacterTemplate().empty()) return -1;
  for (size_t i = 0; i < charactersTemplates.size(); ++i)
    if (charactersTemplates[i] && charactersTemplates[i]->name == character->CharacterTemplate())
      return static_cast<int>(i);
  return -1;
}

void ObjectsSpawner::SetFirstSelectedCharacter(const ShopItemCharacter* character) {
  const int index = IndexOfCharacter(character);
  // This also covers a null character, for which IndexOfCharacter gives -1, so the ProductID call
  // below has an object to work on.
  if (index < 0) return;
  FirstSelectedCharacter = index;
  set_FirstSelectedCharacterID(character->ProductID());
}

void ObjectsSpawner::SetSecondSelectedCharacter(const ShopItemCharacter* character) {
  const int index = IndexOfCharacter(character);
  if (index < 0) return;
  SecondSelectedCharacter = index;
  set_SecondSelectedCharacterID(character->ProductID());
}

std::string ObjectsSpawner::FirstSelectedCharacterID() const {
  return CustomPlayerPrefs::GetString(LAST_FISRT_CHARACTER);
}
void ObjectsSpawner::set_FirstSelectedCharacterID(std::string_view id) {
  CustomPlayerPrefs::SetString(LAST_FISRT_CHARACTER, id, true);
}
std::string ObjectsSpawner::SecondSelectedCharacterID() const {
  return CustomPlayerPrefs::GetString(LAST_SECOND_CHARACTER);
}
void ObjectsSpawner::set_SecondSelectedCharacterID(std::string_view id) {
  CustomPlayerPrefs::SetString(LAST_SECOND_CHARACTER, id, true);
}
std::string ObjectsSpawner::BeforeTrySelectedCharacterID() const {
  return CustomPlayerPrefs::GetString(LAST_TRY_CHARACTER);
}
void ObjectsSpawner::set_BeforeTrySelectedCharacterID(std::string_view id) {
  CustomPlayerPrefs::SetString(LAST_TRY_CHARACTER, id, true);
}

const std::vector<ShopItemCharacter*>& ObjectsSpawner::Characters() {
  // The flag, not the list's size, records the request, so an empty answer is not asked for again.
  if (!charactersTaken) {
    charactersTaken = true;
    characters = ShopManager::Instance()->AvailableCharacters();
  }
  return characters;
}

// Searches the list as it was first taken: a character that becomes available later isn't found
// here.
ShopItemCharacter* ObjectsSpawner::ShopItemCharacterByID(std::string_view id) {
  for (ShopItemCharacter* character : Characters())
    if (character && character->ProductID() == id) return character;
  return nullptr;
}
