// The advertising configuration: the mediation's ad units per place, the desktop stand-in for the
// regional publisher's video (how long its placeholder shows, whether it has a video at all) and
// the regional bridge's web look-ups (on or off, addresses, time-outs). Read from
// content/resources/AdSettings.json.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/ScriptableSingleton.h"

class AdSettings : public ScriptableSingleton<AdSettings> {
 public:
  // Mediation ad units, one list per place.
  std::vector<std::string> achievementIntertitialAdUnits;
  std::vector<std::string> gameplayIntertitialAdUnits;
  std::vector<std::string> settingsIntertitialAdUnits;
  std::vector<std::string> gameplayBannerAdUnits;

  // The desktop stand-in for the Android side: false answers every rewarded video "not available"
  // at once; otherwise a placeholder shows for this many real seconds and the video counts as
  // watched.
  bool desktopVideoAvailable = true;
  float desktopVideoSeconds = 3;

  // The IP-to-location look-up (off unless switched on) and the holiday calendar (skipped while its
  // address is empty). Time-outs in seconds.
  bool ipLookupEnabled = false;
  std::string ipLookupAddress;  // scheme, host and port; "/getIp" is added
  float ipLookupTimeoutSeconds = 2;
  std::string holidayAddress;  // scheme, host and port; "/api/holiday/year/<year>" is added
  float holidayTimeoutSeconds = 10;
  // The largest reply either look-up reads; a larger one counts as broken.
  int lookupMaxReplyBytes = 64 * 1024;

  // The bridge's periodic chest-tap overlay and native ad, once the Android side switches them on
  // (real seconds).
  float chestOverlayPeriodSeconds = 60;
  float nativeAdPeriodSeconds = 30;
  // The chest-tap overlay's bar: lost per real second, gained per tap, the level that ends it, and
  // the wait before it closes.
  float chestBarDecayPerSecond = 0.25f;
  float chestBarPerTap = 0.1f;
  float chestBarGoal = 0.6f;
  float chestCloseDelaySeconds = 1;

  void ReadFields(const SettingsFields& f) override;
};
