// The catalogue: every character and pack the player can own, in catalogue order, read from the
// authored data file when the manager is created. A character's index in AvailableCharacters is
// its catalogue index (the defeated-characters bit set uses it).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/SceneSingleton.h"
#include "profile/ShopItem.h"

enum class WeaponType : int;  // defined with the weapons

class ShopManager : public SceneSingleton<ShopManager> {
 public:
  static constexpr std::string_view kCatalogueResource = "profile/catalogue.json";
  static constexpr std::string_view kNoAdsBoughtKey = "no_ads_bought";

  // The catalogue file to read when the manager is created (tests point it elsewhere).
  static inline std::string catalogueResource{kCatalogueResource};
  // The first weapon of each fighter template's weapon list, written by the templates when they
  // register the fighters; a fighter not in it has none known.
  static inline std::map<std::string, WeaponType, std::less<>> firstWeapons;
  // The publisher's fighter for the "robinhood" entry, written before the catalogue is read by the
  // holder of the publisher's templates; empty: the entry keeps its own.
  static inline std::string newRobinHoodTemplate;

  std::vector<engine::Ref<ShopItem>> availibleInApps;
  std::vector<engine::Ref<ShopItemCharacter>> easyCharacters;

  void Awake() override;

  // Replaces the catalogue with the entries of a catalogue text; false (logged, catalogue empty)
  // when the text is no catalogue.
  bool LoadCatalogue(std::string_view jsonText);

  const std::vector<engine::Ref<ShopItem>>& AvailableInApps() const { return availibleInApps; }
  const std::vector<engine::Ref<ShopItemCharacter>>& EasyCharacters() const { return easyCharacters; }
  const std::vector<ShopItemCharacter*>& AvailableCharacters();
  const std::vector<ShopItemPack*>& AvailablePacks();
  std::vector<ShopItemCharacter*> BoughtCharacters();
  std::vector<ShopItemCharacter*> UnlockedCharacters();
  std::vector<WeaponType> AvailableWeapons();
  bool IsCoinsEnoughForPurchase(int additionalCoins);
  // The catalogue character with that id, or null.
  ShopItemCharacter* CharacterByID(std::string_view shopItemID);

  static bool NoAdsBought();
  static void set_NoAdsBought(bool value);

 private:
  void Clear();
  void AdjustEntries();

  std::optional<std::vector<ShopItemCharacter*>> availableCharacters;
  std::optional<std::vector<ShopItemPack*>> availablePacks;
};
