// Scene-wide lighting values that the game sets and the renderers may read.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class RenderSettings {
 public:
  static Color ambientLight() { return ambientLight_; }
  static void set_ambientLight(Color c) { ambientLight_ = c; }

 private:
  static inline Color ambientLight_{0.2f, 0.2f, 0.2f, 1.0f};
};

}  // namespace engine
