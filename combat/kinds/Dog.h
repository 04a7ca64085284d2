#pragma once

#include "combat/kinds/NyanCat.h"

// The dog: as the nyan cat, but the tap sets a horizontal dash with gravity kept, and it has no
// creation or blast sound of its own.
class Dog : public NyanCat {
 public:
  float activatedSpeed = 0;

  void OnTapActivation() override;
  void CreateSoundPlay() override {}
  void ExplosionSoundPlay() override {}
};
