/*
 * Fills the settings from named fields, then forces the numbers that the services count or wait
 * with into workable ranges, after the last read so that the bounds hold for whatever was read.
 */
#include "services/ServicesSettings.h"

#include <algorithm>

void ServicesSettings::ReadFields(const SettingsFields& f) {
  f.Read("gameId", gameId);
  f.Read("gameName", gameName);
  f.Read("apikeyDevelopment", apikeyDevelopment);
  f.Read("apikeyProduction", apikeyProduction);
  f.Read("hmacKeyDevelopment", hmacKeyDevelopment);
  f.Read("hmacKeyProduction", hmacKeyProduction);
  f.Read("version", version);
  f.Read("endpointUrl", endpointUrl);
  f.Read("maxNumberOfEventsPerPackage", maxNumberOfEventsPerPackage);
  f.Read("maxTransmissionInterval", maxTransmissionInterval);
  f.Read("maxSerializationInterval", maxSerializationInterval);
  f.Read("geoIpUrl", geoIpUrl);
  f.Read("advertisingIdWaitSeconds", advertisingIdWaitSeconds);
  f.Read("advertisingIdWaitTries", advertisingIdWaitTries);
  f.Read("attributionAppToken", attributionAppToken);
  f.Read("applicationVersion", applicationVersion);
  f.Read("applicationIdentifier", applicationIdentifier);
  f.Read("storeDetailsUrl", storeDetailsUrl);
  f.Read("customerSupportUrl", customerSupportUrl);
  f.Read("moreGamesUrl", moreGamesUrl);
  f.Read("corporateInfoUrl", corporateInfoUrl);
  f.Read("rateFirstWins", rateFirstWins);
  f.Read("rateWinsStep", rateWinsStep);
  f.Read("rateCheckSeconds", rateCheckSeconds);
  // Bounds: a wait that never ends or a rule that divides by zero is no setting.
  advertisingIdWaitSeconds = std::clamp(advertisingIdWaitSeconds, 0.0f, 10.0f);
  // At the upper limits the whole wait is 100 tries of 10 seconds, 1000 seconds; the defaults make
  // 4 x 0.25, one second.
  advertisingIdWaitTries = std::clamp(advertisingIdWaitTries, 0, 100);
  rateFirstWins = std::max(1, rateFirstWins);
  // With 3 first wins and a step of 5 the rule falls on 3, 8, 13; a step of 0 becomes 1.
  rateWinsStep = std::max(1, rateWinsStep);
  // A zero or negative interval becomes 0.1 seconds, and anything over an hour becomes 3600.
  rateCheckSeconds = std::clamp(rateCheckSeconds, 0.1f, 3600.0f);
  maxNumberOfEventsPerPackage = std::max(1, maxNumberOfEventsPerPackage);
}
