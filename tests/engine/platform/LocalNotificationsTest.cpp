/*
 * Checks that the desktop back end records notifications without delivering them, and that an
 * installed replacement is current only while its token exists.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(DesktopLocalNotificationsTest, RecordsWithoutCalling) {
  DesktopLocalNotifications desktop;
  const LocalNotification first{DateTime(2026, 1, 2, 3, 4), "t", "x", "s"};
  desktop.Schedule(first);
  desktop.CancelAll();
  desktop.Schedule(first);
  // The history keeps both schedules, while CancelAll empties only the pending list, so one
  // remains there.
  EXPECT_EQ(desktop.scheduled().size(), 2u);
  EXPECT_EQ(desktop.pending(), std::vector<LocalNotification>{first});
  EXPECT_EQ(desktop.cancellations(), 1);
}

TEST(DesktopLocalNotificationsTest, AnInstalledLayerHoldsWhileItsTokenLives) {
  LocalNotifications& desktop = LocalNotifications::Current();
  DesktopLocalNotifications replacement;
  {
    // The token needs a name: a discarded temporary would end the installation at once.
    auto token = LocalNotifications::Install(replacement);
    EXPECT_EQ(&LocalNotifications::Current(), &replacement);
    LocalNotifications::Current().RegisterForNotifications();
  }
  EXPECT_EQ(&LocalNotifications::Current(), &desktop);
  EXPECT_EQ(replacement.registrations(), 1);
}

}  // namespace
}  // namespace engine
