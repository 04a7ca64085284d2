// The toolkit's UI input: each frame it casts every touch from the UI cameras into the UI
// layers, and presses, updates, exits and releases the items it finds. While an immediate-mode
// GUI control is hot (ImmediateGui::hotControl) it leaves the touches alone.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlUIItem.h"

namespace engine {

class vorlUIManager : public Behaviour {
 public:
  static constexpr int MAX_MULTI_TOUCH_COUNT = 5;
  // The manager in the scene, else a new object "vorlUIManager" carrying one.
  static vorlUIManager* Instance();
  static vorlUIManager* InstanceIfExist();

  Camera* uiCamera = nullptr;
  int raycastLayerMask = ~0;
  bool useMultiTouch = false;
  bool checkForHovers = false;

  bool InputEnabled() const { return inputEnabled_; }
  // Switching off lets go of every press (no clicks).
  void set_InputEnabled(bool on);
  vorlUIItem* PressedUIItem() const;
  Camera* UICamera() const { return uiCamera; }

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
