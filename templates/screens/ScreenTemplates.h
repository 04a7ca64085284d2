// The screen builders, one file per screen; RegisterScreenTemplates calls each.
#pragma once

void RegisterGameScreenTemplate();
void RegisterAchievementsScreenTemplate();

// Offers and daily gifts.
void RegisterGiftScreenTemplate();
void RegisterOfferPopupTemplates();

// Result screen and roulette.
void RegisterResultScreenTemplate();
void RegisterRouletteScreenTemplate();

// Main menu.
void RegisterMenuScreenTemplate();
void RegisterBuyCharacterPopupTemplate();
// The follow-us and rate popups.
void RegisterFollowAndRatePopupTemplates();

// Splash, tap-to-start, versus, pause, settings and in-match offers.
void RegisterTapToStartScreenTemplate();
void RegisterVersusScreenTemplate();
void RegisterPauseScreenTemplates();
void RegisterTournamentPopupTemplates();
void RegisterInMatchOfferTemplates();

// Tutorials, modes and online.
