// The gift screen, its character panel and the character popups drawn offscreen in landscape and in
// portrait and written as PNGs (into $THROWDOWN_SNAPSHOT_DIR, else the working directory, which for
// ctest is the build's tests folder) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "offers/GUIGift.h"
#include "offers/GiftManager.h"
#include "offers/GiftScreen.h"
#include "offers/ProposalManager.h"
#include "offers/SpecialGiftCharacterPopup.h"
#include "offers/TryCharacterPopups.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

// The name becomes part of both the picture's file name and the test's name, so it may hold only
// letters, digits and underscores and must be unique.
struct Orientation {
  const char* name;
  int width, height;
};
const Orientation kOrientations[] = {{"landscape", 1104, 736}, {"portrait", 736, 1308}};

// Each TEST_P runs once per orientation. GetParam gives the size that the view, the screen and the
// placing of templates all share; they must agree, or the pixels sampled below would miss their
// targets.
class OffersSnapshotTest : public testing_support::WorldTest,
                           public testing::WithParamInterface<Orientation> {
 protected:
  void SetUp() override {
    const Orientation& o = GetParam();
    view = testing_support::MakePixelView(engine, o.width, o.height);
    // A fatal failure in SetUp makes the framework skip the test body, so nothing is drawn or
    // saved without a working backend.
    ASSERT_TRUE(view.render->backend().ok());
    // Looking at the middle of the view puts world position (0, 0) at the bottom-left pixel, which
    // lets PixelOf use positions as pixels directly.
    view.camera->transform()->set_position({o.width / 2.0f, o.height / 2.0f, -400});
    // Set before the orientation manager is created, so the size is already that of the
    // orientation under test when it starts.
    engine::Screen::SetSize(o.width, o.height);
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    GameObject* managerObject = GameObject::Create("GameManager");
    managerObject->AddComponent<GameManager>();
    stats = GameObject::Create("Statistics", managerObject->transform())->AddComponent<StatisticsManager>();
    shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    proposals = GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    gifts = GameObject::Create("GiftManager")->AddComponent<GiftManager>();
    gifts->countCoins1 = 5;
    gifts->countCoins2 = 25;
    gifts->countCoins3 = 50;
    gifts->countCoins4 = 100;
    // One frame lets the new managers start before a test changes their state.
    engine.StepFrames(1, 0.02f);
  }

  // The template's root in the middle of the view, shown at once.
  template <class T>
  T* Place(const char* name) {
    // A name without a template records a failure and returns null, and so does a root without a
    // T, though silently. Callers must assert on the result.
    const Orientation& o = GetParam();
    GameObject* go = engine::Instantiate(engine::Templates::Find(name));
    EXPECT_NE(go, nullptr) << name;
    if (!go) return nullptr;
    go->transform()->set_position({o.width / 2.0f, o.height / 2.0f, 100});
    return go->GetComponent<T>();
  }

  // Where the view draws a component's object, in pixels from the bottom-left.
  std::pair<int, int> PixelOf(const engine::Component& c) const {
    // Holds only with the camera placed as in SetUp. The casts cut off the fraction, so the answer
    // may be up to a pixel low.
    const engine::Vector3 p = c.transform()->position();
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }

  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    // Made absolute so that the printed path can be opened from any folder. If the picture cannot
    // be written the test fails but goes on to its other checks.
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / name;
    EXPECT_TRUE(view.render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }

  testing_support::PixelView view;
  LocalisationManager localisation;
  StatisticsManager* stats = nullptr;
  ShopManager* shop = nullptr;
  ProposalManager* proposals = nullptr;
  GiftManager* gifts = nullptr;
};

TEST_P(OffersSnapshotTest, TheGiftScreenOnTheThirdDay) {
  stats->set_Coins(1250);
  // One opened chest is needed: without it no daily gift is due, however long ago the last one
  // was.
  stats->set_OpenedChestsCount(1);
  gifts->LoadGiftChains("0,1,2,3,4\n", "snapshot chains");
  CustomPlayerPrefs::SetInt(GiftManager::LAST_GIFT_NUMBER, 2);
  // Loaded a second time now that the stored gift number is 2. Numbers count from 0, so the cell
  // expected to be open below is the third.
  gifts->LoadGiftChains("0,1,2,3,4\n", "snapshot chains");
  GiftManager::set_DateLastGift(engine::DateTime::Now() - engine::TimeSpan(2, 0, 0, 0));
  auto* screen = Place<GiftScreen>("GiftScreen");
  ASSERT_NE(screen, nullptr);
  screen->ShowImmediately();
  engine.StepFrames(5, 0.02f);
  Save(std::string("gift_") + GetParam().name + ".png");
  const GUIGift* today = nullptr;
  // Several cells can carry the same number, so only one that is really shown counts as today's.
  for (const auto& cell : screen->Cells())
    if (cell->NumberGift() == 2 && cell->gameObject()->activeInHierarchy()) today = cell.get();
  ASSERT_NE(today, nullptr);
  const auto [x, y] = PixelOf(*today->buttonOpen);
  // Sampled 40 pixels left of the button's middle and 16 above it. The bounds on green and red are
  // wide, so a change of shade passes but another colour does not.
  const engine::Color32 open = view.Pixel(x - 40, y + 16);  // the green of the open button
  EXPECT_GT(open.g, 150);
  EXPECT_LT(open.r, 120);
  EXPECT_EQ(screen->coinsLabels.at(0)->text(), "1250");
}

TEST_P(OffersSnapshotTest, TheGiftScreenWaitingAndItsCharacterPanel) {
  stats->set_OpenedChestsCount(1);
  // A little over seven hours since the last gift is too soon for the next one, so the screen
  // shows its wait.
  GiftManager::set_DateLastGift(engine::DateTime::Now() - engine::TimeSpan(0, 7, 14, 30));
  auto* screen = Place<GiftScreen>("GiftScreen");
  ASSERT_NE(screen, nullptr);
  screen->ShowImmediately();
  engine.StepFrames(5, 0.02f);
  Save(std::string("gift_waiting_") + GetParam().name + ".png");
  // The panels are swapped by hand, so the character panel is drawn without opening a gift first.
  screen->rootGift->SetActive(false);
  screen->rootArcher->SetActive(true);
  engine.StepFrames(20, 0.02f);
  Save(std::string("gift_character_") + GetParam().name + ".png");
  // The ending comes from the English texts loaded in SetUp; changing that text breaks this check.
  EXPECT_EQ(screen->flagDescription->text(), gifts->GiftCharacter()->LocalizedName() + " is yours!");
}

TEST_P(OffersSnapshotTest, TheCharacterPopups) {
  proposals->giftCharacter = shop->CharacterByID("cupid");
  gifts->multiplayerGiftCharacter = shop->CharacterByID("claus");
  // The popups take their characters from the managers, so the gift is opened and the try
  // character drawn before any of them is placed. The false keeps the menu event quiet.
  gifts->OpenSpecialGiftCharacter(*gifts->multiplayerGiftCharacter);
  proposals->GenerateProposalMenu(false);
  ASSERT_NE(proposals->TryCharacter(), nullptr);
  struct Shot {
    const char* popup;
    const char* file;
  };
  for (const Shot& s :
       {Shot{"GiftPopup", "popup_gift_"}, Shot{"SpecialGiftCharacterPopup", "popup_special_gift_"},
        Shot{"TryCharacterProposalPopup", "popup_try_offer_"}, Shot{"TryCharacterPopup", "popup_try_"}}) {
    // Fetched through the shared base class, which lets one loop check the item and the name of
    // four different popups.
    auto* popup = Place<CharacterPopup>(s.popup);
    ASSERT_NE(popup, nullptr);
    popup->ShowImmediately();
    engine.StepFrames(20, 0.02f);
    Save(std::string(s.file) + GetParam().name + ".png");
    ASSERT_NE(popup->Item(), nullptr) << s.popup;
    EXPECT_EQ(popup->characterName->text(), popup->Item()->LocalizedName()) << s.popup;
    const auto [x, y] = PixelOf(*popup->characterName);
    EXPECT_GT(view.Pixel(x, y + 200).b, 60) << "the panel is drawn behind the name";
    // Removed, with a frame to take effect, so that the next popup's picture does not show this
    // one behind it.
    engine::Object::Destroy(popup->gameObject());
    engine.StepFrames(1, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(Orientations, OffersSnapshotTest, testing::ValuesIn(kOrientations),
                         [](const testing::TestParamInfo<Orientation>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
