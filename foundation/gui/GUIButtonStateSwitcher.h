// A button's look per state: the pressed sprite and a content offset while held, the normal sprite
// (blinking with a second sprite when one is named) while released. A sliced button sprite also
// grows by the offset while held.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/ILayoutCellHandler.h"

class GUIButtonStateSwitcher : public engine::Behaviour, public ILayoutCellHandler {
 public:
  enum class ButtonState { Released = 0, Pressed = 1 };

  engine::Ref<engine::vorlBaseSprite> buttonSprite;
  std::string normalSpriteName;
  std::string pressedSpriteName;
  std::string blinkSpriteName;
  float blinkSpeed = 0.5f;  // seconds per blink step
  engine::Ref<engine::Transform> contentRoot;
  float pressedOffset = 0;  // pixels
  engine::Vector2 initialDimensions;
  engine::Vector3 initialLocalPosition{0, 0, 0};
  float initialY = 0;
  ButtonState CurrentState = ButtonState::Released;
  float currentBlinkTime = 0;

  // Only remembers a sliced button sprite's size.
  void RepositionForCell(const LayoutCellInfo& info) override;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnDown();
  void OnRelease();
  void ShowSprite(const std::string& spriteName);
  void SetContentY(float y);
  // Back to the remembered size and place, once a size was remembered.
  void RestoreSliced();

  engine::Ref<engine::vorlUIItem> uiitem_;
  bool uiitemLooked_ = false;
  bool showingBlink_ = false;
  bool dimensionsKnown_ = false;
  engine::Subscriptions itemEvents_;
};
