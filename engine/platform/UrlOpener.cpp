#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
ServiceSlot<UrlOpener>& Slot() {
  static ServiceSlot<UrlOpener> slot;
  return slot;
}
constexpr size_t kMaxUrlBytes = 2048;
}  // namespace

UrlOpener& UrlOpener::Current() {
  static DesktopUrlOpener desktop;
  return Slot().Get(desktop);
}

ServiceSlot<UrlOpener>::Override UrlOpener::Install(UrlOpener& replacement) {
  return Slot().Install(replacement);
}

bool UrlOpener::IsOpenable(std::string_view url) {
  if (url.size() > kMaxUrlBytes) return false;
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  if (!scheme) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return true;
}

bool DesktopUrlOpener::Open(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Error("UrlOpener: refused an address that is not a plain web address");
    return false;
  }
  opened_.emplace_back(url);
  return true;
}

}  // namespace engine
