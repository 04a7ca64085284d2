// The result screen (won, lost, a won tournament) and the chest roulette drawn offscreen in
// landscape and in portrait, written as PNGs (into $THROWDOWN_SNAPSHOT_DIR, else the working
// directory) for a person to look at; each checks a few pixels of what it drew.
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
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "offers/ProposalManager.h"
#include "offers/RouletteManager.h"
#include "offers/RouletteScreen.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "screens/ResultScreen.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

struct Orientation {
  const char* name;
  int width, height;
};
// One size wider than high (3:2) and one higher than wide (about 9:16). The names end up in the
// test names and in the file names of the pictures.
const Orientation kOrientations[] = {{"landscape", 1104, 736}, {"portrait", 736, 1308}};

// Each test runs once per orientation. The screens are placed straight in front of a pixel camera,
// with no GUI root and no screen stack, so they are shown immediately and the tests step the
// engine themselves.
class ResultSnapshotTest : public testing_support::WorldTest, public testing::WithParamInterface<Orientation> {
 protected:
  void SetUp() override {
    const Orientation& o = GetParam();
    view = testing_support::MakePixelView(engine, o.width, o.height);
    // Without a working render back end there is nothing to draw or save, so the test ends here.
    ASSERT_TRUE(view.render->backend().ok());
    // The camera stands over the middle of the view, and Place puts a screen at the same x and y.
    // That is why At can treat offsets from the screen's centre as offsets from the middle of the
    // picture.
    view.camera->transform()->set_position({o.width / 2.0f, o.height / 2.0f, -400});
    engine::Screen::SetSize(o.width, o.height);
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    GameObject* managerObject = GameObject::Create("GameManager");
    game = managerObject->AddComponent<GameManager>();
    stats = GameObject::Create("Statistics", managerObject->transform())->AddComponent<StatisticsManager>();
    GameObject::Create("Microachievements", managerObject->transform())->AddComponent<MicroachievementsManager>();
    // Has to exist before the levels manager is set up below, where the viking is looked up
    // through ShopManager::Instance().
    GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    GameObject::Create("RouletteManager")->AddComponent<RouletteManager>();
    tournament = GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
    // The player's character, shown on the result screen.
    GameObject::Create("LevelsManager")
        ->AddComponent<LevelsManager>()
        ->GetObjectsSpawner()
        ->set_FirstSelectedCharacterID(ShopManager::Instance()->CharacterByID("viking")->ProductID());
    stats->set_Coins(1250);
    stats->set_MathesCount(10);
    stats->set_OpenedChestsCount(3);  // past the free chests: continue is there at once
  }

  // Instantiates a registered template in the middle of the view and returns its root object. A
  // caller that places a second screen in the same test has to destroy the first, or both are
  // drawn in one place.
  GameObject* Place(const char* templateName) {
    GameObject* go = engine::Instantiate(engine::Templates::Find(templateName));
    const Orientation& o = GetParam();
    go->transform()->set_position({o.width / 2.0f, o.height / 2.0f, 100});
    return go;
  }

  // Without the environment variable the picture goes to the working directory. The path is made
  // absolute so that the printed line tells where to find it.
  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / name;
    EXPECT_TRUE(view.render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }

  // The view's pixel at a point of the screen's own units (its centre is the view's).
  engine::Color32 At(float x, float y) const {
    const Orientation& o = GetParam();
    // In landscape the centre is (552, 368), so the point (380, -300) reads pixel (932, 68). In
    // portrait it is (368, 654), and (0, -600) reads (368, 54).
    return view.Pixel(static_cast<int>(o.width / 2.0f + x), static_cast<int>(o.height / 2.0f + y));
  }

  testing_support::PixelView view;
  LocalisationManager localisation;
  GameManager* game = nullptr;
  StatisticsManager* stats = nullptr;
  TournamentManager* tournament = nullptr;
};

TEST_P(ResultSnapshotTest, AWonAndALostDuel) {
  for (const bool won : {true, false}) {
    game->set_CurrentGameType(GameType::VSComputer);
    game->lastMatchFirstWinner = won;
    // No match is played here, so the start of a game and the coins it brings are entered by hand,
    // in that order, before the screen is built.
    stats->GameManager_OnGameStart();
    stats->AddCoins(won ? 60 : 10);
    GameObject* go = Place("ResultScreen");
    auto* screen = go->GetComponent<ResultScreen>();
    screen->ShowImmediately();
    // Sixty steps of 0.05 s are three seconds of game time.
    engine.StepFrames(60, 0.05f);  // the chest drops in, the buttons appear
    Save(std::string("result_") + (won ? "won_" : "lost_") + GetParam().name + ".png");
    ASSERT_NE(screen->flagSprites.front()->CurrentSprite(), nullptr);
    EXPECT_EQ(screen->flagSprites.front()->CurrentSprite()->name, won ? "flag_victory" : "flag_lose");
    EXPECT_TRUE(screen->NextButtonsClickable());
    // The continue button is drawn green where it stands.
    const bool landscape = GetParam().width > GetParam().height;
    // The button stands in a different place in each layout: to the right and low in landscape,
    // centred at the bottom in portrait. Moving it in the template means changing these points.
    const engine::Color32 next = At(landscape ? 380 : 0, landscape ? -300 : -600);
    // Only asks that green outweighs red, so a new shade or other lighting of the button does not
    // break the test.
    EXPECT_GT(next.g, next.r) << "continue";
    // Removed before the second outcome is placed, so the lost duel is not drawn over the won one.
    engine::Object::DestroyImmediate(go);
  }
}

TEST_P(ResultSnapshotTest, AWonTournament) {
  tournament->GenerateTournament(TournamentDifficultType::Hard, nullptr);
  // Every enemy beaten completes the tournament; only then does the screen show the cup itself.
  for (size_t i = 0; i < tournament->Enemies().size(); ++i) tournament->EndTournamentLevel(true);
  ASSERT_TRUE(tournament->IsTournamentSuccessfullyEnded());
  game->set_CurrentGameType(GameType::Tournament);
  game->lastMatchFirstWinner = true;
  auto* screen = Place("ResultScreen")->GetComponent<ResultScreen>();
  screen->ShowImmediately();
  engine.StepFrames(60, 0.02f);
  Save(std::string("result_tournament_") + GetParam().name + ".png");
  EXPECT_EQ(screen->cupSprite.front()->CurrentSprite()->name, "Cup_Legendary");
}

TEST_P(ResultSnapshotTest, TheRoulette) {
  auto* screen = Place("RouletteScreen")->GetComponent<RouletteScreen>();
  screen->ShowImmediately();
  engine.StepFrames(40, 0.02f);
  Save(std::string("roulette_") + GetParam().name + ".png");
  screen->SpinButton_OnClick();
  // Steps until the wheel reports its result, at most 200 times 0.05 s, ten seconds of game time.
  // If the limit ends the loop, the last check of the test fails.
  for (int i = 0; i < 200 && !screen->IsSpun(); ++i) engine.StepFrames(1, 0.05f);
  // Another 0.4 s before the picture is taken, so that it shows the screen after the spin and not
  // its last moment.
  engine.StepFrames(20, 0.02f);
  Save(std::string("roulette_spun_") + GetParam().name + ".png");
  EXPECT_TRUE(screen->IsSpun());
}

INSTANTIATE_TEST_SUITE_P(Orientations, ResultSnapshotTest, testing::ValuesIn(kOrientations),
                         [](const testing::TestParamInfo<Orientation>& info) {
                           // Without this the tests would be numbered. The names must be unique
                           // and made of letters, digits or underscores, which a new entry in
                           // kOrientations has to respect.
                           return std::string(info.param.name);
                         });

}  // namespace
