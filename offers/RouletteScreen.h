// The chest roulette's screen (type Roulette): a wheel of slots that spins and hands out the chest's
// reward, decided before the spin. The first chests wait for the player's two taps (spin, then
// get); later ones spin and collect by themselves.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUIScreen.h"

class GUIRouletteSlot;
class vorlTextMesh;

class RouletteScreen : public GUIScreen {
 public:
  // These names are compared exactly with the events in the wheel's animation; without a matching
  // end event the spin never reaches the get step.
  static constexpr std::string_view SPIN_EVENT_END = "Spin_End";
  static constexpr std::string_view SPIN_EVENT_SLOT_CHANGE = "Item_Switch";
  static constexpr std::string_view SPIN_EVENT_FADE_START = "Fade_Start";
  static constexpr std::string_view SPIN_EVENT_EFFECTS_START = "Effects_Start";
  static constexpr std::string_view SPIN_EVENT_SWITCH_SOUND = "Switch_Sound";
  static constexpr std::string_view BUTTON_LABEL_SPIN = "ui.roulette.button_spin";
  static constexpr std::string_view BUTTON_LABEL_GET = "ui.roulette.button_get";
  static constexpr std::string_view BUTTON_LABEL_IDLE = "ui.roulette.button_idle";
  // The wheel's animation.
  static constexpr std::string_view kSpinAnimation = "spin";

  RouletteScreen() { type = GUIScreenType::Roulette; }

  // --- authored: arrays hold one element per orientation layout ---
  std::vector<engine::Ref<engine::vorlUIItem>> spinButtons;
  std::vector<engine::Ref<vorlTextMesh>> spinLabelButtons;
  std::vector<engine::Ref<vorlTextMesh>> coinsLabels;
  std::vector<engine::Ref<engine::SkeletonAnimation>> rouletteAnimations;
  // Seconds from the payout until the screen is hidden.
  float timeOpen = 1;
  std::vector<engine::Ref<vorlTextMesh>> wonLabels;
  engine::Ref<GUIControl> hideControl;
  engine::Ref<GUIControl> hideDescriptionControl;
  engine::Ref<GUIControl> fadeControl;
  // Instantiated under each coin label when the coins change; when unset, only the numbers change.
  engine::TemplateRef coinsAddEffect;
  std::vector<engine::Ref<engine::GameObject>> characters;
  // Chests wait for taps while the opened count is below this.
  int roulettesWithButton = 2;
  // The delays serve only chests that run by themselves, so this matters above
  // roulettesWithButton: with 2 there and 4 here, counts 2 and 3 use the first delays.
  int roulettesWithFirstDelays = 0;
  float startSpinFirstDelay = 0.5f;
  float startSpinSecondDelay = 0.5f;
  // Seconds from the end of the spin to the automatic collecting.
  float getRewardFirstDelay = 1;
  float getRewardSecondDelay = 1;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;

  bool IsButtonAvailable() const;
  float StartSpinDelay() const;
  float GetRewardDelay() const;
  bool IsSpinning() const { return isSpinning; }
  bool IsSpun() const { return isSpun; }
  bool IsOpened() const { return isOpened; }
  bool SpinButtonsClickable() const { return spinClicksEnabled; }
  const std::vector<engine::Ref<GUIRouletteSlot>>& Slots() const { return cachedSlots; }

  // Does not check spinClicksEnabled; the button handlers do that before calling.
  void SpinButton_OnClick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnWheelEvent(const engine::SkeletonEvent& e);
  void OpenReward();
  void SetSpinLabels(std::string_view key);
  void UpdateCoins();
  void DestroyEffects();
  void SubscribeWheels();

  // A chest goes from all three false to isSpinning, then isSpun, then isSpun with isOpened; Show
  // sets them back.
  bool isSpinning = false;
  bool isSpun = false;
  bool isOpened = false;
  // Set when the base show has finished; from then on Update drives the slots.
  bool isShown = false;
  // True only while a tap is awaited: after the fade and after the spin, for chests with buttons.
  bool spinClicksEnabled = false;
  // Filled once in Awake with the slots found among the children.
  std::vector<engine::Ref<GUIRouletteSlot>> cachedSlots;
  std::vector<engine::Ref<engine::GameObject>> currentEffects;
  engine::Subscriptions subscriptions;
  // Kept apart from subscriptions so that Show can renew the wheel handlers alone.
  engine::Subscriptions wheelEvents;
};
