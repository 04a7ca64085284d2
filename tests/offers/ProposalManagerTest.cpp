#include "offers/ProposalManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "match/GameManager.h"
#include "profile/StatisticsManager.h"

namespace {

class ProposalManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::Use(engine::PreferencesStore());
    auto* game = engine::GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    stats = engine::GameObject::Create("Statistics", game->transform())->AddComponent<StatisticsManager>();
    proposals = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
  }
  void TearDown() override { engine::PlayerPrefs::Use(engine::PreferencesStore()); }

  engine::Engine engine;
  StatisticsManager* stats = nullptr;
  ProposalManager* proposals = nullptr;
};

TEST_F(ProposalManagerTest, InMatchOffersLastFromGameStartToGameStop) {
  stats->set_MathesCount(5);
  EXPECT_FALSE(proposals->IsAvalaibleMoreLife());
  GameManager::OnGameStart.Invoke();
  EXPECT_TRUE(proposals->IsAvalaibleMoreLife());
  EXPECT_TRUE(proposals->IsAvalaibleMoreAmmo());
  EXPECT_TRUE(proposals->IsAvalaibleMoreTime());
  proposals->set_IsAvalaibleMoreLife(false);  // the popup hid
  EXPECT_FALSE(proposals->IsAvalaibleMoreLife());
  GameManager::OnGameStart.Invoke();
  GameManager::OnGameStop.Invoke();
  EXPECT_FALSE(proposals->IsAvalaibleMoreLife());
  EXPECT_FALSE(proposals->IsAvalaibleMoreAmmo());
  EXPECT_FALSE(proposals->IsAvalaibleMoreTime());

  proposals->gameObject()->SetActive(false);  // an inactive manager hears nothing
  GameManager::OnGameStart.Invoke();
  EXPECT_FALSE(proposals->IsAvalaibleMoreAmmo());
}

TEST_F(ProposalManagerTest, NoSecondLifeDuringTheTutorialMatches) {
  GameManager::OnGameStart.Invoke();
  for (int matches : {0, 1, 2, 3}) {
    stats->set_MathesCount(matches);
    EXPECT_EQ(proposals->IsAvalaibleMoreLife(), matches >= ProposalManager::kTutorialMatchesCount) << matches;
  }
}

}  // namespace
