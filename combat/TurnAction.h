// One open action of the current turn, held from the moment something starts that must finish
// before the turn may end (a falling fighter, a running damage over time, a flying weapon) until it
// ends. Open adds one to the match controller's count and Close removes it exactly once, also when
// the holder is destroyed; opening an open action changes nothing. A count the match controller
// forced to zero after its release time-out is not lowered again by actions opened before.
#pragma once

#include "engine/core/Object.h"

class Arena;

class TurnAction {
 public:
  TurnAction() = default;
  ~TurnAction() { Close(); }
  TurnAction(TurnAction&& other) noexcept;
  TurnAction& operator=(TurnAction&& other) noexcept;
  TurnAction(const TurnAction&) = delete;
  TurnAction& operator=(const TurnAction&) = delete;

  // Opens the action on `level` unless it is already open; false without a level.
  bool Open(Arena* level);
  // Closes an open action; nothing otherwise.
  void Close();
  bool IsOpen() const { return open_; }

 private:
  engine::Ref<Arena> level_;
  int generation_ = 0;
  bool open_ = false;
};
