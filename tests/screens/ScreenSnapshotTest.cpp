// The HUD over a small desert duel and the achievements screen, each drawn offscreen in landscape
// and in portrait and written as PNGs (into $THROWDOWN_SNAPSHOT_DIR, else the working directory,
// which for ctest is the build's tests folder) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"
#include "screens/AchievementsScreen.h"
#include "screens/GameScreen.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector3;
using T = MicroachievementType;

// One parameter of the suite. The name ends both the gtest case name and the PNG file name, so it
// must be unique and use only letters, digits and underscores.
struct Orientation {
  const char* name;
  int width, height;
};
// Both entries have a short side of 736, so the two pictures differ in shape and in the room along
// the long side.
const Orientation kOrientations[] = {{"landscape", 1104, 736}, {"portrait", 736, 1308}};

// Runs each TEST_P once per orientation. SetUp builds the camera, texts and managers; the tests
// then fill in the profile, instantiate a screen from its template, step frames and save.
class ScreenSnapshotTest : public testing_support::WorldTest,
                           public testing::WithParamInterface<Orientation> {
 protected:
  // The order matters to the tests: the view, the screen size, the texts and the managers are all
  // in place before a test instantiates a screen that may read them.
  void SetUp() override {
    const Orientation& o = GetParam();
    view = testing_support::MakePixelView(engine, o.width, o.height);
    ASSERT_TRUE(view.render->backend().ok());
    // Centred on half the size, so that scene coordinates run from (0, 0) at the bottom left to
    // (width, height). The camera stands at z -400 and looks toward larger z, so a larger z lies
    // further back.
    view.camera->transform()->set_position({o.width / 2.0f, o.height / 2.0f, -400});
    engine::Screen::SetSize(o.width, o.height);
    // A fatal failure here skips the test body, so a missing text table shows up as a setup
    // failure and not as wrong labels in the picture.
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    GameObject* managerObject = GameObject::Create("GameManager");
    game = managerObject->AddComponent<GameManager>();
    // Both profile managers hang under the GameManager object, as children of its transform.
    stats = GameObject::Create("Statistics", managerObject->transform())->AddComponent<StatisticsManager>();
    achievements = GameObject::Create("Microachievements", managerObject->transform())
                       ->AddComponent<MicroachievementsManager>();
  }

  // A picture of the desert location as a sprite, its bottom-left at (x, y), scaled.
  void Picture(const char* name, float x, float y, float z, float sx = 1, float sy = 1) {
    auto texture = engine::Texture::LoadResource(std::string("match/desert/") + name);
    // A missing picture fails the test but leaves only this helper, so the rest of the scene is
    // still drawn and can be looked at.
    ASSERT_TRUE(texture) << name;
    auto* sprite = GameObject::Create(name)->AddComponent<engine::vorlSprite>();
    // The anchor {0, 0} is what makes (x, y) the bottom-left corner; the collection holds this one
    // picture, hence sprite index 0.
    sprite->SetSprite(engine::vorlSpriteCollectionData::CreateFromTexture(texture, 1, {0, 0}), 0);
    sprite->set_scale({sx, sy, 1});
    sprite->transform()->set_position({x, y, z});
  }

  // Sky, sun, mesas and dunes, a ground of tiles and two fighters facing each other.
  void Desert(float ground) {
    const auto w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    // The scale of w / 64 + 1 is 18.25 for a width of 1104 and 12.5 for 736. A picture 64 pixels
    // wide would thus reach 64 pixels past the right edge.
    Picture("sky.png", 0, 0, 900, w / 64 + 1, h / 64 + 1);
    Picture("sun.png", w * 0.68f, h * 0.62f, 880);
    Picture("cloud_0.png", w * 0.12f, h * 0.70f, 870);
    Picture("cloud_1.png", w * 0.52f, h * 0.78f, 870);
    // Starts left of the edge so that no gap shows there. For a width of 1104 or 736 the mesas
    // land at -100 and 540; the dunes below land at -60 and 500, and at 1060 too in landscape.
    for (float x = -100; x < w; x += 640) Picture("mesas.png", x, ground + 30, 860);
    for (float x = -60; x < w; x += 560) Picture("dunes.png", x, ground + 20, 850);
    // A column every 62 pixels: 18 columns for a width of 1104, 12 for 736.
    for (float x = 0; x < w; x += 62) {
      Picture("straight_0.png", x, ground - 30, 840);
      // Filler goes down from the surface tile until it is below the screen: at ground 170 the
      // rows are at 20 and -100, at ground 320 they are at 170, 50 and -70.
      for (float y = ground - 150; y > -120; y -= 120) Picture("filler.png", x, y, 845);
    }
    // Loaded once and given to both fighters.
    auto data = engine::SkeletonData::LoadResource("characters/brawler/brawler");
    ASSERT_TRUE(data);
    for (const bool first : {true, false}) {
      auto* fighter =
          GameObject::Create(first ? "first" : "second")->AddComponent<engine::SkeletonAnimation>();
      fighter->set_skeletonDataAsset(data);
      fighter->transform()->set_position({first ? w * 0.2f : w * 0.8f, ground + 20, 800});
      // The negative x scale mirrors the second fighter, so that the two face each other with the
      // same skeleton.
      fighter->transform()->set_localScale({first ? 1.3f : -1.3f, 1.3f, 1});
      // Different looping animations, so that both a drawn aim and a resting pose are in the
      // picture.
      fighter->state()->SetAnimation(0, first ? "aim" : "idle", true);
    }
  }

  // A failed write is a non-fatal failure, so the pixel checks after it still run. The absolute
  // path is printed so that the picture can be found from the test log.
  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / name;
    EXPECT_TRUE(view.render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }

  testing_support::PixelView view;
  LocalisationManager localisation;
  GameManager* game = nullptr;
  StatisticsManager* stats = nullptr;
  MicroachievementsManager* achievements = nullptr;
};

// Sets the HUD up by hand, without a running match, then checks the bars by single pixels and the
// achievement by asking the screen.
TEST_P(ScreenSnapshotTest, TheHudOverADuel) {
  const Orientation& o = GetParam();
  // The ground lies at a little under a quarter of the height in both shapes: 170 of 736 and 320
  // of 1308.
  Desert(o.width > o.height ? 170 : 320);
  stats->set_Coins(1250);
  game->set_CurrentGameType(GameType::VSComputer);
  GameObject* go = engine::Instantiate(engine::Templates::Find("GameScreen"));
  // At z 100 the HUD is nearer to the camera than the desert, whose layers lie between 800 and
  // 900.
  go->transform()->set_position({o.width / 2.0f, o.height / 2.0f, 100});
  auto* hud = go->GetComponent<GameScreen>();
  hud->ShowImmediately();
  engine.StepFrames(2, 0.02f);
  hud->SetFirstPlayerHealthFill(0.8f, true);
  hud->SetSecondPlayerHealthFill(0.35f, true);
  // The first player's turn: the banner as the match would greet it.
  hud->turnsLabel->set_text(
      LocalisationManager::LocalizedStringOrSource(std::string(GameScreen::PLAYER_FIRST)));
  hud->turnsAnimation->state()->SetAnimation(0, GameScreen::kTurnAppear, false);
  // Raises the achievement that the HUD is asked for at the end of the test.
  achievements->CheckLevelAchievementReaching(T::Headshot, 0);
  // 40 frames of 0.02 s are 0.8 s, time for the turn banner and the achievement to come up before
  // the picture is taken.
  engine.StepFrames(40, 0.02f);

  Save(std::string("hud_") + o.name + ".png");
  // The first bar is full to 80 %, the second drained to 35 % toward the middle.
  const bool landscape = o.width > o.height;
  // These sizes repeat the bar layout of the HUD; a change of that layout must be made here too,
  // or the samples miss the bars.
  const float barWidth = landscape ? 300 : 200;
  const int barY = o.height - 60;
  const int firstStart = 62 + 44 + 14;
  // In landscape the bar starts at x 120 and a fill of 0.8 ends at 120 + 240 = 360. The samples at
  // 330 and 390 lie on either side of that end, away from the edge itself.
  EXPECT_GT(view.Pixel(firstStart + static_cast<int>(barWidth * 0.7f), barY).g, 180) << "first fill";
  EXPECT_LT(view.Pixel(firstStart + static_cast<int>(barWidth * 0.9f), barY).g, 60) << "first drained";
  // The second bar is the mirror image and is measured from its right end. In landscape that is
  // 984, and a fill of 0.35 reaches left to 879, so 924 must be bright and 804 dark.
  const int secondEnd = o.width - firstStart;
  EXPECT_GT(view.Pixel(secondEnd - static_cast<int>(barWidth * 0.2f), barY).r, 200) << "second fill";
  EXPECT_LT(view.Pixel(secondEnd - static_cast<int>(barWidth * 0.6f), barY).r, 90) << "second drained";
  EXPECT_EQ(hud->ShownAchievement().type, T::Headshot);
}

// Fills the profile with a few reached achievements and checks the first count label of the
// screen.
TEST_P(ScreenSnapshotTest, TheAchievementsScreen) {
  const Orientation& o = GetParam();
  stats->set_Coins(1250);
  for (const auto& [type, count, value] : {std::tuple{T::FirstWin, 4, 0}, std::tuple{T::Win, 12, 0},
                                           std::tuple{T::Headshot, 7, 0}, std::tuple{T::ImAPro, 1, 10}}) {
    // The counts are written before the screen is instantiated, so it finds them when it first
    // shows.
    const MicroachievementInfo info = achievements->InfoByType(type);
    info.set_ReachedCount(count);
    info.set_ReachedValue(value);
  }
  GameObject* go = engine::Instantiate(engine::Templates::Find("AchievementsScreen"));
  go->transform()->set_position({o.width / 2.0f, o.height / 2.0f, 100});
  auto* screen = go->GetComponent<AchievementsScreen>();
  screen->ShowImmediately();
  engine.StepFrames(5, 0.02f);
  Save(std::string("achievements_") + o.name + ".png");
  EXPECT_EQ(screen->labelCounts.at(0)->text(), "4/18");
}

// The parameter's name replaces gtest's default index, so a case reads as
// TheHudOverADuel/portrait.
INSTANTIATE_TEST_SUITE_P(Orientations, ScreenSnapshotTest, testing::ValuesIn(kOrientations),
                         [](const testing::TestParamInfo<Orientation>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
