/*
 * Current() gives the slot one lasting desktop instance to fall back on, so its counts and pending
 * list carry over from call to call.
 */
#include "engine/platform/LocalNotifications.h"

namespace engine {

namespace {
ServiceSlot<LocalNotifications>& Slot() {
  static ServiceSlot<LocalNotifications> slot;
  return slot;
}
}  // namespace

LocalNotifications& LocalNotifications::Current() {
  static DesktopLocalNotifications desktop;
  return Slot().Get(desktop);
}

ServiceSlot<LocalNotifications>::Override LocalNotifications::Install(LocalNotifications& replacement) {
  return Slot().Install(replacement);
}

}  // namespace engine
