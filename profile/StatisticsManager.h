// The player's profile: the coin wallet, the current match's score and the persisted counters and
// dates the match, the modes, the screens, the offers and the achievements read and advance. Every
// value lives in the preferences store: each get reads it, each set writes it with an immediate
// save, and the setters carry their side effects (unlock checks, gift-progress news, win date,
// achievement checks).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/core/GameType.h"
#include "foundation/core/SceneSingleton.h"

// One per scene (among the game manager's children), found by InstanceIfExist().
class StatisticsManager : public SceneSingleton<StatisticsManager> {
 public:
  static constexpr std::string_view kCoinsKey = "Coins";
  static constexpr std::string_view kBirdsKilledKey = "birds_killed";
  static constexpr std::string_view kHighScoreBirdsKilledKey = "highscore_birds_killed";
  static constexpr std::string_view kFruitsSmashedKey = "fruits_smashed";
  static constexpr std::string_view kHighScoreFruitsSmashedKey = "highscore_fruits_smashed";
  static constexpr std::string_view kTotalDamageAppliedKey = "total_damage_applied";
  static constexpr std::string_view kMatchesCountVSHumanKey = "matches_count_vs_human";
  static constexpr std::string_view kMatchesCountMultiplayerKey = "matches_count_multiplayer";
  static constexpr std::string_view kMatchesWinsMultiplayerKey = "matches_wins_multiplayer";
  static constexpr std::string_view kWinsCountKey = "wins_count";
  static constexpr std::string_view kLastWinDateKey = "last_win_date";
  static constexpr std::string_view kLosesCountKey = "loses_count";
  static constexpr std::string_view kMathesCountKey = "matches_count";
  static constexpr std::string_view kUnlockedGameTypesKey = "unlocked_game_types";
  static constexpr std::string_view TOTAOL_SESSION_COUNT = "TotalSeesionCount";
  static constexpr std::string_view kOpenedChestsCountKey = "opened_chets";
  static constexpr std::string_view kTotalGameTimeKey = "total_game_time";
  static constexpr std::string_view kLastCharacterIDKey = "last_character";
  static constexpr std::string_view kDoubleCoinsKey = "double_coins";
  static constexpr std::string_view kVideosWatchedKey = "videos_watched";
  static constexpr std::string_view kFirstLaunchTimeKey = "first_launch_time";
  static constexpr std::string_view kLastFirstDailyWinKey = "last_first_daily_win_date";
  static constexpr std::string_view kTournamentEasyWinKey = "tournament_easy_win";
  static constexpr std::string_view kTournamentMediumWinKey = "tournament_medium_win";
  static constexpr std::string_view kTournamentHardWinKey = "tournament_hard_win";
  static constexpr std::string_view kGiftsOpenedKey = "gifts_opened";
  static constexpr std::string_view kFreeChestsOpenedKey = "free_chests_opened";
  static constexpr std::string_view kDefeatedCharactersKey = "defeated_characters_64";
  static constexpr std::string_view kDefeatedCharactersOldKey = "defeated_characters";
  static constexpr std::string_view kSpentBucksKey = "spent_bucks";
  static constexpr std::string_view kCharactersBoughtOnBucksKey = "characters_bought_on_bucks";

  // The stored counters: read and written within 0 to profile_prefs::kMaxCount (the coins, from 0 up).
  static const std::array<std::string_view, 20> kCountKeys;

  static inline engine::Event<int> OnCoinsChanged;  // the new balance
  static inline engine::Event<int> OnScoreChanged;  // the new score
  // The special gifts' progress, for the gift manager: the videos watched, raised when they or the
  // matches change, and the online wins, raised when they change.
  static inline engine::Event<int> OnVideoGiftProgress;
  static inline engine::Event<int> OnMultiplayerGiftProgress;

  StatisticsManager();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // Not persisted.
  int Score() const { return score; }
  void set_Score(int value);
  int CoinsFromLastGame() const { return coinsFromLastGame; }
  int MenuScreensCount = 0;

  int Coins() const;
  // An unchanged value does nothing; otherwise clamped at 0, stored, announced, "coins_changing".
  void set_Coins(int value);
  // The only way coins are awarded: (value / 5) * 10, rounding toward zero.
  void AddCoins(int value);
  void DecreaseCoins(int value);
  void ResetStatistics() { set_Score(0); }

  int BirdsKilled() const;
  void set_BirdsKilled(int value);
  int HighScoreBirdsKilled() const;
  void set_HighScoreBirdsKilled(int value);
  int FruitsSmashed() const;
  void set_FruitsSmashed(int value);
  int HighScoreFruitsSmashed() const;
  void set_HighScoreFruitsSmashed(int value);
  float TotalDamageApplied() const;
  void set_TotalDamageApplied(float value);
  int MatchesCountVSHuman() const;
  void set_MatchesCountVSHuman(int value);
  int MatchesCountMultiplayer() const;
  void set_MatchesCountMultiplayer(int value);
  int MatchesWinsMultiplayer() const;
  void set_MatchesWinsMultiplayer(int value);
  int WinsCount() const;
  void set_WinsCount(int value);
  engine::DateTime LastWinDate() const;
  int LosesCount() const;
  void set_LosesCount(int value);
  int MathesCount() const;
  void set_MathesCount(int value);
  int UnlockedGameTypes() const;
  int TotalSeesionCount() const;
  void set_TotalSeesionCount(int value);
  int OpenedChestsCount() const;
  void set_OpenedChestsCount(int value);
  engine::TimeSpan TotalGameTime() const;
  void set_TotalGameTime(engine::TimeSpan value);
  std::string LastCharacterID() const;
  void set_LastCharacterID(std::string_view value);
  bool DoubleCoins() const { return true; }  // the doubling of gift, roulette and award amounts is always on
  void set_DoubleCoins(bool value);
  int VideosWatched() const;
  void set_VideosWatched(int value);
  engine::DateTime FirstLaunchTime() const;
  engine::DateTime LastFirstDailyWin() const;
  void set_LastFirstDailyWin(engine::DateTime value);
  int TournamentEasyWin() const;
  void set_TournamentEasyWin(int value);
  int TournamentMediumWin() const;
  void set_TournamentMediumWin(int value);
  int TournamentHardWin() const;
  void set_TournamentHardWin(int value);
  int GiftsOpened() const;
  void set_GiftsOpened(int value);
  int FreeChestsOpened() const;
  void set_FreeChestsOpened(int value);
  int64_t DefeatedCharacters() const;
  void set_DefeatedCharacters(int64_t value);
  int SpentBucks() const;
  void set_SpentBucks(int value);
  int CharactersBoughtOnBucks() const;
  void set_CharactersBoughtOnBucks(int value);

  bool IsUnlockedMode(GameType mode) const;
  void CheckUnlockGameModes();
  void CheckUnlockMode(GameType mode);
  void UnlockMode(GameType mode);
  void CheckVideoCharacterUnlock();
  void CheckMultiplayerCharacterUnlock();

  engine::TimeSpan GameTime();
  int DaysSinceLastFirstWin() const;
  int DaysSinceFirstLaunch() const;

  void GameCenterManager_OnAuthentication(bool success);
  void SuperSonicManager_OnVideoFinish(bool watched);
  // The game manager calls it when a match starts: the coins of the last game start again from 0.
  void GameManager_OnGameStart() { coinsFromLastGame = 0; }

  // The mode-unlock rule's settings, read by the rule and the menu.
  struct UnlockSettings {
    int defaultUnlockedGameType = 1;  // the GameType bits of a fresh profile
    int vsHumanUnlockBorder = 15;
    int birdsHuntUnlockBorder = 7;
    int appleShootUnlockBorder = 10;
    int tournamentUnlockBorder = 20;
    int multiplayerUnlockBorder = 30;
  };
  UnlockSettings unlockSettings;

 private:
  int score = 0;
  engine::DateTime gameStartTime;
  int coinsFromLastGame = 0;
  engine::Subscriptions subscriptions;
};
