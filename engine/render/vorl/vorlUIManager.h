// The toolkit's UI input: each frame it casts every touch from the UI cameras into the UI
// layers, and presses, updates, exits and releases the items it finds. While an immediate-mode
// GUI control is hot (ImmediateGui::hotControl) it leaves the touches alone. Touches reach items
// only while input is enabled and none of the three locks is set.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlUIItem.h"

namespace engine {

class vorlUIManager : public Behaviour {
 public:
  static constexpr int MAX_MULTI_TOUCH_COUNT = 5;
  static constexpr float SWIPE_THRESHOLD_PERCENT = 0.05f;
  static constexpr std::string_view MOUSE_WHEEL_AXES_NAME = "Mouse ScrollWheel";
  // Drops the tasks the game's scheduler holds for an owner; the scheduler installs it, so the
  // toolkit needs no knowledge of it.
  static inline void (*cancelHeldTasks)(Object* owner) = nullptr;
  // The manager in the scene, else a new object "vorlUIManager" carrying one.
  static vorlUIManager* Instance();
  static vorlUIManager* InstanceIfExist();

  Camera* uiCamera = nullptr;
  int raycastLayerMask = ~0;
  bool useMultiTouch = false;
  bool checkForHovers = false;

  bool lockedForTransition = false;
  bool lockedForPopupAnimations = false;
  bool lockedForPlayAnimation = false;

  bool InputEnabled() const { return inputEnabled_; }
  // Cancels the scheduler's tasks for the manager; switching off lets go of every press at once
  // (up and release, no clicks).
  void set_InputEnabled(bool on);
  bool LockedForTransition() const { return lockedForTransition; }
  void set_LockedForTransition(bool on) { lockedForTransition = on; }
  bool LockedForPopupAnimations() const { return lockedForPopupAnimations; }
  void set_LockedForPopupAnimations(bool on) { lockedForPopupAnimations = on; }
  bool LockedForPlayAnimation() const { return lockedForPlayAnimation; }
  void set_LockedForPlayAnimation(bool on) { lockedForPlayAnimation = on; }
  // The gate: input on and no lock set.
  bool IsEnabledInputTouches() const {
    return inputEnabled_ && !lockedForTransition && !lockedForPopupAnimations && !lockedForPlayAnimation;
  }
  // The screen manager clears the lock itself once the new screen has shown.
  void DisableTouchesForScreenTransition() { lockedForTransition = true; }
  // Pixels a touch must travel to count as a swipe.
  static float SwipeThreshold();
  vorlUIItem* PressedUIItem() const;
  // Hands every touch held by an item under `item` (through its parent items) over to `item`: the
  // child leaves without a click and is not pressed again by that touch (a drag that became a scroll).
  void OverrideClearAllChildrenPresses(vorlUIItem* item);
  Camera* UICamera() const { return uiCamera; }
  bool UseMultiTouch() const { return useMultiTouch; }
  void set_UseMultiTouch(bool on) { useMultiTouch = on; }

  void RegisterCamera(Camera* camera);
  void UnregisterCamera(Camera* camera);
  Camera* GetUICameraForControl(const GameObject* object) const;
  // The item under a screen point, nearest first across the registered cameras (highest depth
  // first); null when none.
  vorlUIItem* RaycastForUIItem(Vector2 screenPosition) const;
  // Replaces the built-in box test, e.g. by a ray cast against colliders: returns the item hit
  // and its distance along the ray, or null.
  std::function<vorlUIItem*(const Ray& ray, int layerMask, float& distance)> hitTester;

  Event<> OnAnyPress;
  Event<> OnInputUpdate;
  Event<float> OnScrollWheelChange;

  void Update() override;
  void OnDestroy() override;

 protected:
  void ProcessTouch(const vorlUITouch& touch);
  void ReleaseAll();
  std::vector<Camera*> Cameras() const;

  bool inputEnabled_ = true;
  std::vector<Ref<Camera>> cameras_;
  std::map<int, Ref<vorlUIItem>> pressed_;
  Ref<vorlUIItem> hover_;
  static inline vorlUIManager* instance_ = nullptr;
};

}  // namespace engine
