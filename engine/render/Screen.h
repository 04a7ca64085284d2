// The drawing surface's size in pixels, its DPI and orientation. Window back ends keep it up to
// date; tests set it directly.
#pragma once

#include "engine/core/Event.h"

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3,
                               LandscapeRight = 4, AutoRotation = 5 };

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }  // 0 when unknown
  static void SetSize(int width, int height, float dpi = -1.0f);  // dpi < 0 keeps it
  // Raised (new width, height) when SetSize changes the size: a resized window or a turned device.
  static inline Event<int, int> OnSizeChanged;

  // On the desktop the orientation follows the window's aspect (wider: landscape). Setting it
  // records the request; AutoRotation leaves the aspect in charge.
  static ScreenOrientation orientation();
  static void set_orientation(ScreenOrientation o) { requested_ = o; }
  static ScreenOrientation requestedOrientation() { return requested_; }
  static inline bool autorotateToPortrait = true;
  static inline bool autorotateToPortraitUpsideDown = true;
  static inline bool autorotateToLandscapeLeft = true;
  static inline bool autorotateToLandscapeRight = true;

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline float dpi_ = 0.0f;
  static inline ScreenOrientation requested_ = ScreenOrientation::AutoRotation;
};

}  // namespace engine
