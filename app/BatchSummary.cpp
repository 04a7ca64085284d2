/*
 * Folds the finished matches into totals in one pass, then formats one of two lines from them by
 * mode; it keeps no state and prints nothing itself.
 */
#include "app/BatchSummary.h"

#include <algorithm>
#include <cstdio>

std::string BatchSummary(GameType mode, const std::vector<DuelMatchResult>& results, double wallSeconds) {
  int wins[2] = {0, 0}, watchdog = 0, turns = 0, stopped = 0, throws = 0;
  int lowest = 0, highest = 0;
  double gameSeconds = 0, scores = 0;
  for (const DuelMatchResult& r : results) {
    // A match without a winner carries -1, which must not index the array, so the two win counts
    // can add up to less than the number of matches.
    if (r.winner == 0 || r.winner == 1) ++wins[r.winner];
    watchdog += r.watchdogTurns;
    if (!r.finished) ++stopped;
    turns += r.turns;
    throws += r.throws;
    gameSeconds += r.gameSeconds;
    scores += r.score;
  }
  // With no results minmax_element returns the end iterator, which must not be dereferenced; both
  // scores then stay 0.
  if (!results.empty()) {
    const auto [low, high] = std::minmax_element(
        results.begin(), results.end(),
        [](const DuelMatchResult& a, const DuelMatchResult& b) { return a.score < b.score; });
    lowest = low->score;
    highest = high->score;
  }
  // An empty batch divides by 1, so its means print as 0.00. Being a double, n also keeps
  // fractions: 7 turns over 3 matches give 2.33.
  const double n = results.empty() ? 1.0 : static_cast<double>(results.size());
  const double speed = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
  char line[384];
  if (mode == GameType::BirdsHunt || mode == GameType::AppleShoot) {
    std::snprintf(line, sizeof line,
                  "summary: %zu matches, scores %d to %d, %.2f mean score, %.2f mean throws, "
                  "%d watchdog-ended turns, %d stopped at the limit, %.3f s wall, %.1f game-seconds per "
                  "wall-second",
                  results.size(), lowest, highest, scores / n, throws / n, watchdog, stopped, wallSeconds, speed);
    return line;
  }
  std::snprintf(line, sizeof line,
                "summary: %zu matches, first side %d wins, second side %d wins, %.2f mean turns, "
                "%d watchdog-ended turns, %d stopped at the limit, %.3f s wall, %.1f game-seconds per wall-second",
                results.size(), wins[0], wins[1], turns / n, watchdog, stopped, wallSeconds, speed);
  return line;
}
