// The menu's part of online play: the online button opens only with a match service to play on;
// the online manager's news (an accepted invitation, the created match, a disconnect, a cancelled
// search, a found opponent) reaches the menu by its events while the menu is active.
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "match/ObjectsSpawner.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/ZuMultiplayerManager.h"
#include "profile/ShopManager.h"
#include "screens/MenuScreen.h"
#include "screens/VersusScreen.h"

namespace {

// Seconds the play buttons stay disabled once an opponent was found.
constexpr float ALL_OPPONENTS_FOUND_DELAY = 5;

}  // namespace

bool MenuScreen::IsOnlineOpen() { return MultiplayerManager::IsServiceAvailable(); }

void MenuScreen::WireOnline() {
  using M = MultiplayerManager;
  using Z = ZuMultiplayerManager;
  subscriptions += M::OnInvitationReceived.Add(
      [this](const std::function<void()>& callback) { OnInvitationReceived(callback); });
  subscriptions += M::OnMatchCreated.Add([this] { MultiplayerMatchCreated(); });
  subscriptions += M::OnPlayerDisconnected.Add([this](bool) {
    multiplayerInvitationReceived = false;
    characterChoosenCallback = nullptr;
    SetItemsEnabled(playButtons, true);
  });
  subscriptions += Z::OnMatchmakerCancelled.Add([this] {
    SetItemsEnabled(playButtons, true);
    DeleteMultiplayerChosenSprites();
  });
  subscriptions += Z::OnAllOpponentsFound.Add([this] {
    SetItemsEnabled(playButtons, false);
    StartRoutine([](MenuScreen* menu) -> engine::Routine {
      co_await engine::WaitForSeconds(ALL_OPPONENTS_FOUND_DELAY);
      SetItemsEnabled(menu->playButtons, true);
    }(this));
  });
}

void MenuScreen::MultiplayerMatchCreated() {
  const MultiplayerManager* online = MultiplayerManager::InstanceIfExist();
  ShopManager* shop = ShopManager::InstanceIfExist();
  ObjectsSpawner* spawner = Spawner();
  if (!online || !shop || !spawner) return;
  const LocalPlayerSettings& left = online->LeftPlayerSettings();
  const LocalPlayerSettings& right = online->RightPlayerSettings();
  // The messages name characters by product id.
  const auto byProduct = [shop](const std::string& id) -> ShopItemCharacter* {
    for (ShopItemCharacter* c : shop->AvailableCharacters())
      if (c && c->ProductID() == id) return c;
    return nullptr;
  };
  ShopItemCharacter* first = byProduct(left.characterID);
  ShopItemCharacter* second = byProduct(right.characterID);
  // The opponent's device may know a character this one does not: it plays as the player's own.
  if (!first || !second)
    engine::Log::Warning("[Menu] an online fighter is not in the catalogue (", left.characterID, ", ",
                         right.characterID, "): the player's own stands in");
  ShopItemCharacter* own = SelectedCharacter();
  if (!first) first = own;
  if (!second) second = own;
  if (!first || !second) return;
  spawner->SetFirstSelectedCharacter(first);
  spawner->SetSecondSelectedCharacter(second);
  VersusScreen::onlinePlayers = {VersusScreen::OnlinePlayer{left.nickname, left.countryCode},
                                 VersusScreen::OnlinePlayer{right.nickname, right.countryCode}};
  SetMode(GameType::Multiplayer);
  ShowVersusOrStart();
}
