/*
 * Divides by 1000 until the number is short enough, then prints it with the suffix for the number
 * of divisions made.
 */
#include "foundation/core/FloatExtension.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string FloatExtension::GetShortNumberValue(float value) {
  if (!std::isfinite(value)) return "0";
  static const char* const kSuffixes[] = {"", "K", "M", "B", "T"};
  constexpr int kLast = 4;
  double v = value;
  int c = 0;
  while (v >= 1000 && c < kLast) {
    v /= 1000;
    ++c;
  }
  char buf[64];
  if (c == 0) {
    // Below 1000 the fraction is dropped, not rounded: 999.9 gives "999".
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::floor(v)));
    return buf;
  }
  // One decimal up to 99, none above: 12345 gives "12.3K".
  std::snprintf(buf, sizeof buf, v > 99 ? "%.0f" : "%.1f", v);
  // 999.6K is shown as 1.0M rather than 1000K.
  if (std::atof(buf) >= 1000 && c < kLast) {
    v /= 1000;
    ++c;
    std::snprintf(buf, sizeof buf, "%.1f", v);
  }
  return std::string(buf) + kSuffixes[c];
}
