// A menu screen on the screen stack with a popup over it, drawn offscreen: the popup grows in,
// dims the screen behind it, and is written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/ColorQuad.h"
#include "foundation/tween/TweenScale.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;

// The same 3:2 shape as the 1104 x 736 virtual area used below, which makes one pixel 2.3 virtual
// units. The pixel positions checked in the test follow from this ratio.
constexpr int kWidth = 480, kHeight = 320;

// A tinted quad of `w` x `h` virtual pixels centred at (x, y) under `parent`, `z` in front of it.
ColorQuad* Quad(GameObject& parent, const char* name, float x, float y, float w, float h, Color color,
                float z = -1) {
  // The position is local, so quads under the popup's panel grow with it. A smaller z is nearer to
  // the viewer.
  auto* go = GameObject::Create(name, parent.transform());
  go->transform()->set_localPosition({x, y, z});
  auto* quad = go->AddComponent<ColorQuad>();
  quad->set_Size({w, h});
  quad->set_TintColor(color);
  return quad;
}

// The sky, panel and header colours are also compared with pixels read back from the image, so the
// test follows if they are changed here.
const Color kSky(0.13f, 0.22f, 0.38f);
const Color kBar(0.08f, 0.12f, 0.22f);
const Color kButton(0.95f, 0.62f, 0.15f);
const Color kPanel(0.96f, 0.93f, 0.86f);
const Color kHeader(0.20f, 0.55f, 0.35f);
const Color kClose(0.85f, 0.22f, 0.20f);

engine::TemplateRef MenuTemplate() {
  return engine::MakeTemplate("MenuScreen", [](GameObject& go) {
    go.AddComponent<GUIScreen>()->type = GUIScreenType::Main;
    // Fills the view exactly and lies at depth 0, behind the other quads. The top bar reaches 318
    // + 50 = 368, the upper edge of the area.
    Quad(go, "background", 0, 0, 1104, 736, kSky, 0);
    Quad(go, "top bar", 0, 318, 1104, 100, kBar);
    Quad(go, "coins", 420, 318, 180, 56, Color(0.98f, 0.83f, 0.20f), -2);
    for (int i = 0; i < 3; ++i)
      Quad(go, "mode button", -300.0f + 300.0f * static_cast<float>(i), -40, 240, 300,
           Color::Lerp(kButton, Color(0.35f, 0.70f, 0.95f), 0.5f * static_cast<float>(i)));
    Quad(go, "play button", 0, -290, 420, 90, Color(0.30f, 0.78f, 0.32f));
  });
}

// The dimming quad hangs on the popup itself and the rest on a panel that carries the tween. So
// the dimming covers the full screen from the start while the panel grows from a fifth of its
// size.
engine::TemplateRef RatePopupTemplate() {
  return engine::MakeTemplate("RatePopup", [](GameObject& go) {
    auto* popup = go.AddComponent<GUIPopup>();
    popup->typePopup = PopupType::Rate;
    Quad(go, "dim", 0, 0, 1104, 736, Color(0, 0, 0, 0.6f), 0);
    auto* panel = GameObject::Create("panel", go.transform());
    // Puts the panel in front of the dimming quad. Within it the frame, face, header and close
    // button step forward from 0 to -3.
    panel->transform()->set_localPosition({0, 0, -5});
    Quad(*panel, "frame", 0, 0, 560, 400, Color(0.35f, 0.25f, 0.15f), 0);
    Quad(*panel, "face", 0, -6, 536, 364, kPanel, -1);
    Quad(*panel, "header", 0, 160, 536, 56, kHeader, -2);
    Quad(*panel, "close", 250, 188, 64, 64, kClose, -3);
    for (int i = 0; i < 5; ++i)
      Quad(*panel, "star", -200.0f + 100.0f * static_cast<float>(i), 30, 70, 70,
           i < 4 ? Color(0.98f, 0.78f, 0.10f) : Color(0.75f, 0.72f, 0.66f), -2);
    Quad(*panel, "rate button", 0, -120, 300, 80, Color(0.30f, 0.78f, 0.32f), -2);
    auto* grow = panel->AddComponent<TweenScale>();
    grow->beginScale = {0.2f, 0.2f, 1};
    grow->endScale = {1, 1, 1};
    grow->duration = 0.3f;
    // Left off so that it doesn't run when the object is made; the entry in tweensData hands it to
    // the popup, which plays it on show.
    grow->set_enabled(false);
    GUIControl::TweenData entry;
    entry.tween = grow;
    popup->tweensData.push_back(entry);
  });
}

class GUISnapshotTest : public testing_support::WorldTest {};

TEST_F(GUISnapshotTest, MenuScreenWithARatePopupOverIt) {
  testing_support::PixelView view = testing_support::MakePixelView(engine, kWidth, kHeight);
  engine::Screen::SetSize(kWidth, kHeight);
  auto* gui = GameObject::Create("GUI");
  // Moves the origin of the interface to the middle of the picture, because the quads are placed
  // relative to their centre.
  gui->transform()->set_position({kWidth / 2.0f, kHeight / 2.0f, 0});
  auto* screensGo = GameObject::Create("GUIScreenManager", gui->transform());
  auto* screens = screensGo->AddComponent<GUIScreenManager>();
  screens->screensTemplates.push_back({GUIScreenType::Main, MenuTemplate()});
  auto* popupsGo = GameObject::Create("GUIPopupManager", gui->transform());
  popupsGo->transform()->set_localPosition({0, 0, -2});
  auto* popups = popupsGo->AddComponent<GUIPopupManager>();
  popups->popupsTemplates.push_back({PopupType::Rate, RatePopupTemplate()});

  screens->ShowScreen(GUIScreenType::Main);
  engine.StepFrames(30);
  // Read before the popup appears, to compare with later. The point is 220 pixels left and 60
  // below the middle, or about -506 and -138 in virtual units, clear of the leftmost button, which
  // ends at -420.
  const Color32 behind = view.Pixel(20, 100);  // the sky beside the buttons
  EXPECT_EQ(behind, Color32(kSky));

  GUIPopup* popup = popups->ShowPopup(PopupType::Rate);
  ASSERT_NE(popup, nullptr);
  engine.StepFrames(3);
  // 100 pixels to the right is 230 virtual units, and the face is 268 wide from its middle. The
  // point is thus on the face only once the scale passes about 0.86, which it has not after three
  // frames.
  EXPECT_NE(view.Pixel(kWidth / 2 + 100, kHeight / 2 - 60), Color32(kPanel)) << "the panel still grows";
  engine.StepFrames(30);
  EXPECT_TRUE(popup->IsShown());

  const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
  // Falls back to the working directory when the variable is unset. The path is made absolute so
  // that the printed line shows where to find the picture.
  const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / "gui_screen_with_popup.png";
  EXPECT_TRUE(view.render->SaveFramePNG(file));
  std::printf("Snapshot of the screen with a popup: %s\n", file.string().c_str());

  const Color32 dimmed = view.Pixel(20, 100);
  // The dimming quad is black with alpha 0.6, so the sky must get darker but not fully black.
  EXPECT_LT(dimmed.b, behind.b) << "the popup dims the screen behind it";
  EXPECT_GT(dimmed.b, 0);
  EXPECT_EQ(view.Pixel(kWidth / 2 + 100, kHeight / 2 - 60), Color32(kPanel)) << "the panel's face";
  // 70 pixels above the middle is 161 virtual units, within the header's span of 132 to 188.
  EXPECT_EQ(view.Pixel(kWidth / 2, kHeight / 2 + 70), Color32(kHeader));
}

}  // namespace
