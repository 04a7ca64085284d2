// The screen builders, one file per screen; RegisterScreenTemplates calls each.
#pragma once

void RegisterGameScreenTemplate();
void RegisterAchievementsScreenTemplate();

// Offers and daily gifts.

// Result screen and roulette.
void RegisterResultScreenTemplate();
void RegisterRouletteScreenTemplate();

// Main menu.

// Splash, tap-to-start, versus, pause, settings and in-match offers.

// Tutorials, modes and online.
