// One-axis scroll list dragged through a toolkit background item: the content follows the finger
// with smoothing, coasts on after release, resists and springs back beyond its limits, and can snap
// to its nearest child. Positions along the axis are content offsets (the container's local
// coordinate on the axis, negated when isInverse).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlUIItem.h"

enum class ScrollDirection { Horizontal = 0, Vertical = 1, ByZ = 2 };

class vorlUIScrollView : public engine::Behaviour {
 public:
  bool isInverse = false;
  bool isMapScroll = false;
  float speedCoof = 0;
  float contentLength = 1;
  float leftLimitFactor = 1;
  float rightLimitFactor = 1;
  engine::Ref<engine::Transform> contentContainer;
  engine::Ref<engine::vorlUIItem> backgroundBtn;
  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  bool momentum = true;
  bool snap = false;
  bool snapFirstLast = false;
  float pageSize = -1;
  float scrollSpeed = 40;
  float smoothTime = 0.1f;
  bool limitedMaxVelocity = false;
  float maxVelocity = 50;
  float SWIPE_THRESHOLD = 0.02f;
  float INPUT_CHANGE_APPLY_FACTOR = 0.5f;
  float SWIPE_VELOCITY_FACTOR = 1;
  float TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS = 5;
  float TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS = 30;
  float VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS = 1;
  float VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS = 1;
  float VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS = 5;

  engine::Event<> OnContentPositionChange;
  engine::Event<engine::Transform*> OnStartSnap;
  engine::Event<engine::Transform*> OnFinishedSnap;

  float ContentOffsetValue() const;
  void set_ContentOffsetValue(float value);
  void ResetContentPosition() { set_ContentOffsetValue(0); }
  void ContentPositionChangedManually() { OnContentPositionChange.Invoke(); }
  void Stop();
  void ScrollTo(engine::Transform* item, float velocity);

  bool BackgroundBtnEnabled() const { return static_cast<bool>(backgroundBtn); }
  void set_BackgroundBtnEnabled(bool on);
  bool IsInverse() const { return isInverse; }
  // The content offset's axis (0 x, 1 y, 2 z).
  int Axis() const { return static_cast<int>(scrollDirection); }
  // The axis touches and child positions are read on: ByZ reads y.
  int AxisZ() const { return scrollDirection == ScrollDirection::Horizontal ? 0 : 1; }
  static bool OutsideLimits(float min, float max, float value) { return value < min || value > max; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Down(engine::vorlUIItem* item);
  virtual void Up(engine::vorlUIItem* item);
  virtual void OverUpdate();
  virtual float SwipeThreshold();
  // The active child of the container nearest to `destination` on the touch axis (first on a tie).
  virtual engine::Transform* GetChildForSnap(float destination);
  virtual void FireOnContentPositionChangedEvent() { OnContentPositionChange.Invoke(); }

 protected:
  // Limits of the offset: [-L, 0] horizontally, [0, L] otherwise.
  float LowerLimit() const;
  float UpperLimit() const;
  float AddChangeInputValue(float current);
  float CalculateDestinationValue(float velocity, float min, float max) const;
  // The item's touch on the touch axis: in screen pixels, and in this view's local space.
  float TouchScreenValue(const engine::vorlUIItem* item) const;
  float TouchLocalValue(const engine::vorlUIItem* item) const;
  static float Decay(float dt, float rate);
  static float UIDeltaTime();
  void BeginSnap(engine::Transform* item, float velocity);

  bool isDown = false;
  bool resetChild = false;
  bool isInProgress = false;
  bool isSnap = false;
  float swipeVelocity = 0;
  float snapToLimitsVelocity = 0;
  float startTouchValue = 0;
  float previousTouchWorldValue = 0;
  float cachedTouchWorldValue = 0;
  float beginContentOffsetValue = 0;
  float downOffsetValue = 0;
  float fromSnapValue = 0;
  float toSnapValue = 0;
  float startSnapVelocity = 0;
  float currentSnapVelocity = 0;
  engine::Ref<engine::Transform> snapItem;
  engine::Transform* cachedTransform = nullptr;

 private:
  engine::Subscriptions inputSubscriptions_;
};
