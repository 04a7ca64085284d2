/*
 * Checks when local notifications fire and which switches hold them back. NotifyManager works out
 * a fire date per rule (daily, daily gift, first win of the day, free chest), moves dates that are
 * too close, and hands them to the notification layer, which here only records them.
 * UpdateNotifications cancels what is pending and schedules the rules anew in a fixed order;
 * turning the main switch on and a change of the wins count lead there too. The clock stands still
 * unless a test moves it, so dates can be compared exactly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "profile/NotifyManager.h"

using engine::DateTime;

namespace {

// The profile scene with a NotifyManager, a recording notification layer and a fixed zone (UTC+3),
// so local wall-clock times differ from the clock's UTC ticks.
class NotifyManagerTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // In POSIX zone strings the sign is reversed, so -3 means three hours ahead of UTC. Noon local
    // time below is 09:00 on the test clock.
    world.UseTimeZone("XYZ-3");
    notify = engine::GameObject::Create("NotifyManager")->AddComponent<NotifyManager>();
    SetLocalNow(2026, 3, 10, 12, 0);
  }

  // Takes wall-clock time and converts it, because the test clock is set in UTC ticks.
  void SetLocalNow(int year, int month, int day, int hour, int minute) {
    world.SetNow(DateTime(year, month, day, hour, minute).ToUniversalTime().Ticks());
  }
  // Counts from the clock at the time of the call, so expectations follow a clock that a test has
  // moved.
  static DateTime InMinutes(double minutes) { return DateTime::Now().AddMinutes(minutes); }

  // Must be declared before the override that refers to it: members are destroyed in reverse
  // order, so the override goes first and never outlives its layer.
  engine::DesktopLocalNotifications layer;
  engine::ServiceSlot<engine::LocalNotifications>::Override installed =
      engine::LocalNotifications::Install(layer);
  NotifyManager* notify = nullptr;
};

TEST_F(NotifyManagerTest, FreshProfileSwitches) {
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(NotifyManager::LOCAL_NOTIFICATIONS_ENABLE_KEY));
  // With no key stored the main switch reads as on, while the other switches read as off.
  EXPECT_TRUE(NotifyManager::IsLocalNotificationsEnable());
  EXPECT_FALSE(NotifyManager::IsNotificationsRegistered());
  EXPECT_FALSE(NotifyManager::IsDailyGiftNotificationEnabled());
  EXPECT_FALSE(notify->IsFreeChestNotificationEnabled());
}

// The check is for nonzero, not for 1, so stored values such as 2 or -1 also read as on.
TEST_F(NotifyManagerTest, PlainSwitchesReadAnyNonZeroAsOn) {
  struct Case {
    int stored;
    bool on;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}}) {
    engine::PlayerPrefs::SetInt(NotifyManager::LOCAL_NOTIFICATIONS_ENABLE_KEY, c.stored);
    engine::PlayerPrefs::SetInt(NotifyManager::REGISTERED_KEY, c.stored);
    EXPECT_EQ(NotifyManager::IsLocalNotificationsEnable(), c.on) << c.stored;
    EXPECT_EQ(NotifyManager::IsNotificationsRegistered(), c.on) << c.stored;
  }
}

TEST_F(NotifyManagerTest, SwitchingOffStoresZeroUnsavedRaisesTheEventAndCancels) {
  std::vector<bool> raised;
  engine::Subscription listening =
      NotifyManager::OnLocalNotificationsEnabled.Add([&](bool v) { raised.push_back(v); });

  // Setting the value it already has must not write the key. Otherwise the default of a fresh
  // profile would turn into a stored choice.
  notify->set_IsLocalNotificationsEnable(true);  // already on: nothing happens
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(NotifyManager::LOCAL_NOTIFICATIONS_ENABLE_KEY));
  EXPECT_EQ(layer.cancellations(), 0);

  notify->set_IsLocalNotificationsEnable(false);
  EXPECT_EQ(raised, std::vector<bool>{false});
  // The fallback of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(NotifyManager::LOCAL_NOTIFICATIONS_ENABLE_KEY, -1), 0);
  EXPECT_EQ(layer.cancellations(), 1);
  EXPECT_TRUE(layer.scheduled().empty());

  notify->set_IsLocalNotificationsEnable(false);
  EXPECT_EQ(raised.size(), 1u);

  // Turning it back on schedules at once, without a separate UpdateNotifications call.
  notify->set_IsLocalNotificationsEnable(true);
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(NotifyManager::LOCAL_NOTIFICATIONS_ENABLE_KEY, -1), 1);
  EXPECT_FALSE(layer.pending().empty());

  // Plain store writes wait for the next save.
  ReloadStore();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(NotifyManager::LOCAL_NOTIFICATIONS_ENABLE_KEY));
}

TEST_F(NotifyManagerTest, RegistrationIsAStoredFlagOnly) {
  // TryToRegisterForLocalNotifications only sets the flag and never reaches the layer;
  // RegisterForLocalNotifications at the end does. The flag is not saved, so it is gone after the
  // reload.
  notify->TryToRegisterForLocalNotifications();
  EXPECT_TRUE(NotifyManager::IsNotificationsRegistered());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(NotifyManager::REGISTERED_KEY), 1);
  EXPECT_EQ(layer.registrations(), 0);
  notify->TryToRegisterForLocalNotifications();
  EXPECT_EQ(layer.registrations(), 0);
  ReloadStore();
  EXPECT_FALSE(NotifyManager::IsNotificationsRegistered());

  notify->RegisterForLocalNotifications();
  EXPECT_EQ(layer.registrations(), 1);
}

// Unlike the main switch, this one survives a reload with no further save, both when set and when
// cleared.
TEST_F(NotifyManagerTest, DailyGiftSwitchIsSavedAtOnce) {
  NotifyManager::set_IsDailyGiftNotificationEnabled(true);
  ReloadStore();
  EXPECT_TRUE(NotifyManager::IsDailyGiftNotificationEnabled());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(NotifyManager::DAILY_GIFT_NOTIFICATION_ENABLED), 1);
  NotifyManager::set_IsDailyGiftNotificationEnabled(false);
  ReloadStore();
  EXPECT_FALSE(NotifyManager::IsDailyGiftNotificationEnabled());
}

TEST_F(NotifyManagerTest, DailyTimeIsTodayOnlyWithEnoughLead) {
  struct Case {
    int hour, minute;
    int fireDay;
  };
  // The default lead is five minutes and the limit is inclusive: at 9:40 the 9:45 notification
  // still fires today, at 9:41 it moves to the 11th. A time already past, such as at 10:00, moves
  // as well.
  for (const Case c : {Case{9, 42, 11}, Case{9, 35, 10}, Case{10, 0, 11}, Case{9, 40, 10}, Case{9, 41, 11},
                       Case{0, 0, 10}, Case{23, 59, 11}}) {
    SetLocalNow(2026, 3, 10, c.hour, c.minute);
    EXPECT_EQ(notify->RegisterDailyNotification(9, 45), DateTime(2026, 3, c.fireDay, 9, 45))
        << c.hour << ":" << c.minute;
  }
  // The month's last day moves on to the next month.
  SetLocalNow(2026, 3, 31, 22, 0);
  EXPECT_EQ(notify->RegisterDailyNotification(9, 45), DateTime(2026, 4, 1, 9, 45));
}

TEST_F(NotifyManagerTest, DailyTimeThatIsNoTimeOfDaySchedulesNothing) {
  engine::LogCapture log;
  // An impossible hour returns no date and logs an error instead of rolling over into the next
  // day.
  EXPECT_EQ(notify->RegisterDailyNotification(25, 0), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no time of day"));
  EXPECT_TRUE(layer.scheduled().empty());
}

TEST_F(NotifyManagerTest, DailyGiftTime) {
  EXPECT_EQ(notify->RegisterDailyGiftNotification(), std::nullopt);  // switch off
  NotifyManager::set_IsDailyGiftNotificationEnabled(true);

  // No gift yet: the stored default is the minimum date.
  EXPECT_EQ(notify->RegisterDailyGiftNotification(), InMinutes(5));

  struct Case {
    double lastGiftHoursAgo;
    double fireInMinutes;
  };
  // The target is the last gift plus 24 hours, but at least five minutes ahead. 23.95 hours ago
  // leaves 3 minutes and is raised to 5; 23.9 hours ago leaves 6 and stays.
  for (const Case c : {Case{1, 23 * 60}, Case{72, 5}, Case{24, 5}, Case{23.95, 5}, Case{23.9, 6}}) {
    ProfileData::SetLastGiftDate(DateTime::Now().AddHours(-c.lastGiftHoursAgo));
    EXPECT_EQ(notify->RegisterDailyGiftNotification(), InMinutes(c.fireInMinutes)) << c.lastGiftHoursAgo;
  }

  // A gift date kept in UTC is the same instant.
  ProfileData::SetLastGiftDate(DateTime::UtcNow().AddHours(-2));
  // Two hours ago leaves 22 hours. Mixing up the zones would shift this by the three hours of the
  // offset.
  EXPECT_EQ(notify->RegisterDailyGiftNotification(), InMinutes(22 * 60));
}

TEST_F(NotifyManagerTest, FirstDailyWinTime) {
  // Fresh profile: the last win counts as two days ago.
  EXPECT_EQ(notify->RegisterFirstDailyWinNotification(), InMinutes(5));

  // Raising the wins count stamps the win with the current time. Three hours later 21 of the 24
  // hours remain, and after another 24 the date is past and falls back to five minutes.
  stats->set_WinsCount(1);
  world.AdvanceClock(3 * engine::TimeSpan::TicksPerHour);
  EXPECT_EQ(notify->RegisterFirstDailyWinNotification(), InMinutes(21 * 60));
  world.AdvanceClock(24 * engine::TimeSpan::TicksPerHour);
  EXPECT_EQ(notify->RegisterFirstDailyWinNotification(), InMinutes(5));
}

TEST_F(NotifyManagerTest, AWinReschedulesTheFirstWinOfTheNextDay) {
  ASSERT_TRUE(layer.pending().empty());
  stats->set_WinsCount(1);
  ASSERT_FALSE(layer.pending().empty());
  bool found = false;
  // Searches all entries, since this test is about the date and not about its place in the order.
  for (const auto& n : layer.pending()) found = found || n.fireDate == InMinutes(24 * 60);
  EXPECT_TRUE(found);
}

TEST_F(NotifyManagerTest, FreeChestTime) {
  EXPECT_EQ(notify->RegisterFreeChestNotification(), std::nullopt);  // no offer manager
  // The offer holds the matches needed and the timer in seconds, so 3600 gives 60 minutes once
  // both conditions hold: at least one chest opened and at least 3 matches played.
  notify->freeChestOffer = NotifyManager::FreeChestOffer{3, 3600};
  stats->set_MathesCount(5);
  EXPECT_EQ(notify->RegisterFreeChestNotification(), std::nullopt);  // no chest taken yet
  stats->set_FreeChestsOpened(1);
  stats->set_MathesCount(2);
  EXPECT_EQ(notify->RegisterFreeChestNotification(), std::nullopt);  // too few matches
  stats->set_MathesCount(3);
  EXPECT_TRUE(notify->IsFreeChestNotificationEnabled());
  EXPECT_EQ(notify->RegisterFreeChestNotification(), InMinutes(60));
  // One minute is shorter than the lead, so it is raised to five.
  notify->freeChestOffer->timerInSeconds = 60;
  EXPECT_EQ(notify->RegisterFreeChestNotification(), InMinutes(5));
}

TEST_F(NotifyManagerTest, LeadTimeIsASetting) {
  // The setting does both jobs: 9:20 is only 25 minutes before 9:45, so the daily one moves to
  // tomorrow, and the overdue first win is raised to 30 minutes instead of 5.
  notify->minTimeToNotificationInMinutes = 30;
  SetLocalNow(2026, 3, 10, 9, 20);
  EXPECT_EQ(notify->RegisterDailyNotification(9, 45), DateTime(2026, 3, 11, 9, 45));
  EXPECT_EQ(notify->RegisterFirstDailyWinNotification(), InMinutes(30));
}

TEST_F(NotifyManagerTest, UpdateReplacesThePendingNotificationsInOrder) {
  SetLocalNow(2026, 3, 10, 9, 0);
  NotifyManager::set_IsDailyGiftNotificationEnabled(true);
  ProfileData::SetLastGiftDate(DateTime::Now().AddHours(-1));
  // Zero matches needed, so the opened chest below is enough to enable the rule.
  notify->freeChestOffer = NotifyManager::FreeChestOffer{0, 7200};
  stats->set_FreeChestsOpened(1);

  notify->UpdateNotifications();
  ASSERT_EQ(layer.pending().size(), 4u);
  // The order is that of the rules and not of the dates: daily, daily gift, first win, free chest.
  const std::vector<DateTime> expected = {DateTime(2026, 3, 10, 9, 45), InMinutes(23 * 60), InMinutes(5),
                                          InMinutes(120)};
  for (size_t i = 0; i < expected.size(); ++i) {
    const engine::LocalNotification& n = layer.pending()[i];
    EXPECT_EQ(n.fireDate, expected[i]) << i;
    EXPECT_EQ(n.soundName, "push_notification_0");
    EXPECT_FALSE(n.text.empty()) << i;
  }
  EXPECT_EQ(layer.pending()[0].title, notify->notificationDailyNotifTitleKey);
  EXPECT_EQ(layer.pending()[1].title, notify->notificationDailyGiftNotifTitleKey);
  EXPECT_EQ(layer.pending()[2].title, notify->notificationFirstDailyWinTitleKey);
  EXPECT_EQ(layer.pending()[3].title, notify->notificationFreeChestTitleKey);
  EXPECT_EQ(layer.pending()[3].text, notify->notificationFreeChestContentKey);
  EXPECT_EQ(layer.cancellations(), 1);

  notify->UpdateNotifications();
  EXPECT_EQ(layer.pending().size(), 4u);
  // scheduled() keeps the whole history while pending() is emptied by a cancel, so a second update
  // shows as 8 scheduled but still 4 pending.
  EXPECT_EQ(layer.scheduled().size(), 8u);
  EXPECT_EQ(layer.cancellations(), 2);

  // Off: the pending ones go and none come.
  notify->set_IsLocalNotificationsEnable(false);
  notify->UpdateNotifications();
  EXPECT_TRUE(layer.pending().empty());
  EXPECT_EQ(layer.scheduled().size(), 8u);
}

TEST_F(NotifyManagerTest, SwitchedOffRulesAreLeftOut) {
  notify->UpdateNotifications();
  // The gift switch is off by default and no chest offer is set, so those two rules drop out
  // without leaving gaps in the order.
  ASSERT_EQ(layer.pending().size(), 2u);  // daily and first win only
  EXPECT_EQ(layer.pending()[0].title, notify->notificationDailyNotifTitleKey);
  EXPECT_EQ(layer.pending()[1].title, notify->notificationFirstDailyWinTitleKey);
}

TEST_F(NotifyManagerTest, WinsCountReachesTheSceneNotifyManager) {
  stats->set_WinsCount(1);
  ASSERT_EQ(layer.pending().size(), 2u);
  // The first-win entry comes second, after the daily one, and lies a full day after the win just
  // counted.
  EXPECT_EQ(layer.pending()[1].fireDate, InMinutes(24 * 60));
}

TEST_F(NotifyManagerTest, WithoutANotifyManagerTheWinsCountSchedulesNothing) {
  engine::Object::Destroy(notify->gameObject());
  // Destroy takes effect only when a frame runs, so one step is needed before the instance is
  // really gone.
  engine.Step(1 / 60.f);
  ASSERT_EQ(NotifyManager::InstanceIfExist(), nullptr);
  stats->set_WinsCount(1);
  EXPECT_TRUE(layer.scheduled().empty());
  EXPECT_EQ(layer.cancellations(), 0);
}

}  // namespace
