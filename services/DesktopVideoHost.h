// The desktop's stand-in for the regional publisher's rewarded video, which the Android side would
// show: a plain full-screen placeholder ("Video" and a progress bar) for a few real seconds, after
// which it answers the bridge as the Android side would ("AdSuccessCallBack" with the reward
// kind). Videos asked for while one shows play after it, in order. With videos switched off in the
// settings it has none, and the bridge answers "not available" at once.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/AndroidTool.h"

namespace engine {
class ImmediateGui;
}

class DesktopVideoHost : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "DesktopVideoHost";

  // Queues a video of `kind`; false when the stand-in has no video.
  static bool Play(AndroidToolEnum kind);
  // The host while one exists.
  static DesktopVideoHost* Current();

  bool IsShowing() const { return showing_; }
  // Of the video on screen, 0 to 1.
  float Progress() const;
  // Draws the placeholder into a GUI pass (the host's own pass calls it while a video shows).
  void Draw(engine::ImmediateGui& gui) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartNext();
  void Stop();

  std::deque<AndroidToolEnum> queue_;
  float elapsed_ = 0;
  bool showing_ = false;
  engine::Subscription guiPass_;
  static inline engine::Ref<DesktopVideoHost> current_;
};
