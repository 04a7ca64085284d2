/*
 * Queues input as events and, once per frame, turns the queue into the held state, one-frame edges
 * and touch list that the getters read. InputSystem::OnFrameBegin translates SDL events into
 * Inject calls and then runs BeginFrame, which drops the last frame's edges and applies the queue
 * in order through Apply and TouchEvent. All of it sits in one static State without locks, so
 * inject, poll and read on one thread. The getters don't see an injected event before the next
 * BeginFrame, and a release can wait a frame longer so that its press shows.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr int kMouseTouchId = 0;
}

Input::State& Input::state() {
  static State s;
  return s;
}

// Returns a copy. The index is a place in the list, not a finger id, and a finger's place can
// shift when BeginFrame erases lifted touches. Out of range gives a default Touch, which reads as
// finger 0 in phase Began, so compare with touchCount() first.
Touch Input::GetTouch(int index) {
  const auto& t = state().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && state().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && state().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && state().mouseUp[b]; }

float Input::GetAxis(std::string_view name) { return name == "Mouse ScrollWheel" ? state().wheel * 0.1f : 0.0f; }

// The key indexes the array directly, so it must be an enumerator below Count. KeyCode::None reads
// as up, because Apply ignores id 0.
bool Input::GetKey(KeyCode k) { return state().key[static_cast<int>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return state().keyDown[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return state().keyUp[static_cast<int>(k)]; }

// The braces fill Event by position: kind, id, down, position, value. Reordering its fields
// changes what these calls mean.
void Input::InjectTouchDown(int id, Vector2 p) { state().pending.push_back({Event::TouchDown, id, true, p, 0}); }
void Input::InjectTouchMove(int id, Vector2 p) { state().pending.push_back({Event::TouchMove, id, true, p, 0}); }
void Input::InjectTouchUp(int id, Vector2 p) { state().pending.push_back({Event::TouchUp, id, false, p, 0}); }
void Input::InjectTouchCancel(int id) { state().pending.push_back({Event::TouchCancel, id, false, {}, 0}); }
void Input::InjectMouseMove(Vector2 p) { state().pending.push_back({Event::MouseMove, 0, false, p, 0}); }
void Input::InjectMouseButton(int b, bool down, Vector2 p) {
  state().pending.push_back({Event::MouseButton, b, down, p, 0});
}
void Input::InjectWheel(float steps) { state().pending.push_back({Event::Wheel, 0, false, {}, steps}); }
void Input::InjectKey(KeyCode k, bool down) {
  state().pending.push_back({Event::Key, static_cast<int>(k), down, {}, 0});
}
void Input::InjectQuit() { state().pending.push_back({Event::Quit, 0, false, {}, 0}); }

// Leaves simulateMouseWithTouches as it is, since that flag lives outside State.
void Input::Reset() { state() = State{}; }

// The pointer goes into the touches vector, so it is good only until a touch is added or erased.
Touch* Input::FindTouch(int id) {
  for (Touch& t : state().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

// Merges one event into the finger's entry. A held finger at (10, 10) that moves to (14, 10) and
// then (20, 10) in one frame ends with deltaPosition (10, 0) and phase Moved.
void Input::TouchEvent(int id, TouchPhase phase, Vector2 p, float dt) {
  Touch* t = FindTouch(id);
  if (phase == TouchPhase::Began) {
    // A second press of a known finger reuses its entry, so an id is in the list at most once.
    if (!t) t = &state().touches.emplace_back();
    *t = Touch{id, TouchPhase::Began, p, {0, 0}, dt, 1};
    return;
  }
  if (!t) return;  // a move or lift of a finger we never saw go down
  // A cancel carries no position, so the touch keeps its last one and reports no movement.
  if (phase == TouchPhase::Canceled) {
    t->phase = TouchPhase::Canceled;
    t->deltaPosition = {0, 0};
    return;
  }
  // Several moves in one frame add up; a lift in the frame it went down still reports the lift.
  t->deltaPosition += p - t->position;
  t->position = p;
  t->deltaTime = dt;
  // A finger that lands and moves in the same frame stays Began, or readers would miss the press;
  // its deltaPosition may then be non-zero.
  if (phase == TouchPhase::Ended) t->phase = TouchPhase::Ended;
  else if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::Apply(const Event& e, float dt) {
  State& s = state();
  switch (e.kind) {
    case Event::TouchDown: TouchEvent(e.id, TouchPhase::Began, e.position, dt); break;
    case Event::TouchMove: TouchEvent(e.id, TouchPhase::Moved, e.position, dt); break;
    case Event::TouchUp: TouchEvent(e.id, TouchPhase::Ended, e.position, dt); break;
    case Event::TouchCancel: TouchEvent(e.id, TouchPhase::Canceled, {}, dt); break;
    case Event::MouseMove:
      if (s.mouse[0]) s.mouseMovedSincePress = true;
      s.mousePosition = e.position;
      if (simulateMouseWithTouches && s.mouse[0]) TouchEvent(kMouseTouchId, TouchPhase::Moved, e.position, dt);
      break;
    case Event::MouseButton: {
      if (e.id < 0 || e.id >= 3) break;
      s.mousePosition = e.position;
      // Edges are set only when the held state changes: a second down without an up between them
      // gives no new edge.
      if (e.down && !s.mouse[e.id]) s.mouseDown[e.id] = true;
      if (!e.down && s.mouse[e.id]) s.mouseUp[e.id] = true;
      s.mouse[e.id] = e.down;
      if (e.id == 0) {
        if (e.down) s.mouseMovedSincePress = false;
        if (simulateMouseWithTouches)
          TouchEvent(kMouseTouchId, e.down ? TouchPhase::Began : TouchPhase::Ended, e.position, dt);
      }
      break;
    }
    case Event::Wheel: s.wheel += e.value; break;
    case Event::Key:
      // Id 0 is KeyCode::None, to which FromSdl maps the keys it doesn't know; they stop here.
      if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count)) break;
      if (e.down && !s.key[e.id]) s.keyDown[e.id] = true;
      if (!e.down && s.key[e.id]) s.keyUp[e.id] = true;
      s.key[e.id] = e.down;
      break;
    // Not an edge: BeginFrame leaves it set, and only Reset clears it.
    case Event::Quit: s.quit = true; break;
  }
}

void Input::BeginFrame(float dt) {
  State& s = state();
  // Must come before the phases are overwritten below, since the phase is what marks a touch as
  // over. Readers have had one full frame to see Ended or Canceled.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) {
                                   return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  s.touches.end());
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
    t.deltaTime = dt;
  }
  std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
  std::fill(std::begin(s.mouseUp), std::end(s.mouseUp), false);
  std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
  std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
  s.wheel = 0;
  std::vector<Event> events;
  // Empties pending first, so that held-back events can go to its front.
  events.swap(s.pending);
  for (size_t i = 0; i < events.size(); ++i) {
    // A press and its release within one frame (a quick tap, a touchpad click) would leave no frame
    // in which the press shows: the release and what follows wait for the next frame.
    if (ReleasesAPressOfThisFrame(events[i])) {
      // Everything behind the release waits too, which keeps the order. Down, up, down, up of one
      // key queued together take three frames: down, then up and down, then up.
      s.pending.insert(s.pending.begin(), events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
      break;
    }
    Apply(events[i], dt);
  }
}

// Judges by the state built so far in this frame, so it must run after the old edges are cleared
// and before the event is applied. BeginFrame has set older touches to Stationary, so Began means
// the finger landed in this frame.
bool Input::ReleasesAPressOfThisFrame(const Event& e) {
  const State& s = state();
  switch (e.kind) {
    case Event::TouchUp:
    case Event::TouchCancel: {
      const Touch* t = FindTouch(e.id);
      return t && t->phase == TouchPhase::Began;
    }
    case Event::MouseButton:
      return !e.down && e.id >= 0 && e.id < 3 && s.mouseDown[e.id];
    case Event::Key:
      return !e.down && e.id > 0 && e.id < static_cast<int>(KeyCode::Count) && s.keyDown[e.id];
    default:
      return false;
  }
}

namespace {

// The range tests need letters, digits and function keys to stay consecutive in KeyCode: SDLK_c is
// 2 past SDLK_a and gives A + 2, which is C.
KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// SDL counts window points from the top; the renderer may have more pixels than points.
Vector2 ToScreen(SDL_Window* w, float x, float y) {
  int ww = Screen::width(), wh = Screen::height();
  if (w) SDL_GetWindowSize(w, &ww, &wh);
  const float sx = ww > 0 ? static_cast<float>(Screen::width()) / ww : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(Screen::height()) / wh : 1.0f;
  // With a window of 800 x 600 points and a screen of 1600 x 1200 pixels, point (100, 50) becomes
  // (200, 1100).
  return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

}  // namespace

void InputSystem::OnFrameBegin() {
  if (readSdl_ && SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // Looked up once for all kinds of event, but used only for mouse positions. If no window is
      // found, ToScreen gets null and scales by 1.
      SDL_Window* w = SDL_GetWindowFromID(e.window.windowID);
      switch (e.type) {
        case SDL_QUIT: Input::InjectQuit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (!e.key.repeat) Input::InjectKey(FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
          break;
        case SDL_MOUSEMOTION:
          // SDL also makes mouse events out of touches. Taking them would report one finger twice,
          // as itself and as the mouse's touch.
          if (e.motion.which != SDL_TOUCH_MOUSEID) Input::InjectMouseMove(ToScreen(w, e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          if (e.button.which == SDL_TOUCH_MOUSEID) break;
          const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
          Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, ToScreen(w, e.button.x, e.button.y));
          break;
        }
        case SDL_MOUSEWHEEL: Input::InjectWheel(static_cast<float>(e.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
          // Finger positions are normalised; 1 keeps clear of the mouse's touch 0.
          const int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
          const Vector2 p{e.tfinger.x * Screen::width(), (1.0f - e.tfinger.y) * Screen::height()};
          if (e.type == SDL_FINGERDOWN) Input::InjectTouchDown(id, p);
          else if (e.type == SDL_FINGERUP) Input::InjectTouchUp(id, p);
          else Input::InjectTouchMove(id, p);
          break;
        }
        default: break;
      }
    }
  }
  // Runs even when SDL isn't read, so injected events still take effect.
  Input::BeginFrame(Time::unscaledDeltaTime());
}

}  // namespace engine
