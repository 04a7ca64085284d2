// The HUD's tutorial overlay: over a dimmed field, the looping skeletal tutorial animation of a
// weapon kind (or of aiming and shooting), a small hint bubble with the weapon's picture, and the
// congratulations banner when a mode tutorial is done. The tutorial manager tells it what to show;
// it tells the player's actions by its events. The game is paused under a tutorial animation, so
// everything here runs on real time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/gui/GUIControl.h"
#include "profile/TutorialType.h"

class TweenColor;
class TweenPosition;
class TweenScale;
class vorlTextMesh;
namespace engine {
class AnimationState;
class BoxCollider;
class SkeletonAnimation;
class SkeletonData;
class vorlSprite;
class vorlUIItem;
struct EventData;
struct SkeletonEvent;
}  // namespace engine

// One tutorial kind's pictures.
struct TutorialAnimationInfo {
  TutorialType type = TutorialType::None;
  std::string hintSpriteName;  // the hint bubble's picture; empty keeps the current one
  std::shared_ptr<const engine::SkeletonData> tutorialAsset;
};

class Tutorial : public GUIControl {
 public:
  static constexpr std::string_view TUTORIAL_EVENT_END = "Tutorial_End";
  static constexpr std::string_view TUTORIAL_EVENT_AIMING_END = "Aiming_End";
  static constexpr std::string_view TUTORIAL_EVENT_SHOOTING_END = "Shooting_End";
  static constexpr std::string_view HINT_EVENT_APPEAR_END = "Appear_End";
  static constexpr std::string_view HINT_EVENT_DISAPPEAR_END = "Disappear_End";
  static constexpr std::string_view ANIMATION_TUTORIAL = "tutorial";
  static constexpr std::string_view ANIMATION_SHOOT_WITHOUT_CARDS = "shoot_1_no_cards";
  static constexpr std::string_view ANIMATION_VERSUS_GAME = "shoot_2";
  static constexpr std::string_view ANIMATION_APPLE_GAME = "shoot_2_apple";
  static constexpr std::string_view ANIMATION_BIRDS_GAME = "shoot_2_bird";
  static constexpr std::string_view ANIMATION_HINT_APPEAR = "appear";
  static constexpr std::string_view ANIMATION_HINT_DISAPPEAR = "disappear";
  static constexpr std::string_view ANIMATION_HINT_IDLE = "idle";
  static constexpr std::string_view CONGRATULATIONS_TOP_LABEL = "ui.tutorial.congratulations.toplabel";
  static constexpr std::string_view CONGRATULATIONS_BOTTOM_LABEL = "ui.tutorial.congratulations.bottomlabel";

  static inline engine::Event<> OnTutorialWillAppear;
  static inline engine::Event<> OnTutorialWillClose;
  static inline engine::Event<> OnTutorialClose;
  static inline engine::Event<> OnCongratulationsDisappear;

  // Authored.
  std::vector<TutorialAnimationInfo> tutorialAnimationInfo;
  engine::Ref<TweenColor> tutorialFadeTweener;
  std::vector<engine::Ref<TweenPosition>> tutorialAnimationTweeners;
  std::vector<engine::Ref<engine::SkeletonAnimation>> tutorialAnimations;
  std::vector<engine::Ref<engine::vorlUIItem>> tutorialCloseButtons;
  std::vector<engine::Ref<engine::BoxCollider>> tutorialCloseColliders;
  std::vector<engine::Ref<TweenPosition>> tutorialCloseTweeners;
  float appearDuration = 0.5f;
  float disappearDuration = 0.5f;
  float maxFadeAlpha = 0.5f;
  engine::Ref<engine::SkeletonAnimation> hintAnimation;
  engine::Ref<engine::vorlSprite> hintWeaponSprite;
  engine::Ref<vorlTextMesh> hintLabel;
  engine::Ref<engine::vorlUIItem> hintButton;
  engine::Ref<TweenScale> congratulationsTweener;
  float congratulationsDuration = 2;
  engine::Ref<vorlTextMesh> congratulationsTopLabel;
  engine::Ref<vorlTextMesh> congratulationsBottomLabel;
  float tutorialAnimationTimeScale = 1.15f;

  void ShowTutorialAnimation(TutorialType type, bool isCloseButtonImmediately);
  void ShowTutorialHint(TutorialType type);
  void HideTutorialHint();
  void ShowCongratulations();
  bool IsTutorialAnimationPlaying() const { return isTutorialAnimationPlaying; }
  bool IsHintAnimationPlaying() const { return isHintAnimationPlaying; }
  void set_IsHintAnimationPlaying(bool value);
  bool IsCongratulationsOnScreen() const { return isCongratulationsOnScreen; }
  TutorialType HintType() const { return hintType; }
  // The device back key, while a tutorial animation plays: a tap on a close button.
  void BackButtonPressed() override;
  // The first entry of the type, else an empty one.
  TutorialAnimationInfo InfoFor(TutorialType type) const;
  // The name of the animation the tutorial animations play ("" when none).
  std::string CurrentAnimationName() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void LoadTutorialAnimation(TutorialType type);
  void MoveTutorialAnimation(bool isAppear, bool isCloseButtonImmediately, std::function<void()> onFinished);
  void ShowCloseButtons();
  void InstallCloseCallback();
  void CloseTutorial();
  void ScaleCongratulations(bool in);
  void OnTutorialEvent(const engine::SkeletonEvent& e);
  void OnHintEvent(const engine::SkeletonEvent& e);
  void OnHintTapped();
  void ListenTo(engine::SkeletonAnimation& animation);
  void SetHintAnimation(std::string_view name, bool loop);

  const engine::EventData* tutorialEndEvent = nullptr;
  const engine::EventData* aimingEndEvent = nullptr;
  const engine::EventData* shootingEndEvent = nullptr;
  bool isTutorialAnimationPlaying = false;
  bool isHintAnimationPlaying = false;
  bool isShowTutorialAfterHintDisappear = false;
  bool isCloseCallbackInstalled = false;
  TutorialType hintType = TutorialType::None;
  float congratulationsTime = 0;
  bool isCongratulationsOnScreen = false;
  engine::Subscriptions wiring;
  std::vector<engine::Subscription> animationEvents;
  engine::Subscription hintEvents;
  const engine::AnimationState* hintEventsState = nullptr;
};
