// One avatar of the versus screen's tournament ladder (or the player's own): the character's icon,
// its number on the ladder and its name. An enemy still to come is grey and dim, the current one
// lights up (colour, highlight, flags), a beaten one is crossed out. The grey look is the
// renderer's grayscale factor on the icon's own material (0 colour, 1 grey).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenScale.h"

class GUILayoutCell;
class GUILayouter;
class ShopItemCharacter;
class Tweener;
class vorlTextMesh;

class GUITournamentAvatar : public engine::Behaviour {
 public:
  static constexpr std::string_view DISABLE_SHADER = "vorl/BlendVertexColorGrayscaleColorize";
  static constexpr std::string_view DISABLE_GRAYSCALE_PROPERTY = "_GrayscaleFactor";
  static constexpr std::string_view ANIMATION_HIGHLIGHT = "highlight";
  using Callback = std::function<void()>;

  // --- authored ---
  engine::Ref<GUILayouter> internalLayouter;
  engine::Ref<engine::vorlBaseSprite> avatarSprite;
  std::vector<engine::Ref<vorlTextMesh>> numberLabel;
  std::vector<engine::Ref<vorlTextMesh>> nameLabel;
  engine::Ref<engine::GameObject> topLabelRoot, bottomLabelRoot;
  engine::Ref<TweenColor> tweenColor;
  engine::Color enableColor{1, 1, 1, 1};
  float enableDuration = 0.4f;
  engine::Ref<engine::SkeletonAnimation> enableAnimation;
  engine::AnimationCurve enableCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Color inactiveColor{0.55f, 0.55f, 0.6f, 1};
  engine::Color defeatedColor{0.35f, 0.2f, 0.2f, 1};
  float defeatedDuration = 0.3f;
  engine::AnimationCurve defeatedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<TweenScale> defeatedCrossAppearTween;
  float defeatedCrossAppearDuration = 0.25f;
  engine::AnimationCurve defeatedCrossAppearCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<engine::Ref<TweenScale>> flagAppearTween;
  float flagAppearDuration = 0.2f;
  engine::AnimationCurve flagAppearCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float flagDisappearDuration = 0.2f;
  engine::AnimationCurve flagDisappearCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // `number` is the avatar's place on the ladder (0 for the first enemy); the player's own avatar
  // carries no number. `currentEnemyNumber` and `enemyCount` describe the ladder.
  void Init(GUILayoutCell* parentCell, const ShopItemCharacter* character, int number, bool isNumberActive,
            bool isBottomLabelActive, int currentEnemyNumber, int enemyCount);
  void EnableAvatar(bool isImmediately, Callback callback);
  void DefeatAvatar(bool isImmediately, Callback callback);
  void ChangeGrayscaleProperty(float finishValue, float duration);
  void ChangeFlagVisibility(bool isVisible, Callback onFinish, bool isImmediately);
  // The avatar's tweens that run while its object is active.
  const std::vector<engine::Ref<Tweener>>& Tweeners();

  float GrayscaleProperty() const;
  void set_GrayscaleProperty(float value);
  bool IsDefeated() const { return isDefeated; }
  bool IsEnabled() const { return isEnabled; }

  void Update() override;
  void OnDisable() override;

 private:
  void RunColor(engine::Color to, const engine::AnimationCurve& curve, float duration, Callback onFinished);

  float grayscaleTimeCounter = 0;
  float grayscaleFrom = 0, grayscaleTo = 0, grayscaleDuration = 0;
  bool isGrayscaleChanging = false;
  bool isIncreaseGrayscaleProperty = false;
  bool isDefeated = false, isEnabled = false;
  float grayscaleValue = 0;
  std::vector<engine::Ref<Tweener>> tweeners;
  bool tweenersCollected = false;
};
