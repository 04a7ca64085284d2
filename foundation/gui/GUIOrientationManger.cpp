/*
 * Keeps the base size in SizeHelperSettings turned the same way as the window. Size events and the
 * per-frame poll both end in Follow, which compares the window's shape with the stored orientation
 * and calls Rotate only on a difference. Awake rotates without that comparison, so the stored
 * value leaves Both before the first Follow.
 */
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
  // Made before the screens, it hears of a resize before their layouters do, so they lay out in
  // the orientation it settles on.
  screenChanged_ = engine::Screen::OnSizeChanged.Add([this](int w, int h) { Follow(w, h); });
}

void GUIOrientationManger::OnDestroy() {
  screenChanged_.Reset();
  SceneSingleton<GUIOrientationManger>::OnDestroy();
}

void GUIOrientationManger::Update() { Follow(engine::Screen::width(), engine::Screen::height()); }

// A square window fails both comparisons and keeps its orientation. Since Update calls this too,
// the camera refresh in the last branch runs on frames without a turn.
void GUIOrientationManger::Follow(int w, int h) {
  if (w > h && currentRotationType != GUILayouterRotationType::Landscape)
    RotateToLandscape();
  else if (h > w && currentRotationType != GUILayouterRotationType::Portrait)
    RotateToPortrait();
  else
    ScreenDimentions::UpdateUICamera();  // a resize in the same orientation changes the virtual width
}

void GUIOrientationManger::RotateToPortrait() { Rotate(GUILayouterRotationType::Portrait); }
void GUIOrientationManger::RotateToLandscape() { Rotate(GUILayouterRotationType::Landscape); }

// Sorting the two sides first makes the result independent of the current order: a base of 1920 x
// 1080 becomes 1080 x 1920 for portrait, and stays so if portrait is asked for again.
void GUIOrientationManger::Rotate(GUILayouterRotationType type) {
  SizeHelperSettings* settings = SizeHelperSettings::Instance();
  const int small = std::min(settings->baseWidth, settings->baseHeight);
  const int large = std::max(settings->baseWidth, settings->baseHeight);
  const bool portrait = type == GUILayouterRotationType::Portrait;
  settings->baseWidth = portrait ? small : large;
  settings->baseHeight = portrait ? large : small;
  currentRotationType = type;
  ScreenDimentions::UpdateUICamera();
  // Raised last, so listeners already find the swapped base size, the new orientation and the
  // refreshed camera.
  OnDeviceOrientationChanged.Invoke(type);
}
