#include "foundation/gui/GUIOrientationManger.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/gui/SizeHelper.h"

void GUIOrientationManger::Awake() {
  if (engine::Screen::width() < engine::Screen::height())
    RotateToPortrait();
  else
    RotateToLandscape();
  SceneSingleton<GUIOrientationManger>::Awake();
}

void GUIOrientationManger::Update() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w > h && currentRotationType != GUILayouterRotationType::Landscape)
    RotateToLandscape();
  else if (h > w && currentRotationType != GUILayouterRotationType::Portrait)
    RotateToPortrait();
}

void GUIOrientationManger::RotateToPortrait() { Rotate(GUILayouterRotationType::Portrait); }
void GUIOrientationManger::RotateToLandscape() { Rotate(GUILayouterRotationType::Landscape); }

void GUIOrientationManger::Rotate(GUILayouterRotationType type) {
  SizeHelperSettings* settings = SizeHelperSettings::Instance();
  const int small = std::min(settings->baseWidth, settings->baseHeight);
  const int large = std::max(settings->baseWidth, settings->baseHeight);
  const bool portrait = type == GUILayouterRotationType::Portrait;
  settings->baseWidth = portrait ? small : large;
  settings->baseHeight = portrait ? large : small;
  currentRotationType = type;
  ScreenDimentions::UpdateUICamera();
  OnDeviceOrientationChanged.Invoke(type);
}
