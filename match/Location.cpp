/*
 * Sets up and drives the backdrop of a match. Init draws seeds from the location's own stream for
 * the layers, then the scenery, then the floor, so Seed has to come first and that order has to
 * stay for a match to replay. LocationUpdate places the layers by the camera and advances
 * everything that moves. Questions about the ground go to the Floor component, with a zero or
 * empty answer when there is none.
 */
#include "match/Location.h"

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "match/GameManager.h"

void Location::Seed(std::uint32_t seed) { random.Seed(seed); }

void Location::Init(const FloorSettings* settings) {
  // Both lists are rebuilt from the children, so a second Init does not hold entries twice.
  layers.clear();
  for (LocationLayer* layer : GetComponentsInChildren<LocationLayer>(true)) {
    // Seeding comes before the layer's Init, which already draws random numbers, for its clouds
    // for example.
    layer->Seed(random.NextUInt());
    layer->Init(width, height);
    layers.push_back(layer);
  }
  environmetObjects.clear();
  for (EnvironmentObject* e : GetComponentsInChildren<EnvironmentObject>(true)) {
    e->Seed(random.NextUInt());
    environmetObjects.push_back(e);
  }
  if (!settings) engine::Log::Warning("Location ", name(), ": no floor settings; the defaults are used");
  GenerateFloor(settings ? *settings : FloorSettings{});
  if (!locationSound.empty()) {
    AudioManager::PlayAudioWithKey(locationSound);
    // Lets OnDestroy stop the sound only if it was started here.
    soundPlaying = true;
  }
}

void Location::GenerateFloor(const FloorSettings& settings) {
  Floor* floor = GetFloor();
  if (!floor) return;
  engine::Transform* g = ground.get();
  if (!g) {
    engine::Log::Error("Location ", name(), ": no ground object for the terrain");
    return;
  }
  engine::Vector3 p = g->localPosition();
  // Puts the ground half a width left of the centre: at local x -1200 for the default width of
  // 2400.
  p.x = -width / 2;
  g->set_localPosition(p);
  floor->Seed(random.NextUInt());
  // A null profile asks the floor to generate its own heights.
  floorAccepted =
      floor->GenerateFloor(g, settings, width, receivedFloorHeights ? &*receivedFloorHeights : nullptr);
}

CameraController* Location::Camera() const {
  // Resolved at each call, so a camera given to the game manager later is still picked up.
  if (gameCamera) return gameCamera.get();
  GameManager* manager = GameManager::InstanceIfExist();
  return manager ? manager->cameraController.get() : nullptr;
}

void Location::LocationUpdate(float deltaTime) {
  const CameraController* camera = Camera();
  const float cameraX = camera ? camera->Position().x : 0.0f;
  for (const engine::Ref<LocationLayer>& ref : layers) {
    LocationLayer* layer = ref.get();
    if (!layer) continue;
    engine::Vector3 p = layer->transform()->position();
    // With the camera at x 300, a multiplier of 0.5 puts the layer at 150; 1 keeps it level with
    // the camera and 0 keeps it at world x 0. The layer is placed before UpdateLayer, because the
    // moving objects under it work with world positions.
    p.x = cameraX * layer->paralaxMultiplier;
    layer->transform()->set_position(p);
    layer->UpdateLayer(deltaTime);
  }
  for (const engine::Ref<EnvironmentObject>& e : environmetObjects)
    if (e) e->UpdateEnvironment(deltaTime);
}

const std::vector<engine::Vector2>* Location::GenerateFloorHeights(const FloorSettings& settings) {
  Floor* floor = GetFloor();
  // The caller gets a pointer to the vector the floor returns by reference, not a copy of its own.
  return floor ? &floor->GenerateFloorHeights(settings, width) : nullptr;
}

engine::Vector3 Location::GetPositionOnFloor(float x) const {
  const Floor* floor = GetFloor();
  // Without a floor the answer is the origin, which a caller cannot tell from a real ground point
  // there.
  return floor ? floor->GroundPositionAtX(x) : engine::Vector3::zero();
}

std::vector<float> Location::GetFloorHeightsForRange(float start, float end) const {
  const Floor* floor = GetFloor();
  return floor ? floor->GetFloorHeightsForRange(start, end) : std::vector<float>{};
}

std::vector<engine::Vector3> Location::GetHighChangePositionsForRange(float start, float end) const {
  const Floor* floor = GetFloor();
  return floor ? floor->GetHighChangePositionsForRange(start, end) : std::vector<engine::Vector3>{};
}

engine::Vector3 Location::GetCharacterPositionForRange(float startX, float endX) {
  Floor* floor = GetFloor();
  return floor ? floor->GetCharacterPositionForRange(startX, endX) : engine::Vector3::zero();
}

void Location::OnDestroy() {
  // Stops by the current key, so locationSound must not change between Init and here.
  if (soundPlaying) AudioManager::StopAudioWithKey(locationSound, 0);
  soundPlaying = false;
}
