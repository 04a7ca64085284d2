/*
 * Keeps the camera's position, zoom and blur overlay. Position changes after Awake pass through
 * ConstrainedPosition, and scale changes through set_Scale, which recomputes the toolkit camera's
 * values. CustomUpdate advances the follow, then the shake, then the zoom; tweens carry the
 * planned moves and the overlay's fades. SetTarget starts a follow and TweenMoveToPosition ends
 * it. Following and the speed zoom share blendDuration, and cameraStartPosition serves both the
 * follow and the return after a shake.
 */
#include "match/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "audio/AudioKeys.h"
#include "audio/SoundObject.h"
#include "audio/SoundsManager.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenPosition.h"

namespace {

// The GUI's virtual size, in pixels: 736 high in landscape, 1308 high and at most 770 wide in
// portrait, the width following the screen's aspect.
engine::Vector2 GuiVirtualSize(float w, float h, bool portrait) {
  // With no usable screen size the aspect cannot be computed, so a fixed size stands in; this also
  // avoids dividing by a zero height.
  if (w <= 0 || h <= 0) return portrait ? engine::Vector2{770, 1308} : engine::Vector2{1136, 736};
  const float aspect = w / h;
  // A 720 by 1280 screen has aspect 0.5625, and 1308 times that is 735.75, so the width is 735.
  // Wider portrait screens stop at 770.
  if (portrait) return {std::min(770.0f, std::floor(1308.0f * aspect)), 1308.0f};
  return {std::floor(736.0f * aspect), 736.0f};
}

}  // namespace

engine::vorlCamera* CameraController::CachedCamera() {
  if (!tkCamera) tkCamera = GetComponent<engine::vorlCamera>();
  return tkCamera.get();
}

const engine::Camera* CameraController::ScreenCamera() {
  const engine::vorlCamera* tk = CachedCamera();
  return tk ? tk->ScreenCamera() : nullptr;
}

engine::Transform* CameraController::CachedTransform() {
  if (!cachedTransform) cachedTransform = transform();
  return cachedTransform.get();
}

void CameraController::Awake() {
  // The toolkit camera's size at start is its world units per native pixel.
  if (engine::vorlCamera* cam = CachedCamera(); cam && cam->pixelsPerMeter > 0)
    defaultOrtho = 1.0f / cam->pixelsPerMeter;
  CachedTransform()->set_position({0, 0, CAMERA_Z});
  // Must come after defaultOrtho is read above: this call overwrites pixelsPerMeter, and the
  // starting size would be lost.
  RecalculateSize();
}

engine::Vector2 CameraController::Position() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void CameraController::set_Position(engine::Vector2 value) {
  CachedTransform()->set_position(ConstrainedPosition(value));
}

engine::Vector3 CameraController::ConstrainedPosition(float x, float y) const {
  // Not std::clamp: a mode whose bounds are crossed by mistake must not be undefined behaviour.
  x = std::max(levelSettings.minX, std::min(x, levelSettings.maxX));
  // If the bounds are crossed, the minimum wins: with minY 10 and maxY 5, any y gives 10.
  y = std::max(levelSettings.minY, std::min(y, levelSettings.maxY));
  return {x, y, CAMERA_Z};
}

void CameraController::set_Scale(float value) {
  // An unchanged value skips the recalculation, so callers may set the scale on each step at
  // little cost.
  if (value == scale) return;
  scale = value;
  RecalculateSize();
}

void CameraController::RecalculateSize() {
  engine::vorlCamera* cam = CachedCamera();
  engine::Camera* screen = cam ? cam->ScreenCamera() : nullptr;
  if (!screen) return;
  const float w = static_cast<float>(screen->pixelWidth());
  const float h = static_cast<float>(screen->pixelHeight());
  float f = 1;
  if (isPortrait) {
    targetResolutionX = std::min(w, h);
    targetResolutionY = std::max(w, h);
    // In portrait the zoom is raised by the ratio of long to short side: 720 by 1280 gives about
    // 1.78. A zero short side falls back to 1.
    f = std::min(w, h) > 0 ? std::max(w, h) / std::min(w, h) : 1.0f;
  } else {
    targetResolutionX = std::max(w, h);
    targetResolutionY = std::min(w, h);
  }
  const float longSide = std::max(targetResolutionX, targetResolutionY);
  // Ties the long side to a fixed span of world units whatever the resolution. With defaultOrtho
  // 1, a long side of 2272 pixels gives 0.5 units per pixel, so 1136 units before the zoom factor.
  orthographicSize = longSide > 0 ? defaultOrtho * SCREEN_PHYSICAL_WIDTH / longSide : defaultOrtho;
  // The toolkit camera measures its size as world units per pixel; a scale of 0 would divide by 0.
  cam->pixelsPerMeter = orthographicSize > 0 ? 1.0f / orthographicSize : 1.0f;
  // The zoom factor is the inverse of the scale, so a larger scale shows more of the field: scale
  // 2 in landscape gives 0.5.
  cam->set_ZoomFactor(scale > 0 ? f / scale : f);
}

void CameraController::OnDeviceOrientationChanged(bool portrait) {
  // Set before the two calls below, as both read it.
  isPortrait = portrait;
  RecalculateSize();
  ResizeBlur();
}

// --- Per step ----------------------------------------------------------------------------------

void CameraController::CustomUpdate(float deltaTime) {
  if (isFollowingTarget && target) Follow();
  if (shakeDuration >= shakeTime) {
    // The offset is added to the current position, so without a follow the steps add up and the
    // camera drifts. The bounds still hold during the shake.
    set_Position(Position() + shakeRandom.insideUnitCircle() * shakeAmplitude);
    shakeTime += deltaTime;
    // Reached on the step that carries shakeTime past the duration, after which the outer test
    // fails and the return starts just once. Starting this move also ends any follow.
    if (shakeTime > shakeDuration && isRestoringAfterShake) TweenMoveToPosition(cameraStartPosition, 0.5f);
  }
  if (isScaleAnimated) UpdateScale();
}

void CameraController::Follow() {
  const engine::Vector3 t = target->position();
  const engine::Vector2 d = engine::Vector2{t.x, t.y} + targetOffset - Position();
  const float dt = engine::Time::deltaTime();
  // The blend grows from 0 to 1 over blendDuration seconds and then stays there; a duration of 0
  // or less follows at full strength at once.
  blendTime = blendDuration > 0 ? std::min(blendTime + dt / blendDuration, 1.0f) : 1.0f;
  // Moves by the blended part of the remaining gap. With no start velocity, a target 100 away, a
  // blend of 1 second and steps of 0.02, the first step moves 2 and the second 0.04 of 98, which
  // is 3.92.
  set_Position(cameraStartPosition + currentCameraVelocity + d * blendTime);
  // From here on the field holds the distance travelled since the follow began; only its first
  // value, set in SetTarget, comes from a velocity.
  currentCameraVelocity = Position() - cameraStartPosition;
}

void CameraController::SetTarget(engine::Transform* newTarget, engine::Vector2 startVelocity,
                                 engine::Vector2 offset, float blendDur) {
  // Repeating the current target changes nothing, so the blend is not restarted and a new offset
  // or duration is not taken up.
  if (target.get() == newTarget) return;
  target = newTarget;
  cameraStartPosition = Position();
  currentCameraVelocity = startVelocity * engine::Time::deltaTime();
  targetOffset = offset;
  blendTime = 0;
  isFollowingTarget = true;
  blendDuration = blendDur;
}

// --- Moves -------------------------------------------------------------------------------------

TweenPosition* CameraController::PositionTween() {
  TweenPosition* tween = GetComponent<TweenPosition>();
  if (!tween) {
    tween = gameObject()->AddComponent<TweenPosition>();
    tween->ignoreTimeScale = false;  // the camera travels in game time
    // Added disabled so that it does not move the camera before a begin and an end are set.
    tween->set_enabled(false);
  }
  return tween;
}

void CameraController::TweenMoveToPosition(engine::Vector2 targetPos, float duration,
                                           std::function<void()> onArrived,
                                           const engine::AnimationCurve* curve) {
  isFollowingTarget = false;
  // Replaces the action of a move still under way; the earlier one is dropped without being run.
  positionUpdatedAction = std::move(onArrived);
  TweenPosition* tween = PositionTween();
  // A running tween keeps its begin, duration and curve, and only its end is changed below, so a
  // new destination does not restart the move.
  if (!tween->IsRun()) {
    const engine::Vector2 p = Position();
    tween->beginPosition = {p.x, p.y, CAMERA_Z};
    tween->duration = duration;
    if (curve) {
      tween->SwitchOnCurve();
      tween->animationCurve = *curve;
    } else {
      tween->SwitchOffCurve();
      tween->method = Tweener::Method::Linear;
    }
    tween->SetBeginStateImmediately();
  }
  // The end is brought within the bounds first, so the camera does not spend part of the move
  // pressed against an edge.
  tween->endPosition = ConstrainedPosition(targetPos);
  tween->SetEndState(0, TweenCallback(this, &CameraController::OnPositionTweenFinished));
}

void CameraController::OnPositionTweenFinished(ITweener* /*tween*/) { OnUpdatePosition(); }

void CameraController::OnUpdatePosition() {
  // Taken first: the action may start the next move with its own action.
  std::function<void()> action = std::move(positionUpdatedAction);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly to keep the
  // action from running twice.
  positionUpdatedAction = nullptr;
  if (action) action();
}

void CameraController::StopTweenMove() { PositionTween()->SetEndStateImmediately(); }

// --- Zoom --------------------------------------------------------------------------------------

void CameraController::SetScaleImmediately(float size) {
  set_Scale(size);
  targetScale = scale;
  isScaleAnimated = false;
  currentScaleTime = 0;
  // With -1 the timed branch of UpdateScale cannot be taken, so a later speed zoom uses the
  // gradual branch.
  targetScaleTime = -1;
}

void CameraController::SetScaleWithDuration(float newTargetScale, float duration) {
  currentScaleTime = 0;
  targetScaleTime = duration;
  // The zoom is computed from its start and difference, not step by step: from 1 to 2 over 0.5
  // seconds, the scale is 1.5 after 0.25 seconds.
  deltaScale = newTargetScale - scale;
  prevScale = scale;
  targetScale = newTargetScale;
  isScaleAnimated = true;
}

void CameraController::UpdateScaleWithWeaponSpeed(float speed) {
  const float s = std::max(scaleMinSpeed, std::min(speed, scaleMaxSpeed));
  // Divided by the top speed, not by the speed range: the zoom stops at 60 % of the scale range
  // with the usual speeds, which is the feel the modes are tuned for.
  const float t = scaleMaxSpeed != 0 ? (s - scaleMinSpeed) / scaleMaxSpeed : 0.0f;
  // With speeds 800 to 2000 and scales 1 to 2, a speed of 1400 gives t 0.3 and scale 1.3; 2000 and
  // above give 0.6 and 1.6.
  targetScale = levelSettings.minScale + t * (levelSettings.maxScale - levelSettings.minScale);
  isScaleAnimated = true;
}

void CameraController::UpdateScale() {
  const float dt = engine::Time::deltaTime();
  // A timed zoom has priority: a target set by the weapon's speed meanwhile does not alter its
  // course until the end.
  if (currentScaleTime < targetScaleTime) {
    currentScaleTime += dt;
    const float k = targetScaleTime > 0 ? engine::Mathf::Clamp01(currentScaleTime / targetScaleTime) : 1.0f;
    set_Scale(prevScale + deltaScale * k);
    if (currentScaleTime >= targetScaleTime) {
      isScaleAnimated = false;
      currentScaleTime = 0;
      targetScaleTime = -1;
      // Removes rounding error, and takes up a targetScale that was changed while the timed zoom
      // ran.
      if (scale != targetScale) set_Scale(targetScale);
    }
    return;
  }
  // Covers a share of the remaining gap each step: 0.02 seconds with a blend of 1 closes 2
  // percent. isScaleAnimated stays set, so the scale goes on tracking targetScale.
  const float k = blendDuration > 0 ? dt / blendDuration : 1.0f;
  set_Scale(engine::Mathf::Lerp(scale, targetScale, k));
}

// --- Shake -------------------------------------------------------------------------------------

void CameraController::ApplyShakeWithDuration(float duration, float amplitude, bool isRestoreAfterShake) {
  shakeDuration = duration;
  shakeAmplitude = amplitude;
  shakeTime = 0;
  isRestoringAfterShake = isRestoreAfterShake;
  // Recorded before the first offset, so the return leads to the undisturbed position.
  if (isRestoreAfterShake) cameraStartPosition = Position();
}

// --- Overlay -----------------------------------------------------------------------------------

void CameraController::EnsureBlur() {
  if (blur) return;
  // No overlay exists at this point, so sprites and tweeners remembered from an earlier one are
  // forgotten and looked up again on the new object.
  cachedBlurSprite = nullptr;
  cachedBlurTweener = nullptr;
  if (!blurTemplate || !blurTemplate->valid()) {
    engine::Log::Error("CameraController: no overlay template");
    return;
  }
  engine::GameObject* go = engine::Instantiate(blurTemplate);
  if (!go) return;
  const engine::Vector2 p = Position();
  go->transform()->set_position({p.x, p.y, -10});
  go->transform()->SetParent(CachedTransform(), true);
  blur = go;
  ResizeBlur();
}

engine::vorlBaseSprite* CameraController::CachedBlurSprite() {
  EnsureBlur();
  if (!cachedBlurSprite && blur) cachedBlurSprite = blur->GetComponent<engine::vorlBaseSprite>();
  return cachedBlurSprite.get();
}

TweenColor* CameraController::CachedBlurTweener() {
  EnsureBlur();
  if (!cachedBlurTweener && blur) cachedBlurTweener = blur->GetComponent<TweenColor>();
  return cachedBlurTweener.get();
}

void CameraController::ResizeBlur() {
  if (!blur) return;
  engine::vorlBaseSprite* sprite = blur->GetComponent<engine::vorlBaseSprite>();
  if (!sprite) return;
  engine::vorlCamera* cam = CachedCamera();
  engine::Camera* screen = cam ? cam->ScreenCamera() : nullptr;
  const engine::Vector2 gui = screen ? GuiVirtualSize(static_cast<float>(screen->pixelWidth()),
                                                      static_cast<float>(screen->pixelHeight()), isPortrait)
                                     : GuiVirtualSize(0, 0, isPortrait);
  // Sized for the largest scale, so zooming needs no resize. With maxScale 2 and a GUI of 1308 by
  // 736 the sprite is scaled to 2616 by 1472.
  sprite->set_scale({levelSettings.maxScale * gui.x, levelSettings.maxScale * gui.y, 0});
}

void CameraController::TweenBlurColor(engine::Color to, const engine::AnimationCurve& curve, float duration) {
  TweenColor* tween = CachedBlurTweener();
  if (!tween) return;
  // Starting from the colour now shown lets a fade that interrupts another go on without a jump.
  tween->beginColor = tween->CurrentColor();
  tween->endColor = to;
  tween->duration = duration;
  tween->SwitchOnCurve();
  tween->animationCurve = curve;
  tween->set_IsReversed(false);
  tween->ResetTween();
  tween->set_enabled(true);
}

void CameraController::StartBlur() {
  // Recorded before the overlay is looked for, so IsBlurred reports the request even when no
  // overlay can be made.
  blurWanted = true;
  TweenColor* tween = CachedBlurTweener();
  if (!tween) return;
  // The time is scaled to the alpha still to go, which keeps the pace even. With a maximum of 0.5
  // and a current alpha of 0.2, the fade takes 0.6 of blurAppearDuration.
  const float alpha = tween->CurrentColor().a;
  const float duration =
      blurMaxAlpha > 0 ? std::fabs(blurMaxAlpha - alpha) / blurMaxAlpha * blurAppearDuration : 0.0f;
  TweenBlurColor({0, 0, 0, blurMaxAlpha}, blurAppearCurve, duration);
  ResizeBlur();
}

void CameraController::RemoveBlur() {
  blurWanted = false;
  TweenColor* tween = CachedBlurTweener();
  if (!tween) return;
  const engine::Color current = tween->CurrentColor();
  // The same scaling towards zero: at half the maximum alpha the fade takes half of
  // blurDisappearDuration.
  const float duration = blurMaxAlpha > 0 ? current.a / blurMaxAlpha * blurDisappearDuration : 0.0f;
  TweenBlurColor({current.r, current.g, current.b, 0}, blurDisappearCurve, duration);
}

void CameraController::RemoveBlurImmediately() {
  blurWanted = false;
  if (engine::GameObject* go = blur.get()) engine::Object::Destroy(go);
  // Clearing the reference makes the next EnsureBlur create a fresh overlay instead of reusing the
  // one being destroyed.
  blur = nullptr;
  cachedBlurSprite = nullptr;
  cachedBlurTweener = nullptr;
}

// --- the main theme's volume ramp ---

SoundObject* CameraController::CachedMainTheme() {
  if (!cachedMainTheme) {
    for (SoundObject* sound : SoundsManager::GetPlayingAudioObjects(std::string(AudioKeys::Music::THEME_MAIN), true))
      if (sound) {
        cachedMainTheme = sound;
        break;
      }
  }
  return cachedMainTheme.get();
}

engine::Routine CameraController::ChangeVolume(SoundObject* sound, float startVolume, float endVolume,
                                               float duration) {
  // Held as a reference that can be tested after each wait, because the sound may end while the
  // routine is suspended.
  engine::Ref<SoundObject> target(sound);
  if (duration <= 0 || startVolume == endVolume) {
    if (SoundObject* s = target.get()) s->set_Volume(endVolume);
    co_await engine::NextFrame{};
    changingVolumeTime = 0;
    co_return;
  }
  while (changingVolumeTime < duration) {
    // The elapsed time is a member, not a local, so two ramps running at once would advance the
    // same clock. It is set back to 0 on each way out.
    changingVolumeTime += engine::Time::unscaledDeltaTime();
    SoundObject* s = target.get();
    if (!s) break;  // the sound ended under the ramp
    // The clamp makes an overshooting last step land on endVolume. From 1 to 0 over 2 seconds, the
    // volume is 0.75 after 0.5 seconds.
    s->set_Volume(startVolume + (endVolume - startVolume) * std::clamp(changingVolumeTime / duration, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  changingVolumeTime = 0;
}
