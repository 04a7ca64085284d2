// The game's analytics manager: the session (begin after the advertising-id wait, end posted or
// held across a pause that an ad or a sign-in caused), the init and client-init events, and the
// currency-flow, match and advertising reports the game makes. One lives from the start of the
// main scene for the whole process; a caller that finds none drops its report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "services/BramothManager.h"

namespace engine {
class WebRequest;
}

class GameBramoth : public BramothManager {
 public:
  using Ids = BramothIds;

  static constexpr std::string_view SESSION_END_KEY = "session_end_key";
  static constexpr bool LOGS_ARE_ENABLED = true;

  // The one instance, or null (reports are then dropped).
  static GameBramoth* InstanceIfExist() { return instance_; }

  std::string GEOIP_URL;
  std::optional<std::string> user_id;  // set when the advertising-id wait ends
  std::string sessionId;               // "session_" + the ticks of the first session begin
  engine::DateTime sessionBeginDate;   // local clock; names the session
  double sessionBeginRealtime = 0;     // monotonic clock; measures it
  BramothParameters initEvent;
  bool fetchingAdvertisingID = false;
  bool blockSessionEnd = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // walletCoinsBefore: the balance before the movement; negative when the caller reports before
  // changing the balance (the current balance is taken). Zero is a balance like any other.
  void TrackCurrencyFlow(const Ids::CurrencyMovement& movement, const Ids::Context& context,
                         const Ids::CurrencyName& currency, int amount, const Ids::Placement& placement,
                         std::string_view productName, std::string_view promotionID, int walletCoinsBefore);
  void TrackMatchEnd(const Ids::GameMode& gameMode, int matchDuration, std::string_view characterID,
                     const Ids::MatchResult* result, const Ids::MatchEndReason* endReason);
  void TrackAdvertising(const Ids::AdType& adType, const Ids::AdPhase& adPhase,
                        const Ids::AdReward* adReward);

  void BlockSessionEnd() { blockSessionEnd = true; }
  void UnblockSessionEnd() { blockSessionEnd = false; }

  // Completes the init event from a finished geo-IP request and posts it. Nothing starts that
  // request on this platform. The reply is never logged.
  void GetGeoIpInfo(const engine::WebRequest& request);

  void OnSessionBegin();
  void OnSessionEnd(bool held);
  static void Log(std::string_view text);

 private:
  static inline GameBramoth* instance_ = nullptr;
  engine::Subscriptions subscriptions_;

  engine::Routine GetAdvertisingID();
  void PostHeldSessionEnd();
  void TrackInit();
};
