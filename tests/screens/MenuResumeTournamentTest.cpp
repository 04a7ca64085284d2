// The menu's tournament button over a stored tournament that can go on: the resume-or-new popup
// from its template, and the menu's answer to each of its buttons, pressed where they are drawn.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/CustomPlayerPrefs.h"
#include "profile/ShopItem.h"
#include "screens/MenuFixture.h"
#include "screens/ResumeTournamentPopup.h"

namespace {

using Phase = MenuScreen::MenuPhase;

class MenuResumeTournamentTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddStandIn(GUIScreenType::Versus);
    popups->popupsTemplates.push_back(
        {PopupType::ResumeTournament, engine::Templates::Find("ResumeTournamentPopup")});
    stats->UnlockMode(GameType::Tournament);
    // A ladder stored with one enemy beaten, left to be resumed.
    ShopItemCharacter* player = shop->AvailableCharacters().front();
    CustomPlayerPrefs::SetBool(player->ProductID(), true, false);
    tournament->GenerateTournament(TournamentDifficultType::Easy, player);
    tournament->EndTournamentLevel(true);
    tournament->SetCanBeContinued(true);
    playerId = player->ProductID();
    enemyId = tournament->EnemyCharacter()->ProductID();
    beaten = tournament->CurrentTournament().currentEnemyNumber;
    ASSERT_EQ(beaten, 1);
  }

  // The tournament button (of a new menu unless `again`): the popup over the menu, come to rest.
  ResumeTournamentPopup* AskToResume(bool again = false) {
    if (!again && !Open()) return nullptr;
    Press(menu->tournamentButtons);
    Seconds(1);
    return dynamic_cast<ResumeTournamentPopup*>(popups->ActivePopup());
  }

  std::string playerId, enemyId;
  int beaten = 0;
};

TEST_F(MenuResumeTournamentTest, ResumeGoesOnToTheVersusScreenWithTheStoredFighters) {
  ResumeTournamentPopup* popup = AskToResume();
  ASSERT_NE(popup, nullptr) << "the stored tournament can go on: the menu asks";
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
  Press(DrawnAt(popup->resumeButton->transform()));
  Seconds(1);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
  EXPECT_EQ(spawner->FirstSelectedCharacterID(), playerId);
  EXPECT_EQ(spawner->SecondSelectedCharacterID(), enemyId);
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, beaten) << "the same step";
}

TEST_F(MenuResumeTournamentTest, NewDropsTheStoredLadderAndOffersTheDifficulties) {
  ResumeTournamentPopup* popup = AskToResume();
  ASSERT_NE(popup, nullptr);
  Press(DrawnAt(popup->newButton->transform()));
  Seconds(1);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Tournament);
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 0) << "the ladder starts again";
  EXPECT_FALSE(tournament->LoadTournament()) << "nothing is left to resume";
}

TEST_F(MenuResumeTournamentTest, ClosingThePopupLeavesTheMenuAndTheLadderAsTheyWere) {
  ResumeTournamentPopup* popup = AskToResume();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->closeButton.get(), nullptr);
  Press(DrawnAt(popup->closeButton->transform()));
  Seconds(1);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
  EXPECT_TRUE(tournament->LoadTournament()) << "still there to resume";
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, beaten);

  // Asked again, the answer of this showing alone counts.
  popup = AskToResume(true);
  ASSERT_NE(popup, nullptr);
  Press(DrawnAt(popup->resumeButton->transform()));
  Seconds(1);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
}

}  // namespace
