// The offers' neighbours: the game manager with its statistics and the offer scheduler, in the
// test world (its preferences store starts empty).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "match/GameManager.h"
#include "offers/ProposalManager.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"

class OffersTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto* game = engine::GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    stats = engine::GameObject::Create("Statistics", game->transform())->AddComponent<StatisticsManager>();
    proposals = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
  }

  StatisticsManager* stats = nullptr;
  ProposalManager* proposals = nullptr;
};
