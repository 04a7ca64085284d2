// The publisher's analytics client as the game uses it: the manager component that holds the
// client's configuration and forwards every call to a back end, the back-end interface, the native
// back end over the closed `vybramoth` library and the log-only back end.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "services/BramothIds.h"
#include "services/CallbackEvents.h"

// The numbers are the ones the library returns, so none may be renumbered. They run from 0 to 25
// and resume at 33; castIntToPostResult lists the same two ranges and has to change together with
// this enum.
enum class PostResult : int {
  Ok = 0,
  DataIsNull = 1,
  BufferOverflow = 2,
  PostFailed = 3,
  CountryRequired = 4,
  CountryTooBig = 5,
  LoginTypeRequired = 6,
  LoginTypeTooBig = 7,
  DisplayNameTooBig = 8,
  EmailTooBig = 9,
  NotificationIdTooBig = 10,
  ServerVersionTooBig = 11,
  PlatformTooBig = 12,
  DateOfBirthInvalid = 13,
  FacebookIdTooBig = 14,
  FacebookIdForBusinessTooBig = 15,
  GenderTooBig = 16,
  GoogleGamerIdTooBig = 17,
  GooglePlusIdTooBig = 18,
  CorvantaIdTooBig = 19,
  PushTokenTooBig = 20,
  ProductIdRequired = 21,
  ProductIdTooBig = 22,
  ProductFamilyRequired = 23,
  ProductFamilyTooBig = 24,
  ProductSubFamilyTooBig = 25,
  EventIdTooBig = 33,
  CurrencyNameRequired = 34,
  CurrencyNameTooBig = 35,
  CurrencyAmountRequired = 36,
  CurrencyAmountTooBig = 37,
  CurrencyAmountInvalid = 38,
  MatchIdRequired = 39,
  MatchIdTooBig = 40,
  // This is not only a possible library answer: the manager returns it for a simple post when
  // there is no back end, and the log-only back end returns it every time.
  NotImplemented = 41,
  // It has two sources that a caller cannot tell apart: the library returning 42 itself, and any
  // number without an enumerator, such as 30 or -1.
  InvalidResult = 42,
};

// The library's result as a member of PostResult; InvalidResult for any other value.
PostResult castIntToPostResult(int value);

// The native back end passes these numbers on with a cast, so changing them changes what the
// library receives. The int flags of PostClientInitEvent are a separate convention, in which the
// manager's short form passes -1 for both; do not mix the two.
enum class OptionalBool : int { False = 0, True = 1, Undefined = 2 };

// A text that may be missing; the simple posts send a missing or empty one as the empty text.
using OptText = std::optional<std::string>;

using BramothAction = std::function<void()>;
using BramothTransmissionSuccess =
    std::function<void(const std::string& received, const std::string& request)>;
using BramothTransmissionFailure = std::function<void(int errorCode, const std::string& request)>;

// The back ends' operations, in slot order (there is no slot 38).
class BramothImplementation {
 public:
  // The concrete classes are components as well and have this as their second base. Deleting one
  // through a pointer to this interface must run the full destructor, hence virtual.
  virtual ~BramothImplementation() = default;
  virtual void SetOnStartCallback(BramothAction action) = 0;                           // 0
  virtual void SetOnStopCallback(BramothAction action) = 0;                            // 1
  virtual void SetSendSuccessCallback(BramothAction action) = 0;                       // 2
  virtual void SetSendErrorCallback(BramothAction action) = 0;                         // 3
  virtual void SetTransmissionSuccessCallback(BramothTransmissionSuccess action) = 0;  // 4
  virtual void SetTransmissionFailureCallback(BramothTransmissionFailure action) = 0;  // 5
  // Five texts in a row, so the compiler does not notice a swap: the API key comes second and the
  // HMAC key last, with version and endpoint between them. The manager calls this after
  // SetEnvironment, SetSender and SetGameName, and before the limits and the callbacks.
  virtual void Setup(const std::string& gameId, const std::string& apiKey, const std::string& version,
                     const std::string& endpointUrl, const std::string& hmacKey) = 0;          // 6
  virtual std::string GetAppVersion() = 0;                                                     // 7
  virtual void SetAppVersion(const std::string& value) = 0;                                    // 8
  virtual std::string GetUserId() = 0;                                                         // 9
  virtual void SetUserId(const std::string& value) = 0;                                        // 10
  virtual std::string GetSessionId() = 0;                                                      // 11
  virtual void SetSessionId(const std::string& value) = 0;                                     // 12
  virtual std::string GetHost() = 0;                                                           // 13
  virtual void SetHost(const std::string& value) = 0;                                          // 14
  virtual std::string GetGameId() = 0;                                                         // 15
  virtual void SetGameId(const std::string& value) = 0;                                        // 16
  virtual std::string GetApiKey() = 0;                                                         // 17
  virtual void SetApiKey(const std::string& value) = 0;                                        // 18
  virtual std::string GetHmacKey() = 0;                                                        // 19
  virtual void SetHmacKey(const std::string& value) = 0;                                       // 20
  virtual std::string GetPathForSavedFile() = 0;                                               // 21
  virtual void SetPathForSavedFile(const std::string& value) = 0;                              // 22
  virtual int GetMaxNumberOfEventsPerPackage() = 0;                                            // 23
  virtual void SetMaxNumberOfEventsPerPackage(int value) = 0;                                  // 24
  virtual int GetTransmissionInterval() = 0;                                                   // 25
  virtual void SetTransmissionInterval(int value) = 0;                                         // 26
  virtual int GetSerializationInterval() = 0;                                                  // 27
  virtual void SetSerializationInterval(int value) = 0;                                        // 28
  virtual void SetGameName(const std::string& value) = 0;                                      // 29
  virtual void SetEnvironment(const std::string& value) = 0;                                   // 30
  virtual void SetSender(const std::string& value) = 0;                                        // 31
  virtual int PostEvent(std::string_view eventName, const BramothParameters& parameters) = 0;  // 32
  // The plus id comes before the gamer id here, while PostSimpleClientInit takes the gamer id
  // first. The texts are plain ones, so the caller has to turn a missing text into an empty one
  // beforehand.
  virtual int PostClientInitEvent(int pushNotificationsEnabled, const std::string& pushToken,
                                  const std::string& facebookID, const std::string& facebookIDforBusiness,
                                  const std::string& googlePlusID, const std::string& googleGamerID,
                                  const std::string& corvantaID, const std::string& dob,
                                  const std::string& gender, int isDeviceCompromised,
                                  const std::string& userID, const std::string& sessionID) = 0;  // 33
  virtual int PostConfigurationUpdateEvent(const std::string& latestVersion,
                                           const std::string& previousVersion) = 0;  // 34
  virtual PostResult PostSimpleInitEvent(const OptText& country, const OptText& loginType,
                                         const OptText& displayName, const OptText& email,
                                         const OptText& notificationId,
                                         const OptText& serverVersion) = 0;  // 35
  virtual PostResult PostSimpleClientInit(OptionalBool userVar, OptionalBool notificationsEnabled,
                                          const OptText& pushToken, const OptText& facebookId,
                                          const OptText& facebookIdForBusiness, const OptText& googleGamerId,
                                          const OptText& googlePlusId, const OptText& corvantaId,
                                          const OptText& dateOfBirth, const OptText& gender) = 0;  // 36
  virtual PostResult PostSimpleSession() = 0;                                                      // 37
  // The amount is a text like the other arguments. PostResult has codes for an amount that is
  // missing, too big or invalid, and the native back end leaves that judgement to the library.
  virtual PostResult PostSimpleVirtualCurrencyPurchase(const OptText& currencyName,
                                                       const OptText& currencyAmount,
                                                       const OptText& productId, const OptText& productFamily,
                                                       const OptText& eventId,
                                                       const OptText& productSubfamily) = 0;  // 39
  virtual PostResult PostSimpleMatch(int64_t duration, const OptText& matchId) = 0;           // 40
  virtual std::optional<std::map<std::string, std::string>> GetGlobalParameters() = 0;        // 41
  // Null is allowed; both back ends below take it and do nothing.
  virtual void SetGlobalParameters(const BramothParameters* parameters) = 0;                  // 42
  virtual void AddGlobalParameter(const std::string& key, const std::string& value) = 0;      // 43
  // The two back ends differ here: the log-only one queues the start action, while the native one
  // does nothing and has its start action queued by OnStartNative.
  virtual void BramothStart() = 0;                                                            // 44
  virtual void BramothStop() = 0;                                                             // 45
};

// The native back end: the library's entry points. On this platform the game's own calls reach
// no entry point (set-up, setters, posts and start are empty); the library's callbacks are handed
// to the main thread through one class-wide queue, drained each frame.
class CnativeBramothImplementation : public engine::Behaviour, public BramothImplementation {
 public:
  static constexpr bool LOGS_ARE_ENABLED = false;

  // Callbacks are delivered only from here, as no other method of this class drains the queue. If
  // updates stop, the queued actions stay waiting.
  void Update() override;

  // The library's callbacks (its own threads): each only queues the stored action.
  static void OnStartNative();
  // These methods are static, so a callback needs no object to arrive at. They find the actions in
  // class-wide state, and for that reason the setters of one native back end replace the actions
  // stored by another.
  static void OnStopNative();
  // data need not end in a zero byte, as size gives its length; null data or size 0 arrives as an
  // empty text. Neither pointer is kept after the call.
  static void OnTransmissionSuccessNative(const uint8_t* data, unsigned size, const char* request);
  static void OnTransmissionFailureNative(int errorCode, const char* request);
  // There is one queue for all objects of this class, so whichever native component updates next
  // runs what is waiting, no matter which one stored the action.
  static CallbackEvents& callbackEvents();
  // Forgets the stored actions (they belong to a manager that is going).
  static void ClearCallbacks();

  // Replaces the stored action. An empty one switches the report off, since OnStartNative then
  // queues nothing.
  void SetOnStartCallback(BramothAction action) override;
  void SetOnStopCallback(BramothAction action) override;
  // The two send results have no place in the class-wide store and no matching callback among the
  // static methods above, so these actions are not kept.
  void SetSendSuccessCallback(BramothAction) override {}
  void SetSendErrorCallback(BramothAction) override {}
  void SetTransmissionSuccessCallback(BramothTransmissionSuccess action) override;
  void SetTransmissionFailureCallback(BramothTransmissionFailure action) override;
  void Setup(const std::string&, const std::string&, const std::string&, const std::string&,
             const std::string&) override {}
  std::string GetAppVersion() override;
  void SetAppVersion(const std::string& value) override;
  std::string GetUserId() override;
  // The value is not kept, so GetUserId goes on answering with whatever the library holds. The
  // same is true of the session id.
  void SetUserId(const std::string&) override {}
  std::string GetSessionId() override;
  void SetSessionId(const std::string&) override {}
  std::string GetHost() override;
  // This setter does reach the library, as do those for the version, the game id, the two keys and
  // the saved-file path, in contrast to the empty setters beside them.
  void SetHost(const std::string& value) override;
  std::string GetGameId() override;
  void SetGameId(const std::string& value) override;
  std::string GetApiKey() override;
  void SetApiKey(const std::string& value) override;
  std::string GetHmacKey() override;
  void SetHmacKey(const std::string& value) override;
  std::string GetPathForSavedFile() override;
  void SetPathForSavedFile(const std::string& value) override;
  int GetMaxNumberOfEventsPerPackage() override;
  // The value is dropped, so the getter above keeps reporting the library's own number; the two
  // intervals behave the same way.
  void SetMaxNumberOfEventsPerPackage(int) override {}
  int GetTransmissionInterval() override;
  void SetTransmissionInterval(int) override {}
  int GetSerializationInterval() override;
  void SetSerializationInterval(int) override {}
  void SetGameName(const std::string&) override {}
  void SetEnvironment(const std::string&) override {}
  void SetSender(const std::string&) override {}
  int PostEvent(std::string_view eventName, const BramothParameters& parameters) override;
  int PostClientInitEvent(int, const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&, const std::string&, int,
                          const std::string&, const std::string&) override {
    return 0;
  }
  int PostConfigurationUpdateEvent(const std::string& latestVersion,
                                   const std::string& previousVersion) override;
  PostResult PostSimpleInitEvent(const OptText& country, const OptText& loginType, const OptText& displayName,
                                 const OptText& email, const OptText& notificationId,
                                 const OptText& serverVersion) override;
  PostResult PostSimpleClientInit(OptionalBool userVar, OptionalBool notificationsEnabled,
                                  const OptText& pushToken, const OptText& facebookId,
                                  const OptText& facebookIdForBusiness, const OptText& googleGamerId,
                                  const OptText& googlePlusId, const OptText& corvantaId,
                                  const OptText& dateOfBirth, const OptText& gender) override;
  PostResult PostSimpleSession() override;
  PostResult PostSimpleVirtualCurrencyPurchase(const OptText& currencyName, const OptText& currencyAmount,
                                               const OptText& productId, const OptText& productFamily,
                                               const OptText& eventId,
                                               const OptText& productSubfamily) override;
  PostResult PostSimpleMatch(int64_t duration, const OptText& matchId) override;
  std::optional<std::map<std::string, std::string>> GetGlobalParameters() override;
  void SetGlobalParameters(const BramothParameters* parameters) override;
  void AddGlobalParameter(const std::string& key, const std::string& value) override;
  void BramothStart() override {}
  void BramothStop() override;
};

// The log-only back end: posts nothing anywhere. Each event goes to the log at info level as its
// name and parameters (events carry no keys or identifiers); the client-init post, which carries
// the user and session ids, is logged by name only. The last events are kept for diagnostics.
class LogOnlyBramothImplementation : public engine::Behaviour, public BramothImplementation {
 public:
  // Owns its texts: the event name arrives as a view, and this record outlives the call that
  // posted it.
  struct PostedEvent {
    std::string name;
    BramothParameters parameters;
  };
  // PostEvent adds first and trims afterwards: the 257th event makes 257 entries, the oldest is
  // dropped and 256 remain. One removal is enough because each post adds one entry.
  static constexpr size_t kKeptEvents = 256;

  // The oldest event is at the front. This is the live queue, so the next post can invalidate
  // iterators and, once 256 events are held, removes the front entry; copy what has to last.
  const std::deque<PostedEvent>& posted() const { return posted_; }
  // Client-init posts are not added to posted_, so apart from the log line this count is their
  // only trace.
  int clientInitPosts() const { return clientInitPosts_; }
  // The queue belongs to this object, unlike the class-wide one of the native back end, so two
  // log-only back ends do not mix their events.
  CallbackEvents& callbackEvents() { return callbackEvents_; }

  void Update() override;

  // Library stand-ins: each queues the stored action.
  void OnTransmissionSuccess(const std::string& request);
  // The caller plays the library's part here: the action receives the code and the request
  // unchanged, but only once Update drains the queue. Without a stored action the report is
  // dropped.
  void OnTransmissionFailure(int errorCode, const std::string& request);

  // The actions are stored and read without a lock, unlike in the native back end, so setters and
  // reports for one object belong on the same thread.
  void SetOnStartCallback(BramothAction action) override { startCallback_ = std::move(action); }
  void SetOnStopCallback(BramothAction action) override { stopCallback_ = std::move(action); }
  void SetSendSuccessCallback(BramothAction action) override { sendSuccessCallback_ = std::move(action); }
  void SetSendErrorCallback(BramothAction action) override { sendErrorCallback_ = std::move(action); }
  void SetTransmissionSuccessCallback(BramothTransmissionSuccess action) override {
    transmissionSuccess_ = std::move(action);
  }
  void SetTransmissionFailureCallback(BramothTransmissionFailure action) override {
    transmissionFailure_ = std::move(action);
  }
  void Setup(const std::string&, const std::string&, const std::string&, const std::string&,
             const std::string&) override {}
  // The getters answer with fixed values and their setters keep nothing, so a value set here
  // cannot be read back. The texts are empty and the three numbers -1, which is no real limit or
  // interval.
  std::string GetAppVersion() override { return {}; }
  void SetAppVersion(const std::string&) override {}
  std::string GetUserId() override { return {}; }
  void SetUserId(const std::string&) override {}
  std::string GetSessionId() override { return {}; }
  void SetSessionId(const std::string&) override {}
  std::string GetHost() override { return {}; }
  void SetHost(const std::string&) override {}
  std::string GetGameId() override { return {}; }
  void SetGameId(const std::string&) override {}
  std::string GetApiKey() override { return {}; }
  void SetApiKey(const std::string&) override {}
  std::string GetHmacKey() override { return {}; }
  void SetHmacKey(const std::string&) override {}
  std::string GetPathForSavedFile() override { return {}; }
  void SetPathForSavedFile(const std::string&) override {}
  int GetMaxNumberOfEventsPerPackage() override { return -1; }
  void SetMaxNumberOfEventsPerPackage(int) override {}
  int GetTransmissionInterval() override { return -1; }
  void SetTransmissionInterval(int) override {}
  int GetSerializationInterval() override { return -1; }
  void SetSerializationInterval(int) override {}
  void SetGameName(const std::string&) override {}
  void SetEnvironment(const std::string&) override {}
  void SetSender(const std::string&) override {}
  int PostEvent(std::string_view eventName, const BramothParameters& parameters) override;
  int PostClientInitEvent(int, const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&, const std::string&, int,
                          const std::string&, const std::string&) override;
  int PostConfigurationUpdateEvent(const std::string&, const std::string&) override { return -1; }
  // The simple posts leave no trace: unlike PostEvent, they are neither logged nor kept in
  // posted_.
  PostResult PostSimpleInitEvent(const OptText&, const OptText&, const OptText&, const OptText&,
                                 const OptText&, const OptText&) override {
    return PostResult::NotImplemented;
  }
  PostResult PostSimpleClientInit(OptionalBool, OptionalBool, const OptText&, const OptText&, const OptText&,
                                  const OptText&, const OptText&, const OptText&, const OptText&,
                                  const OptText&) override {
    return PostResult::NotImplemented;
  }
  PostResult PostSimpleSession() override { return PostResult::NotImplemented; }
  PostResult PostSimpleVirtualCurrencyPurchase(const OptText&, const OptText&, const OptText&, const OptText&,
                                               const OptText&, const OptText&) override {
    return PostResult::NotImplemented;
  }
  PostResult PostSimpleMatch(int64_t, const OptText&) override { return PostResult::NotImplemented; }
  // The native back end also answers nullopt when its library reports no parameters, so callers
  // need no separate case for this one.
  std::optional<std::map<std::string, std::string>> GetGlobalParameters() override { return std::nullopt; }
  void SetGlobalParameters(const BramothParameters*) override {}
  void AddGlobalParameter(const std::string&, const std::string&) override {}
  void BramothStart() override;
  void BramothStop() override;

 private:
  CallbackEvents callbackEvents_;
  BramothAction startCallback_, stopCallback_, sendSuccessCallback_, sendErrorCallback_;
  BramothTransmissionSuccess transmissionSuccess_;
  BramothTransmissionFailure transmissionFailure_;
  // New events join at the back, and the queue holds at most kKeptEvents entries once PostEvent
  // has returned.
  std::deque<PostedEvent> posted_;
  int clientInitPosts_ = 0;
};

// Which back end a manager takes at set-up. The native one is the Android build's; the desktop
// has no analytics library, so it logs.
enum class BramothBackEnd { Native, LogOnly };

// The analytics manager: configuration, set-up and forwarding. Base of the game's GameBramoth.
class BramothManager : public engine::Behaviour {
 public:
  static constexpr bool LOGS_ARE_ENABLED = false;
  static constexpr std::string_view SENDER_TYPE = "client";
#if defined(__ANDROID__)
  // The build fixes only the default. SetImplementation reads backEndChoice, so a change has to
  // come before Awake; made later, it leaves a manager that is already set up as it is.
  static constexpr BramothBackEnd kDefaultBackEnd = BramothBackEnd::Native;
#else
  static constexpr BramothBackEnd kDefaultBackEnd = BramothBackEnd::LogOnly;
#endif
  // The back end the next manager's set-up takes (tests choose).
  static inline BramothBackEnd backEndChoice = kDefaultBackEnd;

  // Configuration; the key fields come from the services settings, never from source.
  std::string gameId, gameName, apikeyDevelopment, apikeyProduction, hmacKeyDevelopment, hmacKeyProduction;
  // apikey, hmacKey and environment are the values in force: Awake copies the production keys into
  // the first two and replaces "environment" with "production". They are handed over during set-up
  // only, so a later change of a field does not reach the back end.
  std::string version, endpointUrl, hmacKey, environment = "environment", apikey;
  // These three defaults last only until Awake, which overwrites them from the settings and
  // forwards them. The setters of the same names tell the back end only and leave the fields as
  // they were.
  int maxNumberOfEventsPerPackage = 3;
  int maxTransmissionInterval = 2000;
  int maxSerializationInterval = 4000;

  // Set-up (steps 1 to 7): back end, configuration, callbacks.
  void Awake() override;

  // Null before set-up and again once the back end's component is gone. Ask for it at each use and
  // test the result; a pointer kept from earlier skips that check.
  BramothImplementation* implementation() const;

  // Nothing is remembered by the manager: an id set before Awake is dropped and not applied later.
  void SetUserId(const std::string& value);
  void SetSessionId(const std::string& value);
  // Returns -1 without a back end. The log-only back end also returns -1 for an event it has
  // logged and kept, so -1 alone does not mean that the event was lost.
  int PostEvent(std::string_view eventName, const BramothParameters& parameters);
  void BramothStart();
  void BramothStop();
  std::optional<std::map<std::string, std::string>> GetGlobalParameters();
  void SetGlobalParameters(const BramothParameters* parameters);
  void AddGlobalParameter(const std::string& key, const std::string& value);
  void SetMaxNumberOfEventsPerPackage(int value);
  void SetTransmissionInterval(int value);
  void SetSerializationInterval(int value);
  // Empty without a back end, with the log-only one, and when the library returns null.
  std::string GetPathForSavedFile();
  // Without a back end this and the other simple posts return NotImplemented, and their arguments
  // are dropped.
  PostResult PostSimpleInitEvent(const OptText& country, const OptText& loginType, const OptText& displayName,
                                 const OptText& email, const OptText& notificationId,
                                 const OptText& serverVersion);
  PostResult PostSimpleClientInit(OptionalBool userVar, OptionalBool notificationsEnabled,
                                  const OptText& pushToken, const OptText& facebookId,
                                  const OptText& facebookIdForBusiness, const OptText& googleGamerId,
                                  const OptText& googlePlusId, const OptText& corvantaId,
                                  const OptText& dateOfBirth, const OptText& gender);
  PostResult PostSimpleSession();
  PostResult PostSimpleVirtualCurrencyPurchase(const OptText& currencyName, const OptText& currencyAmount,
                                               const OptText& productId, const OptText& productFamily,
                                               const OptText& eventId, const OptText& productSubfamily);
  PostResult PostSimpleMatch(int64_t duration, const OptText& matchId);
  // The full form: missing or empty texts from pushToken to gender go as the empty text.
  int PostClientInitEvent(int pushNotificationsEnabled, const OptText& pushToken, const OptText& facebookID,
                          const OptText& facebookIDforBusiness, const OptText& googlePlusID,
                          const OptText& googleGamerID, const OptText& corvantaID, const OptText& dob,
                          const OptText& gender, int isDeviceCompromised, const std::string& userID,
                          const std::string& sessionID);
  // The short form: both flags -1, every other text empty.
  int PostClientInitEvent(const OptText& facebookID, const OptText& tokenForBusiness,
                          const std::string& userID, const std::string& sessionID);

  // Static, so it can be asked before a manager exists.
  static std::string GetPlatform();

 protected:
  // Must run before anything uses implementation_, and once per manager: a second run would add
  // another component and lose track of the first.
  void SetImplementation();
  // Needs the back end in place, as it uses implementation_ directly. It installs actions that do
  // nothing, so other actions have to be set after it or they are replaced.
  void SetCallbacks();

 private:
  // Tells implementation() whether the component still exists. The component was added to the game
  // object, and the manager does not delete it.
  engine::Ref<engine::Behaviour> implementationComponent_;
  // The same object seen through its interface. A raw pointer does not notice when the component
  // is destroyed, so outside set-up it is read through implementation() and not directly.
  BramothImplementation* implementation_ = nullptr;
};
