// Developer overlay: a Show/Hide button and, while shown, "RESET PREFS" and "destroy debug".
// Drawn only when the developer settings switch it on (GameSettings::NeedShowDebug).
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "foundation/core/SceneSingleton.h"

// The immediate-mode GUI pass the overlay draws into; Button answers whether it was pressed.
class IImmediateGUI {
 public:
  virtual ~IImmediateGUI() = default;
  virtual bool Button(const engine::Rect& screenRect, std::string_view label) = 0;
};

class DebugMenu : public SceneSingleton<DebugMenu> {
 public:
  static constexpr float cellSize = 80;

  bool isVisible = false;
  bool IsWaveBlocked = false;
  bool IsGiftBlocked = false;

  // One GUI pass.
  void OnGUI(IImmediateGUI& gui);

  // Drawn in every pass of the engine's immediate GUI while enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription guiPass_;
};
