// The popup that offers one character for coins (type BuyCharacter): the character's avatar
// idling, its name and description, and the coin button, dimmed while the balance is short.
// Whoever shows it names the character (`item`) on the popup it hands to the popup manager.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUIPopup.h"

class ShopItemCharacter;
class vorlTextMesh;

class BuyCharacterPopup : public GUIPopup {
 public:
  static constexpr std::string_view ANIMATION_IDLE = "idle";
  static constexpr std::string_view ANIMATION_WIN = "win";

  BuyCharacterPopup() { typePopup = PopupType::BuyCharacter; }

  // --- authored ---
  engine::Ref<engine::SkeletonAnimation> archerAnimation;
  engine::Ref<engine::GameObject> twoButtonLayouter;
  engine::Ref<engine::vorlUIItem> twoButtonLayouterCoinsButton;
  engine::Ref<vorlTextMesh> twoButtonLayouterCoinsLabel;
  engine::Ref<engine::vorlBaseSprite> coinsButtonBack, coinsButtonCoinSprite;
  engine::Color nonActiveColor{0.55f, 0.55f, 0.6f, 1};
  engine::Ref<engine::GameObject> flagPremium, flagUsual;
  engine::Ref<vorlTextMesh> characterName, characterDescription;
  engine::TemplateRef buyCharacterEffectAnimationCommon, buyCharacterEffectAnimationRare;
  float winFallbackSeconds = 1;  // the win's length when the skeleton has no "win"

  // The offered character.
  engine::Ref<ShopItemCharacter> item;

  bool IsCoinsButtonEnabled() const;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void OnEnable() override;
  void OnDisable() override;
  void CloseButton_OnClick() override;
  void CoinsButton_OnClick();

 private:
  engine::Routine OpenSequence(float seconds);
  engine::Subscription coinsClick_;
  bool opening_ = false;
};
