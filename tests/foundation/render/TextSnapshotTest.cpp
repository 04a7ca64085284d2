// A screen of labels in two languages, fitted to their boxes, drawn offscreen. The frame is also
// written as text-labels.png (into $THROWDOWN_SNAPSHOT_DIR, else the working directory, which for
// ctest is the build's tests folder) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using Mode = vorlTextMeshData::LineBreakMode;
using Anchor = vorlTextMeshData::TextAnchor;

namespace {

constexpr int kWidth = 960, kHeight = 540;
const Color kBackground(0.10f, 0.12f, 0.17f, 1);
const Color kPanel(0.17f, 0.21f, 0.30f, 1);
const Color kBox(0.24f, 0.30f, 0.42f, 1);
const Color kButton(0.80f, 0.30f, 0.16f, 1);
const Color kGold(1.0f, 0.84f, 0.2f, 1);
constexpr float kPad = 10;

// One box on screen (pixels from the bottom-left) and the label fitted into it.
struct LabelBox {
  engine::Rect rect;
  std::string text;
  Mode mode = Mode::ScaleDown;
  Anchor anchor = Anchor::MiddleLeft;
  Color fill = kBox;
  Color ink = Color::white();
  bool shortNumbers = false;
  float scale = vorlTextMesh::kDefaultScale;
};

void AddQuad(engine::Mesh& m, std::vector<int>& tris, const engine::Rect& r, Color c) {
  const int b = m.vertexCount();
  m.vertices.insert(
      m.vertices.end(),
      {{r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}});
  m.colors.insert(m.colors.end(), 4, c);
  tris.insert(tris.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
}

class TextSnapshotTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    view = testing_support::MakePixelView(engine, kWidth, kHeight);
    ASSERT_TRUE(view.render->backend().ok());
    view.camera->backgroundColor = kBackground;

    auto* boxesGo = GameObject::Create("boxes");
    boxesGo->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(engine::Material::Create());
    boxes = boxesGo->AddComponent<engine::MeshFilter>()->mesh();
  }

  // Labels of one language, formatted while its table is the current one.
  void AddLanguage(const std::string& table, float left, const std::vector<LabelBox>& layout) {
    LocalisationManager localisation;
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / table).string()));
    std::vector<int> tris = boxes->triangles();
    AddQuad(*boxes, tris, engine::Rect(left - 12, 12, 456, kHeight - 24), kPanel);
    for (LabelBox box : layout) {
      box.rect.x += left;
      AddQuad(*boxes, tris, box.rect, box.fill);
      auto* label = GameObject::Create("label")->AddComponent<vorlTextMesh>();
      label->set_text(box.text);
      label->set_anchor(box.anchor);
      label->set_BreakMode(box.mode);
      label->set_MaxTextLength(box.rect.width - 2 * kPad);
      label->set_UseShortNumbers(box.shortNumbers);
      label->set_color(box.ink);
      label->set_SortingOrder(1);
      label->set_scale({box.scale, box.scale, box.scale});
      const int column = static_cast<int>(box.anchor) % 3, row = static_cast<int>(box.anchor) / 3;
      const float x = column == 0   ? box.rect.xMin() + kPad
                      : column == 1 ? box.rect.center().x
                                    : box.rect.xMax() - kPad;
      const float y = row == 0   ? box.rect.yMax() - kPad
                      : row == 1 ? box.rect.center().y
                                 : box.rect.yMin() + kPad;
      label->transform()->set_position({x, y, 0});
      placed.push_back(box);
    }
    boxes->set_triangles(tris);
    engine.Step(1.0f / 60.0f);  // the update manager builds the labels in this language
  }

  testing_support::PixelView view;
  std::shared_ptr<engine::Mesh> boxes;
  std::vector<LabelBox> placed;
};

// The same screen in each language: a title, a name, a button, a wrapped hint, a cut line and
// numbers with colour markup.
std::vector<LabelBox> Screen(const char* coins, const char* best) {
  return {
      {{0, 470, 432, 46}, "ui.main.choose_character1", Mode::ScaleDown, Anchor::MiddleCenter, kPanel, kGold},
      {{0, 414, 250, 46}, "character_jedi_name"},
      {{262, 414, 170, 46}, "character_robinhood_name"},
      {{106, 346, 220, 54}, "ui.result.button_play", Mode::ScaleDown, Anchor::MiddleCenter, kButton},
      {{0, 178, 432, 156},
       "ui.tutorial.congratulations.bottomlabel",
       Mode::LineBreak,
       Anchor::UpperLeft,
       kBox,
       Color::white(),
       false,
       40},
      {{0, 124, 432, 44}, "character_lumberjack_weapon_description", Mode::ThreeDots},
      {{0, 70, 432, 44}, coins},
      {{0, 18, 432, 42}, best, Mode::ScaleDown, Anchor::MiddleRight, kBox, Color(0.6f, 0.95f, 0.6f, 1), true},
  };
}

TEST_F(TextSnapshotTest, LabelsInTwoLanguagesAreDrawnInsideTheirBoxes) {
  AddLanguage("en.csv", 24, Screen("Coins: <color=hex(FF;D7;00)>1234567</color>", "Best: 2500000"));
  AddLanguage("ru.csv", 504, Screen("Монеты: <color=hex(FF;D7;00)>1234567</color>", "Лучший: 2500000"));
  engine.Step(1.0f / 60.0f);

  const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
  const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / "text-labels.png";
  ASSERT_TRUE(view.render->SaveFramePNG(file));
  std::printf("Snapshot of the labels: %s\n", file.string().c_str());
  const engine::Texture frame = view.Frame();
  ASSERT_EQ(frame.width(), kWidth);  // a failed read stops here

  // Nothing but the plain colours of the background, panels and boxes may show outside the boxes
  // (the rasteriser may widen a box by a pixel): the text stays in them.
  auto Key = [](Color32 c) { return c.r << 16 | c.g << 8 | c.b; };
  std::set<int> plain{Key(kBackground), Key(kPanel), Key(kBox), Key(kButton)};
  auto inAnyBox = [&](int x, int y) {
    for (const LabelBox& b : placed)
      if (b.rect.Contains({x + 0.5f, y + 0.5f})) return true;
    return false;
  };
  int strays = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (inAnyBox(x, y)) continue;
      const Color32 p = frame.GetPixel32(x, y);
      if (!plain.contains(Key(p))) ++strays;
    }
  }
  EXPECT_EQ(strays, 0);

  // Every box holds text: bright fill and dark outline pixels, in the label's ink where it has one.
  for (const LabelBox& b : placed) {
    int bright = 0, dark = 0, inked = 0;
    const Color32 ink = b.ink, fill = b.fill;
    const int darkBelow = (fill.r + fill.g + fill.b) / 3;
    for (int y = static_cast<int>(b.rect.yMin()); y < static_cast<int>(b.rect.yMax()); ++y) {
      for (int x = static_cast<int>(b.rect.xMin()); x < static_cast<int>(b.rect.xMax()); ++x) {
        const Color32 p = frame.GetPixel32(x, y);
        if (p.r + p.g + p.b > 560) ++bright;
        if (p.r + p.g + p.b < darkBelow) ++dark;  // the outline
        if (std::abs(p.r - ink.r) < 8 && std::abs(p.g - ink.g) < 8 && std::abs(p.b - ink.b) < 8) ++inked;
      }
    }
    SCOPED_TRACE(b.text);
    EXPECT_GT(inked, 150);
    EXPECT_GT(dark, 100);
    if (b.ink == Color::white()) {
      EXPECT_GT(bright, 150);
    }
  }
}

}  // namespace
