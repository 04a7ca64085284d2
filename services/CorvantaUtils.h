// The publisher's static helpers: clocks, device identity and the network check. On this platform
// there is no advertising id and nothing to toast.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CorvantaUtils {
 public:
  // Whole seconds and milliseconds from 1970-01-01 00:00 UTC to the UTC clock.
  static int64_t GetUnixTimeSeconds();
  static int64_t GetUnixTimeMilliseconds();
  static bool IsAdvertisingIdInitialized() { return false; }
  static std::string GetAdvertisingId() { return {}; }
  static std::string GetPlatform() { return "Google"; }
  static std::string GetTimeZone() { return {}; }
  static std::string GetDeviceType() { return {}; }
  static std::string GetSystemArchitecture() { return {}; }
  static std::string GetStartNotificationId() { return {}; }
  // True unless the engine reports the internet not reachable.
  static bool isNetworkAvailable();
  static void SendToast(std::string_view /*message*/) {}
};

class PluginsUtils {
 public:
  static std::string GetUserId() { return "userId"; }
};
