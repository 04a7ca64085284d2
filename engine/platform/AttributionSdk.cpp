/*
 * Current() and Install() share one slot; the desktop SDK is a static, so the starts it records
 * last from one call to the next.
 */
#include "engine/platform/AttributionSdk.h"

namespace engine {

namespace {
ServiceSlot<AttributionSdk>& Slot() {
  static ServiceSlot<AttributionSdk> slot;
  return slot;
}
}  // namespace

AttributionSdk& AttributionSdk::Current() {
  static DesktopAttributionSdk desktop;
  return Slot().Get(desktop);
}

ServiceSlot<AttributionSdk>::Override AttributionSdk::Install(AttributionSdk& replacement) {
  return Slot().Install(replacement);
}

}  // namespace engine
