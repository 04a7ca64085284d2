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

// TODO(offers): the menu and result proposals, the free-chest countdown and the interstitial rules.
void ProposalManager::GenerateProposalMenu(bool needUpdateMenuProposals) {
  currentProposalMenu = ProposalMenuType::None;
  if (needUpdateMenuProposals) OnMenuProposalsChanged.Invoke();
}
void ProposalManager::GetProposalMenu(ProposalMenuType /*forcedType*/) {}
void ProposalManager::GenerateProposalResult() { currentProposalResult = ProposalResultType::None; }
void ProposalManager::ResetBuyCharacter() {}
bool ProposalManager::IsEpicChestResultAvalaible() const { return false; }
float ProposalManager::FreeChestTimer() const { return 0; }
bool ProposalManager::IsFreeChestAvailable() const { return false; }
void ProposalManager::ShowInterstitialMenu(bool /*isAfterSettingsScreen*/) {}
void ProposalManager::ShowInterstitialResult() {}
void ProposalManager::ShowInterstitialMenuAfterRoulette() {}
void ProposalManager::ShowInterstitialCrosspromo() {}
