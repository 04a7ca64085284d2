// Components that bring one authored size of their object to the virtual resolution, once, when
// the object is created (and may then remove themselves).
#pragma once

#include "engine/core/Component.h"
#include "foundation/gui/SizeHelper.h"

class SizeSetter : public engine::Behaviour {
 public:
  bool destroyAfterInit = false;
  RoundFloatEnum roundFloatPreference = RoundFloatEnum::DontRoundFloat;
  bool start = false;  // the size was set

  // Sets the size unless it was set, then removes the setter when asked to.
  void Init();
  // Sets the size again.
  void ForceInit();
  virtual void UpdateSize() = 0;

  void Awake() override { Init(); }
};

class PositionSetter : public SizeSetter {
 public:
  SizeFactor positionFactorType = SizeFactor::MinFactor;
  void UpdateSize() override;
};

class ScaleSetter : public SizeSetter {
 public:
  SizeFactor scaleFactorType = SizeFactor::MinFactor;
  void UpdateSize() override;
};

// The object's toolkit sprite, then its position.
class SpriteSetter : public SizeSetter {
 public:
  SizeFactor spriteFactorType = SizeFactor::MinFactor;
  SizeFactor positionFactorType = SizeFactor::MinFactor;
  void UpdateSize() override;
};

// The object's box collider, then its position.
class ColliderSetter : public SizeSetter {
 public:
  SizeFactor colliderFactorType = SizeFactor::MinFactor;
  Fit colliderFitType = Fit::DontFit;
  SizeFactor positionFactorType = SizeFactor::MinFactor;
  void UpdateSize() override;
};

// The object's toolkit UI mask, then its position.
class MaskSetter : public SizeSetter {
 public:
  SizeFactor maskFactorType = SizeFactor::MinFactor;
  SizeFactor positionFactorType = SizeFactor::MinFactor;
  void UpdateSize() override;
};
