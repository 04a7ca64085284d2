#include "offers/ProposalManager.h"

#include "match/GameManager.h"
#include "profile/StatisticsManager.h"

bool ProposalManager::IsAvalaibleMoreLife() const {
  if (!isAvalaibleMoreLife) return false;
  GameManager* game = GameManager::InstanceIfExist();
  const StatisticsManager* stats = game ? game->statisticsManager() : nullptr;
  return stats != nullptr && stats->MathesCount() >= kTutorialMatchesCount;
}

void ProposalManager::SetInMatchOffers(bool available) {
  isAvalaibleMoreAmmo = available;
  isAvalaibleMoreTime = available;
  isAvalaibleMoreLife = available;
}

void ProposalManager::OnEnable() {
  gameEvents_ += GameManager::OnGameStart.Add([this] { SetInMatchOffers(true); });
  gameEvents_ += GameManager::OnGameStop.Add([this] { SetInMatchOffers(false); });
}

void ProposalManager::OnDisable() { gameEvents_.Clear(); }
