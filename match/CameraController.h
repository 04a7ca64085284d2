// The battlefield camera: keeps inside the mode's bounds, follows a target with a growing blend,
// moves by tween, zooms by time or with the flying weapon's speed, shakes, and darkens the field
// (the blur overlay) while a fighter waits to be finished. The game manager updates it once per
// physics step, after the match.
#pragma once

#include <functional>

#include "combat/ArenaCamera.h"
#include "combat/LevelCameraSettings.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlCamera.h"

class SoundObject;
class TweenColor;
class TweenPosition;
class ITweener;

class CameraController final : public ArenaCamera {
 public:
  static constexpr float SCREEN_PHYSICAL_WIDTH = 1136;
  static constexpr float CAMERA_Z = -500;

  // Configured.
  engine::Ref<engine::vorlCamera> tkCamera;  // looked up on this object when missing
  float scaleMinSpeed = 800;         // weapon speed at and below which the speed zoom stays at minScale
  float scaleMaxSpeed = 2000;        // weapon speed at which the speed zoom stops growing
  engine::TemplateRef blurTemplate;  // a toolkit sprite with a colour tween
  float blurMaxAlpha = 0.5f;
  float blurAppearDuration = 1;
  engine::AnimationCurve blurAppearCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float blurDisappearDuration = 1;
  engine::AnimationCurve blurDisappearCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Portrait layout of the GUI; set by the orientation change (OnDeviceOrientationChanged).
  bool isPortrait = false;

  engine::Vector2 Position() const;
  void set_Position(engine::Vector2 value);
  engine::Vector3 ConstrainedPosition(float x, float y) const;
  engine::Vector3 ConstrainedPosition(engine::Vector2 p) const { return ConstrainedPosition(p.x, p.y); }

  float Scale() const override { return scale; }
  void set_Scale(float value);
  float TargetScale() const { return targetScale; }
  void set_TargetScale(float value) { targetScale = value; }
  engine::Transform* Target() const { return target.get(); }
  bool IsShaking() const { return shakeDuration >= shakeTime; }
  const LevelCameraSettings& LevelSettings() const override { return levelSettings; }
  void set_LevelSettings(const LevelCameraSettings& value) { levelSettings = value; }
  engine::vorlCamera* CachedCamera();
  const engine::Camera* ScreenCamera() override;
  engine::Transform* CachedTransform();
  bool IsScaleAnimated() const { return isScaleAnimated; }
  float BlendTime() const { return blendTime; }

  // The view as last computed.
  float TargetResolutionX() const { return targetResolutionX; }
  float TargetResolutionY() const { return targetResolutionY; }
  float DefaultOrtho() const { return defaultOrtho; }
  float OrthographicSize() const { return orthographicSize; }

  void Awake() override;
  void CustomUpdate(float deltaTime);

  void SetTarget(engine::Transform* newTarget, engine::Vector2 startVelocity, engine::Vector2 offset,
                 float blendDur) override;

  // Stops following and moves to the position; `onArrived` runs once when the camera gets there.
  void TweenMoveToPosition(engine::Vector2 targetPos, float duration,
                           std::function<void()> onArrived = nullptr,
                           const engine::AnimationCurve* curve = nullptr);
  void MoveToPosition(engine::Vector2 targetPos, float duration) override {
    TweenMoveToPosition(targetPos, duration);
  }
  void OnUpdatePosition();
  void StopTweenMove();

  void SetScaleImmediately(float size) override;
  void SetScaleWithDuration(float newTargetScale, float duration);
  void UpdateScaleWithWeaponSpeed(float speed);

  void ApplyShakeWithDuration(float duration, float amplitude, bool isRestoreAfterShake) override;
  // The shake's random stream, owned by the match.
  void SeedShake(std::uint32_t seed) { shakeRandom.Seed(seed); }

  void StartBlur() override;
  void RemoveBlur() override;
  // The darkening was asked for (StartBlur) and not taken back since.
  bool IsBlurred() const { return blurWanted; }
  void RemoveBlurImmediately();
  engine::GameObject* Blur() const { return blur.get(); }
  engine::vorlBaseSprite* CachedBlurSprite();
  TweenColor* CachedBlurTweener();

  // The GUI's orientation changed: the view and the overlay follow it.
  void OnDeviceOrientationChanged(bool portrait);
  void RecalculateSize();

  // --- the main theme's volume ramp (nothing in the game calls it) ---
  // The playing "theme_main", found once and kept while it lives.
  SoundObject* CachedMainTheme();
  // Ramps the sound's volume from start to end over `duration` seconds of unscaled time.
  engine::Routine ChangeVolume(SoundObject* sound, float startVolume, float endVolume, float duration);
  float ChangingVolumeTime() const { return changingVolumeTime; }

 private:
  engine::Ref<SoundObject> cachedMainTheme;
  float changingVolumeTime = 0;
  void Follow();
  void UpdateScale();
  void EnsureBlur();
  void ResizeBlur();
  void TweenBlurColor(engine::Color to, const engine::AnimationCurve& curve, float duration);
  void OnPositionTweenFinished(ITweener* tween);
  TweenPosition* PositionTween();

  std::function<void()> positionUpdatedAction;
  engine::Ref<engine::Transform> cachedTransform;
  LevelCameraSettings levelSettings;
  float prevScale = 1;
  float scale = 1;
  float currentScaleTime = 0, targetScaleTime = 0;
  float deltaScale = 0;
  bool isScaleAnimated = false;
  bool isFollowingTarget = false;
  engine::Ref<engine::Transform> target;
  engine::Vector2 currentCameraVelocity;
  engine::Vector2 cameraStartPosition;
  engine::Vector2 targetOffset;
  float blendTime = 0;
  float blendDuration = 1;
  float targetScale = 0;
  float shakeDuration = 0, shakeTime = 0, shakeAmplitude = 0;
  bool isRestoringAfterShake = false;
  engine::Ref<engine::GameObject> blur;
  bool blurWanted = false;
  engine::Ref<engine::vorlBaseSprite> cachedBlurSprite;
  engine::Ref<TweenColor> cachedBlurTweener;
  float defaultOrtho = 1;
  float orthographicSize = 1;
  float targetResolutionX = 0, targetResolutionY = 0;
  engine::RandomGenerator shakeRandom{0x5EC0u};
};
