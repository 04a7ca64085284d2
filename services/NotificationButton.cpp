/*
 * Lays out the news button once in Awake, hides it, and lets Start decide from the newsfeed's
 * figures whether it comes back. The click subscription taken in Awake is held in click_ until
 * disable drops it, and a click goes to the news board only if its manager exists. The back
 * sprite's size is static, so it is shared by every button: Awake captures it and show writes it
 * back.
 */
#include "services/NotificationButton.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlTextMesh.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/render/vorlSystem.h"
#include "services/NewsfeedManager.h"

namespace {
// Where the bubble sits on the button, as shares of the cell's rectangle, and the counter's
// offset in label units.
constexpr float kBubbleX = 0.22f;
constexpr float kBubbleY = 0.47f;
constexpr float kCounterX = -1.8f;
constexpr float kCounterY = -1.0f;
}  // namespace

void NotificationButton::Awake() {
  if (const GUILayoutCell* cell = layoutCell.get(); cell && bubbleSprite.get()) {
    const engine::Rect& rect = cell->RecievedRect();
    // The shares scale with the cell: one of 100 by 60 puts the bubble at (22, 28.2).
    bubbleSprite->transform()->set_localPosition({kBubbleX * rect.width, kBubbleY * rect.height, 0});
  }
  // Retina doubles the counter's offset, from (-1.8, -1) to (-3.6, -2).
  const float s = vorlSystem::IsRetina() ? 2.0f : 1.0f;
  if (engine::vorlTextMesh* label = counterLabel.get())
    label->transform()->set_localPosition({kCounterX * s, kCounterY * s, 0});
  transform()->set_localScale({1, 1, 1});
  enable();
  // Taken only while the shared size is still zero, so a later button cannot overwrite it.
  if (const engine::vorlSlicedSprite* back = backSprite.get();
      back && correctDimensions == engine::Vector2{} && back->dimensions() != engine::Vector2{})
    correctDimensions = back->dimensions();
  show(false);
}

void NotificationButton::Start() {
  const FletchgardNewsfeed* news = FletchgardNewsfeed::Instance();
  setUnreadMessagesCounter(news ? news->nrOfMessagesAvailable : 0);
  show(news && news->messagesAvailability);
}

void NotificationButton::enable() {
  if (engine::vorlUIItem* item = buttonItem.get()) click_ = item->OnClick.Add([this] { Click(); });
}

void NotificationButton::disable() { click_.Reset(); }

void NotificationButton::show(bool visible) {
  if (engine::GameObject* cell = buttonCellObj.get()) cell->SetActive(visible);
  if (engine::vorlSlicedSprite* back = backSprite.get(); visible && back)
    back->set_dimensions(correctDimensions);
}

void NotificationButton::setUnreadMessagesCounter(unsigned count) {
  // The stored figure stops at INT32_MAX while the label prints the full count: 3000000000 is kept
  // as 2147483647.
  unreadMsgCounter = static_cast<int>(std::min<unsigned>(count, INT32_MAX));
  if (engine::vorlTextMesh* label = counterLabel.get()) label->set_text(std::to_string(count));
  if (engine::GameObject* bubble = bubbleSprite.get()) bubble->SetActive(count != 0);
}

void NotificationButton::Click() {
  if (NewsfeedManager* news = NewsfeedManager::InstanceIfExist()) news->ShowBoard();
}
