/*
 * Checks the values ProfileData keeps in CustomPlayerPrefs: tutorial flags, the list of weapon
 * activations and the date of the last gift. Values are written through its static methods and
 * mostly read again after ReloadStore, which proves that they reached the file without an explicit
 * save. The last test covers how the managers are found once their objects are destroyed.
 */
#include "profile/ProfileData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own, which TEST_F
// takes from the class.
class ProfileDataTest : public ProfileTest {};

TEST_F(ProfileDataTest, TutorialFlagsAreStoredUnderTheTutorialKeys) {
  struct Case {
    ProfileData::Tutorial tutorial;
    const char* key;
  };
  const Case cases[] = {{ProfileData::Tutorial::VSComp, "is_vs_comp_tutorial_finished"},
                        {ProfileData::Tutorial::VSHuman, "is_vs_human_tutorial_finished"},
                        {ProfileData::Tutorial::AppleGame, "is_apple_game_tutorial_finished"}};
  // Each flag is read before it is set, so two tutorials sharing a key would fail at the second
  // one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ProfileData::TutorialKey(c.tutorial), c.key);
    EXPECT_FALSE(ProfileData::IsTutorialFinished(c.tutorial));
    ProfileData::MarkTutorialFinished(c.tutorial);
    EXPECT_TRUE(ProfileData::IsTutorialFinished(c.tutorial));
    EXPECT_EQ(CustomPlayerPrefs::GetInt(c.key), 1);
  }
  ReloadStore();
  EXPECT_TRUE(ProfileData::IsTutorialFinished(ProfileData::Tutorial::VSHuman));
}

TEST_F(ProfileDataTest, WeaponActivationsAreAListStoredOnceEach) {
  ProfileData::AddWeaponActivation(TutorialType::Cat);
  ProfileData::AddWeaponActivation(TutorialType::Disk);
  // The repeated Cat is ignored and the list keeps the order of first activation.
  ProfileData::AddWeaponActivation(TutorialType::Cat);
  ReloadStore();
  EXPECT_EQ(ProfileData::UnlockedActivations(),
            (std::vector<TutorialType>{TutorialType::Cat, TutorialType::Disk}));
  EXPECT_FALSE(CustomPlayerPrefs::GetString(ProfileData::kUnlockedActivationsKey, "").empty());
}

TEST_F(ProfileDataTest, ADamagedActivationListReadsAsNoneAndSaysSo) {
  // Text that cannot be parsed as a list must not stop the game: it reads as empty, and the error
  // names the key.
  CustomPlayerPrefs::SetString(ProfileData::kUnlockedActivationsKey, "{not a list", true);
  engine::LogCapture log;
  EXPECT_TRUE(ProfileData::UnlockedActivations().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Profile value 'unlocked_activations' is no list"));
  ProfileData::AddWeaponActivation(TutorialType::Disk);  // replaces the damaged value
  EXPECT_EQ(ProfileData::UnlockedActivations(), std::vector<TutorialType>{TutorialType::Disk});
}

TEST_F(ProfileDataTest, TheLastGiftDateIsStoredUnderGiftDate) {
  // With no gift taken yet the minimum date is returned, so callers need no separate check for a
  // missing value.
  EXPECT_EQ(ProfileData::LastGiftDate(), engine::DateTime::MinValue());
  const engine::DateTime date(2026, 3, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc);
  ProfileData::SetLastGiftDate(date);
  ReloadStore();
  EXPECT_EQ(ProfileData::LastGiftDate(), date);
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("GiftDate", engine::DateTime::MinValue()), date);
  // The next gift is due exactly one day after the last: 2 March at 08:00 UTC.
  EXPECT_EQ(ProfileData::NextGiftDate(), date.AddDays(1));
}

TEST_F(ProfileDataTest, TheStatisticsAndAchievementsAreFoundUntilTheyAreGone) {
  EXPECT_EQ(StatisticsManager::InstanceIfExist(), stats);
  EXPECT_EQ(MicroachievementsManager::InstanceIfExist(), achievements);
  // Immediate destruction matters, because the lookups below run in the same frame and must give
  // null, not a dead object.
  engine::Object::DestroyImmediate(stats->gameObject());
  engine::Object::DestroyImmediate(achievements->gameObject());
  EXPECT_EQ(StatisticsManager::InstanceIfExist(), nullptr);
  EXPECT_EQ(MicroachievementsManager::InstanceIfExist(), nullptr);
}

}  // namespace
