#include "offers/RevievePopup.h"

#include "combat/fighter/Character.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "offers/ProposalManager.h"
#include "profile/StatisticsManager.h"
#include "services/GameBramoth.h"

namespace {
StatisticsManager* Statistics() {
  GameManager* game = GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}
}  // namespace

void RevievePopup::Prepare() {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  Level* level = nullptr;
  if (const LevelsManager* levels = LevelsManager::InstanceIfExist()) level = levels->CurrentLevel();
  const bool tournament = level && level->gameType == GameType::Tournament;
  currentLevel = level && (level->gameType == GameType::VSComputer || tournament) ? level : nullptr;
  currentPrice = offers ? (tournament ? offers->PriceMoreLifeTournament() : offers->PriceMoreLife()) : 0;
  currentPercent =
      offers ? (tournament ? offers->PercentMoreLifeTournament() : offers->PercentMoreLife()) : 0;
  const StatisticsManager* stats = Statistics();
  isCoinsButtonEnabled = stats && stats->Coins() >= currentPrice;
}

void RevievePopup::ButtonBuy_OnClick() {
  if (!isCoinsButtonEnabled) return;
  if (StatisticsManager* stats = Statistics()) {
    // Reported before the payment, with the balance it is taken from.
    if (GameBramoth* analytics = GameBramoth::InstanceIfExist()) {
      using Ids = BramothIds;
      analytics->TrackCurrencyFlow(Ids::CurrencyMovement::SPENT, Ids::Context::SOFT_PURCHASE,
                                   Ids::CurrencyName::COINS, currentPrice, Ids::Placement::POPUP_PACKAGE,
                                   Ids::CustomProductIDs::REVIVE.ToString(), "", stats->Coins());
    }
    stats->DecreaseCoins(currentPrice);
  }
  Revive(true);
  Hide();
}

void RevievePopup::Revive(bool /*isOnCoins*/) {
  Level* level = currentLevel.get();
  if (!level) return;
  if (Character* player = level->CharacterFirst()) player->Revive(currentPercent);
  if (Character* computer = level->CharacterSecond()) {
    const ProposalManager* offers = ProposalManager::InstanceIfExist();
    computer->ShotsCountWithIndividualHittingAfterRevieve =
        offers ? offers->ShotsCountAfterMoreLifeWithIndividualHitting() : 0;
  }
}

void RevievePopup::Hide() {
  if (ProposalManager* offers = ProposalManager::InstanceIfExist()) offers->set_IsAvalaibleMoreLife(false);
}
