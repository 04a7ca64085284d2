// The offer scheduler, as far as the match reaches it so far: the per-match availability of the
// in-match offers (more ammunition, more time, a second life) with their prices and amounts, and
// the screens' closing counts the menu interstitial reads. The menu and result proposals, the
// free-chest countdown and the interstitial rules come with the screens and the ad facade.
#pragma once

#include "engine/core/Event.h"
#include "foundation/core/SceneSingleton.h"

// The menu's free offers; values without a rule here are never available.
enum class ProposalMenuType : int {
  None = 0,
  TryNew = 1,
  FreeCoins = 4,
  Gift = 5,
  NextChest = 7,
  FreeChest = 9,
};

// How the result screen's chest key button reads.
enum class ProposalResultType : int {
  None = 0,
  Rate = 1,
  Video = 2,
  Chest = 3,
};

class ProposalManager : public SceneSingleton<ProposalManager> {
 public:
  // Matches played before the tutorial matches are over (the tutorial manager's default count).
  static constexpr int kTutorialMatchesCount = 2;

  // Editor settings.
  int priceMoreAmmo = 0;
  int missesRemovedOnCoins = 2;
  int missesRemovedOnVideo = 3;
  int priceMoreTime = 0;
  int secondsMoreTime = 0;
  int priceMoreLife = 0;
  int percentMoreLife = 0;
  int priceMoreLifeTournament = 0;
  int percentMoreLifeTournament = 0;
  // After a second life, how many of the computer's next shots use the band below.
  int shotsCountAfterMoreLifeWithIndividualHitting = 0;
  float minProbabilityAfterMoreLife = 0;
  float maxProbabilityAfterMoreLife = 0;
  int minMatchesForFreeChest = 0;

  // Raised by the settings and achievements screens each time they have finished hiding.
  int CountCloseSettingsScreen = 0;
  int CountCloseAchievementsScreen = 0;

  int PriceMoreAmmo() const { return priceMoreAmmo; }
  int MissesRemovedOnCoins() const { return missesRemovedOnCoins; }
  int MissesRemovedOnVideo() const { return missesRemovedOnVideo; }
  int PriceMoreTime() const { return priceMoreTime; }
  int SecondsMoreTime() const { return secondsMoreTime; }
  int PriceMoreLife() const { return priceMoreLife; }
  int PercentMoreLife() const { return percentMoreLife; }
  int PriceMoreLifeTournament() const { return priceMoreLifeTournament; }
  int PercentMoreLifeTournament() const { return percentMoreLifeTournament; }
  int ShotsCountAfterMoreLifeWithIndividualHitting() const {
    return shotsCountAfterMoreLifeWithIndividualHitting;
  }
  float MinProbabilityAfterMoreLife() const { return minProbabilityAfterMoreLife; }
  float MaxProbabilityAfterMoreLife() const { return maxProbabilityAfterMoreLife; }
  int MinMatchesForFreeChest() const { return minMatchesForFreeChest; }

  // Each offer is made at most once per match: on from the game's start, off at its stop and when
  // the offer's popup hides.
  bool IsAvalaibleMoreAmmo() const { return isAvalaibleMoreAmmo; }
  void set_IsAvalaibleMoreAmmo(bool value) { isAvalaibleMoreAmmo = value; }
  bool IsAvalaibleMoreTime() const { return isAvalaibleMoreTime; }
  void set_IsAvalaibleMoreTime(bool value) { isAvalaibleMoreTime = value; }
  // The stored flag, and only once the tutorial matches are over.
  bool IsAvalaibleMoreLife() const;
  void set_IsAvalaibleMoreLife(bool value) { isAvalaibleMoreLife = value; }

  // Raised when GenerateProposalMenu asks the menu to show its proposals again.
  static inline engine::Event<> OnMenuProposalsChanged;

  // Rebuilds the try-character candidate and the current menu proposal; with the flag set, raises
  // OnMenuProposalsChanged.
  void GenerateProposalMenu(bool needUpdateMenuProposals);
  ProposalMenuType CurrentProposalMenu() const { return currentProposalMenu; }
  // Carries out a menu proposal; None means the current one.
  void GetProposalMenu(ProposalMenuType forcedType);
  // Chooses the result screen's proposal.
  void GenerateProposalResult();
  ProposalResultType CurrentProposalResult() const { return currentProposalResult; }
  // Ends a try: the tried character is no longer available.
  void ResetBuyCharacter();
  // The free-chest tutorial runs or the player holds a chest key.
  bool IsEpicChestResultAvalaible() const;
  // Seconds left before the free chest (0 when it is ready).
  float FreeChestTimer() const;
  bool IsFreeChestAvailable() const;

  // The interstitial rules: after the settings (true) or achievements (false) screen hid, after
  // the result screen showed, after the roulette hid, and the cross-promotion when the menu shows.
  void ShowInterstitialMenu(bool isAfterSettingsScreen);
  void ShowInterstitialResult();
  void ShowInterstitialMenuAfterRoulette();
  void ShowInterstitialCrosspromo();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetInMatchOffers(bool available);

  bool isAvalaibleMoreAmmo = false;
  bool isAvalaibleMoreTime = false;
  bool isAvalaibleMoreLife = false;
  ProposalMenuType currentProposalMenu = ProposalMenuType::None;
  ProposalResultType currentProposalResult = ProposalResultType::None;
  engine::Subscriptions gameEvents_;
};
