// Computer-vs-computer duels of the game's own scene and content, played headless on the manual
// clock: a match is a function of its seed, a short seeded batch plays as recorded, and the
// auto-played side aims by dragging through the player's aimer while the camera frames the play.
//
// Re-recording the batch after an intended change of play:
//   THROWDOWN_RECORD_GOLDEN=1 build/test/tests/test_app --gtest_filter='*Golden*'
// rewrites tests/app/golden/duels.txt; then check that the Release build passes with it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DuelScene.h"
#include "combat/aim/ArrowDragger.h"
#include "combat/fighter/Character.h"
#include "combat/aim/TrajectoryDrawer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/core/GameType.h"
#include "match/CameraController.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"

namespace {

constexpr std::uint32_t kSeed = 20;
constexpr float kStep = 0.02f;
const char* const kGoldenFile = THROWDOWN_SOURCE_DIR "/tests/app/golden/duels.txt";

// The systems of a headless game run: input (the auto-player's drags), physics and silent sound.
void AddDuelSystems(testing_support::TestWorld& world) {
  engine::AudioDevice::OpenSilent();
  world.engine().AddSystem<engine::InputSystem>(false);
  world.engine().AddSystem<engine::PhysicsWorld>();
  world.engine().AddSystem<engine::AudioSystem>();
  engine::Time::set_fixedDeltaTime(kStep);
}

// Duels in a world of their own (a fresh profile each time), one physics step a frame, each
// stopped after `seconds` of game time unless it ended before.
std::vector<DuelMatchResult> PlayDuels(std::uint32_t seed, int matches, float seconds, int wins = 0,
                                       GameType mode = GameType::VSComputer) {
  testing_support::TestWorld world;
  AddDuelSystems(world);
  // The profile's wins choose the terrain: more wins, higher hills between the fighters.
  if (wins > 0) engine::PlayerPrefs::SetInt(StatisticsManager::kWinsCountKey, wins);
  DuelDirector* director =
      BuildDuelScene({.seed = seed, .autoPlayFirst = true, .matches = matches, .hud = false, .mode = mode});
  director->gameTimeLimit = seconds;
  const int maxSteps = static_cast<int>(seconds / kStep + 100) * matches;
  for (int i = 0; i < maxSteps && !director->Done(); ++i) world.engine().Step(kStep);
  return director->Results();
}

// Generous: the default fighters' duels take two to four minutes of game time.
constexpr float kWholeMatch = 900;

TEST(DuelTest, DuelsPlayToAWinnerAndTheSameSeedPlaysTheSameMatch) {
  const std::vector<DuelMatchResult> once = PlayDuels(kSeed, 2, kWholeMatch);
  ASSERT_EQ(once.size(), 2u);
  for (const DuelMatchResult& r : once) {
    EXPECT_TRUE(r.finished) << r.Line();
    EXPECT_NE(r.winner, -1) << r.Line();
    EXPECT_GE(r.turns, 2) << r.Line();  // the computer's turn and the auto-player's
    EXPECT_EQ(r.watchdogTurns, 0) << r.Line();
    EXPECT_NE(r.first, r.second) << r.Line();
  }
  const std::vector<DuelMatchResult> again = PlayDuels(kSeed, 1, kWholeMatch);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].winner, once[0].winner);
  EXPECT_EQ(again[0].turns, once[0].turns);
  EXPECT_EQ(again[0].poseHash, once[0].poseHash);
  EXPECT_EQ(again[0].Line(), once[0].Line());
  // The next seed is another match.
  EXPECT_NE(once[1].poseHash, once[0].poseHash);
}

TEST(DuelTest, DuelsOnTheHighestTerrainPlayToAWinner) {
  // A profile past the last floor setting's wins: the highest hills. These seeds once put the first
  // fighter inside a hill, off the end of a terrain strip too short for its standing place.
  for (const std::uint32_t seed : {2u, 11u}) {
    const std::vector<DuelMatchResult> played = PlayDuels(seed, 1, kWholeMatch, 30);
    ASSERT_EQ(played.size(), 1u);
    const DuelMatchResult& r = played[0];
    EXPECT_TRUE(r.finished) << r.Line();
    EXPECT_NE(r.winner, -1) << r.Line();
    EXPECT_EQ(r.watchdogTurns, 0) << r.Line();
  }
}

// A tournament batch climbs ladders: each battle ends with a winner at the ladder's health, the
// player's fighter stays while it wins, and a lost battle starts a new ladder.
TEST(DuelTest, TournamentBattlesClimbTheLadderAndEndWithAWinner) {
  const std::vector<DuelMatchResult> played = PlayDuels(5, 6, kWholeMatch, 0, GameType::Tournament);
  ASSERT_EQ(played.size(), 6u);
  for (size_t i = 0; i < played.size(); ++i) {
    const DuelMatchResult& r = played[i];
    EXPECT_TRUE(r.finished) << r.Line();
    EXPECT_NE(r.winner, -1) << r.Line();
    EXPECT_EQ(r.watchdogTurns, 0) << r.Line();
    if (i > 0 && played[i - 1].winner == 0) {
      EXPECT_EQ(r.first, played[i - 1].first) << r.Line();
    }
  }
}

TEST(DuelTest, AGoldenBatchPlaysAsRecorded) {
  std::ostringstream played;
  for (const DuelMatchResult& r : PlayDuels(kSeed, 3, 30)) played << r.Line() << '\n';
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

// The first turns of a duel, step by step: the auto-player's press, drag and release reach the
// player's aimer as mouse input, the preview's dots show while it aims, the throw leaves at the
// release, and the camera frames the thrower at the aim and both fighters during the flight.
TEST(DuelTest, TheAutoPlayerAimsThroughTheAimerWhileTheCameraFramesThePlay) {
  testing_support::TestWorld world;
  AddDuelSystems(world);
  BuildDuelScene({.seed = kSeed, .autoPlayFirst = true, .matches = 1, .hud = false});
  int aimingSteps = 0, mostDots = 0, throwerFramedWhileAiming = 0, bothFramedInFlight = 0;
  bool thrown = false;
  // The player's first throw and its flight come within seconds of the start.
  for (int i = 0; i < static_cast<int>(20 / kStep) && bothFramedInFlight == 0; ++i) {
    world.engine().Step(kStep);
    Level* level = LevelsManager::Instance()->CurrentLevel();
    Character* player = level ? level->CharacterFirst() : nullptr;
    Character* opponent = level ? level->CharacterSecond() : nullptr;
    if (!player || !opponent || level->ActiveCharacter() != player) continue;
    auto* aimer = dynamic_cast<ArrowDragger*>(level->arrowDragger.get());
    ASSERT_NE(aimer, nullptr);
    if (aimer->IsPlayerDragging()) {
      ++aimingSteps;
      const TrajectoryDrawer* preview = aimer->PlayerTrajectoryDrawer();
      if (preview && preview->IsTrajectoryActive()) mostDots = std::max(mostDots, preview->dotsCount);
      if (level->IsCharacterOnScreen(*player)) ++throwerFramedWhileAiming;
    } else if (aimingSteps > 0 && level->IsWeaponReleased()) {
      thrown = true;
      if (level->IsCharacterOnScreen(*player) && level->IsCharacterOnScreen(*opponent)) ++bothFramedInFlight;
    }
  }
  EXPECT_GT(aimingSteps, 0) << "the aimer never held the auto-player's press";
  EXPECT_GT(mostDots, 0) << "the preview showed no dots while the auto-player aimed";
  EXPECT_EQ(throwerFramedWhileAiming, aimingSteps);
  EXPECT_TRUE(thrown) << "the release did not throw";
  EXPECT_GT(bothFramedInFlight, 0) << "no step of the flight had both fighters in the frame";
}

// The duel's camera at the duel's spawn distances: centred on either fighter, half-way between
// them at the least zoom of a flight, it has the thrower, and then both, inside the frame.
TEST(DuelTest, TheDuelCameraCentresOnEitherFighterAndHoldsBothHalfWayInFlight) {
  testing_support::TestWorld world;
  engine::Screen::SetSize(1136, 640);
  engine::GameObject* duel =
      engine::Instantiate(engine::Templates::Find(LevelsData::TemplateName(GameType::VSComputer)));
  engine::GameObject* cameraObject = engine::Instantiate(engine::Templates::Find("GameCamera"));
  ASSERT_NE(duel, nullptr);
  ASSERT_NE(cameraObject, nullptr);
  const Level* level = duel->GetComponent<Level>();
  auto* camera = cameraObject->GetComponent<CameraController>();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(camera, nullptr);
  camera->set_LevelSettings(level->cameraSettings);
  const engine::Camera* screen = camera->CachedCamera()->ScreenCamera();
  constexpr float kHalfBody = 80;  // a fighter's half width and more
  constexpr float kY = 200;
  auto framed = [&](float x) {
    const float left = screen->WorldToViewportPoint({x - kHalfBody, kY, 0}).x;
    const float right = screen->WorldToViewportPoint({x + kHalfBody, kY, 0}).x;
    return left > 0 && right < 1;
  };
  for (const float distance : {level->minEnemySpotDistance, level->maxEnemySpotDistance}) {
    SCOPED_TRACE(distance);
    camera->SetScaleImmediately(level->cameraSettings.size);
    for (const float fighter : {0.0f, distance}) {
      camera->set_Position({fighter, kY});
      EXPECT_EQ(camera->Position().x, fighter) << "the camera's limits keep it off the fighter";
      EXPECT_TRUE(framed(fighter));
    }
    camera->SetScaleImmediately(level->cameraSettings.minScale);
    camera->set_Position({distance / 2, kY});
    EXPECT_TRUE(framed(0) && framed(distance));
  }
}

}  // namespace
