/*
 * Decides which offers the player sees in the menu, after a match and between screens, and carries
 * out the chosen one. Awake loads the tuning into the manager's own ProposalSettings base; the
 * conditions then compare it with the match count, the wallet and timestamps kept in
 * CustomPlayerPrefs. Offers work in two steps: a Generate method picks and stores the current
 * proposal, and the matching Get method acts on it later. The free chest's wait is not stored as a
 * countdown but worked out again from its start time and the number of chests opened.
 */
#include "offers/ProposalManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/core/ArrayExtention.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/GiftManager.h"
#include "offers/OffersContent.h"
#include "offers/RouletteManager.h"
#include "profile/NotifyManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "services/GameBramoth.h"
#include "services/SuperSonicManager.h"

// --- The game's ads ------------------------------------------------------------------------------

bool ProposalAds::IsInterstitialAvailable() { return SuperSonicManager::IsInterstitialAvailable(); }
void ProposalAds::ShowInterstitial() { SuperSonicManager::ShowInterstitial(); }
void ProposalAds::ShowCrosspromoInterstitial() {}
AdRequest ProposalAds::CallAdEvent(AndroidToolEnum kind, AndroidTool::AdCallBack callback) {
  return AndroidTool::CallAdEvent(kind, std::move(callback));
}
void ProposalAds::ShowVideo(std::function<void(bool)> callback) {
  SuperSonicManager::ShowVideo(std::move(callback));
}

namespace {

using Ids = BramothIds;

// A null reward reports a video that earned nothing, as GetProposalResult does for an unwatched
// one.
void TrackVideo(const Ids::AdReward* reward) {
  if (GameBramoth* analytics = GameBramoth::InstanceIfExist())
    analytics->TrackAdvertising(Ids::AdType::VIDEO_AD, Ids::AdPhase::SHOW, reward);
}

// The tutorial manager decides; with none, the tutorials count as done.
bool TutorialMatchesEnded() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial == nullptr || tutorial->IsTutorialMatchesEnded();
}

// Null outside a scene with a levels manager, so callers have to test the result.
ObjectsSpawner* Spawner() {
  LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? levels->GetObjectsSpawner() : nullptr;
}

}  // namespace

// --- State ---------------------------------------------------------------------------------------

StatisticsManager* ProposalManager::Statistics() {
  GameManager* game = GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}

int ProposalManager::MatchesCount() const {
  // Without statistics the count is 0, which closes every offer whose minimum is above 0.
  const StatisticsManager* stats = Statistics();
  return stats ? stats->MathesCount() : 0;
}

// Needs both the flag, which is up only during a match, and the end of the tutorial matches; the
// other two offers have only their flags switched here.
bool ProposalManager::IsAvalaibleMoreLife() const { return isAvalaibleMoreLife && TutorialMatchesEnded(); }

// Raises all three offers when a match starts and drops them when it stops, so an offer used up in
// one match is back in the next.
void ProposalManager::SetInMatchOffers(bool available) {
  isAvalaibleMoreAmmo = available;
  isAvalaibleMoreTime = available;
  isAvalaibleMoreLife = available;
}

void ProposalManager::OnEnable() {
  gameEvents_ += GameManager::OnGameStart.Add([this] { SetInMatchOffers(true); });
  gameEvents_ += GameManager::OnSceneStarted.Add([this] { IsNeedShowForcedTimerPopup = true; });
  gameEvents_ += GameManager::OnGameStop.Add([this] {
    SetInMatchOffers(false);
    // A match stops once its result screen has shown: that is the result interstitial's moment.
    const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
    // The active screen tells a match that reached its result from one that was left early; only
    // the first leads to the interstitial.
    if (screens && screens->ActiveScreen() == GUIScreenType::Result) ShowInterstitialResult();
  });
}

void ProposalManager::OnDisable() { gameEvents_.Clear(); }

void ProposalManager::Awake() {
  SceneSingleton::Awake();
  // The cast assigns only the settings part of this object, so the runtime state beside it stays
  // as it was. It has to happen before Start, which reads the gift id and the chest durations from
  // it.
  static_cast<ProposalSettings&>(*this) =
      offers_content::ReadProposalSettings(offers_content::kProposalSettingsResource);
  // A band given upside down is read as the single value at its low end.
  maxProbabilityAfterMoreLife = std::max(minProbabilityAfterMoreLife, maxProbabilityAfterMoreLife);
}

// The catalogue is searched only if no gift character is set yet, so one assigned beforehand wins
// over the id in the file. An unknown id is logged only when there is a shop to search; a missing
// shop stays silent.
void ProposalManager::Start() {
  if (!giftCharacter && !giftCharacterID.empty()) {
    ShopManager* shop = ShopManager::InstanceIfExist();
    giftCharacter = shop ? shop->CharacterByID(giftCharacterID) : nullptr;
    if (shop && !giftCharacter)
      engine::Log::Error("ProposalManager: the gift character '", giftCharacterID,
                         "' is not in the catalogue");
  }
  InitializeFreeChestTimer();
}

// Falls back to a fresh search when Start has not run or found no shop. The method is const and
// does not keep the result, so the search repeats on each call until giftCharacter is set.
ShopItemCharacter* ProposalManager::GiftCharacter() const {
  if (ShopItemCharacter* set = giftCharacter.get()) return set;
  if (giftCharacterID.empty()) return nullptr;
  ShopManager* shop = ShopManager::InstanceIfExist();
  return shop ? shop->CharacterByID(giftCharacterID) : nullptr;
}

void ProposalManager::Update() {
  // The flag is cleared before the event is raised, so a handler that sets it again gets another
  // event on the next frame.
  if (forceTimerEventNextFrame_) {
    forceTimerEventNextFrame_ = false;
    freeChestTimer.ForceTimeChangeEvent();
  }
  // Unscaled: the wait runs on while the game is paused.
  freeChestTimer.UpdateTimer(engine::Time::unscaledDeltaTime());
}

void ProposalManager::OnApplicationPause(bool paused) {
  if (paused) return;
  // The time spent in the background counts: the wait is taken again from when it began, and its
  // widgets redraw a frame later.
  InitializeFreeChestTimer();
  forceTimerEventNextFrame_ = true;
}

// --- Stored state --------------------------------------------------------------------------------

engine::DateTime ProposalManager::LastTryCharacter() {
  // With nothing stored, the earliest date makes the interval since the last try huge, so the
  // first try is not held back by the minutes.
  return CustomPlayerPrefs::GetDateTime(kLastTryCharacterKey, engine::DateTime::MinValue());
}
void ProposalManager::set_LastTryCharacter(engine::DateTime value) {
  CustomPlayerPrefs::SetDateTime(kLastTryCharacterKey, value, true);
}
int ProposalManager::LastTryCharacterMatches() {
  return CustomPlayerPrefs::GetInt(kLastTryCharacterMatchesKey, 0);
}
void ProposalManager::set_LastTryCharacterMatches(int value) {
  CustomPlayerPrefs::SetInt(kLastTryCharacterMatchesKey, value, true);
}
int ProposalManager::LastTryCharacterGeneratedMatches() {
  return CustomPlayerPrefs::GetInt(kLastTryCharacterGenMatchesKey, 0);
}
void ProposalManager::set_LastTryCharacterGeneratedMatches(int value) {
  CustomPlayerPrefs::SetInt(kLastTryCharacterGenMatchesKey, value, true);
}
std::string ProposalManager::LastTryCharacterID() {
  return CustomPlayerPrefs::GetString(kLastTryCharacterIdKey, "");
}
void ProposalManager::set_LastTryCharacterID(const std::string& value) {
  CustomPlayerPrefs::SetString(kLastTryCharacterIdKey, value, true);
}
std::string ProposalManager::LastButOneTryCharacterID() {
  return CustomPlayerPrefs::GetString(kLastButOneTryCharacterIdKey, "");
}
void ProposalManager::set_LastButOneTryCharacterID(const std::string& value) {
  CustomPlayerPrefs::SetString(kLastButOneTryCharacterIdKey, value, true);
}
engine::DateTime ProposalManager::LastFreeCoins() {
  return CustomPlayerPrefs::GetDateTime(kLastFreeCoinsKey, engine::DateTime::MinValue());
}
void ProposalManager::set_LastFreeCoins(engine::DateTime value) {
  CustomPlayerPrefs::SetDateTime(kLastFreeCoinsKey, value, true);
}
engine::DateTime ProposalManager::LastFreeChestTimerStart() {
  // Matters only once a chest has been opened: InitializeFreeChestTimer ignores it while the count
  // is 0.
  return CustomPlayerPrefs::GetDateTime(kLastFreeChestTimerStartKey, engine::DateTime::MinValue());
}
void ProposalManager::set_LastFreeChestTimerStart(engine::DateTime value) {
  CustomPlayerPrefs::SetDateTime(kLastFreeChestTimerStartKey, value, true);
}
bool ProposalManager::IsFacebookClicked() { return CustomPlayerPrefs::GetBool(kFacebookClickedKey); }
void ProposalManager::set_IsFacebookClicked(bool value) {
  CustomPlayerPrefs::SetBool(kFacebookClickedKey, value, true);
}
bool ProposalManager::IsInstagramClicked() { return CustomPlayerPrefs::GetBool(kInstagramClickedKey); }
void ProposalManager::set_IsInstagramClicked(bool value) {
  CustomPlayerPrefs::SetBool(kInstagramClickedKey, value, true);
}
bool ProposalManager::IsTwitterClicked() { return CustomPlayerPrefs::GetBool(kTwitterClickedKey); }
void ProposalManager::set_IsTwitterClicked(bool value) {
  CustomPlayerPrefs::SetBool(kTwitterClickedKey, value, true);
}
int ProposalManager::LastSocialPopupMatches() {
  return CustomPlayerPrefs::GetInt(kLastSocialPopupMatchesKey, 0);
}
void ProposalManager::set_LastSocialPopupMatches(int value) {
  CustomPlayerPrefs::SetInt(kLastSocialPopupMatchesKey, value, true);
}
engine::DateTime ProposalManager::LastRate() {
  // Until a date is stored, each read answers ten days before the present moment, so the default
  // moves along with the clock.
  return CustomPlayerPrefs::GetDateTime(kLastRateKey, engine::DateTime::Now().AddDays(-10));
}
void ProposalManager::set_LastRate(engine::DateTime value) {
  CustomPlayerPrefs::SetDateTime(kLastRateKey, value, true);
}
engine::TimeSpan ProposalManager::LastTryCharacterInterval() {
  return engine::DateTime::Now() - LastTryCharacter();
}
engine::TimeSpan ProposalManager::LastFreeCoinsInterval() {
  return engine::DateTime::Now() - LastFreeCoins();
}

// --- Menu proposals ------------------------------------------------------------------------------

void ProposalManager::ChooseTryCharacter() {
  // Draws the character for the next try among those not owned but on sale, avoiding the last two
  // drawn. The ids are stored at the draw and not when a try starts, so each call moves the
  // history on.
  nonBoughtCharacters.clear();
  if (ShopManager* shop = ShopManager::InstanceIfExist()) {
    for (ShopItemCharacter* character : shop->AvailableCharacters())
      if (character && !character->Availible() && character->CanBuyInShop())
        nonBoughtCharacters.push_back(character);
  }
  const std::string last = LastTryCharacterID();
  const std::string lastButOne = LastButOneTryCharacterID();
  tryCharacter = nullptr;
  if (nonBoughtCharacters.empty()) return;
  // The draw that rejects the last ids until it accepts, as one draw among the acceptable ones.
  std::vector<ShopItemCharacter*> accepted;
  for (ShopItemCharacter* character : nonBoughtCharacters) {
    const std::string& id = character->ShopItemID();
    // The rule loosens as the choice shrinks, so that distinct ids always leave someone to draw.
    // With A, B and C, last A and before it B, only C is left; with A and B and last A, B is; a
    // lone character is offered again each time.
    const size_t count = nonBoughtCharacters.size();
    const bool rejected = (count > 2 && (id == last || id == lastButOne)) || (count == 2 && id == last);
    if (!rejected) accepted.push_back(character);
  }
  if (accepted.empty()) accepted = nonBoughtCharacters;  // catalogue entries sharing an id
  tryCharacter = ArrayExtention::RandomObject(accepted);
  // Uses the copy read before the draw, since the next line overwrites the stored last id. When
  // there is nobody to offer, the method has returned earlier and the history is unchanged.
  set_LastButOneTryCharacterID(last);
  set_LastTryCharacterID(tryCharacter->ShopItemID());
}

// The try character is drawn first because the TryNew condition fails without one. The first type
// in the priority list whose condition holds wins: with Gift before TryNew and no gift ready,
// TryNew is chosen. Listeners are told even when the choice comes out the same.
void ProposalManager::GenerateProposalMenu(bool needUpdateMenuProposals) {
  currentProposalMenu = ProposalMenuType::None;
  ChooseTryCharacter();
  for (ProposalMenuType type : proposalsMenuPriority) {
    if (ProposalMenuConditionByType(type)) {
      currentProposalMenu = type;
      break;
    }
  }
  // Nothing else: the free chest, counting down if its wait still runs.
  if (currentProposalMenu == ProposalMenuType::None && MatchesCount() >= minMatchesForFreeChest)
    currentProposalMenu = ProposalMenuType::FreeChest;
  if (needUpdateMenuProposals) OnMenuProposalsChanged.Invoke();
}

bool ProposalManager::ProposalMenuConditionByType(ProposalMenuType type) const {
  switch (type) {
    case ProposalMenuType::TryNew:
      return IsTryCharacterAvailable();
    case ProposalMenuType::FreeCoins:
      return IsFreeCoinsAvailable();
    case ProposalMenuType::Gift:
      return IsGiftAvailable();
    case ProposalMenuType::FreeChest:
      return IsFreeChestAvailable();
    // None and NextChest land here, so naming them in the priority list has no effect.
    default:
      return false;
  }
}

// Every limit must be met. The minutes and the minimum match count are inclusive, but the two gaps
// are strict: with a gap of 3 and the last try at match 10, match 13 is too early and match 14
// passes. With nothing stored the gaps are counted from match 0.
bool ProposalManager::IsTryCharacterAvailable() const {
  if (!tryCharacter) return false;
  const int matches = MatchesCount();
  return LastTryCharacterInterval().TotalMinutes() >= minutesBetweenTryCharacter &&
         matches >= minMatchesForTryCharacter &&
         matches - LastTryCharacterMatches() > matchesBetweenTryCharacter &&
         matches - LastTryCharacterGeneratedMatches() > matchesBetweenGeneratedTryCharacter;
}

bool ProposalManager::IsGiftAvailable() const {
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  return gifts != nullptr && gifts->IsGiftAvailable() && MatchesCount() >= minMatchesForDailyGift;
}

bool ProposalManager::IsFreeChestAvailable() const {
  // The cast drops the fraction, so the chest opens during the last second of the wait: 0.6
  // seconds left counts as 0.
  return static_cast<int>(freeChestTimer.TimerInSeconds()) == 0 && MatchesCount() >= minMatchesForFreeChest;
}

// True while the statistics' last character is the one StartTry put on trial; ResetBuyCharacter
// ends it.
bool ProposalManager::IsBuyCharacterAvalaible() const {
  const StatisticsManager* stats = Statistics();
  return buyCharacter && stats && stats->LastCharacterID() == buyCharacter->ProductID();
}

// Carries out the current proposal, or the forced type when one is given. The conditions are not
// tested again here, so the caller answers for the offer being available.
void ProposalManager::GetProposalMenu(ProposalMenuType forcedType) {
  const ProposalMenuType type = forcedType == ProposalMenuType::None ? currentProposalMenu : forcedType;
  switch (type) {
    case ProposalMenuType::TryNew: {
      // The cooldown runs from the request, watched or not.
      set_LastTryCharacter(engine::DateTime::Now());
      set_LastTryCharacterMatches(MatchesCount());
      // Not counted as a watched video.
      tryVideo_ = ads->CallAdEvent(AndroidToolEnum::TryNew, [this](bool watched) {
        if (watched) StartTry();
      });
      break;
    }
    case ProposalMenuType::FreeCoins:
      set_LastFreeCoins(engine::DateTime::Now());
      // The amount is copied and the manager is not captured, so the coins can still be paid if
      // the manager is gone by the time the video ends.
      ads->ShowVideo([coins = coinsGetFreeCoins](bool watched) {
        if (!watched) return;
        TrackVideo(&Ids::AdReward::COINS);
        if (StatisticsManager* stats = Statistics()) stats->AddCoins(coins);
      });
      break;
    case ProposalMenuType::Gift:
      if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
        screens->HideCurrentAndShow(GUIScreenType::Gift);
      break;
    case ProposalMenuType::FreeChest: {
      // The start time and the count are both written before the timer is set up, because
      // InitializeFreeChestTimer reads them. It also hands the new wait to the notifications, so
      // they are enabled again only after it, or they would work from the old wait.
      set_LastFreeChestTimerStart(engine::DateTime::Now());
      if (StatisticsManager* stats = Statistics()) stats->set_FreeChestsOpened(stats->FreeChestsOpened() + 1);
      InitializeFreeChestTimer();
      if (NotifyManager* notify = NotifyManager::InstanceIfExist())
        notify->LocalNotificationEnable(NotifyManager::IsLocalNotificationsEnable());
      // The menu stays on the stack under the roulette.
      if (!OnFreeChestRouletteWanted.empty()) {
        OnFreeChestRouletteWanted();
      } else if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) {
        screens->HideCurrentAndShow(GUIScreenType::Roulette);
      }
      break;
    }
    default:
      break;
  }
}

void ProposalManager::StartTry() {
  // Clears the try mark of the previous character first; otherwise two characters could carry it
  // at once, as buyCharacter remembers only one.
  ResetBuyCharacter();
  ShopItemCharacter* character = tryCharacter.get();
  if (!character) return;
  buyCharacter = character;
  character->set_IsTry(true);
  // A character without a template keeps the try mark and stays in buyCharacter, but it is not
  // selected, no popup shows and no video is reported.
  if (character->CharacterTemplate().empty()) return;
  if (ObjectsSpawner* spawner = Spawner()) {
    const std::string firstID = spawner->FirstSelectedCharacterID();
    const ShopItemCharacter* first = spawner->ShopItemCharacterByID(firstID);
    // Remembers the selection to go back to, and only if it is bought or the default one, so a
    // character that was itself on trial is not recorded. This must precede
    // SetFirstSelectedCharacter, which replaces the selection.
    if (first && (first->Bought() || first->DefaultCharacter()))
      spawner->set_BeforeTrySelectedCharacterID(firstID);
    spawner->SetFirstSelectedCharacter(character);
  }
  if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist())
    popups->ShowPopup(PopupType::TryCharacter);
  TrackVideo(&Ids::AdReward::CHARACTER);
}

void ProposalManager::ResetBuyCharacter() {
  if (ShopItemCharacter* character = buyCharacter.get()) character->set_IsTry(false);
  buyCharacter = nullptr;
}

// --- Free chest ----------------------------------------------------------------------------------

void ProposalManager::InitializeFreeChestTimer() {
  const StatisticsManager* stats = Statistics();
  const int opened = stats ? stats->FreeChestsOpened() : 0;
  double remaining = 0;
  if (opened > 0 && !freeChestTimerDurations.empty()) {
    // Testing opened first keeps the subtraction from wrapping below zero. With durations 600 and
    // 1800 and three chests opened, the index is min(2, 1) = 1; if 500 seconds have passed, 1300
    // remain.
    const size_t index = std::min(static_cast<size_t>(opened - 1), freeChestTimerDurations.size() - 1);
    const double elapsed = (engine::DateTime::Now() - LastFreeChestTimerStart()).TotalSeconds();
    remaining = std::max(0.0, static_cast<double>(freeChestTimerDurations[index]) - elapsed);
  }
  freeChestTimer.InitializeTimer(static_cast<float>(remaining), true);
  // The notifications time the free chest's reminder from the same wait.
  if (NotifyManager* notify = NotifyManager::InstanceIfExist())
    notify->freeChestOffer = NotifyManager::FreeChestOffer{minMatchesForFreeChest, remaining};
}

// --- Result proposals ----------------------------------------------------------------------------

bool ProposalManager::IsEpicChestResultAvalaible() const {
  // A chest can be offered while the tutorial's free chests last, and after that only for a key.
  // With no tutorial manager they count as ended, so a key is needed.
  const TutorialManager* tutorial = TutorialManager::Instance();
  const bool freeChestsEnded = tutorial == nullptr || tutorial->IsFreeChestsEnded();
  return !freeChestsEnded || RouletteManager::KeysCount() > 0;
}

void ProposalManager::GenerateProposalResult() {
  currentProposalResult =
      IsEpicChestResultAvalaible() ? ProposalResultType::Chest : ProposalResultType::Video;
}

// Acts on the stored proposal and tells the caller through the callback whether it succeeded: a
// video was watched, or a chest can be opened. The video's answer arrives later, the others before
// this method returns.
void ProposalManager::GetProposalResult(std::function<void(bool)> callback) {
  switch (currentProposalResult) {
    case ProposalResultType::Rate:
      // No rate-us prompt reaches the result screen on this platform.
      currentProposalResult = ProposalResultType::None;
      if (callback) callback(false);
      break;
    case ProposalResultType::Video:
      // The answer may come late: it reaches the manager only while the manager lives.
      ads->ShowVideo(
          [self = engine::Ref<ProposalManager>(this), callback = std::move(callback)](bool watched) {
            ProposalManager* manager = self.get();
            if (!manager) return;
            // The key is added before the chest test below, so a watched video normally turns the
            // proposal into Chest. An unwatched one leaves Video in place, and the player can try
            // again.
            if (watched) {
              TrackVideo(&Ids::AdReward::CHEST_ROULETTE);
              RouletteManager::set_KeysCount(RouletteManager::KeysCount() + 1);
            } else {
              TrackVideo(nullptr);
            }
            if (manager->IsEpicChestResultAvalaible())
              manager->currentProposalResult = ProposalResultType::Chest;
            else
              manager->currentProposalResult = watched ? ProposalResultType::None : ProposalResultType::Video;
            if (callback) callback(watched);
          });
      break;
    case ProposalResultType::None:
    case ProposalResultType::Chest: {
      // Asked again rather than taken from the stored type, because keys may have been spent or
      // gained since the proposal was generated.
      const bool chest = IsEpicChestResultAvalaible();
      currentProposalResult = chest ? ProposalResultType::Chest : ProposalResultType::None;
      if (callback) callback(chest);
      break;
    }
    default:
      break;
  }
}

// --- Interstitials -------------------------------------------------------------------------------

bool ProposalManager::IsInterstitialMenuAvalaible() const {
  return MatchesCount() >= minMatchesForInterstitial && !ShopManager::NoAdsBought() &&
         ads->IsInterstitialAvailable() &&
         (CountCloseSettingsScreen >= countCloseSettingsScreen ||
          CountCloseAchievementsScreen >= countCloseAchievementsScreen);
}

void ProposalManager::ShowInterstitialMenu(bool isAfterSettingsScreen) {
  // Returning here leaves both counts alone, so a limit already reached still holds the next time
  // a screen closes.
  if (!IsInterstitialMenuAvalaible()) return;
  // Only the screen that has just closed starts counting again.
  if (isAfterSettingsScreen)
    CountCloseSettingsScreen = 0;
  else
    CountCloseAchievementsScreen = 0;
  ads->ShowInterstitial();
}

bool ProposalManager::IsInterstitialResultAvalaible() const {
  const StatisticsManager* stats = Statistics();
  const int bucks = stats ? stats->SpentBucks() : 0;
  const int sessions = stats ? stats->TotalSeesionCount() : 0;
  const bool available = ads->IsInterstitialAvailable();
  engine::Log::Info("IsInterstitialResultAvalaible(BUCKS[", bucks, "] SEESIONS[", sessions, "] AVAILABLE[",
                    available ? "True" : "False", "])");
  // Meant for players who have spent nothing and have at least one session counted; without
  // statistics the session count is 0 and no ad shows.
  return sessions > 0 && bucks == 0 && available;
}

void ProposalManager::ShowInterstitialResult() {
  if (IsInterstitialResultAvalaible()) ads->ShowInterstitial();
}

void ProposalManager::ShowInterstitialMenuAfterRoulette() {
  if (IsInterstitialMenuAfterRouletteScreenAvailable()) ads->ShowInterstitial();
}

bool ProposalManager::IsInterstitialCrosspromoAvailable() const {
  const StatisticsManager* stats = Statistics();
  const int shown = stats ? stats->MenuScreensCount : 0;
  // True at counts 1, 3, 11, 21, 31 and so on. Without statistics the count is 0, which matches
  // neither test.
  return shown == 3 || shown % 10 == 1;
}

void ProposalManager::ShowInterstitialCrosspromo() {
  if (IsInterstitialCrosspromoAvailable()) ads->ShowCrosspromoInterstitial();
}

// --- Follow us -----------------------------------------------------------------------------------

SocialType ProposalManager::AvailableSocialType() {
  GeneratedSocialPopupType = SocialType::None;
  std::vector<SocialType> networks;
  if (!IsFacebookClicked()) networks.push_back(SocialType::Facebook);
  if (!IsInstagramClicked()) networks.push_back(SocialType::Instagram);
  if (!IsTwitterClicked()) networks.push_back(SocialType::Twitter);
  if (networks.empty()) return SocialType::None;
  GeneratedSocialPopupType =
      networks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(networks.size())))];
  return GeneratedSocialPopupType;
}

bool ProposalManager::IsSocialPopupAvailable() {
  // This check has a side effect: it draws the network the popup is to show. Read
  // GeneratedSocialPopupType afterwards instead of asking AvailableSocialType again, which could
  // change it. The gap is inclusive here: with a gap of 5 and the last popup at match 10, match 15
  // already qualifies.
  const int matches = MatchesCount();
  return AvailableSocialType() != SocialType::None && matches >= minMatchesForSocialPopup &&
         matches - LastSocialPopupMatches() >= matchesBetweenSocialPopup;
}
