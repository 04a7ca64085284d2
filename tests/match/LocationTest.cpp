/*
 * Checks how a match gets its location and how that location is then built and moved. The first
 * fixture gives a LocationsManager one bare template for each type and looks at the order of its
 * choices. The second sets up a single Location with a camera; its tests add layers or a floor,
 * call Init to lay them out, and then call LocationUpdate to move them. Parts must be attached
 * before Init, because Init is what finds and fills them. Seeds keep the longer random runs
 * repeatable.
 */
#include "match/Location.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "match/GameManager.h"
#include "match/LocationsManager.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"

namespace {

// A plain sprite `w` x `h` units, anchored at its lower left.
std::shared_ptr<engine::vorlSpriteCollectionData> Box(float w, float h) {
  // The casts drop any fraction, so a width of 80.5 would give a sprite 80 units wide.
  return engine::vorlSpriteCollectionData::CreateFromTexture(
      engine::Texture::Create(static_cast<int>(w), static_cast<int>(h)), 1.0f, {0, 0});
}

engine::TemplateRef SpriteTemplate(const std::string& name, float w, float h) {
  auto collection = Box(w, h);
  // The lambda holds the shared pointer by value, which keeps the sprite alive after this function
  // returns; objects made from the template share the one collection.
  return engine::MakeTemplate(name, [collection](engine::GameObject& root) {
    root.AddComponent<engine::vorlSprite>()->SetSprite(collection, 0);
  });
}

class LocationTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    managerObject = engine::GameObject::Create("Locations");
    manager = managerObject->AddComponent<LocationsManager>();
    // Each builder copies its type, since it runs only when a location is created, long after the
    // loop variable is gone.
    for (LocationType t : kAllLocationTypes) {
      manager->locations.emplace_back(
          t,
          engine::MakeTemplate("Location_" + std::to_string(static_cast<int>(t)),
                               [t](engine::GameObject& root) { root.AddComponent<Location>()->type = t; }));
    }
  }

  // The next match's location, taken as a match takes it.
  LocationType TakeNext() {
    // Asking for the current location makes a choice and keeps it; GetLocation uses it up, so that
    // the next question gets a new one. The object is destroyed again because only the order of
    // types matters here.
    const LocationType t = manager->CurrentLocation();
    EXPECT_EQ(manager->CurrentLocation(), t);  // asked twice before the match: the same answer
    Location* location = manager->GetLocation();
    EXPECT_NE(location, nullptr);
    if (location) {
      EXPECT_EQ(location->Type(), t);
      engine::Object::Destroy(location->gameObject());
    }
    return t;
  }

  engine::GameObject* managerObject = nullptr;
  LocationsManager* manager = nullptr;
};

TEST_F(LocationTest, AfterTheFirstLaunchAMatchNeverGetsOneOfTheLastTwoLocations) {
  // A fixed seed matters because two later checks, that every type turns up and that some type
  // returns after three matches, depend on the draw.
  manager->Seed(2024);
  std::vector<LocationType> series;
  for (int i = 0; i < 300; ++i) {
    series.push_back(TakeNext());
    engine.Step(0.02f);
  }
  bool fourthRepeatsFirst = false;
  for (size_t i = 0; i < series.size(); ++i) {
    ASSERT_NE(series[i], LocationType::None);
    if (i >= 1) {
      ASSERT_NE(series[i], series[i - 1]) << i;
    }
    if (i >= 2) {
      ASSERT_NE(series[i], series[i - 2]) << i;
    }
    // A return after exactly three matches, such as A, B, C, A, is allowed. Seeing one shows that
    // the manager holds back two locations and not three.
    if (i >= 3) fourthRepeatsFirst |= series[i] == series[i - 3];
  }
  EXPECT_TRUE(fourthRepeatsFirst);
  for (LocationType t : kAllLocationTypes)
    EXPECT_NE(std::find(series.begin(), series.end(), t), series.end());
  // Here the list holds the locations taken last, with the newest at the back, so it stays at two
  // entries however many matches were played.
  EXPECT_EQ(manager->PossibleLocations()->size(), 2u);
  EXPECT_EQ(manager->currentFightsCount, 1);

  // Init forgets the recent ones.
  manager->Init();
  EXPECT_TRUE(manager->PossibleLocations()->empty());
}

TEST_F(LocationTest, DuringTheFirstLaunchEveryMatchDrawsFromAllLocations) {
  auto* gameManager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  auto* statistics =
      engine::GameObject::Create("Statistics", gameManager->transform())->AddComponent<StatisticsManager>();
  // A session count of 1 is what makes this the first launch. The test before this one sets no
  // count and gets the rule for later launches.
  statistics->set_TotalSeesionCount(1);
  manager->Seed(99);
  std::vector<LocationType> series;
  for (int i = 0; i < 60; ++i) series.push_back(TakeNext());
  bool repeated = false;
  // Two equal neighbours cannot occur under the rule for later launches, so a single pair is
  // enough to show that the draw is open.
  for (size_t i = 1; i < series.size(); ++i) repeated |= series[i] == series[i - 1];
  EXPECT_TRUE(repeated);
  EXPECT_EQ(manager->PossibleLocations()->size(), 4u);
}

TEST_F(LocationTest, OnlineTypeMissingTemplatesAndOneSeed) {
  engine::LogCapture log;
  // The online match's type wins over the local choice, which stays for later.
  const LocationType local = manager->CurrentLocation();
  // The online type is picked to differ from the local choice; otherwise the result could not show
  // which of the two was used.
  const LocationType online = local == LocationType::City ? LocationType::Desert : LocationType::City;
  Location* shared = manager->GetLocation(nullptr, online);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->Type(), online);
  // An unknown type from the other side falls back to a local choice.
  Location* fallback = manager->GetLocation(nullptr, static_cast<LocationType>(77));
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(fallback->Type(), LocationType::None);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "online match"));

  // A type without a template is never chosen.
  manager->locations.erase(manager->locations.begin());  // Desert
  // Three types remain and the last two taken are held back, so after the first few draws there is
  // just one candidate each time. The loop shows that the choice does not run dry.
  for (int i = 0; i < 30; ++i) EXPECT_NE(TakeNext(), LocationType::Desert);
  // With two locations left only the last one is avoided.
  manager->locations.erase(manager->locations.begin());  // Brooklyn
  for (int i = 0; i < 30; ++i) {
    // The back of the list is the latest match. With two types left, avoiding it makes them
    // alternate.
    const LocationType before = manager->PossibleLocations()->back();
    EXPECT_NE(TakeNext(), before);
  }
  // No template at all: null and an error, never a crash.
  engine::Templates::Clear();
  LocationsManager* bare = engine::GameObject::Create("Bare")->AddComponent<LocationsManager>();
  EXPECT_EQ(bare->GetLocation(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing location with TYPE : "));

  auto series = [&](std::uint32_t seed) {
    LocationsManager* m = engine::GameObject::Create("Other")->AddComponent<LocationsManager>();
    m->Seed(seed);
    std::vector<LocationType> out;
    for (int i = 0; i < 20; ++i) {
      out.push_back(m->CurrentLocation());
      m->GetLocation();
    }
    return out;
  };
  EXPECT_EQ(series(5), series(5));
}

class LocationSetupTest : public testing_support::WorldTest {
 protected:
  // The location is 1000 wide and centred on zero, so its edges lie at -500 and 500, numbers that
  // the tests below rely on. The camera limits are far wider, which keeps them from cutting off
  // the position that the parallax test sets.
  void SetUp() override {
    root = engine::GameObject::Create("Location");
    location = root->AddComponent<Location>();
    location->width = 1000;
    location->height = 800;
    location->ground = engine::GameObject::Create("Ground", root->transform())->transform();
    cameraObject = engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<CameraController>();
    LevelCameraSettings s;
    s.minX = -5000;
    s.maxX = 5000;
    camera->set_LevelSettings(s);
    location->gameCamera = camera;
  }

  // A width of 0 leaves the layer without a template, which is the case of a layer that has
  // nothing to repeat.
  LocationLayer* AddLayer(engine::GameObject* go, float partWidth) {
    auto* layer = go->GetComponent<LocationLayer>();
    if (!layer) layer = go->AddComponent<LocationLayer>();
    if (partWidth > 0) layer->layerTemplate = SpriteTemplate("Part", partWidth, 50);
    return layer;
  }

  engine::GameObject* root = nullptr;
  Location* location = nullptr;
  engine::GameObject* cameraObject = nullptr;
  CameraController* camera = nullptr;
};

TEST_F(LocationSetupTest, LayersRepeatTheirPartCentredAndFollowTheCamera) {
  struct Case {
    float partWidth;
    size_t parts;
  };
  // The number of parts is the location's width divided by the part's width, rounded up: 1000 /
  // 300 is 3.33 and needs 4 parts. A part as wide as the location or wider is used once.
  const Case cases[] = {{250, 4}, {300, 4}, {1000, 1}, {1500, 1}};
  std::vector<LocationLayer*> layers;
  for (const Case& c : cases)
    layers.push_back(AddLayer(engine::GameObject::Create("Layer", root->transform()), c.partWidth));
  LocationLayer* bare = AddLayer(engine::GameObject::Create("Bare", root->transform()), 0);
  location->Init(FloorSettings{});
  // The test never fills this list, so Init must have collected the four layers and the bare one
  // from the children.
  ASSERT_EQ(location->layers.size(), 5u);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& parts = layers[i]->Parts();
    ASSERT_EQ(parts.size(), cases[i].parts) << cases[i].partWidth;
    const float a = cases[i].partWidth, n = static_cast<float>(parts.size());
    for (size_t k = 0; k < parts.size(); ++k) {
      EXPECT_EQ(parts[k]->name(), "Part_" + std::to_string(k));
      // For four parts of 250 the positions are -375, -125, 125 and 375, an even row around zero.
      EXPECT_FLOAT_EQ(parts[k]->transform()->localPosition().x, a * ((1 - n) / 2 + static_cast<float>(k)));
    }
  }
  EXPECT_TRUE(bare->Parts().empty());

  layers[0]->paralaxMultiplier = 0.5f;
  layers[1]->paralaxMultiplier = -0.25f;
  // A layer's x is the camera's x times its multiplier: 400 * 0.5 gives 200, and 400 * -0.25 gives
  // -100, so a negative multiplier moves the layer against the camera.
  camera->set_Position({400, 0});
  location->LocationUpdate(0.02f);
  EXPECT_FLOAT_EQ(layers[0]->transform()->position().x, 200);
  EXPECT_FLOAT_EQ(layers[1]->transform()->position().x, -100);
}

TEST_F(LocationSetupTest, CloudsFillTheSkyAndWrapAtItsLeftEdge) {
  auto* layerObject = engine::GameObject::Create("Sky", root->transform());
  auto* sky = layerObject->AddComponent<LocationSkyLayer>();
  sky->cloudsParent = engine::GameObject::Create("Clouds", layerObject->transform())->transform();
  sky->cloudsTemplates = {SpriteTemplate("Cloud", 80, 40)};
  sky->minSpeedCloud = 10;
  sky->maxSpeedCloud = 20;
  // The seed has to come before Init, which already draws the places and speeds of the clouds.
  location->Seed(11);
  location->Init(FloorSettings{});
  const auto& clouds = sky->Clouds();
  // The gaps are at most 200 and the sky is 1000 wide, so fewer than five clouds could not fill
  // it.
  ASSERT_GE(clouds.size(), 5u);
  EXPECT_FLOAT_EQ(clouds.front().first->position().x, -500);
  for (size_t i = 0; i < clouds.size(); ++i) {
    const engine::Vector3 p = clouds[i].first->position();
    EXPECT_LE(p.x, 500);
    // Clouds keep to the upper part of the location, from 0.35 * 800 = 280 up to its full height
    // of 800; the small tolerance allows for float rounding.
    EXPECT_GE(p.y, 0.35f * 800 - 1e-3f);
    EXPECT_LE(p.y, 800 + 1e-3f);
    EXPECT_GE(clouds[i].second, 10);
    EXPECT_LE(clouds[i].second, 20);
    if (i > 0) {
      const float gap = p.x - clouds[i - 1].first->position().x;
      EXPECT_GE(gap, 50 - 1e-3f);
      EXPECT_LE(gap, 200 + 1e-3f);
    }
  }
  // The first cloud drifts left past the edge and comes back at the right one.
  engine::Transform* first = clouds.front().first.get();
  const float speed = clouds.front().second;
  // The edge is tested before the move. At a speed of 15 the first update takes the cloud from
  // -500 to -515 and leaves it there; the second finds it outside, sets it to 500 and moves it on
  // to 485.
  location->LocationUpdate(1);
  EXPECT_NEAR(first->position().x, -500 - speed, 1e-3f);
  location->LocationUpdate(1);
  EXPECT_NEAR(first->position().x, 500 - speed, 1e-3f);

  // Narrower than the first spacing: still one cloud.
  auto* narrowRoot = engine::GameObject::Create("Narrow");
  auto* narrow = narrowRoot->AddComponent<Location>();
  narrow->width = 20;
  auto* narrowSky =
      engine::GameObject::Create("Sky", narrowRoot->transform())->AddComponent<LocationSkyLayer>();
  narrowSky->cloudsParent = narrowSky->transform();
  narrowSky->cloudsTemplates = {SpriteTemplate("Cloud", 80, 40)};
  narrowSky->minPositionOffset = 0;  // a spacing of 0 still ends
  narrowSky->maxPositionOffset = 0;
  // The spacing must not fall below one unit, or filling the sky would never get past the left
  // edge.
  narrow->Init(FloorSettings{});
  EXPECT_EQ(narrowSky->Clouds().size(), 21u);  // one a unit from -10 to 10
}

TEST_F(LocationSetupTest, WavesScrollWithoutEndAndDecorationsWrap) {
  auto* layerObject = engine::GameObject::Create("Sea", root->transform());
  auto* waves = layerObject->AddComponent<LocationWavesLayer>();
  auto* front =
      engine::GameObject::Create("Front", layerObject->transform())->AddComponent<engine::vorlTiledSprite>();
  front->SetSprite(Box(64, 20), 0);
  waves->wavesFrontPart = front;
  waves->wavesSpeed = {40, 0, 0};
  auto* boat =
      engine::GameObject::Create("Boat", layerObject->transform())->AddComponent<LocationMovingObject>();
  // Equal limits take the chance out of the boat's speed, so its path can be worked out below.
  boat->minVelocity = {100, 0, 0};
  boat->maxVelocity = {100, 0, 0};
  waves->layerTemplate = SpriteTemplate("Part", 500, 10);
  location->Init(FloorSettings{});
  // Init moves the front part to the left edge and stretches it over the whole width of the
  // location.
  EXPECT_FLOAT_EQ(front->transform()->localPosition().x, -500);
  EXPECT_FLOAT_EQ(front->dimensions().x, 1000);
  ASSERT_EQ(waves->movingObjects.size(), 1u);
  EXPECT_FLOAT_EQ(boat->leftPosition, -500);
  EXPECT_FLOAT_EQ(boat->rightPosition, 500);

  // The waves travel 200 * 0.1 * 40 = 800 units in all, more than twelve widths of the 64-unit
  // sprite. Their position has to jump back by whole sprites, which does not show in a repeating
  // pattern, or they would slide out of the location.
  for (int i = 0; i < 200; ++i) {
    location->LocationUpdate(0.1f);
    const float x = front->transform()->localPosition().x;
    ASSERT_GE(x, -500 - 1e-3f);
    ASSERT_LT(x, -500 + 64 + 1e-3f);  // never a whole sprite away from where it started
  }
  // In 0.2 s the boat moves 20 units, from 490 to 510, past the right edge at 500. It restarts
  // exactly at -500, and the 10 units of overshoot are dropped.
  boat->transform()->set_position({490, 0, 0});
  location->LocationUpdate(0.2f);
  EXPECT_FLOAT_EQ(boat->transform()->position().x, -500);
}

TEST_F(LocationSetupTest, TheFloorIsBuiltUnderTheGroundAndAnswersTheQueries) {
  engine::LogCapture log;
  auto* floor = root->AddComponent<Floor>();
  auto straight = engine::MakeTemplate("Straight", [](engine::GameObject& go) {
    auto* g = go.AddComponent<Ground>();
    g->type = FloorPartType::Straight;
    g->spriteSize = {72, 60};
  });
  // Straight is the only kind of part on offer, so the floor comes out flat. That is why the
  // queries below expect one single height and no places where the height changes.
  floor->partsInfo = {{FloorPartType::Straight, {{straight, {72, 60}}}, 0}};
  floor->floorTextures = {{engine::MakeTemplate("Tile", [](engine::GameObject&) {}), {70, 120}}};
  location->Init(nullptr);  // no settings: the defaults, with a warning
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no floor settings"));
  EXPECT_FLOAT_EQ(location->ground->localPosition().x, -500);
  ASSERT_FALSE(floor->FloorParts().empty());
  const int level = static_cast<int>(floor->GeneratedFloor()[0].x);
  // The height of the ground is 120 for each level, the height of a floor texture, plus the 60 of
  // the part on top: level 2 would give 300.
  EXPECT_EQ(location->GetPositionOnFloor(-480),
            engine::Vector3(-480, 120.0f * static_cast<float>(level) + 60, 0));
  EXPECT_EQ(location->GetPositionOnFloor(-480), floor->GroundPositionAtX(-480));
  EXPECT_EQ(location->GetFloorHeightsForRange(-500, 500),
            std::vector<float>{120.0f * static_cast<float>(level) + 60});
  EXPECT_TRUE(location->GetHighChangePositionsForRange(-500, 500).empty());
  const engine::Vector3 stand = location->GetCharacterPositionForRange(-300, 0);
  EXPECT_GE(stand.x, -300);
  EXPECT_LE(stand.x, 0);
  EXPECT_EQ(stand.y, 120.0f * static_cast<float>(level) + 60);
  ASSERT_NE(location->GenerateFloorHeights(FloorSettings{}), nullptr);

  // A received profile is built as it stands.
  location->receivedFloorHeights = std::vector<engine::Vector2>{{1, 0}, {1, 0}, {1, 0}};
  // The second Init works on the same floor and takes the received heights instead of generating
  // its own; the three equal entries end as two parts in total.
  location->Init(FloorSettings{});
  EXPECT_TRUE(location->FloorAccepted());
  EXPECT_EQ(floor->FloorParts().size(), 2u);
}

TEST_F(LocationSetupTest, WithoutAFloorTheQueriesAnswerNothing) {
  // A location without a Floor component can still be initialised. Its queries then answer with
  // zero vectors, empty lists or null, so callers must expect these.
  location->Init(FloorSettings{});
  EXPECT_EQ(location->GetPositionOnFloor(10), engine::Vector3::zero());
  EXPECT_TRUE(location->GetFloorHeightsForRange(-500, 500).empty());
  EXPECT_TRUE(location->GetHighChangePositionsForRange(-500, 500).empty());
  EXPECT_EQ(location->GetCharacterPositionForRange(-10, 10), engine::Vector3::zero());
  EXPECT_EQ(location->GenerateFloorHeights(FloorSettings{}), nullptr);
}

TEST(EnvironmentDeerTest, PlaysItsAnimationEveryFiveToTenSeconds) {
  // This test uses no fixture, so it needs a world of its own, made before the first object and
  // alive until the end.
  testing_support::TestWorld world;
  auto* deer = engine::GameObject::Create("Deer")->AddComponent<EnvironmentDeer>();
  deer->Seed(4);
  for (int i = 0; i < 20; ++i) {
    deer->StartEnvironment();
    EXPECT_GE(deer->currentDelay, 5);
    EXPECT_LE(deer->currentDelay, 10);
  }
  const float before = deer->currentDelay;
  // One update just 0.01 s longer than the delay is enough to set the animation off and draw the
  // next delay.
  deer->UpdateEnvironment(before + 0.01f);
  EXPECT_GE(deer->currentDelay, 5);  // a new delay after the animation played again
}

}  // namespace
