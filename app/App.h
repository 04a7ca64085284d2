// Sets up the engine and its systems, registers the game's scenes and runs the loop.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/GameType.h"

struct AppOptions {
  bool headless = false;
  int frames = -1;       // < 0: until the game quits
  std::string snapshot;  // when set: render the engine test scene offscreen to this PNG and exit
  // Headless duels of the computer against itself: how many (0: none, the plain headless run),
  // and the seed of the first one (match k plays with seed + k).
  int matches = 0;
  uint32_t seed = 1;
  // --seed was given: the windowed game then plays that seed too instead of one from the clock.
  bool seedGiven = false;
  // While duels run: every snapshotEvery-th physics step is drawn offscreen into snapshotDir.
  int snapshotEvery = 0;
  std::string snapshotDir;
  // The windowed game plays the player's side itself (a drag for each of its throws).
  bool demo = false;
  // The game type of a headless batch's duels or of the windowed game's.
  GameType mode = GameType::VSComputer;
  // The window's size in pixels (--window WxH).
  int windowWidth = 1280;
  int windowHeight = 720;
  // For scripted players in tests: the folder of the GUI report (empty: none) and the factor of
  // the window's clock.
  std::string testReport;
  float timeScale = 1;
  // For scripted players in tests: a scripted peer stands in for the match service ("match": it
  // waits to be found; "invite": it also invites the player once); empty: none, online stays closed.
  std::string testPeer;
};

int RunApp(const AppOptions& options);
// RunApp, then closes the process-wide outputs (the audio device).
int RunAppAndClose(const AppOptions& options);
