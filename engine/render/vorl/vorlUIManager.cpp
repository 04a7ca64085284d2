/*
 * Drives items from the frame's touches, with pressed_ mapping each finger to the item it holds.
 * Update checks the gate, then gives the touches to ProcessTouch, which finds items with
 * RaycastForUIItem. An entry in pressed_ can outlast the item's own pressed state: a finger that
 * slid off still holds its item and presses it again on sliding back. Handlers run in the middle
 * of these steps and may change the map or destroy items, so the order of map changes and calls
 * matters.
 */
#include "engine/render/vorl/vorlUIManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"

namespace engine {

vorlUIManager* vorlUIManager::InstanceIfExist() {
  if (IsAlive(instance_)) return instance_;
  Engine* e = Engine::CurrentOrNull();
  instance_ = e ? e->FindObjectOfType<vorlUIManager>() : nullptr;
  return instance_;
}

vorlUIManager* vorlUIManager::Instance() {
  if (vorlUIManager* m = InstanceIfExist()) return m;
  instance_ = GameObject::Create("vorlUIManager")->AddComponent<vorlUIManager>();
  return instance_;
}

void vorlUIManager::OnDestroy() {
  // Destroying a second manager must not clear the pointer to the current one.
  if (instance_ == this) instance_ = nullptr;
}

void vorlUIManager::set_InputEnabled(bool on) {
  // Runs on every call, even when the state stays the same.
  if (cancelHeldTasks) cancelHeldTasks(this);
  if (inputEnabled_ && !on) {
    // Off before the release, so handlers already read input as disabled.
    inputEnabled_ = false;
    ReleaseAll();
  } else {
    inputEnabled_ = on;
  }
}

float vorlUIManager::SwipeThreshold() {
  // Uses the shorter side: 1920 x 1080 gives 1080 * 0.05 = 54 pixels.
  return static_cast<float>(std::min(Screen::height(), Screen::width())) * SWIPE_THRESHOLD_PERCENT;
}

vorlUIItem* vorlUIManager::PressedUIItem() const {
  for (const auto& [finger, item] : pressed_)
    if (item && item->IsPressed()) return item.get();
  return nullptr;
}

void vorlUIManager::OverrideClearAllChildrenPresses(vorlUIItem* item) {
  if (!item) return;
  for (auto& [finger, held] : pressed_) {
    if (!IsAlive(held) || held.get() == item) continue;
    bool under = false;
    for (vorlUIItem* p = held->ParentUIItem(); p && !under; p = p->ParentUIItem()) under = p == item;
    if (!under) continue;
    vorlUIItem* child = held.get();
    // Handed over before Exit, so the child's handlers find the new holder. `item` isn't pressed
    // here; ProcessTouch does that when the touch next moves or rests over it.
    held = item;
    child->Exit();
  }
}

void vorlUIManager::RegisterCamera(Camera* c) {
  if (!c) return;
  for (const auto& r : cameras_)
    if (r.get() == c) return;
  cameras_.emplace_back(c);
}

void vorlUIManager::UnregisterCamera(Camera* c) {
  cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [&](const Ref<Camera>& r) { return !r || r.get() == c; }),
                 cameras_.end());
}

std::vector<Camera*> vorlUIManager::Cameras() const {
  std::vector<Camera*> out;
  for (const auto& r : cameras_)
    if (IsAlive(r) && r->isActiveAndEnabled()) out.push_back(r.get());
  // Takes part even when it was never registered, but is listed once.
  if (uiCamera && std::find(out.begin(), out.end(), uiCamera) == out.end()) out.push_back(uiCamera);
  // Cameras of equal depth keep their order of registration, with an added uiCamera last among
  // them.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
  return out;
}

Camera* vorlUIManager::GetUICameraForControl(const GameObject* object) const {
  if (!object) return nullptr;
  // Layer 5, for example, needs bit 1 << 5 = 32 in the camera's mask.
  for (Camera* c : Cameras())
    if (c->cullingMask & (1 << (object->layer() & 31))) return c;
  return nullptr;
}

vorlUIItem* vorlUIManager::RaycastForUIItem(Vector2 screen) const {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  const std::vector<vorlUIItem*> items = e->FindObjectsOfType<vorlUIItem>();
  for (Camera* cam : Cameras()) {
    if (!cam->pixelRect().Contains(screen)) continue;
    const Ray ray = cam->ScreenPointToRay(screen);
    // An item's layer must be in both masks.
    const int mask = cam->cullingMask & raycastLayerMask;
    if (hitTester) {
      float d = 0;
      if (vorlUIItem* hit = hitTester(ray, mask, d)) return hit;
      continue;
    }
    vorlUIItem* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (vorlUIItem* item : items) {
      if (!(mask & (1 << (item->gameObject()->layer() & 31)))) continue;
      float d = 0;
      // At equal distance the item found first stays.
      if (item->HitTest(ray, d) && d < bestDistance) {
        best = item;
        bestDistance = d;
      }
    }
    // A hit ends the search, even if a camera of lower depth has a nearer item.
    if (best) return best;
  }
  return nullptr;
}

void vorlUIManager::ReleaseAll() {
  // Closing the gate is no click, not even for an item that ignores the touch leaving it.
  std::map<int, Ref<vorlUIItem>> pressed;
  // Emptied before any event, so a handler that changes pressed_ can't disturb the loop.
  pressed.swap(pressed_);
  for (auto& [finger, item] : pressed) {
    if (!IsAlive(item)) continue;
    // Exit clears the pressed state, so the Release after it raises no click. Its handlers may
    // destroy the item, hence the second check.
    item->Exit();
    if (IsAlive(item)) item->Release();
  }
}

void vorlUIManager::ProcessTouch(const vorlUITouch& t) {
  auto it = pressed_.find(t.fingerId);
  vorlUIItem* held = it != pressed_.end() && IsAlive(it->second) ? it->second.get() : nullptr;
  if (t.phase == TouchPhase::Began) {
    if (held) return;
    vorlUIItem* hit = RaycastForUIItem(t.position);
    // The finger holds the item only if the press was taken; an item already pressed by another
    // finger refuses it.
    if (hit && hit->Press(t)) {
      pressed_[t.fingerId] = hit;
      OnAnyPress.Invoke();
    }
    return;
  }
  if (!held) {
    // The held item is gone, so its entry goes too.
    if (it != pressed_.end()) pressed_.erase(it);
    return;
  }
  // The held item must be the one the cast finds; covered by another item, it counts as left.
  const bool over = t.phase != TouchPhase::Canceled && RaycastForUIItem(t.position) == held;
  switch (t.phase) {
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (over) {
        if (!held->IsPressed()) held->Press(t);
        held->UpdateTouch(t);
      } else if (held->IsPressed() && !held->isOverTouchDisabled) {
        held->Exit();
      } else {
        // Either the item ignores the touch leaving it, or it has already exited and just follows
        // the finger.
        held->UpdateTouch(t);
      }
      break;
    case TouchPhase::Ended:
      held->UpdateTouch(t);
      // Leaving first takes the click away; an item with isOverTouchDisabled still clicks when the
      // finger lifts elsewhere.
      if (!over && !held->isOverTouchDisabled) held->Exit();
      held->Release();
      // Erased by id, as a handler may have emptied pressed_ and made `it` invalid.
      pressed_.erase(t.fingerId);
      break;
    case TouchPhase::Canceled:
      held->Exit();
      pressed_.erase(t.fingerId);
      break;
    case TouchPhase::Began: break;
  }
}

void vorlUIManager::Update() {
  OnInputUpdate.Invoke();
  if (!IsEnabledInputTouches()) {
    // Setting a lock releases nothing by itself; held touches are let go here, at the next update.
    ReleaseAll();
    return;
  }
  // A pressed immediate-mode GUI control (the debug menu) has the touches.
  const bool guiHasTouches = ImmediateGui::hotControl() != 0;
  // Seven touches give 5 with multi-touch and 1 without.
  const int count = guiHasTouches ? 0 : std::min(Input::touchCount(), useMultiTouch ? MAX_MULTI_TOUCH_COUNT : 1);
  for (int i = 0; i < count; ++i) {
    const engine::Touch src = Input::GetTouch(i);
    ProcessTouch({src.phase, src.fingerId, src.position, src.deltaPosition, src.deltaTime});
  }
  if (checkForHovers && count == 0 && !guiHasTouches) {
    vorlUIItem* over = RaycastForUIItem(Input::mousePosition());
    if (over != hover_.get()) {
      if (IsAlive(hover_) && hover_->isHoverEnabled) hover_->HoverOut();
      hover_ = over;
      if (over && over->isHoverEnabled) over->HoverOver();
    }
  }
  const float wheel = Input::GetAxis(MOUSE_WHEEL_AXES_NAME);
  if (wheel != 0) OnScrollWheelChange.Invoke(wheel);
}

}  // namespace engine
