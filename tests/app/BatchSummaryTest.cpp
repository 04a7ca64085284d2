// The closing line of a headless batch: duels keep the wins of each side exactly as the soak, the
// benchmarks and the golden files read them; bird hunt and apple shoot give their scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BatchSummary.h"

namespace {

// Builds a result from the fields these cases vary; the others keep their defaults. A winner of -1
// stands for a match without one, as in the score modes.
DuelMatchResult Match(int winner, int turns, float seconds, int score, int throws, bool finished = true,
                      int watchdog = 0) {
  DuelMatchResult r;
  r.winner = winner;
  r.turns = turns;
  r.gameSeconds = seconds;
  r.score = score;
  r.throws = throws;
  r.finished = finished;
  r.watchdogTurns = watchdog;
  return r;
}

// One row of the table: a batch's mode, results and wall seconds, with the exact line expected.
struct SummaryCase {
  const char* name;
  GameType mode;
  std::vector<DuelMatchResult> results;
  double wall;
  std::string line;
};

TEST(BatchSummary, EachModeSaysWhatItsMatchesCount) {
  // Wins go 0, 1, 0, hence 2 and 1. Turns 7 + 9 + 8 = 24 give a mean of 8.00, and 120 game seconds
  // over 2 wall seconds give 60.0.
  const std::vector<DuelMatchResult> duels = {Match(0, 7, 40, 0, 0), Match(1, 9, 50, 0, 0),
                                              Match(0, 8, 30, 0, 0, true, 1)};
  // The unfinished third match still counts everywhere: scores 14 / 3 = 4.67, throws 75 / 3 =
  // 25.00, and 1034 game seconds / 1.034 = 1000.0.
  std::vector<DuelMatchResult> hunts = {Match(-1, 0, 68, 7, 18), Match(-1, 0, 66, 5, 17),
                                        Match(-1, 0, 900, 2, 40, false)};
  // The tournament row reuses the duels with a wall time of 0, where the rate must print as 0.0
  // instead of dividing by zero. The empty batch likewise expects zeros for its means and score
  // range.
  const SummaryCase cases[] = {
      {"versus the computer", GameType::VSComputer, duels, 2,
       "summary: 3 matches, first side 2 wins, second side 1 wins, 8.00 mean turns, 1 watchdog-ended turns, "
       "0 stopped at the limit, 2.000 s wall, 60.0 game-seconds per wall-second"},
      {"tournament", GameType::Tournament, duels, 0,
       "summary: 3 matches, first side 2 wins, second side 1 wins, 8.00 mean turns, 1 watchdog-ended turns, "
       "0 stopped at the limit, 0.000 s wall, 0.0 game-seconds per wall-second"},
      {"bird hunt", GameType::BirdsHunt, hunts, 1.034,
       "summary: 3 matches, scores 2 to 7, 4.67 mean score, 25.00 mean throws, 0 watchdog-ended turns, "
       "1 stopped at the limit, 1.034 s wall, 1000.0 game-seconds per wall-second"},
      {"apple shoot", GameType::AppleShoot, {Match(-1, 0, 120, 11, 14)}, 4,
       "summary: 1 matches, scores 11 to 11, 11.00 mean score, 14.00 mean throws, 0 watchdog-ended turns, "
       "0 stopped at the limit, 4.000 s wall, 30.0 game-seconds per wall-second"},
      {"no match", GameType::AppleShoot, {}, 0,
       "summary: 0 matches, scores 0 to 0, 0.00 mean score, 0.00 mean throws, 0 watchdog-ended turns, "
       "0 stopped at the limit, 0.000 s wall, 0.0 game-seconds per wall-second"},
  };
  // The trace names the failing row, and EXPECT rather than ASSERT lets the remaining rows run
  // after a mismatch.
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BatchSummary(c.mode, c.results, c.wall), c.line);
  }
}

}  // namespace
