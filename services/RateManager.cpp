/*
 * Connects the game's rate manager to the native prompt library in both directions. Requests go
 * down through ShowWhenAllowed, which checks the game's own conditions before the library's.
 * Callbacks come back as plain static functions that put work in one shared queue, and the back
 * end's Update runs it against the current manager. GameRate::Awake must create the back end, fill
 * the settings and start the library in that order, since each step uses the one before. The count
 * of prompts shown is saved per version when a prompt has appeared.
 */
#include "services/RateManager.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeLibraries.h"
#include "engine/prefs/PreferencesStore.h"
#include "services/CorvantaManager.h"
#include "services/KeepAcrossScenes.h"
#include "services/ServicesSettings.h"

namespace {

const engine::VyservicesApi& Lib() { return engine::NativeLibraries::vyservices(); }

// The manager the library's callbacks reach: the flag is read on the library's threads, the
// handle only on the main thread.
std::atomic<bool> managerKnown{false};
engine::Ref<RateManager>& ManagerRef() {
  static engine::Ref<RateManager> manager;
  return manager;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. The manager is
// looked up again when the event runs, because it may have gone between the queueing and the
// Update that drains the queue.
void QueueForManager(void (*call)(RateManager&)) {
  if (!managerKnown.load()) return;
  CApiRateImplementation::callbackEvents().AddEvent([call] {
    if (RateManager* manager = ManagerRef().get()) call(*manager);
  });
}

}  // namespace

// --- native back end ---

CallbackEvents& CApiRateImplementation::callbackEvents() {
  // One queue for the whole class, because the library's callbacks carry no object to find an
  // instance by.
  static CallbackEvents queue;
  return queue;
}

void CApiRateImplementation::ForgetManager(const RateManager* manager) {
  // Another manager being destroyed must not cut the callbacks off from the one that is
  // registered.
  if (ManagerRef().get() != manager) return;
  // Lowering the flag first makes new callbacks drop at once; events already queued then find an
  // empty handle and do nothing.
  managerKnown.store(false);
  ManagerRef() = engine::Ref<RateManager>();
}

void CApiRateImplementation::StartWithDelegate(RateManagerDeleagate& manager) {
  // Registered before the library starts, so a callback raised during the start is not dropped. A
  // delegate that is not a RateManager still starts the library but does not become the callbacks'
  // target.
  if (auto* rate = dynamic_cast<RateManager*>(&manager)) {
    ManagerRef() = rate;
    managerKnown.store(true);
  }
  engine::NativeLibraries::vyprime().vy_connection_load_helper();
  const RateSettings settings = manager.GetSettings();
  // With the native popup chosen, the library gets a null pointer and so has no way to ask for the
  // game's own prompt.
  VyRateCustomPromptCallback customPrompt = settings.WillUseNativePopup ? nullptr : &CustomPromptNative;
  // Negative settings are raised to 0 before the cast, since -1 would otherwise turn into
  // 4294967295. The text pointers point into the local settings record, which therefore has to
  // outlive this call.
  Lib().vy_rate_startWithDelegate(
      static_cast<unsigned>(std::max(0, settings.QuestionLimitPerVersion)),
      settings.MinimumActiveTimePerSession, static_cast<unsigned>(std::max(0, settings.MinimumSessionStarts)),
      settings.MinimumDaysInterval, static_cast<unsigned>(std::max(0, settings.MinimumPositiveExperiences)),
      settings.Texts.Title().c_str(), settings.Texts.Message().c_str(), settings.Texts.LaterButton().c_str(),
      settings.Texts.OkButton().c_str(), &WillAppearNative, &DidAppearNative, &WillDisappearNative,
      &DidDisappearNative, customPrompt, settings.ShouldUseIOSNativePopup ? 1u : 0u);
}

bool CApiRateImplementation::CanShowRatePopup() { return Lib().vy_rate_canShowRatePopup(); }
bool CApiRateImplementation::ShowRatePopup() { return Lib().vy_rate_showRatePopup(); }
bool CApiRateImplementation::ShowRatePopupWithId(const std::string& identifier) {
  return Lib().vy_rate_showRatePopupWithId(identifier.c_str());
}
void CApiRateImplementation::Disable() { Lib().vy_rate_disable(); }
void CApiRateImplementation::Enable() { Lib().vy_rate_enable(); }
void CApiRateImplementation::ExperienceCompleted() { Lib().vy_rate_experienceCompleted(); }
bool CApiRateImplementation::RequestIgnoreAppOnBackgroundOnce() {
  return Lib().vy_rate_requestIgnoreAppOnBackgroundOnce();
}

void CApiRateImplementation::WillAppearNative() {
  QueueForManager([](RateManager& m) { m.PopupWillAppearBehaviour(); });
}
void CApiRateImplementation::DidAppearNative() {
  QueueForManager([](RateManager& m) { m.PopupDidAppearBehaviour(); });
}
void CApiRateImplementation::WillDisappearNative() {
  QueueForManager([](RateManager& m) { m.PopupWillDisappearBehaviour(); });
}
void CApiRateImplementation::DidDisappearNative() {
  QueueForManager([](RateManager& m) { m.PopupDidDisappearBehaviour(); });
}
void CApiRateImplementation::CustomPromptNative(void (*rate)(), void (*cancel)()) {
  if (!managerKnown.load()) return;
  // QueueForManager cannot carry the two function pointers, so its checks before and after
  // queueing are repeated here.
  callbackEvents().AddEvent([rate, cancel] {
    RateManager* manager = ManagerRef().get();
    if (!manager) return;
    // The wrappers give the manager actions it can call without a test, even when the library
    // passed a null pointer.
    manager->ShowRatePopupBehaviour(
        [rate] {
          if (rate) rate();
        },
        [cancel] {
          if (cancel) cancel();
        });
  });
}

// --- manager ---

void RateManager::Awake() {
  instance_ = this;
  KeepAcrossScenes(gameObject());
  isShowingPopup = false;
  auto* native = gameObject()->AddComponent<CApiRateImplementation>();
  // Both members refer to the same component: the Ref tells whether it is still there, the raw
  // pointer gives the interface to call.
  implementationComponent_ = native;
  implementation_ = native;
  // A version with no saved count starts at 0. For version "1.4" the key is
  // "rate_num_shown_version_1.4".
  numPopupsShownInCurrentVersion = engine::PlayerPrefs::GetInt(ShownKey(), 0);
}

void RateManager::OnDestroy() {
  CApiRateImplementation::ForgetManager(this);
  // If a later manager has already taken the slot, it stays in place.
  if (instance_ == this) instance_ = nullptr;
}

// The raw pointer cannot show that the component has gone, so the Ref is asked first. Callers must
// handle null.
RateImplementation* RateManager::implementation() const {
  return implementationComponent_.get() ? implementation_ : nullptr;
}

void RateManager::Initialize() {
  if (RateImplementation* impl = implementation()) impl->StartWithDelegate(*this);
}

bool RateManager::ShowWhenAllowed(const std::function<bool(RateImplementation&)>& show) {
  RateImplementation* impl = implementation();
  if (!impl || !RateIsEnabled() || !ConditionsAreMet()) return false;
  // With a limit of 1, a count of 0 passes and a count of 1 refuses. The count rises only in
  // PopupDidAppearBehaviour, so a request that never shows a prompt does not use up the limit.
  if (numPopupsShownInCurrentVersion >= GetSettings().QuestionLimitPerVersion) return false;
  // The library's own answer decides: no prompt is requested when it says it cannot show one.
  isShowingPopup = impl->CanShowRatePopup();
  if (!isShowingPopup) return false;
  show(*impl);
  // True means the prompt was requested; what show itself returned is not passed on.
  return true;
}

bool RateManager::ShowPopupOnConditions() {
  return ShowWhenAllowed([](RateImplementation& impl) { return impl.ShowRatePopup(); });
}

bool RateManager::ShowPopupOnConditions(const std::string& identifier) {
  // Capturing the identifier by reference is fine because the lambda runs before ShowWhenAllowed
  // returns and is not kept.
  return ShowWhenAllowed(
      [&identifier](RateImplementation& impl) { return impl.ShowRatePopupWithId(identifier); });
}

void RateManager::Disable() {
  if (RateImplementation* impl = implementation()) impl->Disable();
}
void RateManager::Enable() {
  if (RateImplementation* impl = implementation()) impl->Enable();
}
void RateManager::ExperienceCompleted() {
  if (RateImplementation* impl = implementation()) impl->ExperienceCompleted();
}
bool RateManager::RequestIgnoreAppOnBackgroundOnce() {
  RateImplementation* impl = implementation();
  return impl && impl->RequestIgnoreAppOnBackgroundOnce();
}

void RateManager::PopupWillAppearBehaviour() { isShowingPopup = true; }

void RateManager::PopupDidAppearBehaviour() {
  isShowingPopup = true;
  ++numPopupsShownInCurrentVersion;
  // Saved before OnPopupShown, so a subclass's hook sees a count that is already stored.
  engine::PlayerPrefs::SetInt(ShownKey(), numPopupsShownInCurrentVersion);
  OnPopupShown();
}

void RateManager::PopupDidDisappearBehaviour() {
  isShowingPopup = false;
  OnPopupDismissed();
}

void RateManager::ShowRatePopupBehaviour(RateAction rateBehaviour, RateAction cancelBehaviour) {
  CustomRatePopupBehaviour(std::move(rateBehaviour), std::move(cancelBehaviour));
}

// --- the game's rate-us ---

void GameRate::Awake() {
  // The base creates the back end; without it Initialize would do nothing. The settings come next
  // because StartWithDelegate reads them while starting the library.
  RateManager::Awake();
  SetupTestSettings();
  Initialize();
}

// Overwrites whatever the public fields held before Awake. The library is then given a limit of
// one prompt per version, 100 seconds of active time and two session starts, with no minimum for
// days or positive experiences.
void GameRate::SetupTestSettings() {
  willUseNativePopup = true;
  rateTitle = "rate_descr";
  rateMsg = "rate_invite";
  rateBtnLater = "rate_later";
  rateBtnOk = "rate_ok";
  minimumActiveTimePerSession = 100;
  questionLimitPerVersion = 1;
  minimumSessionStarts = 2;
  minimumDaysInterval = 0;
  minimumPositiveExperiences = 0;
  shouldUseIOSNativePopup = false;
}

// Built afresh on each call, so ShowWhenAllowed sees a limit changed later, while the library was
// handed the values of the moment it started.
RateSettings GameRate::GetSettings() {
  RateSettings s;
  s.WillUseNativePopup = willUseNativePopup;
  s.Texts = RateTexts(rateTitle, rateMsg, rateBtnLater, rateBtnOk);
  s.MinimumActiveTimePerSession = minimumActiveTimePerSession;
  s.QuestionLimitPerVersion = questionLimitPerVersion;
  s.MinimumSessionStarts = minimumSessionStarts;
  s.MinimumDaysInterval = minimumDaysInterval;
  s.MinimumPositiveExperiences = minimumPositiveExperiences;
  s.ShouldUseIOSNativePopup = shouldUseIOSNativePopup;
  return s;
}

std::string GameRate::GetVersionString() { return ServicesSettings::Instance()->applicationVersion; }

// --- the older bridge ---

void VYRateCNativeImplementation::ShowRatePopupBehaviourCallback(void (*rateCallback)(),
                                                                 void (*cancelCallback)()) {
  (void)cancelCallback;  // the game's prompt keeps only the rate action
  CorvantaManager* root = CorvantaManager::InstanceIfExist();
  if (!root) return;
  // The event is raised from the root's queue rather than inside the library's call, and its
  // handler gets an action that tolerates a null callback.
  root->AddCallbackToQueue([rateCallback] {
    OnShowRatePopup.Invoke([rateCallback] {
      if (rateCallback) rateCallback();
    });
  });
}
