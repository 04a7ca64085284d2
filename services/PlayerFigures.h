// The player's figures that the services report (balance, wins, sessions, characters). The
// profile sits above the services, so it keeps this record current whenever a figure changes; the
// services only read it.
#pragma once

struct PlayerFigures {
  int coins = 0;
  int wins = 0;
  int sessions = 0;
  int characters = 0;

  // Main thread.
  static PlayerFigures& Current() {
    static PlayerFigures figures;
    return figures;
  }
};
