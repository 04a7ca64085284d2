/*
 * Checks dates and time spans, with their arithmetic, text and binary forms, against values worked
 * out by hand. Ticks are units of 100 ns, counted for a date from the first midnight of year 1. A
 * date also carries a kind (UTC, local or unspecified) that equality ignores, so tests that care
 * compare the kind on its own. Date tests start in a fixed UTC+1 zone, and some switch it midway
 * to show what depends on the zone. The time-span tests need no fixture.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Runs each test in a fixed POSIX zone (no zone database needed).
class DateTimeTest : public testing_support::WorldTest {
 protected:
  // A POSIX offset is what is added to local time to reach UTC, so "-1" lies east of Greenwich and
  // the "+5" used later lies west.
  void SetUp() override { UseZone("XYZ-1"); }  // UTC+1, no daylight saving
  static void UseZone(const char* tz) { testing_support::TestWorld::UseTimeZone(tz); }
};

constexpr int64_t kHour = TimeSpan::TicksPerHour;

TEST_F(DateTimeTest, CalendarPartsMatchTicks) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    int64_t ticks;
    DayOfWeek dow;
    int dayOfYear;
  };
  // The last row stops at 999 ms, and a millisecond is 10,000 ticks, so 9999 more ticks fit before
  // MaxTicks. In the third row, 29 February is day 31 + 29 = 60.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
      {2000, 2, 29, 12, 30, 15, 250, 630874242152500000, DayOfWeek::Tuesday, 60},
      {2026, 12, 26, 10, 15, 30, 0, 639338769300000000, DayOfWeek::Saturday, 360},
      {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9999, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    EXPECT_EQ(t.Ticks(), c.ticks);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.Millisecond(), c.ms);
    EXPECT_EQ(t.DayOfWeek(), c.dow);
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(DateTime(c.ticks).Year(), c.y);
  }
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::MaxTicks);
}

// 2000 is a leap year as a multiple of 400; 1900, a multiple of 100 only, is not. FromParts can
// answer with no value; the constructor cannot, so it yields MinValue, keeps the kind asked for
// and logs an error.
TEST_F(DateTimeTest, InvalidPartsAreRejectedAndLogged) {
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
  EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
  LogCapture capture;
  const DateTime bad(2024, 4, 31, 0, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(bad, DateTime::MinValue());
  EXPECT_EQ(bad.Kind(), DateTimeKind::Utc);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "invalid date"));
}

// The kind sits above the ticks: bit 62 marks UTC, and no flag means unspecified. MaxTicks is
// about 3.16e18, below 2^62 (about 4.61e18), so ticks and flags do not overlap.
TEST_F(DateTimeTest, BinaryEncodingOfUtcAndUnspecifiedKeepsTicksAndKind) {
  const DateTime utc(2024, 5, 1, 13, 4, 9, 0, DateTimeKind::Utc);
  const DateTime plain(2024, 5, 1, 13, 4, 9, 0, DateTimeKind::Unspecified);
  EXPECT_EQ(utc.ToBinary(), static_cast<int64_t>(static_cast<uint64_t>(utc.Ticks()) | (1ull << 62)));
  EXPECT_EQ(plain.ToBinary(), plain.Ticks());
  for (const DateTime& t : {utc, plain, DateTime::MinValue(), DateTime::MaxValue()}) {
    const auto back = DateTime::FromBinary(t.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), t.Ticks());
    EXPECT_EQ(back->Kind(), t.Kind());
  }
}

TEST_F(DateTimeTest, LocalTimeIsStoredAsUtcAndReadInTheReadersZone) {
  const DateTime local(2026, 12, 26, 10, 15, 30, 0, DateTimeKind::Local);  // 09:15:30 UTC
  const int64_t data = local.ToBinary();
  EXPECT_LT(data, 0);  // the local flag is the sign bit
  // The mask strips the two flag bits and leaves the instant in UTC: 10:15:30 less one hour.
  EXPECT_EQ(static_cast<uint64_t>(data) & 0x3FFF'FFFF'FFFF'FFFFull,
            static_cast<uint64_t>(local.Ticks() - kHour));

  const auto same = DateTime::FromBinary(data);
  ASSERT_TRUE(same);
  EXPECT_EQ(*same, local);
  EXPECT_EQ(same->Kind(), DateTimeKind::Local);

  // The stored number holds no zone, so the same data read here is 09:15:30 less 5 hours, 04:15:30
  // local.
  UseZone("ABC+5");  // UTC-5
  const auto elsewhere = DateTime::FromBinary(data);
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->Kind(), DateTimeKind::Local);
  EXPECT_EQ(elsewhere->Hour(), 4);
  EXPECT_EQ(elsewhere->ToUniversalTime(), DateTime(2026, 12, 26, 9, 15, 30));
}

TEST_F(DateTimeTest, LocalTimeNearYearOneWrapsAndReadsBack) {
  // An hour east of UTC, local midnight of year 1 is an instant before the calendar starts.
  const DateTime local(0, DateTimeKind::Local);
  // Ticks 0 less one hour is -36,000,000,000, which cannot be stored as it stands beside the flag
  // bits; the round trip still has to give back 0 and the local kind.
  const auto back = DateTime::FromBinary(local.ToBinary());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), 0);
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, FromBinaryRejectsTicksPastTheCalendar) {
  EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
  EXPECT_FALSE(DateTime::FromBinary(static_cast<int64_t>((1ull << 62) | ((1ull << 62) - 1))));
  // A local value may rightly be stored past MaxTicks by its zone's offset, since the calendar's
  // last hours west of Greenwich are later in UTC. Two days is more than an offset can explain.
  const uint64_t pastEnd = static_cast<uint64_t>(DateTime::MaxTicks + 2 * TimeSpan::TicksPerDay);
  EXPECT_FALSE(DateTime::FromBinary(static_cast<int64_t>((1ull << 63) | pastEnd)));
}

TEST_F(DateTimeTest, ConversionsFollowTheSystemZoneIncludingDaylightSaving) {
  // Five hours behind UTC, but four from the second Sunday of March to the first Sunday of
  // November. So 12:00 UTC is 07:00 in January and 08:00 in July.
  UseZone("EST5EDT,M3.2.0,M11.1.0");
  const DateTime winter(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc);
  const DateTime summer(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(winter.ToLocalTime().Hour(), 7);
  EXPECT_EQ(summer.ToLocalTime().Hour(), 8);
  EXPECT_EQ(summer.ToLocalTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Ticks(), summer.Ticks());
  // Unspecified counts as local one way and as UTC the other.
  const DateTime plain(2024, 7, 15, 12, 0, 0);
  // July noon taken as local is 12 + 4 = 16 in UTC; taken as UTC it is 12 - 4 = 8 local.
  EXPECT_EQ(plain.ToUniversalTime().Hour(), 16);
  EXPECT_EQ(plain.ToLocalTime().Hour(), 8);
  EXPECT_EQ(DateTime::LocalUtcOffsetAt(summer.Ticks()), TimeSpan(-4, 0, 0));
}

TEST_F(DateTimeTest, IsoTextRoundTripsEveryKind) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // The first three rows share one tick count and differ only in the suffix, because ticks hold
  // the clock reading of their own kind. The seven fraction digits are the ticks within the
  // second, here 1234567.
  const Case cases[] = {
      {DateTime(639338769301234567, DateTimeKind::Utc), "2026-12-26T10:15:30.1234567Z"},
      {DateTime(639338769301234567, DateTimeKind::Local), "2026-12-26T10:15:30.1234567+01:00"},
      {DateTime(639338769301234567, DateTimeKind::Unspecified), "2026-12-26T10:15:30.1234567"},
      {DateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToIsoString(), c.text);
    const auto back = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
    EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
  }
  UseZone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(DateTime(2024, 1, 15, 7, 0, 0, 0, DateTimeKind::Local).ToIsoString(),
            "2024-01-15T07:00:00.0000000-05:00");
}

TEST_F(DateTimeTest, IsoParseAcceptsShortFormsAndOffsets) {
  const auto z = DateTime::ParseIso8601("2024-05-01T13:04:09Z");
  ASSERT_TRUE(z);
  EXPECT_EQ(*z, DateTime(2024, 5, 1, 13, 4, 9));
  EXPECT_EQ(z->Kind(), DateTimeKind::Utc);

  // An explicit offset becomes the same instant in the local zone (UTC+1 here).
  const auto offset = DateTime::ParseIso8601("2024-05-01T13:04:09-0230");
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
  EXPECT_EQ(*offset, DateTime(2024, 5, 1, 16, 34, 9));

  const auto dateOnly = DateTime::ParseIso8601("2024-05-01");
  ASSERT_TRUE(dateOnly);
  EXPECT_EQ(*dateOnly, DateTime(2024, 5, 1));
  const auto minutes = DateTime::ParseIso8601(" 2024-05-01T13:04 ");
  ASSERT_TRUE(minutes);
  EXPECT_EQ(*minutes, DateTime(2024, 5, 1, 13, 4, 0));
}

TEST_F(DateTimeTest, IsoParseRejectsMalformedText) {
  // The year 1 text with +01:00 is well formed, but its UTC instant lies an hour before tick 0. It
  // is refused although the zone here would bring the local time back to 0, unlike the binary form
  // above.
  for (const char* text :
       {"", "2024", "2024-5-01", "2024-13-01", "2024-02-30", "2024-05-01T25:00", "2024-05-01T10:00:00Q",
        "2024-05-01T10:00:00+", "2024-05-01T10:00:00.", "2024-05-01T10:00:00Zx", "0001-01-01T00:00:00+01:00",
        "abcd-ef-gh", "2024-05-01T"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
  }
}

TEST_F(DateTimeTest, ClockCanBeReplaced) {
  const DateTime fixed(2026, 12, 26, 10, 0, 0, 0, DateTimeKind::Utc);
  // The clock supplies UTC ticks, and Now and Today convert them: 10:00 UTC reads 11:00. The
  // lambda refers to a local variable, so it must be replaced before the test returns; a failed
  // EXPECT does not skip that reset.
  DateTime::SetClock([&] { return fixed.Ticks(); });
  EXPECT_EQ(DateTime::UtcNow(), fixed);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now().Hour(), 11);
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 26));
  DateTime::SetClock(nullptr);
  EXPECT_GT(DateTime::UtcNow().Year(), 2000);
}

TEST_F(DateTimeTest, ArithmeticAndComparison) {
  const DateTime start(2024, 2, 28, 12, 0, 0, 0, DateTimeKind::Utc);
  // 36 hours from noon on 28 February reach midnight of 1 March, because 2024 has a 29 February.
  const DateTime later = start.AddDays(1.5);
  EXPECT_EQ(later, DateTime(2024, 3, 1, 0, 0, 0));
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(later - start, TimeSpan(1, 12, 0, 0));
  EXPECT_EQ(start.AddSeconds(-0.5).Millisecond(), 500);
  EXPECT_EQ(start.AddTicks(7) - TimeSpan(7), start);
  EXPECT_LT(start, later);
  // Kinds do not take part in comparison.
  EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));

  LogCapture capture;
  // A result beyond either end stops at that end with one error, and so do negative ticks given to
  // the constructor, hence 3.
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime(-5).Ticks(), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

TEST(TimeSpanTest, TextFormRoundTrips) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Days are printed only when not zero, and a fraction takes all seven digits or is left out.
  // MinValue reaches one tick further from zero than MaxValue, so its magnitude does not fit a
  // positive span.
  const Case cases[] = {
      {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
      {TimeSpan(0), "00:00:00"},
      {TimeSpan(1), "00:00:00.0000001"},
      {TimeSpan::FromSeconds(-1.5), "-00:00:01.5000000"},
      {TimeSpan(23, 59, 59), "23:59:59"},
      {-TimeSpan(400, 5, 6, 7, 8), "-400.05:06:07.0080000"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.span.ToString(), c.text);
    const auto back = TimeSpan::Parse(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, c.span) << c.text;
  }
}

TEST(TimeSpanTest, ParseAcceptsLooserForms) {
  struct Case {
    const char* text;
    TimeSpan expected;
  };
  // A lone number is days, two fields are hours and minutes, and the fraction is of a second, so
  // ".5" is 500 ms.
  const Case cases[] = {
      {"5", TimeSpan(5, 0, 0, 0)},         {"01:02", TimeSpan(1, 2, 0)},
      {"1:2:3", TimeSpan(1, 2, 3)},        {" 1.02:03:04.5 ", TimeSpan(1, 2, 3, 4, 500)},
      {"-2.00:00", TimeSpan(-2, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    const auto parsed = TimeSpan::Parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST(TimeSpanTest, ParseRejectsMalformedText) {
  // Hours stop at 23, minutes and seconds at 59, fractions at seven digits. 10675200 days is one
  // more than MaxValue holds.
  for (const char* text :
       {"", "-", "24:00:00", "1.24:00:00", "00:60", "00:00:60", "00:00:00.12345678", "10675200.00:00:00",
        "1.2.3", "00:00:00:00", "abc", "1e3", "1.", "00:00:00.", ":00", "--1"}) {
    EXPECT_FALSE(TimeSpan::Parse(text)) << text;
  }
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  const TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 25000);
  // The parts of a negative span carry the sign too; Duration drops it.
  const TimeSpan negative = -span;
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Duration(), span);
}

// NaN has no nearest value and becomes zero; a number too large goes to the limit on its side. A
// sum past MaxValue stays there instead of wrapping to a negative span. Each of the four logs one
// error.
TEST(TimeSpanTest, BadDoublesAndOverflowClampWithAnError) {
  LogCapture capture;
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(capture.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace engine
