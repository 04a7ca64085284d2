// The game's bridge to the regional publisher's Android side, as far as the screens reach it: the
// screen-change notices. It lives on the object "AndroidObj", made on first use and kept across
// scene loads; the Android side answers with messages to that object.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

class AndroidTool : public engine::Behaviour {
 public:
  static constexpr std::string_view objName = "AndroidObj";

  // The bridge, created on first use.
  static AndroidTool* single();

  static void CallGameStart();  // "OnGameStart"
  static void CallGameOver();   // "OnGameOver"
  static void CallBackMain();   // "OnBackMain"
  static void CallPause();      // "OnPause"

  void OnDestroy() override;

 private:
  static void CallHost(const char* method);
  static inline engine::Ref<AndroidTool> instance_;
};
