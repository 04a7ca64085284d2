/*
 * Records which catalogue entries the player owns and looks up their localized texts.
 * OpenCharacter builds on OpenShopItem, then tells listeners and the achievements.
 */
#include "profile/ShopItem.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/LocalisationManager.h"
#include "profile/CloudSaveManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfileData.h"
#include "profile/ProfilePrefs.h"
#include "profile/ShopManager.h"

// Read from the store at each call rather than cached, so a flag written by OpenShopItem shows at
// once.
bool ShopItem::Bought() const { return profile_prefs::ReadBool(ProductID()); }

void ShopItem::OpenShopItem(bool isPlayHappySound) {
  profile_prefs::WriteBool(ProductID(), true);
  if (CloudSaveManager* cloud = CloudSaveManager::Instance()) cloud->SaveToCloud();
  if (isPlayHappySound) AudioManager::PlayAudioWithKey(AudioKeys::UI::ROULETTE_WIN);
  ProfileData::SetMatchesForCoinsReminder(0);
}

std::string ShopItemCharacter::LocalizedName() const {
  return LocalisationManager::LocalizedStringOrSource(localizedName);
}
std::string ShopItemCharacter::LocalizedDescription() const {
  return LocalisationManager::LocalizedStringOrSource(localizedDescription);
}
std::string ShopItemCharacter::LocalizedWeaponDescription() const {
  return LocalisationManager::LocalizedStringOrSource(localizedWeaponDescription);
}
std::string ShopItemPack::LocalizedDescription() const {
  return LocalisationManager::LocalizedStringOrSource(localizedDescription);
}

void ShopItemCharacter::OpenCharacter() {
  // The flag must be saved first: BoughtCharacters below reads it, so the owned count includes
  // this character.
  OpenShopItem(false);
  OnCharacterOpened.Invoke(*this);
  if (MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist()) {
    achievements->CheckPackAchievementsReaching();
    // Stays 0 when no shop exists. A default character counts only once its own owned flag is
    // stored.
    int owned = 0;
    if (ShopManager* shop = ShopManager::InstanceIfExist())
      owned = static_cast<int>(shop->BoughtCharacters().size());
    achievements->CheckLevelAchievementReaching(MicroachievementType::Unite, owned);
  }
}
