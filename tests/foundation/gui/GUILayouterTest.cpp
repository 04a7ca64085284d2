// Layouts of fixed, flexible and relative cells, nested, in both orientations, and laid out again
// when the screen turns or is resized.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GuiWorld.h"
#include "engine/core/Log.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlUIMask.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using Cell = GUILayoutCellType;

namespace {

// Records what its cell tells it.
class CellProbe : public engine::Behaviour, public ILayoutCellHandler {
 public:
  // Notices are kept in arrival order rather than overwritten, so a test can check how often the
  // cell spoke as well as what it said.
  void RepositionForCell(const LayoutCellInfo& info) override { received.push_back(info); }
  std::vector<LayoutCellInfo> received;
};

// Creates the cell as a child of the layouter and sets its fields before handing it back. What
// size means depends on the type: pixels for FixedSize, a weight for Flexible, and a fraction of
// the screen's virtual extent for RelativeFixedSize, so 100, 3 and 0.25 are all ordinary values
// here.
GUILayoutCell* AddCell(GameObject& layouter, const std::string& name, Cell type, float size,
                       AnchorType anchor = AnchorType::Center) {
  auto* cell = GameObject::Create(name, layouter.transform())->AddComponent<GUILayoutCell>();
  cell->type = type;
  cell->sizeValue = size;
  cell->cellContentAnchor = anchor;
  return cell;
}

// With the default arguments the layouter is not a root: it gets its rectangle from a test or from
// the cell that lists it as a handler, not from the screen. The tests vary the rotation type for
// roots alone.
GUILayouter* AddLayouter(GameObject& go, GUILayouterType type, bool root = false,
                         GUILayouterRotationType rotation = GUILayouterRotationType::Both) {
  auto* l = go.AddComponent<GUILayouter>();
  l->type = type;
  l->isRootLayouter = root;
  l->rotationType = rotation;
  return l;
}

// The slack of a thousandth lets the tables write thirds as 375.3333. The trace names the cell in
// a failure, because the four checks below are shared by all callers and their line numbers alone
// would not tell which cell is wrong.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.width, want.width, 1e-3);
  EXPECT_NEAR(got.height, want.height, 1e-3);
}

// Helpers for a single row or column of cells. The layouter that Line returns has no rectangle
// yet, so a test must call set_OccupiedPixels before it reads any cell, and thereby chooses the
// length to be shared out.
class GUILayouterTest : public GuiWorld {
 protected:
  // A line of cells under a plain (not root) layouter.
  GUILayouter* Line(GUILayouterType type, const std::vector<std::pair<Cell, float>>& cells,
                    bool inversed = false) {
    GUILayouter* layouter = nullptr;
    Build("line", [&](GameObject& root) {
      layouter = AddLayouter(root, type);
      layouter->isInversed = inversed;
      int i = 0;
      // Creation order is the order along the axis, so the index of an entry in the list is also
      // its index in Cells(). The names cell0, cell1 and so on show up in failure messages.
      for (const auto& [t, size] : cells) AddCell(root, "cell" + std::to_string(i++), t, size);
    });
    return layouter;
  }
  static std::vector<Rect> Rects(const GUILayouter& l) {
    std::vector<Rect> out;
    // The rectangles are copied out, so a vector taken earlier keeps its values if the line is
    // laid out again.
    for (const auto& c : l.Cells()) out.push_back(c->RecievedRect());
    return out;
  }
};

TEST_F(GUILayouterTest, FixedAndFlexibleCellsAlongTheAxis) {
  GUILayouter* l =
      Line(GUILayouterType::Horizontal, {{Cell::FixedSize, 100}, {Cell::Flexible, 1}, {Cell::Flexible, 3}});
  // The fixed cell takes 100 of the 700, and the other 600 are shared by weight: 600 / 4 = 150 for
  // weight 1 and 450 for weight 3. The cells start at 0, 100 and 250, which puts their centres at
  // 50, 175 and 475.
  l->set_OccupiedPixels(Rect(0, 0, 700, 80));
  ASSERT_EQ(l->Cells().size(), 3u);
  const float widths[] = {100, 150, 450}, centres[] = {50, 175, 475};
  for (int i = 0; i < 3; ++i) {
    const GUILayoutCell& c = *l->Cells()[static_cast<size_t>(i)];
    // The two coordinates of a cell's rectangle start from different places: along the axis from
    // the line's beginning, across it from the middle. A height of 80 therefore begins at -40.
    ExpectRect(c.RecievedRect(), Rect(centres[i] - widths[i] / 2, -40, widths[i], 80), c.name());
    EXPECT_FLOAT_EQ(c.transform()->localPosition().x, centres[i]);
  }

  GUILayouter* inversed = Line(GUILayouterType::Horizontal,
                               {{Cell::FixedSize, 100}, {Cell::Flexible, 1}, {Cell::Flexible, 3}}, true);
  inversed->set_OccupiedPixels(Rect(0, 0, 700, 80));
  // An inversed line mirrors the positions and keeps the sizes: 700 - 50 = 650, 700 - 175 = 525
  // and 700 - 475 = 225.
  const float inversedCentres[] = {650, 525, 225};
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(inversed->Cells()[static_cast<size_t>(i)]->transform()->localPosition().x,
                    inversedCentres[i]);
}

TEST_F(GUILayouterTest, ZeroOrMissingWeightsStillGiveFiniteSizes) {
  GUILayouter* l =
      Line(GUILayouterType::Horizontal, {{Cell::FixedSize, 100}, {Cell::Flexible, 0}, {Cell::Flexible, 0}});
  // The weights add up to zero, so dividing by their sum would give no usable size. The 200 pixels
  // left beside the fixed cell are split evenly instead, 100 for each weightless cell.
  l->set_OccupiedPixels(Rect(0, 0, 300, 50));
  const std::vector<Rect> shared = Rects(*l);
  ExpectRect(shared[1], Rect(100, -25, 100, 50), "first weightless cell");
  ExpectRect(shared[2], Rect(200, -25, 100, 50), "second weightless cell");

  // Fixed cells wider than the layouter leave the flexible ones nothing, never less.
  GUILayouter* crowded = Line(GUILayouterType::Vertical, {{Cell::FixedSize, 500}, {Cell::Flexible, 1}});
  // The remainder is 300 - 500 = -200, which has to become a height of 0 and not a negative one.
  crowded->set_OccupiedPixels(Rect(0, 0, 50, 300));
  EXPECT_FLOAT_EQ(Rects(*crowded)[1].height, 0);

  // A weight that is no number counts as none.
  GUILayouter* odd =
      Line(GUILayouterType::Horizontal, {{Cell::Flexible, std::nanf("")}, {Cell::Flexible, 1}});
  // A NaN added to the sum of weights would spread to both widths. Counted as zero beside a weight
  // of 1, it leaves the first cell nothing and gives the second all 300 pixels.
  odd->set_OccupiedPixels(Rect(0, 0, 300, 50));
  for (const Rect& r : Rects(*odd)) {
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.width));
  }
  EXPECT_FLOAT_EQ(Rects(*odd)[0].width, 0);
  EXPECT_FLOAT_EQ(Rects(*odd)[1].width, 300);
}

TEST_F(GUILayouterTest, RelativeCellsLeaveExactlyTheirShare) {
  // 0.25 of the virtual height (736) is 184 both when measuring and when placing, so the flexible
  // cell fills the rest of a 400-pixel column and nothing overlaps.
  GUILayouter* l = Line(GUILayouterType::Vertical, {{Cell::RelativeFixedSize, 0.25f}, {Cell::Flexible, 1}});
  // The share is taken from the screen and not from the 400 pixels given here: a quarter of the
  // column would be 100, not 184. The flexible cell gets 400 - 184 = 216 and starts where the
  // relative one ends.
  l->set_OccupiedPixels(Rect(0, 0, 120, 400));
  const std::vector<Rect> r = Rects(*l);
  ExpectRect(r[0], Rect(-60, 0, 120, 184), "relative");
  ExpectRect(r[1], Rect(-60, 184, 120, 216), "flexible");
}

// The screen table: a fixed menu, a body holding a column, a side panel of a fifth of the width.
// The column holds a header, a list and an ad sharing 2:1, and a footer of a tenth of the height.
TEST_F(GUILayouterTest, NestedLayoutInBothOrientations) {
  GUILayouter* root = nullptr;
  GUILayouter* column = nullptr;
  std::map<std::string, GUILayoutCell*> cells;
  Build("screen", [&](GameObject& go) {
    root = AddLayouter(go, GUILayouterType::Horizontal, true);
    cells["menu"] = AddCell(go, "menu", Cell::FixedSize, 200);
    cells["body"] = AddCell(go, "body", Cell::Flexible, 1, AnchorType::Bottom);
    GameObject* columnGo = GameObject::Create("column", cells["body"]->transform());
    column = AddLayouter(*columnGo, GUILayouterType::Vertical);
    // Listing the column as the body's handler is what links the two levels: the body passes its
    // own rectangle on, and the column shares that out among its cells.
    cells["body"]->layoutHandlerObjects = {columnGo};
    cells["header"] = AddCell(*columnGo, "header", Cell::FixedSize, 100);
    cells["list"] = AddCell(*columnGo, "list", Cell::Flexible, 2);
    cells["ad"] = AddCell(*columnGo, "ad", Cell::Flexible, 1);
    cells["footer"] = AddCell(*columnGo, "footer", Cell::RelativeFixedSize, 0.1f);
    cells["side"] = AddCell(go, "side", Cell::RelativeFixedSize, 0.2f);
  });
  Frame();  // a root lays itself out when it first runs

  // One row per cell, with the rectangle expected in each orientation. The remainder for flexible
  // cells comes out in whole pixels while a relative cell keeps its fraction: 1308 - 200 - 261 =
  // 847 for the body beside a side panel of 261.6. In the column 736 - 100 - 73 = 563 is split 2:1
  // into 375.3333 and 187.6667. Starting points drop their fraction as well, so the ad begins at
  // 475 and the footer at 662.
  struct Row {
    const char* cell;
    Rect landscape, portrait;
  };
  // 1920 x 1080 is 1308 x 736 virtual; 1080 x 1920 is 735 x 1308.
  const Row table[] = {
      {"menu", {0, -368, 200, 736}, {0, -654, 200, 1308}},
      {"body", {200, -368, 847, 736}, {200, -654, 388, 1308}},
      {"side", {1047, -368, 261.6f, 736}, {588, -654, 147, 1308}},
      {"header", {-423.5f, 0, 847, 100}, {-194, 0, 388, 100}},
      {"list", {-423.5f, 100, 847, 375.3333f}, {-194, 100, 388, 718.6667f}},
      {"ad", {-423.5f, 475, 847, 187.6667f}, {-194, 818, 388, 359.3333f}},
      {"footer", {-423.5f, 662, 847, 73.6f}, {-194, 1177, 388, 130.8f}},
  };
  // Asserted, not merely expected, because the next line dereferences the optional.
  ASSERT_TRUE(root->OccupiedPixels());
  ExpectRect(*root->OccupiedPixels(), Rect(0, 0, 1308, 736), "landscape screen");
  for (const Row& row : table) ExpectRect(cells[row.cell]->RecievedRect(), row.landscape, row.cell);
  // The body's centre, 200 + 847 / 2.
  EXPECT_FLOAT_EQ(cells["body"]->transform()->localPosition().x, 623.5f);
  EXPECT_EQ(column->transform()->localPosition(), engine::Vector3(0, -368, 0));  // the body's bottom

  // The same objects are laid out again, so this also shows that nothing from the landscape pass
  // lingers in the cells.
  engine::Screen::SetSize(1080, 1920);
  Frame();
  ExpectRect(*root->OccupiedPixels(), Rect(0, 0, 735, 1308), "portrait screen");
  for (const Row& row : table) ExpectRect(cells[row.cell]->RecievedRect(), row.portrait, row.cell);
  // The bottom anchor follows the body's new height: -1308 / 2 = -654.
  EXPECT_EQ(column->transform()->localPosition(), engine::Vector3(0, -654, 0));
}

TEST_F(GUILayouterTest, RootsForOneOrientationWaitForIt) {
  std::map<GUILayouterRotationType, GUILayouter*> roots;
  std::map<GUILayouterRotationType, CellProbe*> probes;
  for (auto rotation : {GUILayouterRotationType::Portrait, GUILayouterRotationType::Landscape}) {
    Build("root", [&](GameObject& go) {
      roots[rotation] = AddLayouter(go, GUILayouterType::Vertical, true, rotation);
      GUILayoutCell* cell = AddCell(go, "cell", Cell::Flexible, 1);
      probes[rotation] = cell->gameObject()->AddComponent<CellProbe>();
      // The cell lists its own object, where the probe sits, so the probe hears about that cell's
      // rectangle.
      cell->layoutHandlerObjects = {cell->gameObject()};
    });
  }
  Frame();
  GUILayouter* portrait = roots[GUILayouterRotationType::Portrait];
  GUILayouter* landscape = roots[GUILayouterRotationType::Landscape];
  // The test world starts in landscape, so the portrait root switches its own object off and its
  // cell is told nothing.
  EXPECT_FALSE(portrait->gameObject()->activeSelf());
  EXPECT_TRUE(landscape->gameObject()->activeSelf());
  // Exactly one notice: the first frame must not lay the root out twice.
  ASSERT_EQ(probes[GUILayouterRotationType::Landscape]->received.size(), 1u);
  EXPECT_TRUE(probes[GUILayouterRotationType::Portrait]->received.empty());
  ExpectRect(probes[GUILayouterRotationType::Landscape]->received[0].cellRect, Rect(-654, 0, 1308, 736),
             "landscape");

  engine::Screen::SetSize(1080, 1920);
  Frame();
  // The turn swaps the two. The portrait root has to hear of it although its object was inactive
  // until now.
  EXPECT_TRUE(portrait->gameObject()->activeSelf());
  EXPECT_FALSE(landscape->gameObject()->activeSelf());
  ASSERT_EQ(probes[GUILayouterRotationType::Portrait]->received.size(), 1u);
  const LayoutCellInfo& info = probes[GUILayouterRotationType::Portrait]->received[0];
  ExpectRect(info.cellRect, Rect(-367.5f, 0, 735, 1308), "portrait");
  EXPECT_EQ(info.type, GUILayouterType::Vertical);
  EXPECT_EQ(info.anchor, AnchorType::Center);
  EXPECT_FALSE(landscape->OccupiedPixels());  // forgotten until its orientation returns
}

TEST_F(GUILayouterTest, ResizedWindowIsLaidOutAgainAtTheEndOfTheFrame) {
  GUILayouter* root = nullptr;
  Build("root", [&](GameObject& go) {
    root = AddLayouter(go, GUILayouterType::Horizontal, true);
    AddCell(go, "cell", Cell::Flexible, 1);
  });
  Frame();
  EXPECT_FLOAT_EQ(root->Cells()[0]->RecievedRect().width, 1308);
  engine::Screen::SetSize(2960, 1440);  // wider: 1512 x 736
  // The old rectangle is dropped as soon as the size changes, before any frame runs. Until the
  // next frame the optional is empty, and code reading it has to allow for that.
  EXPECT_FALSE(root->OccupiedPixels());
  Frame();
  ASSERT_TRUE(root->OccupiedPixels());
  EXPECT_FLOAT_EQ(root->Cells()[0]->RecievedRect().width, 1512);

  // A removed root no longer listens.
  engine::Object::Destroy(root->gameObject());
  Frame();
  engine::Screen::SetSize(1280, 720);
  Frame();
}

TEST_F(GUILayouterTest, CellsReportListedObjectsWithoutHandlers) {
  // Capture starts before Build, because the warning is logged while the layout is being built.
  engine::LogCapture log;
  GUILayoutCell* cell = nullptr;
  CellProbe* probe = nullptr;
  // It has no handler component, so the search during the build of the second layout already fails
  // once, before the object is destroyed.
  GameObject* gone = GameObject::Create("gone");
  Build("layout", [&](GameObject& go) {
    AddLayouter(go, GUILayouterType::Horizontal);
    cell = AddCell(go, "cell", Cell::Flexible, 1);
    GameObject* plain = GameObject::Create("plain", cell->transform());
    GameObject* target = GameObject::Create("target", cell->transform());
    probe = target->AddComponent<CellProbe>();
    // One listed object without a handler is enough for the warning and the changed name, even
    // though the other one does supply a handler.
    cell->layoutHandlerObjects = {plain, target, target};
  });
  EXPECT_EQ(cell->HandlerCount(), 1);  // the same handler is taken once
  EXPECT_EQ(cell->name(), "cell(NOT_FOUND_HANDLERS)");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "no handlers found in GUILayoutCell references, sceneObject name = cell"));

  // A cell whose only listed object is gone searches again on each rectangle, marking each search.
  GUILayoutCell* lonely = nullptr;
  Build("layout2", [&](GameObject& go) {
    AddLayouter(go, GUILayouterType::Horizontal);
    lonely = AddCell(go, "lonely", Cell::Flexible, 1);
    lonely->layoutHandlerObjects = {gone};
  });
  engine::Object::DestroyImmediate(gone);
  // The second search. Each failed one appends its mark to the name, hence two marks here.
  lonely->Reposition(GUILayouterType::Horizontal, Rect(0, 0, 10, 10));
  EXPECT_EQ(lonely->name(), "lonely(NOT_FOUND_HANDLERS)(NOT_FOUND_HANDLERS)");

  cell->Reposition(GUILayouterType::Vertical, Rect(0, 20, 30, 40));
  ASSERT_EQ(probe->received.size(), 1u);
  EXPECT_EQ(probe->received[0].type, GUILayouterType::Vertical);
  // The cell is placed at the middle of its rectangle along the axis: 20 + 40 / 2.
  EXPECT_FLOAT_EQ(cell->transform()->localPosition().y, 40);
  EXPECT_EQ(cell->name(), "cell(NOT_FOUND_HANDLERS)");  // its handler was known: no new search
}

TEST_F(GUILayouterTest, ToolkitBoxesFillTheirCells) {
  engine::vorlSlicedSprite* panel = nullptr;
  engine::vorlUIMask* mask = nullptr;
  GUILayouter* l = nullptr;
  Build("layout", [&](GameObject& go) {
    l = AddLayouter(go, GUILayouterType::Horizontal);
    GUILayoutCell* a = AddCell(go, "a", Cell::FixedSize, 120, AnchorType::Top);
    GameObject* panelGo = GameObject::Create("panel", a->transform());
    panel = panelGo->AddComponent<engine::vorlSlicedSprite>();
    // The listed object carries a sprite and no probe or layouter, so here the cell has to size a
    // toolkit component.
    a->layoutHandlerObjects = {panelGo};
    GUILayoutCell* b = AddCell(go, "b", Cell::Flexible, 1, AnchorType::Left);
    GameObject* maskGo = GameObject::Create("mask", b->transform());
    mask = maskGo->AddComponent<engine::vorlUIMask>();
    b->layoutHandlerObjects = {maskGo};
  });
  l->set_OccupiedPixels(Rect(0, 0, 400, 90));
  // The fixed cell is 120 wide and the flexible one gets 400 - 120 = 280. Both take the full
  // height of 90.
  EXPECT_EQ(panel->dimensions(), Vector2(120, 90));
  EXPECT_EQ(panel->anchor, engine::vorlBaseSprite::Anchor::UpperCenter);
  // The anchor is applied twice over: the sprite hangs from its upper centre, and its object moves
  // to the cell's top edge at 90 / 2. With just one of the two the box would stick out of the cell
  // by half its height.
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 45);
  EXPECT_EQ(mask->size(), Vector2(280, 90));
  EXPECT_EQ(mask->anchor(), engine::vorlBaseSprite::Anchor::MiddleLeft);
  // The same on the other axis: the left edge of a 280-wide cell is at -140 from its centre.
  EXPECT_FLOAT_EQ(mask->transform()->localPosition().x, -140);
}

}  // namespace
