// The main menu (type Main): the mode choice, the first and the second player's character choice
// on a carousel of every catalogue character, and the tournament difficulty; the coin purchase of a
// character, the opponent's draw, the proposal badges and the way to the settings and achievements.
// Every visual element exists once per orientation layout, so the fields are lists and every
// change goes to all entries. The lifecycle and phases live in MenuScreen.cpp, the carousel and the
// purchase in MenuScreenCarousel.cpp, the picks, the opponent and the proposals in MenuScreenPick.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/core/GameType.h"
#include "foundation/core/TournamentDifficultType.h"
#include "foundation/gui/GUIInputGate.h"
#include "foundation/gui/GUIScreen.h"

class GUILayoutCell;
class GUIPopup;
class GUIProposalMenu;
class ObjectsSpawner;
class ShopItemCharacter;
class ShopScrollView;
class vorlProgressBar;
class vorlTextMesh;

class MenuScreen : public GUIScreen {
 public:
  enum class MenuPhase { Mode = 0, First = 1, Second = 2, Tournament = 3 };

  static constexpr std::string_view NORMAL_MODE_BUTTON = "btn_mode";
  static constexpr std::string_view SELECTED_MODE_BUTTON = "btn_mode_selected";
  static constexpr std::string_view CHOOSE_PLAYER_1 = "ui.main.choose_character1";
  static constexpr std::string_view CHOOSE_PLAYER_2 = "ui.main.choose_character2";
  static constexpr std::string_view TOURNAMENT_EASY_LABEL = "ui.main.tournament_mode.easy.description";
  static constexpr std::string_view TOURNAMENT_MEDIUM_LOCKED_LABEL =
      "ui.main.tournament_mode.normal.description.locked";
  static constexpr std::string_view TOURNAMENT_MEDIUM_UNLOCKED_LABEL =
      "ui.main.tournament_mode.normal.description.unlocked";
  static constexpr std::string_view TOURNAMENT_HARD_LOCKED_LABEL =
      "ui.main.tournament_mode.legendary.description.locked";
  static constexpr std::string_view TOURNAMENT_HARD_UNLOCKED_LABEL =
      "ui.main.tournament_mode.legendary.description.unlocked.android";
  static constexpr std::string_view ANIMATION_CHOOSE_IDLE = "idle";
  static constexpr std::string_view ANIMATION_CHOOSE_PICK = "pick";
  static constexpr int ARROW_CHARACTER_COUNT = 3;
  // The nearest-cell search starts this far away.
  static constexpr float kNearestSearchStart = 100000;

  using ItemList = std::vector<engine::Ref<engine::vorlUIItem>>;
  using SpriteList = std::vector<engine::Ref<engine::vorlBaseSprite>>;
  using LabelList = std::vector<engine::Ref<vorlTextMesh>>;
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  MenuScreen() { type = GUIScreenType::Main; }

  // --- authored: modes (Part of the lifecycle) ---
  ItemList computerButtons, humanButtons, birdsHuntButtons, appleShootButtons, tournamentButtons,
      multiplayerButtons;
  SpriteList computerButtonsBack, humanButtonsBack, birdsButtonBack, appleShootButtonsBack,
      tournamentButtonsBack;
  ItemList vsHumanLockedButton, birdsHuntLockedButton, appleShootLockedButton, tournamentLockedButton,
      multiplayerLockedButton;
  LabelList vsHumanLockedCountLabel, birdsHuntLockedCountLabel, appleShootLockedCountLabel,
      tournamentLockedCountLabel, multiplayerLockedCountLabel;
  ItemList playButtons, backButtons, settingsButtons, achievementButtons;
  ObjectList modeSelectionInfoRoots, modeSelectionIconRoots, characterSelectionRoots,
      tournamentDifficultSelectionRoots;
  ItemList tournamentEasyButton, tournamentMediumButton, tournamentHardButton;
  ObjectList tournamentMediumLocked, tournamentHardLocked;
  LabelList tournamentEasyLabel, tournamentMediumLabel, tournamentHardLabel;
  LabelList choosePlayerLabels;
  ObjectList firstWinSprite;
  engine::TemplateRef gameModeUnlockButtonEffect;
  float unlockEffectDelay = 1;
  ObjectList currentEffects;
  // The phase fade: a full-screen shade and the touch blocker that swallows touches while it runs.
  engine::Ref<engine::vorlBaseSprite> fadeShade;
  engine::Ref<engine::GameObject> touchBlocker;
  float fadeDuration = 0.15f;  // seconds each way
  float lockedShakeDuration = 0.4f;
  float lockedShakeDistance = 10;

  // --- authored: carousel and purchase ---
  std::vector<engine::Ref<ShopScrollView>> scrollViews;
  engine::AnimationCurve scrollViewOffset = engine::AnimationCurve::Constant(0, 1, 0);
  float cellsOffset = 0;
  float cellsInterval = 100;
  float inactiveScale = 0.7f;
  float cellsFadeOffset = 0;
  float cellsFadeInterval = 0.1f;
  LabelList characterNameLabels, characterDescriptionLabels, characterWeaponDescriptionLabels;
  ObjectList characterNameFlagSprites, characterNameFlagSpritesPremium;
  SpriteList leftArrowsShop, rightArrowsShop;
  engine::Color arrowsShopMainColor = engine::Color::white();
  std::vector<engine::Ref<GUILayoutCell>> avatarCells;
  float avatarDelay = 0.5f;
  ItemList buyCharacterOnCoinsButtons;
  engine::TemplateRef buyCharacterEffectCommon, buyCharacterEffectAnimationCommon, buyCharacterEffectRare,
      buyCharacterEffectAnimationRare;
  float buyCharacterCommonDelay = 0.5f;  // from the purchase sound to "buy_character"
  float buyCharacterRareDelay = 0.9f;
  LabelList buttonCoinsLabels;
  ObjectList dailySpecialLabels, videoSpecialLabels, tournamentTryCharacterWarning;
  LabelList videoSpecialTopLabel;

  // --- authored: picks, proposals, coins ---
  float chooseDelay = 0.5f;
  engine::TemplateRef chosePlayerOneSprite;
  std::vector<engine::Ref<GUIProposalMenu>> proposalsMenu;
  LabelList coinsLabels, keysLabels;
  // The achievement toast: it shows each reached achievement in turn and pays its award once.
  engine::Ref<GUIControl> controlAchievement;
  LabelList textsAchievement, countLabelsAchiviement;
  ObjectList countCellsAchievement;
  float timeAchievementShowing = 0.3f, timeAchievementShow = 2, timeAchievementHidding = 0.3f,
        delayAddEffect = 0.5f;
  // Redraws of the computer's opponent before the draw falls back (a catalogue of one character
  // could never end otherwise).
  int maxOpponentDraws = 64;

  // --- lifecycle ---
  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void BackButtonPressed() override { BackButton_OnClick(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // --- phases and modes ---
  void SetPhase(MenuPhase phase);
  void SetMode(GameType mode);
  MenuPhase CurrentPhase() const { return currentPhase; }
  GameType CurrentSelectedMode() const { return currentSelectedMode; }
  TournamentDifficultType CurrentTournamentDifficult() const { return currentTournamentDifficult; }
  bool IsFading() const { return fading; }
  void ComputerButton_OnClick();
  void HumanButton_OnClick();
  void BirdsHuntButton_OnClick();
  void AppleShootButton_OnClick();
  void TournamentButton_OnClick();
  void LockedButton_OnClick(const ItemList& buttons);
  void TournamentDifficultButton_OnClick(TournamentDifficultType difficult);
  // The resume-tournament popup's answer, told by its hide.
  enum class ResumeChoice { None = 0, New = 1, Resume = 2 };
  void ResumePopup_OnPopupHide(ResumeChoice choice);
  void ResumePopup_OnPopupHide(GUIPopup* popup);
  void PlayButton_OnClick() { ChooseCharacterSequence(); }
  void BackButton_OnClick();
  void SettingsButton_OnClick();
  void AchievementButton_OnClick();
  // "{0} / {1}" with the progress and the border.
  static std::string ProgressText(int progress, int border);

  // --- carousel and purchase ---
  void InitializeCharacters();
  void CheckBoughtCharacters();
  void UpdateScrollViewPosition();
  void ScrollView_OnContentPositionChange();
  void UpdateBuyButtons();
  void BuyCharacterOnCoins_OnClick();
  void PlayItemPurchasedSound(bool premium);
  int SelectedIndex() const { return selectedIndex; }
  void set_SelectedIndex(int value);
  ShopItemCharacter* SelectedCharacter() const;
  const std::vector<ShopItemCharacter*>& ShopCharacters() const { return shopCharacters; }
  float IconInactiveScale() const { return inactiveScale; }
  bool IsCharactersInitialized() const { return isCharactersInitialized; }

  // Where the carousel puts the cell of `index` when its content sits at `contentX`.
  struct CellLayout {
    engine::Vector3 position;
    float scale = 1;
    float alpha = 1;
    float distance = 0;  // from the centre, unsigned
  };
  struct CarouselSettings {
    float interval = 100;
    float offset = 0;
    float inactiveScale = 0.7f;
    float fadeOffset = 0;
    float fadeInterval = 0.1f;
    const engine::AnimationCurve* curve = nullptr;
  };
  static CellLayout LayoutCell(float contentX, int index, const CarouselSettings& settings);
  // The index of the cell nearest the centre: the lower one on equal distance; -1 for none.
  static int NearestCell(float contentX, int count, float interval);

  // --- picks and opponent ---
  void ChooseCharacterSequence();
  void SetFirstCharacter();
  void SetSecondCharacter();
  void DeleteMultiplayerChosenSprites();
  // The computer's opponent for the player's character `first` (a product id): never the player's own
  // while the catalogue holds another; with no other at all, the player's own (logged).
  ShopItemCharacter* DrawComputerOpponent(const std::string& first);

  // --- online seam: the online match manager drives these once it exists ---
  // An accepted invitation: the callback runs once the local player has picked.
  void OnInvitationReceived(std::function<void()> callback);
  void MultiplayerButton_OnClick();
  bool IsInvitationPending() const { return multiplayerInvitationReceived; }
  // The online mode opens only with a match service to play on (none in the shipped game).
  static bool IsOnlineOpen();
  // The online manager's news while the menu is active: the invitation, the created match, a
  // disconnect, a cancelled search and a found opponent.
  void WireOnline();
  void MultiplayerMatchCreated();

  // --- proposals and coins ---
  void UpdateProposals();
  void Proposal_OnProposalClick(GUIProposalMenu* sender);
  void UpdateCoinsLabels();
  const std::vector<engine::Ref<GUIProposalMenu>>& NewProposalsMenu() const { return newProposalsMenu; }
  bool IsAchievementShowing() const { return toastBusy; }

  // --- the gift character, the roulette hand-over and the special-gift progress ---
  // The hand-over to the chest roulette: a full-screen fade shown this long after the request.
  engine::Ref<GUIControl> controlFade;
  float timeDelayRouletteScreen = 0.3f;
  // The special-gift progress under a locked video or online-wins gift character.
  std::vector<engine::Ref<vorlProgressBar>> videoSpecialBar, multiplayerSpecialBar;
  SpriteList videoSpecialIcons;
  // The selected character's weapon icon, by the catalogue's sprite name.
  SpriteList characterWeaponIconSprites;
  static constexpr std::string_view VIDEO_UNLOCK_DESCRIPTION = "ui.main.shop.fireman.unlock.description";
  static constexpr std::string_view MULTIPLAYER_WIN_UNLOCK_DESCRIPTION = "ui.main.shop.santa.unlock.description";
  static constexpr std::string_view VIDEO_UNLOCK_ICON = "get_key_icon_play";
  static constexpr std::string_view MULTIPLAYER_WINS_UNLOCK_ICON = "icon_online_pvp";
  static constexpr float kMultiplayerWinsIconScale = 0.55f;
  // Grants the offer scheduler's gift character when it is not owned and queues its popup.
  void GrantGiftCharacter();
  // Fades out, hides the menu (kept on the stack) and shows the roulette (the free chest).
  void HideMenuAndShowRouletteScreen();
  bool IsRouletteHandOverRunning() const { return rouletteHandOver; }

 private:
  static ObjectsSpawner* Spawner();
  void ApplyPhaseContent();
  engine::Routine FadeToPhase();
  engine::Routine ShakeLocked(engine::Transform* button);
  engine::Routine PickRoutine(MenuPhase phase);
  engine::Routine AvatarRoutine(int index);
  void WireButtons();
  void UpdateModeLocks();
  void UpdateTournamentLabels();
  static void SetItemsEnabled(const ItemList& items, bool on);
  void SetModeBack(const SpriteList& backs, bool pressed);
  void ShowVersusOrStart();
  void PlayThemes(bool menuOn);
  void ShowAchievement();
  void PlayUnlockEffects();
  engine::Routine UnlockEffect(const ItemList* buttons);
  void HideAchievementAtOnce();
  engine::Routine AchievementRoutine();

  GameType currentSelectedMode = GameType::VSHuman;
  MenuPhase currentPhase = MenuPhase::Mode;
  MenuPhase fadeTarget = MenuPhase::Mode;
  TournamentDifficultType currentTournamentDifficult = TournamentDifficultType::Easy;
  bool isCharactersInitialized = false;
  int selectedIndex = -1;
  bool secondPlayerMustChoose = false;
  bool fading = false;
  bool picking = false;
  std::vector<ShopItemCharacter*> shopCharacters;
  std::vector<engine::Ref<GUIProposalMenu>> newProposalsMenu;
  ObjectList firstPlayerChoseSprites;
  bool multiplayerInvitationReceived = false;
  std::function<void()> characterChoosenCallback;
  std::unique_ptr<GUIInputGate::Hold> pickHold;
  engine::RoutineHandle avatarRoutine;
  engine::RoutineHandle toastRoutine;
  bool toastBusy = false;
  engine::Subscriptions subscriptions;
  // --- the gift character, the roulette hand-over and the special-gift progress ---
  engine::Routine RouletteHandOver();
  void UpdateSpecialGiftProgress(const ShopItemCharacter& c);
  void UpdateWeaponIcon(const ShopItemCharacter* c);
  // --- the achievement toast's report of its coins ---
  void TrackAchievementCoins(int credited, int before) const;
  bool rouletteHandOver = false;
  engine::Color savedCameraBackground;
  // The resume-tournament popup's hide, listened to while it shows.
  engine::Subscription resumePopupHide;
};
