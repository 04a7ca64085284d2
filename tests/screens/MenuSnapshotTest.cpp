// The main menu drawn offscreen through the GUI camera, in landscape and in portrait: the mode
// choice, the character choice and the tournament difficulties; and each proposal badge. Written
// as PNGs (into $THROWDOWN_SNAPSHOT_DIR, else the working directory) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Template.h"
#include "screens/MenuFixture.h"
#include "screens/ProposalBadges.h"
#include "support/PixelCameras.h"
#include "templates/screens/ScreenBuilder.h"

namespace {

struct Orientation {
  const char* name;
  int width, height;
};
const Orientation kOrientations[] = {{"landscape", 1104, 736}, {"portrait", 736, 1308}};

class MenuSnapshotTest : public MenuTest, public testing::WithParamInterface<Orientation> {
 protected:
  void SetUp() override {
    const Orientation& o = GetParam();
    view = testing_support::MakePixelView(engine, o.width, o.height);
    ASSERT_TRUE(view.render->backend().ok());
    MenuTest::SetUp();
    engine::Screen::SetSize(o.width, o.height);
  }

  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / name;
    EXPECT_TRUE(view.render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }
  std::string Name(const char* what) const {
    return std::string("menu_") + what + "_" + GetParam().name + ".png";
  }

  testing_support::PixelView view;
};

TEST_P(MenuSnapshotTest, TheModesTheCharactersAndTheTournament) {
  stats->set_Coins(1250);
  Played(12, 5, 1, 7);
  stats->UnlockMode(GameType::VSHuman);
  stats->UnlockMode(GameType::Tournament);
  ASSERT_NE(Open(), nullptr);
  Frames(5);
  Save(Name("modes"));
  EXPECT_EQ(menu->CurrentPhase(), MenuScreen::MenuPhase::Mode);

  PressAndSettle(menu->computerButtons);
  ASSERT_EQ(menu->CurrentPhase(), MenuScreen::MenuPhase::First);
  Seconds(1.5f);  // the avatar comes on the stage
  Save(Name("characters"));

  // A character not owned yet shows its price instead of play.
  Drag(DrawnAt(Carousel()->transform()), DrawnAt(Carousel()->transform()) - engine::Vector2{260, 0});
  Seconds(2);
  Save(Name("buy"));

  PressAndSettle(menu->backButtons);
  PressAndSettle(menu->tournamentButtons);
  ASSERT_EQ(menu->CurrentPhase(), MenuScreen::MenuPhase::Tournament);
  Save(Name("tournament"));
}

// Each badge as the menu shows it, side by side: the free chest counting down and open, the gift,
// the try offer.
TEST_P(MenuSnapshotTest, TheProposalBadges) {
  if (std::string(GetParam().name) != "landscape") GTEST_SKIP() << "the badges look the same in both";
  ASSERT_NE(Open(), nullptr);
  screen_builder::Block(*gui.root, "badges backdrop", {0, 0, -70}, {1000, 240},
                        engine::Color(0.07f, 0.09f, 0.19f, 1));
  struct Shown {
    const char* name;
    float timer;
    float x;
  };
  for (const Shown& b : {Shown{"FreeChestProposalMenu", 3725, -330}, Shown{"FreeChestProposalMenu", 0, -110},
                         Shown{"DailyGiftProposalMenu", 0, 110}, Shown{"TryNewProposalMenu", 0, 330}}) {
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find(b.name), gui.root->transform());
    go->transform()->set_localPosition({b.x, 0, -80});
    auto* badge = go->GetComponent<GUIProposalMenu>();
    if (auto* chest = dynamic_cast<FreeChestProposalMenu*>(badge)) {
      const float t = b.timer;
      chest->timerSource = [t] { return t; };
    }
    go->SetActive(false);
    badge->Activate();
  }
  Frames(3);
  Save("menu_badges.png");
}

INSTANTIATE_TEST_SUITE_P(Orientations, MenuSnapshotTest, testing::ValuesIn(kOrientations),
                         [](const testing::TestParamInfo<Orientation>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
