/*
 * Fixes the terms of the second-life offer in PreparePrice and applies them in Revive.
 * PreparePrice has to run first, because until then currentLevel is empty and Revive returns
 * without doing anything.
 */
#include "offers/RevievePopup.h"

#include "combat/fighter/Character.h"
#include "match/Level.h"
#include "offers/ProposalManager.h"

int RevievePopup::PreparePrice() {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  Level* level = CurrentLevel();
  const bool tournament = level && level->gameType == GameType::Tournament;
  // In other game types the price and percent are still filled in, but currentLevel stays empty,
  // so a grant there changes nothing.
  currentLevel = level && (level->gameType == GameType::VSComputer || tournament) ? level : nullptr;
  currentPrice = offers ? (tournament ? offers->PriceMoreLifeTournament() : offers->PriceMoreLife()) : 0;
  currentPercent = offers ? (tournament ? offers->PercentMoreLifeTournament() : offers->PercentMoreLife()) : 0;
  return currentPrice;
}

void RevievePopup::Revive(bool /*isOnCoins*/) {
  Level* level = currentLevel.get();
  if (!level) return;
  if (Character* player = level->CharacterFirst()) player->Revive(currentPercent);
  if (Character* computer = level->CharacterSecond()) {
    const ProposalManager* offers = ProposalManager::InstanceIfExist();
    // Without the manager the count is 0.
    computer->ShotsCountWithIndividualHittingAfterRevieve =
        offers ? offers->ShotsCountAfterMoreLifeWithIndividualHitting() : 0;
  }
}

void RevievePopup::ClearOfferFlag() {
  if (ProposalManager* offers = ProposalManager::InstanceIfExist()) offers->set_IsAvalaibleMoreLife(false);
}
