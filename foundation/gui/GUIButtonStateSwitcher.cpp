/*
 * Swaps a button's sprite and shifts its content as the UI item reports presses and releases.
 * OnEnable hooks those events and records the content's resting height; OnDown offsets from that
 * height, and OnRelease and OnDisable return to it. A sliced sprite is also resized while pressed,
 * with its earlier size kept in initialDimensions. While released, Update alternates the normal
 * and blink sprites.
 */
#include "foundation/gui/GUIButtonStateSwitcher.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/vorl/vorlSlicedSprite.h"

namespace {
// Null both for no sprite and for a sprite of another kind, so callers use the result as their
// test.
engine::vorlSlicedSprite* Sliced(const engine::Ref<engine::vorlBaseSprite>& sprite) {
  return dynamic_cast<engine::vorlSlicedSprite*>(sprite.get());
}
}  // namespace

void GUIButtonStateSwitcher::ShowSprite(const std::string& spriteName) {
  if (engine::vorlBaseSprite* sprite = buttonSprite.get(); sprite && !spriteName.empty())
    sprite->SetSprite(spriteName);
}

void GUIButtonStateSwitcher::SetContentY(float y) {
  if (engine::Transform* root = contentRoot.get()) {
    engine::Vector3 p = root->localPosition();
    p.y = y;
    root->set_localPosition(p);
  }
}

void GUIButtonStateSwitcher::OnEnable() {
  // The search runs once, even when it finds nothing, but the events are hooked at every enabling
  // because OnDisable clears them.
  if (!uiitemLooked_) {
    uiitemLooked_ = true;
    uiitem_ = GetComponent<engine::vorlUIItem>();
  }
  if (engine::vorlUIItem* item = uiitem_.get()) {
    itemEvents_ += item->OnDown.Add([this] { OnDown(); });
    itemEvents_ += item->OnRelease.Add([this] { OnRelease(); });
  }
  ShowSprite(normalSpriteName);
  showingBlink_ = false;
  if (engine::Transform* root = contentRoot.get()) initialY = root->localPosition().y;
}

void GUIButtonStateSwitcher::Update() {
  currentBlinkTime += engine::Time::deltaTime();
  if (currentBlinkTime < blinkSpeed) return;
  // The timer is not reset here, so it keeps growing during a press, and the blink sprite can
  // appear on the first update after release.
  if (CurrentState != ButtonState::Released || blinkSpriteName.empty()) return;
  showingBlink_ = !showingBlink_;
  ShowSprite(showingBlink_ ? blinkSpriteName : normalSpriteName);
  currentBlinkTime = 0;
}

void GUIButtonStateSwitcher::OnDown() {
  ShowSprite(pressedSpriteName);
  showingBlink_ = false;
  CurrentState = ButtonState::Pressed;
  engine::vorlSlicedSprite* sliced = Sliced(buttonSprite);
  // For a sliced sprite a pressedOffset of 10 moves the content by 5 + 2 = 7. Floor rounds down,
  // so -10 gives -5 - 3 = -8. Other sprites use the full offset.
  const float offset =
      sliced ? std::floor(pressedOffset * 0.5f) + std::floor(pressedOffset * 0.25f) : pressedOffset;
  SetContentY(initialY + offset);
  if (sliced) {
    // Measured before the change below, since this is the size RestoreSliced puts back.
    initialDimensions = sliced->dimensions();
    dimensionsKnown_ = true;
    sliced->set_dimensions({initialDimensions.x, initialDimensions.y + pressedOffset});
    engine::Vector3 p = sliced->transform()->localPosition();
    // The height changes by the full offset and the position by half of it: 10 more in height goes
    // with 5 in y.
    p.y += std::floor(pressedOffset * 0.5f);
    sliced->transform()->set_localPosition(p);
  }
}

void GUIButtonStateSwitcher::OnRelease() {
  ShowSprite(normalSpriteName);
  showingBlink_ = false;
  CurrentState = ButtonState::Released;
  SetContentY(initialY);
  RestoreSliced();
}

void GUIButtonStateSwitcher::RestoreSliced() {
  engine::vorlSlicedSprite* sliced = Sliced(buttonSprite);
  // Never measured (no cell yet, never pressed): its own size is the right one.
  if (!sliced || !dimensionsKnown_) return;
  sliced->set_dimensions(initialDimensions);
  sliced->transform()->set_localPosition(initialLocalPosition);
}

void GUIButtonStateSwitcher::OnDisable() {
  itemEvents_.Clear();
  SetContentY(initialY);
  if (Sliced(buttonSprite))
    RestoreSliced();
  else
    CurrentState = ButtonState::Released;
}

// Takes the sprite's own current size, not the cell's, as the size to restore.
void GUIButtonStateSwitcher::RepositionForCell(const LayoutCellInfo& /*info*/) {
  if (engine::vorlSlicedSprite* sliced = Sliced(buttonSprite)) {
    initialDimensions = sliced->dimensions();
    dimensionsKnown_ = true;
  }
}
