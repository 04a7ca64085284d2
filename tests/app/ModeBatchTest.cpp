// Bird hunt and apple shoot batches of the game's own scene and content, played headless on the
// manual clock with the auto-player aiming through the player's aimer: each match plays to its
// end, the same seed plays the same lines, a short seeded batch of each mode plays as recorded,
// and a frame of each mode in mid-play is drawn offscreen for a person to look at.
//
// Re-recording the batches after an intended change of play:
//   THROWDOWN_RECORD_GOLDEN=1 build/test/tests/test_app --gtest_filter='*ModeBatch*Golden*'
// rewrites tests/app/golden/modes.txt (beside the duels' duels.txt, which it leaves alone).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/DuelScene.h"
#include "combat/fighter/Character.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "foundation/core/GameType.h"
#include "match/LevelsManager.h"
#include "match/modes/Apple.h"
#include "match/modes/Bird.h"
#include "match/modes/LevelAppleShoot.h"
#include "match/modes/LevelBirdsHunt.h"
#include "support/TestWorld.h"

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr float kStep = 0.02f;
constexpr float kWholeMatch = 600;
const char* const kGoldenFile = THROWDOWN_SOURCE_DIR "/tests/app/golden/modes.txt";

void AddSystems(testing_support::TestWorld& world) {
  engine::AudioDevice::OpenSilent();
  world.engine().AddSystem<engine::InputSystem>(false);
  world.engine().AddSystem<engine::PhysicsWorld>();
  world.engine().AddSystem<engine::AudioSystem>();
  engine::Time::set_fixedDeltaTime(kStep);
}

// Matches of the mode in a world of their own (a fresh profile), one physics step a frame; `watch`
// sees every step.
std::vector<DuelMatchResult> PlayMatches(GameType mode, std::uint32_t seed, int matches,
                                         const std::function<void(testing_support::TestWorld&)>& watch = {}) {
  testing_support::TestWorld world;
  AddSystems(world);
  DuelDirector* director =
      BuildDuelScene({.seed = seed, .autoPlayFirst = true, .matches = matches, .hud = false, .mode = mode});
  director->gameTimeLimit = kWholeMatch;
  const int maxSteps = static_cast<int>(kWholeMatch / kStep + 100) * matches;
  for (int i = 0; i < maxSteps && !director->Done(); ++i) {
    world.engine().Step(kStep);
    if (watch) watch(world);
  }
  return director->Results();
}

TEST(ModeBatchTest, EachModePlaysToItsEndScoringAndTheSameSeedPlaysTheSameLines) {
  for (GameType mode : {GameType::BirdsHunt, GameType::AppleShoot}) {
    const std::vector<DuelMatchResult> once = PlayMatches(mode, kSeed + 10, 1);
    ASSERT_EQ(once.size(), 1u);
    int score = 0;
    for (const DuelMatchResult& r : once) {
      EXPECT_TRUE(r.finished) << r.Line();
      EXPECT_EQ(r.mode, mode) << r.Line();
      EXPECT_GE(r.throws, 3) << r.Line();
      score += r.score;
    }
    // The aimed throws score: the aim leads the birds and finds the fruit.
    EXPECT_GT(score, 0);
    const std::vector<DuelMatchResult> again = PlayMatches(mode, kSeed + 10, 1);
    ASSERT_EQ(again.size(), 1u);
    for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i].Line(), again[i].Line());
  }
}

TEST(ModeBatchTest, AGoldenBatchOfEachModePlaysAsRecorded) {
  std::ostringstream played;
  for (GameType mode : {GameType::BirdsHunt, GameType::AppleShoot})
    for (const DuelMatchResult& r : PlayMatches(mode, kSeed, 2)) played << r.Line() << '\n';
  if (std::getenv("THROWDOWN_RECORD_GOLDEN")) {
    std::ofstream(kGoldenFile) << played.str();
    GTEST_SKIP() << "recorded " << kGoldenFile;
  }
  std::ifstream in(kGoldenFile);
  ASSERT_TRUE(in) << kGoldenFile;
  std::ostringstream recorded;
  recorded << in.rdbuf();
  EXPECT_EQ(played.str(), recorded.str()) << "the play changed; re-record it as this file's head says";
}

// A frame of each mode in mid-play, into the build's temporary folder: the birds in the sky above
// the fighter, and the fruit on the apple boy's head with the player to his left.
TEST(ModeBatchTest, AFrameOfEachModeInMidPlay) {
  constexpr int kWidth = 1136, kHeight = 640;
  for (GameType mode : {GameType::BirdsHunt, GameType::AppleShoot}) {
    testing_support::TestWorld world;
    AddSystems(world);
    engine::Screen::SetSize(kWidth, kHeight);
    auto& render = world.engine().AddSystem<engine::RenderSystem>(
        engine::RenderBackend::CreateSoftware(kWidth, kHeight));
    DuelDirector* director =
        BuildDuelScene({.seed = kSeed, .autoPlayFirst = true, .matches = 1, .hud = false, .mode = mode});
    director->gameTimeLimit = kWholeMatch;
    bool shown = false;
    for (int i = 0; i < static_cast<int>(120 / kStep) && !shown && !director->Done(); ++i) {
      world.engine().Step(kStep);
      const Level* level = LevelsManager::Instance()->CurrentLevel();
      const engine::Camera* camera = engine::Camera::main();
      if (!level || !camera || static_cast<float>(i) * kStep < 8) continue;
      auto onScreen = [&](engine::Vector3 p) {
        const engine::Vector3 v = camera->WorldToViewportPoint(p);
        return v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
      };
      const Character* player = level->CharacterFirst();
      if (!player || !onScreen(player->transform()->position())) continue;
      if (const auto* hunt = dynamic_cast<const LevelBirdsHunt*>(level)) {
        for (const engine::Ref<FlyingObject>& ref : hunt->FlyObjects())
          if (const FlyingObject* target = ref.get(); target && target->IsFlying() &&
                                                      dynamic_cast<const Bird*>(target) &&
                                                      onScreen(target->transform()->position()))
            shown = true;
      } else if (const auto* shoot = dynamic_cast<const LevelAppleShoot*>(level)) {
        const Apple* apple = shoot->CurrentApple();
        shown = apple && apple->OnHead() && onScreen(apple->transform()->position()) &&
                !level->IsWeaponReleased();
      }
    }
    ASSERT_TRUE(shown) << "no frame showed the mode's target and the player together";
    render.RenderFrame();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        (mode == GameType::BirdsHunt ? "mode_birdhunt_midplay.png" : "mode_appleshoot_midplay.png");
    ASSERT_TRUE(render.SaveFramePNG(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    engine::Screen::SetSize(1280, 720);
  }
}

}  // namespace

namespace {

// A touch that ends during bird hunt's opening zoom ends the opening at once: the game starts 2 s
// later (the 3-2-1 count's time), long before the zoom's own 3 s are over.
TEST(ModeBatchTest, ATouchDuringTheOpeningZoomSkipsIt) {
  testing_support::TestWorld world;
  AddSystems(world);
  BuildDuelScene(
      {.seed = kSeed, .autoPlayFirst = true, .matches = 1, .hud = true, .mode = GameType::BirdsHunt});
  const LevelBirdsHunt* hunt = nullptr;
  for (int i = 0; i < static_cast<int>(0.5f / kStep); ++i) {
    world.engine().Step(kStep);
    hunt = dynamic_cast<const LevelBirdsHunt*>(LevelsManager::Instance()->CurrentLevel());
  }
  ASSERT_NE(hunt, nullptr);
  ASSERT_TRUE(hunt->IsCameraZooming());
  const engine::Vector2 at{static_cast<float>(engine::Screen::width()) * 0.5f,
                           static_cast<float>(engine::Screen::height()) * 0.5f};
  engine::Input::InjectMouseButton(0, true, at);
  world.engine().Step(kStep);
  engine::Input::InjectMouseButton(0, false, at);
  world.engine().Step(kStep);
  world.engine().Step(kStep);
  EXPECT_FALSE(hunt->IsCameraZooming());
  EXPECT_FALSE(hunt->IsGameStarted());
  for (int i = 0; i < static_cast<int>(2.1f / kStep); ++i) world.engine().Step(kStep);
  EXPECT_TRUE(hunt->IsGameStarted()) << "2 s after the touch, well within the zoom's 3 s";
}

}  // namespace
