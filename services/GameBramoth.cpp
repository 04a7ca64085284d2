/*
 * Follows one play session and turns it and the game's reports into analytics events. Start stamps
 * the session and calls OnSessionBegin, which first runs the advertising-id routine and is called
 * again by it to name the session and send the opening events. A pause or quit goes to
 * OnSessionEnd, which posts the end or, while blockSessionEnd is set, stores it in the
 * preferences. Coming back deletes that stored end; if the process never comes back, the next
 * run's OnSessionBegin posts it. The Track methods for currency, matches and ads each fill a fresh
 * parameter set and post it at once.
 */
#include "services/GameBramoth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferencesStore.h"
#include "foundation/data/JSONParser.h"
#include "foundation/data/JSONSerializer.h"
#include "foundation/data/Json.h"
#include "services/CorvantaUtils.h"
#include "services/KeepAcrossScenes.h"
#include "services/PlayerFigures.h"
#include "services/ServicesSettings.h"
#include "services/SuperSonicManager.h"

namespace {

// Whole seconds between two readings of the monotonic clock, fraction dropped, never negative.
int WholeSecondsSince(double begin) {
  const double seconds = std::floor(engine::Time::realtimeAsDouble() - begin);
  // Clamped while still a double, since casting a value outside the int range is undefined.
  return static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// The whole text as a finite double, or nothing.
std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must fill the text: "48.85" passes, "48.85N" and an empty text do not. The finite
  // test is needed because from_chars also reads "inf" and "nan".
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void GameBramoth::Awake() {
  BramothManager::Awake();
  GEOIP_URL = ServicesSettings::Instance()->geoIpUrl;
  instance_ = this;
  KeepAcrossScenes(gameObject());
  BramothStart();
}

void GameBramoth::Start() {
  // Both clocks are read before OnSessionBegin, which builds the session id from sessionBeginDate;
  // OnSessionEnd measures from sessionBeginRealtime, so a change of the device's clock does not
  // alter the length.
  sessionBeginDate = engine::DateTime::Now();
  sessionBeginRealtime = engine::Time::realtimeAsDouble();
  OnSessionBegin();
}

void GameBramoth::OnEnable() {
  // A rewarded video ends the pause it caused; the ad's show and the sign-in block it through
  // BlockSessionEnd.
  subscriptions_ += SuperSonicManager::OnVideoFinish.Add([this](bool) { UnblockSessionEnd(); });
}

// The handler captures this, so the subscription goes whenever the component is disabled.
void GameBramoth::OnDisable() { subscriptions_.Clear(); }

void GameBramoth::OnDestroy() {
  subscriptions_.Clear();
  // Awake lets the newest instance take the slot, so an older one that is destroyed later must not
  // empty it.
  if (instance_ == this) instance_ = nullptr;
}

void GameBramoth::Log(std::string_view text) {
  if (LOGS_ARE_ENABLED) engine::Log::Info("### GameBramoth - ", text);
}

// Called from Start, from a resume and from the end of GetAdvertisingID. Without a user_id it only
// makes sure the wait is running; with one, the first call names the session and posts, and later
// calls do nothing.
void GameBramoth::OnSessionBegin() {
  if (!user_id) {
    // A resume during the wait comes here again; the flag keeps it from starting a second routine.
    if (!fetchingAdvertisingID) {
      Log("Starting coroutine to fetch advertisingID");
      fetchingAdvertisingID = true;
      StartRoutine(GetAdvertisingID());
    }
    return;
  }
  // sessionId is not cleared when a session end is posted, so after an ordinary pause the same id
  // goes on and no second init is prepared.
  if (!sessionId.empty()) return;
  Log("We have the necessary information to post our init event");
  sessionId = "session_" + std::to_string(sessionBeginDate.Ticks());
  SetUserId(*user_id);
  SetSessionId(sessionId);
  PostHeldSessionEnd();
  TrackInit();
  PostClientInitEvent(std::string(), std::string(), *user_id, sessionId);
}

// Polls for the id, waiting between tries, for at most tries times seconds: 3 tries of 2 seconds
// end after 6. Here IsAdvertisingIdInitialized is false throughout, so the full wait is used; with
// zero tries it goes straight on.
engine::Routine GameBramoth::GetAdvertisingID() {
  const ServicesSettings& settings = *ServicesSettings::Instance();
  Log("Starting to get AdvertisingID");
  int tries = 0;
  while (!CorvantaUtils::IsAdvertisingIdInitialized() && tries < settings.advertisingIdWaitTries) {
    ++tries;
    Log("Waiting for AdvertisingID n\xC2\xBA" + std::to_string(tries));
    co_await engine::WaitForSeconds(settings.advertisingIdWaitSeconds);
  }
  // Set even when the tries ran out: having a value is what tells OnSessionBegin that the wait is
  // over, so the call below goes on to post instead of waiting again.
  user_id = CorvantaUtils::GetAdvertisingId();
#ifdef NDEBUG
  Log("Got AdvertisingID");  // the identifier stays out of a release build's log
#else
  Log("Got AdvertisingID:" + *user_id);
#endif
  fetchingAdvertisingID = false;
  OnSessionBegin();
}

// Reads back the record that OnSessionEnd(true) stored and posts it as an ordinary session event.
// It is posted whole or not at all: one bad member drops the record.
void GameBramoth::PostHeldSessionEnd() {
  if (!engine::PlayerPrefs::HasKey(SESSION_END_KEY)) return;
  const std::string text = engine::PlayerPrefs::GetString(SESSION_END_KEY);
  // Deleted before parsing, so a record is tried once and a broken one does not come back on the
  // next start.
  engine::PlayerPrefs::DeleteKey(SESSION_END_KEY);
  std::optional<JsonNode> root = JSONParser::Parse(text);
  BramothParameters held;
  bool ok = root && root->kind == JsonNode::Kind::Object;
  for (size_t i = 0; ok && i < root->MemberCount(); ++i) {
    const JsonNode& value = root->Value(i);
    // OnSessionEnd writes each value as a JSON string, so another kind means the record is not one
    // of its own.
    if (value.kind != JsonNode::Kind::String) {
      ok = false;
      break;
    }
    held.Set(root->Key(i).text, value.text);
  }
  // These three were numbers before they were stored, so their text is turned back: "95" is posted
  // as the integer 95. A missing key or text that is not a whole number fails the record.
  for (std::string_view key : {Ids::Param_timestamp, Ids::Param_session_length, Ids::Param_wallet_coins}) {
    if (!ok) break;
    const BramothValue* value = held.Find(key);
    int64_t number = 0;
    // std::get finds a string here, because the loop above stored nothing else and each key is
    // converted once.
    ok = value && json_detail::ParseStrictInt64(std::get<std::string>(*value), number);
    if (ok) held.Set(key, number);
  }
  if (!ok) {
    engine::Log::Error("Analytics: the held session end is not a session record; dropped");
    return;
  }
  PostEvent(Ids::Evt_session, held);
}

// Fills initEvent but does not post it; GetGeoIpInfo adds the place and posts. It starts from an
// empty set, so nothing from an earlier fill stays.
void GameBramoth::TrackInit() {
  const PlayerFigures& figures = PlayerFigures::Current();
  initEvent = BramothParameters();
  initEvent.Set(Ids::Param_timestamp, CorvantaUtils::GetUnixTimeMilliseconds());
  initEvent.Set(Ids::Param_player_wins, int32_t{figures.wins});
  initEvent.Set(Ids::Param_game_language, std::string("en"));
  initEvent.Set(Ids::Param_wallet_coins, int32_t{figures.coins});
  initEvent.Set(Ids::Param_nb_characters, int32_t{figures.characters});
}

// Posts the init event whatever the reply holds; what cannot be read goes out as an empty country
// or as 0. Coordinates are expected as JSON strings: "latitude": "48.85" is read, while a bare
// 48.85 fails the kind test.
void GameBramoth::GetGeoIpInfo(const engine::WebRequest& request) {
  std::string country;
  double latitude = 0, longitude = 0;
  const std::string reply = request.text();
  if (reply.empty()) {
    Log("ERROR - GetGeoIpInfo - " + request.error());
  } else {
    std::optional<JsonNode> root = JSONParser::Parse(reply);
    const JsonNode* countryNode = root ? root->Find("country") : nullptr;
    const JsonNode* code = countryNode ? countryNode->Find("code") : nullptr;
    const JsonNode* location = root ? root->Find("location") : nullptr;
    const JsonNode* lat = location ? location->Find("latitude") : nullptr;
    const JsonNode* lon = location ? location->Find("longitude") : nullptr;
    if (code && code->kind == JsonNode::Kind::String) country = code->text;
    std::optional<double> parsed;
    // The longitude is looked at only once the latitude has parsed; if the longitude then fails,
    // the latitude is kept and the longitude stays 0.
    if (lat && lat->kind == JsonNode::Kind::String && (parsed = ParseDouble(lat->text))) {
      latitude = *parsed;
      if (lon && lon->kind == JsonNode::Kind::String && (parsed = ParseDouble(lon->text)))
        longitude = *parsed;
      else
        Log("ERROR - GetGeoIpInfo - the longitude is not a number");
    } else {
      Log("ERROR - GetGeoIpInfo - the reply holds no location");
    }
  }
  initEvent.Set(Ids::Param_country, country);
  initEvent.Set(Ids::Param_latitude, latitude);
  initEvent.Set(Ids::Param_longitude, longitude);
  PostEvent(Ids::Evt_init, initEvent);
}

void GameBramoth::OnSessionEnd(bool held) {
  // No id means that the session was never announced, for example on a pause during the
  // advertising-id wait, so there is no end to report.
  if (sessionId.empty()) return;
  BramothParameters end;
  end.Set(Ids::Param_timestamp, CorvantaUtils::GetUnixTimeMilliseconds());
  // Counted from the latest begin, not the first: 95 seconds of play, an ordinary pause and 40
  // more seconds give ends of 95 and 40 under the same id.
  end.Set(Ids::Param_session_length, int32_t{WholeSecondsSince(sessionBeginRealtime)});
  end.Set(Ids::Param_wallet_coins, int32_t{PlayerFigures::Current().coins});
  if (!held) {
    PostEvent(Ids::Evt_session, end);
    return;
  }
  JSONSerializer writer;
  writer.Raw('{');
  bool first = true;
  for (const auto& [key, value] : end.entries()) {
    if (!first) writer.Raw(',');
    first = false;
    writer.SerializeString(key);
    writer.Raw(':');
    // Numbers are written as text too, so 95 becomes "95"; PostHeldSessionEnd relies on this and
    // refuses bare numbers.
    writer.SerializeString(std::visit(
        [](const auto& v) -> std::string {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            return v;
          } else {
            return std::to_string(v);
          }
        },
        value));
  }
  writer.Raw('}');
  engine::PlayerPrefs::SetString(SESSION_END_KEY, writer.builder);
  // Written out at once, because the process may end during the pause and the record is meant for
  // the next run.
  if (!engine::PlayerPrefs::Save()) engine::Log::Error("Analytics: the held session end could not be saved");
}

void GameBramoth::OnApplicationPause(bool paused) {
  if (paused) {
    // The block flag decides the form: posted for an ordinary pause, held for one caused by an ad
    // or a sign-in.
    OnSessionEnd(blockSessionEnd);
    return;
  }
  // A held end belongs to a pause that the game came back from: dropped, not posted.
  engine::PlayerPrefs::DeleteKey(SESSION_END_KEY);
  if (blockSessionEnd) return;  // back from an ad or a sign-in: the session goes on
  // A new stretch of play begins, so both clocks are stamped again and the paused time is not
  // counted.
  sessionBeginDate = engine::DateTime::Now();
  sessionBeginRealtime = engine::Time::realtimeAsDouble();
  OnSessionBegin();
}

void GameBramoth::OnApplicationQuit() { OnSessionEnd(false); }

// An empty product name or promotion id leaves its parameter out of the event.
void GameBramoth::TrackCurrencyFlow(const Ids::CurrencyMovement& movement, const Ids::Context& context,
                                    const Ids::CurrencyName& currency, int amount,
                                    const Ids::Placement& placement, std::string_view productName,
                                    std::string_view promotionID, int walletCoinsBefore) {
  BramothParameters p;
  p.Set(Ids::Param_timestamp, CorvantaUtils::GetUnixTimeMilliseconds());
  p.Set(Ids::Param_currency_movement, movement.ToString());
  p.Set(Ids::Param_context, context.ToString());
  p.Set(Ids::Param_currency_name, currency.ToString());
  p.Set(Ids::Param_currency_amount, int32_t{amount});
  p.Set(Ids::Param_placement, placement.ToString());
  // With 120 coins and a cost of 20, a caller reporting before the change may pass -1 and 120 is
  // recorded; after the change it must pass 120, since -1 would record the 100 that are left.
  p.Set(Ids::Param_wallet_coins_before,
        int32_t{walletCoinsBefore >= 0 ? walletCoinsBefore : PlayerFigures::Current().coins});
  if (!productName.empty()) p.Set(Ids::Param_product_name, std::string(productName));
  if (!promotionID.empty()) p.Set(Ids::Param_promotion_id, std::string(promotionID));
  PostEvent(Ids::Evt_currency_flow, p);
}

// The character, result and end reason are optional: an empty id or a null pointer leaves that
// parameter out, so the event carries no placeholder for it.
void GameBramoth::TrackMatchEnd(const Ids::GameMode& gameMode, int matchDuration,
                                std::string_view characterID, const Ids::MatchResult* result,
                                const Ids::MatchEndReason* endReason) {
  BramothParameters p;
  p.Set(Ids::Param_timestamp, CorvantaUtils::GetUnixTimeMilliseconds());
  p.Set(Ids::Param_game_mode, gameMode.ToString());
  p.Set(Ids::Param_match_duration, int32_t{matchDuration});
  if (!characterID.empty()) p.Set(Ids::Param_character, std::string(characterID));
  if (result) p.Set(Ids::Param_result, result->ToString());
  if (endReason) p.Set(Ids::Param_end_reason, endReason->ToString());
  PostEvent(Ids::Evt_match, p);
}

void GameBramoth::TrackAdvertising(const Ids::AdType& adType, const Ids::AdPhase& adPhase,
                                   const Ids::AdReward* adReward) {
  BramothParameters p;
  p.Set(Ids::Param_timestamp, CorvantaUtils::GetUnixTimeMilliseconds());
  p.Set(Ids::Param_ad_type, adType.ToString());
  p.Set(Ids::Param_phase, adPhase.ToString());
  // A null reward leaves the parameter out.
  if (adReward) p.Set(Ids::Param_reward, adReward->ToString());
  PostEvent(Ids::Evt_advertising, p);
}
