// The offer scheduler: which free offer the menu makes (try a character for a video, the daily gift,
// a free chest) from an ordered priority list, how the result screen's chest key button reads, the
// per-match availability of the in-match offers with their prices and amounts, the free-chest
// countdown, and the rules for interstitials (menu, result, cross-promotion) and the follow-us popup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/gui/GUITimer.h"
#include "offers/OffersContent.h"
#include "services/AndroidTool.h"

class ShopItemCharacter;
class StatisticsManager;

// How the result screen's chest key button reads.
enum class ProposalResultType : int {
  None = 0,
  Rate = 1,
  Video = 2,
  Chest = 3,
};

// The networks of the follow-us popup.
enum class SocialType : int {
  None = 0,
  Facebook = 1,
  Instagram = 2,
  Twitter = 3,
};

// The ads the offers use: the ad facade and the regional bridge by default. Tests hand the manager
// one of their own to answer as a player would.
class ProposalAds {
 public:
  virtual ~ProposalAds() = default;
  virtual bool IsInterstitialAvailable();
  virtual void ShowInterstitial();
  // The cross-promotion interstitial: no such network on this platform, so nothing is shown.
  virtual void ShowCrosspromoInterstitial();
  [[nodiscard]] virtual AdRequest CallAdEvent(AndroidToolEnum kind, AndroidTool::AdCallBack callback);
  virtual void ShowVideo(std::function<void(bool watched)> callback);
};

// The content's settings (offers/offers.json) are the manager's own fields, from ProposalSettings.
class ProposalManager : public SceneSingleton<ProposalManager>, public ProposalSettings {
 public:
  static constexpr std::string_view kLastTryCharacterKey = "last_try_character";
  static constexpr std::string_view kLastTryCharacterMatchesKey = "last_try_character_matches";
  static constexpr std::string_view kLastTryCharacterGenMatchesKey = "last_try_character_gen_matches";
  static constexpr std::string_view kLastTryCharacterIdKey = "last_try_character_id";
  static constexpr std::string_view kLastButOneTryCharacterIdKey = "last_but_one_try_character_id";
  static constexpr std::string_view kLastFreeCoinsKey = "last_free_coins";
  static constexpr std::string_view kLastFreeChestTimerStartKey = "last_free_chest_timer_start";
  static constexpr std::string_view kFacebookClickedKey = "facebook_clicked";
  static constexpr std::string_view kInstagramClickedKey = "instagram_clicked";
  static constexpr std::string_view kTwitterClickedKey = "twitter_clicked";
  static constexpr std::string_view kLastSocialPopupMatchesKey = "last_social_popup_matches";
  static constexpr std::string_view kLastRateKey = "last_rate";

  // Editor settings (beside the content's, which come from ProposalSettings).
  int missesRemovedOnCoins = 2;
  int missesRemovedOnVideo = 3;
  engine::Ref<ShopItemCharacter> giftCharacter;

  // Raised by the settings and achievements screens each time they have finished hiding.
  int CountCloseSettingsScreen = 0;
  int CountCloseAchievementsScreen = 0;

  // Counts the free-chest wait down on unscaled time; its widgets listen to OnTimerChanged.
  GUITimer freeChestTimer;
  // The network the last follow-us check picked.
  SocialType GeneratedSocialPopupType = SocialType::None;
  // The ads the offers ask (the game's facade unless a test sets its own).
  std::unique_ptr<ProposalAds> ads = std::make_unique<ProposalAds>();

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
  float FreeChestJumpDelay() const { return freeChestJumpDelay; }
  int SecondsBeforeFirstGift() const { return secondsBeforeFirstGift; }
  // The set character, else the content's, found in the catalogue (which may load after this starts).
  ShopItemCharacter* GiftCharacter() const;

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
  // Raised when the free chest is taken, for the menu to hand over to the roulette with its fade;
  // with nobody listening the roulette shows at once.
  static inline engine::Event<> OnFreeChestRouletteWanted;
  // Set when the main scene starts (nothing reads it on this platform).
  bool IsNeedShowForcedTimerPopup = false;

  // Rebuilds the try-character candidate and the current menu proposal; with the flag set, raises
  // OnMenuProposalsChanged.
  void GenerateProposalMenu(bool needUpdateMenuProposals);
  ProposalMenuType CurrentProposalMenu() const { return currentProposalMenu; }
  // The availability rule of one menu proposal.
  bool ProposalMenuConditionByType(ProposalMenuType type) const;
  // Carries out a menu proposal; None means the current one.
  void GetProposalMenu(ProposalMenuType forcedType);
  // Chooses the result screen's proposal.
  void GenerateProposalResult();
  ProposalResultType CurrentProposalResult() const { return currentProposalResult; }
  // Carries out the result proposal; the callback gets whether it paid.
  void GetProposalResult(std::function<void(bool)> callback);
  // Ends a try: the tried character is no longer available.
  void ResetBuyCharacter();
  // The free-chest tutorial runs or the player holds a chest key.
  bool IsEpicChestResultAvalaible() const;
  // Seconds left before the free chest (0 when it is ready).
  float FreeChestTimer() const { return freeChestTimer.TimerInSeconds(); }
  bool IsFreeChestAvailable() const;
  // Recomputes the free-chest wait from when it began.
  void InitializeFreeChestTimer();

  bool IsTryCharacterAvailable() const;
  static bool IsFreeCoinsAvailable() { return false; }
  bool IsGiftAvailable() const;
  // A character is being tried and it is the one chosen last for a match.
  bool IsBuyCharacterAvalaible() const;
  // The character the try-character offer shows, and the one being tried after its video.
  ShopItemCharacter* TryCharacter() const { return tryCharacter.get(); }
  ShopItemCharacter* BuyCharacter() const { return buyCharacter.get(); }
  const std::vector<ShopItemCharacter*>& NonBoughtCharacters() const { return nonBoughtCharacters; }

  // The interstitial rules: after the settings (true) or achievements (false) screen hid, after
  // the result screen showed, after the roulette hid, and the cross-promotion when the menu shows.
  bool IsInterstitialMenuAvalaible() const;
  bool IsInterstitialResultAvalaible() const;
  static bool IsInterstitialMenuAfterRouletteScreenAvailable() { return false; }
  bool IsInterstitialCrosspromoAvailable() const;
  void ShowInterstitialMenu(bool isAfterSettingsScreen);
  void ShowInterstitialResult();
  void ShowInterstitialMenuAfterRoulette();
  void ShowInterstitialCrosspromo();

  // The follow-us rule: each check picks a network anew among those not yet followed.
  SocialType AvailableSocialType();
  bool IsSocialPopupAvailable();

  // Stored state.
  static engine::DateTime LastTryCharacter();
  static void set_LastTryCharacter(engine::DateTime value);
  static int LastTryCharacterMatches();
  static void set_LastTryCharacterMatches(int value);
  static int LastTryCharacterGeneratedMatches();
  static void set_LastTryCharacterGeneratedMatches(int value);
  static std::string LastTryCharacterID();
  static void set_LastTryCharacterID(const std::string& value);
  static std::string LastButOneTryCharacterID();
  static void set_LastButOneTryCharacterID(const std::string& value);
  static engine::DateTime LastFreeCoins();
  static void set_LastFreeCoins(engine::DateTime value);
  static engine::DateTime LastFreeChestTimerStart();
  static void set_LastFreeChestTimerStart(engine::DateTime value);
  static bool IsFacebookClicked();
  static void set_IsFacebookClicked(bool value);
  static bool IsInstagramClicked();
  static void set_IsInstagramClicked(bool value);
  static bool IsTwitterClicked();
  static void set_IsTwitterClicked(bool value);
  static int LastSocialPopupMatches();
  static void set_LastSocialPopupMatches(int value);
  static engine::DateTime LastRate();
  static void set_LastRate(engine::DateTime value);
  static engine::TimeSpan LastTryCharacterInterval();
  static engine::TimeSpan LastFreeCoinsInterval();

  // Takes the tuning from the content (offers/offers.json).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetInMatchOffers(bool available);
  void ChooseTryCharacter();
  void StartTry();
  int MatchesCount() const;
  static StatisticsManager* Statistics();

  bool isAvalaibleMoreAmmo = false;
  bool isAvalaibleMoreTime = false;
  bool isAvalaibleMoreLife = false;
  ProposalMenuType currentProposalMenu = ProposalMenuType::None;
  ProposalResultType currentProposalResult = ProposalResultType::None;
  std::vector<ShopItemCharacter*> nonBoughtCharacters;
  engine::Ref<ShopItemCharacter> tryCharacter;
  engine::Ref<ShopItemCharacter> buyCharacter;
  // The pending try-character and result videos: dropped with the manager, so a late answer
  // grants nothing.
  AdRequest tryVideo_;
  bool forceTimerEventNextFrame_ = false;
  engine::Subscriptions gameEvents_;
};
