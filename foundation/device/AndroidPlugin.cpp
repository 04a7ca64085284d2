/*
 * Passes static Java calls on to the engine's Android interop and drops instance calls and
 * callback registrations. Instance creates the one shared object on first use.
 */
#include "foundation/device/AndroidPlugin.h"

#include "engine/core/Log.h"

void AndroidPlugin::CallbackListener::OnCallback(const std::string& result) {
  engine::Log::Info("Universal callback!!!");
  // The listener's default callback is empty, and calling an empty std::function throws.
  if (callback) callback(result);
}

AndroidPlugin& AndroidPlugin::Instance() {
  static AndroidPlugin instance;
  return instance;
}

void AndroidPlugin::Call(std::string_view /*className*/, std::string_view /*methodName*/,
                         std::vector<Arg> /*args*/) {}

void AndroidPlugin::CallStatic(std::string_view className, std::string_view methodName,
                               std::vector<Arg> args) {
  engine::AndroidInterop::Current().CallStatic(className, methodName, std::move(args));
}

void AndroidPlugin::RegisterCallback(std::string_view /*androidClass*/, const Callback& /*processor*/) {}
