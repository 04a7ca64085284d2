// The one ear of the scene. Positions are in world units, left-handed like the rest of the engine.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class AudioListener {
 public:
  static void SetPosition(Vector3 position);
  static Vector3 position();
  // Forward and up need not be normalised.
  static void SetOrientation(Vector3 forward, Vector3 up);
  static Vector3 forward();
  static Vector3 up();
  // Master gain [0, 1].
  static void SetVolume(float volume);
  static float volume();
  // Applies the stored values to a newly opened output.
  static void Apply();
};

}  // namespace engine
