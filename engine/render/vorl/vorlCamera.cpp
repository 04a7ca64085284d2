/*
 * Sizes an orthographic camera so that a native resolution fits the actual target.
 * UpdateCameraMatrix reads the target size, takes the matching override's scale, or 1 without one,
 * and writes the camera's size.
 */
#include "engine/render/vorl/vorlCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

bool vorlCameraResolutionOverride::Match(int w, int h) const {
  switch (match) {
    case MatchByType::Wildcard: return true;
    case MatchByType::Resolution: return w == width && h == height;
    case MatchByType::AspectRatio:
      // Ratios within 0.01 match: 1366x768 (1.7786) fits an override of 1920x1080 (1.7778).
      return height > 0 && h > 0 && std::fabs(static_cast<float>(w) / h - static_cast<float>(width) / height) < 0.01f;
  }
  return false;
}

Camera* vorlCamera::ScreenCamera() const { return GetComponent<Camera>(); }

Vector2 vorlCamera::TargetResolution() const {
  if (forceResolution) return forceResolutionSize;
  if (Camera* c = ScreenCamera()) return {c->pixelRect().width, c->pixelRect().height};
  return NativeResolution();
}

const vorlCameraResolutionOverride* vorlCamera::CurrentResolutionOverride() const {
  const Vector2 t = TargetResolution();
  // The first match wins, so a wildcard hides whatever follows it.
  for (const auto& o : resolutionOverride)
    if (o.Match(static_cast<int>(t.x), static_cast<int>(t.y))) return &o;
  return nullptr;
}

void vorlCamera::UpdateCameraMatrix() {
  Camera* cam = ScreenCamera();
  if (!cam) return;
  const Vector2 t = TargetResolution();
  const Vector2 n = NativeResolution();
  float scale = 1.0f;
  if (const vorlCameraResolutionOverride* o = CurrentResolutionOverride()) {
    switch (o->fitMode) {
      case vorlCameraResolutionOverride::FitMode::Constant: scale = o->autoScale ? t.y / n.y : o->scale; break;
      case vorlCameraResolutionOverride::FitMode::FitWidth: scale = t.x / n.x; break;
      case vorlCameraResolutionOverride::FitMode::FitHeight: scale = t.y / n.y; break;
      // The smaller ratio keeps the whole native area in view: 1920x1080 over 960x640 gives min(2,
      // 1.6875) = 1.6875.
      case vorlCameraResolutionOverride::FitMode::FitVisible: scale = std::min(t.x / n.x, t.y / n.y); break;
    }
  }
  // The scale is a divisor below, so zero or less falls back to 1.
  if (scale <= 0) scale = 1.0f;
  // One native pixel spans `scale` screen pixels at zoom 1.
  cam->orthographic = true;
  // The size is half the view's height in world units: 1080 high at 100 pixels per meter, scale 2
  // and zoom 1 gives 540 / 200 = 2.7.
  cam->orthographicSize = t.y * 0.5f / (pixelsPerMeter * scale * zoomFactor_);
}

float vorlCamera::CameraSizeAtDepth(float distance) const {
  Camera* c = ScreenCamera();
  return c ? c->FrustumHeightAtDistance(distance) * 0.5f : 0.0f;
}

vorlCamera* vorlCamera::CameraForLayer(int layer) {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  // The mask keeps the shift within 0 to 31, so layer 32 tests bit 0.
  for (vorlCamera* v : e->FindObjectsOfType<vorlCamera>())
    if (Camera* c = v->ScreenCamera(); c && (c->cullingMask & (1 << (layer & 31)))) return v;
  return nullptr;
}

}  // namespace engine
