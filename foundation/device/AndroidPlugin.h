// Bridge to the studio's own Android plug-ins (com.brasslune.android). Static calls go through the
// engine's Android interop, which on this platform records them and makes none; no plug-in object
// exists here and no reply ever arrives, so callers run as if the plug-in had accepted the call
// and never answered.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AndroidInterop.h"

class AndroidPlugin {
 public:
  using Callback = std::function<void(const std::string& result)>;
  using Arg = engine::JavaArgument;

  // Proxy of the Java callback interface; nothing creates one on this platform.
  class CallbackListener {
   public:
    explicit CallbackListener(Callback callback = nullptr) : callback(std::move(callback)) {}
    void OnCallback(const std::string& result);
    Callback callback;
  };

  static constexpr std::string_view JAVA_CALLBACK_INTERFACE = "com.brasslune.android.ICallback";
  static constexpr std::string_view REGISTER_CALLBACK_FUNCTION = "RegisterCallback";
  static constexpr std::string_view JAVA_INSTANCE = "GetInstance";

  static AndroidPlugin& Instance();

  // An instance method of the plug-in object of `className`: there is none here, so no call.
  void Call(std::string_view className, std::string_view methodName, std::vector<Arg> args = {});
  void CallStatic(std::string_view className, std::string_view methodName, std::vector<Arg> args = {});
  // No plug-in answers here, so the processor is never called (and not kept).
  void RegisterCallback(std::string_view androidClass, const Callback& processor);

 private:
  AndroidPlugin() = default;
  // Java objects and classes by class name; always empty here.
  std::map<std::string, int> objectPool;
  std::map<std::string, int> classPool;
};
