// Catalogue entries: a character (a fighter with its weapon) or a pack of characters. Ownership is
// one stored flag per entry under its ProductID, which is also the character's id everywhere else
// (selection, last character, tournament, online messages, cloud save).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "profile/MicroachievementType.h"

class ShopItem : public engine::Behaviour {
 public:
  static constexpr std::string_view kProductPrefix = "com.velaquintor.fletchgard.iap.";

  std::string shopItemID;

  const std::string& ShopItemID() const { return shopItemID; }
  std::string ProductID() const { return std::string(kProductPrefix) + shopItemID; }
  bool Bought() const;
  // Grants the entry: owned flag saved, cloud save asked, optional "roulette_win", coin-purchase
  // reminder count back to 0.
  virtual void OpenShopItem(bool isPlayHappySound);
};

class ShopItemCharacter : public ShopItem {
 public:
  bool defaultCharacter = false;
  std::string localizedName;
  std::string localizedDescription;
  std::string localizedWeaponDescription;
  std::string weaponIconName;
  std::string characterTemplate;  // name of the fighter template
  std::string guiCharacter;       // name of the menu presentation
  int priceCoins = 500;
  bool isPremium = false;
  bool isDailySpecialGift = false;
  bool isVideoSpecialGift = false;
  bool isWithoutRoulette = false;
  bool isMultiplayerWinsGift = false;
  bool isTryCharacter = false;  // run time only: lent by the try-character offer

  std::string LocalizedName() const;
  std::string LocalizedDescription() const;
  std::string LocalizedWeaponDescription() const;
  const std::string& WeaponIconName() const { return weaponIconName; }
  const std::string& CharacterTemplate() const { return characterTemplate; }
  void set_CharacterTemplate(std::string name) { characterTemplate = std::move(name); }
  const std::string& GUICharacter() const { return guiCharacter; }
  int PriceCoins() const { return priceCoins; }
  std::string PriceCoinsString() const { return std::to_string(priceCoins); }
  bool IsPremium() const { return isPremium; }
  bool IsTry() const { return isTryCharacter; }
  void set_IsTry(bool value) { isTryCharacter = value; }
  bool IsDailySpecialGift() const { return isDailySpecialGift; }
  bool IsVideoSpecialGift() const { return isVideoSpecialGift; }
  bool IsWithoutRoulette() const { return isWithoutRoulette; }
  bool IsMultiplayerWinsGift() const { return isMultiplayerWinsGift; }
  void set_IsMultiplayerWinsGift(bool value) { isMultiplayerWinsGift = value; }
  bool DefaultCharacter() const { return defaultCharacter; }

  // Owned, a default character, or the current try character: may be chosen for a match.
  bool Availible() const { return Bought() || defaultCharacter || isTryCharacter; }
  bool CanBuyInShop() const { return !isDailySpecialGift && !isVideoSpecialGift && !isMultiplayerWinsGift; }

  // Raised with the character just made owned, before the achievements are checked (the menu
  // loads its buy-a-character-for-coins tutorial on it).
  static inline engine::Event<ShopItemCharacter&> OnCharacterOpened;

  // The one way a character becomes owned; runs its checks even when it was owned already.
  void OpenCharacter();
};

class ShopItemPack : public ShopItem {
 public:
  std::string localizedDescription;
  std::vector<engine::Ref<ShopItemCharacter>> characters;
  MicroachievementType achievementType = MicroachievementType::None;

  std::string LocalizedDescription() const;
  const std::vector<engine::Ref<ShopItemCharacter>>& Characters() const { return characters; }
  MicroachievementType AchievementType() const { return achievementType; }
};
