// Fades the scene's ambient light.
#pragma once

#include "foundation/tween/Tweener.h"

// Ambient light is one global value, so two of these running at once overwrite each other,
// whichever objects they sit on.
class TweenAmbientLight : public Tweener {
 public:
  engine::Color beginColor{0, 0, 0, 0};
  engine::Color endColor{0, 0, 0, 0};

  void TweenUpdateRuntime(float x, bool isFinished) override;

  static TweenAmbientLight* SetGlobalAmbientColor(engine::GameObject* object, engine::Color color,
                                                  float duration);
};
