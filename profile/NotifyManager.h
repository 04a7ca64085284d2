// The player's notification switches and the fire times of the game's local notifications: the
// daily reminder, the next daily gift, the next first-win-of-the-day bonus and the next free chest.
// The times go to engine::LocalNotifications, which on desktop shows nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/core/SceneSingleton.h"

class NotifyManager : public SceneSingleton<NotifyManager> {
 public:
  static constexpr std::string_view LOCAL_NOTIFICATIONS_ENABLE_KEY = "LocalNotifyEnable";
  static constexpr std::string_view REGISTERED_KEY = "IsNotificationsRegistered";
  static constexpr std::string_view DAILY_GIFT_NOTIFICATION_ENABLED = "DailyGiftNotificationEnabled";
  static constexpr int kDailyHours = 9;
  static constexpr int kDailyMinutes = 45;

  // What the notifications need of the offer manager (ProposalManager): the finished matches before
  // the free chest is offered and its countdown length, written by the offer manager. Not set: no
  // free chest is offered.
  struct FreeChestOffer {
    int minMatchesForFreeChest = 0;
    double timerInSeconds = 0;
  };
  std::optional<FreeChestOffer> freeChestOffer;

  // Raised with the new value when the main switch changes.
  static inline engine::Event<bool> OnLocalNotificationsEnabled;

  int minTimeToNotificationInMinutes = 5;

  std::vector<std::string> dailyNotificationStringKeys = {
      "localnotification.dailyNotification0", "localnotification.dailyNotification1",
      "localnotification.dailyNotification2", "localnotification.dailyNotification3",
      "localnotification.dailyNotification4"};
  std::vector<std::string> dailyGiftNotificationsStringKeys = {
      "localnotification.dailyGift0", "localnotification.dailyGift1", "localnotification.dailyGift2",
      "localnotification.dailyGift3", "localnotification.dailyGift4"};
  std::vector<std::string> notificationFirstDailyWinContentKey = {
      "localnotification.android.firstDailyWin.newCompetition",
      "localnotification.android.firstDailyWin.defeatOpponents"};
  std::vector<std::string> notificationDailyGiftNotifContentKey = {
      "localnotification.android.dailyGiftNotif.takeYourPrize",
      "localnotification.android.dailyGiftNotif.specialGift"};
  std::vector<std::string> notificationDailyNotifContentKey = {
      "localnotification.android.dailyNotif.weapon", "localnotification.android.dailyNotif.victory"};
  std::string firstWintGiftNotificationStringKey = "localnotification.firstWinInDay";
  std::string freeChestNotificationStringKey = "localnotification.freeChest";
  std::string notificationContentKey = "localnotification.pressForMore";
  std::string notificationFreeChestTitleKey = "localnotification.android.freeChest.title";
  std::string notificationFreeChestContentKey = "localnotification.android.freeChest.checkItOut";
  std::string notificationFirstDailyWinTitleKey = "localnotification.android.firstDailyWin.title";
  std::string notificationDailyGiftNotifTitleKey = "localnotification.android.dailyGiftNotif.title";
  std::string notificationDailyNotifTitleKey = "localnotification.android.dailyNotif.title";
  std::string notificationSoundName = "push_notification_0";

  // Plain store integers, written without a save.
  static bool IsLocalNotificationsEnable();
  // Only a change is stored; it raises OnLocalNotificationsEnabled and reschedules.
  void set_IsLocalNotificationsEnable(bool value);
  static bool IsNotificationsRegistered();
  static void set_IsNotificationsRegistered(bool value);
  // Through the typed preferences, saved at once.
  static bool IsDailyGiftNotificationEnabled();
  static void set_IsDailyGiftNotificationEnabled(bool value);

  // A free chest was taken and enough matches are finished for the offer manager.
  bool IsFreeChestNotificationEnabled() const;

  void TryToRegisterForLocalNotifications();
  void RegisterForLocalNotifications();
  void UpdateNotifications();
  // On: everything pending is replaced by the four notifications below. Off: everything pending is
  // cancelled.
  void LocalNotificationEnable(bool enable);

  // Each returns the fire time it scheduled, nothing when the rule is switched off.
  std::optional<engine::DateTime> RegisterDailyNotification(int hours, int minutes);
  std::optional<engine::DateTime> RegisterDailyGiftNotification();
  std::optional<engine::DateTime> RegisterFirstDailyWinNotification();
  std::optional<engine::DateTime> RegisterFreeChestNotification();

  static engine::DateTime Max(engine::DateTime a, engine::DateTime b) { return a < b ? b : a; }

 private:
  engine::DateTime EarliestAllowed() const;
  void Schedule(engine::DateTime fireDate, const std::string& titleKey, const std::string& textKey);
};
