// The GUI's virtual resolution: 736 pixels high in landscape and 1308 in portrait (portrait at
// most 770 wide), whatever the device's pixels. The UI camera at "/GUI/GUICamera" is forced to it,
// so one virtual pixel is one authored GUI pixel on every screen.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/vorl/vorlCamera.h"

class ScreenDimentions {
 public:
  static constexpr const char* kUICameraPath = "/GUI/GUICamera";
  static constexpr int kLandscapeHeight = 736;
  static constexpr int kPortraitHeight = 1308;
  static constexpr int kPortraitMaxWidth = 770;
  static constexpr int iPhone6Height = 1920;
  static constexpr int iPadProHeight = 2732;

  // Brought up to date with the screen before they are returned.
  static int Width();
  static int Height();
  // Recomputes the virtual size from the screen and forces the UI camera (when there is one) to it.
  static void UpdateUICamera();
  // The orientation manager's answer (a square screen keeps its orientation); a screen at least
  // as wide as high while there is none.
  static bool IsInLandscape();
  static int NativeResolutionWidth() { return nativeResolutionWidth_; }
  static int NativeResolutionHeight() { return nativeResolutionHeight_; }
  // The UI's toolkit camera, or null while the scene has none.
  static engine::vorlCamera* UICamera() { return uiCamera_.get(); }
  // Forgets the camera and the sizes, as at start.
  static void Reset();

 private:
  static void FindUICamera();

  static inline engine::Ref<engine::vorlCamera> uiCamera_;
  static inline int uiWidth_ = 0;
  static inline int uiHeight_ = 0;
  static inline int nativeResolutionWidth_ = 0;
  static inline int nativeResolutionHeight_ = 0;
};
