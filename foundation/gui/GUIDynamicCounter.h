// A number that climbs towards its target each frame, by a share of the distance left, and
// rewrites its label only when the whole number changes. It only climbs: a target below the
// current value is reached in one step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class vorlTextMesh;

class GUIDynamicCounter : public engine::Behaviour {
 public:
  engine::Ref<vorlTextMesh> counterLabel;
  float filterValue = 0.1f;
  engine::Event<> OnCounterValueChanged;

  void SetValue(float value, bool immediately);
  vorlTextMesh* CounterLabel() const { return counterLabel.get(); }
  float CurrentValue() const { return currentValue; }
  float FinalValue() const { return finalValue; }

  void Update() override;

 private:
  void WriteText();
  float currentValue = 0;
  float finalValue = 0;
};
