// The menu's character carousel: its layout maths, scrolling by drag, the purchase for coins (kept
// across a restart and stored in one save), and the computer's opponent draw.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/render/vorlTextMesh.h"
#include "profile/ShopItem.h"
#include "screens/MenuFixture.h"

namespace {

using Phase = MenuScreen::MenuPhase;

// LayoutCell is called here without a menu. The cases fit one rule: a cell's distance from the
// centre is content + index * 100, and its position is index * 100 plus a sideways step away from
// the centre.
TEST(MenuCarouselMaths, CellsStepOutShrinkAndFadeAwayFromTheCentre) {
  // A curve 0 at both ends and 1 half-way, as the menu's.
  const engine::AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  // As the cases use them: cells are 100 apart, the full sideways step is 20 and the smallest
  // scale 0.6. A cell is opaque up to 150 from the centre and fades over the next 100, so at 200
  // its alpha is 1 - 50 / 100 = 0.5.
  const MenuScreen::CarouselSettings s{100, 20, 0.6f, 150, 100, &curve};
  struct Case {
    float content;
    int index;
    float x, scale, alpha;
  };
  // Two traces: content -300 with index 3 is at distance 0, so the cell keeps its own place, 300,
  // at full size. Content 0 with index 2 is at distance 200, which gives 2 * 100 + 20 = 220. Alpha
  // stops at 0 and 1, as distances 400 and 100 show.
  for (const Case& c : {Case{0, 0, 0, 1, 1},          // centred: in place, whole
                        Case{-300, 3, 300, 1, 1},     // the content moved onto cell 3
                        Case{0, 2, 220, 0.6f, 0.5f},  // two cells right: the whole offset, small, half faded
                        Case{0, -2, -220, 0.6f, 0.5f},  // two cells left: mirrored
                        Case{0, 4, 420, 0.6f, 0},       // far away: gone
                        Case{-100, 0, -20, 0.6f, 1},    // one cell left: the curve's peak
                        Case{-50, 0, -20, 0.6f, 1},     // half a cell: curve(0.25)
                        Case{50, 0, 0, 1, 1}}) {        // checked below
    const MenuScreen::CellLayout cell = MenuScreen::LayoutCell(c.content, c.index, s);
    // The two half-cell rows are judged after the loop, where the curve itself supplies the
    // expected values.
    if (c.content == -50 || c.content == 50) continue;
    EXPECT_NEAR(cell.position.x, c.x, 1e-3f) << c.content << " " << c.index;
    EXPECT_NEAR(cell.scale, c.scale, 1e-3f) << c.content << " " << c.index;
    EXPECT_NEAR(cell.alpha, c.alpha, 1e-3f) << c.content << " " << c.index;
  }
  // Within a cell of the centre the curve sets the offset and the scale, on both sides alike.
  const float e = curve.Evaluate(0.25f);
  // The curve spans two cells, so a distance of 50 reads it at 50 / 200 = 0.25 and one whole cell
  // reads its peak at 0.5.
  const MenuScreen::CellLayout left = MenuScreen::LayoutCell(-50, 0, s);
  const MenuScreen::CellLayout right = MenuScreen::LayoutCell(50, 0, s);
  EXPECT_NEAR(left.position.x, -e * 20, 1e-3f);
  EXPECT_NEAR(right.position.x, e * 20, 1e-3f);
  // The scale runs from 1 where the curve is 0 down to 0.6 where it is 1.
  EXPECT_NEAR(left.scale, 0.6f + (1 - e) * 0.4f, 1e-3f);
  EXPECT_NEAR(right.scale, left.scale, 1e-3f);
}

TEST(MenuCarouselMaths, TheNearestCellWinsAndTheLowerIndexOnATie) {
  struct Case {
    float content;
    int count;
    int nearest;
  };
  // The content moves left as the index grows, so -content / 100 is the place in cells: 1.4 gives
  // 1, 1.6 gives 2, and the tie 1.5 goes down to 1, where std::round would give 2. Past the ends
  // the index is held in range: 9 becomes 4, and -3 becomes 0. With no cells the answer is -1.
  for (const Case& c :
       {Case{0, 5, 0}, Case{-140, 5, 1}, Case{-160, 5, 2}, Case{-150, 5, 1} /* the tie */,
        Case{-50, 5, 0} /* the tie at the start */, Case{-900, 5, 4}, Case{300, 5, 0}, Case{0, 0, -1}}) {
    EXPECT_EQ(MenuScreen::NearestCell(c.content, c.count, 100), c.nearest) << c.content;
  }
}

class MenuCarouselTest : public MenuTest {
 protected:
  // The menu on the first player's choice with the carousel on `id` (a catalogue id).
  void OpenOn(const std::string& id) {
    // The choice is stored by product id, not by catalogue id, and is written before Open so that
    // the menu comes up on it. An empty id leaves the stored choice alone.
    if (!id.empty()) spawner->set_FirstSelectedCharacterID(shop->CharacterByID(id)->ProductID());
    ASSERT_NE(Open(), nullptr);
    PressAndSettle(menu->computerButtons);
    ASSERT_EQ(menu->CurrentPhase(), Phase::First);
    ASSERT_NE(menu->SelectedCharacter(), nullptr);
    // With an empty id there is nothing to compare with, so the selection is checked against
    // itself.
    ASSERT_EQ(menu->SelectedCharacter()->ShopItemID(),
              id.empty() ? menu->SelectedCharacter()->ShopItemID() : id);
  }
  // One active widget is enough, as a list can also hold those of a layout that is not showing.
  // Asking for activity in the hierarchy counts a widget under an inactive parent as hidden.
  static bool Shows(const MenuScreen::ItemList& items) {
    for (const auto& item : items)
      if (item && item->gameObject()->activeInHierarchy()) return true;
    return false;
  }
  // At rest on cell i this is -i * cellsInterval, so it falls as the selection moves right.
  float Content() const { return Carousel()->contentContainer->localPosition().x; }
};

TEST_F(MenuCarouselTest, ADragScrollsToTheNearestCellAndBothLayoutsFollow) {
  OpenOn("robinhood");
  EXPECT_EQ(menu->SelectedIndex(), 0);
  EXPECT_EQ(menu->characterNameLabels.at(0)->text(), "Robin Hood");
  const float interval = menu->cellsInterval;
  const engine::Vector2 at = DrawnAt(Carousel()->transform());
  // About two cells to the left on screen (the carousel draws its cells at 1.5 times their spacing).
  Drag(at, at - engine::Vector2{interval * 1.5f * 2.1f, 0}, 12);
  // Time for the scroll to run out and settle on a cell.
  Seconds(2);
  const int index = menu->SelectedIndex();
  // Where the drag ends is not fixed to one cell. The test asks for some movement, then checks
  // that the content, the name and both layouts agree with whatever index was reached.
  EXPECT_GE(index, 1);
  EXPECT_NEAR(Content(), -interval * static_cast<float>(index), 0.5f) << "snapped to a cell";
  const ShopItemCharacter* selected = menu->SelectedCharacter();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(menu->characterNameLabels.at(0)->text(), selected->LocalizedName());
  for (const auto& view : menu->scrollViews)
    EXPECT_FLOAT_EQ(view->contentContainer->localPosition().x, Content()) << "both layouts at one place";

  // And back the other way, past the start: it rests on the first cell.
  Drag(at, at + engine::Vector2{interval * 1.5f * 6, 0}, 12);
  // The drag back is far longer than the way to the start, so resting at 0 shows that the carousel
  // does not stay beyond its first cell.
  Seconds(2);
  EXPECT_EQ(menu->SelectedIndex(), 0);
  EXPECT_NEAR(Content(), 0, 0.5f);
}

TEST_F(MenuCarouselTest, ThePurchaseForCoins) {
  struct Case {
    const char* name;
    int coins;
    bool owned;
    bool bought;
  };
  // The wallets below are built from the catalogue's price, so the cases still hold if it changes.
  // A price of 0 would leave no "not enough" case.
  const int price = shop->CharacterByID("lumberjack")->PriceCoins();
  ASSERT_GT(price, 0);
  for (const Case& c :
       {Case{"enough", price + 120, false, true}, Case{"exactly", price, false, true},
        Case{"not enough", price - 5, false, false}, Case{"owned already", price + 50, true, false}}) {
    SCOPED_TRACE(c.name);
    ShopItemCharacter* lumberjack = shop->CharacterByID("lumberjack");
    // Ownership is written in each round, since the first purchase would otherwise make the second
    // case start as owned. Like the coins, it is set before the menu opens.
    CustomPlayerPrefs::SetBool(lumberjack->ProductID(), c.owned, true);
    stats->set_Coins(c.coins);
    OpenOn("lumberjack");
    EXPECT_EQ(Shows(menu->buyCharacterOnCoinsButtons), !c.owned);
    EXPECT_EQ(Shows(menu->playButtons), c.owned);
    if (!c.owned) {
      EXPECT_EQ(menu->buttonCoinsLabels.at(0)->text(), std::to_string(price));
    }
    // The press goes to a point on the screen, so the owned case can press where the hidden buy
    // button lies and show that no coins are taken.
    const engine::Vector2 buyAt = DrawnAt(menu->buyCharacterOnCoinsButtons.at(0)->transform());
    // Sounds from opening the menu are dropped, so the counts below belong to the press.
    ClearSounds();
    Press(buyAt);
    Frames(5);
    EXPECT_EQ(lumberjack->Bought(), c.bought || c.owned);
    // Enough leaves 120 coins and exactly leaves 0. Not enough keeps price - 5 and plays the
    // refusal once; owned already keeps price + 50 and is silent.
    EXPECT_EQ(stats->Coins(), c.bought ? c.coins - price : c.coins);
    EXPECT_EQ(Count("no_money"), !c.bought && !c.owned ? 1 : 0);
    EXPECT_EQ(Shows(menu->playButtons), c.bought || c.owned);
    EXPECT_EQ(Shows(menu->buyCharacterOnCoinsButtons), !c.bought && !c.owned);
    if (c.bought) {
      EXPECT_EQ(Count("buy_character_common"), 1);
      // Five frames after the press the second sound must still be waiting; this 0 is what gives
      // the later check its meaning.
      EXPECT_EQ(Count("buy_character"), 0);
      Seconds(0.5f);
      EXPECT_GE(Count("buy_character"), 1) << "the second sound half a second later";
    }
    // The menu gives way to another screen before it is destroyed, so the next round opens a new
    // one instead of returning to this one.
    screens->ShowScreen(GUIScreenType::Settings);
    Frames(40);
    engine::Object::Destroy(menu->gameObject());  // a fresh menu for the next case
    Frames(2);
  }
}

TEST_F(MenuCarouselTest, TheWalletAndTheOwnershipAreStoredInOneSaveAndKeptAfterARestart) {
  ShopItemCharacter* lumberjack = shop->CharacterByID("lumberjack");
  // Copied as a string because it is needed after the engine restart, where `lumberjack` is no
  // longer used.
  const std::string product = lumberjack->ProductID();
  const int price = lumberjack->PriceCoins();
  stats->set_Coins(price + 100);
  OpenOn("lumberjack");
  // The moment the character is granted, the file on disk already holds both halves.
  int coinsOnDisk = -1;
  int ownedOnDisk = -1;
  // The callback captures the two counters by reference. They are declared before the
  // subscription, so they outlive it.
  const engine::Subscription opened = ShopItemCharacter::OnCharacterOpened.Add([&](ShopItemCharacter&) {
    // A second store loads the file afresh, so the values come from the disk and not from the
    // running game's memory.
    engine::PreferencesStore disk(world.storeFile());
    disk.Load();
    coinsOnDisk = disk.GetInt(std::string(StatisticsManager::kCoinsKey), -1);
    ownedOnDisk = disk.GetInt(product, 0);
  });
  Press(menu->buyCharacterOnCoinsButtons);
  Frames(3);
  ASSERT_TRUE(lumberjack->Bought());
  // The wallet held price + 100, so 100 is left. The starting -1 would remain if the callback had
  // never run, and a file written before the payment would still read price + 100.
  EXPECT_EQ(coinsOnDisk, 100);
  EXPECT_EQ(ownedOnDisk, 1);

  // A new engine on the same preferences file.
  world.RestartEngine();
  ASSERT_TRUE(world.ReloadStore());
  // Both halves are read straight from the preferences, which after the restart hold what the file
  // gave back.
  EXPECT_EQ(CustomPlayerPrefs::GetInt(StatisticsManager::kCoinsKey), 100);
  EXPECT_TRUE(CustomPlayerPrefs::GetBool(product));
}

TEST_F(MenuCarouselTest, TheArrowsShowWhereMoreCharactersAre) {
  OpenOn("robinhood");
  const int count = static_cast<int>(menu->ShopCharacters().size());
  // With six or more characters the indices below are all valid, and 3 is not past count - 3, so
  // the two ends do not mix.
  ASSERT_GE(count, 6);
  for (const int index : {0, 2, 3, count - 3, count - 2, count - 1}) {
    menu->set_SelectedIndex(index);
    // An arrow is hidden by an alpha of 0. The limits are not symmetric: the left one shows from
    // index 3, with three cells before it, the right one up to count - 3, with two cells after it.
    // For eight characters that is 3 to 7 and 0 to 5.
    EXPECT_EQ(menu->leftArrowsShop.at(0)->color().a > 0, index >= 3) << index;
    EXPECT_EQ(menu->rightArrowsShop.at(0)->color().a > 0, index <= count - 3) << index;
  }
}

// These tests swap in a tiny catalogue before the menu opens, so that who may be drawn is known
// exactly, then call the draw directly.
class MenuOpponentTest : public MenuTest {
 protected:
  // `entries` is a comma-separated run of Entry objects and `easy` a run of quoted ids; both are
  // pasted into JSON arrays as they are.
  void Catalogue(const std::string& entries, const std::string& easy) {
    ASSERT_TRUE(shop->LoadCatalogue(R"({"availibleInApps": [)" + entries + R"(], "easyCharacters": [)" +
                                    easy + "]}"));
  }
  // A character that is free and owned by default, so no purchase stands between it and the draw.
  static std::string Entry(const char* id) {
    return std::string(R"({"kind": "character", "shopItemID": ")") + id +
           R"(", "characterTemplate": "Character_)" + id + R"(", "priceCoins": 0, "defaultCharacter": true})";
  }
};

TEST_F(MenuOpponentTest, OneCharacterMakesAMirrorDuelAndSaysSo) {
  Catalogue(Entry("robinhood"), R"("robinhood")");
  ASSERT_NE(Open(), nullptr);
  const std::string player = shop->CharacterByID("robinhood")->ProductID();
  // The capture starts before the draw, whose warning it has to catch.
  engine::LogCapture log;
  const ShopItemCharacter* opponent = menu->DrawComputerOpponent(player);
  ASSERT_NE(opponent, nullptr);
  // With no one else to pick, the draw falls back to the player's own character instead of
  // returning null.
  EXPECT_EQ(opponent->ProductID(), player);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "mirror duel"));
}

TEST_F(MenuOpponentTest, TwoCharactersAlwaysGiveTheOther) {
  Catalogue(Entry("robinhood") + "," + Entry("viking"), R"("robinhood")");
  ASSERT_NE(Open(), nullptr);
  const std::string robin = shop->CharacterByID("robinhood")->ProductID();
  const std::string viking = shop->CharacterByID("viking")->ProductID();
  struct Case {
    const char* name;
    int wins;
    int easyWins;
    int64_t defeated;
  };
  // The easy pool holds only the player's own; everyone defeated; only the player undefeated.
  for (const Case& c : {Case{"easy pool", 0, 5, 0}, Case{"all defeated", 10, 0, -1},
                        Case{"player undefeated", 10, 0, 0b10}, Case{"none defeated", 10, 0, 0}}) {
    stats->set_WinsCount(c.wins);
    tutorials->winsToDisableEasyMatches = c.easyWins;
    stats->set_DefeatedCharacters(c.defeated);
    engine::LogCapture log;
    // The draw is random, so one right answer proves little. If both characters were equally
    // likely, 20 right draws in a row would happen about once in a million.
    for (int draw = 0; draw < 20; ++draw) {
      const ShopItemCharacter* opponent = menu->DrawComputerOpponent(robin);
      ASSERT_NE(opponent, nullptr) << c.name;
      EXPECT_EQ(opponent->ProductID(), viking) << c.name;
    }
    // Leaving the empty pool for the other character is not a mirror duel, so the warning must be
    // absent at any log level.
    EXPECT_FALSE(log.Contains("mirror duel")) << c.name;
  }
}

TEST_F(MenuOpponentTest, TheFullCatalogueNeverDrawsThePlayersOwn) {
  ASSERT_NE(Open(), nullptr);
  const std::string player = shop->CharacterByID("viking")->ProductID();
  std::set<std::string> drawn;
  for (int draw = 0; draw < 60; ++draw) {
    const ShopItemCharacter* opponent = menu->DrawComputerOpponent(player);
    ASSERT_NE(opponent, nullptr);
    EXPECT_NE(opponent->ProductID(), player);
    // The set keeps distinct opponents, so a draw that returned the same one 60 times would leave
    // a size of 1.
    drawn.insert(opponent->ShopItemID());
  }
  EXPECT_GT(drawn.size(), 1u) << "a draw, not a fixed pick";
}

}  // namespace
