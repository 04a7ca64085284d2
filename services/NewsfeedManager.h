// The publisher's news board: the manager with its native back end over the closed `vyservices`
// library (the library's callbacks handed to the main thread through a class-wide queue) and its
// do-nothing back end, and the game's subclass. On this platform the board never starts, so it
// is never reported shown and no news is ever reported available. The game's menu learns of
// changes through the events of FletchgardNewsfeed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/CallbackEvents.h"

// The start-up values a back end can ask the manager for through GetSettings. The game's
// Game_GetSettings sets all five, so the defaults here matter only to code that fills fewer.
struct NewsfeedSettings {
  std::string ApplicationId;
  std::string DeviceId;
  bool IsSandbox = false;
  bool HasToShowBadge = false;
  int MinimumSessionDuration = 0;  // seconds
};

// What a back end sees of the manager: settings are pulled through GetSettings and board changes
// are pushed through the On methods. StartNewsfeed takes this type, so its signature does not
// depend on NewsfeedManager.
class NewsfeedManagerDeleagate {
 public:
  // Virtual, so that deleting through this interface destroys the whole object.
  virtual ~NewsfeedManagerDeleagate() = default;
  virtual NewsfeedSettings GetSettings() = 0;
  virtual void OnBoardWillAppear() = 0;
  virtual void OnBoardDidAppear() = 0;
  virtual void OnBoardWillDisappear() = 0;
  virtual void OnBoardDidDisappear() = 0;
  virtual void OnAvailabilityChanged(unsigned availability) = 0;
  virtual void OnUnreadMessagesCountChanged(unsigned currentUnreadMessagesCount) = 0;
};

// The contract of a back end, met by the native and the do-nothing class below. A method added
// here must be added to both: the manager holds one by value and attaches the other as a
// component, and neither is possible with an abstract class.
class NewsfeedImplementation {
 public:
  virtual ~NewsfeedImplementation() = default;
  // The trailing numbers count the methods in declaration order from 0, leaving out the
  // destructor. A method put in the middle shifts the numbers after it.
  virtual void StartNewsfeed(NewsfeedManagerDeleagate& manager) = 0;  // 0
  virtual bool ShowBoard() = 0;                                       // 1
  virtual bool ShowUrgentBoard() = 0;                                 // 2
  virtual void DismissBoard() = 0;                                    // 3
  virtual void SetPayingUser(unsigned payingUser) = 0;                // 4
  virtual int GetUnreadMessagesCount() = 0;                           // 5
  virtual int GetUnreadUrgentMessagesCount() = 0;                     // 6
  virtual int GetMessagesCount() = 0;                                 // 7
  virtual int GetMinimumSessionDuration() = 0;                        // 8
  virtual void SetMinimumSessionDuration(int seconds) = 0;            // 9
  virtual int GetUrgentMessagesDelay() = 0;                           // 10
  virtual void SetUrgentMessagesDelay(int seconds) = 0;               // 11
  virtual void SetSandBox(unsigned sandbox) = 0;                      // 12
  virtual void SetLogsEnabled(bool enabled) = 0;                      // 13
  virtual void SetShowBadge(unsigned showBadge) = 0;                  // 14
  virtual bool CanShowUrgentBoard() = 0;                              // 15
  virtual bool IsRunning() = 0;                                       // 16
  virtual void Reset() = 0;                                           // 17
};

class NewsfeedManager;

// A component as well as a back end: it needs Update to drain the callback queue. The queue and
// the known manager belong to the class, not to the object.
class CApiNewsfeedImplementation : public engine::Behaviour, public NewsfeedImplementation {
 public:
  static constexpr bool LOGS_ARE_ENABLED = false;
  static CallbackEvents& callbackEvents();

  // Queued callbacks run here, so they reach the manager only while such a component is being
  // updated.
  void Update() override { callbackEvents().TryInvokeEvents(); }

  // The board is not started on this platform: the library is never handed the manager.
  void StartNewsfeed(NewsfeedManagerDeleagate&) override {}
  bool ShowBoard() override;
  bool ShowUrgentBoard() override;
  void DismissBoard() override;
  void SetPayingUser(unsigned payingUser) override;
  int GetUnreadMessagesCount() override;
  // Answered without asking the library, so AreThereShowableUrgents is false with this back end.
  int GetUnreadUrgentMessagesCount() override { return 0; }
  int GetMessagesCount() override;
  int GetMinimumSessionDuration() override;
  void SetMinimumSessionDuration(int seconds) override;
  int GetUrgentMessagesDelay() override;
  // The value is dropped, while GetUrgentMessagesDelay asks the library; do not expect to read
  // back what was set.
  void SetUrgentMessagesDelay(int) override {}
  // The unsigned switches go to the library unchanged; only SetLogsEnabled turns a bool into 1 or
  // 0.
  void SetSandBox(unsigned sandbox) override;
  void SetLogsEnabled(bool enabled) override;
  void SetShowBadge(unsigned showBadge) override;
  bool CanShowUrgentBoard() override;
  bool IsRunning() override;
  void Reset() override;

  // The library's callbacks (any thread): each queues the matching call on the known manager;
  // nothing registers them on this platform.
  static void BoardWillAppearNative();
  // Static, so a callback carries no object; the manager is found through the reference that
  // SetManager sets.
  static void BoardDidAppearNative();
  static void BoardWillDisappearNative();
  static void BoardDidDisappearNative();
  static void AvailabilityChangedNative(unsigned availability);
  static void UnreadMessagesCountChangedNative(unsigned count);
  // Main thread: the manager the callbacks reach (none on this platform).
  static void SetManager(NewsfeedManager* manager);
};

// Gives neutral answers: false, 0 or no action. The manager holds one by value instead of
// attaching it to an object, so it is there even when no component is.
class NullNewsfeedImplementation : public engine::Behaviour, public NewsfeedImplementation {
 public:
  void StartNewsfeed(NewsfeedManagerDeleagate&) override {}
  bool ShowBoard() override { return false; }
  bool ShowUrgentBoard() override { return false; }
  void DismissBoard() override {}
  void SetPayingUser(unsigned) override {}
  int GetUnreadMessagesCount() override { return 0; }
  int GetUnreadUrgentMessagesCount() override { return 0; }
  int GetMessagesCount() override { return 0; }
  int GetMinimumSessionDuration() override { return 0; }
  void SetMinimumSessionDuration(int) override {}
  int GetUrgentMessagesDelay() override { return 0; }
  void SetUrgentMessagesDelay(int) override {}
  void SetSandBox(unsigned) override {}
  void SetLogsEnabled(bool) override {}
  void SetShowBadge(unsigned) override {}
  bool CanShowUrgentBoard() override { return false; }
  bool IsRunning() override { return false; }
  void Reset() override {}
};

// Stands between game and back end: the plain methods forward down through impl(), and the On
// methods receive reports and hand them to the Game_ hooks. The hooks are pure, so only a subclass
// can be created.
class NewsfeedManager : public engine::Behaviour, public NewsfeedManagerDeleagate {
 public:
  static constexpr bool LOGS_ARE_ENABLED = false;
  // Null before the first Awake and after the current manager is destroyed, so callers must test
  // it.
  static NewsfeedManager* InstanceIfExist() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  // Each forwarding call picks the back end anew, so all of them can be made at any time: with no
  // live component they return false or 0, or do nothing. Do not keep the reference that impl()
  // returns.
  bool ShowBoard() { return impl().ShowBoard(); }
  bool ShowUrgentBoard() { return impl().ShowUrgentBoard(); }
  void DismissBoard() { impl().DismissBoard(); }
  void SetPayingUser(unsigned payingUser) { impl().SetPayingUser(payingUser); }
  int GetUnreadMessagesCount() { return impl().GetUnreadMessagesCount(); }
  int GetUnreadUrgentMessagesCount() { return impl().GetUnreadUrgentMessagesCount(); }
  int GetMessagesCount() { return impl().GetMessagesCount(); }
  int GetMinimumSessionDuration() { return impl().GetMinimumSessionDuration(); }
  void SetMinimumSessionDuration(int seconds) { impl().SetMinimumSessionDuration(seconds); }
  int GetUrgentMessagesDelay() { return impl().GetUrgentMessagesDelay(); }
  void SetUrgentMessagesDelay(int seconds) { impl().SetUrgentMessagesDelay(seconds); }
  void SetSandBox(unsigned sandbox) { impl().SetSandBox(sandbox); }
  void SetNativeLogsEnabled(bool enabled) { impl().SetLogsEnabled(enabled); }
  void SetShowBadge(unsigned showBadge) { impl().SetShowBadge(showBadge); }
  bool CanShowUrgentBoard() { return impl().CanShowUrgentBoard(); }
  bool IsRunning() { return impl().IsRunning(); }
  void Reset() { impl().Reset(); }
  // These three are second names for the counters above and ask the back end on every call;
  // nothing is cached.
  int UnreadNews() { return GetUnreadMessagesCount(); }
  int UnreadUrgents() { return GetUnreadUrgentMessagesCount(); }
  int TotalNews() { return GetMessagesCount(); }
  // Tells what the board's reports said last, not whether ShowBoard was called or what it
  // returned.
  bool IsShowingNewsfeed() const { return isShowingNewsfeed; }

  NewsfeedSettings GetSettings() override { return Game_GetSettings(); }
  void OnBoardWillAppear() override { Game_OnBoardWillAppear(); }
  // This one and OnBoardDidDisappear do more than forward: they also switch isShowingNewsfeed.
  void OnBoardDidAppear() override;
  void OnBoardWillDisappear() override { Game_OnBoardWillDisappear(); }
  void OnBoardDidDisappear() override;
  void OnAvailabilityChanged(unsigned availability) override { Game_OnAvailabilityChanged(availability); }
  void OnUnreadMessagesCountChanged(unsigned count) override { Game_OnUnreadMessagesCountChanged(count); }

  // A subclass puts its behaviour in these hooks and leaves the On methods alone; overriding
  // OnBoardDidAppear or OnBoardDidDisappear without calling the base would leave isShowingNewsfeed
  // stale.
  virtual NewsfeedSettings Game_GetSettings() = 0;
  virtual void Game_OnBoardWillAppear() = 0;
  virtual void Game_OnBoardDidAppear() = 0;
  virtual void Game_OnBoardWillDisappear() = 0;
  virtual void Game_OnBoardDidDisappear() = 0;
  virtual void Game_OnAvailabilityChanged(unsigned availability) = 0;
  virtual void Game_OnUnreadMessagesCountChanged(unsigned count) = 0;

 protected:
  // Changed by the two "did" reports only; the "will" reports leave it as it is.
  bool isShowingNewsfeed = false;

 private:
  NewsfeedImplementation& impl();
  // A plain pointer that does not own the manager; Awake sets it and OnDestroy clears it.
  static inline NewsfeedManager* instance_ = nullptr;
  engine::Ref<engine::Behaviour> implementationComponent_;
  // Points into the component that implementationComponent_ refers to and does not own it; use it
  // only after that Ref has been found non-null.
  NewsfeedImplementation* implementation_ = nullptr;
  NullNewsfeedImplementation none_;  // answers once the back end's component is gone
};

// Keeps the last reported availability, count and board state in fields and announces the first
// two through events, so a menu can read the present state when it opens and follow changes
// afterwards.
class FletchgardNewsfeed : public NewsfeedManager {
 public:
  // Raised on the main thread: the menu shows or hides its news buttons, and sets their counters.
  static inline engine::Event<bool> OnMessagesAvailabilityChanged;
  // Static like the event above: listeners can subscribe before a manager exists, and a
  // subscription is not tied to one manager.
  static inline engine::Event<unsigned> OnUnreadCountChanged;

  // False until the first availability report, so with no report the news counts as unavailable.
  bool messagesAvailability = false;
  unsigned nrOfMessagesAvailable = 0;
  // The game's own copy of the board state, read by TakeBackKey. It changes just after the base's
  // isShowingNewsfeed, within the same report.
  bool isNewsfeedShowing = false;

  // Null when there is no manager, since dynamic_cast passes null through, and also when the
  // current manager is of another subclass.
  static FletchgardNewsfeed* Instance() { return dynamic_cast<FletchgardNewsfeed*>(InstanceIfExist()); }

  void Start() override;
  // The device back key while the board shows: the board is dismissed and the key taken.
  bool TakeBackKey();
  // Urgent news the board can show now.
  bool AreThereShowableUrgents();

  NewsfeedSettings Game_GetSettings() override;
  void Game_OnBoardWillAppear() override;
  void Game_OnBoardDidAppear() override;
  void Game_OnBoardWillDisappear() override;
  void Game_OnBoardDidDisappear() override;
  void Game_OnAvailabilityChanged(unsigned availability) override;
  void Game_OnUnreadMessagesCountChanged(unsigned count) override;
};
