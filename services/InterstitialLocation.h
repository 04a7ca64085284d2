// The places that ask for an interstitial.
#pragma once

enum class InterstitialLocation : int {
  GAMEPLAY = 0,
  ACHIEVEMENTS = 1,
  SETTINGS = 2,
};
