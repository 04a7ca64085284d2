// The authored battlefield: the camera template and every location's terrain over the authored
// floor settings and many seeds, and one rendered frame of each location for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "match/CameraController.h"
#include "match/Location.h"
#include "match/LocationsManager.h"
#include "support/TestWorld.h"

namespace {

class BattlefieldContentTest : public testing_support::WorldTest {
 protected:
  // The world registered the game's templates already.
  void SetUp() override { engine::Resources::SetContentRoot(THROWDOWN_CONTENT_DIR); }

  Location* Make(LocationType type) {
    engine::TemplateRef t = engine::Templates::Find(LocationsManager::TemplateName(type));
    EXPECT_TRUE(t) << LocationsManager::TemplateName(type);
    engine::GameObject* go = t ? engine::Instantiate(t) : nullptr;
    return go ? go->GetComponent<Location>() : nullptr;
  }
};

TEST_F(BattlefieldContentTest, EveryLocationBuildsItsTerrainForEverySettingAndSeed) {
  engine::LogCapture log;
  const std::vector<FloorSettings> settings = FloorSettings::LoadList("match/floor_settings");
  ASSERT_EQ(settings.size(), 4u);
  for (LocationType type : kAllLocationTypes) {
    for (const FloorSettings& s : settings) {
      for (std::uint32_t seed = 0; seed < 8; ++seed) {
        Location* location = Make(type);
        ASSERT_NE(location, nullptr);
        location->Seed(seed);
        location->Init(s);
        const Floor* floor = location->GetFloor();
        ASSERT_NE(floor, nullptr);
        const auto& profile = floor->GeneratedFloor();
        ASSERT_EQ(floor->FloorParts().size(), profile.size() - 1);
        float right = 0;
        for (const engine::Ref<Ground>& g : floor->FloorParts()) {
          ASSERT_NE(g->GetComponent<engine::MeshCollider>(), nullptr);
          EXPECT_GT(g->Size().x, 2);
          right = g->RightEdge();
        }
        for (const engine::Vector2& e : profile) {
          EXPECT_GE(e.x, s.minHeight);
          EXPECT_LE(e.x, s.maxHeight);
        }
        // The strip spans the location: from its left edge to at least its right edge.
        EXPECT_FLOAT_EQ(floor->FloorParts().front()->LeftEdge(), -location->width / 2);
        EXPECT_GE(right, location->width / 2);
        // A duel's standing places are on the ground: the first fighter's range, and the second's
        // (1040 to 1240 to the right of the first).
        for (const auto& [from, to] : {std::pair{-2500.0f, -1500.0f}, std::pair{-1460.0f, -260.0f}}) {
          const engine::Vector3 place = location->GetCharacterPositionForRange(from, to);
          EXPECT_GE(place.x, from);
          EXPECT_LE(place.x, to);
          EXPECT_EQ(place, location->GetPositionOnFloor(place.x));
          EXPECT_GT(place.y, 0.0f + 120.0f * static_cast<float>(s.minHeight));
        }
        engine::Object::Destroy(location->gameObject());
        engine.Step(0.02f);
      }
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.entries().empty() ? "" : log.entries()[0].text);
}

TEST_F(BattlefieldContentTest, AFrameOfEachLocation) {
  engine::Screen::SetSize(1136, 640);
  auto& render = engine.AddSystem<engine::RenderSystem>(engine::RenderBackend::CreateSoftware(1136, 640));
  engine::GameObject* cameraObject = engine::Instantiate(engine::Templates::Find("GameCamera"));
  ASSERT_NE(cameraObject, nullptr);
  auto* camera = cameraObject->GetComponent<CameraController>();
  ASSERT_NE(camera, nullptr);
  camera->SetScaleImmediately(1.3f);
  camera->set_Position({150, 160});
  for (LocationType type : kAllLocationTypes) {
    Location* location = Make(type);
    ASSERT_NE(location, nullptr);
    location->gameCamera = camera;
    location->Seed(7);
    location->Init(FloorSettings{0, 1, -1, 1, 3});
    for (int i = 0; i < 3; ++i) {
      location->LocationUpdate(0.02f);
      engine.Step(0.02f);
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("battlefield_" + LocationsManager::TemplateName(type) + ".png");
    ASSERT_TRUE(render.SaveFramePNG(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    engine::Object::Destroy(location->gameObject());
    engine.Step(0.02f);
  }
  engine::Screen::SetSize(1280, 720);
}

}  // namespace
