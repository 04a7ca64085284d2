// The HUD laid out under the game's GUI root at 4:3, 16:9, square, portrait and the narrow windows
// players tried: every control of the showing layouts (pause button, coins, both fighters' discs
// and health bars) and the turn banner lie inside the view. Each case is also drawn offscreen and
// written as a PNG (into $THROWDOWN_SNAPSHOT_DIR, else the working directory) for a person to
// look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Template.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIRoot.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/render/vorlTextMesh.h"
#include "profile/ProfileFixture.h"
#include "screens/GameScreen.h"

namespace {

struct View {
  const char* name;
  int width, height;
  bool landscape;  // the orientation the whole GUI takes
};
const View kViews[] = {{"four_by_three", 960, 720, true}, {"sixteen_by_nine", 1280, 720, true},
                       {"square", 720, 720, true},        {"portrait", 405, 720, false},
                       {"narrow_900", 900, 720, true},    {"narrow_760", 760, 720, true}};

class HudLayoutTest : public ProfileTest, public testing::WithParamInterface<View> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    const View& v = GetParam();
    engine::Screen::SetSize(v.width, v.height);
    render =
        &engine.AddSystem<engine::RenderSystem>(engine::RenderBackend::CreateSoftware(v.width, v.height));
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    orientation = engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    gui = GUIRoot::Build();
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->screensTemplates.push_back({GUIScreenType::Game, engine::Templates::Find("GameScreen")});
    gameManager->set_CurrentGameType(GameType::VSComputer);
    stats->set_Coins(1250);
    screens->ShowScreen(GUIScreenType::Game);
    engine.StepFrames(40, 0.02f);
    hud = GameScreen::Find();
    ASSERT_NE(hud, nullptr);
  }

  // Every drawn part under `root` that shows lies inside the GUI camera's view.
  void ExpectInside(engine::GameObject& root, const std::string& what) {
    int checked = 0;
    for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>(false)) {
      if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
      const engine::Bounds b = r->bounds();
      if (b.size().x <= 0 || b.size().y <= 0) continue;  // an empty label
      const engine::Vector3 lo = gui.camera->WorldToViewportPoint(b.min());
      const engine::Vector3 hi = gui.camera->WorldToViewportPoint(b.max());
      constexpr float kSlack = 1e-3f;
      EXPECT_TRUE(lo.x >= -kSlack && lo.y >= -kSlack && hi.x <= 1 + kSlack && hi.y <= 1 + kSlack)
          << what << ": " << r->gameObject()->name() << " spans " << lo.x << "," << lo.y << " to " << hi.x
          << "," << hi.y;
      ++checked;
    }
    EXPECT_GT(checked, 0) << what << " draws nothing";
  }

  // The layouts of `parent` that show now (one per orientation, the other inactive).
  void ExpectShowingLayoutsInside(engine::GameObject& parent, const std::string& what) {
    int showing = 0;
    for (GUILayouter* layout : parent.GetComponentsInChildren<GUILayouter>(true)) {
      if (!layout->isRootLayouter || layout->transform()->parent() != parent.transform()) continue;
      const bool mine = (layout->rotationType == GUILayouterRotationType::Landscape) == GetParam().landscape;
      EXPECT_EQ(layout->gameObject()->activeInHierarchy(), mine)
          << what << " " << layout->gameObject()->name();
      if (!mine) continue;
      ++showing;
      ExpectInside(*layout->gameObject(), what + " " + layout->gameObject()->name());
    }
    EXPECT_EQ(showing, 1) << what;
  }

  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / name;
    EXPECT_TRUE(render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }

  engine::RenderSystem* render = nullptr;
  LocalisationManager localisation;
  GUIOrientationManger* orientation = nullptr;
  GUIRoot::Parts gui;
  GameScreen* hud = nullptr;
};

TEST_P(HudLayoutTest, EveryControlLiesInsideTheView) {
  const View& v = GetParam();
  // One orientation everywhere: the orientation manager's, the virtual size and the layouts.
  EXPECT_EQ(orientation->CurrentRotationType() == GUILayouterRotationType::Landscape, v.landscape);
  EXPECT_EQ(ScreenDimentions::IsInLandscape(), v.landscape);
  EXPECT_EQ(ScreenDimentions::Width() >= ScreenDimentions::Height(), v.landscape || v.width == v.height);

  ExpectShowingLayoutsInside(*hud->gameObject(), "common");
  ASSERT_TRUE(hud->typeVersusRootObject);
  ExpectShowingLayoutsInside(*hud->typeVersusRootObject.get(), "fighters");

  // The turn banner, come down.
  hud->turnsLabel->set_text("Your turn");
  hud->turnsAnimation->state()->SetAnimation(0, GameScreen::kTurnAppear, false);
  engine.StepFrames(40, 0.02f);
  ExpectInside(*hud->turnsAnimation->gameObject(), "turn banner");
  hud->SetFirstPlayerHealthFill(0.8f, true);
  hud->SetSecondPlayerHealthFill(0.35f, true);
  engine.StepFrames(40, 0.02f);
  Save(std::string("hud_layout_") + v.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Views, HudLayoutTest, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<View>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
