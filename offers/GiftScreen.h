// The gift screen (type Gift): the current chain as a row of cells, today's gift opened by its cell
// and paid (coins, the chest roulette or the gift character), the balance, and the way back to the
// menu. A gift pays once: only today's cell of an available gift opens, and only one hand-over to
// the roulette or the character panel runs at a time.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIScreen.h"
#include "offers/GiftManager.h"

class GUIGift;
class vorlTextMesh;
namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

class GiftScreen : public GUIScreen {
 public:
  static constexpr std::string_view WIN_REWARD_ARCHER = "ui.gift.labelwin.postfix_archer";
  static constexpr std::string_view DEFAULT_ANIMATION = "default";
  static constexpr std::string_view WIN_ANIMATION = "win";
  static constexpr std::string_view IDLE_ANIMATION = "idle";

  using Labels = std::vector<engine::Ref<vorlTextMesh>>;

  GiftScreen() { type = GUIScreenType::Gift; }

  // --- authored ---
  Labels firstCellCoinsLabel, secondCellCoinsLabel, thirdCellCoinsLabel, fourthCellCoinsLabel;
  Labels coinsLabels;  // the balance, one per layout
  std::vector<engine::Ref<engine::vorlUIItem>> returnButtons;
  std::vector<engine::Ref<engine::GameObject>> giftsRootCells;  // hold the GUIGift cells
  engine::TemplateRef coinsAddEffect, coinIdleEffect, coinEffectS, coinEffectM, coinEffectL, coinEffectXL;
  engine::TemplateRef chestEffect, archerEffect, archerGetEffect;
  engine::Ref<engine::Transform> archerGetCell;
  engine::Ref<GUIControl> controlFade;
  float timeDelayCoins = 0;
  float timeDelayChest = 0;
  float timeDelayArcher = 0;
  float timeDelayGetArcher = 0;
  float timeDelayReturnAfterCoins = 3;
  engine::Ref<engine::vorlUIItem> getButton;
  engine::Ref<vorlTextMesh> flagDescription;
  engine::Ref<engine::SkeletonAnimation> archerAnimation;
  engine::Ref<engine::GameObject> rootGift, rootArcher;

  const std::vector<engine::Ref<GUIGift>>& Cells() const { return cachedGift; }
  // Coins credited by the last coin gift (0 before any).
  int LastCreditedCoins() const { return lastCreditedCoins_; }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void BackButtonPressed() override { ReturnButton_OnClick(); }
  void ReturnButton_OnClick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The gift row with today's looks, the balance and the character panel, ready to be seen.
  void Prepare();
  void FillCells();
  void UpdateBalance();
  void SetReturnButtonsEnabled(bool enabled);
  void OnGiftOpen(GUIGift* cell);
  void Pay(GiftType type, engine::Transform* icon);
  void PayCoins(int baseCoins);
  void PayChest();
  void PayCharacter();
  void GetButton_OnClick();
  // Back to the menu, the screen leaving the stack.
  void Leave();
  engine::GameObject* PlaceEffect(const engine::TemplateRef& effect, engine::Transform* parent);
  void DestroyEffects();
  engine::Routine CoinSequence();
  engine::Routine AfterDelay(float seconds, std::function<void()> then);
  void ShowFade(std::function<void()> whenShown);
  static void SetCameraBackground(bool white);

  std::vector<engine::Ref<GUIGift>> cachedGift;
  std::vector<engine::Ref<engine::GameObject>> currentEffects;
  int lastCreditedCoins_ = 0;
  bool leaving_ = false;
  engine::Subscriptions subscriptions_;
};
