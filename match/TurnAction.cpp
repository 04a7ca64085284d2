/*
 * Holds one opened turn action of a level and closes it at most once; a move hands that duty to
 * the new holder.
 */
#include "match/TurnAction.h"

#include <utility>

#include "match/Level.h"

TurnAction::TurnAction(TurnAction&& other) noexcept
    : level_(std::move(other.level_)),
      generation_(other.generation_),
      open_(std::exchange(other.open_, false)) {}

TurnAction& TurnAction::operator=(TurnAction&& other) noexcept {
  if (this != &other) {
    // The action held so far is closed first, or its generation would be overwritten and never
    // closed.
    Close();
    level_ = std::move(other.level_);
    generation_ = other.generation_;
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

bool TurnAction::Open(Level* level) {
  if (open_) return true;
  if (level == nullptr) return false;
  level_ = level;
  generation_ = level->OpenTurnAction();
  open_ = true;
  return true;
}

void TurnAction::Close() {
  if (!open_) return;
  open_ = false;
  // The generation from Open tells the level which action ends.
  if (Level* level = level_.get()) level->CloseTurnAction(generation_);
  level_.reset();
}
