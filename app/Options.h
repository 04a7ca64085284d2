// The game's command line, parsed strictly: every value is checked whole and against its range,
// so a mistyped argument stops the game with a message instead of running something else.
#pragma once

#include <cstdint>
#include <functional>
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

// The seed of the run's first duel. Batches and headless runs play options.seed, so they repeat;
// the windowed game plays a seed made from `clockTicks` (any clock reading), so each launch plays
// another duel on other terrain, unless --seed fixed it.
uint32_t ChooseDuelSeed(const AppOptions& options, uint64_t clockTicks);

// Checks made before the first frame, each an empty text when all is well, else the complaint.
// The folder of --snapshot-every, created when missing: it must be a folder we can write to.
std::string PrepareSnapshotFolder(const AppOptions& options);
// The windowed game needs a display; `env` reads the environment (std::getenv).
std::string DisplayProblem(const AppOptions& options, const std::function<const char*(const char*)>& env);
