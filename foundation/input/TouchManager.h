// Gameplay touch input: one main touch at a time, reported as began, moved, held and ended. On
// phones it reads the device's touches; elsewhere the left mouse button stands in for the touch
// and the arrow keys raise direction gestures. The game manager polls it once per frame unless
// the game is paused. The state is static and outlives the manager object.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/input/TouchInfo.h"

class TouchManager : public SceneSingleton<TouchManager> {
 public:
  using TouchManagerEventHandler = std::function<void(TouchInfo&)>;
  using TouchManagerGestureHandler = std::function<void()>;

  static inline engine::Event<TouchInfo&> TouchBeganEvent;
  static inline engine::Event<TouchInfo&> TouchEndedEvent;
  static inline engine::Event<TouchInfo&> TouchMoveEvent;
  static inline engine::Event<TouchInfo&> TouchHoldEvent;
  static inline engine::Event<> MoveRightEvent;
  static inline engine::Event<> MoveLeftEvent;
  static inline engine::Event<> MoveUpEvent;
  static inline engine::Event<> MoveDownEvent;
  static inline engine::Event<> QuadraTouchEvent;  // four fingers down

  static inline std::optional<TouchInfo> touchInfoPrimary;    // this frame's newly begun touch
  static inline std::optional<TouchInfo> touchInfoSecondary;  // this frame's update of the main touch
  static inline std::optional<TouchInfo> touchInfoResult;     // the secondary, else the primary
  static inline std::unique_ptr<TouchInfo> mainTouchInfo;     // the adopted touch
  static inline bool mouseButtonIsDown = false;
  static inline bool quadraTouchFired = false;

  // Device touches instead of the mouse and keys.
  static inline bool readDeviceTouches = engine::Input::isMobilePlatform();

  // Pixels; the shortest movement that has a direction.
  float touchStationaryDelta = 5.0f;

  void Start() override;

  // One poll: nothing while an immediate-mode GUI control is being pressed.
  static void UpdateTouches();

 private:
  static void ProcessTouches();
  static void ProcessMouse();
  static void ProcessKeyboard();
  static void EndMainTouch();
};
