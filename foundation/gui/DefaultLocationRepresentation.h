// The battlefield background's scale per device class (pad or phone) and orientation, set when it
// is created and again whenever the screen turns or is resized.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class DefaultLocationRepresentation : public engine::Behaviour {
 public:
  float scalePadPortrait = 6350;
  float scalePadLandscape = 5750;
  float scalePhonePortrait = 6200;
  float scalePhoneLandscape = 5550;

  // A pad is a device whose model name says "iPad"; every Android device is a phone.
  static bool IsPad();
  void UpdateScale();

  void Awake() override;
  void OnDestroy() override { screenChanged_.Reset(); }

 private:
  engine::Subscription screenChanged_;
};

// Shows every toolkit sprite below it at its own size (scale 1), once it starts.
class SpriteRepresentation : public engine::Behaviour {
 public:
  void Start() override;
};
