/*
 * Keeps the match service in use in one shared slot and passes a service's answers on to the
 * message router.
 */
#include "engine/platform/MatchService.h"

#include "engine/platform/MessageRouter.h"

namespace engine {

namespace {
ServiceSlot<MatchService>& Slot() {
  static ServiceSlot<MatchService> slot;
  return slot;
}
}  // namespace

MatchService& MatchService::Current() {
  static DesktopMatchService desktop;
  return Slot().Get(desktop);
}

ServiceSlot<MatchService>::Override MatchService::Install(MatchService& replacement) {
  return Slot().Install(replacement);
}

void MatchService::Answer(const std::string& method, const std::string& text) {
  // Send() only queues the text; the bridge gets it at a later Deliver(), if an object of that
  // name is registered by then.
  MessageRouter::Main().Send(kBridgeObject, method, text);
}

}  // namespace engine
