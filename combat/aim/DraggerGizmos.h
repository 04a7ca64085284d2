// The aiming label of the HUD: the power in percent and the angle in degrees of the aim, on a
// sliced background, kept near the thrower but inside the screen.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "foundation/render/vorlTextMesh.h"

class Arena;

class DraggerGizmos : public engine::Behaviour {
 public:
  // The label keeps within these shares of the UI camera's pixel size.
  static constexpr float kMinScreenX = 0.2f;
  static constexpr float kMaxScreenX = 0.8f;
  static constexpr float kMaxScreenY = 0.9f;

  // The match whose shooter the angle is shown for; set by the aimer that uses the labels.
  engine::Ref<Arena> arena;
  engine::Ref<engine::GameObject> rootObjectLabels;
  engine::Ref<vorlTextMesh> strengthlabel;  // the values
  engine::Ref<vorlTextMesh> anglelabel;
  engine::Ref<vorlTextMesh> strengthText;  // the captions
  engine::Ref<vorlTextMesh> angleText;
  engine::Ref<engine::vorlSlicedSprite> backSprite;
  // The camera the label is placed through; the screen manager's UI camera when not set.
  engine::Ref<engine::Camera> uiCamera;

  // Moves the label to that screen point (pixels), clamped to the screen's middle, keeping its z.
  void SetPosition(engine::Vector3 screenPoint);
  // Shows the power (percent) and the throw direction (degrees, 0..360 from +x counter-clockwise).
  void SetParametrs(int power, int angle);
  void SetColor(engine::Color color);

  // The angle as the thrower sees it: from its own facing for the second fighter, else signed.
  static int ShownAngle(int angle, bool isSecondFighter);

  engine::Camera* UICamera();
  engine::Transform* CachedTransform() { return transform(); }

 private:
  engine::Ref<engine::Camera> cachedUICamera_;
};
