// Calls into the Android host's Java side. There is no Java here: the desktop interop records
// each call (for tests and diagnostics) and performs none. Replies from Java would arrive through
// MessageRouter as messages to named objects.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using JavaArgument = std::variant<std::string, float, bool, int>;

struct JavaCall {
  std::string className;  // empty for a call on the current activity
  std::string method;
  std::vector<JavaArgument> arguments;
};

class AndroidInterop {
 public:
  virtual ~AndroidInterop() = default;
  virtual void CallStatic(std::string_view className, std::string_view method,
                          std::vector<JavaArgument> arguments) = 0;
  // An instance method of the host's current activity.
  virtual void CallActivity(std::string_view method, std::vector<JavaArgument> arguments) = 0;

  // The interop in use (the desktop recorder unless replaced).
  static AndroidInterop& Current();
};

class DesktopAndroidInterop : public AndroidInterop {
 public:
  void CallStatic(std::string_view className, std::string_view method,
                  std::vector<JavaArgument> arguments) override;
  void CallActivity(std::string_view method, std::vector<JavaArgument> arguments) override;
  const std::deque<JavaCall>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::deque<JavaCall> calls_;
};

}  // namespace engine
