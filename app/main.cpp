// The game's executable. Without arguments it opens the game window; --headless runs without one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/App.h"

int main(int argc, char** argv) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--frames") {
      options.frames = std::atoi(next("--frames"));
    } else if (a == "--snapshot") {
      options.snapshot = next("--snapshot");
    } else if (a == "--help" || a == "-h") {
      std::printf(
          "throwdown [--headless] [--frames N] [--snapshot out.png]\n"
          "  --headless   run without a window or sound device\n"
          "  --frames N   stop after N frames\n"
          "  --snapshot F render the engine test scene offscreen to the PNG file F and exit\n");
      return 0;
    } else {
      std::fprintf(stderr, "unknown argument: %s (try --help)\n", a.c_str());
      return 2;
    }
  }
  return RunAppAndClose(options);
}
