// The screen builders, one file per screen; RegisterScreenTemplates calls each.
#pragma once

void RegisterGameScreenTemplate();
void RegisterAchievementsScreenTemplate();

// Offers and daily gifts.
void RegisterGiftScreenTemplate();
void RegisterOfferPopupTemplates();

// Result screen and roulette.

// Main menu.

// Splash, tap-to-start, versus, pause, settings and in-match offers.

// Tutorials, modes and online.
