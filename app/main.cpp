// The game's executable. Without arguments it opens the game window; --headless runs without one.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "engine/core/StopSignal.h"

namespace {

void OnStopSignal(int signal) { engine::stop_signal::Request(signal); }

// Ctrl-C and SIGTERM end the frame loop, so the run saves and lets go of the profile's lock as at
// any other end. A second signal (the handler resets) ends the process at once; a signal the
// parent set to be ignored (a background job's Ctrl-C) stays ignored.
void CatchStopSignals() {
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
  }
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "throwdown: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedOptions parsed = ParseOptions(args);
  switch (parsed.action) {
    case ParsedOptions::Action::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case ParsedOptions::Action::Fail:
      std::fprintf(stderr, "throwdown: %s (try --help)\n", parsed.message.c_str());
      return 2;
    case ParsedOptions::Action::Run:
      break;
  }
  if (std::string problem =
          DisplayProblem(parsed.options, [](const char* name) { return std::getenv(name); });
      !problem.empty())
    return UsageError(problem);
  if (std::string problem = PrepareSnapshotFolder(parsed.options); !problem.empty())
    return UsageError(problem);
  CatchStopSignals();
  const int code = RunAppAndClose(parsed.options);
  // Stopped from outside: said by the exit status, as the shell's convention has it.
  if (const int signal = engine::stop_signal::Received(); signal != 0) return 128 + signal;
  return code;
}
