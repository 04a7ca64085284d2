/*
 * Builds background layers to the location's width and moves what is on them. The base Init
 * repeats one part across the width and starts the moving objects; the ground, sky and wave kinds
 * call it first, then stretch or fill their own sprites. The UpdateLayer overrides likewise run
 * the base step before their own motion. Horizontal ranges are centred on zero, from minus half a
 * width to plus half. Seed has to come before Init, which draws from the layer's random stream.
 */
#include "match/LocationLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

// --- Base --------------------------------------------------------------------------------------

float LocationLayer::LayerWidth(engine::GameObject* part) {
  if (!part) return 0;
  // Skeletons are reset first, so that the width is measured on their reset pose and not on
  // whatever pose they were in.
  for (engine::SkeletonAnimation* a : part->GetComponentsInChildren<engine::SkeletonAnimation>(true))
    a->Reset();
  bool any = false;
  float left = 0, right = 0;
  for (engine::Renderer* r : part->GetComponentsInChildren<engine::Renderer>(true)) {
    const engine::Bounds b = r->bounds();
    // The first renderer sets both edges instead of being merged with the initial zeros: a part
    // drawn from 100 to 300 measures 200, not 300. A second renderer from 250 to 400 widens it to
    // 300.
    left = any ? std::min(left, b.min().x) : b.min().x;
    right = any ? std::max(right, b.max().x) : b.max().x;
    any = true;
  }
  return any ? right - left : 0;
}

void LocationLayer::Init(float locationWidth, float /*locationHeight*/) {
  // Without a template the base adds no parts; the derived kinds still set up their own sprites
  // after this return.
  if (!layerTemplate || !layerTemplate->valid()) return;
  auto makePart = [this](int index) {
    engine::GameObject* part = engine::Instantiate(layerTemplate, transform());
    if (part) {
      part->set_name("Part_" + std::to_string(index));
      parts.push_back(part);
    }
    return part;
  };
  engine::GameObject* first = makePart(0);
  if (!first) return;
  const float a = LayerWidth(first);
  int n = 1;
  // Keeps an infinite or NaN quotient away from the conversion to int, which would be undefined.
  if (a > 0 && std::isfinite(locationWidth / a)) {
    // Rounds up so that the parts cover the whole width: 2400 over parts of 700 is 3.43, which
    // gives 4.
    n = std::clamp(static_cast<int>(std::ceil(locationWidth / a)), 1, kMaxParts);
  } else {
    engine::Log::Error("LocationLayer ", name(), ": its part draws nothing; one part is kept");
  }
  for (int i = 1; i < n; ++i) makePart(i);
  // Centres the row on the layer. For 4 parts of 700 the factors are -1.5, -0.5, 0.5 and 1.5, so
  // the parts stand at -1050, -350, 350 and 1050.
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    if (engine::GameObject* part = parts[static_cast<size_t>(i)].get())
      part->transform()->set_localPosition(
          {a * ((1.0f - static_cast<float>(n)) / 2.0f + static_cast<float>(i)), 0, 0});
  }
  movingObjects.clear();
  for (LocationMovingObject* m : GetComponentsInChildren<LocationMovingObject>(true)) {
    m->Seed(random.NextUInt());
    // The objects get the width of the whole row, 2800 in that example, not the location's 2400.
    // They are seeded first because their Init draws a velocity.
    m->Init(a * static_cast<float>(n));
    movingObjects.push_back(m);
  }
}

void LocationLayer::UpdateLayer(float deltaTime) {
  for (const engine::Ref<LocationMovingObject>& m : movingObjects)
    if (m) m->UpdateObject(deltaTime);
}

// --- Ground ------------------------------------------------------------------------------------

namespace {

// Stretches a sprite over the width, its left edge at the layer's -width / 2.
void StretchOver(engine::vorlBaseSprite* sprite, float width, float height = NAN) {
  if (!sprite) return;
  const engine::Vector3 s = sprite->scale();
  // NAN stands for "keep the sprite's own height", so a caller can stretch the width alone.
  sprite->set_scale({width, std::isnan(height) ? s.y : height, 1});
  engine::Transform* t = sprite->transform();
  engine::Vector3 p = t->localPosition();
  p.x = -width / 2;
  t->set_localPosition(p);
}

}  // namespace

void LocationGroundLayer::Init(float locationWidth, float locationHeight) {
  LocationLayer::Init(locationWidth, locationHeight);
  StretchOver(ground.get(), locationWidth);
}

// --- Sky ---------------------------------------------------------------------------------------

void LocationSkyLayer::Init(float locationWidth, float locationHeight) {
  LocationLayer::Init(locationWidth, locationHeight);
  // The sky takes the location's height as well, while skyPart keeps its own.
  StretchOver(sky.get(), locationWidth, locationHeight);
  StretchOver(skyPart.get(), locationWidth);
  engine::Transform* parent = cloudsParent.get();
  if (!parent) return;
  leftCloudsPosition = -locationWidth / 2;
  rightCloudsPosition = locationWidth / 2;
  if (cloudsTemplates.empty()) return;
  const float skyY = sky ? sky->transform()->position().y : transform()->position().y;
  // At least a unit between clouds, so a spacing of 0 can't make clouds for ever.
  const float minStep = std::max(1.0f, minPositionOffset), maxStep = std::max(minStep, maxPositionOffset);
  // Clouds are laid from the left edge to the right at random steps. Over a width of 2400, the
  // default spacing of 50 to 200 gives about 13 to 49 of them. A spacing near 1 would need some
  // 2400, so kMaxClouds ends the loop first.
  float x = leftCloudsPosition;
  while (x <= rightCloudsPosition && static_cast<int>(clouds.size()) < kMaxClouds) {
    const engine::TemplateRef& tmpl =
        cloudsTemplates[static_cast<size_t>(random.Range(0, static_cast<int>(cloudsTemplates.size())))];
    engine::GameObject* cloud = tmpl ? engine::Instantiate(tmpl, parent) : nullptr;
    if (cloud) {
      // With the default factors and a height of 1200, clouds hang between 420 and 1200 above the
      // sky's y.
      const float y = skyY + random.Range(minRelativeCloudsHeight * locationHeight,
                                          maxRelativeCloudsHeight * locationHeight);
      cloud->transform()->set_position({x, y, cloud->transform()->position().z});
      clouds.emplace_back(cloud->transform(), random.Range(minSpeedCloud, maxSpeedCloud));
    }
    // Moves on even when no cloud was made, so a template that fails leaves a gap and the loop
    // still ends.
    x += random.Range(minStep, maxStep);
  }
}

void LocationSkyLayer::UpdateLayer(float deltaTime) {
  LocationLayer::UpdateLayer(deltaTime);
  for (auto& [ref, speed] : clouds) {
    engine::Transform* t = ref.get();
    if (!t) continue;
    engine::Vector3 p = t->position();
    // The edge is tested before the drift, so a cloud that slips past it in this step jumps to the
    // right edge in the next one.
    if (p.x < leftCloudsPosition) {
      p.x = rightCloudsPosition;
      t->set_position(p);
    }
    engine::Vector3 local = t->localPosition();
    local.x -= speed * deltaTime;
    t->set_localPosition(local);
  }
}

// --- Waves -------------------------------------------------------------------------------------

void LocationWavesLayer::Init(float locationWidth, float locationHeight) {
  LocationLayer::Init(locationWidth, locationHeight);
  if (engine::vorlTiledSprite* front = wavesFrontPart.get()) {
    engine::Transform* t = front->transform();
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({-locationWidth / 2, p.y, p.z});
    // Read after the shift to the left edge, as UpdateLayer measures the distance moved from here.
    startPosition = t->localPosition();
    front->set_dimensions({locationWidth, front->dimensions().y});
  }
  StretchOver(wavesTiled.get(), locationWidth);
}

void LocationWavesLayer::UpdateLayer(float deltaTime) {
  LocationLayer::UpdateLayer(deltaTime);
  engine::vorlTiledSprite* front = wavesFrontPart.get();
  const float step = wavesSpeed.x * deltaTime;
  // Both sprites take the same step here and the same jump below, which keeps them in line with
  // each other.
  for (engine::vorlBaseSprite* s : {static_cast<engine::vorlBaseSprite*>(front), wavesTiled.get()}) {
    if (!s) continue;
    engine::Vector3 p = s->transform()->localPosition();
    p.x += step;
    s->transform()->set_localPosition(p);
  }
  if (!front) return;
  const engine::vorlSpriteDefinition* def = front->CurrentSprite();
  const float width = def ? def->GetUntrimmedBounds().size().x : 0;
  // A width of 0 would pass the distance test below at every step.
  if (width <= 0) return;
  const float moved = front->transform()->localPosition().x - startPosition.x;
  // The absolute value serves both directions. With a sprite 200 wide starting at -1200 and moving
  // right, -999 is 201 away, so the waves jump back to -1199.
  if (std::fabs(moved) < width) return;
  // Back by one sprite width against the motion: the waves look as if they never end.
  const float back = wavesSpeed.x >= 0 ? -width : width;
  for (engine::vorlBaseSprite* s : {static_cast<engine::vorlBaseSprite*>(front), wavesTiled.get()}) {
    if (!s) continue;
    engine::Vector3 p = s->transform()->localPosition();
    p.x += back;
    s->transform()->set_localPosition(p);
  }
  startPosition = front->transform()->localPosition();
}
