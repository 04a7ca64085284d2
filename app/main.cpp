// The game's executable. Without arguments it opens the game window; --headless runs without one.
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/Options.h"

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
  return RunAppAndClose(parsed.options);
}
