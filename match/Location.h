// The backdrop and ground of one match: the generated terrain, background layers that follow the
// camera at their own rates, animated scenery and an ambient sound. Fighters and weapons ask it
// where the ground is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/ArenaFloor.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "match/CameraController.h"
#include "match/EnvironmentObject.h"
#include "match/Floor.h"
#include "match/FloorSettings.h"
#include "match/LocationLayer.h"
#include "match/LocationType.h"

class Location : public ArenaFloor {
 public:
  LocationType type = LocationType::None;
  std::string locationSound;  // the ambient sound's key
  engine::Ref<engine::Transform> objectsTransform;
  engine::Ref<engine::Transform> ground;  // the terrain is built under it
  float width = 2400, height = 1200;
  std::vector<engine::Ref<LocationLayer>> layers;
  std::vector<engine::Ref<EnvironmentObject>> environmetObjects;

  // The camera the layers follow; the game manager's when not set.
  engine::Ref<CameraController> gameCamera;
  // In an online match, the other side's height profile, built instead of a new one.
  std::optional<std::vector<engine::Vector2>> receivedFloorHeights;

  LocationType Type() const { return type; }
  engine::Transform* ObjectsTransform() const { return objectsTransform.get(); }
  Floor* GetFloor() const { return GetComponent<Floor>(); }

  // Seeds the location's streams (terrain, clouds, decorations) from the match's seed.
  void Seed(std::uint32_t seed);
  // Sets the location up for a match. Without settings the default ones are used.
  void Init(const FloorSettings* settings);
  void Init(const FloorSettings& settings) { Init(&settings); }
  virtual void GenerateFloor(const FloorSettings& settings);
  virtual void LocationUpdate(float deltaTime);
  // False when a received profile was refused (a new one was built instead).
  bool FloorAccepted() const { return floorAccepted; }

  // The floor's new height profile, or null without a floor.
  const std::vector<engine::Vector2>* GenerateFloorHeights(const FloorSettings& settings);
  // Virtual so a battlefield without generated terrain (a test strip, say) can answer its own.
  engine::Vector3 GetPositionOnFloor(float x) const override;
  std::vector<float> GetFloorHeightsForRange(float start, float end) const override;
  std::vector<engine::Vector3> GetHighChangePositionsForRange(float start, float end) const override;
  engine::Vector3 GetCharacterPositionForRange(float startX, float endX);

  void OnDestroy() override;

 private:
  CameraController* Camera() const;

  engine::RandomGenerator random{0x10CAu};
  bool soundPlaying = false;
  bool floorAccepted = true;
};
