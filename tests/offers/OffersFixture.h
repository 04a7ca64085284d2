// The offers' neighbours: the game manager with its statistics and the offer scheduler, over an
// in-memory preferences store.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "match/GameManager.h"
#include "offers/ProposalManager.h"
#include "profile/StatisticsManager.h"

class OffersTest : public ::testing::Test {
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
