// A stand-in for the match service (the windowed tests' scripted peer): while none is set the
// bridge asks nothing of anyone and reachability is the network's; while one is set, sign-in and
// matchmaking are requests it answers, and its word decides reachability, either way round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/ZuMultiplayerManager.h"
#include "support/TestWorld.h"

namespace {

class OnlineStandIn : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    root = testing_support::MakeTestFolder();
    engine::SystemInfo::SetSystemRoot(root);
    manager = engine::GameObject::Create("MultiplayerManager")->AddComponent<MultiplayerManager>();
    signIn = ZuMultiplayerManager::OnAuthenticationRequested.Add([this] { ++signIns; });
    search = ZuMultiplayerManager::OnFindMatchRequested.Add([this] { ++searches; });
  }
  void TearDown() override {
    ZuMultiplayerManager::SetStandIn({});
    engine::SystemInfo::SetSystemRoot("/");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // The machine's one network interface, up or down.
  void Network(bool up) {
    const std::filesystem::path eth = root / "sys/class/net/eth0";
    std::filesystem::create_directories(eth);
    std::ofstream(eth / "flags") << (up ? "0x1003\n" : "0x1002\n");
    std::ofstream(eth / "operstate") << (up ? "up\n" : "down\n");
  }

  std::filesystem::path root;
  MultiplayerManager* manager = nullptr;
  int signIns = 0;
  int searches = 0;
  engine::Subscription signIn, search;
};

TEST_F(OnlineStandIn, WithoutOneTheBridgeAsksNothingAndTheNetworkDecides) {
  EXPECT_FALSE(MultiplayerManager::IsServiceAvailable());
  Network(false);
  EXPECT_FALSE(manager->CreateMatch("com.test.local"));
  Network(true);
  ASSERT_TRUE(manager->CreateMatch("com.test.local"));
  ZuMultiplayerManager::LocalPlayerAuthenticated("");
  EXPECT_EQ(signIns, 0);
  EXPECT_EQ(searches, 0) << "no service here: nobody is asked";
}

TEST_F(OnlineStandIn, WithOneItsWordDecidesReachabilityAndItIsAskedToSignInAndSearch) {
  struct Case {
    const char* name;
    bool networkUp;
    bool standInReachable;
  };
  for (const Case& c :
       {Case{"no network, the stand-in reachable", false, true},
        Case{"a network, the stand-in unreachable", true, false}, Case{"both reachable", true, true}}) {
    SCOPED_TRACE(c.name);
    signIns = searches = 0;
    Network(c.networkUp);
    ZuMultiplayerManager::SetStandIn({.present = true, .reachable = c.standInReachable});
    EXPECT_TRUE(MultiplayerManager::IsServiceAvailable());
    EXPECT_EQ(MultiplayerManager::IsReachable(), c.standInReachable);
    EXPECT_EQ(manager->CreateMatch("com.test.local"), c.standInReachable);
    EXPECT_EQ(signIns, c.standInReachable ? 1 : 0);
    // Signed in: the search is asked for only while the stand-in is reached.
    ZuMultiplayerManager::LocalPlayerAuthenticated("");
    EXPECT_EQ(searches, c.standInReachable ? 1 : 0);
  }
  ZuMultiplayerManager::SetStandIn({});
  EXPECT_FALSE(MultiplayerManager::IsServiceAvailable());
}

}  // namespace
