// Offscreen pictures of the tutorial overlay over a duel: the desert, two fighters, the HUD, and
// over them the dimmed field with the aiming tutorial half-way through its shot, then the
// congratulations banner with the hint bubble. The PNGs go to THROWDOWN_SNAPSHOT_DIR, else the
// working folder (the build's tests folder under ctest).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/data/LocalisationManager.h"
#include "match/GameManager.h"
#include "match/tutorial/Tutorial.h"
#include "match/tutorial/TutorialManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"
#include "screens/GameScreen.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

// One world unit is laid out as one picture pixel, with x growing to the right and y upwards from
// the lower left corner. The same numbers therefore place the scenery and pick the pixels to
// check: kHeight - 120 is 616, high in the sky.
constexpr int kWidth = 1104, kHeight = 736;
constexpr float kGround = 170;

// SetUp builds the whole scene by hand, without a screen manager or GUI root. Each test then
// drives the tutorial manager, steps frames until the overlay reaches the wanted moment, saves the
// picture and checks a few of its pixels.
class TutorialSnapshotTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    view = testing_support::MakePixelView(engine, kWidth, kHeight);
    ASSERT_TRUE(view.render->backend().ok());
    view.camera->transform()->set_position({kWidth / 2.0f, kHeight / 2.0f, -400});
    engine::Screen::SetSize(kWidth, kHeight);
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    GameObject* managerObject = GameObject::Create("GameManager");
    game = managerObject->AddComponent<GameManager>();
    GameObject::Create("Statistics", managerObject->transform())->AddComponent<StatisticsManager>();
    GameObject::Create("Microachievements", managerObject->transform())->AddComponent<MicroachievementsManager>();
    // The duel is made the current mode before the HUD is created, so the HUD never starts under
    // another one.
    game->set_CurrentGameType(GameType::VSComputer);
    Desert();
    GameObject* go = engine::Instantiate(engine::Templates::Find("GameScreen"));
    // Depth decides what covers what: the camera is at -400, the HUD at 100 and the scenery from
    // 800 back to 900, so the HUD lies in front of the fighters.
    go->transform()->set_position({kWidth / 2.0f, kHeight / 2.0f, 100});
    hud = go->GetComponent<GameScreen>();
    hud->ShowImmediately();
    tutorials = engine::Instantiate(engine::Templates::Find("TutorialManager"))->GetComponent<TutorialManager>();
    // The manager gets its overlay from this HUD. The lambda reads hud when it is called, so hud
    // must be set by then.
    tutorials->tutorialSource = [this]() -> Tutorial* { return hud->Tutorial()->GetComponent<Tutorial>(); };
    // The aiming test reads a sky pixel before it steps any frame itself, so the plain scene has
    // to be drawn here.
    engine.StepFrames(2, kFrame);
  }

  // A missing texture ends only this call. Desert carries on, but the fatal failure keeps the test
  // body from running.
  void Picture(const char* name, float x, float y, float z, float sx = 1, float sy = 1) {
    auto texture = engine::Texture::LoadResource(std::string("match/desert/") + name);
    ASSERT_TRUE(texture) << name;
    auto* sprite = GameObject::Create(name)->AddComponent<engine::vorlSprite>();
    sprite->SetSprite(engine::vorlSpriteCollectionData::CreateFromTexture(texture, 1, {0, 0}), 0);
    sprite->set_scale({sx, sy, 1});
    sprite->transform()->set_position({x, y, z});
  }

  void Desert() {
    const auto w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
    Picture("sky.png", 0, 0, 900, w / 64 + 1, h / 64 + 1);
    Picture("sun.png", w * 0.68f, h * 0.62f, 880);
    // Two copies, at x = -100 and 540; the next would start at 1180, past the right edge.
    for (float x = -100; x < w; x += 640) Picture("mesas.png", x, kGround + 30, 860);
    for (float x = 0; x < w; x += 62) {
      Picture("straight_0.png", x, kGround - 30, 840);
      // Two fillers under each ground piece, at y = 20 and -100, set slightly deeper than the
      // surface.
      for (float y = kGround - 150; y > -120; y -= 120) Picture("filler.png", x, y, 845);
    }
    auto data = engine::SkeletonData::LoadResource("characters/brawler/brawler");
    ASSERT_TRUE(data);
    for (const bool first : {true, false}) {
      auto* fighter = GameObject::Create(first ? "first" : "second")->AddComponent<engine::SkeletonAnimation>();
      fighter->set_skeletonDataAsset(data);
      fighter->transform()->set_position({first ? w * 0.2f : w * 0.8f, kGround + 20, 800});
      // The negative x scale mirrors the second fighter, so that the two face each other.
      fighter->transform()->set_localScale({first ? 1.3f : -1.3f, 1.3f, 1});
      fighter->state()->SetAnimation(0, first ? "aim" : "idle", true);
    }
  }

  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / name;
    EXPECT_TRUE(view.render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }

  // Frames until the condition holds, within the seconds given.
  bool FramesUntil(const std::function<bool()>& done, float seconds) {
    // At 0.05 s a frame, 4 seconds allow 80 steps. The condition is tested before each step and
    // once more after the last, so one that already holds costs no frame.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      engine.StepFrames(1, kFrame);
    }
    return done();
  }

  static constexpr float kFrame = 0.05f;
  testing_support::PixelView view;
  LocalisationManager localisation;
  GameManager* game = nullptr;
  GameScreen* hud = nullptr;
  TutorialManager* tutorials = nullptr;
};

TEST_F(TutorialSnapshotTest, TheAimingTutorialOverTheDuel) {
  // Taken before the tutorial appears, as the reference for the dimming check.
  const engine::Color32 skyBefore = view.Pixel(kWidth / 2, kHeight - 120);
  tutorials->set_IsVSCompTutorialInProgress(true);
  tutorials->ShowFirstTutorialAnimation(TutorialType::Aiming);
  Tutorial* overlay = tutorials->CachedTutorial();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return overlay->CurrentAnimationName() == Tutorial::ANIMATION_VERSUS_GAME; }, 4));
  engine.StepFrames(10, kFrame);  // the arrow half-way along its path
  Save("tutorial_aiming.png");
  // The field above the panel is dimmed, and the panel shows in the middle.
  const engine::Color32 skyAfter = view.Pixel(kWidth / 2, kHeight - 120);
  // Comparing sums with the earlier pixel avoids fixing the sky's colour: a sum of 600 before must
  // fall below 450.
  EXPECT_LT(skyAfter.r + skyAfter.g + skyAfter.b, (skyBefore.r + skyBefore.g + skyBefore.b) * 3 / 4);
  const engine::Color32 panel = view.Pixel(kWidth / 2, kHeight / 2 + 100);
  EXPECT_LT(panel.r, 80);
  EXPECT_GT(panel.b, panel.r);
}

TEST_F(TutorialSnapshotTest, TheCongratulationsAndTheHintBubble) {
  Tutorial* overlay = tutorials->CachedTutorial();
  ASSERT_NE(overlay, nullptr);
  overlay->ShowTutorialHint(TutorialType::Disk);
  // The flag is raised first so that lowering it is a real change, which brings the
  // congratulations.
  tutorials->set_IsAppleGameTutorialInProgress(true);
  tutorials->set_IsAppleGameTutorialInProgress(false);  // the apple was hit
  ASSERT_TRUE(FramesUntil([&] { return overlay->IsCongratulationsOnScreen(); }, 1));
  // Another 0.3 s for the banner to come further in before its colour is read.
  engine.StepFrames(6, kFrame);
  Save("tutorial_congratulations.png");
  const engine::Color32 banner = view.Pixel(kWidth / 2 - 250, kHeight / 2 + 120);
  EXPECT_GT(banner.r, 200) << "the gold stripe";
  EXPECT_GT(banner.g, 150);
  EXPECT_LT(banner.b, 120);
}

}  // namespace
