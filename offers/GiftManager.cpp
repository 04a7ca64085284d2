/*
 * Runs the daily gifts and grants the special-gift characters. Awake subscribes to the statistics'
 * progress events, takes the content settings and loads the chains; Start then looks up the
 * characters by the ids those settings brought. The player's place is the pair numberChain and
 * numberGift, settled after a load and stored after a move, while the date of the last gift lives
 * in the profile data. GiftOpen moves the place and the date on and restarts the countdown, which
 * reports the remaining time until IsGiftAvailable holds.
 */
#include "offers/GiftManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/CSVReader.h"
#include "match/GameManager.h"
#include "offers/OffersContent.h"
#include "profile/NotifyManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"

namespace {

StatisticsManager* Statistics() {
  GameManager* game = GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}

// A cell's gift type, none when the cell holds anything else.
std::optional<GiftType> ParseGift(std::string_view cell) {
  // The whole cell has to be a number in the enum's range: "4" gives Chest, while "4x", "6" and
  // "-1" give none. from_chars skips no spaces, so the cell is trimmed beforehand.
  int value = -1;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
  if (value < static_cast<int>(GiftType::Coins1) || value > static_cast<int>(GiftType::Archer))
    return std::nullopt;
  return static_cast<GiftType>(value);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

const GiftManager::Chain& GiftManager::DefaultChain() {
  static const Chain chain = {GiftType::Coins1, GiftType::Coins2, GiftType::Coins3, GiftType::Coins4,
                              GiftType::Chest};
  return chain;
}

void GiftManager::Awake() {
  SceneSingleton::Awake();
  statisticsNews +=
      StatisticsManager::OnVideoGiftProgress.Add([this](int videos) { CheckVideoCharacterUnlock(videos); });
  statisticsNews += StatisticsManager::OnMultiplayerGiftProgress.Add(
      [this](int wins) { CheckMultiplayerCharacterUnlock(wins); });
  static_cast<GiftSettings&>(*this) = offers_content::ReadGiftSettings(offers_content::kGiftSettingsResource);
  std::optional<std::string> text = engine::Resources::LoadText(giftChainsResource);
  if (!text) engine::Log::Error("GiftManager: the gift chains '", giftChainsResource, "' are missing");
  LoadGiftChains(text ? *text : std::string(), giftChainsResource);
}

void GiftManager::Start() {
  // The catalogue marks the characters of the daily gift and of the two special gifts.
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop) return;
  for (auto [slot, id] :
       {std::pair{&giftCharacter, &giftCharacterID}, std::pair{&videoGiftCharacter, &videoGiftCharacterID},
        std::pair{&multiplayerGiftCharacter, &multiplayerGiftCharacterID}}) {
    // A character set beforehand wins over the id, and the id over the catalogue's flags. An id
    // that is not found leaves the slot empty, so the loop below can still fill it.
    if (*slot || id->empty()) continue;
    *slot = shop->CharacterByID(*id);
    if (!*slot) engine::Log::Error("GiftManager: the character '", *id, "' is not in the catalogue");
  }
  for (ShopItemCharacter* character : shop->AvailableCharacters()) {
    if (!character) continue;
    if (!giftCharacter && character->IsDailySpecialGift()) giftCharacter = character;
    if (!videoGiftCharacter && character->IsVideoSpecialGift()) videoGiftCharacter = character;
    if (!multiplayerGiftCharacter && character->IsMultiplayerWinsGift()) multiplayerGiftCharacter = character;
  }
}

void GiftManager::OnEnable() { BeginCountdown(); }

void GiftManager::LoadGiftChains(std::string_view csvText, std::string_view fileName) {
  currentGiftChains.clear();
  const std::vector<std::string> rows = CSVReader::SplitCsvGridByRows(csvText);
  for (size_t row = 0; row < rows.size(); ++row) {
    Chain chain;
    bool malformed = false;
    for (const std::string& raw : CSVReader::SplitCsvLine(rows[row])) {
      const std::string_view cell = Trimmed(raw);
      // Empty cells are dropped and the gifts close up: "0,,4" becomes Coins1 then Chest, two
      // gifts long.
      if (cell.empty()) continue;
      const std::optional<GiftType> gift = ParseGift(cell);
      if (!gift) {
        malformed = true;
        break;
      }
      chain.push_back(*gift);
    }
    if (malformed) {
      engine::Log::Error(fileName, ": row ", row + 1,
                         " holds a cell that is no gift type; the row is left out");
      continue;
    }
    // A row without gifts (the one after a final line feed) is no chain.
    if (!chain.empty()) currentGiftChains.push_back(std::move(chain));
  }
  // SettlePlace indexes the list without checking, so at least one chain has to be in it by then.
  if (currentGiftChains.empty()) currentGiftChains.push_back(DefaultChain());
  numberGift = CustomPlayerPrefs::GetInt(LAST_GIFT_NUMBER, 0);
  numberChain = CustomPlayerPrefs::GetInt(LAST_GIFT_CHAIN, 0);
  SettlePlace();
}

void GiftManager::SettlePlace() {
  const int chains = static_cast<int>(currentGiftChains.size());
  // A place stored for a larger table is pulled back inside: with two chains of five gifts, chain
  // 3 and gift 7 become chain 1 and gift 4. The chain is settled first because its length bounds
  // the gift.
  numberChain = std::clamp(numberChain, 0, chains - 1);
  Chain& chain = currentGiftChains[static_cast<size_t>(numberChain)];
  if (chain.empty()) chain = DefaultChain();
  numberGift = std::clamp(numberGift, 0, static_cast<int>(chain.size()) - 1);
}

const GiftManager::Chain& GiftManager::GiftChain() const {
  // Static, because the result is returned by reference and has to outlive the call.
  static const Chain none;
  if (numberChain < 0 || numberChain >= static_cast<int>(currentGiftChains.size())) return none;
  return currentGiftChains[static_cast<size_t>(numberChain)];
}

bool GiftManager::IsGiftAvailable() const {
  const StatisticsManager* stats = Statistics();
  if (!stats || stats->OpenedChestsCount() == 0) return false;
  return (engine::DateTime::Now() - DateLastGift()).TotalDays() >= DAY_BETWEENGIFT;
}

engine::TimeSpan GiftManager::TimeNeed() {
  // After 20 hours of a one-day wait 4 hours are left; after 30 the difference is minus 6 and
  // becomes zero. Zero alone does not mean a gift is available, as IsGiftAvailable also asks for
  // an opened chest.
  const engine::TimeSpan need =
      engine::TimeSpan::FromDays(DAY_BETWEENGIFT) - (engine::DateTime::Now() - DateLastGift());
  return need < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : need;
}

int GiftManager::DoubledCoins(int coins) const {
  const StatisticsManager* stats = Statistics();
  return coins * (stats == nullptr || stats->DoubleCoins() ? 2 : 1);
}

int GiftManager::CountCoins(GiftType type) const {
  switch (type) {
    case GiftType::Coins1:
      return CountCoins1();
    case GiftType::Coins2:
      return CountCoins2();
    case GiftType::Coins3:
      return CountCoins3();
    case GiftType::Coins4:
      return CountCoins4();
    default:
      return 0;
  }
}

void GiftManager::StoreScore() const {
  CustomPlayerPrefs::SetInt(LAST_GIFT_CHAIN, numberChain, true);
  CustomPlayerPrefs::SetInt(LAST_GIFT_NUMBER, numberGift, true);
}

void GiftManager::GiftOpen(const std::function<void()>& callback) {
  if (IsGiftAvailable()) {
    // The reminders are timed before the new date is stored.
    if (NotifyManager* notify = NotifyManager::InstanceIfExist()) notify->UpdateNotifications();
    // Storing the date closes today's gift, so another call before the next one is due only runs
    // the callback. It has to precede BeginCountdown, whose routine would otherwise find the gift
    // still available and end at once.
    set_DateLastGift(engine::DateTime::Now());
    // In a chain of five, gift 4 is followed by gift 0 of the next chain, or of the same one when
    // it is the last. The callback below sees the place already moved.
    ++numberGift;
    if (numberGift >= static_cast<int>(GiftChain().size())) {
      numberGift = 0;
      // The last chain repeats.
      if (numberChain + 1 < static_cast<int>(currentGiftChains.size())) ++numberChain;
    }
    StoreScore();
    BeginCountdown();
  }
  if (callback) callback();
}

void GiftManager::ChangeNumberChain() {
  if (numberChain + 1 < static_cast<int>(currentGiftChains.size())) {
    ++numberChain;
    numberGift = 0;
    StoreScore();
  }
}

void GiftManager::BeginCountdown() {
  if (!isActiveAndEnabled()) return;
  // Stopping the earlier routine keeps a single countdown, so the events are not raised twice.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
}

engine::Routine GiftManager::Countdown() {
  // Game time: the countdown stands still while the game is paused.
  while (true) {
    if (IsGiftAvailable()) {
      OnGiftAvalaible.Invoke();
      // The routine ends here, which is why the event comes once; GiftOpen or OnEnable starts the
      // next one.
      co_return;
    }
    OnTimeForGiftChanged.Invoke(TimeNeed());
    co_await engine::WaitForSeconds(1);
  }
}

void GiftManager::CheckVideoCharacterUnlock(int videosWatched) {
  ShopItemCharacter* character = VideoGiftCharacter();
  // The count can stay above the setting after the grant, so Availible keeps an owned character
  // from being granted again.
  if (character && videosWatched >= VideosForGiftCharacter() && !character->Availible())
    OpenSpecialGiftCharacter(*character);
}

void GiftManager::CheckMultiplayerCharacterUnlock(int multiplayerWins) {
  ShopItemCharacter* character = MultiplayerGiftCharacter();
  if (character && multiplayerWins >= MultiplayerWinsForGiftCharacter() && !character->Availible())
    OpenSpecialGiftCharacter(*character);
}

void GiftManager::OpenSpecialGiftCharacter(ShopItemCharacter& character) {
  character.OpenCharacter();
  // Remembered before the event, so a listener can already read it from
  // LastOpenedSpecialGiftCharacter.
  lastOpenedSpecialGiftCharacter = &character;
  OnSpecialGiftCharacterOpen.Invoke(character);
}

void GiftManager::set_LastOpenedSpecialGiftCharacter(ShopItemCharacter* character) {
  lastOpenedSpecialGiftCharacter = character;
}
