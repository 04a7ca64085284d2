// Count-down texts of time spans.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

class TimeSpanExtension {
 public:
  // "HH:MM:SS" with the whole hours of the span (a span of a day or more keeps its days as hours);
  // "00:00:00" unless the span is positive. The others likewise.
  static std::string ToHHMMSS(engine::TimeSpan span);
  static std::string ToHHMM(engine::TimeSpan span);
  static std::string ToMMSS(engine::TimeSpan span);
};
