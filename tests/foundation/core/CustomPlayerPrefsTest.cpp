/*
 * Writes values through the static CustomPlayerPrefs calls and reads them back in two ways:
 * through the same calls, which show what the running game sees, and through a second store loaded
 * from the same file, which shows what has reached the disk. A plain set changes only the first
 * view; a save, asked for or implied by a delete, brings the second level with it. Booleans and
 * dates have no storage form of their own: they go through the int and string entries, so the
 * tests also write those entries directly to see how odd contents are read.
 */
#include "foundation/core/CustomPlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "support/TestWorld.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// A store backed by a file of its own, and a fixed zone (UTC+1) for local times.
class CustomPlayerPrefsTest : public testing_support::WorldTest {
 protected:
  // The sign follows the POSIX form, where the offset is what must be added to local time to get
  // UTC, so -1 lies one hour ahead. No daylight saving rule is given, so the July date below has
  // the same offset as a winter one.
  void SetUp() override { world.UseTimeZone("XYZ-1"); }
  // What a fresh launch would read from the disk.
  engine::PreferencesStore OnDisk() const {
    // A new store for each call, so nothing held in memory by the running one or by an earlier
    // call can hide a missing write.
    engine::PreferencesStore store(world.storeFile());
    store.Load();
    return store;
  }
};

TEST_F(CustomPlayerPrefsTest, BoolIsStoredAsOneOrZeroAndReadsTrueOnlyForOne) {
  CustomPlayerPrefs::SetBool("x", true);
  EXPECT_EQ(CustomPlayerPrefs::GetInt("x"), 1);
  EXPECT_TRUE(CustomPlayerPrefs::GetBool("x"));
  CustomPlayerPrefs::SetBool("x", false);
  EXPECT_EQ(CustomPlayerPrefs::GetInt("x"), 0);
  // The test is for equality with 1, not for non-zero: 2 and -1 both read as false.
  const std::pair<int, bool> stored[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (auto [value, expected] : stored) {
    CustomPlayerPrefs::SetInt("x", value);
    EXPECT_EQ(CustomPlayerPrefs::GetBool("x"), expected) << value;
  }
  EXPECT_FALSE(CustomPlayerPrefs::GetBool("missing"));
}

TEST_F(CustomPlayerPrefsTest, IntFloatStringRoundTripWithDefaults) {
  CustomPlayerPrefs::SetInt("i", -42);
  CustomPlayerPrefs::SetFloat("f", 2.5f);
  CustomPlayerPrefs::SetString("s", "hello");
  EXPECT_EQ(CustomPlayerPrefs::GetInt("i"), -42);
  EXPECT_FLOAT_EQ(CustomPlayerPrefs::GetFloat("f"), 2.5f);
  EXPECT_EQ(CustomPlayerPrefs::GetString("s"), "hello");

  EXPECT_EQ(CustomPlayerPrefs::GetInt("none"), 0);
  EXPECT_EQ(CustomPlayerPrefs::GetInt("none", 7), 7);
  EXPECT_FLOAT_EQ(CustomPlayerPrefs::GetFloat("none"), 0.0f);
  EXPECT_FLOAT_EQ(CustomPlayerPrefs::GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(CustomPlayerPrefs::GetString("none"), "");
  EXPECT_EQ(CustomPlayerPrefs::GetString("none", "dflt"), "dflt");
  EXPECT_TRUE(CustomPlayerPrefs::HasKey("i"));
  // Reading "none" with a default above did not store that default.
  EXPECT_FALSE(CustomPlayerPrefs::HasKey("none"));
}

TEST_F(CustomPlayerPrefsTest, DateTimesOfEachKindRoundTrip) {
  const DateTime utc(2024, 3, 5, 10, 20, 30, 0, DateTimeKind::Utc);
  const DateTime unspecified(2023, 12, 31, 23, 59, 59, 0, DateTimeKind::Unspecified);
  const DateTime local(2024, 7, 1, 8, 0, 0, 0, DateTimeKind::Local);
  // Far from the three stored dates, so a read that fell back would show up in the ticks.
  const DateTime fallback(2000, 1, 1);

  CustomPlayerPrefs::SetDateTime("utc", utc);
  CustomPlayerPrefs::SetDateTime("unspecified", unspecified);
  CustomPlayerPrefs::SetDateTime("local", local);

  // The text is the decimal form of ToBinary, a single number that carries the kind together with
  // the ticks.
  EXPECT_EQ(CustomPlayerPrefs::GetString("utc"), std::to_string(utc.ToBinary()));
  const DateTime readUtc = CustomPlayerPrefs::GetDateTime("utc", fallback);
  EXPECT_EQ(readUtc.Ticks(), utc.Ticks());
  EXPECT_EQ(readUtc.Kind(), DateTimeKind::Utc);

  const DateTime readUnspecified = CustomPlayerPrefs::GetDateTime("unspecified", fallback);
  EXPECT_EQ(readUnspecified.Ticks(), unspecified.Ticks());
  EXPECT_EQ(readUnspecified.Kind(), DateTimeKind::Unspecified);

  // A local time is written as its UTC instant with the local flag: a negative number.
  EXPECT_EQ(CustomPlayerPrefs::GetString("local").front(), '-');
  const DateTime readLocal = CustomPlayerPrefs::GetDateTime("local", fallback);
  EXPECT_EQ(readLocal.Kind(), DateTimeKind::Local);
  // 08:00 local is stored as 07:00 UTC and comes back as 08:00 because the zone is the same at the
  // write and the read.
  EXPECT_EQ(readLocal.Ticks(), local.Ticks());
  EXPECT_EQ(readLocal.ToUniversalTime().Ticks(), local.ToUniversalTime().Ticks());
}

TEST_F(CustomPlayerPrefsTest, DateTimeDefaultsForMissingEmptyAndForeignTexts) {
  const DateTime fallback(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("never", fallback), fallback);
  CustomPlayerPrefs::SetString("empty", "");
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("empty", fallback), fallback);

  // Opened after the missing and empty reads, so the count below covers only the four texts that
  // cannot be parsed.
  engine::LogCapture log;
  // The last: a damaged profile's huge value, quoted in the log by a short prefix only.
  const std::string huge = "7" + std::string(30000, 'x');
  // No number at all, a number with trailing letters, one too large for 64 bits, and the huge one.
  // The second shows that a valid leading part is not enough.
  for (const std::string& text :
       {std::string("yesterday"), std::string("12abc"), std::string("99999999999999999999999"), huge}) {
    CustomPlayerPrefs::SetString("bad", text);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("bad", fallback), fallback) << text.substr(0, 40);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  // An ASSERT, since back() on an empty list is undefined.
  ASSERT_FALSE(log.entries().empty());
  const std::string& last = log.entries().back().text;
  EXPECT_LT(last.size(), 200u);
  // The message gives the full length instead of the text: the digit 7 and 30000 letters make
  // 30001.
  EXPECT_NE(last.find("30001 characters"), std::string::npos) << last;
}

TEST_F(CustomPlayerPrefsTest, WritesReachTheDiskOnlyAtASave) {
  CustomPlayerPrefs::SetInt("later", 1);
  EXPECT_EQ(CustomPlayerPrefs::GetInt("later"), 1);  // visible at once
  EXPECT_FALSE(OnDisk().HasKey("later"));
  // The third argument saves after the write. The save covers the whole store, so the pending
  // "later" reaches the disk together with "now".
  CustomPlayerPrefs::SetInt("now", 2, true);
  EXPECT_EQ(OnDisk().GetInt("later"), 1);
  EXPECT_EQ(OnDisk().GetInt("now"), 2);

  CustomPlayerPrefs::SetString("s", "v");
  CustomPlayerPrefs::Save();
  EXPECT_EQ(OnDisk().GetString("s"), "v");
}

TEST_F(CustomPlayerPrefsTest, DeleteKeyAndDeleteAllAlwaysSave) {
  // Saved at once, so its absence from the disk further down can only come from the delete.
  CustomPlayerPrefs::SetInt("a", 1, true);
  // The pending value is the witness: it can reach the file only if the delete that follows saves.
  CustomPlayerPrefs::SetInt("b", 2);  // not yet saved
  CustomPlayerPrefs::DeleteKey("missing");
  EXPECT_EQ(OnDisk().GetInt("b"), 2);  // deleting a missing key still saved
  CustomPlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(OnDisk().HasKey("a"));
  CustomPlayerPrefs::DeleteAll();
  EXPECT_EQ(OnDisk().size(), 0u);
  EXPECT_FALSE(CustomPlayerPrefs::HasKey("b"));
}

}  // namespace
