// The authored battlefield: the camera template and every location's terrain over the authored
// floor settings and many seeds, and one rendered frame of each location for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "combat/Arena.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "match/CameraController.h"
#include "match/LevelsManager.h"
#include "match/Location.h"
#include "match/LocationsManager.h"
#include "support/TestWorld.h"

namespace {

// The fixture points the content root at the authored content before each test, so templates and
// floor settings load from real data. Tests build a location with Make, then seed and initialise
// it themselves, and destroy it before building the next.
class BattlefieldContentTest : public testing_support::WorldTest {
 protected:
  // The world registered the game's templates already.
  void SetUp() override { engine::Resources::SetContentRoot(THROWDOWN_CONTENT_DIR); }

  // A missing template is recorded with EXPECT, since gtest's ASSERT macros can't be used in a
  // function that returns a value. Make then returns null, as it does when the object has no
  // Location, so callers must check the result before using it.
  Location* Make(LocationType type) {
    engine::TemplateRef t = engine::Templates::Find(LocationsManager::TemplateName(type));
    EXPECT_TRUE(t) << LocationsManager::TemplateName(type);
    engine::GameObject* go = t ? engine::Instantiate(t) : nullptr;
    return go ? go->GetComponent<Location>() : nullptr;
  }
};

TEST_F(BattlefieldContentTest, EveryLocationBuildsItsTerrainForEverySettingAndSeed) {
  // Captures from before the settings load, so the error count at the end covers loading as well
  // as the builds.
  engine::LogCapture log;
  const std::vector<FloorSettings> settings = FloorSettings::LoadList("match/floor_settings");
  ASSERT_EQ(settings.size(), 4u);
  for (LocationType type : kAllLocationTypes) {
    for (const FloorSettings& s : settings) {
      // With the four settings asserted above, eight seeds give 32 builds of each location type.
      for (std::uint32_t seed = 0; seed < 8; ++seed) {
        Location* location = Make(type);
        ASSERT_NE(location, nullptr);
        location->Seed(seed);
        location->Init(s);
        const Floor* floor = location->GetFloor();
        ASSERT_NE(floor, nullptr);
        const auto& profile = floor->GeneratedFloor();
        // Profile entries are the joints between parts, so five entries mean four parts. For an
        // empty profile the unsigned subtraction wraps to a huge number and the assertion fails.
        ASSERT_EQ(floor->FloorParts().size(), profile.size() - 1);
        float right = 0;
        for (const engine::Ref<Ground>& g : floor->FloorParts()) {
          ASSERT_NE(g->GetComponent<engine::MeshCollider>(), nullptr);
          EXPECT_GT(g->Size().x, 2);
          // Overwritten on each pass, so after the loop it holds the last part's edge. The span
          // check below therefore relies on the parts being listed from left to right.
          right = g->RightEdge();
        }
        // The height of a profile entry is in its x, which is why x is held against the height
        // limits.
        for (const engine::Vector2& e : profile) {
          EXPECT_GE(e.x, s.minHeight);
          EXPECT_LE(e.x, s.maxHeight);
        }
        // The strip spans the location: from its left edge to at least its right edge.
        EXPECT_FLOAT_EQ(floor->FloorParts().front()->LeftEdge(), -location->width / 2);
        // The location is centred on x = 0. The left edge must match exactly, while the last part
        // may overshoot the right one.
        EXPECT_GE(right, location->width / 2);
        // A duel's standing places are on the ground: the first fighter's range, and the second's
        // (1040 to 1240 to the right of the first).
        for (const auto& [from, to] : {std::pair{-2500.0f, -1500.0f}, std::pair{-1460.0f, -260.0f}}) {
          // The second range is the first shifted by those distances: -2500 + 1040 = -1460 and
          // -1500 + 1240 = -260.
          const engine::Vector3 place = location->GetCharacterPositionForRange(from, to);
          EXPECT_GE(place.x, from);
          EXPECT_LE(place.x, to);
          EXPECT_EQ(place, location->GetPositionOnFloor(place.x));
          // The lower bound scales with the lowest allowed height: a minHeight of 2 demands a y
          // above 240, and -1 a y above -120.
          EXPECT_GT(place.y, 0.0f + 120.0f * static_cast<float>(s.minHeight));
        }
        engine::Object::Destroy(location->gameObject());
        engine.Step(0.02f);
      }
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.entries().empty() ? "" : log.entries()[0].text);
}

// Renders each location through the software backend and saves it as a PNG in the system's
// temporary directory. The only automatic checks are that saving succeeds and the file isn't tiny;
// how the picture looks is left to the viewer.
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
    // Three rounds of 0.02 advance the location and the engine together by 0.06 before the frame
    // is saved.
    for (int i = 0; i < 3; ++i) {
      location->LocationUpdate(0.02f);
      engine.Step(0.02f);
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("battlefield_" + LocationsManager::TemplateName(type) + ".png");
    // This has to be an ASSERT: the file_size overload used next throws if the file doesn't exist.
    ASSERT_TRUE(render.SaveFramePNG(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    engine::Object::Destroy(location->gameObject());
    engine.Step(0.02f);
  }
  engine::Screen::SetSize(1280, 720);
}

// The x (or y) range covered by the visible renderers under `t`.
std::pair<float, float> DrawnRange(engine::Transform* t, bool vertical) {
  // With no visible renderer the result stays {0, 0}.
  float lo = 0, hi = 0;
  bool any = false;
  for (engine::Renderer* r : t->gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
    if (!r->isVisible()) continue;
    const engine::Bounds b = r->bounds();
    const float a = vertical ? b.min().y : b.min().x, z = vertical ? b.max().y : b.max().x;
    // The first visible renderer sets both ends instead of being merged with the initial zeros.
    // Otherwise a single sprite from 200 to 500 would be reported as 0 to 500.
    lo = any ? std::min(lo, a) : a;
    hi = any ? std::max(hi, z) : z;
    any = true;
  }
  return {lo, hi};
}

TEST_F(BattlefieldContentTest, TheDuelCameraNeverSeesPastALocationsDrawnWorld) {
  // The duel's camera range, as its mode authors it.
  engine::GameObject* levelObject =
      engine::Instantiate(engine::Templates::Find(LevelsData::TemplateName(GameType::VSComputer)));
  ASSERT_NE(levelObject, nullptr);
  // Held by value, because the level object it is read from is destroyed on the next line.
  const LevelCameraSettings range = levelObject->GetComponent<Arena>()->CameraSettings();
  engine::Object::Destroy(levelObject);
  engine::GameObject* cameraObject = engine::Instantiate(engine::Templates::Find("GameCamera"));
  ASSERT_NE(cameraObject, nullptr);
  auto* camera = cameraObject->GetComponent<CameraController>();
  ASSERT_NE(camera, nullptr);
  camera->set_LevelSettings(range);
  engine.Step(0.02f);
  const engine::Camera* view = camera->ScreenCamera();
  ASSERT_NE(view, nullptr);
  struct Aspect {
    int width, height;
  };
  // 16:9 to 4:3, and the same turned to portrait.
  const Aspect aspects[] = {{1280, 720}, {1136, 640}, {1024, 768}, {720, 1280}, {768, 1024}};
  // Every scale the duel gives the camera: the start (twice the size), the aim's and flight's zoom.
  const float scales[] = {range.size, range.minScale, range.maxScale, range.size * 2};
  for (LocationType type : kAllLocationTypes) {
    Location* location = Make(type);
    ASSERT_NE(location, nullptr);
    location->gameCamera = camera;
    location->Seed(3);
    location->Init(FloorSettings::LoadList("match/floor_settings").back());
    // The ground is measured once per location, whereas the layers are measured again for each
    // view, after LocationUpdate has run with the camera in its new place.
    const auto [groundLeft, groundRight] = DrawnRange(location->ground.get(), false);
    const float groundBottom = DrawnRange(location->ground.get(), true).first;
    for (const Aspect& a : aspects) {
      engine::Screen::SetSize(a.width, a.height);
      // Comes after SetSize so that the camera takes up the new resolution. The flag means
      // portrait: 720x1280 passes true, 1280x720 false.
      camera->OnDeviceOrientationChanged(a.height > a.width);
      for (const float scale : scales) {
        camera->SetScaleImmediately(scale);
        // Nine x by three y positions, including both ends of each range. For minX -600 and maxX
        // 600, i = 0, 4 and 8 give -600, 0 and 600. Five aspects and four scales make 540 views
        // per location.
        for (int i = 0; i <= 8; ++i) {
          for (int j = 0; j <= 2; ++j) {
            const float x = range.minX + (range.maxX - range.minX) * static_cast<float>(i) / 8;
            const float y = range.minY + (range.maxY - range.minY) * static_cast<float>(j) / 2;
            camera->set_Position({x, y});
            // A zero time step updates the location for the new camera position without advancing
            // its time.
            location->LocationUpdate(0);
            // Viewport (0, 0) and (1, 1) are opposite corners of the view, so low and high bound
            // the visible world.
            const engine::Vector3 low = view->ViewportToWorldPoint({0, 0, 0});
            const engine::Vector3 high = view->ViewportToWorldPoint({1, 1, 0});
            const std::string where = LocationsManager::TemplateName(type) + " " + std::to_string(a.width) + "x" +
                                      std::to_string(a.height) + " scale " + std::to_string(scale) + " at " +
                                      std::to_string(x) + ", " + std::to_string(y);
            // Rules out an empty or mirrored view, for which the containment checks below would
            // prove little.
            ASSERT_LT(low.x, high.x) << where;
            EXPECT_LE(groundLeft, low.x) << where;
            EXPECT_GE(groundRight, high.x) << where;
            EXPECT_LE(groundBottom, low.y) << where;
            for (const engine::Ref<LocationLayer>& layer : location->layers) {
              const auto [left, right] = DrawnRange(layer->transform(), false);
              EXPECT_LE(left, low.x) << where << " " << layer->name();
              EXPECT_GE(right, high.x) << where << " " << layer->name();
              // Only sky layers get the vertical check; the cast yields null for other layers,
              // which are checked for width alone.
              if (auto* sky = dynamic_cast<LocationSkyLayer*>(layer.get())) {
                // From down in the ground up past the view's top.
                const auto [bottom, top] = DrawnRange(sky->sky->transform(), true);
                EXPECT_GE(top, high.y) << where;
                EXPECT_LE(bottom, 0.0f) << where;
              }
            }
          }
        }
      }
    }
    engine::Object::Destroy(location->gameObject());
    engine.Step(0.02f);
  }
  // The screen size is set through a static call rather than on the fixture, so the test puts back
  // 1280x720 when it finishes.
  engine::Screen::SetSize(1280, 720);
}

}  // namespace
