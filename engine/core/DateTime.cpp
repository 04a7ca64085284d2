/*
 * Does the arithmetic, time zone conversion and text and binary forms of TimeSpan and DateTime,
 * both held as a count of 100 ns ticks. Dates count from 0001-01-01 and carry a kind (UTC, local
 * or unspecified). Arithmetic that leaves the range is logged and clamped, while parsing gives
 * nullopt for input it refuses. Conversions between local time and UTC rest on two helpers that
 * ask the system for the zone's offset. UtcNow() is the one reader of the clock, so a clock set
 * with SetClock() also drives Now() and Today().
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Layout of the binary form: the low 62 bits hold the ticks and the top two bits the kind.
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ull;
constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
// 2^62, one more than the mask can hold. A negative tick count is stored by adding it.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
// Days from 0001-01-01, where ticks start, to 1970-01-01, where the civil day helpers start.
constexpr int64_t kDaysTo1970 = 719'162;

// Rounds down where C++ division rounds towards zero. One tick before 1970 must fall in second -1,
// not in second 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days from 1970-01-01 (proleptic Gregorian), after H. Hinnant's civil calendar algorithms.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years run from March here, which puts the leap day at the very end; January and February count
  // with the year before.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0. The 153/5 step follows the pattern of 30 and 31 day
  // months: 1 March gives 0 and 1 January gives 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
  // 1970-01-01 the first two terms come to 719468, so the result is 0.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil(): day 0 gives era 4, year 369 of it and day 306, which is
// 1970-01-01.
void CivilFromDays(int64_t z, int* year, int* month, int* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
  // spill into the next year. The result stays within 0 to 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  *month = m;
  *day = d;
}

int64_t ClampTicks(int64_t ticks, const char* what) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
    Log::Error("DateTime: ", what, " out of range (", ticks, " ticks); clamped");
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : DateTime::MaxTicks;
  }
  return ticks;
}

int64_t DoubleToTicks(double value, double scale, const char* what) {
  if (std::isnan(value)) {
    Log::Error(what, ": not a number; using 0");
    return 0;
  }
  // Rounds to the nearest tick, halves away from zero. The range is tested before the cast because
  // converting a double that does not fit is undefined.
  const double ticks = std::round(value * scale);
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) {
    Log::Error(what, ": ", value, " is out of range; clamped");
    return ticks < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return static_cast<int64_t>(ticks);
}

std::mutex g_clockMutex;
std::function<int64_t()> g_clock;

// Offset of local time in the system zone at a UTC instant, to the second.
int64_t OffsetTicksAtUtc(int64_t utcTicks) {
  // Rounded down, so that instants before 1970 fall in the right second.
  const int64_t seconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A time the system can't convert counts as having no offset.
  if (localtime_r(&t, &local) == nullptr) return 0;
  // timegm reads the local fields as if they were UTC, so the difference is the offset. At 12:00
  // UTC in a zone two hours ahead, the fields say 14:00 and the result is 7200 seconds.
  const std::time_t asUtc = timegm(&local);
  return static_cast<int64_t>(asUtc - t) * TimeSpan::TicksPerSecond;
}

// Offset that applies to a local wall-clock reading: the offset o with offset(local - o) == o.
// In a skipped hour no such o exists and the first guess is used.
int64_t OffsetTicksAtLocal(int64_t localTicks) {
  // The first guess reads the local time as if it were UTC and may land on the wrong side of a
  // clock change. Take a zone going from +1 to +2 at 01:00 UTC: for local 01:30 the guess is +2,
  // the second look (23:30 UTC) gives +1, and the third (00:30 UTC) confirms +1. For the skipped
  // 02:30 the looks give +2, +1, +2, so +2 is used.
  const int64_t first = OffsetTicksAtUtc(localTicks);
  const int64_t second = OffsetTicksAtUtc(localTicks - first);
  if (second == first) return first;
  const int64_t third = OffsetTicksAtUtc(localTicks - second);
  return third == second ? second : first;
}

// Reads exactly `count` digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, int count, int* out) {
  if (pos + static_cast<size_t>(count) > text.size()) return false;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Moved on success alone; after a failure both the position and the output are as before.
  pos += static_cast<size_t>(count);
  *out = value;
  return true;
}

// Reads 1 to `maxDigits` fraction digits as ticks (seven digits = one tick each); later digits are
// accepted and dropped.
bool ReadFraction(std::string_view text, size_t& pos, int maxDigits, int64_t* ticks) {
  int64_t value = 0;
  int digits = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // Digits past the seventh are counted but not added, so a long run can't overflow the value.
    if (digits < 7) value = value * 10 + (text[pos] - '0');
    ++digits;
    ++pos;
  }
  if (digits == 0 || digits > maxDigits) return false;
  // Fills up to seven places: "5" becomes 5000000 ticks, half a second.
  for (int i = std::min(digits, 7); i < 7; ++i) value *= 10;
  *ticks = value;
  return true;
}

// Reads one or two digits.
bool ReadOneOrTwoDigits(std::string_view text, size_t& pos, int* out) {
  if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
  int value = text[pos++] - '0';
  // A third digit is left unread, and the caller then refuses it as a missing separator.
  if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') value = value * 10 + (text[pos++] - '0');
  *out = value;
  return true;
}

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

void AppendPadded(std::string& out, uint64_t value, int width) {
  std::string digits = std::to_string(value);
  // A number wider than the field is written in full, never cut.
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Every part fits in int64 milliseconds; only the final ticks can overflow.
  const int64_t ms = ((static_cast<int64_t>(days) * 24 * 3600 + static_cast<int64_t>(hours) * 3600 +
                       static_cast<int64_t>(minutes) * 60 + seconds) *
                      1000) +
                     milliseconds;
  // Milliseconds times 10000 overflows beyond about 10.6 million days, which an int count of days
  // can reach.
  if (__builtin_mul_overflow(ms, TicksPerMillisecond, &ticks_)) {
    Log::Error("TimeSpan: too long; clamped");
    ticks_ = ms < 0 ? INT64_MIN : INT64_MAX;
  }
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
  return TimeSpan(DoubleToTicks(value, TicksPerMillisecond, "TimeSpan::FromMilliseconds"));
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return TimeSpan(DoubleToTicks(value, TicksPerSecond, "TimeSpan::FromSeconds"));
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return TimeSpan(DoubleToTicks(value, TicksPerMinute, "TimeSpan::FromMinutes"));
}
TimeSpan TimeSpan::FromHours(double value) {
  return TimeSpan(DoubleToTicks(value, TicksPerHour, "TimeSpan::FromHours"));
}
TimeSpan TimeSpan::FromDays(double value) {
  return TimeSpan(DoubleToTicks(value, TicksPerDay, "TimeSpan::FromDays"));
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
  // The minimum has no positive counterpart in 64 bits. Duration() comes through here too, so it
  // gives the maximum for that span.
  if (ticks_ == INT64_MIN) {
    Log::Error("TimeSpan: negating the minimum span; clamped");
    return MaxValue();
  }
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
    Log::Error("TimeSpan: sum out of range; clamped");
    // A sum overflows only when both operands have the same sign, so the sign of one tells which
    // end was passed.
    return other.ticks_ < 0 ? MinValue() : MaxValue();
  }
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t diff = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &diff)) {
    Log::Error("TimeSpan: difference out of range; clamped");
    // A difference overflows only when the signs differ, so taking away a positive span can only
    // pass the minimum.
    return other.ticks_ > 0 ? MinValue() : MaxValue();
  }
  return TimeSpan(diff);
}

// Writes [-][days.]hh:mm:ss[.fraction], leaving out days and fraction when they are zero. One day,
// 2 h, 3 min and 4.5 s gives 1.02:03:04.5000000.
std::string TimeSpan::ToString() const {
  // Unsigned magnitude so that MinValue prints too.
  const uint64_t magnitude =
      ticks_ < 0 ? static_cast<uint64_t>(-(ticks_ + 1)) + 1u : static_cast<uint64_t>(ticks_);
  const uint64_t days = magnitude / TicksPerDay;
  const uint64_t rest = magnitude % TicksPerDay;
  std::string out;
  if (ticks_ < 0) out += '-';
  if (days > 0) {
    out += std::to_string(days);
    out += '.';
  }
  AppendPadded(out, rest / TicksPerHour, 2);
  out += ':';
  AppendPadded(out, rest / TicksPerMinute % 60, 2);
  out += ':';
  AppendPadded(out, rest / TicksPerSecond % 60, 2);
  const uint64_t fraction = rest % TicksPerSecond;
  if (fraction != 0) {
    out += '.';
    AppendPadded(out, fraction, 7);
  }
  return out;
}

// "3" means three days, "4:05" four hours and five minutes, and "3.04:05:06.5" has every part.
// Once hours are given, minutes must follow, so "1.5" is refused.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  text = Trim(text);
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  // Leading number: days (followed by '.' or the end) or hours (followed by ':').
  uint64_t first = 0;
  const size_t firstStart = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    first = first * 10 + static_cast<uint64_t>(text[pos] - '0');
    if (first > 99'999'999) return std::nullopt;
    ++pos;
  }
  if (pos == firstStart) return std::nullopt;
  uint64_t days = 0;
  uint64_t hours = 0;
  uint64_t minutes = 0;
  uint64_t seconds = 0;
  int64_t fraction = 0;
  if (pos == text.size()) {
    days = first;
  } else {
    if (text[pos] == '.') {
      days = first;
      ++pos;
      const size_t hourStart = pos;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        hours = hours * 10 + static_cast<uint64_t>(text[pos] - '0');
        if (hours > 99) return std::nullopt;
        ++pos;
      }
      if (pos == hourStart) return std::nullopt;
    } else {
      hours = first;
    }
    // Hours stop at 23 even without days in front: "25:00" is refused and has to be written
    // "1.01:00".
    if (hours > 23 || pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;
    int value = 0;
    if (!ReadOneOrTwoDigits(text, pos, &value) || value > 59) return std::nullopt;
    minutes = static_cast<uint64_t>(value);
    if (pos < text.size()) {
      if (text[pos] != ':') return std::nullopt;
      ++pos;
      if (!ReadOneOrTwoDigits(text, pos, &value) || value > 59) return std::nullopt;
      seconds = static_cast<uint64_t>(value);
      if (pos < text.size()) {
        if (text[pos] != '.') return std::nullopt;
        ++pos;
        if (!ReadFraction(text, pos, 7, &fraction)) return std::nullopt;
      }
    }
    if (pos != text.size()) return std::nullopt;
  }
  const uint64_t magnitude = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                             seconds * TicksPerSecond + static_cast<uint64_t>(fraction);
  if (!negative && magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  // The negative side reaches one tick further, so the text of the minimum span can be read back.
  if (negative && magnitude > static_cast<uint64_t>(INT64_MAX) + 1u) return std::nullopt;
  // Negated while still unsigned, because the magnitude of the minimum span does not fit in
  // int64_t.
  if (negative) return TimeSpan(static_cast<int64_t>(0u - magnitude));
  return TimeSpan(static_cast<int64_t>(magnitude));
}

// ---- DateTime ----

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks, "ticks")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
  if (auto value = FromParts(year, month, day, hour, minute, second, millisecond, kind)) {
    *this = *value;
  } else {
    Log::Error("DateTime: invalid date ", year, "-", month, "-", day, " ", hour, ":", minute, ":", second,
               ".", millisecond, "; using the minimum date");
    // The kind asked for is kept even though the date falls back to the minimum.
    kind_ = kind;
  }
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  // Second 60 is refused, so a leap second can't be built here or read by ParseIso8601().
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  // Makes 0001-01-01 day 0: the civil count gives -719162 for it.
  const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
  const int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                        millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(Raw{}, ticks, kind);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void DateTime::SetClock(std::function<int64_t()> utcTicks) {
  // The clock may be replaced while another thread is in UtcNow(). An empty function brings the
  // system clock back.
  std::lock_guard lock(g_clockMutex);
  g_clock = std::move(utcTicks);
}

// localtime_r need not notice a changed TZ by itself; tzset makes the C library read it again.
void DateTime::RefreshTimeZone() { tzset(); }

TimeSpan DateTime::LocalUtcOffsetAt(int64_t utcTicks) { return TimeSpan(OffsetTicksAtUtc(utcTicks)); }

DateTime DateTime::UtcNow() {
  {
    // The clock function runs with the lock held, so it must not call UtcNow(), Now() or
    // SetClock() itself.
    std::lock_guard lock(g_clockMutex);
    if (g_clock) return DateTime(g_clock(), DateTimeKind::Utc);
  }
  using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
  // The system clock counts from 1970, so the ticks from year 1 up to then are added.
  return DateTime(sinceEpoch.count() + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int64_t DateTime::ToBinary() const {
  if (kind_ == DateTimeKind::Local) {
    // A local time is stored as its UTC instant, so reading it in another zone gives the same
    // moment in that zone's time.
    int64_t stored = ticks_ - OffsetTicksAtLocal(ticks_);
    // In a zone one hour ahead, 00:30 on 0001-01-01 is half an hour before the calendar starts.
    // Adding 2^62 makes the negative count fit the 62 bits, and FromBinary() knows it by its place
    // in the last day below that limit.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalFlag);
  }
  const uint64_t flag = kind_ == DateTimeKind::Utc ? kUtcFlag : 0u;
  // An unspecified time sets no flag, so its binary form is just its ticks.
  return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | flag);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
  const uint64_t bits = static_cast<uint64_t>(data);
  if ((bits & kLocalFlag) != 0) {
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // A UTC instant just before year 1 (a local time in a zone east of UTC) wrapped round.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    int64_t offset = 0;
    // An instant outside the calendar takes the offset that applies at the nearest end.
    if (ticks < MinTicks) {
      offset = OffsetTicksAtLocal(MinTicks);
    } else if (ticks > MaxTicks) {
      offset = OffsetTicksAtLocal(MaxTicks);
    } else {
      offset = OffsetTicksAtUtc(ticks);
    }
    ticks += offset;
    // Still before year 1 when the reading zone is less far ahead than the writing one. The time
    // of day is kept and moved into the first day: 00:30 written at +2 and read at +1 becomes
    // 23:30.
    if (ticks < 0) ticks += TimeSpan::TicksPerDay;
    if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
    return DateTime(Raw{}, ticks, DateTimeKind::Local);
  }
  const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  // The mask has removed the sign bit, so the upper end is the one to check.
  if (ticks > MaxTicks) return std::nullopt;
  return DateTime(Raw{}, ticks, (bits & kUtcFlag) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

void DateTime::Civil(int* year, int* month, int* day) const {
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return d;
}

int DateTime::DayOfYear() const {
  int y, m, d;
  Civil(&y, &m, &d);
  // 1 March gives 60, or 61 in a leap year.
  return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(Raw{}, ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, ticks, &sum) || sum < MinTicks || sum > MaxTicks) {
    Log::Error("DateTime: adding ", ticks, " ticks leaves the calendar range; clamped");
    // The start lies within the calendar, so the sign of what is added tells which end was passed.
    return DateTime(Raw{}, ticks < 0 ? MinTicks : MaxTicks, kind_);
  }
  return DateTime(Raw{}, sum, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerMillisecond, "DateTime::AddMilliseconds"));
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerSecond, "DateTime::AddSeconds"));
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerMinute, "DateTime::AddMinutes"));
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerHour, "DateTime::AddHours"));
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerDay, "DateTime::AddDays"));
}

DateTime DateTime::operator-(TimeSpan span) const {
  // The minimum can't be negated. INT64_MAX overshoots the calendar from any date, so AddTicks()
  // logs and clamps to the last date, as the true result would.
  if (span.Ticks() == INT64_MIN) return AddTicks(INT64_MAX);
  return AddTicks(-span.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // An unspecified time is taken as local here, whereas ToLocalTime() takes it as UTC. The result
  // is clamped without a log entry.
  const int64_t utc = ticks_ - OffsetTicksAtLocal(ticks_);
  return DateTime(Raw{}, utc < MinTicks ? MinTicks : (utc > MaxTicks ? MaxTicks : utc), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t local = ticks_ + OffsetTicksAtUtc(ticks_);
  return DateTime(Raw{}, local < MinTicks ? MinTicks : (local > MaxTicks ? MaxTicks : local),
                  DateTimeKind::Local);
}

std::string DateTime::ToIsoString() const {
  int y, m, d;
  Civil(&y, &m, &d);
  std::string out;
  // The longest form, with a local offset: 27 characters up to the fraction and 6 for "+01:00".
  out.reserve(33);
  AppendPadded(out, static_cast<uint64_t>(y), 4);
  out += '-';
  AppendPadded(out, static_cast<uint64_t>(m), 2);
  out += '-';
  AppendPadded(out, static_cast<uint64_t>(d), 2);
  out += 'T';
  AppendPadded(out, static_cast<uint64_t>(Hour()), 2);
  out += ':';
  AppendPadded(out, static_cast<uint64_t>(Minute()), 2);
  out += ':';
  AppendPadded(out, static_cast<uint64_t>(Second()), 2);
  out += '.';
  AppendPadded(out, static_cast<uint64_t>(ticks_ % TimeSpan::TicksPerSecond), 7);
  if (kind_ == DateTimeKind::Utc) {
    out += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // The sign is written apart and the digits come from the magnitude: -330 minutes gives -05:30.
    // Seconds in an offset are dropped.
    const int64_t offsetMinutes = OffsetTicksAtLocal(ticks_) / TimeSpan::TicksPerMinute;
    out += offsetMinutes < 0 ? '-' : '+';
    const uint64_t magnitude = static_cast<uint64_t>(offsetMinutes < 0 ? -offsetMinutes : offsetMinutes);
    AppendPadded(out, magnitude / 60, 2);
    out += ':';
    AppendPadded(out, magnitude % 60, 2);
  }
  return out;
}

// Needs a full date; the time and the zone are optional. Without a zone the result is unspecified,
// with Z it is UTC, and with a numeric offset it is converted to local time.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  text = Trim(text);
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  if (!ReadDigits(text, pos, 4, &year) || pos >= text.size() || text[pos++] != '-') return std::nullopt;
  if (!ReadDigits(text, pos, 2, &month) || pos >= text.size() || text[pos++] != '-') return std::nullopt;
  if (!ReadDigits(text, pos, 2, &day)) return std::nullopt;
  // Once this separator is read, hours and minutes must follow; seconds and their fraction may be
  // left out.
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
    ++pos;
    if (!ReadDigits(text, pos, 2, &hour) || pos >= text.size() || text[pos++] != ':') return std::nullopt;
    if (!ReadDigits(text, pos, 2, &minute)) return std::nullopt;
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ReadDigits(text, pos, 2, &second)) return std::nullopt;
      if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        if (!ReadFraction(text, pos, 20, &fraction)) return std::nullopt;
      }
    }
  }
  // Checks the ranges, including the length of the month. The fraction is added as ticks below,
  // since whole milliseconds would lose its last four digits.
  auto parts = FromParts(year, month, day, hour, minute, second, 0);
  if (!parts) return std::nullopt;
  const int64_t ticks = parts->ticks_ + fraction;
  if (pos == text.size()) return DateTime(Raw{}, ticks, DateTimeKind::Unspecified);
  if ((text[pos] == 'Z' || text[pos] == 'z') && pos + 1 == text.size()) {
    return DateTime(Raw{}, ticks, DateTimeKind::Utc);
  }
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  const bool negative = text[pos++] == '-';
  int offsetHours = 0, offsetMinutes = 0;
  if (!ReadDigits(text, pos, 2, &offsetHours)) return std::nullopt;
  if (pos < text.size()) {
    // The colon is optional, so "+01:30", "+0130" and "+01" are all read.
    if (text[pos] == ':') ++pos;
    if (!ReadDigits(text, pos, 2, &offsetMinutes)) return std::nullopt;
  }
  if (pos != text.size() || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
  int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
  if (negative) offset = -offset;
  // The offset is how far local time is ahead, so it is subtracted: 12:00+02:00 is 10:00 UTC. The
  // written offset itself is not kept.
  const int64_t utc = ticks - offset;
  if (utc < MinTicks || utc > MaxTicks) return std::nullopt;
  return DateTime(Raw{}, utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace engine
