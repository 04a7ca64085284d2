// The start-up overlay, the versus screen (a duel and a tournament ladder), the pause and settings
// screens, the tournament popups and the in-match offers, each drawn offscreen in landscape and in
// portrait and written as PNGs (into $THROWDOWN_SNAPSHOT_DIR, else the working directory) for a
// person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIControl.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "offers/ProposalManager.h"
#include "profile/ProfileFixture.h"
#include "profile/ShopItem.h"
#include "screens/TapToStartScreen.h"
#include "screens/VersusScreen.h"
#include "support/PixelCameras.h"

namespace {

using engine::GameObject;

// One frame size to draw at. The name ends up in both the picture's file name and the test's name,
// and gtest accepts only letters, digits and underscores there.
struct Orientation {
  const char* name;
  int width, height;
};
const Orientation kOrientations[] = {{"landscape", 1104, 736}, {"portrait", 736, 1308}};

// Runs each test once per orientation. WithParamInterface is used because the profile fixture
// already brings gtest's Test base, which TestWithParam would add a second time. No screen manager
// is involved: the templates are put straight into the world.
class FlowSnapshotTest : public ProfileTest, public testing::WithParamInterface<Orientation> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    const Orientation& o = GetParam();
    view = testing_support::MakePixelView(engine, o.width, o.height);
    // Without a working render backend the test ends here, before anything is drawn.
    ASSERT_TRUE(view.render->backend().ok());
    // The camera looks at the middle of the frame, (552, 368) in landscape and (368, 654) in
    // portrait, which is where Place puts its object. At depth -400 it stands 500 in front of the
    // content at 100.
    view.camera->transform()->set_position({o.width / 2.0f, o.height / 2.0f, -400});
    engine::Screen::SetSize(o.width, o.height);
    GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    offers = GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    // With 120 coins the balance covers the ammo and time prices of 100 but not the 150 for more
    // life, so the drawn offers include both cases.
    offers->priceMoreLife = 150;
    offers->priceMoreAmmo = 100;
    offers->priceMoreTime = 100;
    stats->set_Coins(120);
  }

  // The template's object at the middle of the frame, shown at once and drawn a few frames.
  GameObject* Place(const std::string& templateName) {
    const Orientation& o = GetParam();
    GameObject* go = engine::Instantiate(engine::Templates::Find(templateName));
    EXPECT_NE(go, nullptr) << templateName;
    if (!go) return nullptr;
    go->transform()->set_position({o.width / 2.0f, o.height / 2.0f, 100});
    // Only a template with a GUIControl has to be shown; others are drawn as they come.
    if (auto* control = go->GetComponent<GUIControl>()) control->Show();
    // Twelve frames of 0.05 s give 0.6 s for opening animations. The object stays in the world
    // afterwards, so a test that places another one destroys this one first.
    engine.StepFrames(12, 0.05f);
    return go;
  }

  // Writes the frame as it stands and steps nothing, so callers let animations settle first. The
  // orientation is appended: "pause" becomes "pause_portrait.png" in portrait.
  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    // Made absolute so that the printed path can be opened from any directory.
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / (name + "_" + GetParam().name + ".png");
    EXPECT_TRUE(view.render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }

  // Matches by shop item ID but stores the product ID. An unknown ID leaves that side's selection
  // as it was, without a failure; the duel test notices through the names it checks.
  void SelectDuel(const char* first, const char* second) {
    ObjectsSpawner* spawner = LevelsManager::Instance()->GetObjectsSpawner();
    for (const ShopItemCharacter* c : shop->AvailableCharacters()) {
      if (c->ShopItemID() == first) spawner->set_FirstSelectedCharacterID(c->ProductID());
      if (c->ShopItemID() == second) spawner->set_SecondSelectedCharacterID(c->ProductID());
    }
  }

  testing_support::PixelView view;
  LocalisationManager localisation;
  ProposalManager* offers = nullptr;
};

TEST_P(FlowSnapshotTest, TheTapToStartOverlay) {
  GameObject* go = Place("TapToStartScreen");
  ASSERT_NE(go, nullptr);
  // Centred once more after the first frames have run, so the picture doesn't depend on where they
  // left the overlay.
  go->transform()->set_position({GetParam().width / 2.0f, GetParam().height / 2.0f, 100});
  // Another 1.2 s, so the overlay's animation is under way in the picture.
  engine.StepFrames(60, 0.02f);
  auto* overlay = go->GetComponent<TapToStartScreen>();
  ASSERT_TRUE(overlay->LoadedTexture()) << "the picture is a real file";
  Save("tap_to_start");
}

TEST_P(FlowSnapshotTest, TheVersusScreenOfADuel) {
  // The game type and the fighters are set before Place, because the screen takes its names from
  // them.
  gameManager->set_CurrentGameType(GameType::VSComputer);
  SelectDuel("robinhood", "viking");
  GameObject* go = Place("VersusScreen");
  ASSERT_NE(go, nullptr);
  Save("versus");
  auto* screen = go->GetComponent<VersusScreen>();
  EXPECT_EQ(screen->FirstName(), "Robin Hood");
  EXPECT_EQ(screen->SecondName(), "Viking");
  engine::Object::DestroyImmediate(go);
}

TEST_P(FlowSnapshotTest, TheVersusScreenOfATournament) {
  auto* tournament = GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
  const ShopItemCharacter* player = nullptr;
  for (const ShopItemCharacter* c : shop->AvailableCharacters())
    if (c->ShopItemID() == "robinhood") player = c;
  // The tournament has to exist before the screen is made, since the ladder is built from its
  // enemies.
  tournament->GenerateTournament(TournamentDifficultType::Easy, player);
  gameManager->set_CurrentGameType(GameType::Tournament);
  GameObject* go = Place("VersusScreen");
  ASSERT_NE(go, nullptr);
  engine.StepFrames(40, 0.1f);  // the ladder has scrolled and lit its current enemy
  Save("versus_tournament");
  engine::Object::DestroyImmediate(go);
}

TEST_P(FlowSnapshotTest, ThePauseScreen) {
  ASSERT_NE(Place("PauseScreen"), nullptr);
  Save("pause");
}

TEST_P(FlowSnapshotTest, TheSettingsScreen) {
  ASSERT_NE(Place("SettingsScreen"), nullptr);
  Save("settings");
}

TEST_P(FlowSnapshotTest, TheResumeTournamentPopup) {
  auto* tournament = GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
  const ShopItemCharacter* player = nullptr;
  for (const ShopItemCharacter* c : shop->AvailableCharacters())
    if (c->ShopItemID() == "viking") player = c;
  tournament->GenerateTournament(TournamentDifficultType::Easy, player);
  // The popup shows the tournament's character, so the tournament is generated first.
  ASSERT_NE(Place("ResumeTournamentPopup"), nullptr);
  Save("resume_tournament");
}

TEST_P(FlowSnapshotTest, TheLeavingPopups) {
  GameObject* go = Place("LeavingTournamentPopup");
  ASSERT_NE(go, nullptr);
  Save("leaving_tournament");
  // Removed before the second popup is placed at the same spot, or both would be in the second
  // picture.
  engine::Object::DestroyImmediate(go);
  ASSERT_NE(Place("LeavingBattlePopup"), nullptr);
  Save("leaving_battle");
}

TEST_P(FlowSnapshotTest, TheInMatchOffers) {
  for (const char* name : {"RevievePopup", "AmmoPopup", "TimePopup", "TimerPopup"}) {
    GameObject* go = Place(name);
    ASSERT_NE(go, nullptr);
    std::string file = name;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold. "AmmoPopup" becomes "ammopopup".
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Save(file);
    engine::Object::DestroyImmediate(go);
  }
}

INSTANTIATE_TEST_SUITE_P(Orientations, FlowSnapshotTest, testing::ValuesIn(kOrientations),
                         [](const testing::TestParamInfo<Orientation>& info) {
                           // Names the runs by orientation instead of by index, for example
                           // "Orientations/FlowSnapshotTest.ThePauseScreen/portrait".
                           return std::string(info.param.name);
                         });

}  // namespace
