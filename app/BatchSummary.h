// The closing line of a headless batch. Duels count the wins of each side; bird hunt and apple
// shoot have no opponent, so theirs gives the scores. Both give the watchdog-ended turns, the
// matches stopped at the limit and the speed, which the soak and the benchmarks read.
#pragma once

#include <string>
#include <vector>

#include "app/DuelScene.h"
#include "foundation/core/GameType.h"

// "summary: ..." without a line break.
std::string BatchSummary(GameType mode, const std::vector<DuelMatchResult>& results, double wallSeconds);
