// Sets up the engine and its systems, registers the game's scenes and runs the loop.
#pragma once

struct AppOptions {
  bool headless = false;
  int frames = -1;  // < 0: until the game quits
};

int RunApp(const AppOptions& options);
