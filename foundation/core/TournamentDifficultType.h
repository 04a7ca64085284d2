// The tournament's difficulties. Below the match, beside the game modes, because the analytics
// report a tournament match by its difficulty.
#pragma once

#include <cstdint>

enum class TournamentDifficultType : int32_t {
  None = 0,
  Easy = 1,
  Medium = 2,
  Hard = 3,
};
