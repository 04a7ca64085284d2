/*
 * Moves the content container along one axis, driven by the UI manager's input event. Down records
 * where the finger and the content stand, OverUpdate then moves the content by drag, by snap, or
 * by coasting and springing back, and Up hands a drag over to one of the latter two. The flags
 * isDown, isSnap and isInProgress choose the mode, tested in that order; during a drag
 * isInProgress means only that the finger has passed the threshold.
 */
#include "foundation/gui/vorlUIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlUIManager.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

namespace {
// Enough for any real fling; only a frame time of 0 (no decay) ever reaches it.
constexpr int kMaxDestinationSteps = 10000;
}  // namespace

void vorlUIScrollView::Awake() { cachedTransform = transform(); }

void vorlUIScrollView::OnEnable() {
  if (backgroundBtn) {
    inputSubscriptions_ += backgroundBtn->OnDownUIItem.Add([this](engine::vorlUIItem* i) { Down(i); });
    inputSubscriptions_ += backgroundBtn->OnUpUIItem.Add([this](engine::vorlUIItem* i) { Up(i); });
  }
  // Not tied to the background item, so coasting and ScrollTo also work with no finger down or no
  // item set.
  inputSubscriptions_ += engine::vorlUIManager::Instance()->OnInputUpdate.Add([this] { OverUpdate(); });
}

// isSnap stays set, so an unfinished snap goes on when the view is enabled again.
void vorlUIScrollView::OnDisable() {
  inputSubscriptions_.Clear();
  isDown = false;
  isInProgress = false;
}

float vorlUIScrollView::ContentOffsetValue() const {
  if (!contentContainer) return 0;
  const float v = contentContainer->localPosition()[Axis()];
  return isInverse ? -v : v;
}

void vorlUIScrollView::set_ContentOffsetValue(float value) {
  if (contentContainer) {
    engine::Vector3 p = contentContainer->localPosition();
    p[Axis()] = isInverse ? -value : value;
    contentContainer->set_localPosition(p);
  }
  // Listeners are told even when there is no container or the value is unchanged.
  FireOnContentPositionChangedEvent();
}

void vorlUIScrollView::Stop() {
  isDown = false;
  isInProgress = false;
  isSnap = false;
}

void vorlUIScrollView::set_BackgroundBtnEnabled(bool on) {
  if (!backgroundBtn) return;
  backgroundBtn->set_enabled(on);
  if (auto* box = backgroundBtn->GetComponent<engine::BoxCollider>()) box->set_enabled(on);
}

float vorlUIScrollView::SwipeThreshold() { return engine::vorlUIManager::SwipeThreshold(); }

float vorlUIScrollView::LowerLimit() const {
  return scrollDirection == ScrollDirection::Horizontal ? -contentLength : 0.f;
}

float vorlUIScrollView::UpperLimit() const {
  return scrollDirection == ScrollDirection::Horizontal ? 0.f : contentLength;
}

float vorlUIScrollView::UIDeltaTime() { return engine::Time::unscaledDeltaTime(); }

// The share of speed left after one update: 0.02 s at rate 5 leaves 0.9, at rate 30 leaves 0.4.
// The clamp makes a long frame stop the motion instead of reversing it.
float vorlUIScrollView::Decay(float dt, float rate) { return 1 - Clamp(dt * rate, 0.f, 1.f); }

float vorlUIScrollView::TouchScreenValue(const engine::vorlUIItem* item) const {
  const engine::Vector2 p = item->Touch().position;
  return AxisZ() == 0 ? p.x : p.y;
}

float vorlUIScrollView::TouchLocalValue(const engine::vorlUIItem* item) const {
  const engine::Vector2 screen = item->Touch().position;
  engine::Vector3 world{screen.x, screen.y, 0};
  auto* manager = engine::vorlUIManager::InstanceIfExist();
  engine::Camera* cam = manager ? manager->GetUICameraForControl(item->gameObject()) : nullptr;
  if (!cam && manager) cam = manager->UICamera();
  if (cam) {
    // The touch is projected at the item's own depth, so that under a perspective camera it lands
    // on the plane of the list.
    const float depth = cam->WorldToScreenPoint(item->transform()->position()).z;
    world = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
  }
  const engine::Transform* self = cachedTransform ? cachedTransform : transform();
  return self->InverseTransformPoint(world)[AxisZ()];
}

void vorlUIScrollView::Down(engine::vorlUIItem* item) {
  // Content without length cannot be dragged; with isDown left false, the matching Up is ignored
  // too.
  if (contentLength <= 0 || !item) return;
  startTouchValue = TouchScreenValue(item);
  previousTouchWorldValue = cachedTouchWorldValue = TouchLocalValue(item);
  beginContentOffsetValue = downOffsetValue = ContentOffsetValue();
  resetChild = false;
  isInProgress = false;
  isSnap = false;
  swipeVelocity = 0;
  snapToLimitsVelocity = 0;
  isDown = true;
}

float vorlUIScrollView::AddChangeInputValue(float current) {
  if (!backgroundBtn) return current;
  if (momentum) {
    const float w = TouchLocalValue(backgroundBtn.get());
    swipeVelocity = w - previousTouchWorldValue;
    // A finger that pauses keeps its last non-zero step as speed. With touches at 0, 3 and 3 the
    // second step is 0, but 3 minus the cached 0 gives 3 again.
    if (swipeVelocity == 0) swipeVelocity = w - cachedTouchWorldValue;
    if (limitedMaxVelocity) swipeVelocity = Clamp(swipeVelocity, -maxVelocity, maxVelocity);
    // The cached value must take the old previous value before that is overwritten below.
    if (w != previousTouchWorldValue) cachedTouchWorldValue = previousTouchWorldValue;
    previousTouchWorldValue = w;
  }
  float d = TouchScreenValue(backgroundBtn.get()) - startTouchValue;
  // Compared in screen pixels, before speedCoof is applied, and done at most once per press:
  // children lose their press when it becomes a swipe.
  if (!resetChild && std::fabs(d) > SwipeThreshold()) {
    if (auto* manager = engine::vorlUIManager::InstanceIfExist())
      manager->OverrideClearAllChildrenPresses(backgroundBtn.get());
    resetChild = true;
  }
  if (isMapScroll) d *= speedCoof;
  if (!isInProgress) {
    if (std::fabs(d) <= SWIPE_THRESHOLD) return current;
    isInProgress = true;
    // With the content at 100 and a first accepted distance of 5, the base becomes 95 and the
    // target stays 100; at a distance of 15 the target is 110.
    beginContentOffsetValue -= d;  // the content starts from where it is, not with a jump
  }
  // Covers a share of the way to the target per update; the clamp keeps it from overshooting.
  return current + (beginContentOffsetValue + d - current) * Clamp01(INPUT_CHANGE_APPLY_FACTOR);
}

void vorlUIScrollView::OverUpdate() {
  const float lo = LowerLimit(), hi = UpperLimit();
  const float dt = UIDeltaTime();
  float p = ContentOffsetValue();
  if (isDown) {
    p = AddChangeInputValue(p);
    // Below the threshold nothing moves and no position event is fired.
    if (!isInProgress) return;
    if (p < lo) {
      // Without speed, a release out here springs back at once instead of coasting further out.
      swipeVelocity = 0;
      // Takes back half of the overshoot at factor 1: with the limit at 0, an offset of -40
      // becomes -20. A larger factor resists less, and the next line stops a small one from
      // throwing the content past the limit.
      p += (p - lo) / leftLimitFactor * -0.5f;
      if (p >= lo) p = lo;
    } else if (p > hi) {
      p += (p - hi) / rightLimitFactor * -0.5f;
      swipeVelocity = 0;
    }
    set_ContentOffsetValue(p);
  } else if (isSnap) {
    // The speed serves only as a clock for the progress: starting at 10 and decayed to 9, the
    // content has covered a tenth of the way. Setting a small remainder to 0 makes the progress
    // exactly 1, so the content lands on its target.
    currentSnapVelocity *= Decay(dt, TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS);
    if (std::fabs(currentSnapVelocity) < VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS) currentSnapVelocity = 0;
    // A snap started without speed has nothing to ease over: it lands at once.
    const float progress = startSnapVelocity > 0 ? 1 - currentSnapVelocity / startSnapVelocity : 1.f;
    const float t = Clamp01(progress);
    p = toSnapValue * t + fromSnapValue * (1 - t);
    const bool finished = progress >= 1;
    if (finished) {
      // The flags are cleared and the final offset is set before the event, so a listener may
      // start another snap from it.
      swipeVelocity = 0;
      isInProgress = false;
      isSnap = false;
    }
    set_ContentOffsetValue(p);
    if (finished) OnFinishedSnap.Invoke(snapItem.get());
  } else if (isInProgress) {
    const bool outside = OutsideLimits(lo, hi, p);
    if (!outside || swipeVelocity != 0) {
      const float rate =
          outside ? TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS : TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS;
      const float end = outside ? VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS
                                : VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS;
      p += swipeVelocity * dt * scrollSpeed;
      swipeVelocity *= Decay(dt, rate);
      if (std::fabs(swipeVelocity) < end) {
        swipeVelocity = 0;
        // Outside the limits the flag stays set, so the next update takes the spring branch below.
        if (!outside) isInProgress = false;
      }
      set_ContentOffsetValue(p);
    } else {
      const float target = p < lo ? lo : hi;
      p = engine::Mathf::SmoothDamp(p, target, snapToLimitsVelocity, smoothTime, dt);
      const bool settled = std::fabs(snapToLimitsVelocity) < VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS;
      if (settled) {
        snapToLimitsVelocity = 0;
        isInProgress = false;
        p = target;
      }
      set_ContentOffsetValue(p);
      // When a fling ends outside and snapFirstLast is off, Up starts no snap, so the end of the
      // spring counts as its finish.
      if (settled && snap && !snapFirstLast) OnFinishedSnap.Invoke(snapItem.get());
    }
  }
}

// Plays the coasting ahead with the present frame time, in the same order of move, decay and end
// test as OverUpdate; change both together.
float vorlUIScrollView::CalculateDestinationValue(float v, float min, float max) const {
  const float dt = UIDeltaTime();
  float position = ContentOffsetValue();
  bool wasOutside = false;
  for (int step = 0; step < kMaxDestinationSteps; ++step) {
    // With a page size, the fling is cut once it is more than a page from where the finger went
    // down, or has been outside the limits, and one step at the decayed speed is taken back.
    if (pageSize > 0 && step > 0 && (std::fabs(position - downOffsetValue) > pageSize || wasOutside)) {
      position -= dt * v * scrollSpeed;
      break;
    }
    wasOutside = OutsideLimits(min, max, position);
    const float rate =
        wasOutside ? TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS : TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS;
    const float end = wasOutside ? VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS
                                 : VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS;
    position += dt * v * scrollSpeed;
    v *= Decay(dt, rate);
    if (std::fabs(v) < end) break;
  }
  return position;
}

void vorlUIScrollView::Up(engine::vorlUIItem* item) {
  if (!isDown || !item) return;
  isDown = false;
  isInProgress = true;
  swipeVelocity *= SWIPE_VELOCITY_FACTOR;
  const float s = std::fabs(TouchScreenValue(item) - startTouchValue);
  // So short a move is a tap: no snap starts and listeners get a null item, but content outside
  // its limits still springs back.
  if (s <= SwipeThreshold()) {
    snapItem = GetChildForSnap(0);
    OnFinishedSnap.Invoke(nullptr);
    return;
  }
  if (!snap) return;
  const float lo = LowerLimit(), hi = UpperLimit();
  const float dest = CalculateDestinationValue(swipeVelocity, lo, hi);
  // Child positions run against the offset: a child at -300 is in place at offset 300, so a
  // destination of 290 looks for the child nearest to -290.
  snapItem = GetChildForSnap(-dest);
  const bool inside = !OutsideLimits(lo, hi, dest);
  if (inside || snapFirstLast) {
    const float velocity = std::max(std::fabs(swipeVelocity), 1.f);
    if (snapItem) {
      BeginSnap(snapItem.get(), velocity);
    } else {
      // No active child to land on: nothing to snap to, the momentum carries on.
      engine::Log::Warning("vorlUIScrollView '", name(), "': no active child to snap to");
    }
    if (isSnap && !inside) {
      const float limit = dest < lo ? lo : hi;
      // The overshoot replaces the speed: a destination of 560 against a limit of 500 gives 60,
      // and a larger one takes longer to decay.
      startSnapVelocity = currentSnapVelocity = std::fabs(dest - limit);
    }
  }
  OnStartSnap.Invoke(snapItem.get());
}

// Takes over from coasting and springing, but leaves isDown to the caller, since OverUpdate would
// put a drag first.
void vorlUIScrollView::BeginSnap(engine::Transform* item, float velocity) {
  snapItem = item;
  startSnapVelocity = currentSnapVelocity = std::fabs(velocity);
  fromSnapValue = ContentOffsetValue();
  toSnapValue = -item->localPosition()[AxisZ()];
  swipeVelocity = snapToLimitsVelocity = 0;
  isInProgress = false;
  isSnap = true;
}

void vorlUIScrollView::ScrollTo(engine::Transform* item, float velocity) {
  if (!item) {
    engine::Log::Warning("vorlUIScrollView '", name(), "': ScrollTo without an item");
    return;
  }
  BeginSnap(item, velocity);
  // Ends a drag in progress; the later Up then returns early and cannot replace this snap.
  isDown = false;
  OnStartSnap.Invoke(item);
}

engine::Transform* vorlUIScrollView::GetChildForSnap(float destination) {
  if (!contentContainer) return nullptr;
  engine::Transform* best = nullptr;
  float bestDistance = 0;
  for (engine::Transform* child : contentContainer->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    const float distance = std::fabs(child->localPosition()[AxisZ()] - destination);
    if (!best || distance < bestDistance) {
      best = child;
      bestDistance = distance;
    }
  }
  return best;
}
