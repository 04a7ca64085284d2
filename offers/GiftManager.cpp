#include "offers/GiftManager.h"

#include "profile/ShopItem.h"
#include "profile/StatisticsManager.h"

void GiftManager::Awake() {
  SceneSingleton::Awake();
  statisticsNews +=
      StatisticsManager::OnVideoGiftProgress.Add([this](int videos) { CheckVideoCharacterUnlock(videos); });
  statisticsNews += StatisticsManager::OnMultiplayerGiftProgress.Add(
      [this](int wins) { CheckMultiplayerCharacterUnlock(wins); });
}

void GiftManager::CheckVideoCharacterUnlock(int videosWatched) {
  ShopItemCharacter* character = VideoGiftCharacter();
  if (character && videosWatched >= VideosForGiftCharacter() && !character->Availible())
    OpenSpecialGiftCharacter(*character);
}

void GiftManager::CheckMultiplayerCharacterUnlock(int multiplayerWins) {
  ShopItemCharacter* character = MultiplayerGiftCharacter();
  if (character && multiplayerWins >= MultiplayerWinsForGiftCharacter() && !character->Availible())
    OpenSpecialGiftCharacter(*character);
}

void GiftManager::OpenSpecialGiftCharacter(ShopItemCharacter& character) {
  character.OpenCharacter();
  lastOpenedSpecialGiftCharacter = &character;
  OnSpecialGiftCharacterOpen.Invoke(character);
}

void GiftManager::set_LastOpenedSpecialGiftCharacter(ShopItemCharacter* character) {
  lastOpenedSpecialGiftCharacter = character;
}
