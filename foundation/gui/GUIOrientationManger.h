// Follows the window's aspect every frame: a wider-than-high screen turns the virtual UI to
// landscape, a higher-than-wide one to portrait (a square one changes nothing), and every turn is
// announced through OnDeviceOrientationChanged.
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

 private:
  void Rotate(GUILayouterRotationType type);
  GUILayouterRotationType currentRotationType = GUILayouterRotationType::Both;
};
