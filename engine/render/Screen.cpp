#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height, float dpi) {
  const int w = std::max(1, width), h = std::max(1, height);
  if (dpi >= 0) dpi_ = dpi;
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  OnSizeChanged.Invoke(w, h);
}

ScreenOrientation Screen::orientation() {
  // A desktop window cannot rotate: the aspect decides, and a fixed request only names which
  // landscape or portrait side is meant.
  const bool landscape = width_ >= height_;
  if (landscape) return requested_ == ScreenOrientation::LandscapeRight ? ScreenOrientation::LandscapeRight
                                                                       : ScreenOrientation::LandscapeLeft;
  return requested_ == ScreenOrientation::PortraitUpsideDown ? ScreenOrientation::PortraitUpsideDown
                                                             : ScreenOrientation::Portrait;
}

}  // namespace engine
