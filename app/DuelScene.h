// The game's main scene until the menus exist: a duel against the computer starts at once and, when
// it ends, the next one starts. The director picks both fighters from the roster by the match's
// seed, can play the player's side itself (the computer's shot rule, aimed by a mouse drag through
// the player's aimer as a person would, so the preview shows), and records each match's result:
// winner, turns, game time and a hash of the final fighter poses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/core/GameType.h"

class Character;
class GameManager;
struct ShootingInfo;
class Level;
class ArrowDragger;
class ObjectsSpawner;

struct DuelMatchResult {
  int index = 0;           // 0 for the first match of the run
  std::uint32_t seed = 0;  // the seed the match was played with
  std::string first, second;  // the fighters' templates
  int winner = -1;            // 0: the first (the player's) fighter, 1: the second, -1: none
  int turns = 0;
  float gameSeconds = 0;
  int watchdogTurns = 0;  // turns the match's watchdog had to end
  std::uint64_t poseHash = 0;
  bool finished = false;  // false: stopped at the game-time limit
  // Bird hunt and apple shoot: the match's mode, its score and the auto-player's throws.
  GameType mode = GameType::VSComputer;
  int score = 0;
  int throws = 0;

  // "match 3 seed 4: winner first (robinhood vs viking), 7 turns, 41.3 s" and the pose hash.
  std::string Line() const;
};

class DuelDirector : public engine::Behaviour {
 public:
  // Seconds from the player's draw to the auto-player's press, and from the press to the release.
  static constexpr float kAimDelay = 1;
  static constexpr float kReleaseDelay = 1;
  // Mouse moves, one a physics step, that carry the auto-player's drag from the press to its end.
  static constexpr int kDragMoves = 8;

  std::uint32_t firstSeed = 1;   // match k plays with firstSeed + k
  bool autoPlayFirst = false;    // the director plays the player's side
  float gameTimeLimit = 900;     // a match still running after this many game seconds is stopped
  int matchesToPlay = -1;        // < 0: without end
  GameType gameType = GameType::VSComputer;  // the mode of every match it starts
  std::function<void(const DuelMatchResult&)> onMatchEnd;

  const std::vector<DuelMatchResult>& Results() const { return results; }
  bool Done() const { return matchesToPlay >= 0 && static_cast<int>(results.size()) >= matchesToPlay; }
  int PhysicsSteps() const { return physicsSteps; }

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void StartNextMatch();
  // A tournament batch: the next battle of the running ladder, or a new ladder when none runs.
  void PickTournamentFighters(ObjectsSpawner& spawner, int matchIndex);
  void AutoPlay(Level& level, float deltaTime);
  // The auto-player's hand: the press, the moves of the drag and the release, injected as mouse
  // input that the game reads at the next frame.
  void PressHand(Character& shooter);
  bool AimHand(Level& level, Character& shooter);
  // Bird hunt: the throw at the bird nearest the shooter, led by its flight until the weapon
  // would meet it; none without a bird in the sky.
  bool AimAtBird(const Level& level, Character& shooter, float releaseIn, ShootingInfo& shot) const;
  void LiftHand();
  void Finish(const Level* level, bool finished, int winner);

  std::vector<DuelMatchResult> results;
  DuelMatchResult current;
  bool matchRunning = false;
  bool startPending = false;
  enum class Hand { Up, Pressed, Dragging, Released };
  float autoTimer = 0;
  Hand hand = Hand::Up;
  int dragMove = 0;
  int shotsBeforePress = 0;
  engine::Vector2 handAnchor, handDrag;  // screen pixels: where the press lands, and the whole drag
  bool handRefusedReported = false;
  int physicsSteps = 0;
  engine::Subscription playerChanged, gameStopped, matchEnded;
  std::unique_ptr<engine::LogCapture> watchdogLog;
};

// The drag a player would make for a shot, in screen pixels from the press; the aimer is told the
// shot's kind.
engine::Vector2 ShotDrag(const Level& level, ArrowDragger& aimer, const ShootingInfo& shot);

// A throw that hits, for a scripted player on a person's turn: where to press and where to let go,
// in screen pixels. None while no person's fighter may throw.
struct SuggestedThrow {
  engine::Vector2 from, to;
};
std::optional<SuggestedThrow> SuggestThrow();

struct DuelSceneOptions {
  std::uint32_t seed = 1;
  bool autoPlayFirst = false;
  int matches = -1;
  // The HUD through the screen manager, drawn by a camera of its own over the game's. An
  // auto-played side has it always: its drags land on the HUD's game field.
  bool hud = true;
  GameType mode = GameType::VSComputer;
};

// Marks every tutorial done in the profile in use (an auto-played run's profile in memory).
void SkipTutorials();

// Builds the duel scene in the current scene (the game's templates registered already) and
// returns its director. The first match starts on the first step.
DuelDirector* BuildDuelScene(const DuelSceneOptions& options);

// A 64-bit hash of the positions and rotations of every part of the two fighters, at a resolution
// of a hundredth of a unit and of a degree.
std::uint64_t FighterPosesHash(const Level& level);
