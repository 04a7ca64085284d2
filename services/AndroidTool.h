// The game's bridge to the regional publisher's Android side, as far as the screens reach it: the
// screen-change notices. It lives on the object "AndroidObj", made on first use and kept across
// scene loads; the Android side answers with messages to that object.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"

// Reward kinds of a rewarded video; the number is what travels to and from the Android side.
enum class AndroidToolEnum : int {
  None = 0,
  Video = 1,        // more ammunition
  Revieve = 2,      // the second life
  TryNew = 3,       // try a character
  ResultChest = 4,  // the result screen's chest key
  Time = 5,         // more time
};

// A rewarded video asked for and not answered yet. Its callback runs at most once; dropping the
// request (its owner destroyed) or Cancel() forgets the callback, so a late answer grants nothing.
class AdRequest {
 public:
  AdRequest() = default;
  explicit AdRequest(int id) : id_(id) {}
  AdRequest(AdRequest&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  AdRequest& operator=(AdRequest&& other) noexcept;
  AdRequest(const AdRequest&) = delete;
  AdRequest& operator=(const AdRequest&) = delete;
  ~AdRequest() { Cancel(); }

  bool IsPending() const;
  void Cancel();
  int Id() const { return id_; }

 private:
  int id_ = 0;
};

class AndroidTool : public engine::Behaviour {
 public:
  static constexpr std::string_view objName = "AndroidObj";

  // The bridge, created on first use.
  static AndroidTool* single();

  static void CallGameStart();  // "OnGameStart"
  static void CallGameOver();   // "OnGameOver"
  static void CallBackMain();   // "OnBackMain"
  static void CallPause();      // "OnPause"

  // Asks for a rewarded video of `kind`. The callback gets true when the video was watched (grant
  // then) and false when none could be shown; it may run before this returns. Keep the request
  // while waiting: dropping it forgets the callback.
  using AdCallBack = std::function<void(bool watched)>;
  [[nodiscard]] static AdRequest CallAdEvent(AndroidToolEnum kind, AdCallBack callback);

  void OnDestroy() override;

 private:
  static void CallHost(const char* method);
  static inline engine::Ref<AndroidTool> instance_;
};
