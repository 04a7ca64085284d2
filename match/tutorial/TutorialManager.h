// The player's tutorial progress: the three mode tutorials (the first duel against the computer,
// the first apple shoot, the first bird hunt), the beginners' settings, and whether the tutorial
// matches and the free chests are over. Screens, offers and modes read it; the match asks it for
// the tutorial weapon and whether the turn may pass. It also decides when the overlay shows a
// weapon kind's tutorial animation, the hint bubble and the congratulations, and where the menu's
// pointer at an affordable character goes.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "combat/weapon/WeaponType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "foundation/core/GameType.h"
#include "foundation/core/SceneSingleton.h"
#include "profile/TutorialType.h"

class Level;
class ShopItemCharacter;
class Tutorial;
class WeaponGeneral;

class TutorialManager : public SceneSingleton<TutorialManager> {
 public:
  static constexpr std::string_view kVSCompFinishedKey = "is_vs_comp_tutorial_finished";
  static constexpr std::string_view kVSHumanFinishedKey = "is_vs_human_tutorial_finished";
  static constexpr std::string_view kAppleGameFinishedKey = "is_apple_game_tutorial_finished";
  static constexpr std::string_view kBirdsGameFinishedKey = "is_birds_game_tutorial_finished";
  static constexpr std::string_view kCharacterBoughtOnCoinsKey = "was_character_bought_on_coins";
  // The coins balance from which a change of it asks the menu for the buy-on-coins pointer.
  static constexpr int kCoinsForBuyCharacterTutorial = 500;

  // Editor settings.
  int hintDelayByNoActivationShoot = 3;  // weapons ended without activation before the hint
  float hintDelayByInactivity = 30;      // seconds without a touch on the player's turn
  WeaponType tutorialWeaponDuel = WeaponType::Arrow;
  WeaponType tutorialWeaponApple = WeaponType::Arrow;
  WeaponType tutorialWeaponBirds = WeaponType::Arrow;
  engine::TemplateRef buyCharacterTutorialTemplate;  // the pointer; may carry a TweenPosition
  int winsToDisableEasyMatches = 0;
  int matchesWithLowHealthEnemies = 0;
  float lowHealthEnemiesCoeff = 0;
  float minTutoiralArrowDraggerAngle = 45;
  float maxTutorialArrowDraggerAngle = 65;
  int matchesForFirstReminder = 1;
  int matchesForRepeatReminder = 1;
  int tutorialMatchesCount = 2;
  int freeChestsCount = 3;

  // Where the overlay comes from: the HUD's on-demand overlay, wired by the manager's template.
  std::function<Tutorial*()> tutorialSource;

  // A mode tutorial is running (not stored).
  bool IsVSCompTutorialInProgress() const { return isVSCompTutorialInProgress; }
  void set_IsVSCompTutorialInProgress(bool value);
  bool IsAppleGameTutorialInProgress() const { return isAppleGameTutorialInProgress; }
  void set_IsAppleGameTutorialInProgress(bool value);
  bool IsBirdsGameTutorialInProgress() const { return isBirdsGameTutorialInProgress; }
  void set_IsBirdsGameTutorialInProgress(bool value);

  // A mode tutorial was completed (stored, saved at once, written only when it changes).
  static bool IsVSCompTutorialFinished();
  static void set_IsVSCompTutorialFinished(bool value);
  static bool IsVSHumanTutorialFinished();
  static void set_IsVSHumanTutorialFinished(bool value);
  static bool IsAppleGameTutorialFinished();
  static void set_IsAppleGameTutorialFinished(bool value);
  static bool IsBirdsGameTutorialFinished();
  static void set_IsBirdsGameTutorialFinished(bool value);

  int WinsToDisableEasyMatches() const { return winsToDisableEasyMatches; }
  void set_WinsToDisableEasyMatches(int value) { winsToDisableEasyMatches = value; }
  int MatchesWithLowHealthEnemies() const { return matchesWithLowHealthEnemies; }
  float LowHealthEnemiesCoeff() const { return lowHealthEnemiesCoeff; }
  float MinTutorialArrowDraggerAngle() const { return minTutoiralArrowDraggerAngle; }
  float MaxTutorialArrowDraggerAngle() const { return maxTutorialArrowDraggerAngle; }
  WeaponType TutorialWeaponDuel() const { return tutorialWeaponDuel; }
  WeaponType TutorialWeaponApple() const { return tutorialWeaponApple; }
  WeaponType TutorialWeaponBirds() const { return tutorialWeaponBirds; }

  // The played matches reached the tutorial matches' count.
  bool IsTutorialMatchesEnded() const;
  // The opened chests reached the free chests' count.
  bool IsFreeChestsEnded() const;

  // --- what the match asks ---
  // The tutorial weapon of the running mode tutorial of that game type, else None (the shooter's
  // own draw stands).
  WeaponType TutorialWeaponFor(GameType gameType) const;
  // Asked before the turn passes: false keeps the same fighter shooting (the duel tutorial, and
  // the one more throw after it). Counts that throw down.
  bool IsSwitchCharacterEnable();
  // Each physics step of a match: the inactivity hint.
  void UpdateTutorialManager();
  // A fighter was hit by the other's throw in a duel against the computer: the duel tutorial's goal.
  void OpponentHitInDuel(GameType gameType);
  // Ends the duel tutorial for good.
  void ForceTutorialDone();

  // --- tutorial animations and hints ---
  void ShowTutorialAnimation(TutorialType type, bool isCloseButtonImmediately);
  // A weapon became visible in a person's hand.
  void ShowFirstTutorialAnimation(TutorialType type);
  void WeaponShoot();
  void WeaponWasActivated(const WeaponGeneral& weapon);
  void WeaponWasDisabled(const WeaponGeneral& weapon);
  void AddWeaponActivation(TutorialType type);
  const std::vector<TutorialType>& UnlockedActivations() const { return unlockedActivations; }
  // The overlay, fetched on first use and made active; null without one.
  Tutorial* CachedTutorial();
  TutorialType CurTutorialType() const { return curTutorialType; }
  bool IsAimingTutorialNeed() const { return isAimingTutorialNeed; }
  int TurnsForShootingAfterTutorial() const { return turnsForShootingAfterTutorial; }
  float PlayerInactivityTime() const { return playerInactivityTime; }
  int FirstPlayerShotsWithoutActivation() const { return firstPlayerShotsWithoutActivation; }
  int SecondPlayerShotsWithoutActivation() const { return secondPlayerShotsWithoutActivation; }

  // --- the menu's buy-on-coins pointer ---
  // What the menu tells of itself for the pointer.
  struct BuyCharacterMenu {
    // The check-mark transforms of the menu's presentation of the character at that index of the
    // shop's available characters (one per coin-purchase button).
    std::function<std::vector<engine::Transform*>(int characterIndex)> checkTransforms;
    std::vector<engine::Transform*> buyCharacterOnCoinsButtons;
    int selectedIndex = -1;
  };
  // Raised when the coins balance reaches the price range of a character: the menu answers with
  // LoadBuyCharacterOnCoinsTutorial.
  static inline engine::Event<> OnBuyCharacterTutorialWanted;
  // Places the pointer at the character chosen and returns it; null (pointer removed) when none.
  const ShopItemCharacter* LoadBuyCharacterOnCoinsTutorial(const BuyCharacterMenu* menu);
  void StopBuyCharacterOnCoinsTutorial();
  static bool WasCharacterBoughtOnCoins();
  void set_WasCharacterBoughtOnCoins(bool value);
  void set_CharacterSelectedIndex(int index) { set_IsTutorialCharacterSelected(index == tutorialCharacterIndex); }
  bool IsTutorialCharacterSelected() const { return isTutorialCharacterSelected; }
  void set_IsTutorialCharacterSelected(bool value);
  static int MatchesForCoinsReminder();
  static void set_MatchesForCoinsReminder(int value);
  // The reminder rule: the stored count n is due at matchesForFirstReminder and then every
  // matchesForRepeatReminder matches after it (never before it; 0: only at it).
  static bool IsReminderDue(int n, int first, int repeat);
  bool ShouldCoinsSpendReminderLoad() const;
  const std::vector<engine::Ref<engine::GameObject>>& CharacterIconPointers() const { return tutorialCharacterIcon; }
  const std::vector<engine::Ref<engine::GameObject>>& CoinsButtonPointers() const { return tutorialCoinsButton; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Level* CurrentLevel() const;
  GameType CurrentGameType() const;
  void SetGamePaused(bool paused);
  void OnGameStart();
  void OnGameStop();
  void OnPlayerChanged(int player);
  void OnTutorialWillClose();
  void OnTutorialClose();
  void OnCoinsChanged(int coins);
  void ShowHint(TutorialType type);
  void PlacePointer(int index, const BuyCharacterMenu& menu);
  engine::GameObject* CreatePointer(engine::Transform* parent, engine::Vector3 offset);
  void DestroyPointers(std::vector<engine::Ref<engine::GameObject>>& pointers);

  bool isVSCompTutorialInProgress = false;
  bool isAppleGameTutorialInProgress = false;
  bool isBirdsGameTutorialInProgress = false;

  int firstPlayerShotsWithoutActivation = 0;
  int secondPlayerShotsWithoutActivation = 0;
  float playerInactivityTime = 0;
  int turnsForShootingAfterTutorial = 0;
  std::vector<TutorialType> unlockedActivations;
  engine::Ref<Tutorial> cachedTutorial;
  TutorialType curTutorialType = TutorialType::None;
  bool wasWeaponActivated = false;
  bool isAimingTutorialNeed = false;
  std::vector<engine::Ref<engine::GameObject>> tutorialCharacterIcon;
  std::vector<engine::Ref<engine::GameObject>> tutorialCoinsButton;
  bool isTutorialCharacterSelected = false;
  int tutorialCharacterIndex = -1;
  engine::Subscriptions news;
  engine::Subscription congratulationsGone;
};
