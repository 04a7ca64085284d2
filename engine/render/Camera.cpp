#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

Vector2 Camera::TargetSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
  const Vector2 t = TargetSize();
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  const float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
  return Rect(x0 * t.x, y0 * t.y, std::max(0.0f, x1 - x0) * t.x, std::max(0.0f, y1 - y0) * t.y);
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::FrustumHeightAtDistance(float distance) const {
  if (orthographic) return orthographicSize * 2.0f;
  return 2.0f * distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = transform()->InverseTransformPoint(world);
  // Scale is not part of a camera's view.
  const Vector3 s = transform()->lossyScale();
  const Vector3 p{local.x * s.x, local.y * s.y, local.z * s.z};
  const float h = FrustumHeightAtDistance(p.z);
  if (h == 0.0f) return {0.5f, 0.5f, p.z};
  return {0.5f + p.x / (h * aspect()), 0.5f + p.y / h, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const float h = FrustumHeightAtDistance(v.z);
  const Vector3 p{(v.x - 0.5f) * h * aspect(), (v.y - 0.5f) * h, v.z};
  const Vector3 s = transform()->lossyScale();
  auto inv = [](float f) { return f != 0.0f ? 1.0f / f : 0.0f; };
  return transform()->TransformPoint({p.x * inv(s.x), p.y * inv(s.y), p.z * inv(s.z)});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  if (orthographic) {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(origin, transform()->forward());
  }
  const Vector3 origin = transform()->position();
  return Ray(origin, ViewportToWorldPoint({viewport.x, viewport.y, 1.0f}) - origin);
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cams;
  if (Engine* e = Engine::CurrentOrNull()) cams = e->FindObjectsOfType<Camera>();
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}

Camera* Camera::main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  // Asked many times a frame: the answer holds until a camera comes, goes, is switched, moves in
  // or out of the active scene, or a tag changes.
  static Ref<Camera> cached;
  static bool found = false;
  static uint64_t version = 0;
  const uint64_t now = Engine::searchVersionOf<Camera>();
  if (version == now && (!found || (cached && !cached->IsDestroying() && !cached->gameObject()->IsDestroying())))
    return cached.get();
  cached = nullptr;
  found = false;
  version = now;
  for (Camera* c : e->FindObjectsOfType<Camera>())
    if (c->CompareTag("MainCamera")) {
      cached = c;
      found = true;
      break;
    }
  return cached.get();
}

}  // namespace engine
