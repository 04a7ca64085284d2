/*
 * Carries calls between the game and the native news library. Downward, the manager's methods go
 * through impl() to the back end, which calls the library. Upward, a library callback puts a call
 * on one shared queue, the back end's Update runs it on the main thread, and the manager passes it
 * to the game's Game_ hooks, which keep the state and raise the events. Awake has to run first,
 * because it attaches the back end; until then impl() answers from the do-nothing one.
 */
#include "services/NewsfeedManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeLibraries.h"
#include "services/KeepAcrossScenes.h"
#include "services/ServicesSettings.h"

namespace {

const engine::VyservicesApi& Lib() { return engine::NativeLibraries::vyservices(); }

engine::Ref<NewsfeedManager>& ManagerRef() {
  // Built on first use and shared by SetManager and the queued calls.
  static engine::Ref<NewsfeedManager> manager;
  return manager;
}

// The manager is looked up when the queued call runs, not when it is queued. The calling thread
// therefore never touches it, and a call that finds no manager is dropped.
void QueueForManager(std::function<void(NewsfeedManager&)> call) {
  CApiNewsfeedImplementation::callbackEvents().AddEvent([call = std::move(call)] {
    if (NewsfeedManager* manager = ManagerRef().get()) call(*manager);
  });
}

constexpr int kUrgentMessagesDelaySeconds = 60;
constexpr int kMinimumSessionDurationSeconds = 20;

}  // namespace

// --- native back end ---

CallbackEvents& CApiNewsfeedImplementation::callbackEvents() {
  // A function-local static is built once even if two threads come first together, which matters
  // because callbacks may arrive on any thread.
  static CallbackEvents queue;
  return queue;
}

// Passing null turns calls still in the queue into no-ops.
void CApiNewsfeedImplementation::SetManager(NewsfeedManager* manager) { ManagerRef() = manager; }

// The library answers with an int; anything but zero counts as true, here and in the other
// yes-or-no queries.
bool CApiNewsfeedImplementation::ShowBoard() { return Lib().vy_newsfeed_showBoard() != 0; }
bool CApiNewsfeedImplementation::ShowUrgentBoard() { return Lib().vy_newsfeed_showUrgentBoard() != 0; }
void CApiNewsfeedImplementation::DismissBoard() { Lib().vy_newsfeed_dismissBoard(); }
void CApiNewsfeedImplementation::SetPayingUser(unsigned payingUser) {
  Lib().vy_newsfeed_setPayingUser(payingUser);
}
int CApiNewsfeedImplementation::GetUnreadMessagesCount() { return Lib().vy_newsfeed_unreadMessagesCount(); }
int CApiNewsfeedImplementation::GetMessagesCount() { return Lib().vy_newsfeed_messagesCount(); }
int CApiNewsfeedImplementation::GetMinimumSessionDuration() {
  return Lib().vy_newsfeed_minimumSessionDuration();
}
void CApiNewsfeedImplementation::SetMinimumSessionDuration(int seconds) {
  Lib().vy_newsfeed_setMinimumSessionDuration(seconds);
}
int CApiNewsfeedImplementation::GetUrgentMessagesDelay() { return Lib().vy_newsfeed_urgentMessagesDelay(); }
void CApiNewsfeedImplementation::SetSandBox(unsigned sandbox) { Lib().vy_newsfeed_setSandBox(sandbox); }
void CApiNewsfeedImplementation::SetLogsEnabled(bool enabled) {
  Lib().vy_newsfeed_setLogsEnabled(enabled ? 1 : 0);
}
void CApiNewsfeedImplementation::SetShowBadge(unsigned showBadge) {
  Lib().vy_newsfeed_setShowBadge(showBadge);
}
bool CApiNewsfeedImplementation::CanShowUrgentBoard() { return Lib().vy_newsfeed_canShowUrgentBoard() != 0; }
bool CApiNewsfeedImplementation::IsRunning() { return Lib().vy_newsfeed_isRunning() != 0; }
void CApiNewsfeedImplementation::Reset() { Lib().vy_newsfeed_reset(); }

void CApiNewsfeedImplementation::BoardWillAppearNative() {
  QueueForManager([](NewsfeedManager& m) { m.OnBoardWillAppear(); });
}
void CApiNewsfeedImplementation::BoardDidAppearNative() {
  QueueForManager([](NewsfeedManager& m) { m.OnBoardDidAppear(); });
}
void CApiNewsfeedImplementation::BoardWillDisappearNative() {
  QueueForManager([](NewsfeedManager& m) { m.OnBoardWillDisappear(); });
}
void CApiNewsfeedImplementation::BoardDidDisappearNative() {
  QueueForManager([](NewsfeedManager& m) { m.OnBoardDidDisappear(); });
}
// The value is captured by copy, because the call runs later, after this callback has returned.
void CApiNewsfeedImplementation::AvailabilityChangedNative(unsigned availability) {
  QueueForManager([availability](NewsfeedManager& m) { m.OnAvailabilityChanged(availability); });
}
void CApiNewsfeedImplementation::UnreadMessagesCountChangedNative(unsigned count) {
  QueueForManager([count](NewsfeedManager& m) { m.OnUnreadMessagesCountChanged(count); });
}

// --- manager ---

void NewsfeedManager::Awake() {
  instance_ = this;
  KeepAcrossScenes(gameObject());
  auto* native = gameObject()->AddComponent<CApiNewsfeedImplementation>();
  // The same object is kept twice: the Ref tells whether the component still exists, and the
  // interface pointer is the one that is called.
  implementationComponent_ = native;
  implementation_ = native;
  native->StartNewsfeed(*this);
}

void NewsfeedManager::OnDestroy() {
  // Only the instance holding the slot empties it, so destroying an older manager leaves a newer
  // one in place.
  if (instance_ == this) instance_ = nullptr;
}

// The Ref is tested before the raw pointer is used, as the pointer alone would not show that the
// component is gone. Before Awake both are null and none_ answers.
NewsfeedImplementation& NewsfeedManager::impl() {
  if (implementationComponent_.get() && implementation_) return *implementation_;
  return none_;
}

void NewsfeedManager::OnBoardDidAppear() {
  // Set before the hook, so game code called from it already sees the new state;
  // OnBoardDidDisappear keeps the same order.
  isShowingNewsfeed = true;
  Game_OnBoardDidAppear();
}

void NewsfeedManager::OnBoardDidDisappear() {
  isShowingNewsfeed = false;
  Game_OnBoardDidDisappear();
}

// --- the game's news board ---

void FletchgardNewsfeed::Start() { SetUrgentMessagesDelay(kUrgentMessagesDelaySeconds); }

// Returns false when no board shows, leaving the key to the caller. The flag falls only when
// Game_OnBoardDidDisappear runs, not at the dismissal itself.
bool FletchgardNewsfeed::TakeBackKey() {
  if (!isNewsfeedShowing) return false;
  DismissBoard();
  return true;
}

bool FletchgardNewsfeed::AreThereShowableUrgents() {
  // With no urgent messages the back end is not asked whether the board can show.
  if (GetUnreadUrgentMessagesCount() <= 0) return false;
  return CanShowUrgentBoard();
}

NewsfeedSettings FletchgardNewsfeed::Game_GetSettings() {
  NewsfeedSettings s;
  s.ApplicationId = ServicesSettings::Instance()->applicationIdentifier;
  s.DeviceId = std::string();
  s.HasToShowBadge = false;
#ifdef NDEBUG
  s.IsSandbox = false;
#else
  s.IsSandbox = true;
#endif
  s.MinimumSessionDuration = kMinimumSessionDurationSeconds;
  return s;
}

void FletchgardNewsfeed::Game_OnBoardWillAppear() { engine::Log::Info("Game_OnBoardWillAppear"); }

void FletchgardNewsfeed::Game_OnBoardDidAppear() {
  engine::Log::Info("Game_OnBoardDidAppear");
  isNewsfeedShowing = true;
}

void FletchgardNewsfeed::Game_OnBoardWillDisappear() { engine::Log::Info("Game_OnBoardWillDisappear"); }

void FletchgardNewsfeed::Game_OnBoardDidDisappear() {
  engine::Log::Info("Game_OnBoardDidDisappear");
  isNewsfeedShowing = false;
}

void FletchgardNewsfeed::Game_OnAvailabilityChanged(unsigned availability) {
  engine::Log::Info("Game_OnAvailabilityChanged: ", availability);
  // Only the value 1 means available; 0, 2 or anything else reads as not available. The field is
  // set before the event, so a listener that reads it agrees with the argument.
  messagesAvailability = availability == 1;
  OnMessagesAvailabilityChanged.Invoke(messagesAvailability);
}

void FletchgardNewsfeed::Game_OnUnreadMessagesCountChanged(unsigned count) {
  engine::Log::Info("Game_OnUnreadMessagesCountChanged: ", count);
  // Stored before the event for the same reason as the availability.
  nrOfMessagesAvailable = count;
  OnUnreadCountChanged.Invoke(count);
}
