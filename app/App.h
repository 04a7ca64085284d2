// Sets up the engine and its systems, registers the game's scenes and runs the loop.
#pragma once

#include <string>

struct AppOptions {
  bool headless = false;
  int frames = -1;  // < 0: until the game quits
  std::string snapshot;  // when set: render the engine test scene offscreen to this PNG and exit
};

int RunApp(const AppOptions& options);
// RunApp, then closes the process-wide outputs (the audio device).
int RunAppAndClose(const AppOptions& options);
