#include "engine/platform/AndroidInterop.h"

namespace engine {

namespace {
// Only recent calls are kept, so a long session does not grow the record without end.
constexpr size_t kKeptCalls = 1024;

void Record(std::deque<JavaCall>& calls, std::string_view className, std::string_view method,
            std::vector<JavaArgument> arguments) {
  if (calls.size() < kKeptCalls) {
    calls.push_back(JavaCall{std::string(className), std::string(method), std::move(arguments)});
    return;
  }
  // A full record reuses the oldest call's strings, so calls made every frame allocate no text.
  JavaCall call = std::move(calls.front());
  calls.pop_front();
  call.className.assign(className);
  call.method.assign(method);
  call.arguments = std::move(arguments);
  calls.push_back(std::move(call));
}
}  // namespace

AndroidInterop& AndroidInterop::Current() {
  static DesktopAndroidInterop desktop;
  return desktop;
}

void DesktopAndroidInterop::CallStatic(std::string_view className, std::string_view method,
                                       std::vector<JavaArgument> arguments) {
  Record(calls_, className, method, std::move(arguments));
}

void DesktopAndroidInterop::CallActivity(std::string_view method, std::vector<JavaArgument> arguments) {
  Record(calls_, "", method, std::move(arguments));
}

}  // namespace engine
