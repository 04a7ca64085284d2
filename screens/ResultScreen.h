// The result screen (type Result): the end of a match. The winner's or the player's character, a
// flag with the outcome or the score record, the coin balance and the coins won, the tournament cup
// and its buttons, the achievement toasts still queued, and outside tournaments the chest with its
// key button, which leads to the chest roulette.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUIScreen.h"
#include "foundation/tween/Tweener.h"
#include "offers/ProposalManager.h"
#include "profile/MicroachievementInfo.h"
#include "services/AndroidTool.h"

// These types are only named here, because the members below hold them through engine::Ref or in a
// vector of such references. Code that calls their methods has to include their full headers.
class GUIChest;
class GUICharacter;
class GUILayoutCell;
class vorlTextMesh;
// The underlying type is spelled out so that GameType can be a by-value member and parameter
// without its header. It has to agree with the enum's definition, or the two declarations
// conflict.
enum class GameType : int;

// Settings and layout references are public, while the state of the match on show is private and
// read through getters. The key and next buttons have a click flag each, both false at first, so
// one kind can act while the other is still appearing. Two protected virtuals supply the
// tutorial's and the offer scheduler's answers, so a subclass can replace these without touching
// the rest.
class ResultScreen : public GUIScreen {
 public:
  // The values are exclusive states, not flags to combine: KeyButton and NextButton or-ed together
  // would give 3, which has no enumerator.
  enum class ButtonsAppearState { None = 0, KeyButton = 1, NextButton = 2 };

  // These constants view string literals, so they stay valid for the whole run. An interface that
  // takes std::string needs an explicit conversion, as SettingsScreen does for its own keys.
  static constexpr std::string_view FLAG_RECORD_LABEL = "ui.result.flag.record";
  static constexpr std::string_view FLAG_USUAL_RECORD_LABEL = "ui.result.flag.usual.best";
  static constexpr std::string_view FLAG_USUAL_CURRENT_LABEL = "ui.result.flag.usual.current";
  // A flag's sprite name is also the tail of its text key: "flag_victory" leads to
  // "ui.result.flag_victory". Renaming one of the flags therefore means changing the sprite and
  // the translations together.
  static constexpr std::string_view EPIC_WIN = "flag_victory";
  static constexpr std::string_view EPIC_LOSE = "flag_lose";
  static constexpr std::string_view WIN_PLAYER1 = "flag_player1win";
  static constexpr std::string_view WIN_PLAYER2 = "flag_player2win";
  static constexpr std::string_view TOURNAMENT_WIN = "flag_tournament_champion";
  static constexpr std::string_view BUTTON_RATEUS = "ui.result.key.button_rate";
  static constexpr std::string_view BUTTON_FREECOINS = "ui.result.key.button_coins";
  static constexpr std::string_view BUTTON_CHEST = "ui.result.key.button_chest";
  // A socket is named after its cup with "_Socket" added. The medium and hard constants hold
  // "Cup_Normal" and "Cup_Legendary", so search the art by these values and not by the constants'
  // names.
  static constexpr std::string_view CUP_EASY = "Cup_Easy";
  static constexpr std::string_view CUP_EASY_SOCKET = "Cup_Easy_Socket";
  static constexpr std::string_view CUP_MEDIUM = "Cup_Normal";
  static constexpr std::string_view CUP_MEDIUM_SOCKET = "Cup_Normal_Socket";
  static constexpr std::string_view CUP_HARD = "Cup_Legendary";
  static constexpr std::string_view CUP_HARD_SOCKET = "Cup_Legendary_Socket";
  static constexpr std::string_view COINS_REWARD_PREFIX = "+";
  // Fixed at compile time and shared by all instances, unlike the delays further down, which are
  // members and can be set per screen.
  static constexpr float chestAndButtonsDelay = 2.0f;

  // `type` belongs to a base class, so it is assigned in the body; a constructor's initialiser
  // list can't name an inherited member.
  ResultScreen() { type = GUIScreenType::Result; }

  // --- authored: arrays hold one element per orientation layout ---
  std::vector<engine::Ref<engine::vorlUIItem>> gameCenterButtons;
  // With one element per layout, a change to a button has to reach the whole array; otherwise the
  // other orientation would still hold the old state after a turn of the device.
  std::vector<engine::Ref<engine::vorlUIItem>> nextButtons;
  std::vector<engine::Ref<engine::vorlUIItem>> keyButtons;
  std::vector<engine::Ref<engine::vorlUIItem>> claimRewardButton;
  std::vector<engine::Ref<engine::vorlUIItem>> nextBattleButton;
  std::vector<engine::Ref<engine::vorlUIItem>> saveAndExitButton;
  std::vector<engine::Ref<engine::vorlUIItem>> leaveTournamentButton;
  std::vector<engine::Ref<engine::GameObject>> tournamentLayouter;
  std::vector<engine::Ref<engine::GameObject>> mainLayouter;
  std::vector<engine::Ref<engine::GameObject>> tournamentEndLayouter;
  std::vector<engine::Ref<engine::GameObject>> tournamentBattleWinLayouter;
  std::vector<engine::Ref<engine::GameObject>> tournamentLoseLayouter;
  std::vector<engine::Ref<engine::vorlBaseSprite>> cupSprite;
  float cupspriteWinScale = 1.2f;
  float cupSpriteWinOffset = -18;
  engine::TemplateRef cupWinEffect;
  std::vector<engine::Ref<Tweener>> cupTweeners;
  engine::Ref<GUIControl> controlFade;
  // The three difficulties start with the same value but are separate settings, so changing one
  // leaves the other two at 2.
  float easyTournamentEndDelay = 2;
  float mediumTournamentEndDelay = 2;
  float hardTournamentEndDelay = 2;
  std::vector<engine::Ref<engine::GameObject>> recordFlags;
  std::vector<engine::Ref<vorlTextMesh>> recordFlagLabels;
  std::vector<engine::Ref<engine::GameObject>> usualFlags;
  std::vector<engine::Ref<vorlTextMesh>> usualFlagBestLabels;
  std::vector<engine::Ref<vorlTextMesh>> usualFlagCurrentLabels;
  std::vector<engine::Ref<engine::vorlBaseSprite>> flagSprites;
  // The outcome in words on each flag sprite: the text of "ui.result." and the flag's sprite name.
  std::vector<engine::Ref<vorlTextMesh>> flagTexts;
  std::vector<engine::Ref<vorlTextMesh>> coinsLabels;
  std::vector<engine::Ref<vorlTextMesh>> coinsRewardLabel;
  std::vector<engine::Ref<engine::GameObject>> coinsRewardRootCell;
  std::vector<engine::Ref<GUILayoutCell>> avatarCells;
  engine::TemplateRef avatarBackground;
  // These share the flag in `handOver`. It is held by shared_ptr, so a callback that keeps its own
  // copy of the pointer can still read the flag after the screen is gone.
  std::vector<engine::Ref<GUIChest>> chests;
  std::vector<engine::Ref<vorlTextMesh>> keyDescriptionLabels;
  std::vector<engine::Ref<engine::SkeletonAnimation>> buttonAnimations;
  // Slot names and attachment names are separate settings even where the text agrees:
  // slotKeyAnimation and attachmentKeyAnimation both hold "key", and renaming one in the skeleton
  // doesn't rename the other.
  std::string slotIconAnimation = "icon";
  std::string slotKeyAnimation = "key";
  std::string attachmentPlayAnimation = "icon_play";
  std::string attachmentRateAnimation = "icon_rate";
  std::string attachmentKeyAnimation = "key";
  std::string attachmentStarAnimation = "star";
  engine::TemplateRef winEffect;
  engine::TemplateRef winEffectConfetti;
  engine::Ref<GUIControl> controlAchievement;
  std::vector<engine::Ref<vorlTextMesh>> textsAchievement;
  std::vector<engine::Ref<engine::vorlBaseSprite>> iconsAchievement;
  std::vector<engine::Ref<engine::GameObject>> countCellsAchievement;
  std::vector<engine::Ref<vorlTextMesh>> countLabelsAchiviement;
  // With the defaults the three phases of a toast add up to 0.3 + 2 + 0.3 = 2.6.
  float timeAchievementShowing = 0.3f;
  float timeAchievementShow = 2;
  float timeAchievementHidding = 0.3f;
  engine::TemplateRef coinsAddEffect;
  engine::TemplateRef coinsSpawnEffect;
  float delayAddEffect = 0.5f;
  // Delay, tweeners and duration form one set for the key button and another for the next button,
  // matching the parameters of AppearButtons. By default the key button's delay and tween take 0.2
  // + 0.3 = 0.5, the next button's 0 + 0.3 = 0.3.
  float keyButtonTweenerDelay = 0.2f;
  std::vector<engine::Ref<Tweener>> keyButtonTweener;
  float keyButtonTweenerDuration = 0.3f;
  float nextButtonTweenerDelay = 0;
  std::vector<engine::Ref<Tweener>> nextButtonTweener;
  float nextButtonTweenerDuration = 0.3f;

  using GUIControl::Show;
  // Declaring this overload hides the shorter Show forms of the base; the using-declaration above
  // brings them back for callers.
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void BackButtonPressed() override;

  ButtonsAppearState ButtonsState() const { return buttonsState; }
  void set_ButtonsState(ButtonsAppearState value);
  bool IsFree() const { return isFree; }
  // Starts as true, so before the winner has been worked out this answer can't be told from a real
  // win.
  bool FirstWinner() const { return firstWinner; }
  bool ChestDelayFinished() const { return chestDelayFinished; }
  // The toast's entry on show now (type None when the toast is idle).
  const MicroachievementInfo& ShownAchievement() const { return shownAchievement; }
  // Clicks of these buttons act now (they wait for their appearance).
  bool KeyButtonsClickable() const { return keyClicksEnabled; }
  bool NextButtonsClickable() const { return nextClicksEnabled; }

  // The button handlers, wired to the buttons' clicks while the screen is active.
  void NextButton_OnClick();
  void KeyButton_OnClick();
  void GameCenterButton_OnClick();
  void ClaimRewardButton_OnClick();
  void NextBattleButton_OnClick();
  void SaveAndExitButton_OnClick();
  void LeaveTournamentButton_OnClick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // The free-chest tutorial has ended (the tutorial manager's rule; tests of the tutorial's path
  // answer for it).
  virtual bool FreeChestsEnded() const;
  // The offer scheduler's result proposal.
  virtual ProposalResultType ResultProposal() const;

 private:
  void SetWinner();
  void InitializeAvatar();
  void InitializeFlags(GameType type);
  void UpdateCoins();
  void InitializeTournament();
  void ChestStep();
  void InitializeProposal();
  void Leave();
  void WinEffect(engine::GameObject* parent);
  void Spawn(const engine::TemplateRef& effect, engine::Transform* parent, engine::Vector3 local);
  void RunKeyReward();
  void OpenLocks();
  void SetClicks(const std::vector<engine::Ref<engine::vorlUIItem>>& buttons, bool on);
  // `appeared` is taken by value, so the caller's function object may go out of scope before the
  // buttons have appeared.
  void AppearButtons(std::vector<engine::Ref<Tweener>>& tweens, float delay, float duration,
                     std::function<void()> appeared);

  // The toast.
  void OnAchievementReached();
  void ShowAchievementHead();
  // The entry is passed by value on purpose: a coroutine copies its parameters into its frame, so
  // the toast keeps its data across suspensions. A reference could dangle once the caller's entry
  // is gone.
  engine::Routine ToastRoutine(MicroachievementInfo achievement);
  bool AnyChestOpening() const;
  void HideToastImmediately();

  bool chestDelayFinished = false;
  engine::Ref<GUICharacter> avatar;
  bool firstWinner = true;
  // Value-initialised to 0, since the forward declaration gives no enumerator to name here.
  GameType gameType{};
  std::vector<engine::Ref<engine::GameObject>> currentEffects;
  ButtonsAppearState buttonsState = ButtonsAppearState::None;
  bool isFree = false;
  bool keyClicksEnabled = false;
  bool nextClicksEnabled = false;
  bool isLeaving = false;
  bool isToastBusy = false;
  MicroachievementInfo shownAchievement;
  // The chests of every layout share one hand-over to the roulette.
  std::shared_ptr<bool> handOver = std::make_shared<bool>(false);
  AdRequest chestVideo;
  // Kept so that a running toast can be reached from outside its routine.
  engine::RoutineHandle toastRoutine;
  engine::Subscriptions subscriptions;
};
