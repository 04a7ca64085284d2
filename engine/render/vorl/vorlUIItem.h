// The toolkit's touchable item. Its hit area is an explicit local box when set, else the bounds
// of the enabled collider on its object, else those of the renderer on its object; vorlUIManager hit-tests it. Every click of any item is also
// raised once on the static OnStaticClick with the item's sound type (the game's click sounds).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/vorl/UISoundType.h"

namespace engine {

struct vorlUITouch {
  TouchPhase phase = TouchPhase::Began;
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0;
};

class vorlUIItem : public Behaviour {
 public:
  UISoundType soundType = UISoundType::Button;
  // The object sent the named operations below (SendMessage); an empty name sends nothing.
  Ref<GameObject> sendMessageTarget;
  std::string SendMessageOnDownMethodName;
  std::string SendMessageOnUpMethodName;
  std::string SendMessageOnClickMethodName;
  std::string SendMessageOnReleaseMethodName;
  bool isChildOfAnotherUIItem = false;
  bool registerPressFromChildren = false;
  bool isHoverEnabled = false;
  bool isOverTouchDisabled = false;  // stays pressed when the touch slides off
  // Local hit box; used when hasHitArea.
  bool hasHitArea = false;
  Vector3 hitCenter;
  Vector3 hitSize{1, 1, 0};

  Event<> OnDown, OnUp, OnClick, OnRelease, OnHoverOver, OnHoverOut;
  Event<vorlUIItem*> OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem;
  Event<vorlUIItem*> OnHoverOverUIItem, OnHoverOutUIItem;
  // Raised after an item's own OnClick and before its OnClickUIItem.
  static inline Event<UISoundType> OnStaticClick;

  bool IsPressed() const { return isPressed_; }
  const vorlUITouch& Touch() const { return touch_; }
  vorlUIItem* ParentUIItem() const { return parent_; }
  void ManuallySetParent(vorlUIItem* p) { parent_ = p; isChildOfAnotherUIItem = p != nullptr; }
  void RemoveParent() { ManuallySetParent(nullptr); }

  // Press returns whether the press was taken.
  virtual bool Press(const vorlUITouch& touch);
  // A parent that takes its children's presses follows their touch too (a scroll list's background).
  virtual void UpdateTouch(const vorlUITouch& touch) {
    touch_ = touch;
    if (parent_ && parent_->registerPressFromChildren) parent_->UpdateTouch(touch);
  }
  virtual void Release();
  virtual void Exit();
  virtual void HoverOver() {
    OnHoverOver.Invoke();
    OnHoverOverUIItem.Invoke(this);
  }
  virtual void HoverOut() {
    OnHoverOut.Invoke();
    OnHoverOutUIItem.Invoke(this);
  }
  virtual void SimulateClick();

  // World-space box hit by touches.
  Bounds HitBounds() const;
  bool HitTest(const Ray& ray, float& distance) const;

  void Awake() override;

 protected:
  void SendMessageByName(const std::string& methodName) const;

  bool isPressed_ = false;
  vorlUITouch touch_;
  vorlUIItem* parent_ = nullptr;
};

}  // namespace engine
