// The menu's news button: a bubble with the unread count over a back sprite; a click opens the
// news board. It hides itself when made and shows only while the board reports news, which never
// happens on this platform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class vorlUIItem;
class vorlTextMesh;
class vorlSlicedSprite;
}  // namespace engine
class GUILayoutCell;

class NotificationButton : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> bubbleSprite;
  engine::Ref<engine::GameObject> buttonCellObj;
  engine::Ref<engine::vorlTextMesh> counterLabel;
  engine::Ref<engine::vorlUIItem> buttonItem;
  engine::Ref<engine::vorlSlicedSprite> backSprite;
  engine::Ref<GUILayoutCell> layoutCell;  // the cell whose rectangle places the bubble
  int unreadMsgCounter = 0;
  static inline engine::Vector2 correctDimensions{};

  void Awake() override;
  void Start() override;
  void OnDestroy() override { disable(); }

  void enable();
  void disable();
  void show(bool visible);
  void setUnreadMessagesCounter(unsigned count);

 private:
  void Click();
  engine::Subscription click_;
};
