// Count-down texts of time spans.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

class TimeSpanExtension {
 public:
  // "HH:MM:SS" and "HH:MM" count the span's total whole hours, so a countdown of a day or more
  // keeps its days ("25:03:04"; at least two digits, more past 99 hours). "MM:SS" shows the
  // minutes within the hour. A span that is not positive (an elapsed countdown) shows zeros.
  static std::string ToHHMMSS(engine::TimeSpan span);
  static std::string ToHHMM(engine::TimeSpan span);
  static std::string ToMMSS(engine::TimeSpan span);
};
