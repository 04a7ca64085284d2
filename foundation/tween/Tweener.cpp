/*
 * Moves a factor between 0 and 1 once per frame while the tween is enabled, shapes it, and hands
 * the result to the subclass through TweenUpdateRuntime. SetBeginState and SetEndState go through
 * StartRun, which sets direction and delay and enables the component; Update then moves the
 * factor, fires timed callbacks, applies the style and calls Sample. A Once run disables the
 * component before calling its callbacks, so enabled() doubles as the running flag. The wait timer
 * is independent of runs and lives on a companion component.
 */
#include "foundation/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
const std::string kOldVersionDefaultKey = "oldVersionDefaultKey";

// Hosts a tween's "WaitAndDo" routine. The tween disables itself while idle, and a disabled
// behaviour's routines stop, so the timer runs on this companion on the same object instead.
class TweenerWaitTimer : public engine::Behaviour {
 public:
  engine::Ref<Tweener> owner;
  float waitTime = 0;

  const engine::Operations& operations() const override {
    // The name registered here must match the string that RunWaitTimer and ResetWaitTimer pass to
    // start and stop the routine.
    static const engine::Operations ops = engine::Operations(&engine::Behaviour::operations())
                                              .AddRoutine("WaitAndDo", &TweenerWaitTimer::WaitAndDo);
    return ops;
  }

  engine::Routine WaitAndDo() {
    const float wait = waitTime;
    const float start = engine::Time::time();
    while (engine::Time::time() - start < wait) co_await engine::NextFrame{};
    Tweener* tween = owner.get();
    if (tween && tween->WaitAndDoCallback) {
      WaitAction action = tween->WaitAndDoCallback;  // the action may reset the timer
      action();
    }
  }
};

}  // namespace

// --- InvokeData -------------------------------------------------------------------------------

bool InvokeData::Call(float callDelay) {
  if (engine::Behaviour* target = script.get(); target && !method.empty()) {
    target->Invoke(method, callDelay);
    return true;
  }
  if (toDo) {
    toDo();
    return true;
  }
  return false;
}

void InvokeData::Reset() {
  script = nullptr;
  newScript = nullptr;
  toDo = nullptr;
  method.clear();
}

// --- State ------------------------------------------------------------------------------------

std::string Tweener::TargetName() const { return gameObject()->name(); }

// A running tween counts as being in neither state, even at factor 0; the margin absorbs rounding.
bool Tweener::IsBeginStateSet() const { return !enabled() && factor < TWEEN_FACTOR_EPSILON; }

bool Tweener::IsEndStateSet() const { return !enabled() && factor > 1.0f - TWEEN_FACTOR_EPSILON; }

void Tweener::Awake() {
  if (shouldSetBeginStateAtStart) SetBeginStateImmediately();
  set_enabled(false);
}

void Tweener::OnDestroy() {
  // The timer is a component of its own on the same object, so destroying just the tween would
  // leave it behind.
  if (engine::Behaviour* timer = waitTimer_.get()) engine::Object::Destroy(timer);
}

// The factor is not reset, so a run starts from wherever the last one stopped: from 0.4 towards
// the end state it covers only the remaining 0.6. An inactive object gets the final state at once
// instead; the delay is ignored and the callback is called directly, with OnFinished left as it
// was.
void Tweener::StartRun(float runDelay, TweenCallback callback, bool reversed) {
  engine::GameObject* go = gameObject();
  if (go->activeSelf() && go->activeInHierarchy()) {
    delay = runDelay;
    started = false;
    OnFinished.clear();
    if (callback) OnFinished.push_back(std::move(callback));
    isReversed = reversed;
    set_enabled(true);
    return;
  }
  if (reversed)
    SetBeginStateImmediately();
  else
    SetEndStateImmediately();
  if (callback) callback(this);
}

void Tweener::SetBeginState(float runDelay, TweenCallback callback) {
  StartRun(runDelay, std::move(callback), true);
}

void Tweener::SetEndState(float runDelay, TweenCallback callback) {
  StartRun(runDelay, std::move(callback), false);
}

void Tweener::SetBeginStateImmediately() {
  factor = 0;
  Sample(0, true);
}

void Tweener::SetEndStateImmediately() {
  factor = 1;
  Sample(1, true);
}

// --- Running ----------------------------------------------------------------------------------

void Tweener::Play(bool forward) {
  // Keeps the factor, the delay state and OnFinished, so this resumes a run rather than starting a
  // fresh one.
  isReversed = !forward;
  set_enabled(true);
}

void Tweener::ResetTween(bool isFinished) {
  factor = isReversed ? 1.0f : 0.0f;
  Sample(factor, isFinished);
}

// The step is recomputed only when a duration changed. A duration of 2 scaled by 0.5 gives 1 per
// second; a total of zero or less gives 10000, so a 0.016 s frame moves 160 and ends a Once run.
// The stored sign is the ping-pong phase, and isReversed negates it on return, so the two together
// give the direction.
float Tweener::AmountPerDelta() {
  if (cachedDuration != duration || cachedScaleDuration != scaleDuration) {
    cachedDuration = duration;
    cachedScaleDuration = scaleDuration;
    const float total = duration * scaleDuration;
    const float step = total > 0 ? 1.0f / total : 10000.0f;
    // Keep the ping-pong phase: a new duration mid-run must not turn the tween around.
    amountPerDelta = amountPerDelta < 0 ? -step : step;
  }
  return isReversed ? -amountPerDelta : amountPerDelta;
}

void Tweener::Update() {
  float dt;
  float now;
  if (ignoreTimeScale) {
    dt = UpdateRealDeltaTime();
    now = realTime;
  } else {
    dt = engine::Time::deltaTime();
    now = engine::Time::time();
  }
  // The delay counts from the first update after started was cleared, on the same clock as now,
  // not from the moment the run was requested.
  if (!started) {
    started = true;
    startTime = now + delay;
  }
  if (now < startTime) return;

  const float old = factor;
  factor = old + dt * AmountPerDelta();

  // A snapshot: a callback may add or remove entries. A frame that lands exactly on an entry's
  // time fires it then; the next frame starts from that time and does not fire it again.
  const auto timed = timedCallbacks;
  // Entries fire only while the factor rises, and before wrapping: a Loop step from 0.9 to 1.1
  // still fires an entry at 0.95, while a falling factor fires none.
  for (const auto& [key, entry] : timed) {
    if (entry.callback && old < entry.time && factor >= entry.time) entry.callback(this);
  }

  if (style == Style::PingPong) {
    // Turning flips the stored step itself, so a reversed run turns at 0 and 1 as well.
    if (factor > 1.0f) {
      // The overshoot is reflected rather than dropped: 1.25 becomes 0.75, and in the branch below
      // -0.25 becomes 0.25.
      factor = 1.0f - (factor - std::floor(factor));
      AmountPerDelta();
      amountPerDelta = -amountPerDelta;
    } else if (factor < 0.0f) {
      factor = -factor - std::floor(-factor);
      AmountPerDelta();
      amountPerDelta = -amountPerDelta;
    }
  } else if (style == Style::Loop) {
    if (factor > 1.0f)
      factor = factor - std::floor(factor);
    else if (factor < 0.0f)
      factor = factor - std::floor(factor);  // 1 + factor within one lap, and stays in range beyond
  }

  // The comparisons are strict, so a factor landing exactly on 1 is sampled as unfinished and the
  // run ends on the next frame that moves it.
  if (style == Style::Once && (factor > 1.0f || factor < 0.0f)) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    Sample(factor, true);
    // Disabled before the callbacks, since one of them may start a new run; disabling afterwards
    // would stop that run.
    set_enabled(false);
    FireOnFinished();
    invokeWhenFinished.Call();
  } else {
    Sample(factor, false);
  }
}

void Tweener::FireOnFinished() {
  const auto callbacks = OnFinished;  // a callback may start the next run with its own callbacks
  for (const TweenCallback& cb : callbacks) cb(this);
}

void Tweener::Sample(float value, bool isFinished) {
  float x = std::clamp(value, 0.0f, 1.0f);
  switch (method) {
    case Method::EaseIn:
      x = 1.0f - std::sin((1.0f - x) * kHalfPi);
      if (steeperCurves) x = x * x;
      break;
    case Method::EaseOut:
      x = std::sin(x * kHalfPi);
      if (steeperCurves) x = 1.0f - (1.0f - x) * (1.0f - x);
      break;
    case Method::EaseInOut:
      x = x - std::sin(x * kTwoPi) / kTwoPi;
      if (steeperCurves) {
        // Centres x on 0 and bends each half towards its end: x = 0.25, eased to 0.091 above,
        // gives c = -0.818, r = 0.182 and a result of about 0.017.
        const float c = x * 2.0f - 1.0f;
        const float s = c < 0 ? -1.0f : 1.0f;
        const float r = 1.0f - std::fabs(c);
        x = s * (1.0f - r * r) * 0.5f + 0.5f;
      }
      break;
    case Method::Linear:
      break;
  }
  // The curve receives the eased value, and its result is not clamped, so a curve may overshoot
  // the end states. An empty curve is skipped.
  if (useCurve && animationCurve.length() > 0) x = animationCurve.Evaluate(x);
  TweenUpdateRuntime(x, isFinished);
}

// --- Curves -----------------------------------------------------------------------------------

void Tweener::set_AnimationCurveId(const std::string& id) {
  CurvesForTweener* curves = CurvesForTweener::Instance();
  if (!curves) return;
  // An id that yields no curve leaves both the curve and the recorded id as they were, so the two
  // stay in step.
  if (auto curve = curves->GetCurve(id)) {
    animationCurve = std::move(*curve);
    _animationCurveId = id;
  }
}

// --- Callbacks --------------------------------------------------------------------------------

void Tweener::AddOnFinishedDelegate(TweenCallback callback) {
  if (callback) OnFinished.push_back(std::move(callback));
}

void Tweener::RemoveOnFinishedDelegate(const TweenCallback& callback) {
  if (!callback) return;
  auto it = std::find(OnFinished.begin(), OnFinished.end(), callback);
  if (it != OnFinished.end()) OnFinished.erase(it);
}

void Tweener::SetOnFinishedDelegate(TweenCallback callback) {
  OnFinished.clear();
  if (callback) OnFinished.push_back(std::move(callback));
}

void Tweener::AddTimedCallback(const std::string& key, float time, TweenCallback callback) {
  AddTimedCallback(key, TimedCallback{std::move(callback), time});
}

void Tweener::AddTimedCallback(const std::string& key, TimedCallback timedCallback) {
  if (key.empty() || !timedCallback.callback) return;
  // The first entry under a key wins, which is why SetTimedCallback removes its own before adding.
  for (const auto& entry : timedCallbacks)
    if (entry.first == key) return;
  timedCallbacks.emplace_back(key, std::move(timedCallback));
}

void Tweener::RemoveTimedCallback(const std::string& key) {
  if (key.empty()) return;
  auto it = std::find_if(timedCallbacks.begin(), timedCallbacks.end(),
                         [&](const auto& entry) { return entry.first == key; });
  if (it != timedCallbacks.end()) timedCallbacks.erase(it);
}

void Tweener::SetTimedCallback(float time, TweenCallback callback) {
  // The legacy entry is replaced, so the newest time and callback are the ones that fire.
  RemoveTimedCallback(kOldVersionDefaultKey);
  if (callback) AddTimedCallback(kOldVersionDefaultKey, time, std::move(callback));
}

// --- Wait timer -------------------------------------------------------------------------------

void Tweener::RunWaitTimer(float waitTime, WaitAction todo) {
  WaitAndDoCallback = std::move(todo);
  // The cast holds because waitTimer_ is assigned only in this method, from a TweenerWaitTimer.
  auto* timer = static_cast<TweenerWaitTimer*>(waitTimer_.get());
  if (!timer) {
    timer = gameObject()->AddComponent<TweenerWaitTimer>();
    timer->owner = this;
    waitTimer_ = timer;
  }
  timer->waitTime = waitTime;
  timer->StartRoutine("WaitAndDo");
}

void Tweener::ResetWaitTimer() {
  WaitAndDoCallback = nullptr;
  if (engine::Behaviour* timer = waitTimer_.get()) timer->StopRoutine("WaitAndDo");
}

engine::Transform* Tweener::CachedTransform() {
  if (!cachedTransform_) cachedTransform_ = transform();
  return cachedTransform_.get();
}
