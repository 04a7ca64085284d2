// One wave of bird hunt: how many birds it sends, the pauses between them, and how often power-ups
// fly while it lasts.
#pragma once

struct WaveParametrs {
  int birdsCountMin = 1;
  int birdsCountMax = 2;  // never reached: the count is drawn below it
  float birdsDelayMin = 0.1f;
  float birdsDelayMax = 0.2f;
  float timeSpawnPowerUpMin = 1;
  float timeSpawnPowerUpMax = 2;

  static WaveParametrs WaveDefault() { return {}; }
};
