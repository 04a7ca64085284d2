// The game's command line, parsed strictly: every value is checked whole and against its range,
// so a mistyped argument stops the game with a message instead of running something else.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/App.h"

struct ParsedOptions {
  enum class Action { Run, Help, Fail };
  Action action = Action::Run;
  AppOptions options;
  std::string message;  // the complaint when Fail
};

// The arguments after the program name.
ParsedOptions ParseOptions(std::span<const std::string_view> args);

extern const char* const kUsage;
