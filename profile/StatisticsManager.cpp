/*
 * Keeps the player's lifetime figures: coins, match and win counts, play time, unlocked modes and
 * dates. Getters read the profile store and setters write it at once, so apart from the running
 * score, the last game's coins and the session clock little lives in the object. Several setters
 * also pass the change on, to the leaderboards, achievements, notifications, the figures used by
 * the services, or events. The match counters drive the unlocking of game modes: set_MathesCount
 * checks the modes against the counters stored at that moment.
 */
#include "profile/StatisticsManager.h"

#include <algorithm>
#include <climits>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/gui/GUIScreenManager.h"
#include "profile/GameCenterManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/NotifyManager.h"
#include "profile/ProfilePrefs.h"
#include "profile/ShopItem.h"
#include "services/PlayerFigures.h"
#include "services/SuperSonicManager.h"

using profile_prefs::ReadCount;
using profile_prefs::ReadInt;
using profile_prefs::WriteCount;
using profile_prefs::WriteInt;

namespace {
// Saturates at the int limits: 3000000000 becomes 2147483647.
int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }
}  // namespace

// The counters that Start brings into range. A new counter belongs here too, with the array size
// raised to match. Coins are left out because they have a higher bound.
const std::array<std::string_view, 20> StatisticsManager::kCountKeys = {kBirdsKilledKey,
                                                                        kHighScoreBirdsKilledKey,
                                                                        kFruitsSmashedKey,
                                                                        kHighScoreFruitsSmashedKey,
                                                                        kMatchesCountVSHumanKey,
                                                                        kMatchesCountMultiplayerKey,
                                                                        kMatchesWinsMultiplayerKey,
                                                                        kWinsCountKey,
                                                                        kLosesCountKey,
                                                                        kMathesCountKey,
                                                                        TOTAOL_SESSION_COUNT,
                                                                        kOpenedChestsCountKey,
                                                                        kVideosWatchedKey,
                                                                        kTournamentEasyWinKey,
                                                                        kTournamentMediumWinKey,
                                                                        kTournamentHardWinKey,
                                                                        kGiftsOpenedKey,
                                                                        kFreeChestsOpenedKey,
                                                                        kSpentBucksKey,
                                                                        kCharactersBoughtOnBucksKey};

// Gives GameTime a valid starting point even before Start runs.
StatisticsManager::StatisticsManager() : gameStartTime(engine::DateTime::Now()) {}

void StatisticsManager::OnEnable() {
  // The services report these figures; they sit below the profile, so it tells them.
  PlayerFigures::Current().coins = Coins();
  PlayerFigures::Current().wins = WinsCount();
  PlayerFigures::Current().sessions = TotalSeesionCount();
  // The handlers capture this object, so the subscriptions must not outlive it; OnDisable drops
  // them and the next OnEnable adds them anew.
  subscriptions += GameCenterManager::OnAuthentication.Add(
      [this](bool success) { GameCenterManager_OnAuthentication(success); });
  subscriptions += SuperSonicManager::OnVideoFinish.Add(
      [this](bool watched) { SuperSonicManager_OnVideoFinish(watched); });
}

void StatisticsManager::OnDisable() { subscriptions.Clear(); }

// Play time counts from here, not from construction.
void StatisticsManager::Start() {
  gameStartTime = engine::DateTime::Now();
  // A stored count out of range is brought within it now, so the next save keeps every one in range.
  for (std::string_view key : kCountKeys) ReadCount(key);
  // Read apart from the list, since the wallet may go up to INT_MAX where the other counts stop at
  // kMaxCount.
  Coins();
}

// Going to the background adds the time played since the last start or resume to the stored total.
// Resuming restarts the clock, so neither the time spent in the background nor the span already
// added is counted.
void StatisticsManager::OnApplicationPause(bool paused) {
  if (paused) {
    set_TotalGameTime(TotalGameTime() + GameTime());
  } else {
    gameStartTime = engine::DateTime::Now();
  }
}

// The running score is not stored, and listeners are told even when the value is the same.
void StatisticsManager::set_Score(int value) {
  score = value;
  OnScoreChanged.Invoke(value);
}

// The wallet's sums are wide (AddCoins): it may use the whole positive range.
int StatisticsManager::Coins() const { return ReadCount(kCoinsKey, INT_MAX); }

// The one place that writes the balance; AddCoins and DecreaseCoins pass through here, so the
// stored value, the services' figure, the event and the sound stay together.
void StatisticsManager::set_Coins(int value) {
  // An unchanged balance causes no save, event or sound.
  if (value == Coins()) return;
  value = std::max(0, value);
  WriteInt(kCoinsKey, value);
  PlayerFigures::Current().coins = value;
  OnCoinsChanged.Invoke(value);
  AudioManager::PlayAudioWithKey(AudioKeys::UI::COINS_CHANGING);
}

// Whole fives of the value are paid at ten coins each: 12 holds two fives and adds 20, while 4
// adds nothing. The amount also goes to coinsFromLastGame.
void StatisticsManager::AddCoins(int value) {
  // Wide arithmetic: a huge award saturates instead of wrapping the balance.
  const long long amount = static_cast<long long>(value / 5) * 10;
  coinsFromLastGame = ClampToInt(coinsFromLastGame + amount);
  set_Coins(ClampToInt(Coins() + amount));
}

// A charge above the balance does not fail: 100 coins less 300 gives -200, which set_Coins stores
// as 0. A caller that must refuse such a purchase has to compare with Coins first.
void StatisticsManager::DecreaseCoins(int value) {
  set_Coins(ClampToInt(static_cast<long long>(Coins()) - value));
}

int StatisticsManager::BirdsKilled() const { return ReadCount(kBirdsKilledKey); }
// WriteCount holds the value in range, here and in the other counter setters, so -1 is stored as
// 0.
void StatisticsManager::set_BirdsKilled(int value) { WriteCount(kBirdsKilledKey, value); }

int StatisticsManager::HighScoreBirdsKilled() const { return ReadCount(kHighScoreBirdsKilledKey); }
// Does not compare with the old record; the caller decides that the value is a new best. The same
// holds for the fruit record below.
void StatisticsManager::set_HighScoreBirdsKilled(int value) {
  WriteCount(kHighScoreBirdsKilledKey, value);
  GameCenterManager::ReportBirdsLeaderboardScore(value);
}

int StatisticsManager::FruitsSmashed() const { return ReadCount(kFruitsSmashedKey); }
void StatisticsManager::set_FruitsSmashed(int value) { WriteCount(kFruitsSmashedKey, value); }

int StatisticsManager::HighScoreFruitsSmashed() const { return ReadCount(kHighScoreFruitsSmashedKey); }
void StatisticsManager::set_HighScoreFruitsSmashed(int value) {
  WriteCount(kHighScoreFruitsSmashedKey, value);
  GameCenterManager::ReportApplesLeaderboardScore(value);
}

float StatisticsManager::TotalDamageApplied() const {
  return profile_prefs::ReadFloat(kTotalDamageAppliedKey);
}
void StatisticsManager::set_TotalDamageApplied(float value) {
  profile_prefs::WriteFloat(kTotalDamageAppliedKey, value);
}

int StatisticsManager::MatchesCountVSHuman() const { return ReadCount(kMatchesCountVSHumanKey); }
void StatisticsManager::set_MatchesCountVSHuman(int value) { WriteCount(kMatchesCountVSHumanKey, value); }

int StatisticsManager::MatchesCountMultiplayer() const { return ReadCount(kMatchesCountMultiplayerKey); }
void StatisticsManager::set_MatchesCountMultiplayer(int value) {
  WriteCount(kMatchesCountMultiplayerKey, value);
}

int StatisticsManager::MatchesWinsMultiplayer() const { return ReadCount(kMatchesWinsMultiplayerKey); }
// The write comes first because the check reads the count back from the store to report it.
void StatisticsManager::set_MatchesWinsMultiplayer(int value) {
  WriteCount(kMatchesWinsMultiplayerKey, value);
  CheckMultiplayerCharacterUnlock();
}

int StatisticsManager::WinsCount() const { return ReadCount(kWinsCountKey); }
void StatisticsManager::set_WinsCount(int value) {
  WriteCount(kWinsCountKey, value);
  // Read back rather than copied from value, so the services see the count as it was stored, after
  // the bounds.
  PlayerFigures::Current().wins = WinsCount();
  // Every call stamps the win date, even one that does not raise the count. It is written before
  // the notifications are updated, so LastWinDate already gives this win by then.
  profile_prefs::WriteDateTime(kLastWinDateKey, engine::DateTime::Now());
  if (NotifyManager* notify = NotifyManager::InstanceIfExist()) notify->UpdateNotifications();
  GameCenterManager::ReportWinsLeaderboardScore(value);
}

// With no win stored, the answer is two days before now, and so moves along with the clock.
engine::DateTime StatisticsManager::LastWinDate() const {
  return CustomPlayerPrefs::GetDateTime(kLastWinDateKey, engine::DateTime::Now().AddDays(-2));
}

int StatisticsManager::LosesCount() const { return ReadCount(kLosesCountKey); }
void StatisticsManager::set_LosesCount(int value) { WriteCount(kLosesCountKey, value); }

int StatisticsManager::MathesCount() const { return ReadCount(kMathesCountKey); }
// The mode check uses the wins, losses and matches against a human stored right now. Those of the
// finished match must be written before this call to count in it; otherwise they count only at the
// next one.
void StatisticsManager::set_MathesCount(int value) {
  WriteCount(kMathesCountKey, value);
  CheckUnlockGameModes();
  CheckVideoCharacterUnlock();
}

// A set of bits, one or more per mode. The default from the settings applies until the first
// unlock is stored; UnlockMode then saves default and new mode together, so a later change of the
// default no longer reaches that player.
int StatisticsManager::UnlockedGameTypes() const {
  return ReadInt(kUnlockedGameTypesKey, unlockSettings.defaultUnlockedGameType);
}

int StatisticsManager::TotalSeesionCount() const { return ReadCount(TOTAOL_SESSION_COUNT); }
void StatisticsManager::set_TotalSeesionCount(int value) {
  // Setting the same count again neither saves nor updates the services' figure.
  if (value == TotalSeesionCount()) return;
  WriteCount(TOTAOL_SESSION_COUNT, value);
  PlayerFigures::Current().sessions = TotalSeesionCount();
}

int StatisticsManager::OpenedChestsCount() const { return ReadCount(kOpenedChestsCountKey); }
void StatisticsManager::set_OpenedChestsCount(int value) {
  WriteCount(kOpenedChestsCountKey, value);
  // The count is already stored here, so a missing achievements manager loses only the check.
  if (MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist()) {
    achievements->CheckLevelAchievementReaching(MicroachievementType::ComeBack, value);
  }
}

// The store has no time span, so the total is kept as a date that far after MinValue: three hours
// of play is MinValue plus three hours. A missing value reads as MinValue and gives zero.
engine::TimeSpan StatisticsManager::TotalGameTime() const {
  return CustomPlayerPrefs::GetDateTime(kTotalGameTimeKey, engine::DateTime::MinValue()) -
         engine::DateTime::MinValue();
}
void StatisticsManager::set_TotalGameTime(engine::TimeSpan value) {
  profile_prefs::WriteDateTime(kTotalGameTimeKey, engine::DateTime::MinValue() + value);
}

std::string StatisticsManager::LastCharacterID() const {
  return CustomPlayerPrefs::GetString(kLastCharacterIDKey, "");
}
void StatisticsManager::set_LastCharacterID(std::string_view value) {
  CustomPlayerPrefs::SetString(kLastCharacterIDKey, value, true);
}

void StatisticsManager::set_DoubleCoins(bool value) { profile_prefs::WriteBool(kDoubleCoinsKey, value); }

int StatisticsManager::VideosWatched() const { return ReadCount(kVideosWatchedKey); }
void StatisticsManager::set_VideosWatched(int value) {
  // Stored before the check, which reads the count back and reports it to the gift listeners.
  WriteCount(kVideosWatchedKey, value);
  CheckVideoCharacterUnlock();
}

// The first call fixes the date by writing it, although this is a getter. Until something asks, no
// first launch is recorded, and DaysSinceFirstLaunch counts from that first question.
engine::DateTime StatisticsManager::FirstLaunchTime() const {
  if (!CustomPlayerPrefs::HasKey(kFirstLaunchTimeKey)) {
    const engine::DateTime now = engine::DateTime::Now();
    profile_prefs::WriteDateTime(kFirstLaunchTimeKey, now);
    return now;
  }
  return CustomPlayerPrefs::GetDateTime(kFirstLaunchTimeKey, engine::DateTime::Now());
}

// As with LastWinDate, no stored win reads as two days ago.
engine::DateTime StatisticsManager::LastFirstDailyWin() const {
  return CustomPlayerPrefs::GetDateTime(kLastFirstDailyWinKey, engine::DateTime::Now().AddDays(-2));
}
void StatisticsManager::set_LastFirstDailyWin(engine::DateTime value) {
  profile_prefs::WriteDateTime(kLastFirstDailyWinKey, value);
}

int StatisticsManager::TournamentEasyWin() const { return ReadCount(kTournamentEasyWinKey); }
void StatisticsManager::set_TournamentEasyWin(int value) { WriteCount(kTournamentEasyWinKey, value); }
int StatisticsManager::TournamentMediumWin() const { return ReadCount(kTournamentMediumWinKey); }
void StatisticsManager::set_TournamentMediumWin(int value) { WriteCount(kTournamentMediumWinKey, value); }
int StatisticsManager::TournamentHardWin() const { return ReadCount(kTournamentHardWinKey); }
void StatisticsManager::set_TournamentHardWin(int value) { WriteCount(kTournamentHardWinKey, value); }
int StatisticsManager::GiftsOpened() const { return ReadCount(kGiftsOpenedKey); }
void StatisticsManager::set_GiftsOpened(int value) { WriteCount(kGiftsOpenedKey, value); }
int StatisticsManager::FreeChestsOpened() const { return ReadCount(kFreeChestsOpenedKey); }
void StatisticsManager::set_FreeChestsOpened(int value) { WriteCount(kFreeChestsOpenedKey, value); }
int StatisticsManager::SpentBucks() const { return ReadCount(kSpentBucksKey); }
void StatisticsManager::set_SpentBucks(int value) { WriteCount(kSpentBucksKey, value); }
int StatisticsManager::CharactersBoughtOnBucks() const { return ReadCount(kCharactersBoughtOnBucksKey); }
void StatisticsManager::set_CharactersBoughtOnBucks(int value) {
  WriteCount(kCharactersBoughtOnBucksKey, value);
}

int64_t StatisticsManager::DefeatedCharacters() const {
  // Text that is no number is logged by the read and counts as missing.
  if (std::optional<int64_t> value = profile_prefs::ReadInt64Text(kDefeatedCharactersKey)) return *value;
  // The older integer key serves only while the text key gives no number. The setter writes the
  // text key alone, so after the first write the old value is no longer consulted.
  return ReadInt(kDefeatedCharactersOldKey, 0);
}
// Kept as text to hold all 64 bits, which an int value could not.
void StatisticsManager::set_DefeatedCharacters(int64_t value) {
  CustomPlayerPrefs::SetString(kDefeatedCharactersKey, std::to_string(value), true);
}

// A mode counts as unlocked when it shares a bit with the stored set: bit 4 in a set of 6 gives 4,
// bit 1 gives 0. Multiplayer is reported locked whatever its bit says.
bool StatisticsManager::IsUnlockedMode(GameType mode) const {
  if (mode == GameType::Multiplayer) return false;
  return (static_cast<int>(mode) & UnlockedGameTypes()) != 0;
}

// Each check reads the stored set afresh, so one match may unlock several modes.
void StatisticsManager::CheckUnlockGameModes() {
  for (GameType mode : {GameType::VSHuman, GameType::BirdsHunt, GameType::AppleShoot, GameType::Tournament,
                        GameType::Multiplayer}) {
    CheckUnlockMode(mode);
  }
}

// Tests the bit directly rather than through IsUnlockedMode, which answers false for multiplayer
// even when its bit is set.
void StatisticsManager::CheckUnlockMode(GameType mode) {
  // Multiplayer too: re-unlocking it after every match would raise its unlock effect each time.
  if ((static_cast<int>(mode) & UnlockedGameTypes()) != 0) return;
  // Tournament counts wins plus matches against a human; the other modes count matches neither
  // lost nor played against a human. With 10 matches, 3 lost and 2 against a human, the progress
  // is 10 - 3 - 2 = 5. The sums are wide because three counts together could pass the int range.
  const long long progress =
      mode == GameType::Tournament
          ? static_cast<long long>(WinsCount()) + MatchesCountVSHuman()
          : static_cast<long long>(MathesCount()) - LosesCount() - MatchesCountVSHuman();
  const UnlockSettings& settings = unlockSettings;
  // A mode without a case below would keep a border of 0 and unlock at any progress that is not
  // negative.
  int border = 0;
  switch (mode) {
    case GameType::VSHuman:
      border = settings.vsHumanUnlockBorder;
      break;
    case GameType::BirdsHunt:
      border = settings.birdsHuntUnlockBorder;
      break;
    case GameType::AppleShoot:
      border = settings.appleShootUnlockBorder;
      break;
    case GameType::Tournament:
      border = settings.tournamentUnlockBorder;
      break;
    case GameType::Multiplayer:
      border = settings.multiplayerUnlockBorder;
      break;
    default:
      break;
  }
  // Reaching the border is enough: progress 5 unlocks a mode whose border is 5.
  if (progress >= border) UnlockMode(mode);
}

// The bit is saved before the screens are looked up, so without a screen manager the mode is still
// unlocked and only its effect is not requested.
void StatisticsManager::UnlockMode(GameType mode) {
  WriteInt(kUnlockedGameTypesKey, UnlockedGameTypes() | static_cast<int>(mode));
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (!screens) return;
  switch (mode) {
    case GameType::VSHuman:
      screens->IsNeedPlayUnlockVSHumanModeEffect = true;
      break;
    case GameType::BirdsHunt:
      screens->IsNeedPlayUnlockBirdHuntModeEffect = true;
      break;
    case GameType::AppleShoot:
      screens->IsNeedPlayUnlockAppleModeEffect = true;
      break;
    case GameType::Tournament:
      screens->IsNeedPlayUnlockTournamentModeEffect = true;
      break;
    case GameType::Multiplayer:
      screens->IsNeedPlayUnlockMultiplayerModeEffect = true;
      break;
    default:
      break;
  }
}

// Raised after each stored match and each video count change, so listeners may receive the same
// number repeatedly.
void StatisticsManager::CheckVideoCharacterUnlock() { OnVideoGiftProgress.Invoke(VideosWatched()); }

void StatisticsManager::CheckMultiplayerCharacterUnlock() {
  OnMultiplayerGiftProgress.Invoke(MatchesWinsMultiplayer());
}

// Time since the last start or resume; it does not include the stored total.
engine::TimeSpan StatisticsManager::GameTime() {
  const engine::DateTime now = engine::DateTime::Now();
  const engine::TimeSpan span = now - gameStartTime;
  // The device clock was set back. Measuring restarts from the new time, so the total never
  // shrinks and later spans are positive again.
  if (span < engine::TimeSpan::Zero()) {
    gameStartTime = now;
    return engine::TimeSpan::Zero();
  }
  return span;
}

// Measured from the time elapsed between the two moments, not by comparing calendar dates.
int StatisticsManager::DaysSinceLastFirstWin() const {
  return (engine::DateTime::Now() - LastFirstDailyWin()).Days();
}

int StatisticsManager::DaysSinceFirstLaunch() const {
  return (engine::DateTime::Now() - FirstLaunchTime()).Days();
}

// After a successful sign-in the stored values are sent again, so the boards get them without
// waiting for a new win or record.
void StatisticsManager::GameCenterManager_OnAuthentication(bool success) {
  if (!success) return;
  GameCenterManager::ReportWinsLeaderboardScore(WinsCount());
  GameCenterManager::ReportApplesLeaderboardScore(HighScoreFruitsSmashed());
  GameCenterManager::ReportBirdsLeaderboardScore(HighScoreBirdsKilled());
}

void StatisticsManager::SuperSonicManager_OnVideoFinish(bool watched) {
  // A video that was not watched leaves the count alone. The increment cannot overflow, because a
  // read count is at most kMaxCount; at that bound the setter stores the bound again.
  if (watched) set_VideosWatched(VideosWatched() + 1);
}
