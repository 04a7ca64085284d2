// The playing card: it flies along a wave around its ballistic path and finds its hits itself,
// casting its box along each step's move so that it never passes through anything; a hit blasts.
#pragma once

#include <vector>

#include "combat/weapon/WeaponGeneral.h"

class Card : public WeaponGeneral {
 public:
  // --- settings ---
  float waveFrequency = 0;
  float waveAmplitude = 0;
  // The card's faces: one, picked at random, shows.
  std::vector<engine::Ref<engine::GameObject>> possibleCards;

  void Awake() override;
  void Shoot() override;
  void OnHitActivation() override;
  // The carrier point is the card's own: nothing overwrites it.
  void UpdatePreviousPosition() override {}
  void UpdateNonPhysicalWeapon(float deltaTime) override;

  engine::Vector3 PreviousWavePosition() const { return previousWavePosition; }

 private:
  engine::Vector3 previousWavePosition;
  float currentAngle = 0;  // radians
};
