/*
 * Hands out the current ad service and supplies the desktop one, which loads no ads. Each desktop
 * call is written to a bounded list as text; creating a banner or requesting an interstitial also
 * queues a failure event on the main-thread queue. Current and Install share one slot, with the
 * desktop object as its fallback.
 */
#include "engine/platform/AdMediation.h"

#include "engine/platform/MainThreadQueue.h"

namespace engine {

namespace {
constexpr size_t kKeptCalls = 1024;

// Built on first use, so callers running during static initialization find it ready.
ServiceSlot<AdMediation>& Slot() {
  static ServiceSlot<AdMediation> slot;
  return slot;
}

// Gives "a, b" for two units and an empty text for none.
std::string Joined(const std::vector<std::string>& units) {
  std::string text;
  for (const std::string& unit : units) text += (text.empty() ? "" : ", ") + unit;
  return text;
}
}  // namespace

AdMediation& AdMediation::Current() {
  static DesktopAdMediation desktop;
  return Slot().Get(desktop);
}

ServiceSlot<AdMediation>::Override AdMediation::Install(AdMediation& replacement) {
  return Slot().Install(replacement);
}

void DesktopAdMediation::Record(std::string call) {
  // Dropping the oldest entry before adding keeps the list at 1024 at most.
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin());
  calls_.push_back(std::move(call));
}

void DesktopAdMediation::ReportAppOpen() { Record("ReportAppOpen()"); }

void DesktopAdMediation::LoadBannerPlugins(const std::vector<std::string>& adUnits) {
  Record("LoadBannerPlugins(" + Joined(adUnits) + ")");
}

void DesktopAdMediation::LoadInterstitialPlugins(const std::vector<std::string>& adUnits) {
  Record("LoadInterstitialPlugins(" + Joined(adUnits) + ")");
}

// A real SDK answers after the call has returned; so does this one, a frame later.
void DesktopAdMediation::CreateBanner(const std::string& adUnit) {
  Record("CreateBanner(" + adUnit + ")");
  // Queued so that the caller finishes before handlers run. The lambda captures nothing, so it
  // does not depend on adUnit still existing then.
  MainThreadQueue::Main().Enqueue([] { onAdFailedEvent.Invoke(kNoFill); });
}

void DesktopAdMediation::SetBannerVisible(const std::string& adUnit, bool visible) {
  Record("SetBannerVisible(" + adUnit + ", " + (visible ? "true" : "false") + ")");
}

void DesktopAdMediation::DestroyBanner(const std::string& adUnit) { Record("DestroyBanner(" + adUnit + ")"); }

void DesktopAdMediation::RequestInterstitial(const std::string& adUnit, const std::string& keywords) {
  Record("RequestInterstitial(" + adUnit + ", " + keywords + ")");
  MainThreadQueue::Main().Enqueue([] { onInterstitialFailedEvent.Invoke(kNoFill); });
}

// Nothing ever loads here, so there is nothing to show.
void DesktopAdMediation::ShowInterstitial(const std::string& adUnit) {
  // No event follows this call, unlike RequestInterstitial.
  Record("ShowInterstitial(" + adUnit + ")");
}

}  // namespace engine
