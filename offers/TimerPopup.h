// The 3-2-1 count (popup type Timer) shown before bird hunt starts or goes on: "3" in the first
// second of real time, "2" in the second, "1" in the third; then it hides, and its hide unpauses
// the game.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/gui/GUIPopup.h"

class vorlTextMesh;

class TimerPopup : public GUIPopup {
 public:
  static constexpr std::string_view ICON_SECOND1 = "1";
  static constexpr std::string_view ICON_SECOND2 = "2";
  static constexpr std::string_view ICON_SECOND3 = "3";
  static constexpr float kSeconds = 3;

  // --- authored ---
  engine::Ref<engine::vorlBaseSprite> timerSprite;
  // A text mesh that shows the same digit (for a layout drawn with the game's font).
  engine::Ref<vorlTextMesh> timerLabel;

  TimerPopup() {
    typePopup = PopupType::Timer;
    useRealTimer = true;
  }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  // The count cannot be skipped.
  void BackButtonPressed() override {}
  void Update() override;

  std::string_view ShownSprite() const { return shown; }

 private:
  void ShowSprite(std::string_view name);
  std::string_view shown;
};
