/*
 * Answers the game's calls to three native libraries with tables of functions that load no
 * library. An entry either goes through Called(), which adds the call and its arguments to one
 * shared record, or through Refused(), which only logs a warning; both then return a fixed answer.
 * The game reaches a table through its slot, where Install() can put another in its place.
 * DesktopCalls() and ClearDesktopCalls() read and empty the record, which holds calls to the
 * desktop tables only, so an installed table adds nothing to it unless it forwards to them.
 */
#include "engine/platform/NativeLibraries.h"

#include <mutex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Only recent calls are kept, so a long session does not grow the record without end.
constexpr size_t kKeptCalls = 1024;
// These names go into both the record and the warnings, so code that searches DesktopCalls() by
// library has to match these spellings.
constexpr const char* kBramoth = "vybramoth";
constexpr const char* kServices = "vyservices";
constexpr const char* kPrime = "vyprime";
// Library-owned empty text: what the desktop answers for every text getter.
constexpr const char* kNoText = "";
// What the game's log-only analytics back end answers for numbers and posts.
constexpr int kNoNumber = -1;
constexpr int kNotImplemented = 41;  // PostResult::NotImplemented

// One record serves all three libraries, which keeps their calls in a single order, oldest first.
// The vector is touched only with the mutex held.
struct CallRecord {
  std::mutex mutex;
  std::vector<NativeCall> calls;
};
// Built on the first call, and the language makes sure that happens once even if two threads
// arrive together. All users must go through this function to share the same mutex.
CallRecord& Record() {
  static CallRecord record;
  return record;
}

// Building a std::string from a null pointer is undefined, so null gets its own text. It also
// stays distinct from an empty string, which is recorded as nothing at all.
std::string ArgumentText(const char* text) { return text ? text : "(null)"; }
// Takes the numbers. For a const char* the plain overload above is the better match, so text never
// ends up here and the null check is not bypassed.
template <class T>
std::string ArgumentText(const T& value) {
  // Default stream formatting applies: a double keeps six significant digits, so 0.5 becomes "0.5"
  // but 1234567.0 becomes "1.23457e+06". A test that compares recorded text has to expect the
  // shortened form.
  std::ostringstream s;
  s << value;
  return s.str();
}

// Library calls come from the main thread, but a library's own threads may call back into it, so
// the record is locked.
template <class... Args>
void Called(const char* library, const char* entry, const Args&... args) {
  // Joins the arguments from left to right; the flag leaves out the separator before the first.
  // The values 1, 0 and a null string give "1, 0, (null)", and a call without arguments gives an
  // empty text. This is done before the lock is taken, so other threads do not wait for the
  // formatting.
  std::string text;
  bool first = true;
  ((text += (first ? "" : ", ") + ArgumentText(args), first = false), ...);
  CallRecord& record = Record();
  std::lock_guard lock(record.mutex);
  // Makes room before adding: with 1024 calls stored, the oldest is erased, 1023 remain and the
  // new one brings the count back to 1024. An index into the record therefore does not keep naming
  // the same call once the limit is reached.
  if (record.calls.size() >= kKeptCalls) record.calls.erase(record.calls.begin());
  record.calls.push_back(NativeCall{library, entry, std::move(text)});
}

// Entry points the game declares but never calls on this platform.
void Refused(const char* library, const char* entry) {
  // Nothing is added to the record, so a refused call shows up in the log but never in
  // DesktopCalls(). It warns on every call, not just the first.
  Log::Warning(library, ": ", entry, " is not available on this platform; call ignored");
}

// Each table type has a slot of its own, so replacing one library leaves the other two as they
// were. A slot is built on first use, which lets code that runs during static initialisation use
// it too.
ServiceSlot<const VybramothApi>& BramothSlot() {
  static ServiceSlot<const VybramothApi> slot;
  return slot;
}
ServiceSlot<const VyservicesApi>& ServicesSlot() {
  static ServiceSlot<const VyservicesApi> slot;
  return slot;
}
ServiceSlot<const VyprimeApi>& PrimeSlot() {
  static ServiceSlot<const VyprimeApi> slot;
  return slot;
}

// Most entries that return a value use a comma expression: record or warn first, then yield the
// answer. Nothing passed to a setter is stored, so after bramothWrapperSetHost("h") the record
// holds "h" while bramothWrapperHost() still answers kNoText. Designated initialisers must follow
// the order in which the struct declares its members, so a new entry has to go in at the matching
// place.
const VybramothApi kDesktopBramoth = {
    .bramothWrapperInit = [](const char*, const char*, const char*, const char*, const char*,
                             const char*) { Refused(kBramoth, "bramothWrapperInit"); },
    .bramothWrapperAppVersion = []() { return (Called(kBramoth, "bramothWrapperAppVersion"), kNoText); },
    .bramothWrapperSetAppVersion = [](const char* v) { Called(kBramoth, "bramothWrapperSetAppVersion", v); },
    .bramothWrapperUserID = []() { return (Called(kBramoth, "bramothWrapperUserID"), kNoText); },
    .bramothWrapperSetUserID = [](const char*) { Refused(kBramoth, "bramothWrapperSetUserID"); },
    .bramothWrapperSessionID = []() { return (Called(kBramoth, "bramothWrapperSessionID"), kNoText); },
    .bramothWrapperSetSessionID = [](const char*) { Refused(kBramoth, "bramothWrapperSetSessionID"); },
    .bramothWrapperHost = []() { return (Called(kBramoth, "bramothWrapperHost"), kNoText); },
    .bramothWrapperSetHost = [](const char* v) { Called(kBramoth, "bramothWrapperSetHost", v); },
    .bramothWrapperGameID = []() { return (Called(kBramoth, "bramothWrapperGameID"), kNoText); },
    .bramothWrapperSetGameID = [](const char* v) { Called(kBramoth, "bramothWrapperSetGameID", v); },
    .bramothWrapperAPIKey = []() { return (Called(kBramoth, "bramothWrapperAPIKey"), kNoText); },
    .bramothWrapperSetAPIKey = [](const char* v) { Called(kBramoth, "bramothWrapperSetAPIKey", v); },
    .bramothWrapperHmacKey = []() { return (Called(kBramoth, "bramothWrapperHmacKey"), kNoText); },
    .bramothWrapperSetHmacKey = [](const char* v) { Called(kBramoth, "bramothWrapperSetHmacKey", v); },
    .bramothWrapperPathForSaveFile =
        []() { return (Called(kBramoth, "bramothWrapperPathForSaveFile"), kNoText); },
    .bramothWrapperSetPathForSaveFile =
        [](const char* v) { Called(kBramoth, "bramothWrapperSetPathForSaveFile", v); },
    .bramothWrapperMaxNumberOfEventsPerPackage =
        []() { return (Called(kBramoth, "bramothWrapperMaxNumberOfEventsPerPackage"), kNoNumber); },
    .bramothWrapperSetMaxNumberOfEventsPerPackage =
        [](int) { Refused(kBramoth, "bramothWrapperSetMaxNumberOfEventsPerPackage"); },
    .bramothWrapperTransmissionInterval =
        []() { return (Called(kBramoth, "bramothWrapperTransmissionInterval"), kNoNumber); },
    .bramothWrapperSetTransmissionInterval =
        [](int) { Refused(kBramoth, "bramothWrapperSetTransmissionInterval"); },
    .bramothWrapperSerializationInterval =
        []() { return (Called(kBramoth, "bramothWrapperSerializationInterval"), kNoNumber); },
    .bramothWrapperSetSerializationInterval =
        [](int) { Refused(kBramoth, "bramothWrapperSetSerializationInterval"); },
    .bramothWrapperSetTransmissionSuccessCallback =
        [](VyTransmissionSuccessCallback) {
          // The callback is not kept, so code that waits for a transmission result is never called
          // back here.
          Refused(kBramoth, "bramothWrapperSetTransmissionSuccessCallback");
        },
    .bramothWrapperSetTransmissionFailureCallback =
        [](VyTransmissionFailureCallback) {
          Refused(kBramoth, "bramothWrapperSetTransmissionFailureCallback");
        },
    .bramothWrapperSetOnStartCallback =
        [](VyVoidCallback) { Refused(kBramoth, "bramothWrapperSetOnStartCallback"); },
    .bramothWrapperSetOnStopCallback =
        [](VyVoidCallback) { Refused(kBramoth, "bramothWrapperSetOnStopCallback"); },
    .bramothWrapperPostEvent =
        [](const char*, const char*) { return (Refused(kBramoth, "bramothWrapperPostEvent"), kNoNumber); },
    .bramothWrapperPostClientInitEvent =
        [](int, const char*, const char*, const char*, const char*, const char*, const char*, const char*,
           const char*, int, const char*,
           const char*) { return (Refused(kBramoth, "bramothWrapperPostClientInitEvent"), kNoNumber); },
    .bramothWrapperPostConfigurationUpdateEvent =
        [](const char* latest, const char* previous) {
          // Recorded, yet answered with -1, unlike the bramothSimple posts further down, which
          // answer 41. A caller that checks for one value will not recognise the other.
          return (Called(kBramoth, "bramothWrapperPostConfigurationUpdateEvent", latest, previous),
                  kNoNumber);
        },
    .bramothWrapperAddGlobalParameter =
        [](const char* key, const char* value) {
          // Only the record sees the pair. No parameter list is built, so
          // bramothWrapperGetGlobalParametersSize() goes on answering 0.
          Called(kBramoth, "bramothWrapperAddGlobalParameter", key, value);
        },
    .bramothWrapperGetGlobalParameters =
        [](const char**, const char**, intptr_t* length) {
          // The incoming length has to be recorded before the next line overwrites it: a caller
          // that passes 8 leaves "8" in the record and gets 0 back. A null length is recorded as
          // 0.
          Called(kBramoth, "bramothWrapperGetGlobalParameters", length ? *length : 0);
          // Zero tells the caller that no pair was written. The two arrays are left untouched, so
          // their contents must not be read after this call.
          if (length) *length = 0;
        },
    .bramothWrapperGetGlobalParametersSize =
        []() { return (Called(kBramoth, "bramothWrapperGetGlobalParametersSize"), 0); },
    .bramothWrapperSetGlobalParameters =
        [](const char* const*, const char* const*, intptr_t length) {
          // Only the length is recorded; the key and value arrays are never read, so the pairs
          // themselves cannot be checked from the record.
          Called(kBramoth, "bramothWrapperSetGlobalParameters", length);
        },
    .bramothWrapperStart = []() { Refused(kBramoth, "bramothWrapperStart"); },
    .bramothWrapperStop = []() { Called(kBramoth, "bramothWrapperStop"); },
    .bramothSimpleInitPostWithParams =
        [](const char* country, const char* loginType, const char* displayName, const char* email,
           const char* notificationId, const char* serverVersion) {
          // The arguments are recorded in parameter order, and text that is null appears as
          // "(null)", so the position of each value in the joined text stays fixed.
          Called(kBramoth, "bramothSimpleInitPostWithParams", country, loginType, displayName, email,
                 notificationId, serverVersion);
          // The call is in the record, but the result still tells the caller that nothing was
          // posted.
          return kNotImplemented;
        },
    .bramothSimpleClientInitPostWithParams =
        [](int userVar, int notificationsEnabled, const char* pushToken, const char* facebookId,
           const char* facebookIdForBusiness, const char* googleGamerId, const char* googlePlusId,
           const char* corvantaId, const char* dateOfBirth, const char* gender) {
          // The two integers come first, then eight texts. With userVar 1, notifications 0 and no
          // push token, the entry begins "1, 0, (null)". Adding or reordering arguments here
          // changes the recorded text that tests may compare.
          Called(kBramoth, "bramothSimpleClientInitPostWithParams", userVar, notificationsEnabled, pushToken,
                 facebookId, facebookIdForBusiness, googleGamerId, googlePlusId, corvantaId, dateOfBirth,
                 gender);
          return kNotImplemented;
        },
    .bramothSimpleSessionPostWithParams =
        []() { return (Called(kBramoth, "bramothSimpleSessionPostWithParams"), kNotImplemented); },
    .bramothSimpleVirtualCurrencyPurchasePostWithParams =
        [](const char* currencyName, const char* currencyAmount, const char* productId,
           const char* productFamily, const char* eventId, const char* productSubfamily) {
          // The amount arrives as text and is recorded exactly as given, without the rounding that
          // a double would get in ArgumentText().
          Called(kBramoth, "bramothSimpleVirtualCurrencyPurchasePostWithParams", currencyName, currencyAmount,
                 productId, productFamily, eventId, productSubfamily);
          return kNotImplemented;
        },
    .bramothSimpleMatchPostWithParams =
        [](int64_t duration, const char* matchId) {
          // A duration of 90 and the id "m1" are recorded as "90, m1".
          Called(kBramoth, "bramothSimpleMatchPostWithParams", duration, matchId);
          return kNotImplemented;
        },
};

// The return type of each lambda is deduced from its answer: 0 gives int, 0u gives unsigned and
// false gives bool. Swapping one literal for another therefore changes the function's type, not
// just its value. Setters are recorded without effect here as well: after
// vy_newsfeed_setMinimumSessionDuration(30) the matching getter still answers 0.
const VyservicesApi kDesktopServices = {
    .vy_newsfeed_start = [](const char*, const char*) { Refused(kServices, "vy_newsfeed_start"); },
    // No board on the desktop: never shown, never running, nothing to count.
    .vy_newsfeed_showBoard = []() { return (Called(kServices, "vy_newsfeed_showBoard"), 0u); },
    .vy_newsfeed_showUrgentBoard = []() { return (Called(kServices, "vy_newsfeed_showUrgentBoard"), 0u); },
    .vy_newsfeed_dismissBoard = []() { Called(kServices, "vy_newsfeed_dismissBoard"); },
    .vy_newsfeed_setPayingUser = [](unsigned v) { Called(kServices, "vy_newsfeed_setPayingUser", v); },
    .vy_newsfeed_unreadMessagesCount =
        []() { return (Called(kServices, "vy_newsfeed_unreadMessagesCount"), 0); },
    .vy_newsfeed_unreadUrgentMessagesCount =
        []() { return (Refused(kServices, "vy_newsfeed_unreadUrgentMessagesCount"), 0); },
    .vy_newsfeed_messagesCount = []() { return (Called(kServices, "vy_newsfeed_messagesCount"), 0); },
    .vy_newsfeed_minimumSessionDuration =
        []() { return (Called(kServices, "vy_newsfeed_minimumSessionDuration"), 0); },
    .vy_newsfeed_setMinimumSessionDuration =
        [](int v) { Called(kServices, "vy_newsfeed_setMinimumSessionDuration", v); },
    .vy_newsfeed_urgentMessagesDelay =
        []() { return (Called(kServices, "vy_newsfeed_urgentMessagesDelay"), 0); },
    .vy_newsfeed_setUrgentMessagesDelay =
        [](int) { Refused(kServices, "vy_newsfeed_setUrgentMessagesDelay"); },
    .vy_newsfeed_setSandBox = [](unsigned v) { Called(kServices, "vy_newsfeed_setSandBox", v); },
    .vy_newsfeed_setLogsEnabled = [](unsigned v) { Called(kServices, "vy_newsfeed_setLogsEnabled", v); },
    .vy_newsfeed_setShowBadge = [](unsigned v) { Called(kServices, "vy_newsfeed_setShowBadge", v); },
    .vy_newsfeed_canShowUrgentBoard =
        []() { return (Called(kServices, "vy_newsfeed_canShowUrgentBoard"), 0u); },
    .vy_newsfeed_isRunning = []() { return (Called(kServices, "vy_newsfeed_isRunning"), 0u); },
    .vy_newsfeed_reset = []() { Called(kServices, "vy_newsfeed_reset"); },
    .vy_newsfeed_setNewsfeedBoardWillAppearCallback =
        [](VyVoidCallback) { Refused(kServices, "vy_newsfeed_setNewsfeedBoardWillAppearCallback"); },
    .vy_newsfeed_setNewsfeedBoardDidAppearCallback =
        [](VyVoidCallback) { Refused(kServices, "vy_newsfeed_setNewsfeedBoardDidAppearCallback"); },
    .vy_newsfeed_setNewsfeedBoardWillDisappearCallback =
        [](VyVoidCallback) { Refused(kServices, "vy_newsfeed_setNewsfeedBoardWillDisappearCallback"); },
    .vy_newsfeed_setNewsfeedBoardDidDisappearCallback =
        [](VyVoidCallback) { Refused(kServices, "vy_newsfeed_setNewsfeedBoardDidDisappearCallback"); },
    .vy_newsfeed_setNewsfeedAvailabilityChangedCallback =
        [](VyUnsignedCallback) { Refused(kServices, "vy_newsfeed_setNewsfeedAvailabilityChangedCallback"); },
    .vy_newsfeed_setNewsfeedUnreadMessagesCountChangedCallback =
        [](VyUnsignedCallback) {
          // As with the other newsfeed callbacks, the pointer is dropped with a warning. A change
          // in the unread count is never announced, and the count itself is always 0.
          Refused(kServices, "vy_newsfeed_setNewsfeedUnreadMessagesCountChangedCallback");
        },

    // The desktop prompt never appears, so the flow callbacks are not kept and never called.
    .vy_rate_startWithDelegate =
        [](unsigned questionLimitPerVersion, double minimumActiveTimePerSession,
           unsigned minimumNumberOfSessionsStarted, double minimumDaysBetweenRatePopups,
           unsigned minimumPostiveExperiences, const char* titleText, const char* messageText,
           const char* cancelText, const char* rateText, VyVoidCallback, VyVoidCallback, VyVoidCallback,
           VyVoidCallback, VyRateCustomPromptCallback customPrompt, unsigned shouldUseIOSNativePopup) {
          // The four plain callbacks are left out of the record. For the custom prompt only its
          // presence is noted, in words, because a function's address could differ from run to run
          // and would make recorded texts hard to compare.
          Called(kServices, "vy_rate_startWithDelegate", questionLimitPerVersion, minimumActiveTimePerSession,
                 minimumNumberOfSessionsStarted, minimumDaysBetweenRatePopups, minimumPostiveExperiences,
                 titleText, messageText, cancelText, rateText,
                 customPrompt ? "custom prompt" : "no custom prompt", shouldUseIOSNativePopup);
        },
    .vy_rate_canShowRatePopup = []() { return (Called(kServices, "vy_rate_canShowRatePopup"), false); },
    .vy_rate_showRatePopup = []() { return (Called(kServices, "vy_rate_showRatePopup"), false); },
    .vy_rate_showRatePopupWithId =
        [](const char* id) { return (Called(kServices, "vy_rate_showRatePopupWithId", id), false); },
    .vy_rate_disable = []() { Called(kServices, "vy_rate_disable"); },
    .vy_rate_enable = []() { Called(kServices, "vy_rate_enable"); },
    .vy_rate_experienceCompleted = []() { Called(kServices, "vy_rate_experienceCompleted"); },
    .vy_rate_requestIgnoreAppOnBackgroundOnce =
        []() { return (Called(kServices, "vy_rate_requestIgnoreAppOnBackgroundOnce"), false); },

    // No web view on the desktop: the page requests are recorded and show nothing.
    .vy_displayCustomerSupportPage = []() { Called(kServices, "vy_displayCustomerSupportPage"); },
    .vy_displayMoreGamesPage = []() { Called(kServices, "vy_displayMoreGamesPage"); },
    .vy_displayCorporateInfo = []() { Called(kServices, "vy_displayCorporateInfo"); },
};

// The single entry is recorded with an empty argument text and does nothing else.
const VyprimeApi kDesktopPrime = {
    .vy_connection_load_helper = []() { Called(kPrime, "vy_connection_load_helper"); },
};

}  // namespace

// The slot is asked on every call, so a newly installed table is seen the next time the game asks.
// A reference kept from an earlier call goes on naming the earlier table.
const VybramothApi& NativeLibraries::vybramoth() { return BramothSlot().Get(kDesktopBramoth); }
const VyservicesApi& NativeLibraries::vyservices() { return ServicesSlot().Get(kDesktopServices); }
const VyprimeApi& NativeLibraries::vyprime() { return PrimeSlot().Get(kDesktopPrime); }

// The type of the table selects the overload and with it the slot. The table is passed by
// reference, so the caller should keep it alive for as long as it is installed, and hold on to the
// returned Override.
ServiceSlot<const VybramothApi>::Override NativeLibraries::Install(const VybramothApi& table) {
  return BramothSlot().Install(table);
}
ServiceSlot<const VyservicesApi>::Override NativeLibraries::Install(const VyservicesApi& table) {
  return ServicesSlot().Install(table);
}
ServiceSlot<const VyprimeApi>::Override NativeLibraries::Install(const VyprimeApi& table) {
  return PrimeSlot().Install(table);
}

// These three go past the slots and return the desktop tables even while a replacement is
// installed. A replacement can use them to forward the calls it does not handle itself.
const VybramothApi& NativeLibraries::DesktopVybramoth() { return kDesktopBramoth; }
const VyservicesApi& NativeLibraries::DesktopVyservices() { return kDesktopServices; }
const VyprimeApi& NativeLibraries::DesktopVyprime() { return kDesktopPrime; }

std::vector<NativeCall> NativeLibraries::DesktopCalls() {
  CallRecord& record = Record();
  std::lock_guard lock(record.mutex);
  // The copy is made while the lock is still held, since the guard is released only after the
  // return value is built. Later calls do not change the vector the caller receives.
  return record.calls;
}

void NativeLibraries::ClearDesktopCalls() {
  CallRecord& record = Record();
  std::lock_guard lock(record.mutex);
  // Empties the record for all three libraries at once, so a test that clears it for one also
  // loses the calls made to the others.
  record.calls.clear();
}

}  // namespace engine
