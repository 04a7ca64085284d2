#include "services/AdSettings.h"

#include <algorithm>

void AdSettings::ReadFields(const SettingsFields& f) {
  f.Read("achievementIntertitialAdUnits", achievementIntertitialAdUnits);
  f.Read("gameplayIntertitialAdUnits", gameplayIntertitialAdUnits);
  f.Read("settingsIntertitialAdUnits", settingsIntertitialAdUnits);
  f.Read("gameplayBannerAdUnits", gameplayBannerAdUnits);
  f.Read("desktopVideoAvailable", desktopVideoAvailable);
  f.Read("desktopVideoSeconds", desktopVideoSeconds);
  f.Read("ipLookupEnabled", ipLookupEnabled);
  f.Read("ipLookupAddress", ipLookupAddress);
  f.Read("ipLookupTimeoutSeconds", ipLookupTimeoutSeconds);
  f.Read("holidayAddress", holidayAddress);
  f.Read("holidayTimeoutSeconds", holidayTimeoutSeconds);
  f.Read("lookupMaxReplyBytes", lookupMaxReplyBytes);
  f.Read("chestOverlayPeriodSeconds", chestOverlayPeriodSeconds);
  f.Read("nativeAdPeriodSeconds", nativeAdPeriodSeconds);
  f.Read("chestBarDecayPerSecond", chestBarDecayPerSecond);
  f.Read("chestBarPerTap", chestBarPerTap);
  f.Read("chestBarGoal", chestBarGoal);
  f.Read("chestCloseDelaySeconds", chestCloseDelaySeconds);
  // Bounds: a look-up without a time-out or a timer that fires every frame is no setting.
  desktopVideoSeconds = std::clamp(desktopVideoSeconds, 0.0f, 60.0f);
  ipLookupTimeoutSeconds = std::clamp(ipLookupTimeoutSeconds, 0.1f, 30.0f);
  holidayTimeoutSeconds = std::clamp(holidayTimeoutSeconds, 0.1f, 60.0f);
  lookupMaxReplyBytes = std::clamp(lookupMaxReplyBytes, 256, 1 << 20);
  chestOverlayPeriodSeconds = std::clamp(chestOverlayPeriodSeconds, 1.0f, 3600.0f);
  nativeAdPeriodSeconds = std::clamp(nativeAdPeriodSeconds, 1.0f, 3600.0f);
  chestBarDecayPerSecond = std::clamp(chestBarDecayPerSecond, 0.0f, 10.0f);
  chestBarPerTap = std::clamp(chestBarPerTap, 0.01f, 1.0f);
  chestBarGoal = std::clamp(chestBarGoal, 0.05f, 1.0f);
  chestCloseDelaySeconds = std::clamp(chestCloseDelaySeconds, 0.0f, 10.0f);
}
