/*
 * Connects the game's analytics calls to one of two back ends. Awake copies the configuration from
 * the services settings, adds the chosen back end as a component of the same game object and sets
 * it up; later calls look it up again and fall back to a fixed result when it is gone. Callbacks
 * travel the other way: the back end stores the actions, queues them when something is reported
 * and runs them when Update drains the queue. The native back end keeps actions and queue once per
 * process, the log-only one per object. Calls made before Awake find no back end and are dropped.
 */
#include "services/BramothManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeLibraries.h"
#include "services/ServicesSettings.h"

PostResult castIntToPostResult(int value) {
  // A cast from int to this enum accepts any number, so these ranges are what keeps unnamed values
  // out. 25 and 33 pass, while 26, 30 and 32 lie in the gap and become InvalidResult, as do -1 and
  // 43. A new enumerator outside the ranges has to be added here as well, or it is reported as
  // InvalidResult.
  if ((value >= 0 && value <= 25) || (value >= 33 && value <= 42)) return static_cast<PostResult>(value);
  return PostResult::InvalidResult;
}

namespace {

// Building a std::string from a null pointer is undefined, so null becomes the empty text. Callers
// of the getters therefore cannot tell a missing value from an empty one.
std::string FromLibrary(const char* text) { return text ? std::string(text) : std::string(); }
std::string OptString(const OptText& text) { return text ? *text : std::string(); }

const engine::VybramothApi& Lib() { return engine::NativeLibraries::vybramoth(); }

// The native back end's class-wide callbacks; the library would call from its own threads, so the
// stored actions are read under a lock.
struct NativeCallbacks {
  // Guards the four actions below. The setters and ClearCallbacks take it to write, the library's
  // callbacks to read, since a std::function must not be read while another thread assigns it.
  std::mutex mutex;
  BramothAction gameStartCallback;
  BramothAction gameStopCallback;
  BramothTransmissionSuccess gameTransmissionSuccessCallback;
  BramothTransmissionFailure gameTransmissionFailureCallback;
};

NativeCallbacks& Native() {
  // A function-local static is built on first use, and only once even if several threads arrive
  // together, so a library thread may be the first to get here.
  static NativeCallbacks callbacks;
  return callbacks;
}

}  // namespace

// --- native back end ---

CallbackEvents& CnativeBramothImplementation::callbackEvents() {
  static CallbackEvents queue;
  return queue;
}

// The queued actions run on the thread that calls Update, and this method does not hold the
// callback mutex meanwhile, so an action may itself call the setters below.
void CnativeBramothImplementation::Update() { callbackEvents().TryInvokeEvents(); }

void CnativeBramothImplementation::ClearCallbacks() {
  NativeCallbacks& n = Native();
  // One lock covers all four, so a library thread never sees them half cleared. A transmission
  // event already in the queue has its own copy of the action and is not withdrawn by this.
  const std::lock_guard lock(n.mutex);
  n.gameStartCallback = nullptr;
  n.gameStopCallback = nullptr;
  n.gameTransmissionSuccessCallback = nullptr;
  n.gameTransmissionFailureCallback = nullptr;
}

void CnativeBramothImplementation::OnStartNative() {
  NativeCallbacks& n = Native();
  const std::lock_guard lock(n.mutex);
  // Queued and not called: a direct call would run on the library's thread, and with the mutex
  // held an action that sets a callback would lock the same mutex twice.
  if (n.gameStartCallback) callbackEvents().AddEvent(n.gameStartCallback);
}

void CnativeBramothImplementation::OnStopNative() {
  NativeCallbacks& n = Native();
  const std::lock_guard lock(n.mutex);
  if (n.gameStopCallback) callbackEvents().AddEvent(n.gameStopCallback);
}

void CnativeBramothImplementation::OnTransmissionSuccessNative(const uint8_t* data, unsigned size,
                                                               const char* request) {
  // The bytes are copied at once because the event runs later, when the library's buffer may be
  // gone. The length comes from size, so zero bytes inside the data are kept and no terminator is
  // needed; null data or size 0 gives an empty text.
  std::string received =
      data && size > 0 ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
  std::string requestText = FromLibrary(request);
  NativeCallbacks& n = Native();
  const std::lock_guard lock(n.mutex);
  if (!n.gameTransmissionSuccessCallback) return;
  // The closure owns the action and both texts, so setting or clearing the callback afterwards
  // does not change an event that is already waiting.
  callbackEvents().AddEvent([action = n.gameTransmissionSuccessCallback, received = std::move(received),
                             requestText = std::move(requestText)] { action(received, requestText); });
}

void CnativeBramothImplementation::OnTransmissionFailureNative(int errorCode, const char* request) {
  std::string requestText = FromLibrary(request);
  NativeCallbacks& n = Native();
  const std::lock_guard lock(n.mutex);
  // With no action stored the report is dropped, not kept for an action set later.
  if (!n.gameTransmissionFailureCallback) return;
  callbackEvents().AddEvent([action = n.gameTransmissionFailureCallback, errorCode,
                             requestText = std::move(requestText)] { action(errorCode, requestText); });
}

void CnativeBramothImplementation::SetOnStartCallback(BramothAction action) {
  const std::lock_guard lock(Native().mutex);
  Native().gameStartCallback = std::move(action);
}
void CnativeBramothImplementation::SetOnStopCallback(BramothAction action) {
  const std::lock_guard lock(Native().mutex);
  Native().gameStopCallback = std::move(action);
}
void CnativeBramothImplementation::SetTransmissionSuccessCallback(BramothTransmissionSuccess action) {
  const std::lock_guard lock(Native().mutex);
  Native().gameTransmissionSuccessCallback = std::move(action);
}
void CnativeBramothImplementation::SetTransmissionFailureCallback(BramothTransmissionFailure action) {
  const std::lock_guard lock(Native().mutex);
  Native().gameTransmissionFailureCallback = std::move(action);
}

std::string CnativeBramothImplementation::GetAppVersion() {
  return FromLibrary(Lib().bramothWrapperAppVersion());
}
void CnativeBramothImplementation::SetAppVersion(const std::string& value) {
  Lib().bramothWrapperSetAppVersion(value.c_str());
}
std::string CnativeBramothImplementation::GetUserId() { return FromLibrary(Lib().bramothWrapperUserID()); }
std::string CnativeBramothImplementation::GetSessionId() {
  return FromLibrary(Lib().bramothWrapperSessionID());
}
std::string CnativeBramothImplementation::GetHost() { return FromLibrary(Lib().bramothWrapperHost()); }
void CnativeBramothImplementation::SetHost(const std::string& value) {
  Lib().bramothWrapperSetHost(value.c_str());
}
std::string CnativeBramothImplementation::GetGameId() { return FromLibrary(Lib().bramothWrapperGameID()); }
void CnativeBramothImplementation::SetGameId(const std::string& value) {
  Lib().bramothWrapperSetGameID(value.c_str());
}
std::string CnativeBramothImplementation::GetApiKey() { return FromLibrary(Lib().bramothWrapperAPIKey()); }
void CnativeBramothImplementation::SetApiKey(const std::string& value) {
  Lib().bramothWrapperSetAPIKey(value.c_str());
}
std::string CnativeBramothImplementation::GetHmacKey() { return FromLibrary(Lib().bramothWrapperHmacKey()); }
void CnativeBramothImplementation::SetHmacKey(const std::string& value) {
  Lib().bramothWrapperSetHmacKey(value.c_str());
}
std::string CnativeBramothImplementation::GetPathForSavedFile() {
  return FromLibrary(Lib().bramothWrapperPathForSaveFile());
}
void CnativeBramothImplementation::SetPathForSavedFile(const std::string& value) {
  Lib().bramothWrapperSetPathForSaveFile(value.c_str());
}
int CnativeBramothImplementation::GetMaxNumberOfEventsPerPackage() {
  return Lib().bramothWrapperMaxNumberOfEventsPerPackage();
}
int CnativeBramothImplementation::GetTransmissionInterval() {
  return Lib().bramothWrapperTransmissionInterval();
}
int CnativeBramothImplementation::GetSerializationInterval() {
  return Lib().bramothWrapperSerializationInterval();
}

int CnativeBramothImplementation::PostEvent(std::string_view /*eventName*/,
                                            const BramothParameters& parameters) {
  // The event's text as the library would take it; this platform's library transmits nothing.
  const std::string contents = parameters.ToJson();
  (void)contents;
  // The result is 0 for every event; the log-only back end, and a manager whose back end is gone,
  // return -1 instead.
  return 0;
}

int CnativeBramothImplementation::PostConfigurationUpdateEvent(const std::string& latestVersion,
                                                               const std::string& previousVersion) {
  // The library's number is passed on as it is, without the PostResult check that the simple posts
  // go through.
  return Lib().bramothWrapperPostConfigurationUpdateEvent(latestVersion.c_str(), previousVersion.c_str());
}

PostResult CnativeBramothImplementation::PostSimpleInitEvent(const OptText& country, const OptText& loginType,
                                                             const OptText& displayName, const OptText& email,
                                                             const OptText& notificationId,
                                                             const OptText& serverVersion) {
  // Each OptString makes a temporary that lives until the end of the full expression, and so
  // through the library call. Storing a c_str() in a variable first would leave it pointing at
  // freed text.
  return castIntToPostResult(Lib().bramothSimpleInitPostWithParams(
      OptString(country).c_str(), OptString(loginType).c_str(), OptString(displayName).c_str(),
      OptString(email).c_str(), OptString(notificationId).c_str(), OptString(serverVersion).c_str()));
}

PostResult CnativeBramothImplementation::PostSimpleClientInit(
    OptionalBool userVar, OptionalBool notificationsEnabled, const OptText& pushToken,
    const OptText& facebookId, const OptText& facebookIdForBusiness, const OptText& googleGamerId,
    const OptText& googlePlusId, const OptText& corvantaId, const OptText& dateOfBirth,
    const OptText& gender) {
  // The flags cross as their enum numbers: False is 0, True 1 and Undefined 2, so an unknown flag
  // is sent as 2 and not left out.
  return castIntToPostResult(Lib().bramothSimpleClientInitPostWithParams(
      static_cast<int>(userVar), static_cast<int>(notificationsEnabled), OptString(pushToken).c_str(),
      OptString(facebookId).c_str(), OptString(facebookIdForBusiness).c_str(),
      OptString(googleGamerId).c_str(), OptString(googlePlusId).c_str(), OptString(corvantaId).c_str(),
      OptString(dateOfBirth).c_str(), OptString(gender).c_str()));
}

PostResult CnativeBramothImplementation::PostSimpleSession() {
  return castIntToPostResult(Lib().bramothSimpleSessionPostWithParams());
}

PostResult CnativeBramothImplementation::PostSimpleVirtualCurrencyPurchase(
    const OptText& currencyName, const OptText& currencyAmount, const OptText& productId,
    const OptText& productFamily, const OptText& eventId, const OptText& productSubfamily) {
  return castIntToPostResult(Lib().bramothSimpleVirtualCurrencyPurchasePostWithParams(
      OptString(currencyName).c_str(), OptString(currencyAmount).c_str(), OptString(productId).c_str(),
      OptString(productFamily).c_str(), OptString(eventId).c_str(), OptString(productSubfamily).c_str()));
}

PostResult CnativeBramothImplementation::PostSimpleMatch(int64_t duration, const OptText& matchId) {
  return castIntToPostResult(Lib().bramothSimpleMatchPostWithParams(duration, OptString(matchId).c_str()));
}

std::optional<std::map<std::string, std::string>> CnativeBramothImplementation::GetGlobalParameters() {
  const int count = Lib().bramothWrapperGetGlobalParametersSize();
  // A bound on what the library may claim: the arrays are allocated from its answer.
  constexpr int kMaxParameters = 4096;
  // nullopt means that no parameters were reported; an empty map further down means that some were
  // reported but none could be read. Leaving here on zero or less also keeps a negative count from
  // becoming a huge size in the allocations.
  if (count <= 0) return std::nullopt;
  if (count > kMaxParameters) {
    engine::Log::Error("Analytics: the library reports ", count, " global parameters; none read");
    return std::nullopt;
  }
  std::vector<const char*> keys(static_cast<size_t>(count), nullptr);
  std::vector<const char*> values(static_cast<size_t>(count), nullptr);
  intptr_t length = count;
  Lib().bramothWrapperGetGlobalParameters(keys.data(), values.data(), &length);
  std::map<std::string, std::string> result;
  // The answer is clamped to the allocated room. With a count of 3, a length of 5 gives 3 and a
  // length of -1 gives 0, so the loop stays inside both vectors.
  const auto filled = static_cast<size_t>(std::clamp<intptr_t>(length, 0, count));
  // The vectors start out filled with null, so a slot the library left alone is skipped by its
  // null key. A null value is kept as an empty text, and of two equal keys the later one wins.
  for (size_t i = 0; i < filled; ++i)
    if (keys[i]) result[keys[i]] = FromLibrary(values[i]);
  return result;
}

void CnativeBramothImplementation::SetGlobalParameters(const BramothParameters* parameters) {
  // An empty set returns early just like null, so this call cannot be used to clear the parameters
  // the library already holds.
  if (!parameters || parameters->empty()) return;
  std::vector<std::string> keys, values;
  for (const auto& [key, value] : parameters->entries()) {
    keys.push_back(key);
    values.push_back(std::visit(
        [](const auto& v) -> std::string {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>) {
            return v;
          } else {
            // std::to_string writes a double with six decimals: 2.5 becomes "2.500000" and
            // 0.0000001 becomes "0.000000". Integers come out as plain digits.
            return std::to_string(v);
          }
        },
        value));
  }
  std::vector<const char*> keyTexts, valueTexts;
  // The pointers are taken only when both text vectors are complete. Taken in the loop above, they
  // could dangle: a growing vector moves its strings, and a short text can live inside the string
  // object itself.
  for (size_t i = 0; i < keys.size(); ++i) {
    keyTexts.push_back(keys[i].c_str());
    valueTexts.push_back(values[i].c_str());
  }
  // Both arrays end with a null pointer that the length does not count: two parameters give arrays
  // of three pointers and a length of 2.
  keyTexts.push_back(nullptr);
  valueTexts.push_back(nullptr);
  Lib().bramothWrapperSetGlobalParameters(keyTexts.data(), valueTexts.data(),
                                          static_cast<intptr_t>(keys.size()));
}

void CnativeBramothImplementation::AddGlobalParameter(const std::string& key, const std::string& value) {
  Lib().bramothWrapperAddGlobalParameter(key.c_str(), value.c_str());
}

// Unlike BramothStart, which is empty in this back end, stopping does reach the library.
void CnativeBramothImplementation::BramothStop() { Lib().bramothWrapperStop(); }

// --- log-only back end ---

void LogOnlyBramothImplementation::Update() { callbackEvents_.TryInvokeEvents(); }

void LogOnlyBramothImplementation::OnTransmissionSuccess(const std::string& request) {
  // The action is captured by value together with the request, so the event does not depend on
  // this object's members when it runs. The received text is the same fixed one for each request.
  if (transmissionSuccess_)
    callbackEvents_.AddEvent(
        [action = transmissionSuccess_, request] { action("_receivedDataString_", request); });
}

void LogOnlyBramothImplementation::OnTransmissionFailure(int errorCode, const std::string& request) {
  if (transmissionFailure_)
    callbackEvents_.AddEvent(
        [action = transmissionFailure_, errorCode, request] { action(errorCode, request); });
}

int LogOnlyBramothImplementation::PostEvent(std::string_view eventName, const BramothParameters& parameters) {
  engine::Log::Info("Analytics ", eventName, " ", parameters.ToJson());
  posted_.push_back({std::string(eventName), parameters});
  if (posted_.size() > kKeptEvents) posted_.pop_front();
  return -1;
}

int LogOnlyBramothImplementation::PostClientInitEvent(int, const std::string&, const std::string&,
                                                      const std::string&, const std::string&,
                                                      const std::string&, const std::string&,
                                                      const std::string&, const std::string&, int,
                                                      const std::string&, const std::string&) {
  // The user and session ids stay out of the log.
  engine::Log::Info("Analytics ", BramothIds::Evt_client_init);
  // The post is counted but not added to posted_, so its arguments are not stored either.
  ++clientInitPosts_;
  return -1;
}

void LogOnlyBramothImplementation::BramothStart() {
  // The action does not run inside this call; it waits until Update drains the queue. Without a
  // stored action nothing is queued.
  if (startCallback_) callbackEvents_.AddEvent(startCallback_);
}

void LogOnlyBramothImplementation::BramothStop() {
  if (stopCallback_) callbackEvents_.AddEvent(stopCallback_);
}

// --- manager ---

void BramothManager::Awake() {
  const ServicesSettings& settings = *ServicesSettings::Instance();
  gameId = settings.gameId;
  gameName = settings.gameName;
  apikeyDevelopment = settings.apikeyDevelopment;
  apikeyProduction = settings.apikeyProduction;
  hmacKeyDevelopment = settings.hmacKeyDevelopment;
  hmacKeyProduction = settings.hmacKeyProduction;
  version = settings.version;
  endpointUrl = settings.endpointUrl;
  maxNumberOfEventsPerPackage = settings.maxNumberOfEventsPerPackage;
  maxTransmissionInterval = settings.maxTransmissionInterval;
  maxSerializationInterval = settings.maxSerializationInterval;

  // This has to come first: the calls below go straight through implementation_, which is null
  // until this step.
  SetImplementation();        // 1
  apikey = apikeyProduction;  // 2
  hmacKey = hmacKeyProduction;
  environment = "production";  // 3
  implementation_->SetEnvironment(environment);
  implementation_->SetSender(std::string(SENDER_TYPE));  // 4
  implementation_->SetGameName(gameName);
  implementation_->Setup(gameId, apikey, version, endpointUrl, hmacKey);  // 5
  // These three go through the manager's own forwarding methods, which look the back end up again;
  // the calls above use the pointer directly.
  SetMaxNumberOfEventsPerPackage(maxNumberOfEventsPerPackage);            // 6
  SetTransmissionInterval(maxTransmissionInterval);
  SetSerializationInterval(maxSerializationInterval);
  SetCallbacks();  // 7
}

void BramothManager::SetImplementation() {
  engine::Behaviour* component = nullptr;
  if (backEndChoice == BramothBackEnd::Native) {
    auto* native = gameObject()->AddComponent<CnativeBramothImplementation>();
    // One object is kept under two types: as a component for the Ref that follows its lifetime,
    // and as the interface for the calls. With two base classes the two addresses can differ, so
    // both are converted from the concrete type.
    component = native;
    implementation_ = native;
  } else {
    auto* logOnly = gameObject()->AddComponent<LogOnlyBramothImplementation>();
    component = logOnly;
    implementation_ = logOnly;
  }
  implementationComponent_ = component;
}

void BramothManager::SetCallbacks() {
  // Created once per process and reused; they do nothing.
  static const BramothAction nothing = [] {};
  // These are real actions and not empty ones, so the back ends' tests for a stored action
  // succeed: a report still goes through the queue and ends in a call without effect.
  static const BramothTransmissionSuccess nothingReceived = [](const std::string&, const std::string&) {};
  static const BramothTransmissionFailure nothingFailed = [](int, const std::string&) {};
  implementation_->SetOnStartCallback(nothing);
  implementation_->SetOnStopCallback(nothing);
  implementation_->SetSendSuccessCallback(nothing);
  implementation_->SetSendErrorCallback(nothing);
  implementation_->SetTransmissionSuccessCallback(nothingReceived);
  implementation_->SetTransmissionFailureCallback(nothingFailed);
}

BramothImplementation* BramothManager::implementation() const {
  return implementationComponent_.get() ? implementation_ : nullptr;
}

// Every forward is dropped once the back end's component is gone.
#define BRAMOTH_FORWARD(fallback, call)                   \
  do {                                                    \
    if (BramothImplementation* impl = implementation()) { \
      return impl->call;                                  \
    }                                                     \
    return fallback;                                      \
  } while (false)

// void() is the fallback of a method without a result: a void function may return a void
// expression, so one macro serves both kinds of method.
void BramothManager::SetUserId(const std::string& value) { BRAMOTH_FORWARD(void(), SetUserId(value)); }
void BramothManager::SetSessionId(const std::string& value) { BRAMOTH_FORWARD(void(), SetSessionId(value)); }
int BramothManager::PostEvent(std::string_view eventName, const BramothParameters& parameters) {
  BRAMOTH_FORWARD(-1, PostEvent(eventName, parameters));
}
void BramothManager::BramothStart() { BRAMOTH_FORWARD(void(), BramothStart()); }
void BramothManager::BramothStop() { BRAMOTH_FORWARD(void(), BramothStop()); }
std::optional<std::map<std::string, std::string>> BramothManager::GetGlobalParameters() {
  BRAMOTH_FORWARD(std::nullopt, GetGlobalParameters());
}
void BramothManager::SetGlobalParameters(const BramothParameters* parameters) {
  BRAMOTH_FORWARD(void(), SetGlobalParameters(parameters));
}
void BramothManager::AddGlobalParameter(const std::string& key, const std::string& value) {
  BRAMOTH_FORWARD(void(), AddGlobalParameter(key, value));
}
void BramothManager::SetMaxNumberOfEventsPerPackage(int value) {
  BRAMOTH_FORWARD(void(), SetMaxNumberOfEventsPerPackage(value));
}
void BramothManager::SetTransmissionInterval(int value) {
  BRAMOTH_FORWARD(void(), SetTransmissionInterval(value));
}
void BramothManager::SetSerializationInterval(int value) {
  BRAMOTH_FORWARD(void(), SetSerializationInterval(value));
}
std::string BramothManager::GetPathForSavedFile() { BRAMOTH_FORWARD(std::string(), GetPathForSavedFile()); }
PostResult BramothManager::PostSimpleInitEvent(const OptText& country, const OptText& loginType,
                                               const OptText& displayName, const OptText& email,
                                               const OptText& notificationId, const OptText& serverVersion) {
  BRAMOTH_FORWARD(PostResult::NotImplemented,
                  PostSimpleInitEvent(country, loginType, displayName, email, notificationId, serverVersion));
}
PostResult BramothManager::PostSimpleClientInit(OptionalBool userVar, OptionalBool notificationsEnabled,
                                                const OptText& pushToken, const OptText& facebookId,
                                                const OptText& facebookIdForBusiness,
                                                const OptText& googleGamerId, const OptText& googlePlusId,
                                                const OptText& corvantaId, const OptText& dateOfBirth,
                                                const OptText& gender) {
  // The commas of the call stand inside its own parentheses, so the preprocessor still sees just
  // two macro arguments.
  BRAMOTH_FORWARD(
      PostResult::NotImplemented,
      PostSimpleClientInit(userVar, notificationsEnabled, pushToken, facebookId, facebookIdForBusiness,
                           googleGamerId, googlePlusId, corvantaId, dateOfBirth, gender));
}
PostResult BramothManager::PostSimpleSession() {
  BRAMOTH_FORWARD(PostResult::NotImplemented, PostSimpleSession());
}
PostResult BramothManager::PostSimpleVirtualCurrencyPurchase(
    const OptText& currencyName, const OptText& currencyAmount, const OptText& productId,
    const OptText& productFamily, const OptText& eventId, const OptText& productSubfamily) {
  BRAMOTH_FORWARD(PostResult::NotImplemented,
                  PostSimpleVirtualCurrencyPurchase(currencyName, currencyAmount, productId, productFamily,
                                                    eventId, productSubfamily));
}
PostResult BramothManager::PostSimpleMatch(int64_t duration, const OptText& matchId) {
  BRAMOTH_FORWARD(PostResult::NotImplemented, PostSimpleMatch(duration, matchId));
}

int BramothManager::PostClientInitEvent(int pushNotificationsEnabled, const OptText& pushToken,
                                        const OptText& facebookID, const OptText& facebookIDforBusiness,
                                        const OptText& googlePlusID, const OptText& googleGamerID,
                                        const OptText& corvantaID, const OptText& dob, const OptText& gender,
                                        int isDeviceCompromised, const std::string& userID,
                                        const std::string& sessionID) {
  // The optional texts are converted only when a back end exists, because the macro places the
  // call inside its test. The plus id comes before the gamer id here, the reverse of
  // PostSimpleClientInit; both are texts, so a mix-up compiles.
  BRAMOTH_FORWARD(-1,
                  PostClientInitEvent(pushNotificationsEnabled, OptString(pushToken), OptString(facebookID),
                                      OptString(facebookIDforBusiness), OptString(googlePlusID),
                                      OptString(googleGamerID), OptString(corvantaID), OptString(dob),
                                      OptString(gender), isDeviceCompromised, userID, sessionID));
}

int BramothManager::PostClientInitEvent(const OptText& facebookID, const OptText& tokenForBusiness,
                                        const std::string& userID, const std::string& sessionID) {
  // Twelve arguments select the full overload, so this does not call itself. tokenForBusiness
  // takes the place of facebookIDforBusiness, and the user and session ids go last, after the
  // second -1.
  return PostClientInitEvent(-1, std::string(), facebookID, tokenForBusiness, std::string(), std::string(),
                             std::string(), std::string(), std::string(), -1, userID, sessionID);
}

#undef BRAMOTH_FORWARD

// Decided by the build and not at run time: an Android build answers "Android", any other
// "unknown".
std::string BramothManager::GetPlatform() {
#if defined(__ANDROID__)
  return "Android";
#else
  return "unknown";
#endif
}
