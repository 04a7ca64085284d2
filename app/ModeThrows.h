// The scripted player's throws in bird hunt and apple shoot: the duel's suggestion aims at the
// other fighter, these modes' at their targets (the nearest bird, led; the fruit on the head).
#pragma once

#include <optional>

#include "app/DuelScene.h"

// True while the current match is a bird hunt or an apple shoot: its throws come from
// SuggestTargetThrow.
bool IsTargetModeMatch();

// A drag that throws at the mode's target, in screen pixels; none while the player may not throw
// (the game paused, a weapon in the air, the match over) or, in bird hunt, no bird flies.
std::optional<SuggestedThrow> SuggestTargetThrow();
