/*
 * Stores the notification switches and works out when each local notification fires. Any change
 * goes through LocalNotificationEnable, which cancels everything pending and then lets four
 * independent rules schedule one notification each. Every rule keeps its fire time at least
 * minTimeToNotificationInMinutes ahead of now. The inputs are the stored preferences, the last
 * gift date, the statistics and the free chest offer, so UpdateNotifications has to run again for
 * a change in them to reach the schedule.
 */
#include "profile/NotifyManager.h"

#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PreferencesStore.h"
#include "foundation/data/LocalisationManager.h"
#include "profile/ProfileData.h"
#include "profile/ProfilePrefs.h"
#include "profile/StatisticsManager.h"

namespace {

// Stored dates may carry any kind; the rules compare local wall-clock times.
engine::DateTime AsLocal(engine::DateTime date) {
  // Only UTC dates are converted; local dates and those of unspecified kind pass through
  // unchanged.
  return date.Kind() == engine::DateTimeKind::Utc ? date.ToLocalTime() : date;
}

// The text of the day: the list changes its pick once a day, the same all day.
const std::string& PickForDay(const std::vector<std::string>& keys, engine::DateTime day) {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::string none;
  if (keys.empty()) return none;
  // The division numbers the day and the remainder picks the text. With two texts, an even day
  // number gives index 0 and the next day gives index 1. Callers pass the fire time, so the text
  // belongs to the day it is shown.
  return keys[static_cast<size_t>(day.Ticks() / engine::TimeSpan::TicksPerDay) % keys.size()];
}

}  // namespace

bool NotifyManager::IsLocalNotificationsEnable() {
  // Defaults to 1: notifications are on until the player turns them off.
  return engine::PlayerPrefs::GetInt(LOCAL_NOTIFICATIONS_ENABLE_KEY, 1) != 0;
}

void NotifyManager::set_IsLocalNotificationsEnable(bool value) {
  if (value == IsLocalNotificationsEnable()) return;
  engine::PlayerPrefs::SetInt(LOCAL_NOTIFICATIONS_ENABLE_KEY, value ? 1 : 0);
  // The value is stored first, so a listener that reads the switch sees the new state.
  // Rescheduling comes last and picks up whatever the listeners changed.
  OnLocalNotificationsEnabled.Invoke(value);
  LocalNotificationEnable(value);
}

bool NotifyManager::IsNotificationsRegistered() {
  return engine::PlayerPrefs::GetInt(REGISTERED_KEY, 0) != 0;
}

void NotifyManager::set_IsNotificationsRegistered(bool value) {
  engine::PlayerPrefs::SetInt(REGISTERED_KEY, value ? 1 : 0);
}

bool NotifyManager::IsDailyGiftNotificationEnabled() {
  return profile_prefs::ReadBool(DAILY_GIFT_NOTIFICATION_ENABLED);
}

void NotifyManager::set_IsDailyGiftNotificationEnabled(bool value) {
  profile_prefs::WriteBool(DAILY_GIFT_NOTIFICATION_ENABLED, value);
}

bool NotifyManager::IsFreeChestNotificationEnabled() const {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  if (stats == nullptr || !freeChestOffer) return false;
  // The first chest is never announced, since one must have been opened before. With a minimum of
  // 3, one opened chest and 3 finished matches are enough.
  return stats->FreeChestsOpened() > 0 && stats->MathesCount() >= freeChestOffer->minMatchesForFreeChest;
}

void NotifyManager::TryToRegisterForLocalNotifications() {
  if (!IsNotificationsRegistered()) set_IsNotificationsRegistered(true);
}

void NotifyManager::RegisterForLocalNotifications() {
  engine::LocalNotifications::Current().RegisterForNotifications();
}

void NotifyManager::UpdateNotifications() { LocalNotificationEnable(IsLocalNotificationsEnable()); }

void NotifyManager::LocalNotificationEnable(bool enable) {
  // Each pass replaces the last one, so nothing fires twice or after the switch went off.
  engine::LocalNotifications::Current().CancelAll();
  if (!enable) return;
  RegisterDailyNotification(kDailyHours, kDailyMinutes);
  RegisterDailyGiftNotification();
  RegisterFirstDailyWinNotification();
  RegisterFreeChestNotification();
}

engine::DateTime NotifyManager::EarliestAllowed() const {
  return engine::DateTime::Now().AddMinutes(minTimeToNotificationInMinutes);
}

std::optional<engine::DateTime> NotifyManager::RegisterDailyNotification(int hours, int minutes) {
  const engine::DateTime today = engine::DateTime::Today();
  // Gives no value when hours and minutes are no valid time, such as 25:00. Today's kind is passed
  // on so the result compares correctly with EarliestAllowed().
  const std::optional<engine::DateTime> atTime = engine::DateTime::FromParts(
      today.Year(), today.Month(), today.Day(), hours, minutes, 0, 0, today.Kind());
  if (!atTime) {
    engine::Log::Error("Daily notification time ", hours, ":", minutes, " is no time of day; none scheduled");
    return std::nullopt;
  }
  engine::DateTime fire = *atTime;
  // With a 5 minute lead and a time of 9:45, a call at 9:39 still schedules today, as 9:44 is the
  // earliest allowed. A call at 9:41 moves it to tomorrow. One added day is enough while the lead
  // stays below a day.
  if (fire < EarliestAllowed()) fire = fire.AddDays(1);
  Schedule(fire, notificationDailyNotifTitleKey, PickForDay(notificationDailyNotifContentKey, fire));
  return fire;
}

std::optional<engine::DateTime> NotifyManager::RegisterDailyGiftNotification() {
  if (!IsDailyGiftNotificationEnabled()) return std::nullopt;
  const engine::DateTime nextGift = AsLocal(ProfileData::NextGiftDate());
  // Before the first gift the next gift date is the minimum date plus one day, long past, so the
  // earliest allowed time is used.
  const engine::DateTime fire = Max(nextGift, EarliestAllowed());
  Schedule(fire, notificationDailyGiftNotifTitleKey, PickForDay(notificationDailyGiftNotifContentKey, fire));
  return fire;
}

std::optional<engine::DateTime> NotifyManager::RegisterFirstDailyWinNotification() {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  if (stats == nullptr) return std::nullopt;
  // After a win yesterday at 20:00, a call today at 10:00 schedules 20:00 today. If the last win
  // is more than a day old, the earliest allowed time is used.
  const engine::DateTime fire = Max(AsLocal(stats->LastWinDate()).AddDays(1), EarliestAllowed());
  Schedule(fire, notificationFirstDailyWinTitleKey, PickForDay(notificationFirstDailyWinContentKey, fire));
  return fire;
}

std::optional<engine::DateTime> NotifyManager::RegisterFreeChestNotification() {
  if (!IsFreeChestNotificationEnabled()) return std::nullopt;
  // The check above passes only when an offer is set, so the default offer is not reached.
  const FreeChestOffer offer = freeChestOffer.value_or(FreeChestOffer{});
  // The countdown runs from this call. A timer of 3600 seconds fires in an hour, while one of 120
  // seconds is held back to the 5 minute lead.
  const engine::DateTime fire =
      Max(engine::DateTime::Now().AddSeconds(offer.timerInSeconds), EarliestAllowed());
  Schedule(fire, notificationFreeChestTitleKey, notificationFreeChestContentKey);
  return fire;
}

void NotifyManager::Schedule(engine::DateTime fireDate, const std::string& titleKey,
                             const std::string& textKey) {
  // Texts are looked up now and not when the notification fires, so a language change shows only
  // after the next rescheduling.
  engine::LocalNotifications::Current().Schedule(engine::LocalNotification{
      fireDate, LocalisationManager::LocalizedStringOrSource(titleKey),
      LocalisationManager::LocalizedStringOrSource(textKey), notificationSoundName});
}
