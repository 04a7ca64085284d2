// Templates of the battlefield: the game camera with its darkening overlay, and the four locations
// with their terrain pieces and backdrop layers. The pictures come from content/resources/match (made
// by its make_content.py); a picture that is missing leaves its sprite empty, logged.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlCamera.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenPosition.h"
#include "match/CameraController.h"
#include "match/Floor.h"
#include "match/Location.h"
#include "match/LocationLayer.h"
#include "match/LocationMovingObject.h"
#include "match/LocationsManager.h"
#include "templates/GameTemplates.h"

namespace {

constexpr engine::Vector2 kBottomCentre{0.5f, 0}, kBottomLeft{0, 0}, kCentre{0.5f, 0.5f};

// One picture as a one-sprite collection, loaded once.
std::shared_ptr<engine::vorlSpriteCollectionData> Picture(const std::string& path, engine::Vector2 anchor,
                                                          float pixelsPerUnit = 1) {
  static std::map<std::string, std::shared_ptr<engine::vorlSpriteCollectionData>> cache;
  const std::string key = path + "@" + std::to_string(anchor.x) + "," + std::to_string(anchor.y);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::shared_ptr<engine::Texture> texture = engine::Texture::LoadResource(path);
  auto collection =
      texture ? engine::vorlSpriteCollectionData::CreateFromTexture(texture, pixelsPerUnit, anchor) : nullptr;
  cache.emplace(key, collection);
  return collection;
}

engine::Vector2 SizeOf(const std::shared_ptr<engine::vorlSpriteCollectionData>& c) {
  const engine::vorlSpriteDefinition* def = c ? c->FirstValidDefinition() : nullptr;
  if (!def) return {0, 0};
  const engine::Vector3 s = def->GetUntrimmedBounds().size();
  return {s.x, s.y};
}

template <class Sprite = engine::vorlSprite>
Sprite* AddSprite(engine::GameObject& go, const std::shared_ptr<engine::vorlSpriteCollectionData>& c) {
  auto* sprite = go.AddComponent<Sprite>();
  if (c) sprite->SetSprite(c, 0);
  return sprite;
}

// Draw order is by distance from the camera: larger z is farther back.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 local) {
  engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
  go->transform()->set_localPosition(local);
  return go;
}

// A terrain surface piece: the sprite, the Ground that answers its shape and the collider of it.
FloorSprite PieceTemplate(const std::string& folder, const std::string& picture, FloorPartType type) {
  auto collection = Picture("match/" + folder + "/" + picture, kBottomCentre);
  const engine::Vector2 size = SizeOf(collection);
  return {engine::MakeTemplate("Floor_" + folder + "_" + picture,
                               [collection, size, type](engine::GameObject& root) {
                                 AddSprite(root, collection);
                                 auto* ground = root.AddComponent<Ground>();
                                 ground->type = type;
                                 ground->spriteSize = size;
                                 root.AddComponent<engine::MeshCollider>()->set_sharedMesh(
                                     Ground::SurfaceMesh(type, size));
                               }),
          size};
}

// A ground tile or the filler: drawn just behind the surface pieces.
FloorSprite TileTemplate(const std::string& folder, const std::string& picture, float z, bool tiled) {
  auto collection = Picture("match/" + folder + "/" + picture, tiled ? kBottomLeft : kBottomCentre);
  const engine::Vector2 size = SizeOf(collection);
  return {engine::MakeTemplate("Floor_" + folder + "_" + picture,
                               [collection, z, tiled](engine::GameObject& root) {
                                 engine::GameObject* art = Child(root, "Art", {0, 0, z});
                                 // A hair wider than the column step, so no seam shows between tiles.
                                 if (!tiled) art->transform()->set_localScale({1.03f, 1.01f, 1});
                                 if (tiled) {
                                   // Hangs below the base row.
                                   AddSprite<engine::vorlTiledSprite>(*art, collection)->anchor =
                                       engine::vorlBaseSprite::Anchor::UpperLeft;
                                 } else {
                                   AddSprite(*art, collection);
                                 }
                               }),
          size};
}

void AddFloor(engine::GameObject& root, const std::string& folder) {
  auto* floor = root.AddComponent<Floor>();
  floor->partsInfo = {
      {FloorPartType::Straight,
       {PieceTemplate(folder, "straight_0", FloorPartType::Straight),
        PieceTemplate(folder, "straight_1", FloorPartType::Straight)},
       0},
      {FloorPartType::SkewRight, {PieceTemplate(folder, "slope_right", FloorPartType::SkewRight)}, -1},
      {FloorPartType::SkewLeft, {PieceTemplate(folder, "slope_left", FloorPartType::SkewLeft)}, 1},
  };
  floor->floorTextures = {TileTemplate(folder, "tile_0", 1, false), TileTemplate(folder, "tile_1", 1, false)};
  floor->floorTiled = TileTemplate(folder, "filler", 2, true);
  // The duel's camera reaches the strip's ends and its widest view shows 1136 units either side of
  // its centre (twice the 568 of the unzoomed half width): the ground is drawn on past both ends.
  auto flat = Picture("match/" + folder + "/straight_0", kBottomCentre);
  floor->edgeSurface = {engine::MakeTemplate("FloorEdge_" + folder,
                                             [flat](engine::GameObject& root) { AddSprite(root, flat); }),
                        SizeOf(flat)};
  floor->drawnMargin = 1200;
}

struct Backdrop {
  std::string picture;
  float parallax, y, z, scale;
};

struct LocationLook {
  LocationType type;
  std::string folder;
  std::vector<Backdrop> backdrops;  // far to near
  std::string flyer;                // a decoration that drifts across the farthest backdrop
};

// One repeated part of a backdrop, its picture drawn `scale` times its size (the layer itself stays
// unscaled: its parts are laid out in its own units).
engine::TemplateRef PartTemplate(const std::string& folder, const std::string& picture, float scale) {
  auto collection = Picture("match/" + folder + "/" + picture, kBottomCentre);
  return engine::MakeTemplate("Backdrop_" + folder + "_" + picture,
                              [collection, scale](engine::GameObject& root) {
                                AddSprite(root, collection)->set_scale({scale, scale, 1});
                              });
}

engine::TemplateRef LocationTemplate(const LocationLook& look) {
  return engine::MakeTemplate(LocationsManager::TemplateName(look.type), [look](engine::GameObject& root) {
    auto* location = root.AddComponent<Location>();
    location->type = look.type;
    // The terrain strip runs from -width / 2 to width / 2: under both of a duel's standing places
    // (the first fighter between x -2500 and -1500, the second up to 1240 farther right).
    location->width = 6000;
    // The sky's height: from 400 under the ground up past the top of the widest 4:3 view with the
    // camera at its highest (400 + 852).
    location->height = 1700;
    location->ground = Child(root, "Ground", {0, 0, 0})->transform();
    AddFloor(root, look.folder);

    // The sky stays with the camera; its clouds drift left and come back at the right.
    engine::GameObject* skyObject = Child(root, "Sky", {0, 0, 400});
    auto* sky = skyObject->AddComponent<LocationSkyLayer>();
    sky->paralaxMultiplier = 1;
    engine::GameObject* skySprite = Child(*skyObject, "SkySprite", {0, -400, 0});
    sky->sky = AddSprite(*skySprite, Picture("match/" + look.folder + "/sky", kBottomLeft, 64));
    AddSprite(*Child(*skyObject, "Sun", {380, 560, -10}), Picture("match/" + look.folder + "/sun", kCentre));
    sky->cloudsParent = Child(*skyObject, "Clouds", {0, 0, -20})->transform();
    for (const char* c : {"cloud_0", "cloud_1"}) {
      auto collection = Picture("match/" + look.folder + "/" + c, kCentre);
      sky->cloudsTemplates.push_back(
          engine::MakeTemplate(c, [collection](engine::GameObject& cloud) { AddSprite(cloud, collection); }));
    }
    sky->minSpeedCloud = 6;
    sky->maxSpeedCloud = 18;
    // The clouds keep between 420 and 840 above the sky's foot.
    sky->minRelativeCloudsHeight = 420 / location->height;
    sky->maxRelativeCloudsHeight = 840 / location->height;
    sky->minPositionOffset = 250;
    sky->maxPositionOffset = 600;

    bool first = true;
    for (const Backdrop& b : look.backdrops) {
      engine::GameObject* layerObject = Child(root, "Layer_" + b.picture, {0, b.y, b.z});
      auto* layer = layerObject->AddComponent<LocationLayer>();
      layer->paralaxMultiplier = b.parallax;
      layer->layerTemplate = PartTemplate(look.folder, b.picture, b.scale);
      if (first && !look.flyer.empty()) {
        engine::GameObject* flyer = Child(*layerObject, "Flyer", {-600, 520, -5});
        AddSprite(*flyer, Picture("match/" + look.folder + "/" + look.flyer, kCentre));
        auto* moving = flyer->AddComponent<LocationMovingObject>();
        moving->minVelocity = {25, -3, 0};
        moving->maxVelocity = {45, 3, 0};
      }
      first = false;
    }
  });
}

}  // namespace

void RegisterMatchTemplates() {
  engine::Templates::Register(engine::MakeTemplate("CameraBlur", [](engine::GameObject& root) {
    auto white =
        engine::vorlSpriteCollectionData::CreateFromTexture(engine::Texture::whiteTexture(), 4, kCentre);
    auto* sprite = AddSprite(root, white);
    sprite->set_color({0, 0, 0, 0});
    root.AddComponent<TweenColor>();
  }));
  engine::Templates::Register(engine::MakeTemplate("GameCamera", [](engine::GameObject& root) {
    root.set_tag("MainCamera");
    auto* camera = root.AddComponent<engine::Camera>();
    camera->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
    camera->farClipPlane = 2000;
    root.AddComponent<engine::vorlCamera>()->pixelsPerMeter = 1;
    root.AddComponent<TweenPosition>()->ignoreTimeScale = false;
    auto* controller = root.AddComponent<CameraController>();
    controller->blurTemplate = engine::Templates::Find("CameraBlur");
  }));
  engine::Templates::Register(
      LocationTemplate({LocationType::Desert,
                        "desert",
                        {{"mesas", 0.8f, -90, 300, 1.6f}, {"dunes", 0.5f, -80, 200, 1.4f}},
                        "vulture"}));
  engine::Templates::Register(
      LocationTemplate({LocationType::Brooklyn,
                        "brooklyn",
                        {{"bridge", 0.8f, -90, 300, 1.5f}, {"brownstones", 0.55f, -80, 200, 1.3f}},
                        "gull"}));
  engine::Templates::Register(
      LocationTemplate({LocationType::Cemetry,
                        "cemetry",
                        {{"hills_far", 0.8f, -90, 300, 1.5f}, {"hills_near", 0.55f, -80, 200, 1.4f}},
                        "bat"}));
  engine::Templates::Register(
      LocationTemplate({LocationType::City,
                        "city",
                        {{"skyline_far", 0.8f, -90, 300, 1.4f}, {"skyline_near", 0.55f, -80, 200, 1.3f}},
                        "pigeon"}));
}
