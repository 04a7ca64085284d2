/*
 * Moves and closes a counted hold on an arena, with open_ marking the one holder that still has to
 * give it back.
 */
#include "combat/TurnAction.h"

#include <utility>

#include "combat/Arena.h"

TurnAction::TurnAction(TurnAction&& other) noexcept
    : level_(std::move(other.level_)),
      generation_(other.generation_),
      open_(std::exchange(other.open_, false)) {}

TurnAction& TurnAction::operator=(TurnAction&& other) noexcept {
  if (this != &other) {
    // The action held here is given back first, or its count would stay raised.
    Close();
    level_ = std::move(other.level_);
    generation_ = other.generation_;
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

bool TurnAction::Open(Arena* level) {
  if (open_) return true;
  if (level == nullptr) return false;
  level_ = level;
  generation_ = level->OpenTurnAction();
  open_ = true;
  return true;
}

void TurnAction::Close() {
  if (!open_) return;
  // Cleared before the call, so a Close reached from inside it returns at once.
  open_ = false;
  if (Arena* level = level_.get()) level->CloseTurnAction(generation_);
  level_.reset();
}
