// The publisher services' configuration: the analytics client's identity and keys, the attribution
// token, the addresses the company pages and the store open, and the few timings of the services.
// Read from content/resources/ServicesSettings.json. The keys and tokens live only there: they are
// never source literals and never written to a log.
#pragma once

#include <string>

#include "foundation/core/ScriptableSingleton.h"

class ServicesSettings : public ScriptableSingleton<ServicesSettings> {
 public:
  // Analytics client.
  std::string gameId = "gameId";
  std::string gameName = "gameName";
  std::string apikeyDevelopment;
  std::string apikeyProduction;
  std::string hmacKeyDevelopment;
  std::string hmacKeyProduction;
  std::string version = "version";
  std::string endpointUrl = "endpointUrl";
  int maxNumberOfEventsPerPackage = 3;
  int maxTransmissionInterval = 2000;
  int maxSerializationInterval = 4000;
  std::string geoIpUrl;  // nothing starts the geo-IP request on this platform

  // The advertising-id wait before the first session begins: at most this many waits of this
  // length (game time).
  float advertisingIdWaitSeconds = 0.25f;
  int advertisingIdWaitTries = 4;

  // Install attribution.
  std::string attributionAppToken;

  // The application's version: the rate-us limit counts per version.
  std::string applicationVersion = "1.0";
  std::string applicationIdentifier;

  // Addresses opened through the platform's URL opener.
  std::string storeDetailsUrl;  // the store's details page; "?id=" and the identifier are added
  std::string customerSupportUrl;
  std::string moreGamesUrl;
  std::string corporateInfoUrl;

  // The rate-me rule: the first qualifying win count, then every this many wins more; the
  // periodic check's interval (game seconds).
  int rateFirstWins = 3;
  int rateWinsStep = 5;
  float rateCheckSeconds = 5;

  void ReadFields(const SettingsFields& f) override;
};
