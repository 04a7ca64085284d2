// The menu's online mode, pressed where the menu draws its buttons: locked without a match service;
// with one (a stand-in here), the online button leads to the pick and the pick asks for a match;
// an accepted invitation leads to the pick and the pick answers it, and the created match sets the
// agreed fighters and shows the versus screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/LocationsManager.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/MultiplayerMessages.h"
#include "match/online/ZuMultiplayerManager.h"
#include "screens/MenuFixture.h"

namespace {

using Phase = MenuScreen::MenuPhase;
using K = MultiplayerMessageType;

bool Shows(const MenuScreen::ItemList& items) {
  for (const auto& item : items)
    if (item && item->gameObject()->activeInHierarchy()) return true;
  return false;
}

bool Enabled(const MenuScreen::ItemList& items) {
  for (const auto& item : items)
    if (item && item->gameObject()->activeInHierarchy() && item->enabled()) return true;
  return false;
}

class MenuOnlineTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddStandIn(GUIScreenType::Versus);
    manager = engine::GameObject::Create("MultiplayerManager")->AddComponent<MultiplayerManager>();
    manager->SeedRandom(5);
    manager->locationsManager = levels->GetLocationsManager();
    sent = ZuMultiplayerManager::OnMessageSentToOpponent.Add([this](const std::string& text) {
      std::string error;
      if (std::optional<AnyMultiplayerMessage> m = MultiplayerMessageReader::Read(text, error))
        received.push_back(*m);
      else
        ADD_FAILURE() << "the game sent an unreadable message: " << error;
    });
    signIn = ZuMultiplayerManager::OnAuthenticationRequested.Add([this] { ++signIns; });
  }
  void TearDown() override {
    ZuMultiplayerManager::SetStandIn({});
    MenuTest::TearDown();
  }

  void Service(bool reachable) {
    ZuMultiplayerManager::SetStandIn({.present = true, .reachable = reachable});
  }

  template <class T>
  const T* Last(K kind) const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (KindOf(*it) == kind) return std::get_if<T>(&*it);
    return nullptr;
  }
  template <class T>
  void FromPeer(const T& record) {
    ZuMultiplayerManager::ReceiveMessageFromOpponent(MultiplayerMessageWriter::Write(record));
  }
  // The peer's identifier: lower than the game's, so the game's device simulates.
  void PeerIdentifier(const std::string& character) {
    const auto* mine = Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier);
    ASSERT_NE(mine, nullptr);
    FromPeer(MultiplayerMessageMainPlayerIdentifier{K::MainPlayerIdentifier, mine->randomNumber * 0.5f,
                                                    character, "DE", "Peer"});
  }
  void PickAndWait() {
    Press(menu->playButtons);
    Seconds(menu->chooseDelay + 0.1f);
  }
  std::string OtherCharacter(const std::string& productId) {
    for (ShopItemCharacter* c : shop->AvailableCharacters())
      if (c->ProductID() != productId) return c->ProductID();
    return productId;
  }

  MultiplayerManager* manager = nullptr;
  std::vector<AnyMultiplayerMessage> received;
  int signIns = 0;
  engine::Subscription sent, signIn;
};

TEST_F(MenuOnlineTest, WithoutAMatchServiceTheOnlineButtonStaysLocked) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(Shows(menu->multiplayerButtons));
  ASSERT_TRUE(Shows(menu->multiplayerLockedButton));
  PressAndSettle(menu->multiplayerLockedButton);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
  EXPECT_NE(gameManager->CurrentGameType(), GameType::Multiplayer);
  // An invitation cannot open it either: nothing to play on.
  ZuMultiplayerManager::PlayerAcceptedInvitation("");
  Seconds(0.6f);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
  EXPECT_EQ(signIns, 0);
}

TEST_F(MenuOnlineTest, WithAServiceTheOnlineButtonLeadsToThePickAndThePickAsksForAMatch) {
  Service(true);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Shows(menu->multiplayerButtons));
  EXPECT_FALSE(Shows(menu->multiplayerLockedButton));
  PressAndSettle(menu->multiplayerButtons);
  ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  EXPECT_EQ(gameManager->CurrentGameType(), GameType::Multiplayer);
  const std::string picked = menu->SelectedCharacter()->ProductID();
  PickAndWait();
  EXPECT_EQ(signIns, 1);
  EXPECT_FALSE(Enabled(menu->playButtons)) << "one search at a time";
  // Signed in, then found: the identifier carries the picked character.
  int searches = 0;
  engine::Subscription find = ZuMultiplayerManager::OnFindMatchRequested.Add([&searches] { ++searches; });
  ZuMultiplayerManager::LocalPlayerAuthenticated("");
  EXPECT_EQ(searches, 1);
  ZuMultiplayerManager::AllOpponentsFound("");
  const auto* mine = Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->characterID, picked);
  // A found opponent holds the play buttons for a while.
  Seconds(4.5f);
  EXPECT_FALSE(Enabled(menu->playButtons));
  Seconds(1.0f);
  EXPECT_TRUE(Enabled(menu->playButtons));
}

TEST_F(MenuOnlineTest, WithoutReachabilityTheMatchIsRefusedAndThePickUndone) {
  Service(true);
  ASSERT_NE(Open(), nullptr);
  PressAndSettle(menu->multiplayerButtons);
  ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  Service(false);
  PickAndWait();
  EXPECT_EQ(signIns, 0);
  EXPECT_TRUE(Enabled(menu->playButtons));
  // Back on the modes, the online button does nothing while the device reaches nobody.
  PressAndSettle(menu->backButtons);
  ASSERT_EQ(menu->CurrentPhase(), Phase::Mode);
  PressAndSettle(menu->multiplayerButtons);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
}

TEST_F(MenuOnlineTest, AnAcceptedInvitationLeadsToThePickWhichAnswersItAndTheMatchShowsTheVersus) {
  Service(true);
  ASSERT_NE(Open(), nullptr);
  ZuMultiplayerManager::PlayerAcceptedInvitation("");
  Seconds(0.6f);
  ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  EXPECT_TRUE(menu->IsInvitationPending());
  EXPECT_EQ(gameManager->CurrentGameType(), GameType::Multiplayer);
  ZuMultiplayerManager::PlayerConnected("");
  EXPECT_NE(Last<MultiplayerMessage>(K::PlayerAcceptedInvite), nullptr);
  EXPECT_EQ(Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier), nullptr)
      << "nothing is told before the pick";

  const std::string picked = menu->SelectedCharacter()->ProductID();
  PickAndWait();
  EXPECT_FALSE(menu->IsInvitationPending());
  EXPECT_EQ(signIns, 0) << "an invitation needs no search";
  const auto* mine = Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->characterID, picked);

  // The election makes this device the main player; the peer is ready; the match is created.
  const std::string theirs = OtherCharacter(picked);
  PeerIdentifier(theirs);
  ASSERT_TRUE(manager->IsRoleDecided());
  ASSERT_TRUE(manager->IsMainPlayer());
  ASSERT_NE(Last<MultiplayerMessageLevelSettings>(K::LevelSettings), nullptr);
  FromPeer(MultiplayerMessage{K::ReadyToStart});
  EXPECT_NE(Last<MultiplayerMessage>(K::CreateMatch), nullptr);
  Frames(40);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
  EXPECT_EQ(spawner->FirstSelectedCharacterID(), picked);
  EXPECT_EQ(spawner->SecondSelectedCharacterID(), theirs);
  EXPECT_EQ(gameManager->CurrentGameType(), GameType::Multiplayer);
}

TEST_F(MenuOnlineTest, ADisconnectDropsThePendingInvitation) {
  Service(true);
  ASSERT_NE(Open(), nullptr);
  ZuMultiplayerManager::PlayerAcceptedInvitation("");
  Seconds(0.6f);
  ASSERT_TRUE(menu->IsInvitationPending());
  ZuMultiplayerManager::PlayerDisconnected("0");
  // In the menu the news waits a few seconds.
  Seconds(manager->menuDisconnectDelay + 0.5f);
  EXPECT_FALSE(menu->IsInvitationPending());
  EXPECT_TRUE(Enabled(menu->playButtons));
  // The pick now asks for a match of its own instead of answering the dropped invitation.
  PickAndWait();
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier), nullptr);
}

}  // namespace
