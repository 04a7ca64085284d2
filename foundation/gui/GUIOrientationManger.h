// Follows the window's aspect: a wider-than-high screen turns the virtual UI to landscape, a
// higher-than-wide one to portrait (a square one changes nothing; one seen first is landscape), and
// every turn is announced through OnDeviceOrientationChanged. Its answer is the GUI's one
// orientation: the virtual resolution and the root layouters ask it (ScreenDimentions::IsInLandscape).
#pragma once

#include "engine/core/Event.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/gui/ILayoutCellHandler.h"

class GUIOrientationManger : public SceneSingleton<GUIOrientationManger> {
 public:
  static inline engine::Event<GUILayouterRotationType> OnDeviceOrientationChanged;

  GUILayouterRotationType CurrentRotationType() const { return currentRotationType; }
  void RotateToPortrait();
  void RotateToLandscape();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Follow(int width, int height);
  void Rotate(GUILayouterRotationType type);
  engine::Subscription screenChanged_;
  GUILayouterRotationType currentRotationType = GUILayouterRotationType::Both;
};
