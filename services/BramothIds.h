// The analytics vocabulary: event names, parameter keys and the value sets of the parameters.
// Peers read these texts as they stand, so their spelling (including the odd member names) is fixed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/core/GameType.h"
#include "foundation/core/TournamentDifficultType.h"

// One parameter value: 64-bit integer, 32-bit integer, double or text.
using BramothValue = std::variant<int64_t, int32_t, double, std::string>;

// An event's parameters in the order they were built (the order is part of what peers receive).
class BramothParameters {
 public:
  using Entry = std::pair<std::string, BramothValue>;

  // Replaces the value of a key already present, else appends.
  void Set(std::string_view key, BramothValue value);
  // Set and Remove both change the vector behind entries(), so neither may be called from a loop
  // over it.
  void Remove(std::string_view key);
  // Null when the key is absent, so test the result before reading it. A result that is not null
  // can go stale with the next Set or Remove; read it at once and do not keep it.
  const BramothValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // This is the live vector, not a copy. Appending through Set can reallocate it, which breaks
  // references and iterators taken earlier.
  const std::vector<Entry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<std::string> Keys() const;

  // A JSON object of the entries in order; integers and doubles as numbers, texts as strings.
  std::string ToJson() const;

 private:
  // A vector of pairs and not a std::map, because a map would sort the keys and lose the order of
  // building. The container itself does not keep keys unique; that rests on Set replacing an
  // existing entry.
  std::vector<Entry> entries_;
};

// A named member of one of the value sets below; callers pass the members, never free texts.
template <class Self>
class BramothValueSet {
 public:
  std::string name;
  // Explicit, so a plain text does not turn into a member by itself where a function takes, say, a
  // Context.
  explicit BramothValueSet(std::string text) : name(std::move(text)) {}
  const std::string& ToString() const { return name; }
  // Equality is by text and only within one set. Self is not used in the body, but it makes the
  // base of each set a different type, so comparing a Context with a Placement does not compile
  // even if both texts are equal.
  bool operator==(const BramothValueSet& other) const { return name == other.name; }
};

struct BramothIds {
  // These constants view string literals, so they need no construction at run time and can be read
  // from any static initialiser. The members of the value sets below hold a std::string and do not
  // have that property.
  static constexpr std::string_view Evt_session = "session";
  static constexpr std::string_view Evt_init = "init";
  static constexpr std::string_view Evt_client_init = "client_init";
  static constexpr std::string_view Evt_currency_flow = "currency_flow";
  static constexpr std::string_view Evt_match = "match";
  static constexpr std::string_view Evt_advertising = "advertising";

  static constexpr std::string_view Param_timestamp = "timestamp";
  static constexpr std::string_view Param_country = "country";
  static constexpr std::string_view Param_latitude = "latitude";
  static constexpr std::string_view Param_longitude = "longitude";
  static constexpr std::string_view Param_player_wins = "player_wins";
  static constexpr std::string_view Param_game_language = "game_language";
  static constexpr std::string_view Param_wallet_coins = "wallet_coins";
  static constexpr std::string_view Param_nb_characters = "nb_characters";
  static constexpr std::string_view Param_notification_id = "notification_id";
  static constexpr std::string_view Param_tarvo_content = "tarvo_content";
  static constexpr std::string_view Param_session_length = "session_length";
  static constexpr std::string_view Param_product_name = "product_name";
  static constexpr std::string_view Param_product_value = "product_value";
  static constexpr std::string_view Param_promotion_id = "promotion_id";
  static constexpr std::string_view Param_context = "context";
  static constexpr std::string_view Param_currency_name = "currency_name";
  static constexpr std::string_view Param_currency_amount = "currency_amount";
  static constexpr std::string_view Param_placement = "placement";
  static constexpr std::string_view Param_wallet_coins_before = "wallet_coins_before";
  static constexpr std::string_view Param_game_mode = "game_mode";
  static constexpr std::string_view Param_character = "character";
  static constexpr std::string_view Param_result = "result";
  static constexpr std::string_view Param_match_duration = "match_duration";
  static constexpr std::string_view Param_currency_movement = "currency_movement";
  static constexpr std::string_view Param_end_reason = "end_reason";
  static constexpr std::string_view Param_ad_type = "ad_type";
  static constexpr std::string_view Param_phase = "phase";
  static constexpr std::string_view Param_provider = "provider";
  static constexpr std::string_view Param_reward = "reward";

  class CurrencyMovement : public BramothValueSet<CurrencyMovement> {
   public:
    using BramothValueSet::BramothValueSet;
    // A class is still incomplete inside its own body, so its members can only be declared here
    // and each needs one definition in a source file. They are built during static initialisation,
    // so another file's static initialiser may meet them before they hold their text.
    static const CurrencyMovement SPENT, EARNED;
  };
  class Context : public BramothValueSet<Context> {
   public:
    using BramothValueSet::BramothValueSet;
    static const Context SOFT_PURCHASE, CHEST_ROULETTE, DAILY_GIFT, GAME_PLAYED, ACHIEVEMENT;
  };
  class CurrencyName : public BramothValueSet<CurrencyName> {
   public:
    using BramothValueSet::BramothValueSet;
    static const CurrencyName COINS;
  };
  class CustomProductIDs : public BramothValueSet<CustomProductIDs> {
   public:
    using BramothValueSet::BramothValueSet;
    static const CustomProductIDs REVIVE, EXTEND_TIME;
  };
  class Placement : public BramothValueSet<Placement> {
   public:
    using BramothValueSet::BramothValueSet;
    static const Placement CHARACTER_SELECTION, POPUP_PACKAGE, IN_GAME, END_GAME, MAIN_MENU;
  };
  class GameMode : public BramothValueSet<GameMode> {
   public:
    using BramothValueSet::BramothValueSet;
    // GameTypeToGameMode returns a reference, so what it returns has to outlive the call, as these
    // static members do. A caller can test the result against INVALID before reporting it.
    static const GameMode VS_ROBOT, VS_FRIEND, TOURNMENT_EASY, TOURNMENT_NOMAL, TOURNAMENT_LEGENDARY,
        BIRDS_HUNT, APPLE_SHOOTING, INVALID;
    // A tournament by its difficulty; a combination of modes or a mode without a report is INVALID.
    static const GameMode& GameTypeToGameMode(GameType gameType, TournamentDifficultType difficulty);
  };
  class MatchResult : public BramothValueSet<MatchResult> {
   public:
    using BramothValueSet::BramothValueSet;
    static const MatchResult WON, LOST;
  };
  class MatchEndReason : public BramothValueSet<MatchEndReason> {
   public:
    using BramothValueSet::BramothValueSet;
    // WON and LOST also exist in MatchResult. The two pairs are unrelated types, so one cannot be
    // passed or compared in place of the other.
    static const MatchEndReason WON, LOST, LEFT, LEFT_MAIN_MENU;
  };
  class AdType : public BramothValueSet<AdType> {
   public:
    using BramothValueSet::BramothValueSet;
    static const AdType VIDEO_AD, INTERTITIAL, BANNER;
  };
  class AdPhase : public BramothValueSet<AdPhase> {
   public:
    using BramothValueSet::BramothValueSet;
    static const AdPhase REQUEST, LOAD, SHOW, CLICKED;
  };
  class AdReward : public BramothValueSet<AdReward> {
   public:
    using BramothValueSet::BramothValueSet;
    // Some of these names occur in other sets too: REVIVE and EXTEND_TIME in CustomProductIDs,
    // CHEST_ROULETTE in Context, COINS in CurrencyName. Changing the text of one does not change
    // its namesake.
    static const AdReward REMOVE_MISSES, REVIVE, EXTEND_TIME, CHEST_ROULETTE, COINS, CHARACTER;
  };
};

// The install-tracking event names; nothing reads them on this platform.
struct TrackingEventNames {
  static constexpr std::string_view SESSION_COUNT_3 = "session_count_3";
  // The numbered names below are separate texts, not built from this one, so a change here does
  // not carry over to them.
  static constexpr std::string_view MATCHES_COUNT = "matches_count";
  static constexpr std::string_view MATCHES_COUNT_1 = "matches_count_1";
  static constexpr std::string_view MATCHES_COUNT_3 = "matches_count_3";
  static constexpr std::string_view MATCHES_COUNT_7 = "matches_count_7";
  static constexpr std::string_view MATCHES_COUNT_15 = "matches_count_15";
  static constexpr std::string_view MATCHES_COUNT_30 = "matches_count_30";
  static constexpr std::string_view MATCHES_COUNT_60 = "matches_count_60";
  static constexpr std::string_view INTERSTITIAL_SHOW = "interstitial_show";
  static constexpr std::string_view INTERSTITIAL_CLOSED = "interstitial_closed";
  static constexpr std::string_view VIDEO_SHOW = "video_show";
  static constexpr std::string_view VIDEO_CLOSED = "video_closed";
};
