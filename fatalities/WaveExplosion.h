// A shock wave over the whole picture of a 2D camera: a ring that grows from a point of the field
// for timeWave seconds, bending the image seen through it. The camera's image is passed through
// RenderImage; idle, the image goes through unchanged.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlCamera.h"

class WaveExplosion : public engine::Behaviour {
 public:
  using Callback = std::function<void(WaveExplosion&)>;
  static constexpr const char* kShaderName = "Custom/WaveExplosion";

  float timeWave = 0.5f;
  float radiusWave = 0.2f;  // screen fractions, at the end of the wave
  float widthWave = 0.1f;
  float convexWave = 0.1f;
  engine::Ref<engine::vorlCamera> cameraWave;
  bool isIgnoreFrameUpdate = false;  // the owner drives the wave with UpdateWaveExplosion
  bool isAutoDestroy = false;
  std::shared_ptr<engine::Material> materialExplosionWave;

  // A wave on the camera's object, with the settings' values when given; null without a camera.
  static WaveExplosion* CreateWaveExplosion(engine::vorlCamera* camera, const WaveExplosion* settings);

  void Awake() override;
  void Update() override;

  // Ignored while a wave runs or without a camera.
  void StartWaveExplosion(engine::Vector2 center, Callback callback);
  void UpdateWaveExplosion(float deltaTime);
  void StopWaveExplosion(const Callback& callback);
  void CopyWaveExplosion(const WaveExplosion& settings);
  // The camera's image through the wave (a plain copy while idle); dest takes the source's size.
  void RenderImage(const engine::Texture& source, engine::Texture& dest);

  float RadiusWave() const { return radiusWave; }
  void set_RadiusWave(float value) { radiusWave = engine::Mathf::Clamp(value, 0.0f, 2.0f); }
  float TimeWave() const { return timeWave; }
  void set_TimeWave(float value) { timeWave = value < 0 ? 0 : value; }
  float WidthWave() const { return widthWave; }
  void set_WidthWave(float value) { widthWave = engine::Mathf::Clamp(value, 0.0f, 2.0f); }
  float ConvexWave() const { return convexWave; }
  void set_ConvexWave(float value) { convexWave = engine::Mathf::Clamp(value, 0.0f, 1.0f); }
  engine::vorlCamera* CameraWave() const { return cameraWave.get(); }
  bool IsIgnoreFrameUpdate() const { return isIgnoreFrameUpdate; }
  bool IsAutoDestroy() const { return isAutoDestroy; }
  bool IsActive() const { return isActive; }
  float CurrentTime() const { return currentTime; }

 private:
  void Advance(float step);
  void SetCenter();

  float currentTime = 0;
  engine::Vector2 currentCenter;
  Callback currentCallback;
  bool isActive = false;
};
