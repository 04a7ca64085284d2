/*
 * Turns a span into whole seconds by integer division, then splits those into zero-padded fields;
 * fractions are cut, so 59.9 seconds shows as 59.
 */
#include "foundation/core/TimeSpanExtension.h"

#include <cstdint>
#include <cstdio>

namespace {

std::int64_t WholeSeconds(engine::TimeSpan span) { return span.Ticks() / engine::TimeSpan::TicksPerSecond; }

// The 02 is a minimum width, so 120 hours prints as "120:00" instead of being cut.
std::string Pair(long long a, long long b) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", a, b);
  return buf;
}

}  // namespace

std::string TimeSpanExtension::ToHHMMSS(engine::TimeSpan span) {
  if (!(span.TotalSeconds() > 0)) return "00:00:00";
  const std::int64_t s = WholeSeconds(span);
  // Total hours: dropping whole days would show a 25-hour countdown as one hour.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return buf;
}

std::string TimeSpanExtension::ToHHMM(engine::TimeSpan span) {
  if (!(span.TotalSeconds() > 0)) return "00:00";
  const std::int64_t s = WholeSeconds(span);
  return Pair(s / 3600, s / 60 % 60);
}

// Whole hours are dropped: 1:05:09 is 3909 seconds, 65 whole minutes, and 65 % 60 gives "05:09".
std::string TimeSpanExtension::ToMMSS(engine::TimeSpan span) {
  if (!(span.TotalSeconds() > 0)) return "00:00";
  const std::int64_t s = WholeSeconds(span);
  return Pair(s / 60 % 60, s % 60);
}
