/*
 * Turns the catalogue text into live character and pack objects and answers questions about them.
 * Awake loads the text and LoadCatalogue parses it into plain records, creates the objects under
 * this manager and applies the fixed adjustments. The queries then work on two lists of raw
 * pointers, built on first use from availibleInApps and dropped by Clear. Ownership is not held
 * here: it is read from the profile through each item.
 */
#include "profile/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "foundation/data/Json.h"
#include "profile/GUICharacter.h"
#include "profile/ProfilePrefs.h"
#include "profile/StatisticsManager.h"

namespace {
// One entry of the catalogue file; "kind" tells a character from a pack.
struct CatalogueEntry {
  std::string kind = "character";
  std::string shopItemID;
  bool defaultCharacter = false;
  std::string localizedName;
  std::string localizedDescription;
  std::string localizedWeaponDescription;
  std::string weaponIconName;
  std::string characterTemplate;
  std::string guiCharacter;
  // LoadCatalogue copies this over the equal default in ShopItemCharacter, so for a loaded entry
  // the value here decides.
  int priceCoins = 500;
  bool isPremium = false;
  bool isDailySpecialGift = false;
  bool isVideoSpecialGift = false;
  bool isWithoutRoulette = false;
  bool isMultiplayerWinsGift = false;
  std::vector<std::string> characters;  // a pack's members by id
  MicroachievementType achievementType = MicroachievementType::None;

  // Built once, on the first call. The strings are the keys of the catalogue file; a new key needs
  // a member, a Field line here and a copy in LoadCatalogue, or it never reaches the item.
  static const JsonRecordInfo& JsonDescription() {
    using E = CatalogueEntry;
    static const JsonRecordInfo info =
        JsonRecord<E>("CatalogueEntry")
            .Field("kind", &E::kind)
            .Field("shopItemID", &E::shopItemID)
            .Field("defaultCharacter", &E::defaultCharacter)
            .Field("localizedName", &E::localizedName)
            .Field("localizedDescription", &E::localizedDescription)
            .Field("localizedWeaponDescription", &E::localizedWeaponDescription)
            .Field("weaponIconName", &E::weaponIconName)
            .Field("characterTemplate", &E::characterTemplate)
            .Field("guiCharacter", &E::guiCharacter)
            .Field("priceCoins", &E::priceCoins, JsonFieldOptions::AtLeast(0))
            .Field("isPremium", &E::isPremium)
            .Field("isDailySpecialGift", &E::isDailySpecialGift)
            .Field("isVideoSpecialGift", &E::isVideoSpecialGift)
            .Field("isWithoutRoulette", &E::isWithoutRoulette)
            .Field("isMultiplayerWinsGift", &E::isMultiplayerWinsGift)
            .Field("characters", &E::characters)
            .Field("achievementType", &E::achievementType)
            .Build();
    return info;
  }
};

// The top level of the catalogue: the entries in shop order, and the easy opponents given as ids
// of characters among those entries.
struct CatalogueFile {
  std::vector<CatalogueEntry> availibleInApps;
  std::vector<std::string> easyCharacters;

  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info = JsonRecord<CatalogueFile>("CatalogueFile")
                                           .Field("availibleInApps", &CatalogueFile::availibleInApps)
                                           .Field("easyCharacters", &CatalogueFile::easyCharacters)
                                           .Build();
    return info;
  }
};
}  // namespace

void ShopManager::Awake() {
  SceneSingleton<ShopManager>::Awake();
  std::optional<std::string> text = engine::Resources::LoadText(catalogueResource);
  if (!text) {
    engine::Log::Error("ShopManager: the catalogue '", catalogueResource, "' is missing; the shop is empty");
  } else {
    LoadCatalogue(*text);
  }
}

// The cached lists hold raw pointers to the destroyed items, so they must be reset together with
// the references. An item may already have been destroyed elsewhere, hence the alive test.
void ShopManager::Clear() {
  for (const engine::Ref<ShopItem>& item : availibleInApps) {
    if (item.alive()) engine::Object::Destroy(item->gameObject());
  }
  availibleInApps.clear();
  easyCharacters.clear();
  availableCharacters.reset();
  availablePacks.reset();
}

// Works in two passes over the entries: the first creates the characters, the second fills
// availibleInApps in file order and links the packs. Item pointers obtained before this call must
// not be used after it, because the old items are destroyed first.
bool ShopManager::LoadCatalogue(std::string_view jsonText) {
  Clear();
  CatalogueFile file;
  if (!Json::ReadContent(jsonText, file, catalogueResource)) {
    engine::Log::Error("ShopManager: the catalogue could not be read; the shop is empty");
    return false;
  }
  std::vector<ShopItemCharacter*> characters;
  // The first match wins, so when two characters share an id, packs and easy opponents get the
  // earlier one.
  auto findCharacter = [&characters](const std::string& id) -> ShopItemCharacter* {
    for (ShopItemCharacter* c : characters) {
      if (c->shopItemID == id) return c;
    }
    return nullptr;
  };
  // Characters first, so packs may name characters listed after them.
  for (const CatalogueEntry& entry : file.availibleInApps) {
    // Packs and unknown kinds wait for the second pass, which also logs the unknown ones.
    if (entry.kind != "character") continue;
    engine::GameObject* go = engine::GameObject::Create(entry.shopItemID, transform());
    auto* c = go->AddComponent<ShopItemCharacter>();
    c->shopItemID = entry.shopItemID;
    c->defaultCharacter = entry.defaultCharacter;
    c->localizedName = entry.localizedName;
    c->localizedDescription = entry.localizedDescription;
    c->localizedWeaponDescription = entry.localizedWeaponDescription;
    c->weaponIconName = entry.weaponIconName;
    c->characterTemplate = entry.characterTemplate;
    c->guiCharacter = entry.guiCharacter;
    c->priceCoins = entry.priceCoins;
    c->isPremium = entry.isPremium;
    c->isDailySpecialGift = entry.isDailySpecialGift;
    c->isVideoSpecialGift = entry.isVideoSpecialGift;
    c->isWithoutRoulette = entry.isWithoutRoulette;
    c->isMultiplayerWinsGift = entry.isMultiplayerWinsGift;
    // The character carries its menu presentation, when the templates hold it.
    if (const engine::TemplateRef look = engine::Templates::Find(entry.guiCharacter)) {
      if (engine::GameObject* made = engine::Instantiate(look, go->transform())) {
        // The presentation needs the way back to its character; a template without a GUICharacter
        // is still instantiated, just not linked.
        if (auto* presentation = made->GetComponent<GUICharacter>()) presentation->shopItem = c;
      }
    }
    characters.push_back(c);
  }
  // Steps through the created characters in parallel with the entries. For character A, pack P,
  // character B, the first pass made {A, B}; this one appends A (index 0), P, then B (index 1).
  // Both passes must therefore pick characters by the same test, or the index would drift from its
  // entry.
  size_t nextCharacter = 0;
  for (const CatalogueEntry& entry : file.availibleInApps) {
    if (entry.kind == "character") {
      availibleInApps.emplace_back(characters[nextCharacter++]);
    } else if (entry.kind == "pack") {
      engine::GameObject* go = engine::GameObject::Create(entry.shopItemID, transform());
      auto* pack = go->AddComponent<ShopItemPack>();
      pack->shopItemID = entry.shopItemID;
      pack->localizedDescription = entry.localizedDescription;
      pack->achievementType = entry.achievementType;
      for (const std::string& id : entry.characters) {
        // An unknown id costs the pack only that member; the pack itself stays in the catalogue.
        if (ShopItemCharacter* member = findCharacter(id)) {
          pack->characters.emplace_back(member);
        } else {
          engine::Log::Error("ShopManager: pack '", entry.shopItemID, "' names no character '", id, "'");
        }
      }
      availibleInApps.emplace_back(pack);
    } else {
      engine::Log::Error("ShopManager: catalogue entry '", entry.shopItemID, "' has an unknown kind '",
                         entry.kind, "'");
    }
  }
  for (const std::string& id : file.easyCharacters) {
    if (ShopItemCharacter* c = findCharacter(id)) {
      easyCharacters.emplace_back(c);
    } else {
      engine::Log::Error("ShopManager: easy opponent '", id, "' is not in the catalogue");
    }
  }
  // Comes last because it searches availibleInApps, which is complete only now.
  AdjustEntries();
  return true;
}

// Overrides two entries whatever the catalogue says. "claus" stops being a multiplayer wins gift,
// so that flag no longer keeps it out of the coin shop. Each loop ends at the first entry with the
// id, and a catalogue without it is left as it was.
void ShopManager::AdjustEntries() {
  for (const engine::Ref<ShopItem>& item : availibleInApps) {
    if (auto* c = dynamic_cast<ShopItemCharacter*>(item.get()); c && c->shopItemID == "claus") {
      c->isMultiplayerWinsGift = false;
      break;
    }
  }
  for (const engine::Ref<ShopItem>& item : availibleInApps) {
    if (auto* c = dynamic_cast<ShopItemCharacter*>(item.get()); c && c->shopItemID == "robinhood") {
      // Only the fighter changes. The menu presentation was already made from guiCharacter and
      // stays. AvailableWeapons looks up characterTemplate, so it follows the new fighter.
      if (!newRobinHoodTemplate.empty()) c->characterTemplate = newRobinHoodTemplate;
      break;
    }
  }
}

// An unset optional means not built yet, which differs from an empty list. Packs take no index:
// character, pack, character gives indexes 0 and 1. Saved defeated-character bits rely on this
// order, so moving or inserting a character in the catalogue changes whom the old bits mean. The
// returned reference holds only until the catalogue is reloaded.
const std::vector<ShopItemCharacter*>& ShopManager::AvailableCharacters() {
  if (!availableCharacters) {
    availableCharacters.emplace();
    for (const engine::Ref<ShopItem>& item : availibleInApps) {
      if (auto* c = dynamic_cast<ShopItemCharacter*>(item.get())) availableCharacters->push_back(c);
    }
  }
  return *availableCharacters;
}

const std::vector<ShopItemPack*>& ShopManager::AvailablePacks() {
  if (!availablePacks) {
    availablePacks.emplace();
    for (const engine::Ref<ShopItem>& item : availibleInApps) {
      if (auto* p = dynamic_cast<ShopItemPack*>(item.get())) availablePacks->push_back(p);
    }
  }
  return *availablePacks;
}

// Counts stored flags only, so a default or lent character without its own flag is left out;
// UnlockedCharacters includes those.
std::vector<ShopItemCharacter*> ShopManager::BoughtCharacters() {
  std::vector<ShopItemCharacter*> list;
  for (ShopItemCharacter* c : AvailableCharacters()) {
    if (c->Bought()) list.push_back(c);
  }
  return list;
}

std::vector<ShopItemCharacter*> ShopManager::UnlockedCharacters() {
  std::vector<ShopItemCharacter*> list;
  for (ShopItemCharacter* c : AvailableCharacters()) {
    if (c->Availible()) list.push_back(c);
  }
  return list;
}

// Characters whose template has no known weapon are skipped, so indexes here need not match
// UnlockedCharacters. A weapon shared by two characters appears twice.
std::vector<WeaponType> ShopManager::AvailableWeapons() {
  std::vector<WeaponType> list;
  for (ShopItemCharacter* c : UnlockedCharacters()) {
    if (auto it = firstWeapons.find(c->characterTemplate); it != firstWeapons.end())
      list.push_back(it->second);
  }
  return list;
}

// Tells whether at least one character still for sale is within reach of the stored coins plus
// additionalCoins. With 300 stored and 200 additional, the budget is 500 and a character priced
// 500 counts.
bool ShopManager::IsCoinsEnoughForPurchase(int additionalCoins) {
  // Widened before adding, since the two ints may sum past the int range.
  const long long budget =
      static_cast<long long>(profile_prefs::ReadInt(StatisticsManager::kCoinsKey)) + additionalCoins;
  for (ShopItemCharacter* c : AvailableCharacters()) {
    // A default character is never for sale, though it is not marked bought.
    if (c->Bought() || c->defaultCharacter || c->isPremium || c->isDailySpecialGift ||
        c->isVideoSpecialGift || c->isMultiplayerWinsGift) {
      continue;
    }
    if (c->priceCoins <= budget) return true;
  }
  return false;
}

// Compares the bare shopItemID, not the prefixed ProductID, and does not look at packs.
ShopItemCharacter* ShopManager::CharacterByID(std::string_view shopItemID) {
  for (ShopItemCharacter* c : AvailableCharacters()) {
    if (c->shopItemID == shopItemID) return c;
  }
  return nullptr;
}

bool ShopManager::NoAdsBought() { return profile_prefs::ReadBool(kNoAdsBoughtKey); }
void ShopManager::set_NoAdsBought(bool value) { profile_prefs::WriteBool(kNoAdsBoughtKey, value); }
