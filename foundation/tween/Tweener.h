// The tween base: a factor running from 0 (begin state) to 1 (end state) over a duration, eased and
// optionally shaped by a curve, with callbacks at factor values and when a run ends. Each kind only
// says how an eased factor is applied. A tween is disabled while idle; enabled, it advances once per
// frame, on real time unless `ignoreTimeScale` is off.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "foundation/core/BoundCallback.h"
#include "foundation/tween/CurvesForTweener.h"
#include "foundation/tween/IgnoreTimeScale.h"

class ITweener;
using TweenCallback = BoundCallback<ITweener*>;
using WaitAction = std::function<void()>;

struct TimedCallback {
  TweenCallback callback;
  float time = 0;
};

class ITweenerMini {
 public:
  virtual ~ITweenerMini() = default;
  virtual bool IsBeginStateSet() const = 0;
  virtual bool IsEndStateSet() const = 0;
  virtual void SetBeginState(float delay, TweenCallback callback) = 0;
  virtual void SetEndState(float delay, TweenCallback callback) = 0;
  virtual void SetBeginStateImmediately() = 0;
  virtual void SetEndStateImmediately() = 0;
};

class ITweener : public ITweenerMini {
 public:
  virtual std::string TargetName() const = 0;
  virtual bool IsRun() const = 0;
  virtual void AddOnFinishedDelegate(TweenCallback callback) = 0;
  virtual void RemoveOnFinishedDelegate(const TweenCallback& callback) = 0;
  virtual void SetOnFinishedDelegate(TweenCallback callback) = 0;
};

// A call made by name on a component after a delay, or else a plain action.
struct InvokeData {
  engine::Ref<engine::Behaviour> script;
  engine::Ref<engine::Behaviour> newScript;
  std::string method;
  float delay = 0;
  std::function<void()> toDo;
  bool isTrigger = false;

  bool Call() { return Call(0); }
  bool Call(float delay);
  void Reset();
};

class Tweener : public IgnoreTimeScale, public ITweener {
 public:
  enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };
  static constexpr float TWEEN_FACTOR_EPSILON = 0.001f;

  // Authored.
  Method method = Method::Linear;
  Style style = Style::Once;
  engine::AnimationCurve animationCurve = TweenLinearRamp();
  bool useCurve = false;
  bool ignoreTimeScale = true;
  float duration = 1;
  float scaleDuration = 1;
  bool steeperCurves = true;
  InvokeData invokeWhenFinished;
  bool shouldSetBeginStateAtStart = false;
  std::string _animationCurveId = "default";
  bool notUsedForScreenAnimatingCondition = false;

  std::vector<TweenCallback> OnFinished;
  WaitAction WaitAndDoCallback;

  // Virtual operations, in order.
  std::string TargetName() const override;
  bool IsBeginStateSet() const override;
  bool IsEndStateSet() const override;
  void Awake() override;   // creation hook
  void Update() override;  // per-frame step
  virtual void SetBeginState() { SetBeginState(0.0f); }
  virtual void SetBeginState(float delay) { SetBeginState(delay, nullptr); }
  void SetBeginState(float delay, TweenCallback callback) override;
  void SetEndState(float delay, TweenCallback callback) override;
  void SetBeginStateImmediately() override;
  void SetEndStateImmediately() override;
  virtual void TweenUpdateRuntime(float factor, bool isFinished) = 0;
  virtual void TweenUpdatePreview(float factor) { TweenUpdateRuntime(factor, false); }

  void OnDestroy() override;

  void SetBeginStateDefault() { SetBeginState(); }
  void SetEndStateDefault() { SetEndState(0, nullptr); }
  bool IsRun() const override { return enabled(); }

  // Running.
  void Play(bool forward);
  void Reverse() { isReversed = !isReversed; }
  void ResetTween() { ResetTween(false); }
  void ResetTween(bool isFinished);
  void ResetScaleDuration() { scaleDuration = 1; }
  void set_Delay(float value) {
    delay = value;
    started = false;
  }
  float Factor() const { return factor; }
  bool IsReversed() const { return isReversed; }
  void set_IsReversed(bool value) { isReversed = value; }
  // Factor change per second, negative when running towards the begin state.
  float AmountPerDelta();
  void Sample(float value, bool isFinished);

  // Curves.
  void SwitchOnCurve() { useCurve = true; }
  void SwitchOffCurve() { useCurve = false; }
  const std::string& AnimationCurveId() const { return _animationCurveId; }
  void set_AnimationCurveId(const std::string& id);

  // Callbacks.
  void AddOnFinishedDelegate(TweenCallback callback) override;
  void RemoveOnFinishedDelegate(const TweenCallback& callback) override;
  void SetOnFinishedDelegate(TweenCallback callback) override;
  void AddTimedCallback(const std::string& key, float time, TweenCallback callback);
  void AddTimedCallback(const std::string& key, TimedCallback timedCallback);
  void RemoveTimedCallback(const std::string& key);
  void ClearAllTimedCallbacks() { timedCallbacks.clear(); }
  // The single legacy entry under "oldVersionDefaultKey"; a null callback removes it.
  void SetTimedCallback(float time, TweenCallback callback);
  const std::vector<std::pair<std::string, TimedCallback>>& TimedCallbacks() const { return timedCallbacks; }

  // Wait timer: runs `todo` once `waitTime` seconds of scaled game time have passed.
  void RunWaitTimer(float waitTime, WaitAction todo);
  void ResetWaitTimer();

  template <class T>
  static T* InitGO(engine::GameObject* object) {
    if (!object) return nullptr;
    T* tween = object->GetComponent<T>();
    if (!tween) tween = object->AddComponent<T>();
    tween->factor = 0;
    return tween;
  }
  template <class T>
  static T* InitGO(engine::GameObject* object, float duration) {
    T* tween = InitGO<T>(object);
    if (tween) tween->duration = duration;
    return tween;
  }

  bool NotUsedForScreenAnimatingCondition() const { return notUsedForScreenAnimatingCondition; }
  void set_NotUsedForScreenAnimatingCondition(bool v) { notUsedForScreenAnimatingCondition = v; }
  engine::Transform* CachedTransform();

 protected:
  float cachedDuration = -1;
  float cachedScaleDuration = -1;
  float amountPerDelta = 1;
  float factor = 0;
  std::vector<std::pair<std::string, TimedCallback>> timedCallbacks;
  bool started = false;
  float startTime = 0;
  float delay = 0;
  bool isReversed = false;

 private:
  void StartRun(float delay, TweenCallback callback, bool reversed);
  void FireOnFinished();

  engine::Ref<engine::Transform> cachedTransform_;
  engine::Ref<engine::Behaviour> waitTimer_;
};
