/*
 * Decides when to ask for a rating from the player's win count and what is saved in the
 * preferences. The periodic routine turns a passing rule into a saved pending request.
 * IsRateMeAvalaible uses that request up or tests the rule directly, and either way records the
 * win count it answered for.
 */
#include "services/RateMeManager.h"

#include <string>

#include "engine/platform/UrlOpener.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "services/PlayerFigures.h"
#include "services/ServicesSettings.h"
#include "services/VYServices.h"

void RateMeManager::Start() {
  hasRatePopupPending = CustomPlayerPrefs::GetInt(kRatePendingKey, 0) == 1;
  StartRoutine(PeriodicCheck());
}

engine::Routine RateMeManager::PeriodicCheck() {
  const float interval = ServicesSettings::Instance()->rateCheckSeconds;
  for (;;) {
    co_await engine::WaitForSeconds(interval);
    CheckIfRateIsAvailable();
  }
}

bool RateMeManager::WinsQualify(int sessions, int wins) {
  const ServicesSettings& s = *ServicesSettings::Instance();
  if (sessions <= 0) return false;
  // With first 3 and step 5, 8 wins give (8 - 3) % 5 = 0 and qualify, while 9 leave 1 and do not.
  // The step must not be zero.
  return wins == s.rateFirstWins ||
         (wins > s.rateFirstWins && (wins - s.rateFirstWins) % s.rateWinsStep == 0);
}

bool RateMeManager::WinRuleHolds() const {
  const PlayerFigures& figures = PlayerFigures::Current();
  // The default of -1 matches no real win count, so a player never asked before passes.
  return WinsQualify(figures.sessions, figures.wins) && VYServices::CanShowRatePopup() &&
         CustomPlayerPrefs::GetInt(kRateOfferedWinsKey, -1) != figures.wins;
}

void RateMeManager::MarkOffered() {
  CustomPlayerPrefs::SetInt(kRateOfferedWinsKey, PlayerFigures::Current().wins, true);
}

bool RateMeManager::IsRateMeAvalaible() {
  // A pending request stays pending while the popup cannot be shown.
  if (VYServices::CanShowRatePopup() && hasRatePopupPending) {
    hasRatePopupPending = false;
    CustomPlayerPrefs::SetInt(kRatePendingKey, 0, true);
    MarkOffered();
    return true;
  }
  if (!WinRuleHolds()) return false;
  MarkOffered();
  return true;
}

void RateMeManager::CheckIfRateIsAvailable() {
  if (hasRatePopupPending) return;
  hasRatePopupPending = WinRuleHolds();
  CustomPlayerPrefs::SetInt(kRatePendingKey, hasRatePopupPending ? 1 : 0, true);
}

bool RateMeManager::RateAppAction() {
  const ServicesSettings& s = *ServicesSettings::Instance();
  return engine::UrlOpener::Current().Open(s.storeDetailsUrl + "?id=" + s.applicationIdentifier);
}

void RateMeManager::RatePopupShown() {
  CustomPlayerPrefs::SetInt(std::string(kRateGameKey) + std::to_string(PlayerFigures::Current().wins), 1,
                            true);
}
