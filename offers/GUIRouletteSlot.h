// One slot of the chest roulette's wheel: coins or a character. The winner slot shows the chest's
// reward; the decorative ones re-roll their look while the wheel turns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUIControl.h"
#include "offers/RouletteRewardInfo.h"

class vorlTextMesh;

class GUIRouletteSlot : public engine::Behaviour {
 public:
  static constexpr std::string_view ROULETTE_COINS_SMALL_SPRITE_NAME = "roulette_coins_small";
  static constexpr std::string_view ROULETTE_COINS_SPRITE_NAME = "roulette_coins";
  static constexpr std::string_view ROULETTE_COINS_LARGE_SPRITE_NAME = "roulette_coins_large";
  static constexpr std::string_view LABEL_PREFIX_COINS = "x ";

  // --- authored ---
  RouletteRewardType type = RouletteRewardType::Coins1;  // a decorative slot's kind
  engine::Ref<engine::vorlBaseSprite> spriteCoins;
  engine::Ref<vorlTextMesh> labelCoins;
  engine::Ref<engine::SkeletonAnimation> characterAnimation;
  std::string animationDefault = "default";
  std::string animationWin = "win";
  std::string animationIdle = "idle";
  engine::Ref<engine::GameObject> characterShadow;
  engine::Ref<engine::GameObject> characterStars;
  engine::Ref<GUIControl> hideControl;
  engine::Ref<GUIControl> showArcherControl;
  engine::Ref<GUIControl> showCoinsControl;
  engine::TemplateRef effectIdleCoins;
  engine::TemplateRef effectWinCoinsSmall;
  engine::TemplateRef effectWinCoinsMedium;
  engine::TemplateRef effectWinCoinsLarge;
  engine::TemplateRef effectWinOrdinary;
  engine::TemplateRef effectWinPremium;
  bool isWinnerSlot = false;
  int boneNumber = 0;

  int BoneNumber() const { return boneNumber; }
  // What the slot shows now (a decorative slot may have turned into another kind).
  RouletteRewardType ShownType() const { return shownType; }
  const ShopItemCharacter* ShownCharacter() const { return shownCharacter.get(); }

  // Sets the slot up: the winner slot with the reward (kept from before when none is given), a
  // decorative one with a look of its kind.
  void InitSlot(std::optional<RouletteRewardInfo> winInfo = std::nullopt);
  void UpdateSlot(float deltaTime);
  void PrepareSlot();
  void ShowSlot();
  void OpenSlot();

 private:
  void DestroyEffects();
  void Effect(const engine::TemplateRef& effect);
  void ShowCharacter(const ShopItemCharacter* character, bool stars);

  std::optional<RouletteRewardInfo> reward;
  RouletteRewardType shownType = RouletteRewardType::Coins1;
  engine::Ref<ShopItemCharacter> shownCharacter;
  std::vector<engine::Ref<engine::GameObject>> currentEffects;
};
