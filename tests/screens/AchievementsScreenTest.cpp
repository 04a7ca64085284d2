// The achievements screen on the screen stack: its cells (name with the level's numeral, the target
// in the description, reached or locked), the reached count over the total, the column's layout in
// each orientation, and the way back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/render/vorlTextMesh.h"
#include "offers/ProposalManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfileFixture.h"
#include "profile/ShopScrollView.h"
#include "screens/AchievementsScreen.h"
#include "screens/GUIAchievement.h"

namespace {

using T = MicroachievementType;

// Builds the surroundings an achievements screen needs: English texts, a landscape window, the
// orientation and offer managers, and templates for the main and achievements screens. Tests
// either go through the screen stack with Open, or instantiate a screen themselves to set its
// fields before it is first shown.
class AchievementsScreenTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    // Landscape, wider than high, so the layout starts from the horizontal half count.
    engine::Screen::SetSize(1104, 736);
    orientation = engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    proposals = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    screens->screensTemplates.push_back(
        {GUIScreenType::Main, engine::MakeTemplate("Main", [](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = GUIScreenType::Main;
         })});
    screens->screensTemplates.push_back(
        {GUIScreenType::Achievements, engine::Templates::Find("AchievementsScreen")});
  }

  // The five frames let the stack finish the change before the screen is fetched by its type.
  AchievementsScreen* Open() {
    screens->ShowScreen(GUIScreenType::Achievements);
    Frames(5);
    return screens->ScreenAs<AchievementsScreen>(GUIScreenType::Achievements);
  }
  void Frames(int n) { engine.StepFrames(n, 0.02f); }
  static void Reach(T type, int count, int value) {
    // The record is a const local, yet its setters have a lasting effect: they write the stored
    // progress that cells and screens read later, not this copy.
    const MicroachievementInfo info = MicroachievementsManager::InstanceIfExist()->InfoByType(type);
    info.set_ReachedCount(count);
    info.set_ReachedValue(value);
  }
  // Within this class the name hides the fixture's Count, which takes the name of a sound.
  static std::string Count(const AchievementsScreen& screen) { return screen.labelCounts.at(0)->text(); }

  LocalisationManager localisation;
  GUIOrientationManger* orientation = nullptr;
  ProposalManager* proposals = nullptr;
};

TEST_F(AchievementsScreenTest, TwelveCellsShowTheReachedCountAndFillTheColumn) {
  Reach(T::Win, 3, 0);
  Reach(T::ImAPro, 1, 50);  // wins 10 and 50 reached, 100 and 500 not yet
  // Instantiated directly, not through the stack, because the achievement list and half count must
  // be set before ShowImmediately builds the cells.
  auto* screen =
      engine::Instantiate(engine::Templates::Find("AchievementsScreen"))->GetComponent<AchievementsScreen>();
  screen->infoAchievements = {{T::Win, 0},      {T::ImAPro, 10},  {T::ImAPro, 50},  {T::ImAPro, 100},
                              {T::ImAPro, 500}, {T::Headshot, 0}, {T::Bullseye, 0}, {T::Fatality, 0},
                              {T::Sniper, 0},   {T::Hunter, 0},   {T::TryHard, 0},  {T::Domination, 0}};
  screen->horizontalHalfCount = 2;
  screen->ShowImmediately();
  ASSERT_EQ(screen->Cells().size(), 12u);
  // Three cells are reached: the win and the levels 10 and 50. A win reached three times still
  // counts as one cell.
  for (const auto& label : screen->labelCounts) EXPECT_EQ(label->text(), "3/12") << "every layout's label";

  const float interval = screen->cellsInterval;
  const ShopScrollView* list = screen->scrollView.get();
  // The scroll length leaves out half a screen of cells at each end: 12 - 2 * 2 = 8 intervals.
  EXPECT_FLOAT_EQ(list->contentLength, 8 * interval);
  EXPECT_FLOAT_EQ(list->CellsOffset, interval);
  for (size_t i = 0; i < screen->Cells().size(); ++i)
    EXPECT_FLOAT_EQ(screen->Cells()[i]->transform()->localPosition().y,
                    interval * 2 - interval * static_cast<float>(i));

  engine::Screen::SetSize(736, 1308);  // turned: the portrait half count
  // The turn is noticed while frames run, and the existing cells are laid out again with the
  // vertical half count.
  Frames(2);
  ASSERT_EQ(orientation->CurrentRotationType(), GUILayouterRotationType::Portrait);
  EXPECT_FLOAT_EQ(list->contentLength, interval * static_cast<float>(12 - 2 * screen->verticalHalfCount));
  EXPECT_FLOAT_EQ(screen->Cells()[3]->transform()->localPosition().y,
                  interval * static_cast<float>(screen->verticalHalfCount) - interval * 3);
}

TEST_F(AchievementsScreenTest, ACellNamesItsLevelAndTargetAndIsReachedByTheStoredValue) {
  Reach(T::ImAPro, 2, 50);   // a levelled one: reached up to the stored value
  Reach(T::Headshot, 1, 0);  // a repeating one: reached at any level once reached at all
  struct Case {
    T type;
    int level;
    const char* name;
    const char* description;
    bool reached;
    const char* icon;  // the badge shown, by its name on the badges' page
  };
  // The level picks the target shown, but the raw level decides whether the cell is reached. Level
  // 60 shows the 50-duel target and is locked, since 60 is above the stored 50; level 5 lies below
  // the first target, shows 10 duels and is reached.
  for (const Case& c :
       {Case{T::ImAPro, 60, "I'm a pro II", "Win 50 duels", false, "achievement_imapro_2"},
        Case{T::ImAPro, 50, "I'm a pro II", "Win 50 duels", true, "achievement_imapro_2"},
        Case{T::ImAPro, 100, "I'm a pro III", "Win 100 duels", false, "achievement_imapro_3"},
        Case{T::ImAPro, 5, "I'm a pro I", "Win 10 duels", true, "achievement_imapro_1"},
        Case{T::Headshot, 500, "Headshot", "Hit the opponent in the head", true, "achievement_headshot"},
        Case{T::Fatality, 0, "Fatality", "Finish the opponent with a fatality", false,
             "achievement_fatality"}}) {
    auto* cell =
        engine::Instantiate(engine::Templates::Find("GUIAchievement"))->GetComponent<GUIAchievement>();
    cell->Init(c.type, c.level, nullptr);
    EXPECT_EQ(cell->nameAchievement->text(), c.name);
    EXPECT_EQ(cell->descriptionAchievemen->text(), c.description) << c.name;
    EXPECT_EQ(cell->IsReached(), c.reached) << c.name << " at " << c.level;
    EXPECT_EQ(cell->lockSprite->gameObject()->activeSelf(), !c.reached) << c.name;
    EXPECT_EQ(cell->countReached->gameObject()->activeSelf(), c.reached);
    const engine::vorlSpriteDefinition* icon = cell->iconSprite->CurrentSprite();
    // Stops the test here, because the next check reads the icon's name through this pointer.
    ASSERT_NE(icon, nullptr) << c.name;
    EXPECT_EQ(icon->name, c.icon) << c.name << " at " << c.level;
    EXPECT_EQ(cell->IconMaterial()->GetFloat(GUIAchievement::DISABLE_GRAYSCALE_PROPERTY), c.reached ? 0 : 1);
    if (c.reached) {
      // The label shows how often the achievement was reached, not its level: 2 for the levelled
      // one and 1 for the headshot.
      EXPECT_EQ(cell->countReached->text(), c.type == T::ImAPro ? "2" : "1");
    }

    // Init takes effect once per cell, so the type and level from the first call must remain.
    cell->Init(T::Win, 0, nullptr);  // a second set-up changes nothing
    EXPECT_EQ(cell->TypeAchievement(), c.type);
    EXPECT_EQ(cell->ReachedLevelAchievemnt(), c.level);
  }
}

TEST_F(AchievementsScreenTest, LaterShowsRefreshTheCellsAndHidingCountsForTheOffers) {
  // Shown first so that the back button has a screen to return to.
  screens->ShowScreen(GUIScreenType::Main);
  Frames(5);
  AchievementsScreen* screen = Open();
  // Taken from the template's own list, so the test does not depend on how many achievements are
  // authored.
  const size_t cells = screen->Cells().size();
  EXPECT_EQ(Count(*screen), "0/" + std::to_string(cells));
  stats->AddCoins(25);
  // 25 coins are doubled to 50, and the label follows while the screen is open.
  EXPECT_EQ(screen->coinsLabels.at(1)->text(), "50");

  screen->BackButtonPressed();  // back to where it was opened from
  Frames(5);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(proposals->CountCloseAchievementsScreen, 1);

  Reach(T::Headshot, 1, 0);
  // The screen is shown again after it was closed, so closing must keep the object and its cells.
  // This second show has to pick up the headshot reached in between.
  screen->ShowImmediately();
  EXPECT_EQ(screen->Cells().size(), cells) << "built once";
  EXPECT_EQ(Count(*screen), "1/" + std::to_string(cells));
}

}  // namespace
