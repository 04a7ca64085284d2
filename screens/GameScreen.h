// The in-match HUD (the Game screen of the screen stack). It has no say in the rules: the
// fighters, the match and the modes push values into it (health fractions, the finish-him banner,
// the current weapon, apple misses, the online turn timer) and the aimer asks it whether a touch
// lies on the game field. It listens to the turn changes, the score and the coins, the bird-hunt
// countdown and the achievements reached (whose awards its toast pays), and owns the pause button.
// Elements that follow the orientation exist once per layout, so most fields are arrays that are
// all updated together.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUIScreen.h"
#include "foundation/gui/ProgressBar.h"
#include "profile/MicroachievementInfo.h"
#include "screens/GameScreenWeapons.h"

class CharacterBase;
class DraggerGizmos;
class LineGizmos;
class TouchInfo;
class vorlTextMesh;
enum class WeaponType : int;

class GameScreen : public GUIScreen {
 public:
  GameScreen() { type = GUIScreenType::Game; }

  static constexpr std::string_view PLAYER_FIRST = "ui.game.turn.player_first";
  static constexpr std::string_view PLAYER_SECOND = "ui.game.turn.player_second";
  static constexpr std::string_view ANIMATION_FINISH_HIM = "popout";
  static constexpr std::string_view kTurnAppear = "appear";
  static constexpr std::string_view kTurnDisappear = "disappear";
  static constexpr std::string_view kTurnAppearEnd = "Appear_End";
  static constexpr float raycastDistanceGameField = 1000;
  // The finishing banner's texts are the player's language, read from the text table.
  static constexpr std::string_view kFinishHimText = "ui.game.finish.him";
  static constexpr std::string_view kFinishHerText = "ui.game.finish.her";
  // Online names standing in for an empty nickname.
  static constexpr std::string_view kFirstPlayerDefaultName = "GOD";
  static constexpr std::string_view kSecondPlayerDefaultName = "DEVIL";

  // A weapon of the bird-hunt and apple-shoot weapon widget and the icon it shows.
  struct GUIWeapon {
    WeaponType type{};
    engine::Ref<engine::vorlBaseSprite> icon;
  };

  // The Game screen of the screen stack, shown or hidden; without a screen manager, the one in
  // the scene; null without one.
  static GameScreen* Find();

  // --- authored ---
  std::vector<engine::Ref<engine::vorlUIItem>> pauseButtons;
  std::vector<engine::Ref<GUIControl>> scoreControls;
  std::vector<engine::Ref<vorlTextMesh>> scorelabels;
  std::vector<engine::Ref<vorlTextMesh>> coinsLabels;
  engine::Ref<GUIControl> timerWarningControl;
  engine::Ref<GUIControl> timerAddControl;
  engine::Ref<vorlTextMesh> timerLabel;
  engine::Ref<engine::Transform> timerIcon;
  engine::TemplateRef timeAddEffect;
  engine::Ref<vorlTextMesh> turnsLabel;
  engine::Ref<engine::SkeletonAnimation> turnsAnimation;  // "appear", "disappear", event "Appear_End"
  float turnsLabelDurationOnScreen = 1.1f;
  engine::Ref<DraggerGizmos> draggerGizmos;  // read by the aimer
  engine::Ref<LineGizmos> lineGizmos;        // never drawn
  std::vector<engine::Ref<ProgressBar>> firstPlayerHealthBars;
  std::vector<engine::Ref<ProgressBar>> secondPlayerHealthBars;
  std::vector<engine::Ref<engine::vorlBaseSprite>> firstPlayerSprites;
  std::vector<engine::Ref<engine::vorlBaseSprite>> secondPlayerSprites;
  engine::Ref<engine::GameObject> typeVersusRootObject;
  engine::Ref<engine::GameObject> typeBidsRootObject;
  engine::Ref<engine::GameObject> typeAppleRootObject;
  engine::Ref<GUIControl> controlAchievement;
  engine::Ref<vorlTextMesh> textAchievement;
  engine::Ref<engine::vorlBaseSprite> iconAchievement;
  engine::Ref<GUILayoutCell> countCellAchievement;
  engine::Ref<vorlTextMesh> countLabelAchiviement;
  float timeAchievementShow = 2;
  float delayAddEffect = 0.5f;
  engine::TemplateRef coinsAddEffect;
  engine::TemplateRef coinsSpawnEffect;
  engine::TemplateRef gameScreenWeaponTemplate;  // holds a GameScreenWeapons
  engine::Ref<GUIControl> finishHimControl;
  engine::Ref<engine::SkeletonAnimation> finishHimAnimation;
  std::shared_ptr<const engine::SkeletonData> finishHimAnimationMan;
  std::shared_ptr<const engine::SkeletonData> finishHimAnimationWoman;
  float finishHimShowTime = 1.5f;
  engine::Ref<vorlTextMesh> finish;
  engine::TemplateRef tutorialTemplate;
  engine::TemplateRef emojisTemplate;
  engine::TemplateRef turnTimerTemplate;  // holds a ProgressBar
  engine::TemplateRef playerNamesTemplate;
  engine::Ref<engine::BoxCollider> gameFieldCollider;  // on the UI layer
  std::vector<GUIWeapon> gameWeapons;
  std::vector<engine::Ref<GUIControl>> appleMissesControls;
  int birdsTimerWarningBorder = 5;
  // The camera touches are cast from; the UI manager's camera when not set.
  engine::Ref<engine::Camera> uiCamera;

  // --- pushed by the fighters, the match and the modes ---
  // Fill (health over initial health) of every health bar of the fighter; the bars clamp to 0..1.
  void SetFirstPlayerHealthFill(float fill, bool immediately);
  void SetSecondPlayerHealthFill(float fill, bool immediately);
  // The last fill given, as given.
  float FirstPlayerHealthFill() const { return firstPlayerHealthFill; }
  float SecondPlayerHealthFill() const { return secondPlayerHealthFill; }

  // The finishing-blow banner for a man or a woman, with its text (from the text table) and sounds.
  void ShowFinishHim(bool isMan);
  const std::string& FinishHimText() const { return finishText; }
  bool IsFinishHimShown() const { return isFinishHimShown; }

  // A ray from the UI camera through the touch, at most raycastDistanceGameField long against the
  // UI layer, hits the game-field collider.
  bool IsTouchOnGameField(const TouchInfo& touch) const;

  // The weapon widget shows the type's icon; None changes nothing.
  void SetFirstWeapon(WeaponType type);
  // The weapons of the current mode's level (bird hunt and apple shoot), else none.
  std::vector<WeaponType> AvailableWeapons() const;
  void ShowWeapons(bool immediately);
  void HideWeapons(bool immediately);
  // The first missCount marks shown, the others hidden; a mark still animating keeps its state.
  void UpdateAppleMisses(int missCount);
  void SetTurnTimerFill(float value, bool immediately);

  // Every icon of each fighter from its character's presentation; an empty or unknown id leaves
  // that fighter's icons as they are.
  void SetPlayersIcons(const std::string& firstCharacterId, const std::string& secondCharacterId);
  // The online players' nicknames for the turn banner (left plays first).
  void SetMultiplayerNicknames(std::string left, std::string right);

  // --- on-demand widgets: made from their template on first use, then kept ---
  engine::GameObject* Tutorial();
  engine::GameObject* Emojis();
  engine::GameObject* TurnTimer();
  engine::GameObject* PlayerNamesForMultiplayer();
  GameScreenWeapons* GameScreenWeapon();

  // --- the bird-hunt countdown ---
  // The remaining seconds: the timer label reads mm:ss, the warning flashes at each whole second
  // at or below birdsTimerWarningBorder.
  void OnTimerChanged(float seconds);
  void OnTimeAdd();
  int TimerSeconds() const { return timerSeconds; }
  void set_TimerSeconds(int value);

  // --- handlers of the match's events, public for the pieces that raise them ---
  // The number of the fighter whose turn begins: 1 first, 2 second.
  void OnPlayerChanged(int player);
  // A fighter's bar: the first fighter's of its match, else the second's.
  void OnFighterHealthChanged(const CharacterBase& fighter, float fill);
  void OnScoreChanged(int score);
  void OnCoinsChanged(int coins);
  void OnAchievementReached(std::deque<MicroachievementInfo>& queue);

  const std::string& TurnText() const { return turnText; }
  // The achievement the toast shows now (type None when none).
  const MicroachievementInfo& ShownAchievement() const { return shownAchievement; }

  // In an online match the pause screen covers the HUD and the game runs on; otherwise the game
  // pauses and the pause screen replaces the HUD, which stays on the stack.
  void PauseAction();
  void BackButtonPressed() override;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  GUIControl* WeaponsControl();
  void ShowAchievementHead();
  void OnAchievementShown();
  void OnAchievementHidden();
  engine::Routine CoinRoutine(MicroachievementInfo achievement);
  void PayAndDequeue(const MicroachievementInfo& achievement);
  void ListenToTurnBanner();
  void OnTurnsEvent(const engine::SkeletonEvent& event);
  void HideTurnBanner();
  void SetTurnAnimation(std::string_view name);
  static engine::GameObject* OnDemand(engine::Ref<engine::GameObject>& slot, const engine::TemplateRef& tmpl,
                                      engine::Transform* parent, bool unitScale);
  static int CharacterIconSprite(const std::string& characterId, bool* found);

  float firstPlayerHealthFill = 1;
  float secondPlayerHealthFill = 1;
  std::string finishText;
  bool isFinishHimShown = false;
  int uiLayerMask = 0;
  int timerSeconds = 0;
  std::string turnText;
  std::string leftNickname, rightNickname;
  std::map<WeaponType, int> gameWeaponsIcon;
  std::set<WeaponType> missingWeaponIcons;
  std::vector<engine::Ref<engine::GameObject>> currentEffects;
  engine::Ref<engine::GameObject> gameScreenWeapon, tutorial, emojis, turnTimer, playerNamesForMultiplayer;
  // The toast: what it shows, and whether its award is still to be paid (the next toast waits).
  MicroachievementInfo shownAchievement;
  bool isToastBusy = false;
  bool isAwardPending = false;
  bool isHideDone = false;
  bool pauseAbsenceReported = false;
  // The banner skeleton's state the event listener was added to (rebuilt skeletons drop it).
  const engine::AnimationState* turnsState = nullptr;
  engine::Subscriptions subscriptions;
  // The fighters' news, followed from creation on, so a hidden screen's bars stay current.
  engine::Subscriptions fighterNews;
  engine::Subscription turnsEvents;
};
