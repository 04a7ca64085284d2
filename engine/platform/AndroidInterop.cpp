#include "engine/platform/AndroidInterop.h"

namespace engine {

namespace {
// Only recent calls are kept, so a long session does not grow the record without end.
constexpr size_t kKeptCalls = 1024;

void Record(std::deque<JavaCall>& calls, JavaCall call) {
  if (calls.size() >= kKeptCalls) calls.pop_front();
  calls.push_back(std::move(call));
}
}  // namespace

AndroidInterop& AndroidInterop::Current() {
  static DesktopAndroidInterop desktop;
  return desktop;
}

void DesktopAndroidInterop::CallStatic(const std::string& className, const std::string& method,
                                       std::vector<JavaArgument> arguments) {
  Record(calls_, JavaCall{className, method, std::move(arguments)});
}

void DesktopAndroidInterop::CallActivity(const std::string& method, std::vector<JavaArgument> arguments) {
  Record(calls_, JavaCall{"", method, std::move(arguments)});
}

}  // namespace engine
