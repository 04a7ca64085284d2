// The versus screen (type Versus): the short presentation between choosing a match and playing it.
// Outside a tournament the two characters face each other and, `timeShow` seconds after the show,
// the match starts. In a tournament a ladder of enemy avatars scrolls to the current enemy,
// crosses out the one just beaten and lights up the next, then the match starts. At the end of
// its show the screen asks for the gameplay interstitial.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUIScreen.h"
#include "foundation/tween/TweenPosition.h"

class GUILayoutCell;
class GUITournamentAvatar;
class Tweener;
class vorlTextMesh;

class VersusScreen : public GUIScreen {
 public:
  static constexpr std::string_view AVATAR_BIRDS = "avatar_birds";
  static constexpr std::string_view TEXT_BIRDS = "BIRDS";
  static constexpr std::string_view AVATAR_APPLE = "avatar_apple";
  static constexpr std::string_view TEXT_APPLE = "APPLE";
  static constexpr std::string_view kNoFlag = "XX";
  // A peer's nickname is shown at most this many characters long.
  static constexpr size_t kMaxNicknameLength = 16;

  enum class VSScreenTournamentState : int32_t {
    None = 0, BigShift = 1, LittleShift = 2, EnemyDefeat = 3, EnemyEnable = 4, VSAnimation = 5, HideScreen = 6
  };

  // An online player as the online flow describes it before the versus shows (peer data).
  struct OnlinePlayer {
    std::string nickname;
    std::string countryCode;
  };
  static inline std::array<OnlinePlayer, 2> onlinePlayers;

  // A nickname from a peer as it may be shown: printable characters only (control characters and
  // broken UTF-8 dropped), at most kMaxNicknameLength characters. Never localised.
  static std::string SafeNickname(std::string_view raw);

  VersusScreen() { type = GUIScreenType::Versus; }

  // --- authored: one entry per orientation layout ---
  std::vector<engine::Ref<engine::vorlBaseSprite>> firstCharacterSprites, secondCharacterSprites;
  std::vector<engine::Ref<vorlTextMesh>> firstCharacterLabels, secondCharacterLabels;
  std::vector<engine::Ref<engine::SkeletonAnimation>> firstCharacterAnimations, secondCharacterAnimations;
  std::vector<engine::Ref<engine::vorlBaseSprite>> firstCharacterFlagSprites, secondCharacterFlagSprites;
  std::vector<engine::Ref<engine::vorlBaseSprite>> firstCharacterMultiplayerBackSprites,
      secondCharacterMultiplayerBackSprites;
  std::vector<engine::Ref<engine::vorlBaseSprite>> firstCharacterMultiplayerFlagSprites,
      secondCharacterMultiplayerFlagSprites;
  std::vector<engine::Ref<vorlTextMesh>> firstCharacterMultiplayerLabels, secondCharacterMultiplayerLabels;
  // Objects shown only outside tournaments (the two characters' sides).
  std::vector<engine::Ref<engine::GameObject>> charactersRoots;
  std::vector<engine::Ref<engine::SkeletonAnimation>> versusAnimations;
  float timeShow = 1;
  float delayFirst = 0, delaySecond = 0.1f, delayVersus = 0.2f, delayVSAppearSound = 0.2f;

  engine::TemplateRef tournamentAvatarTemplate;  // root: a GUITournamentAvatar
  std::vector<engine::Ref<GUILayoutCell>> firstPlayerHandlerCell;
  std::vector<engine::Ref<engine::Transform>> firstPlayerContainer;
  engine::Ref<GUILayoutCell> secondPlayerLandscapeHandlerCell, secondPlayerPortraitHandlerCell;
  engine::Ref<engine::Transform> secondPlayerLandscapeContainer, secondPlayerPortraitContainer;
  float avatarsIntervalLandscape = 110, avatarsIntervalPortrait = 110;
  engine::Ref<TweenPosition> secondPlayerLandscapeTweener, secondPlayerPortraitTweener;
  float bigShiftEasyDuration = 1.5f, bigShiftMediumDuration = 2, bigShiftHardDuration = 2.5f;
  engine::AnimationCurve bigShiftCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float smallShiftDuration = 0.5f;
  engine::AnimationCurve smallShiftCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float tournamentAfterEffectsTimeShow = 1;
  float vsAnimationStateDuration = 2;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  // The presentation cannot be skipped.
  void BackButtonPressed() override {}

  VSScreenTournamentState VSTournamentState() const { return vsTournamentState; }
  void set_VSTournamentState(VSScreenTournamentState state);
  bool IsNeedPlayAppearVSSound() const { return isNeedPlayAppearVSSound; }
  void set_IsNeedPlayAppearVSSound(bool value);
  bool IsShowing() const { return isShowing; }
  float LeftTime() const { return leftTime; }
  bool IsTournamentVS() const { return isTournamentVS; }
  const std::vector<engine::Ref<GUITournamentAvatar>>& CurrentEnemy() const { return currentEnemy; }
  const std::vector<engine::Ref<GUITournamentAvatar>>& PreviousEnemy() const { return previousEnemy; }
  const std::vector<engine::Ref<GUITournamentAvatar>>& LadderAvatars() const { return ladder; }
  // The names the two sides show (for the online case, the peers' safe nicknames).
  const std::string& FirstName() const { return firstName; }
  const std::string& SecondName() const { return secondName; }

  static void MoveSecondPlayerTower(TweenPosition* tweener, engine::Vector3 begin, engine::Vector3 end, float duration,
                                    const engine::AnimationCurve& curve, std::function<void()> onFinished,
                                    bool isImmediately);

  void Awake() override;
  void Update() override;

 private:
  void SetupCharacters();
  void SetupTournament();
  GUITournamentAvatar* InitializeTournamentAvatar(GUILayoutCell* cell, engine::Transform* parent,
                                                  const class ShopItemCharacter* character, int number,
                                                  bool isNumberActive, bool isLandscape, int currentNumber,
                                                  int enemyCount);
  void StartMatch();
  void OnTowerMoved();
  engine::Routine AfterSeconds(float seconds, VSScreenTournamentState next);
  engine::Routine LittleShiftSound();
  engine::Routine FirstState();

  bool isShowing = false;
  float leftTime = 0;
  VSScreenTournamentState vsTournamentState = VSScreenTournamentState::None;
  std::vector<engine::Ref<GUITournamentAvatar>> currentEnemy, previousEnemy, ladder;
  std::vector<engine::Ref<Tweener>> tournamentTweeners;
  bool isTournamentVS = false;
  int oldBigShiftAvatarNumber = 0;
  int enemiesCount = 0;
  bool isNeedPlayAppearVSSound = false;
  bool matchStarted = false;
  bool towerMoveReported = false;
  std::string firstName, secondName;
};
