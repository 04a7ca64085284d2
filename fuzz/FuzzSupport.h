// Shared by the libFuzzer targets: quiet logs, and a loud stop when a reader breaks its promise.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The readers log every bad input; at millions of inputs the console would be the bottleneck.
inline void Quiet() { engine::Log::SetConsoleEnabled(false); }

// A property the reader promises does not hold: abort, so libFuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz property broken: %s\n%.*s\n", what,
               static_cast<int>(detail.size() > 2000 ? 2000 : detail.size()), detail.data());
  std::abort();
}

// A component of the game on an object of its own, in an engine with in-memory preferences that
// lives for the whole run.
template <class T>
T* StartComponent(const char* name) {
  Quiet();
  engine::PlayerPrefs::Use(engine::PreferencesStore());
  static engine::Engine* world = new engine::Engine();
  (void)world;
  return engine::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace fuzz

#define FUZZ_QUIET_INIT                                \
  extern "C" int LLVMFuzzerInitialize(int*, char***) { \
    fuzz::Quiet();                                     \
    return 0;                                          \
  }
