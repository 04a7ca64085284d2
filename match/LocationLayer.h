// A background layer of a location: it follows the camera at its own rate (its parallax) and
// repeats one part across the location's width. The kinds below add a stretched ground, a sky with
// drifting clouds and endlessly moving waves.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "match/LocationMovingObject.h"

// A transform and the rate it follows the camera at, declared beside the layers; nothing reads it.
struct ParallaxSettings {
  engine::Ref<engine::Transform> targetTransform;
  float targetMultiplier = 0;
};

class LocationLayer : public engine::Behaviour {
 public:
  // More parts than this are never made, whatever the widths say.
  static constexpr int kMaxParts = 64;

  float paralaxMultiplier = 1;        // the layer's x is the camera's x times this
  engine::TemplateRef layerTemplate;  // one repeated part, optional
  std::vector<engine::Ref<LocationMovingObject>> movingObjects;

  void Seed(std::uint32_t seed) { random.Seed(seed); }
  virtual void Init(float locationWidth, float locationHeight);
  virtual void UpdateLayer(float deltaTime);
  // The width of everything drawn under the part.
  virtual float LayerWidth(engine::GameObject* part);

  const std::vector<engine::Ref<engine::GameObject>>& Parts() const { return parts; }

 protected:
  engine::RandomGenerator random{0x1A7Eu};
  std::vector<engine::Ref<engine::GameObject>> parts;
};

class LocationGroundLayer : public LocationLayer {
 public:
  engine::Ref<engine::vorlBaseSprite> ground;  // stretched over the location's width

  void Init(float locationWidth, float locationHeight) override;
};

class LocationSkyLayer : public LocationLayer {
 public:
  // Clouds never outnumber this, whatever the spacing says.
  static constexpr int kMaxClouds = 128;

  engine::Ref<engine::vorlBaseSprite> sky;
  engine::Ref<engine::vorlBaseSprite> skyPart;  // optional
  engine::Ref<engine::Transform> cloudsParent;  // optional: no clouds without it
  std::vector<engine::TemplateRef> cloudsTemplates;
  float minSpeedCloud = 5, maxSpeedCloud = 15;                         // units per second, leftwards
  float minRelativeCloudsHeight = 0.35f, maxRelativeCloudsHeight = 1;  // of the location's height
  float minPositionOffset = 50, maxPositionOffset = 200;               // spacing between clouds
  float leftCloudsPosition = 0, rightCloudsPosition = 0;

  void Init(float locationWidth, float locationHeight) override;
  void UpdateLayer(float deltaTime) override;

  const std::vector<std::pair<engine::Ref<engine::Transform>, float>>& Clouds() const { return clouds; }

 private:
  std::vector<std::pair<engine::Ref<engine::Transform>, float>> clouds;  // each cloud and its speed
};

class LocationWavesLayer : public LocationLayer {
 public:
  engine::Ref<engine::vorlTiledSprite> wavesFrontPart;
  engine::Ref<engine::vorlBaseSprite> wavesTiled;
  engine::Vector3 wavesSpeed{0, 0, 0};  // x: units per second
  engine::Vector3 startPosition{0, 0, 0};

  void Init(float locationWidth, float locationHeight) override;
  void UpdateLayer(float deltaTime) override;
};
