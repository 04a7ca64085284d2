/*
 * Keeps a stack of screens, the last being on top, and changes it in two stages. ShowScreen and
 * HideCurrentScreen take input holds and, if asked, grow the transition plane; a frame later
 * ShowStep or HideStep changes the stack. The holds travel inside the callbacks as shared
 * pointers, so a hold ends when released or when the last callback carrying it is destroyed.
 * ShowStep also starts the countdown after which Update shrinks the plane and returns input.
 */
#include "foundation/gui/GUIScreenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/gui/ScreenDimentions.h"
#include "services/AndroidTool.h"

using Hold = GUIInputGate::Hold;
using Kind = GUIInputGate::Kind;

void GUIScreenManager::Awake() {
  SceneSingleton<GUIScreenManager>::Awake();
  const float scale = GuiScale();
  transform()->set_localScale({1 / scale, 1 / scale, 1});
  if (tapToStartScreenTemplate) {
    if (engine::GameObject* tap = engine::Instantiate(*tapToStartScreenTemplate, transform())) {
      tap->transform()->set_localPosition({0, 0, -150});
      tap->transform()->set_localScale({1, 1, 1});
      tap->SetActive(true);
    }
  }
}

// Measured once, with a negative value meaning not yet measured, so the scale set in Awake and
// later answers agree even after a resize.
float GUIScreenManager::GuiScale() {
  if (guiScale < 0) {
    const int height = engine::Screen::height();
    guiScale =
        height > 0 ? static_cast<float>(ScreenDimentions::Height()) / static_cast<float>(height) : 1.0f;
  }
  return guiScale;
}

// The plane is made on first demand, and the search includes inactive children. Without a template
// or a TransitionPlane the result is null, and callers go on without the animation.
TransitionPlane* GUIScreenManager::CachedTransitionPlane() {
  if (!cachedTransitionPlane && transitionPlaneTemplate) {
    if (engine::GameObject* go = engine::Instantiate(*transitionPlaneTemplate, transform())) {
      go->transform()->set_localPosition({0, 0, -200});
      go->transform()->set_localScale({1, 1, 1});
      cachedTransitionPlane = go->GetComponentInChildren<TransitionPlane>(true);
      if (!cachedTransitionPlane) engine::Log::Error("The transition plane template has no TransitionPlane");
    }
  }
  return cachedTransitionPlane.get();
}

// The callback is taken by value, so it and the holds it captured live in the routine until the
// next frame, even though the caller has returned.
engine::Routine GUIScreenManager::NextFrameExecution(std::function<void()> callback) {
  co_await engine::NextFrame{};
  if (callback) callback();
}

// Screens can be destroyed from elsewhere and leave dead references behind. Both steps prune
// first, so that the stack's size and its last entry refer to living screens.
void GUIScreenManager::PruneStack() {
  std::erase_if(activeScreens, [](const engine::Ref<GUIScreen>& s) { return !engine::IsAlive(s.get()); });
}

std::vector<GUIScreen*> GUIScreenManager::Stack() const {
  std::vector<GUIScreen*> result;
  for (const auto& s : activeScreens)
    if (engine::IsAlive(s.get())) result.push_back(s.get());
  return result;
}

// Searched from the top down, skipping destroyed screens, because this can be asked between
// prunings.
GUIScreen* GUIScreenManager::CurrentActiveScreen() const {
  for (auto it = activeScreens.rbegin(); it != activeScreens.rend(); ++it)
    if (engine::IsAlive(it->get())) return it->get();
  return nullptr;
}

GUIScreenType GUIScreenManager::ActiveScreen() const {
  const GUIScreen* top = CurrentActiveScreen();
  return top ? top->Type() : GUIScreenType::None;
}

GUIScreen* GUIScreenManager::GetScreenByType(GUIScreenType type) const {
  for (const auto& s : activeScreens)
    if (engine::IsAlive(s.get()) && s.get()->Type() == type) return s.get();
  return nullptr;
}

const GUIScreenManager::ScreenTemplate* GUIScreenManager::ScreenWithType(GUIScreenType type) const {
  for (const auto& entry : screensTemplates)
    if (entry.type == type && entry.tmpl) return &entry;
  return nullptr;
}

// Both holds are taken at once, not in the later step, so clicks are already shut out while the
// plane grows. They are shared pointers because the callbacks are copied, and the copies must
// refer to the same hold.
void GUIScreenManager::ShowScreen(GUIScreenType type, Callback onFinished, bool needForceTransitionPlane) {
  auto lock = std::make_shared<Hold>(Kind::Transition);
  auto input = std::make_shared<Hold>(Kind::Input);
  auto next = [this, type, onFinished, lock, input] {
    StartRoutine(NextFrameExecution(
        [this, type, onFinished, lock, input] { ShowStep(type, onFinished, lock, input); }));
  };
  TransitionPlane* plane = needForceTransitionPlane ? CachedTransitionPlane() : nullptr;
  if (plane)
    plane->ChangeTransitionScale(true, next);
  else
    next();
}

void GUIScreenManager::ShowStep(GUIScreenType type, Callback onFinished, HoldPtr transitionLock,
                                HoldPtr input) {
  PruneStack();
  // A screen of this type already in the stack is used again, even if it was hidden and switched
  // off; a new one is made only when there is none.
  GUIScreen* screen = GetScreenByType(type);
  const bool reused = screen != nullptr;
  if (!screen) {
    if (const ScreenTemplate* entry = ScreenWithType(type)) {
      engine::GameObject* go = engine::Instantiate(*entry->tmpl, transform());
      screen = go ? go->GetComponent<GUIScreen>() : nullptr;
      if (go && !screen) {
        engine::Log::Error("Screen template ", entry->tmpl->name, " has no screen component");
        engine::Object::Destroy(go);
      }
    } else if (reportedAbsent_.insert(type).second) {
      // Said once per type: a screen not built yet is asked for again and again (the menu).
      engine::Log::Error("No screen template for ", ToString(type));
    }
  }
  if (screen) {
    screenToShow = screen;
    screen->gameObject()->SetActive(true);
    // Types listed in screensClearingHistory start a new stack: the other screens are destroyed,
    // and the shown one is added again below.
    if (std::find(screensClearingHistory.begin(), screensClearingHistory.end(), type) !=
        screensClearingHistory.end()) {
      for (auto& other : activeScreens)
        if (engine::IsAlive(other.get()) && other.get() != screen)
          engine::Object::Destroy(other.get()->gameObject());
      activeScreens.clear();
    }
    // A reused screen moves to the top; the stack never lists a screen twice.
    std::erase_if(activeScreens, [screen](const engine::Ref<GUIScreen>& s) { return s.get() == screen; });
    activeScreens.emplace_back(screen);
    // A reused screen gets no show animation and keeps its position, so its callback runs at once.
    // For a new screen the lock lasts until the show has finished and its callback has returned,
    // so a show started in that callback takes its own lock before this one goes.
    if (reused) {
      transitionLock->Release();
      if (onFinished) onFinished(screen);
    } else {
      screen->Show([onFinished, transitionLock](GUIControl* control) {
        if (onFinished) onFinished(control);
        transitionLock->Release();
      });
      engine::Transform* t = screen->transform();
      t->SetParent(transform(), false);
      t->set_localScale({1, 1, 1});
      // The screen is already counted in the stack, so the first lies at 400, the second at 300,
      // the third at 200.
      t->set_localPosition({0, 0, 500.0f - 100.0f * static_cast<float>(activeScreens.size())});
    }
    screenToShow = nullptr;
  }
  // Input returns once the plane has shrunk, 0.5 s after the latest show step.
  planeHolds_->push_back(std::move(input));
  // The countdown starts even if no screen could be made, so a grown plane does not stay up.
  // Another show step within the delay starts it from zero again.
  shouldHideTransitionPlaneAfterDelay = true;
  transitionPlaneDelayCounter = 0;
  Notice(type);
}

void GUIScreenManager::Update() {
  if (!shouldHideTransitionPlaneAfterDelay) return;
  // Unscaled time lets the countdown finish while the game is paused.
  transitionPlaneDelayCounter += engine::Time::unscaledDeltaTime();
  if (transitionPlaneDelayCounter <= TRANSITION_PLANE_HIDE_DELAY) return;
  shouldHideTransitionPlaneAfterDelay = false;
  transitionPlaneDelayCounter = 0;
  auto holds = std::make_shared<std::vector<HoldPtr>>();
  // The waiting holds are moved to a list of their own. Holds added by a show during the shrinking
  // go into the emptied member and wait for the next countdown, not for this one.
  holds->swap(*planeHolds_);
  auto release = [holds] { holds->clear(); };
  if (TransitionPlane* plane = cachedTransitionPlane.get())
    plane->ChangeTransitionScale(false, release);
  else
    release();
}

// Takes an input hold only. The screen to hide is chosen in HideStep, so it is whichever is on top
// a frame after the plane has grown.
void GUIScreenManager::HideCurrentScreen(bool needRemoveFromStack, Callback onFinished,
                                         bool needShowTransitionPlane) {
  auto input = std::make_shared<Hold>(Kind::Input);
  auto next = [this, needRemoveFromStack, onFinished, input] {
    StartRoutine(NextFrameExecution([this, needRemoveFromStack, onFinished, input] {
      HideStep(needRemoveFromStack, onFinished, input);
    }));
  };
  TransitionPlane* plane = needShowTransitionPlane ? CachedTransitionPlane() : nullptr;
  if (plane)
    plane->ChangeTransitionScale(true, next);
  else
    next();
}

void GUIScreenManager::HideStep(bool needRemoveFromStack, Callback onFinished, HoldPtr input) {
  PruneStack();
  // With nothing to hide the callback still runs, with null, so a show chained to this hide goes
  // ahead.
  if (activeScreens.empty()) {
    input->Release();
    if (onFinished) onFinished(nullptr);
    return;
  }
  GUIScreen* screen = activeScreens.back().get();
  // A removed screen leaves the stack before its hide animation starts, so it no longer counts as
  // the active one. A kept screen stays listed and is later only switched off, ready to be shown
  // again.
  if (needRemoveFromStack) activeScreens.pop_back();
  engine::Ref<GUIScreen> target(screen);
  // Should the screen go before its hide ends, the routine dies with it and so does this
  // callback, giving the input hold back.
  screen->Hide([target, needRemoveFromStack, onFinished, input](GUIControl* control) {
    // If the screen is already gone, onFinished is not called; the input hold ends with this
    // callback.
    if (!target) return;
    if (needRemoveFromStack)
      engine::Object::Destroy(target.get()->gameObject());
    else
      target.get()->gameObject()->SetActive(false);
    input->Release();
    if (onFinished) onFinished(control);
  });
}

// The hidden screen stays in the stack, which lets ShowPreviousScreen find it. The show asks for
// no plane of its own; one grown for the hide stays up until the show step's countdown ends.
void GUIScreenManager::HideCurrentAndShow(GUIScreenType type, Callback onFinished,
                                          bool needShowTransitionPlane) {
  HideCurrentScreen(
      false, [this, type, onFinished](GUIControl*) { ShowScreen(type, onFinished, false); },
      needShowTransitionPlane);
}

void GUIScreenManager::ShowPreviousScreen() {
  // Clicks stay locked from now until the show below has taken its own lock.
  auto lock = std::make_shared<Hold>(Kind::Transition);
  PruneStack();
  // Read before the hide begins, as the type second from the top. From Main, Versus this gives
  // Main; showing it moves it to the top, leaving Versus, Main, so a second call goes back to
  // Versus.
  const GUIScreenType previous =
      activeScreens.size() < 2 ? GUIScreenType::None : activeScreens[activeScreens.size() - 2].get()->Type();
  HideCurrentScreen(
      false,
      [this, previous, lock](GUIControl*) {
        ShowScreen(previous, nullptr, false);
        lock->Release();
      },
      true);
}

// Runs at the end of a show step, for reused screens too, so going back to Main calls CallBackMain
// again. Types without a case of their own are only logged.
void GUIScreenManager::Notice(GUIScreenType type) {
  switch (type) {
    case GUIScreenType::Versus:
      engine::Log::Info("游戏开始");
      AndroidTool::CallGameStart();
      break;
    case GUIScreenType::Result:
      engine::Log::Info("游戏结束");
      AndroidTool::CallGameOver();
      break;
    case GUIScreenType::Main:
      engine::Log::Info("返回主页");
      AndroidTool::CallBackMain();
      break;
    case GUIScreenType::Pause:
      engine::Log::Info("暂停");
      AndroidTool::CallPause();
      break;
    default:
      engine::Log::Info("弹窗");
      break;
  }
}
