/*
 * Turns the engine's UTC tick count into Unix time, and its reachability report into a yes or no.
 */
#include "services/CorvantaUtils.h"

#include "engine/core/DateTime.h"
#include "engine/core/SystemInfo.h"

int64_t CorvantaUtils::GetUnixTimeMilliseconds() {
  return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) /
         engine::TimeSpan::TicksPerMillisecond;
}

int64_t CorvantaUtils::GetUnixTimeSeconds() {
  // Integer division drops the fraction: 1.999 s after the epoch gives 1.
  return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) /
         engine::TimeSpan::TicksPerSecond;
}

bool CorvantaUtils::isNetworkAvailable() {
  return engine::SystemInfo::internetReachability() != engine::NetworkReachability::NotReachable;
}
