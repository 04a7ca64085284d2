// Templates of the screens: each screen's builder is a file of its own in templates/screens/, drawn
// with the shared pieces of templates/screens/ScreenBuilder.h.
#include "templates/screens/ScreenTemplates.h"
#include "templates/GameTemplates.h"

void RegisterScreenTemplates() {
  RegisterGameScreenTemplate();
  RegisterAchievementsScreenTemplate();
  // Offers and daily gifts.
  RegisterGiftScreenTemplate();
  RegisterOfferPopupTemplates();

  // Result screen and roulette.
  RegisterResultScreenTemplate();
  RegisterRouletteScreenTemplate();

  // Main menu.
  RegisterMenuScreenTemplate();
  RegisterBuyCharacterPopupTemplate();
  // The follow-us and rate popups.
  RegisterFollowAndRatePopupTemplates();

  // Splash, tap-to-start, versus, pause, settings and in-match offers.
  RegisterTapToStartScreenTemplate();
  RegisterVersusScreenTemplate();
  RegisterPauseScreenTemplates();
  RegisterTournamentPopupTemplates();
  RegisterInMatchOfferTemplates();

  // Tutorials, modes and online.
}
