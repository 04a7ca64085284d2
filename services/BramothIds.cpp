#include "services/BramothIds.h"

#include <algorithm>

#include "foundation/data/JSONSerializer.h"

void BramothParameters::Set(std::string_view key, BramothValue value) {
  for (Entry& entry : entries_)
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  entries_.emplace_back(std::string(key), std::move(value));
}

void BramothParameters::Remove(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& e) { return e.first == key; });
}

const BramothValue* BramothParameters::Find(std::string_view key) const {
  for (const Entry& entry : entries_)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

std::vector<std::string> BramothParameters::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const Entry& entry : entries_) keys.push_back(entry.first);
  return keys;
}

std::string BramothParameters::ToJson() const {
  JSONSerializer writer;
  writer.Raw('{');
  bool first = true;
  for (const Entry& entry : entries_) {
    if (!first) writer.Raw(',');
    first = false;
    writer.SerializeString(entry.first);
    writer.Raw(':');
    std::visit(
        [&writer](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>) {
            writer.SerializeString(v);
          } else if constexpr (std::is_same_v<V, double>) {
            writer.SerializeDouble(v);
          } else {
            writer.SerializeInteger(v);
          }
        },
        entry.second);
  }
  writer.Raw('}');
  return std::move(writer.builder);
}

using Ids = BramothIds;

const Ids::CurrencyMovement Ids::CurrencyMovement::SPENT{"spent"};
const Ids::CurrencyMovement Ids::CurrencyMovement::EARNED{"earned"};

const Ids::Context Ids::Context::SOFT_PURCHASE{"soft_purchase"};
const Ids::Context Ids::Context::CHEST_ROULETTE{"chest_roulette"};
const Ids::Context Ids::Context::DAILY_GIFT{"daily_gift"};
const Ids::Context Ids::Context::GAME_PLAYED{"game_played"};
const Ids::Context Ids::Context::ACHIEVEMENT{"achievement"};

const Ids::CurrencyName Ids::CurrencyName::COINS{"coins"};

const Ids::CustomProductIDs Ids::CustomProductIDs::REVIVE{"revive"};
const Ids::CustomProductIDs Ids::CustomProductIDs::EXTEND_TIME{"extend time"};

const Ids::Placement Ids::Placement::CHARACTER_SELECTION{"character selection"};
const Ids::Placement Ids::Placement::POPUP_PACKAGE{"pop-up package"};
const Ids::Placement Ids::Placement::IN_GAME{"in-game"};
const Ids::Placement Ids::Placement::END_GAME{"end game"};
const Ids::Placement Ids::Placement::MAIN_MENU{"main menu"};

const Ids::GameMode Ids::GameMode::VS_ROBOT{"vs robot"};
const Ids::GameMode Ids::GameMode::VS_FRIEND{"vs friend"};
const Ids::GameMode Ids::GameMode::TOURNMENT_EASY{"tournament easy"};
const Ids::GameMode Ids::GameMode::TOURNMENT_NOMAL{"tournament normal"};
const Ids::GameMode Ids::GameMode::TOURNAMENT_LEGENDARY{"tournament legendary"};
const Ids::GameMode Ids::GameMode::BIRDS_HUNT{"birds hunt"};
const Ids::GameMode Ids::GameMode::APPLE_SHOOTING{"apple shooting"};
const Ids::GameMode Ids::GameMode::INVALID{"invalid game mode"};

const Ids::MatchResult Ids::MatchResult::WON{"won"};
const Ids::MatchResult Ids::MatchResult::LOST{"lost"};

const Ids::MatchEndReason Ids::MatchEndReason::WON{"won"};
const Ids::MatchEndReason Ids::MatchEndReason::LOST{"lost"};
const Ids::MatchEndReason Ids::MatchEndReason::LEFT{"left"};
const Ids::MatchEndReason Ids::MatchEndReason::LEFT_MAIN_MENU{"left_main_menu"};

const Ids::AdType Ids::AdType::VIDEO_AD{"video_ad"};
const Ids::AdType Ids::AdType::INTERTITIAL{"interstitial"};
const Ids::AdType Ids::AdType::BANNER{"banner"};

const Ids::AdPhase Ids::AdPhase::REQUEST{"request"};
const Ids::AdPhase Ids::AdPhase::LOAD{"load"};
const Ids::AdPhase Ids::AdPhase::SHOW{"show"};
const Ids::AdPhase Ids::AdPhase::CLICKED{"clicked"};

const Ids::AdReward Ids::AdReward::REMOVE_MISSES{"remove misses"};
const Ids::AdReward Ids::AdReward::REVIVE{"revive"};
const Ids::AdReward Ids::AdReward::EXTEND_TIME{"extend time"};
const Ids::AdReward Ids::AdReward::CHEST_ROULETTE{"chest_roulette"};
const Ids::AdReward Ids::AdReward::COINS{"coins"};
const Ids::AdReward Ids::AdReward::CHARACTER{"try_character"};

const Ids::GameMode& Ids::GameMode::GameTypeToGameMode(GameType gameType,
                                                       TournamentDifficultType difficulty) {
  switch (gameType) {
    case GameType::VSComputer:
      return VS_ROBOT;
    case GameType::VSHuman:
      return VS_FRIEND;
    case GameType::BirdsHunt:
      return BIRDS_HUNT;
    case GameType::AppleShoot:
      return APPLE_SHOOTING;
    case GameType::Tournament:
      switch (difficulty) {
        case TournamentDifficultType::Easy:
          return TOURNMENT_EASY;
        case TournamentDifficultType::Medium:
          return TOURNMENT_NOMAL;
        case TournamentDifficultType::Hard:
          return TOURNAMENT_LEGENDARY;
        default:
          return INVALID;
      }
    default:
      return INVALID;
  }
}
