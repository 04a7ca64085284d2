/*
 * Checks when the in-match offers are open: OnGameStart opens them, OnGameStop closes them, and
 * the second life also waits for the tutorial matches to end. The tests raise the static events by
 * hand and read the flags back from the manager.
 */
#include "offers/ProposalManager.h"

#include <gtest/gtest.h>

#include "OffersFixture.h"
#include "match/tutorial/TutorialManager.h"

namespace {

using ProposalManagerTest = OffersTest;

TEST_F(ProposalManagerTest, InMatchOffersLastFromGameStartToGameStop) {
  stats->set_MathesCount(5);
  EXPECT_FALSE(proposals->IsAvalaibleMoreLife());
  GameManager::OnGameStart.Invoke();
  EXPECT_TRUE(proposals->IsAvalaibleMoreLife());
  EXPECT_TRUE(proposals->IsAvalaibleMoreAmmo());
  EXPECT_TRUE(proposals->IsAvalaibleMoreTime());
  proposals->set_IsAvalaibleMoreLife(false);  // the popup hid
  EXPECT_FALSE(proposals->IsAvalaibleMoreLife());
  // Opens all three again first, as the second life was just closed by hand and OnGameStop would
  // otherwise have nothing to prove on it.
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
  const TutorialManager* tutorial = TutorialManager::Instance();
  for (int matches : {0, 1, 2, 3}) {
    stats->set_MathesCount(matches);
    // The tutorial manager alone says when the tutorial matches are over.
    EXPECT_EQ(proposals->IsAvalaibleMoreLife(), tutorial->IsTutorialMatchesEnded()) << matches;
  }
}

}  // namespace
