/*
 * Runs a timed ring distortion and applies it to an image pixel by pixel on the CPU. Starting a
 * wave resets the clock and stores centre, width and convexity in the material; the clock then
 * moves through Advance, fed by exactly one of Update and UpdateWaveExplosion according to
 * isIgnoreFrameUpdate. RenderImage turns the elapsed time into a radius and reads the other
 * parameters back from the material. When the time is up, StopWaveExplosion clears the state, runs
 * the callback and may destroy the component.
 */
#include "fatalities/WaveExplosion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

WaveExplosion* WaveExplosion::CreateWaveExplosion(engine::vorlCamera* camera, const WaveExplosion* settings) {
  if (!camera) return nullptr;
  auto* wave = camera->gameObject()->AddComponent<WaveExplosion>();
  wave->cameraWave = camera;
  if (settings) wave->CopyWaveExplosion(*settings);
  return wave;
}

void WaveExplosion::Awake() {
  if (!materialExplosionWave) materialExplosionWave = engine::Material::Create(kShaderName);
}

// Camera, material, clock and callback are left alone, so settings can be taken from a wave that
// is itself running.
void WaveExplosion::CopyWaveExplosion(const WaveExplosion& settings) {
  radiusWave = settings.radiusWave;
  timeWave = settings.timeWave;
  widthWave = settings.widthWave;
  convexWave = settings.convexWave;
  isIgnoreFrameUpdate = settings.isIgnoreFrameUpdate;
  isAutoDestroy = settings.isAutoDestroy;
}

void WaveExplosion::SetCenter() {
  engine::vorlCamera* camera = cameraWave.get();
  engine::Camera* screen = camera ? camera->ScreenCamera() : nullptr;
  // The pixel sizes are divisors below; on an early return the material keeps its last centre.
  if (!screen || !materialExplosionWave || screen->pixelWidth() <= 0 || screen->pixelHeight() <= 0) return;
  const engine::Vector3 point = screen->WorldToScreenPoint({currentCenter.x, currentCenter.y, 0});
  // Pixels become screen fractions: 480 on a 1920 pixel wide camera gives 0.25.
  materialExplosionWave->SetFloat("_CenterX", point.x / static_cast<float>(screen->pixelWidth()));
  materialExplosionWave->SetFloat("_CenterY", point.y / static_cast<float>(screen->pixelHeight()));
}

void WaveExplosion::StartWaveExplosion(engine::Vector2 center, Callback callback) {
  // A start during a running wave is dropped together with its callback, which is then not called.
  if (isActive || !cameraWave) return;
  isActive = true;
  currentTime = 0;
  currentCenter = center;
  currentCallback = std::move(callback);
  if (!materialExplosionWave) materialExplosionWave = engine::Material::Create(kShaderName);
  SetCenter();
  materialExplosionWave->SetFloat("_Wavewidth", widthWave);
  materialExplosionWave->SetFloat("_Waveconvex", convexWave);
  materialExplosionWave->SetFloat("_Radius", 0);
}

void WaveExplosion::Advance(float step) {
  // The test precedes the step, so the wave ends one call after its time is reached. With timeWave
  // 0.5 and steps of 0.2 the clock goes 0.2, 0.4, 0.6, and the fourth call stops it.
  if (currentTime < timeWave) {
    currentTime += step;
  } else {
    StopWaveExplosion(currentCallback);
  }
}

void WaveExplosion::Update() {
  if (isActive && !isIgnoreFrameUpdate) Advance(engine::Time::deltaTime());
}

void WaveExplosion::UpdateWaveExplosion(float deltaTime) {
  if (isActive && isIgnoreFrameUpdate) Advance(deltaTime);
}

void WaveExplosion::StopWaveExplosion(const Callback& callback) {
  isActive = false;
  currentTime = 0;
  // The wave may go away in the callback's wake; keep what is needed first.
  const bool destroy = isAutoDestroy;
  // Advance passes currentCallback itself by reference, so without this copy the next line would
  // empty the function about to be run.
  const Callback run = callback;
  currentCallback = nullptr;
  // The wave is already inactive here, so the callback may start another one; with isAutoDestroy
  // the component is destroyed afterwards all the same.
  if (run) run(*this);
  if (destroy) engine::Object::Destroy(this);
}

void WaveExplosion::RenderImage(const engine::Texture& source, engine::Texture& dest) {
  const int w = source.width();
  const int h = source.height();
  if (dest.width() != w || dest.height() != h) dest.Resize(w, h);
  engine::vorlCamera* camera = cameraWave.get();
  if (!isActive || !camera || !materialExplosionWave || w <= 0 || h <= 0) {
    dest.CopyFrom(source, 0, 0, w, h, 0, 0);
    dest.Apply();
    return;
  }
  // Repeated for each image, so the ring stays on its point of the field while the camera moves or
  // zooms.
  SetCenter();
  // The clock can overshoot timeWave, hence the cap. At 0.25 of 0.5 seconds with radiusWave 0.2
  // the radius is 0.1 before zoom; a zero timeWave means full radius at once.
  const float fraction = timeWave > 0 ? std::min(currentTime / timeWave, 1.0f) : 1.0f;
  const float radius = engine::Mathf::Lerp(0, radiusWave, fraction) * camera->ZoomFactor();
  materialExplosionWave->SetFloat("_Radius", radius);

  const float cx = materialExplosionWave->GetFloat("_CenterX");
  const float cy = materialExplosionWave->GetFloat("_CenterY");
  const float width = materialExplosionWave->GetFloat("_Wavewidth");
  const float convex = materialExplosionWave->GetFloat("_Waveconvex");
  // Distances in screen heights, so the ring is round on a wide screen.
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Half a pixel is added to measure from the pixel's centre.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
      const float dx = (u - cx) * aspect;
      const float dy = v - cy;
      const float distance = std::sqrt(dx * dx + dy * dy);
      const float across = distance - radius;
      // Pixels off the ring are copied as they are. The zero tests also protect the divisions by
      // width and distance below.
      if (width <= 0 || distance <= 0 || std::fabs(across) >= width) {
        dest.SetPixel(x, y, source.GetPixel32(x, y));
        continue;
      }
      // Inside the ring the image is pushed outwards most at the ring's middle, as through a lens.
      const float k = 1 - (across / width) * (across / width);
      // Halfway to the ring's edge, with width 0.1 and across 0.05, k is 0.75; a convexity of 0.1
      // then shifts by 0.0075 screen heights.
      const float shift = convex * k * width;
      // Reading from nearer the centre is what makes the picture appear pushed outwards. The
      // horizontal shift is divided by aspect to turn screen heights back into a fraction of the
      // width.
      const float su = u - dx / distance * shift / aspect;
      const float sv = v - dy / distance * shift;
      // A shifted sample may fall outside the image; it then takes the nearest border pixel.
      const int sx = std::clamp(static_cast<int>(su * static_cast<float>(w)), 0, w - 1);
      const int sy = std::clamp(static_cast<int>(sv * static_cast<float>(h)), 0, h - 1);
      engine::Color c = source.GetPixel(sx, sy);
      // The ring is brightened by up to 35 percent at its middle, fading to nothing at its edges;
      // alpha stays unchanged.
      const float light = 1 + 0.35f * k;
      c.r = std::min(1.0f, c.r * light);
      c.g = std::min(1.0f, c.g * light);
      c.b = std::min(1.0f, c.b * light);
      dest.SetPixel(x, y, c);
    }
  }
  dest.Apply();
}
