/*
 * Follows label text from its source string to the drawn quads. Colour markup is turned into
 * inline commands, which are taken out of the text and kept by character index; localisation,
 * number formatting and fitting then work on text whose colours must stay on their characters.
 * Setters mostly queue a label with vorlUpdateManager, so tests that look at the mesh step the
 * world first, while tests of the text alone read FormattedText() at once. A character takes four
 * vertices, which is why the checks index the mesh in steps of four.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlCamera.h"
#include "engine/render/vorl/vorlTextMesh.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlColoredText.h"
#include "foundation/render/vorlTextGeomGen.h"
#include "foundation/render/vorlTextMesh.h"
#include "foundation/render/vorlUpdateManager.h"
#include "foundation/tween/TweenColor.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;
using Mode = vorlTextMeshData::LineBreakMode;
using Anchor = vorlTextMeshData::TextAnchor;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};

// The text without its colour commands, as UTF-8, so it can be compared with literals.
std::string Clean(const vorlColoredText& t) { return t.Utf8(); }

// The top colour each character is drawn with.
std::vector<Color32> TopColors(const vorlColoredText& t) {
  // Asks for the style in force at each index, so a colour that slipped by one character shows up.
  std::vector<Color32> out;
  for (int i = 0; i < t.Length(); ++i) out.push_back(t.StylerAt(i).meshTopColor);
  return out;
}

// The rectangle the drawn (non-degenerate) quads cover, in the label's local units.
struct Box {
  // The bounds start inverted so that the first vertex replaces them. Without drawn quads the
  // width stays negative, so quads should be checked as well.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  int quads = 0;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};

// Finds the bounds of the quads that are really drawn. Vertex buffers do not shrink with the text,
// and an unused slot has its four corners on one point; counting those would stretch the box and
// raise the quad count.
Box MeshBox(vorlTextMesh* label) {
  Box b;
  const auto& v = label->MeshVertices();
  for (size_t q = 0; q + 3 < v.size(); q += 4) {
    if (v[q] == v[q + 1] && v[q] == v[q + 2] && v[q] == v[q + 3]) continue;
    ++b.quads;
    for (size_t k = q; k < q + 4; ++k) {
      b.left = std::min(b.left, v[k].x);
      b.right = std::max(b.right, v[k].x);
      b.bottom = std::min(b.bottom, v[k].y);
      b.top = std::max(b.top, v[k].y);
    }
  }
  return b;
}

// Counts line breaks, so an empty text is one line.
int LineCount(const vorlColoredText& t) {
  return 1 + static_cast<int>(std::count(t.text.begin(), t.text.end(), U'\n'));
}

class TextMeshTest : public testing_support::WorldTest {
 protected:
  // The label is anchored at the upper left, unlike a newly created one, so its text runs right
  // and down from the origin: x from 0 upwards, y from 0 downwards. The mesh is not built here, as
  // the setters just queue it.
  vorlTextMesh* Label(const std::string& text, const std::string& name = "label") {
    auto* label = GameObject::Create(name)->AddComponent<vorlTextMesh>();
    label->set_anchor(Anchor::UpperLeft);
    label->set_text(text);
    return label;
  }
  // One frame of the world, in which the update manager builds the queued labels.
  void Commit() { engine.Step(kFrame); }
  float LineHeight() { return vorlTextMesh::GameFont()->lineHeight * vorlTextMesh::kDefaultScale; }
};

// --- colour markup and inline commands --------------------------------------------------------

TEST(vorlColoredTextTest, MarkupBecomesInlineCommandsAndMalformedMarkupStaysText) {
  struct Case {
    const char* source;
    const char* shown;
    std::vector<std::pair<int, Color32>> commands;  // index, top colour
  };
  // Indexes count shown characters, not source characters: after "Get " red starts at 4, and the
  // closing tag returns to white at 7. Once some markup is read, a command for the default colour
  // stands at 0 unless markup sets that index itself. Rows that stay as written have no commands.
  // The flt kind cuts off the fraction: 0.5 * 255 = 127.5 gives 127.
  const Case cases[] = {
      {"Get <color=hex(FF;00;00)>100</color> coins", "Get 100 coins", {{0, kWhite}, {4, kRed}, {7, kWhite}}},
      {"<color=rgb(0;128;255)>sky", "sky", {{0, {0, 128, 255, 255}}}},
      {"<color=flt(1;0.5;0)>sun", "sun", {{0, {255, 127, 0, 255}}}},
      {"<color=hex(aa;BB;0c)>mix", "mix", {{0, {0xAA, 0xBB, 0x0C, 255}}}},
      // An unknown kind leaves no trace: the colour before it goes on.
      {"ab<color=hsv(1;1;1)>cd", "abcd", {{0, kWhite}}},
      // Not markup, or markup that cannot be read: shown as written.
      {"a < b > c", "a < b > c", {}},
      {"<b>bold</b>", "<b>bold</b>", {}},
      {"1 <2> 3", "1 <2> 3", {}},
      {"x<color=rgb(255;0;0)", "x<color=rgb(255;0;0)", {}},
      {"<color=rgb(300;0;0)>y", "<color=rgb(300;0;0)>y", {}},
      {"<color=rgb(1;2)>y", "<color=rgb(1;2)>y", {}},
      {"<color=hex(F;00;00)>y", "<color=hex(F;00;00)>y", {}},
      {"<color=flt(2;0;0)>y", "<color=flt(2;0;0)>y", {}},
      {"<color=rgb(255;0;0>y", "<color=rgb(255;0;0>y", {}},
      {"<<color=rgb(0;255;0)>go>", "<go>", {{0, kWhite}, {1, kGreen}}},
  };
  for (const Case& c : cases) {
    const vorlColoredText t(c.source, Color::white());
    EXPECT_EQ(Clean(t), c.shown) << c.source;
    // Comparing the counts first catches extra commands, which the loop over the expected ones
    // would miss.
    ASSERT_EQ(t.commandSet.size(), c.commands.size()) << c.source;
    for (const auto& [index, colour] : c.commands) {
      ASSERT_TRUE(t.commandSet.contains(index)) << c.source << " @" << index;
      const auto* set = std::get_if<vorlColoredText::SetColorCommand>(&t.commandSet.at(index));
      ASSERT_NE(set, nullptr) << c.source;
      // Markup sets a solid colour, so top and bottom must agree.
      EXPECT_EQ(set->topColor, colour) << c.source << " @" << index;
      EXPECT_EQ(set->bottomColor, colour) << c.source << " @" << index;
    }
  }
}

// Rounding comes before the conversion to a byte: 0.996 becomes 1.00 and gives FF, 0.004 becomes 0
// and gives 00. The alpha passed in is not used, as 0.3 still ends in FF.
TEST(vorlColoredTextTest, TheDefaultCommandRoundsEachChannelToTwoDecimals) {
  EXPECT_EQ(vorlColoredText::DefaultColorCommand(Color::white()), "^CFFFFFFFF");
  EXPECT_EQ(vorlColoredText::DefaultColorCommand(Color(0.5f, 0.25f, 0, 0.3f)), "^C7F3F00FF");
  EXPECT_EQ(vorlColoredText::DefaultColorCommand(Color(0.996f, 0.004f, 1, 1)), "^CFF00FFFF");
  // Text without markup comes back unchanged, with no default command in front. A lone closing tag
  // does count as markup and restores the default colour.
  EXPECT_EQ(vorlColoredText::Colorize("plain", Color::white()), "plain");
  EXPECT_EQ(vorlColoredText::Colorize("a</color>b", Color::black()), "^C000000FFa^C000000FFb");
}

TEST(vorlColoredTextTest, InlineCommandsAreTakenOutOfTheText) {
  using Set = vorlColoredText::SetColorCommand;
  const Color32 e = vorlColoredText::ErrorColor;
  struct Case {
    const char* source;
    const char* shown;
    int at;  // where the one command lands, or -1 for none
    vorlColoredText::ColorCommand command;
  };
  // A doubled caret is a literal one, and a caret before an unknown letter or at the end is
  // dropped. Lower case takes one hex digit per channel, so F00F is red at full alpha, and upper
  // case takes two. The g forms hold a top and a bottom colour, and a digit selects a texture
  // coordinate. Bad or missing digits are still taken out of the text and give ErrorColor.
  const Case cases[] = {
      {"a^^b", "a^b", -1, Set{}},
      {"ab^", "ab", -1, Set{}},
      {"^xy", "xy", -1, Set{}},
      {"a^cF00Fb", "ab", 1, Set{kRed, kRed}},
      {"^CFF000080b", "b", 0, Set{{255, 0, 0, 128}, {255, 0, 0, 128}}},
      {"^gF00FFFFFb", "b", 0, Set{kRed, kWhite}},
      {"^G00FF00FF0000FFFFb", "b", 0, Set{kGreen, {0, 0, 255, 255}}},
      {"a^3b", "ab", 1, vorlColoredText::SetTexUCommand{3}},
      {"^cZZZZab", "ab", 0, Set{e, e}},
      {"ab^CFF", "ab", 2, Set{e, e}},
  };
  for (const Case& c : cases) {
    const vorlColoredText t = vorlColoredText::RemoveColorCommands(engine::vorlDecodeUtf8(c.source));
    EXPECT_EQ(Clean(t), c.shown) << c.source;
    if (c.at < 0) {
      EXPECT_TRUE(t.commandSet.empty()) << c.source;
      // Rows without a command stop here, since at() below would throw for an index that is not
      // there.
      continue;
    }
    ASSERT_EQ(t.commandSet.size(), 1u) << c.source;
    ASSERT_TRUE(t.commandSet.contains(c.at)) << c.source;
    EXPECT_EQ(t.commandSet.at(c.at), c.command) << c.source;
  }
}

// --- numbers ------------------------------------------------------------------------------------

TEST_F(TextMeshTest, NumbersAreGroupedAndShortened) {
  struct Case {
    const char* text;
    bool shortNumbers, noGrouping;
    const char* shown;
  };
  // Digits are grouped in threes from the right and a fraction is left alone. Shortening keeps at
  // most one decimal, so 1234567 becomes 1.2M while 2000000 becomes 2M. Grouping also applies to
  // the shortened number: 1234567890 has 1234 millions and shows 1 234M.
  const Case cases[] = {
      {"1234", false, false, "1 234"},
      {"123", false, false, "123"},
      {"12345.678", false, false, "12 345.678"},
      {"abc1234", false, false, "abc1 234"},
      {"1234567", false, false, "1 234 567"},
      {"1234", false, true, "1234"},
      {"999", true, false, "999"},
      {"1000", true, false, "1k"},
      {"1500", true, false, "1.5k"},
      {"150000", true, false, "150k"},
      {"2000000", true, false, "2M"},
      {"2500000", true, false, "2.5M"},
      {"1234567", true, false, "1.2M"},
      {"1234567890", true, false, "1 234M"},
      {"Счёт: 25000", true, false, "Счёт: 25k"},
  };
  // One label serves all rows, so a format left over from the row before would show up as well.
  auto* label = Label("");
  for (const Case& c : cases) {
    label->set_UseShortNumbers(c.shortNumbers);
    label->set_DisableNumberGrouping(c.noGrouping);
    label->set_text(c.text);
    EXPECT_EQ(Clean(label->FormattedText()), c.shown) << c.text;
  }
}

TEST_F(TextMeshTest, ColoursStayOnTheirCharactersThroughShortNumbersAndGrouping) {
  struct Case {
    const char* text;
    bool shortNumbers;
    const char* shown;
    std::vector<Color32> colours;
  };
  const Color32 r = kRed, g = kGreen, w = kWhite;
  // Inserted characters take the colour of what precedes them: in 12.3k the point is red like the
  // 2, and the k is green like the 3. The same holds for grouping spaces, so 1 234 567 has six red
  // characters, two of them spaces.
  const Case cases[] = {
      {"^CFF0000FF12^C00FF00FF345", true, "12.3k", {r, r, r, g, g}},
      {"^CFF0000FF1^C00FF00FF234567", true, "1.2M", {r, r, g, g}},
      // A colour that began on a dropped digit goes to the suffix; later text keeps its own.
      {"1234^CFF0000FF5678 ^C00FF00FFok", true, "12.3M ok", {w, w, w, w, r, r, g, g}},
      {"^CFF0000FF1234^C00FF00FF567", false, "1 234 567", {r, r, r, r, r, r, g, g, g}},
      {"<color=hex(FF;00;00)>1000</color> coins", true, "1k coins", {r, r, w, w, w, w, w, w}},
  };
  auto* label = Label("");
  for (const Case& c : cases) {
    label->set_UseShortNumbers(c.shortNumbers);
    label->set_text(c.text);
    const vorlColoredText& t = label->FormattedText();
    EXPECT_EQ(Clean(t), c.shown) << c.text;
    EXPECT_EQ(TopColors(t), c.colours) << c.text;
  }
}

// --- localisation -------------------------------------------------------------------------------

TEST_F(TextMeshTest, KeysAreShownInTheCurrentLanguageAndUnknownKeysAsWritten) {
  auto* label = Label("ui.result.flag.record");
  EXPECT_EQ(Clean(label->FormattedText()), "ui.result.flag.record");  // no table yet
  {
    // The table exists within this block, so the check above ran with none present.
    LocalisationManager table;
    // A line holds a key and its text, parted by a comma; %tag_line% stands for a line break.
    table.keysFile = "ui.result.flag.record,Новый рекорд!\nui.two,One%tag_line%Two\n";
    // The label already holds the record key, and setting an unchanged text does not make it
    // rebuild. Going through another key first makes the later return to it a real change.
    label->set_text("ui.two");
    EXPECT_EQ(Clean(label->FormattedText()), "One\nTwo");
    label->set_text("ui.result.flag.record");
    EXPECT_EQ(Clean(label->FormattedText()), "Новый рекорд!");
    label->set_text("ui.no.such.key");
    EXPECT_EQ(Clean(label->FormattedText()), "ui.no.such.key");
  }
}

// --- fitting ------------------------------------------------------------------------------------

TEST_F(TextMeshTest, EachBreakModeFitsTheTextToItsBox) {
  const std::string text = "Throw the axe at the big viking";
  const float maxLength = 240;
  // The probe has no limits, so it gives the natural width that the rows are measured against.
  auto* probe = Label(text);
  const float naturalWidth =
      vorlTextGeomGen::GetMeshDimensionsForString(probe->Data(), probe->FormattedText().text).x;
  // The text has to be more than twice as wide as the box; otherwise the three lines and the
  // overflow expected below would not follow.
  ASSERT_GT(naturalWidth, 2 * maxLength);
  // Glyph outlines may reach past the pen by their own width.
  const float outline = 3;
  struct Case {
    Mode mode;
    int lines;
    bool fits;  // the drawn glyphs lie inside the box
    const char* ending;
  };
  const Case cases[] = {
      {Mode::ScaleDown, 1, true, "viking"},
      {Mode::LineBreak, 3, true, "viking"},
      {Mode::ThreeDots, 1, true, "..."},
      {Mode::DoNothing, 1, false, "viking"},
  };
  for (const Case& c : cases) {
    // A new label per row, so that no scale or cached text carries over from another mode.
    auto* label = Label(text);
    label->set_MaxTextLength(maxLength);
    label->set_BreakMode(c.mode);
    Commit();
    const vorlColoredText& t = label->FormattedText();
    const Box box = MeshBox(label);
    const float scale = label->Data().lineBreakScale.x;
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(LineCount(t), c.lines) << Clean(t);
    EXPECT_TRUE(Clean(t).ends_with(c.ending)) << Clean(t);
    // The comparison is with the expected flag, so the DoNothing row passes when the text does
    // stick out.
    EXPECT_EQ(box.right <= maxLength + outline && box.left >= -outline, c.fits)
        << box.left << ".." << box.right;
    EXPECT_LE(box.top, 0.0f);
    // The box is as tall as the lines it holds.
    EXPECT_GE(box.bottom, -c.lines * LineHeight() * scale - 1);
    // The lowest glyph must reach into the last line: with three lines it lies more than 2.5 line
    // heights below the origin.
    EXPECT_LT(box.bottom, -(c.lines - 0.5f) * LineHeight() * scale);
    // Only ScaleDown changes the scale, by just the ratio that makes the natural width fit; the
    // other modes leave it at 1.
    EXPECT_NEAR(scale, c.mode == Mode::ScaleDown ? maxLength / naturalWidth : 1.0f, 1e-5f);
    if (c.mode == Mode::DoNothing) {
      EXPECT_GT(box.width(), maxLength * 2);
    }
  }
}

TEST_F(TextMeshTest, LineBreaksFallAtSpacesOnly) {
  // Limits are given as the width of a sample string, so the rows hold whatever the font's metrics
  // are.
  auto width = [&](const char* s) {
    auto* probe = Label(s);
    return vorlTextGeomGen::GetMeshDimensionsForString(probe->Data(), probe->FormattedText().text).x;
  };
  struct Case {
    const char* text;
    float maxLength;
    const char* shown;
  };
  // The break replaces the space it falls on. A word wider than the limit is not split but gets a
  // line to itself and sticks out. Grouping spaces are no break places: 12 345 stays whole
  // although the limit ends after "12 3".
  const Case cases[] = {
      {"aa bb cc", width("aa bb "), "aa bb\ncc"},
      {"unbreakable", width("unbr"), "unbreakable"},
      {"a unbreakable b", width("a unb"), "a\nunbreakable\nb"},
      {"12345 12345", width("12 3"), "12 345\n12 345"},
  };
  for (const Case& c : cases) {
    auto* label = Label(c.text);
    label->set_BreakMode(Mode::LineBreak);
    label->set_MaxTextLength(c.maxLength);
    EXPECT_EQ(Clean(label->FormattedText()), c.shown) << c.text;
  }
}

TEST_F(TextMeshTest, ScaleDownThreeDotsAndScaleInCell) {
  auto* label = Label("Score");
  const float w = vorlTextGeomGen::GetMeshDimensionsForString(label->Data(), label->FormattedText().text).x;
  label->set_MaxTextLength(w / 2);
  // Called for its side effect: formatting the text is what works out lineBreakScale.
  label->FormattedText();
  EXPECT_FLOAT_EQ(label->Data().lineBreakScale.x, 0.5f);
  // The limit itself still counts as fitting, so the scale returns to 1 instead of keeping 0.5.
  label->set_MaxTextLength(w);  // fits exactly
  label->FormattedText();
  EXPECT_FLOAT_EQ(label->Data().lineBreakScale.x, 1.0f);

  label->set_BreakMode(Mode::ThreeDots);
  label->set_MaxTextLength(1);  // nothing fits: the dots stay
  EXPECT_EQ(Clean(label->FormattedText()), "...");

  // A short text in a big cell grows to the smaller of the two ratios.
  label->set_BreakMode(Mode::ScaleDown);
  label->set_text("Hi");
  const float hiWidth = vorlTextGeomGen::GetMeshDimensionsForString(label->Data(), U"Hi").x;
  // The cell is 4 times as wide as the text and 2 times as high as a line, so the scale is 2;
  // taking 4 would overflow the height.
  label->set_MaxTextLength(hiWidth * 4);
  label->set_MaxTextHeight(LineHeight() * 2);
  label->set_ShouldScaleInCellSize(true);
  label->FormattedText();
  EXPECT_FLOAT_EQ(label->Data().lineBreakScale.x, 2.0f);
}

// --- creation, queued commits, fonts ----------------------------------------------------------

TEST_F(TextMeshTest, CreationForcesTheGameFontAndScale) {
  struct Case {
    const char* name;
    float scale;
  };
  // The object's name decides the scale: the two value labels get 70 and the plain one 50. The
  // name must therefore be set before the component is added.
  for (const Case& c : {Case{"label", 50}, Case{"AngleLabelValue", 70}, Case{"StrengthLabelValue", 70}}) {
    auto* label = GameObject::Create(c.name)->AddComponent<vorlTextMesh>();
    EXPECT_EQ(label->scale(), (Vector3{c.scale, c.scale, c.scale})) << c.name;
    ASSERT_NE(label->font(), nullptr);
    EXPECT_EQ(label->font(), vorlTextMesh::GameFont());
    EXPECT_EQ(label->CurrentMaterial(), label->font()->material);
    // This is the anchor of an untouched label; the Label helper replaces it.
    EXPECT_EQ(label->anchor(), Anchor::LowerLeft);
  }
}

TEST_F(TextMeshTest, ABurstOfSettersQueuesOneCommitAndAnUnchangedTextNone) {
  auto* label = Label("first");
  label->set_text("second");
  label->set_color(Color::red());
  label->set_MaxTextLength(500);
  vorlUpdateManager* manager = vorlUpdateManager::Instance();
  // The helper and the three setters changed the label several times, yet it stands in the queue
  // once.
  EXPECT_EQ(manager->QueuedCount(), 1);
  EXPECT_TRUE(label->MeshVertices().empty());  // nothing built before the manager runs
  Commit();
  EXPECT_EQ(manager->QueuedCount(), 0);
  // One quad for each letter of "second".
  EXPECT_EQ(MeshBox(label).quads, 6);
  EXPECT_EQ(label->MeshColors32()[0], kRed);

  // The label already shows this text, so it must not enter the queue again.
  label->set_text("second");
  EXPECT_FALSE(label->IsQueued());
  EXPECT_EQ(manager->QueuedCount(), 0);

  // A colour change keeps the formatted text.
  const vorlColoredText* before = &label->FormattedText();
  // The text is copied because the pointer refers to what the label holds, which a rebuild could
  // replace.
  const std::u32string beforeText = before->text;
  label->set_color(Color::green());
  // The formatted text survives in the cache, so a change of colour costs no new formatting or
  // fitting.
  EXPECT_TRUE(label->Data().formattedTextCache.has_value());
  Commit();
  EXPECT_EQ(label->MeshColors32()[0], kGreen);
  EXPECT_EQ(label->FormattedText().text, beforeText);

  // Destroyed while queued: skipped.
  label->set_text("third");
  // The label is gone before the manager runs, so the queue must cope with an entry whose object
  // no longer exists and still end up empty.
  engine::Object::DestroyImmediate(label->gameObject());
  Commit();
  EXPECT_EQ(manager->QueuedCount(), 0);
}

TEST_F(TextMeshTest, BuffersGrowToThePrewarmedCountAndNeverShrink) {
  auto* label = Label("abc");
  // Room for 10 characters means 10 * 4 = 40 vertices and 10 * 6 = 60 indices, although three
  // quads are drawn.
  label->set_prewarmedCharactersCount(10);
  Commit();
  EXPECT_EQ(label->currentNumberOfCharacters(), 10);
  EXPECT_EQ(label->MeshVertices().size(), 40u);
  EXPECT_EQ(label->MeshTriangles().size(), 60u);
  EXPECT_EQ(MeshBox(label).quads, 3);
  label->set_text("a longer text here");
  Commit();
  // The text has 18 characters, more than the prewarmed 10, so the buffers grow to its length.
  EXPECT_EQ(label->currentNumberOfCharacters(), 18);
  label->set_text("ab");
  Commit();
  EXPECT_EQ(label->currentNumberOfCharacters(), 18);
  EXPECT_EQ(MeshBox(label).quads, 2);
  // The last letter is that of the text, not the last buffer slot: b in "ab" is quad 1, vertices 4
  // to 7, out of 18 slots.
  const auto last = label->LastLetterVertices();
  const auto& v = label->MeshVertices();
  EXPECT_EQ(last[0], v[4]);
  EXPECT_EQ(last[3], v[7]);
}

TEST_F(TextMeshTest, MarkupColoursReachTheMeshTintedByTheLabelColour) {
  auto* label = Label("A<color=hex(FF;00;00)>B</color>C");
  // The second colour is set while the gradient is off and must not show until it is switched on
  // below.
  label->set_color2(Color(0, 0, 1, 1));
  Commit();
  auto c = label->MeshColors32();
  // Three characters need twelve colours; the indexes 0, 4 and 8 below are the first vertices of
  // A, B and C.
  ASSERT_GE(c.size(), 12u);
  EXPECT_EQ(c[0], kWhite);
  EXPECT_EQ(c[4], kRed);
  EXPECT_EQ(c[8], kWhite);
  label->set_useGradient(true);  // bottom vertices take the second colour
  Commit();
  c = label->MeshColors32();
  // Colours multiply per channel: the bottom of B is red times blue, which is black, and the
  // bottom of C is white times blue, which is blue.
  EXPECT_EQ(c[4], kRed);
  EXPECT_EQ(c[6], (Color32{0, 0, 0, 255}));
  EXPECT_EQ(c[10], (Color32{0, 0, 255, 255}));
}

TEST_F(TextMeshTest, AColourTweenTintsTheLabel) {
  auto* label = Label("fade");
  auto* tween = label->gameObject()->AddComponent<TweenColor>();
  // The tween writes straight through to the label and reads its value back from there.
  tween->set_CurrentColor(Color(1, 0, 0, 0.5f));
  EXPECT_EQ(label->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(tween->CurrentColor(), label->color());
  Commit();
  // Alpha 0.5 becomes 128 here, rounded up from 127.5, whereas flt markup turns 0.5 into 127.
  EXPECT_EQ(label->MeshColors32()[0], (Color32{255, 0, 0, 128}));
}

TEST_F(TextMeshTest, AnchorsPlaceTheTextAroundItsOrigin) {
  auto* label = Label("Mid");
  struct Case {
    Anchor anchor;
    float centreX, centreY;  // of the drawn box, in widths and line heights
  };
  // With the upper left at the origin the centre lies half a width to the right and half a line
  // down; LowerRight is the mirror image, and MiddleCenter puts it on the origin.
  for (const Case& c : {Case{Anchor::UpperLeft, 0.5f, -0.5f}, Case{Anchor::MiddleCenter, 0, 0},
                        Case{Anchor::LowerRight, -0.5f, 0.5f}}) {
    label->set_anchor(c.anchor);
    Commit();
    const Box b = MeshBox(label);
    const float width = vorlTextGeomGen::GetMeshDimensionsForString(label->Data(), U"Mid").x;
    // Tolerances are needed because glyph outlines do not fill the advance width or the line
    // height exactly.
    EXPECT_NEAR((b.left + b.right) / 2, c.centreX * width, 6) << static_cast<int>(c.anchor);
    EXPECT_NEAR((b.top + b.bottom) / 2, c.centreY * LineHeight(), LineHeight() / 4)
        << static_cast<int>(c.anchor);
  }
}

TEST_F(TextMeshTest, KerningSnappingAndEstimatedBounds) {
  auto* label = Label("AV");
  const float plain = vorlTextGeomGen::GetMeshDimensionsForString(label->Data(), U"AV").x;
  label->set_kerning(true);
  const float kerned = vorlTextGeomGen::GetMeshDimensionsForString(label->Data(), U"AV").x;
  const auto& font = *label->font();
  // The pair's kerning comes in font units, so it is multiplied by the label's scale. It is
  // negative for AV, which brings the letters closer together.
  EXPECT_FLOAT_EQ(kerned - plain, font.GetKerning('A', 'V') * vorlTextMesh::kDefaultScale);
  EXPECT_LT(kerned, plain);

  // Upper left: the box hangs below and to the right of the origin.
  engine::Bounds bounds = label->CurrentMeshBounds();
  // The size comes from the text's measured width and one line height, not from the mesh, which
  // has not been built yet.
  EXPECT_EQ(bounds.size(), (Vector3{kerned, LineHeight(), 0}));
  EXPECT_EQ(bounds.center, (Vector3{kerned / 2, -LineHeight() / 2, 0}));
  label->set_anchor(Anchor::LowerRight);
  bounds = label->CurrentMeshBounds();
  EXPECT_EQ(bounds.center, (Vector3{-kerned / 2, LineHeight() / 2, 0}));
  label->set_anchor(Anchor::UpperLeft);

  // With snapping on, every drawn vertex lands on a whole pixel of the parent's space.
  GameObject* parent = GameObject::Create("parent");
  // The fractional offset means that vertices with whole local coordinates would miss the pixel
  // grid; snapping has to take the parent into account.
  parent->transform()->set_localPosition({10.25f, 3.5f, 0});
  label->transform()->SetParent(parent->transform(), false);
  label->set_scale({37, 37, 37});  // glyph corners fall between pixels
  // Snapping works only while this flag is false.
  label->isRoundShiftDisabled = false;
  Commit();
  Commit();  // the first frame's update sees the move and asks for a rebuild
  for (const Vector3& v : label->MeshVertices()) {
    const Vector3 world = label->transform()->TransformPoint(v);
    EXPECT_FLOAT_EQ(world.x, std::round(world.x));
    EXPECT_FLOAT_EQ(world.y, std::round(world.y));
  }
}

TEST_F(TextMeshTest, PackedAndPremultipliedFonts) {
  // The channel numbers say where a glyph is stored in a packed texture: 2 is green and 8 is
  // alpha.
  const char* kFont =
      "common lineHeight=10 base=8 scaleW=16 scaleH=16 packed=1\n"
      "char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 chnl=2\n"
      "char id=66 x=4 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 chnl=8\n";
  auto packed = engine::vorlFontData::LoadBMFont(kFont, engine::Texture::Create(16, 16));
  ASSERT_NE(packed, nullptr);
  auto* label = Label("AB");
  label->set_font(packed);
  label->set_color(Color(1, 0, 0, 1));  // a packed font ignores the tint
  Commit();
  auto c = label->MeshColors32();
  // For a packed font the vertex colour selects the channel: A gets green alone and B alpha alone.
  EXPECT_EQ(c[0], (Color32{0, 255, 0, 0}));
  EXPECT_EQ(c[7], (Color32{0, 0, 0, 255}));

  auto premultiplied = engine::vorlFontData::LoadBMFont(kFont, engine::Texture::Create(16, 16));
  // The description says packed=1, so the flag is cleared by hand to get the tinted path.
  premultiplied->isPacked = false;
  premultiplied->premultipliedAlpha = true;
  label->set_font(premultiplied);
  label->set_color(Color(1, 1, 1, 0.5f));
  Commit();
  c = label->MeshColors32();
  // With premultiplied alpha the colour channels are scaled too: white at alpha 0.5 gives 128 in
  // all four.
  EXPECT_EQ(c[0], (Color32{128, 128, 128, 128}));
}

TEST_F(TextMeshTest, PixelPerfectScaleOnTheGuiCameraIsTheLabelsScale) {
  engine::Screen::SetSize(1308, 736);
  auto* camGo = GameObject::Create("GUICamera");
  camGo->set_layer(8);
  auto* cam = camGo->AddComponent<engine::Camera>();
  // The mask holds the single layer 8, the layer the label is put on below, so this camera is the
  // one that sees it.
  cam->cullingMask = 1 << 8;
  auto* gui = camGo->AddComponent<engine::vorlCamera>();
  gui->pixelsPerMeter = 1;
  gui->UpdateCameraMatrix();
  auto* label = Label("x");
  label->gameObject()->set_layer(8);
  label->set_scale({-3, 3, 3});
  label->MakePixelPerfect();
  // The size is replaced by 50, but the sign of x is kept, so a mirrored label stays mirrored.
  EXPECT_EQ(label->scale(), (Vector3{-50, 50, 50}));
}

TEST_F(TextMeshTest, AMissingGlyphDrawsTheFallbackAndIsLoggedOnce) {
  // The record of reported glyphs outlives a label, so an earlier test could otherwise have used
  // up the warning.
  vorlTextGeomGen::ResetMissingGlyphLog();
  engine::LogCapture log;
  auto* label = Label("a\u2603b");
  // With this label the missing character occurs three times in two labels, and one warning is
  // still expected.
  Label("\u2603\u2603");
  Commit();
  const auto& font = *label->font();
  ASSERT_NE(font.GetChar(0xFFFD), nullptr);
  EXPECT_EQ(MeshBox(label).quads, 3);
  // Vertex 4 starts the second quad, the missing character, which must use the texture area of the
  // U+FFFD glyph.
  EXPECT_EQ(label->MeshUV()[4].x, font.GetChar(0xFFFD)->uv0.x);
  size_t warnings = 0;
  for (const auto& e : log.entries())
    if (e.text.find("U+2603") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1u);
}

TEST_F(TextMeshTest, WithoutAFontNothingIsBuiltUntilOneIsSet) {
  auto* label = Label("text");
  label->set_font(nullptr);
  Commit();
  // A commit without a font reports failure and leaves the mesh empty.
  EXPECT_FALSE(label->DoNotUse__CommitInternal());
  EXPECT_TRUE(label->MeshVertices().empty());
  // Setting the font queues the label again, so the text kept from before is built without another
  // set_text.
  label->set_font(vorlTextMesh::GameFont());
  Commit();
  EXPECT_EQ(MeshBox(label).quads, 4);
}

TEST_F(TextMeshTest, ALayoutCellSetsTheLimitsAnchorAndPosition) {
  struct Case {
    AnchorType cell;
    Anchor text;
    Vector3 position;
  };
  // The cell is 200 by 100 around the origin, so its edges lie at x 100 and -100 and y 50 and -50.
  // The label moves to the named edge and keeps its other coordinate: Top sets y to 50 and leaves
  // x at 7. Center clears both, and z stays 3.
  const Case cases[] = {
      {AnchorType::Top, Anchor::UpperCenter, {7, 50, 3}},
      {AnchorType::Bottom, Anchor::LowerCenter, {7, -50, 3}},
      {AnchorType::Left, Anchor::MiddleLeft, {-100, 9, 3}},
      {AnchorType::Right, Anchor::MiddleRight, {100, 9, 3}},
      {AnchorType::Center, Anchor::MiddleCenter, {0, 0, 3}},
  };
  for (const Case& c : cases) {
    auto* label = Label("cell");
    label->transform()->set_localPosition({7, 9, 3});
    label->RepositionForCell({GUILayouterType::Vertical, c.cell, engine::Rect(0, 0, 200, 100)});
    // The cell's size becomes the text's limits, so the text is also fitted to the cell.
    EXPECT_EQ(label->MaxTextLength(), 200);
    EXPECT_EQ(label->MaxTextHeight(), 100);
    EXPECT_EQ(label->anchor(), c.text);
    EXPECT_EQ(label->transform()->localPosition(), c.position);
  }
}

// Guards against translations that use characters the font lacks, which would be drawn with the
// fallback glyph.
TEST(GameFontTest, CoversEveryCharacterOfEveryLocalisationTable) {
  const auto font = vorlTextMesh::GameFont();
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->lineHeight, 0);
  const auto folder = engine::Resources::ResourcesPath() / "localisation";
  // Counted so that a folder without tables fails at the end instead of passing with nothing
  // checked.
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".csv") continue;
    ++tables;
    const auto bytes = engine::Resources::ReadFile(entry.path());
    ASSERT_TRUE(bytes.has_value());
    // The bytes are decoded first, since a character outside ASCII takes several bytes in UTF-8.
    for (char32_t c : engine::vorlDecodeUtf8(std::string(bytes->begin(), bytes->end()))) {
      // Control characters such as line breaks are not drawn and need no glyph.
      if (c < 32) continue;
      EXPECT_NE(font->GetChar(static_cast<int>(c)), nullptr)
          << entry.path().filename() << " U+" << std::hex << static_cast<unsigned>(c);
    }
  }
  EXPECT_GE(tables, 2);
}

}  // namespace
