// Calendar dates and time spans counted in 100-nanosecond ticks from 0001-01-01 (proleptic
// Gregorian), with the 64-bit binary encoding and text forms that saved profiles carry.
// Nothing here throws: out-of-range arithmetic clamps and logs, parsing returns std::nullopt.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick; NaN gives zero and values past the range clamp (both logged).
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  // Components truncate toward zero, so a negative span has negative components.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const;  // absolute value (MinValue clamps to MaxValue)

  // "[-][d.]hh:mm:ss[.fffffff]": the day part only when at least one day, the fraction only when
  // there is one (always seven digits).
  std::string ToString() const;
  // Accepts "[-]d", "[-][d.]hh:mm" and "[-][d.]hh:mm:ss[.f...]" (1 to 7 fraction digits, hours below
  // 24, minutes and seconds below 60), surrounding white space allowed.
  static std::optional<TimeSpan> Parse(std::string_view text);

  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;  // saturates (logged)
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;  // MinValue, unspecified
  // Ticks outside [MinTicks, MaxTicks] clamp (logged).
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Invalid parts (month 13, 30 February, hour 24, ...) log an error and give MinValue.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(Raw{}, MinTicks, DateTimeKind::Unspecified); }
  static constexpr DateTime MaxValue() { return DateTime(Raw{}, MaxTicks, DateTimeKind::Unspecified); }
  static DateTime UtcNow();
  static DateTime Now();    // local
  static DateTime Today();  // local midnight
  // Replaces the wall clock (UTC ticks); an empty function restores the system clock.
  static void SetClock(std::function<int64_t()> utcTicks);
  // Re-reads the TZ setting (after a test changes it).
  static void RefreshTimeZone();
  // Offset of the system zone from UTC at the given UTC instant.
  static TimeSpan LocalUtcOffsetAt(int64_t utcTicks);

  // .NET-compatible: Utc and Unspecified keep their ticks with the kind in the top two bits; a local
  // time stores its UTC ticks with the local flag, so it reads back as the same instant in the zone
  // of the reader.
  int64_t ToBinary() const;
  // nullopt when the encoded ticks are out of range.
  static std::optional<DateTime> FromBinary(int64_t data);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for an invalid month

  // Additions keep the kind and clamp at the ends of the range (logged).
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

  // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(Raw{}, value.ticks_, kind);
  }

  // Round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" plus "Z" (UTC), "+hh:mm" (local) or nothing.
  std::string ToIsoString() const;
  // ISO 8601: "yyyy-MM-dd" with optional "THH:mm[:ss[.f...]]" and an optional "Z" or "+hh:mm" /
  // "+hhmm" / "+hh". "Z" gives a UTC time, an offset a local time of the same instant, none an
  // unspecified one.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  // Compared by ticks alone, whatever the kinds (as the saved data expects).
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const;

 private:
  struct Raw {};
  constexpr DateTime(Raw, int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  void Civil(int* year, int* month, int* day) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
