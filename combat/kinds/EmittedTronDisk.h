// A tron disk another weapon's emission shoots: it weaves along a straight flight without
// gravity, finds its hits by casting its sphere along each move, and cuts a fighter in finish-him;
// the camera may follow its carrier point.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class EmittedTronDisk : public WeaponGeneral {
 public:
  static constexpr float kCameraBlend = 0.5f;

  // --- settings ---
  bool isTragetForCamera = false;
  bool isInverted = false;
  float waveFrequency = 0;
  float waveAmplitude = 0;

  void Shoot() override;
  void UpdatePreviousPosition() override {}
  void UpdateNonPhysicalWeapon(float deltaTime) override;

  engine::Transform* CameraTarget() const { return cameraTarget.get(); }

 private:
  engine::Vector3 previousWavePosition;
  float currentAngle = 0;  // radians
  engine::Ref<engine::Transform> cameraTarget;
};
