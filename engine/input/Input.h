// Touches, mouse and keys for the current frame. Screen positions are pixels from the
// bottom-left. On the desktop the left mouse button also shows as touch 0. InputSystem fills it
// from SDL events; tests inject events the same way, and they take effect at the next frame.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
};

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Count
};

class Input {
 public:
  static int touchCount() { return static_cast<int>(state().touches.size()); }
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches() { return state().touches; }
  static inline bool simulateMouseWithTouches = true;
  static bool isMobilePlatform() { return false; }

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition() { return state().mousePosition; }
  static Vector2 mouseScrollDelta() { return {0, state().wheel}; }
  // "Mouse ScrollWheel" (wheel steps x 0.1 as the toolkit expects), 0 for other axes.
  static float GetAxis(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The device back key: Escape on the desktop.
  static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
  // The window was asked to close.
  static bool quitRequested() { return state().quit; }

  // Events, applied at the next frame begin in the order given.
  static void InjectTouchDown(int fingerId, Vector2 position);
  static void InjectTouchMove(int fingerId, Vector2 position);
  static void InjectTouchUp(int fingerId, Vector2 position);
  static void InjectTouchCancel(int fingerId);
  static void InjectMouseMove(Vector2 position);
  static void InjectMouseButton(int button, bool down, Vector2 position);
  static void InjectWheel(float steps);
  static void InjectKey(KeyCode key, bool down);
  static void InjectQuit();

  // Clears every state and pending event (between tests).
  static void Reset();
  // Starts a frame: yesterday's edges are dropped, pending events applied. InputSystem calls it.
  static void BeginFrame(float deltaTime);

 private:
  struct Event {
    enum Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Wheel, Key, Quit } kind;
    int id = 0;
    bool down = false;
    Vector2 position;
    float value = 0;
  };
  struct State {
    std::vector<Touch> touches;
    std::vector<Event> pending;
    bool mouse[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    bool mouseMovedSincePress = false;
    Vector3 mousePosition;
    float wheel = 0;
    bool key[static_cast<int>(KeyCode::Count)] = {};
    bool keyDown[static_cast<int>(KeyCode::Count)] = {};
    bool keyUp[static_cast<int>(KeyCode::Count)] = {};
    bool quit = false;
  };
  static State& state();
  static void Apply(const Event& e, float dt);
  static bool ReleasesAPressOfThisFrame(const Event& e);
  static Touch* FindTouch(int fingerId);
  static void TouchEvent(int fingerId, TouchPhase phase, Vector2 position, float dt);
};

// Reads SDL events (when SDL video runs) into Input at each frame's start; also follows window
// resizes.
class InputSystem : public System {
 public:
  explicit InputSystem(bool readSdlEvents = true) : readSdl_(readSdlEvents) {}
  void OnFrameBegin() override;

 private:
  bool readSdl_;
};

}  // namespace engine
