// The base of the popups that present one character (the gift character, a special-gift
// character, the try character): its menu skeleton looping "idle", the premium or usual flag, its
// name and description. Without a character the popup closes as soon as it has shown.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/gui/GUIPopup.h"

class ShopItemCharacter;
class vorlTextMesh;
namespace engine {
class SkeletonAnimation;
}

class CharacterPopup : public GUIPopup {
 public:
  static constexpr std::string_view ANIMATION_IDLE = "idle";

  // Authored.
  engine::Ref<engine::SkeletonAnimation> archerAnimation;
  engine::Ref<engine::GameObject> flagPremium, flagUsual;
  engine::Ref<vorlTextMesh> characterName, characterDescription;
  engine::Ref<engine::GameObject> confettiEffect;

  ShopItemCharacter* Item() const { return item.get(); }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;

 protected:
  // The character this popup presents when it shows.
  virtual ShopItemCharacter* CharacterToPresent() const = 0;
  // Fills the popup from `item`.
  virtual void Present();

  engine::Ref<ShopItemCharacter> item;
};
