// The publisher's closed native libraries, reached through their C entry points: `vybramoth`
// (analytics), `vyservices` (news board, rate-us, company pages) and `vyprime` (core). Each library
// is a table of function pointers named after its entry points.
//
// Texts go in as NUL-terminated UTF-8 copies that the caller frees after the call; texts coming
// out are owned by the library and never freed by the game. Callbacks registered with a library
// arrive on the library's own threads: a handler must only hand its work to MainThreadQueue.
//
// None of these libraries exists on the desktop. The desktop tables bind only the entry points the
// game's native back ends call; each records the call and answers what the game's do-nothing back
// ends answer (empty text, -1, false, 0, no parameters). The entry points the game declares and
// never calls are bound to a stand-in that logs a warning and does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/ServiceOverride.h"

extern "C" {
using VyVoidCallback = void (*)();
using VyUnsignedCallback = void (*)(unsigned value);
using VyTransmissionSuccessCallback = void (*)(const uint8_t* data, unsigned size, const char* request);
using VyTransmissionFailureCallback = void (*)(int errorCode, const char* request);
// The rate library's custom prompt: receives the library's own rate and cancel actions.
using VyRateCustomPromptCallback = void (*)(VyVoidCallback rate, VyVoidCallback cancel);
}

namespace engine {

struct VybramothApi {
  void (*bramothWrapperInit)(const char* gameID, const char* apiKey, const char* version, const char* host,
                             const char* hmacKey, const char* pathForSaveFile);
  const char* (*bramothWrapperAppVersion)();
  void (*bramothWrapperSetAppVersion)(const char* version);
  const char* (*bramothWrapperUserID)();
  void (*bramothWrapperSetUserID)(const char* userID);
  const char* (*bramothWrapperSessionID)();
  void (*bramothWrapperSetSessionID)(const char* sessionID);
  const char* (*bramothWrapperHost)();
  void (*bramothWrapperSetHost)(const char* host);
  const char* (*bramothWrapperGameID)();
  void (*bramothWrapperSetGameID)(const char* gameID);
  const char* (*bramothWrapperAPIKey)();
  void (*bramothWrapperSetAPIKey)(const char* apiKey);
  const char* (*bramothWrapperHmacKey)();
  void (*bramothWrapperSetHmacKey)(const char* hmacKey);
  const char* (*bramothWrapperPathForSaveFile)();
  void (*bramothWrapperSetPathForSaveFile)(const char* filepath);
  int (*bramothWrapperMaxNumberOfEventsPerPackage)();
  void (*bramothWrapperSetMaxNumberOfEventsPerPackage)(int value);
  int (*bramothWrapperTransmissionInterval)();
  void (*bramothWrapperSetTransmissionInterval)(int value);
  int (*bramothWrapperSerializationInterval)();
  void (*bramothWrapperSetSerializationInterval)(int value);
  void (*bramothWrapperSetTransmissionSuccessCallback)(VyTransmissionSuccessCallback callback);
  void (*bramothWrapperSetTransmissionFailureCallback)(VyTransmissionFailureCallback callback);
  void (*bramothWrapperSetOnStartCallback)(VyVoidCallback callback);
  void (*bramothWrapperSetOnStopCallback)(VyVoidCallback callback);
  int (*bramothWrapperPostEvent)(const char* eventType, const char* eventContents);
  int (*bramothWrapperPostClientInitEvent)(int pushNotificationsEnabled, const char* pushToken,
                                           const char* facebookID, const char* facebookIDforBusiness,
                                           const char* googlePlusID, const char* googleGamerID,
                                           const char* corvantaID, const char* dob, const char* gender,
                                           int isDeviceCompromised, const char* userID,
                                           const char* sessionID);
  int (*bramothWrapperPostConfigurationUpdateEvent)(const char* latestVersion, const char* previousVersion);
  void (*bramothWrapperAddGlobalParameter)(const char* key, const char* value);
  // The caller passes arrays of *length entries; the library fills them with texts it owns and
  // writes the number it filled back to *length.
  void (*bramothWrapperGetGlobalParameters)(const char** keys, const char** values, intptr_t* length);
  int (*bramothWrapperGetGlobalParametersSize)();
  // NULL-terminated arrays of `length` texts.
  void (*bramothWrapperSetGlobalParameters)(const char* const* keys, const char* const* values,
                                            intptr_t length);
  void (*bramothWrapperStart)();
  void (*bramothWrapperStop)();
  int (*bramothSimpleInitPostWithParams)(const char* country, const char* loginType, const char* displayName,
                                         const char* email, const char* notificationId,
                                         const char* serverVersion);
  // userVar and notificationsEnabled: 0 false, 1 true, 2 undefined.
  int (*bramothSimpleClientInitPostWithParams)(int userVar, int notificationsEnabled, const char* pushToken,
                                               const char* facebookId, const char* facebookIdForBusiness,
                                               const char* googleGamerId, const char* googlePlusId,
                                               const char* corvantaId, const char* dateOfBirth,
                                               const char* gender);
  int (*bramothSimpleSessionPostWithParams)();
  int (*bramothSimpleVirtualCurrencyPurchasePostWithParams)(const char* currencyName,
                                                            const char* currencyAmount, const char* productId,
                                                            const char* productFamily, const char* eventId,
                                                            const char* productSubfamily);
  int (*bramothSimpleMatchPostWithParams)(int64_t duration, const char* matchId);
};

// Results that answer yes or no are unsigned, 0 meaning false (the rate entry points answer bool).
struct VyservicesApi {
  void (*vy_newsfeed_start)(const char* applicationID, const char* deviceID);
  unsigned (*vy_newsfeed_showBoard)();
  unsigned (*vy_newsfeed_showUrgentBoard)();
  void (*vy_newsfeed_dismissBoard)();
  void (*vy_newsfeed_setPayingUser)(unsigned payingUser);
  int (*vy_newsfeed_unreadMessagesCount)();
  int (*vy_newsfeed_unreadUrgentMessagesCount)();
  int (*vy_newsfeed_messagesCount)();
  int (*vy_newsfeed_minimumSessionDuration)();
  void (*vy_newsfeed_setMinimumSessionDuration)(int seconds);
  int (*vy_newsfeed_urgentMessagesDelay)();
  void (*vy_newsfeed_setUrgentMessagesDelay)(int seconds);
  void (*vy_newsfeed_setSandBox)(unsigned sandbox);
  void (*vy_newsfeed_setLogsEnabled)(unsigned enabled);
  void (*vy_newsfeed_setShowBadge)(unsigned showBadge);
  unsigned (*vy_newsfeed_canShowUrgentBoard)();
  unsigned (*vy_newsfeed_isRunning)();
  void (*vy_newsfeed_reset)();
  void (*vy_newsfeed_setNewsfeedBoardWillAppearCallback)(VyVoidCallback callback);
  void (*vy_newsfeed_setNewsfeedBoardDidAppearCallback)(VyVoidCallback callback);
  void (*vy_newsfeed_setNewsfeedBoardWillDisappearCallback)(VyVoidCallback callback);
  void (*vy_newsfeed_setNewsfeedBoardDidDisappearCallback)(VyVoidCallback callback);
  void (*vy_newsfeed_setNewsfeedAvailabilityChangedCallback)(VyUnsignedCallback callback);
  void (*vy_newsfeed_setNewsfeedUnreadMessagesCountChangedCallback)(VyUnsignedCallback callback);

  void (*vy_rate_startWithDelegate)(unsigned questionLimitPerVersion, double minimumActiveTimePerSession,
                                    unsigned minimumNumberOfSessionsStarted,
                                    double minimumDaysBetweenRatePopups, unsigned minimumPostiveExperiences,
                                    const char* titleText, const char* messageText, const char* cancelText,
                                    const char* rateText, VyVoidCallback willAppear, VyVoidCallback didAppear,
                                    VyVoidCallback willDisappear, VyVoidCallback didDisappear,
                                    VyRateCustomPromptCallback customPrompt,
                                    unsigned shouldUseIOSNativePopup);
  bool (*vy_rate_canShowRatePopup)();
  bool (*vy_rate_showRatePopup)();
  bool (*vy_rate_showRatePopupWithId)(const char* identifier);
  void (*vy_rate_disable)();
  void (*vy_rate_enable)();
  void (*vy_rate_experienceCompleted)();
  bool (*vy_rate_requestIgnoreAppOnBackgroundOnce)();

  void (*vy_displayCustomerSupportPage)();
  void (*vy_displayMoreGamesPage)();
  void (*vy_displayCorporateInfo)();
};

struct VyprimeApi {
  void (*vy_connection_load_helper)();
};

// One call that reached a desktop stand-in: the library, the entry point and its arguments as
// text, separated by ", ".
struct NativeCall {
  std::string library;
  std::string entry;
  std::string arguments;
  bool operator==(const NativeCall&) const = default;
};

class NativeLibraries {
 public:
  // The tables the game calls through (the desktop ones unless replaced).
  static const VybramothApi& vybramoth();
  static const VyservicesApi& vyservices();
  static const VyprimeApi& vyprime();

  [[nodiscard]] static ServiceSlot<const VybramothApi>::Override Install(const VybramothApi& table);
  [[nodiscard]] static ServiceSlot<const VyservicesApi>::Override Install(const VyservicesApi& table);
  [[nodiscard]] static ServiceSlot<const VyprimeApi>::Override Install(const VyprimeApi& table);

  static const VybramothApi& DesktopVybramoth();
  static const VyservicesApi& DesktopVyservices();
  static const VyprimeApi& DesktopVyprime();

  // What reached the desktop stand-ins, oldest first (only the most recent calls are kept).
  static std::vector<NativeCall> DesktopCalls();
  static void ClearDesktopCalls();
};

}  // namespace engine
