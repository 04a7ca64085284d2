#include "offers/GiftManager.h"

#include "foundation/core/CustomPlayerPrefs.h"
#include "profile/ShopItem.h"

engine::DateTime GiftManager::DateLastGift() {
  return CustomPlayerPrefs::GetDateTime(LAST_GIFT_DATE, engine::DateTime::MinValue());
}

void GiftManager::set_DateLastGift(engine::DateTime date) {
  CustomPlayerPrefs::SetDateTime(LAST_GIFT_DATE, date, true);
}

void GiftManager::OpenSpecialGiftCharacter(ShopItemCharacter& character) {
  character.OpenCharacter();
  lastOpenedSpecialGiftCharacter = &character;
  OnSpecialGiftCharacterOpen.Invoke(character);
}

void GiftManager::set_LastOpenedSpecialGiftCharacter(ShopItemCharacter* character) {
  lastOpenedSpecialGiftCharacter = character;
}
