// The in-match HUD ("GameScreen") in both orientation layouts.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/weapon/WeaponTemplates.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/GUIViewFit.h"
#include "foundation/gui/ProgressBar.h"
#include "foundation/render/vorlProgressBar.h"
#include "screens/GameScreen.h"
#include "screens/GameScreenWeapons.h"
#include "templates/screens/ScreenBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace screen_builder;

// A fighter's corner: icon disc with its number, and the health bar (the second fighter's mirrored).
void FighterCorner(GameObject& layout, GameScreen& hud, bool first, Vector3 icon, float barWidth) {
  // Mirrors the x offset of the bar only; the icon's own position comes from the caller.
  const float side = first ? 1.0f : -1.0f;
  GameObject* corner = Node(layout, first ? "first player" : "second player", icon);
  Disc(*corner, "icon ring", {0, 0, 0}, 88, kShade);
  engine::vorlSprite* face = Disc(*corner, "icon", {0, 0, -1}, 76, first ? kFirstIcon : kSecondIcon);
  (first ? hud.firstPlayerSprites : hud.secondPlayerSprites).emplace_back(face);
  Label(*corner, "number", {0, 0, -2}, first ? "1" : "2", 70);

  // Half of the 88-wide ring, a gap of 14, then half the bar: a bar of 300 is centred 44 + 14 +
  // 150 = 208 from the icon. The frame is 6 wider on each side, which narrows the visible gap to
  // 8.
  const float x = side * (44 + 14 + barWidth / 2);
  Panel(*corner, "bar frame", {x, 0, 0}, {barWidth + 12, 40}, kShade);
  Block(*corner, "bar back", {x, 0, -1}, {barWidth, 26}, Color(0.22f, 0.04f, 0.06f, 1));
  GameObject* fill = Node(*corner, "health", {x, 0, -2});
  auto* bar = fill->AddComponent<vorlProgressBar>();
  bar->SetSprite(GuiAtlas(), kSquareSprite);
  // The division by 12 turns a size into a scale of the square sprite, taken as 12 a side: a width
  // of 300 becomes a scale of 25.
  bar->set_scale({barWidth / 12, 26.0f / 12, 1});
  bar->set_color(first ? kFirst : kSecond);
  bar->set_fillDirection(vorlProgressBar::FillDirection::Horizontal);
  bar->set_invert(!first);  // both bars drain toward the middle of the screen
  // Two components work together here: the sprite bar draws the fill, and this one holds the fill
  // range and time and points at it. The HUD is given this one, once per orientation, so each
  // fighter's list holds the landscape bar and then the portrait bar.
  auto* cell = fill->AddComponent<ProgressBar>();
  cell->progressBar = bar;
  cell->minFill = 0;
  cell->maxFill = 1;
  cell->fillTime = 0.6f;
  (first ? hud.firstPlayerHealthBars : hud.secondPlayerHealthBars).emplace_back(cell);
}

void PauseButton(GameObject& layout, GameScreen& hud, Vector3 at) {
  GameObject* button = Node(layout, "pause", at);
  button->set_layer(engine::LayerMask::NameToLayer("UI"));
  Disc(*button, "back", {0, 0, 0}, 72, kShade);
  Block(*button, "bar left", {-9, 0, -1}, {10, 30}, kInk);
  Block(*button, "bar right", {9, 0, -1}, {10, 30}, kInk);
  // The collider is a square as wide as the disc, so the corners just outside the circle also take
  // touches.
  button->AddComponent<engine::BoxCollider>()->set_size({72, 72, 10});
  hud.pauseButtons.emplace_back(button->AddComponent<engine::vorlUIItem>());
}

void CoinsCounter(GameObject& layout, GameScreen& hud, Vector3 at) {
  GameObject* coins = Node(layout, "coins", at);
  Panel(*coins, "back", {0, 0, 0}, {170, 48}, kShade);
  Disc(*coins, "coin", {-60, 0, -1}, 34, kGold);
  Disc(*coins, "coin face", {-60, 0, -2}, 20, Color(0.93f, 0.62f, 0.08f, 1));
  // Anchored at its left edge, so a longer number grows to the right, away from the coin.
  hud.coinsLabels.emplace_back(Label(*coins, "label", {-34, 0, -1}, "0", 50, Anchor::MiddleLeft, kGold));
}

void ScoreCounter(GameObject& layout, GameScreen& hud, Vector3 at) {
  GameObject* score = Node(layout, "score", at);
  auto* control = score->AddComponent<GUIControl>();
  // The control and the label below are added in the same call, so equal indexes in the two lists
  // belong to the same counter. The builder calls this for bird hunt and then apple shoot in each
  // orientation, which makes four entries.
  hud.scoreControls.emplace_back(control);
  Panel(*score, "back", {0, 0, 0}, {150, 48}, kShade);
  hud.scorelabels.emplace_back(Label(*score, "label", {0, 0, -1}, "0", 56));
}

// The weapon widget of bird hunt and apple shoot: every weapon's picture in a cell of its own of one
// atlas, so that the widget's one icon changes weapon by sprite id. Made once; a picture that
// cannot be read leaves its weapon without an icon (logged once).
struct WeaponIcons {
  // Stays null when no picture could be loaded; both users of the atlas test it before they touch
  // anything else here.
  std::shared_ptr<engine::vorlSpriteCollectionData> atlas;
  std::vector<std::pair<WeaponType, int>> ids;  // a weapon and its sprite in the atlas
  float cellWidth = 1;
};

// A picture drawn into the atlas at (dx, dy), shrunk by area averaging to fit a side of `side`
// texels (never grown), centred in the cell. Straight alpha is averaged weighted by coverage, so
// a shrunk edge keeps its colour instead of darkening.
void DrawShrunk(engine::Texture& atlas, const engine::Texture& picture, int dx, int dy, int side) {
  const int w = picture.width(), h = picture.height();
  // The longer side decides the scale, so proportions are kept. A 512 by 256 picture with a side
  // of 128 gives k = 0.25 and a size of 128 by 64, and dy then moves down by 32 to centre it. The
  // lower bound of 1 keeps a very thin picture from vanishing.
  const float k = std::min(1.0f, static_cast<float>(side) / static_cast<float>(std::max(w, h)));
  const int tw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * k)));
  const int th = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * k)));
  const bool premultiplied = picture.premultipliedAlpha();
  dx += (side - tw) / 2;
  dy += (side - th) / 2;
  for (int y = 0; y < th; ++y) {
    // The source rows that one target row averages. With 300 rows shrunk to 128, the first three
    // rows take 0-1, 2-3 and 4-6: each range starts where the last one ended, so no source row is
    // skipped or counted twice. The max keeps a range from being empty.
    const int y0 = y * h / th, y1 = std::max(y0 + 1, (y + 1) * h / th);
    for (int x = 0; x < tw; ++x) {
      const int x0 = x * w / tw, x1 = std::max(x0 + 1, (x + 1) * w / tw);
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const engine::Color32 c = picture.GetPixel32(sx, sy);
          // Premultiplied colour already contains its alpha, so weighting it again would darken
          // it; straight colour is weighted here.
          const float weight = premultiplied ? 1.0f : static_cast<float>(c.a) / 255.0f;
          r += static_cast<float>(c.r) * weight;
          g += static_cast<float>(c.g) * weight;
          b += static_cast<float>(c.b) * weight;
          a += static_cast<float>(c.a);
        }
      const float n = static_cast<float>((y1 - y0) * (x1 - x0));
      // This is the sum of the weights used above. For straight alpha, an opaque red texel
      // averaged with a clear black one gives r = 255 and a weight of 1, so the red stays 255
      // while alpha becomes 127.5, rounded to 128. Dividing by the texel count instead would halve
      // the red. A weight of zero means fully clear texels, and is caught below before the
      // division.
      const float colourWeight = premultiplied ? n : a / 255.0f;
      // The bounds are long because lround returns long and std::clamp needs its arguments to be
      // of one type.
      const auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
      const engine::Color32 out =
          colourWeight > 0 ? engine::Color32{channel(r / colourWeight), channel(g / colourWeight),
                                             channel(b / colourWeight), channel(a / n)}
                           : engine::Color32{0, 0, 0, 0};
      atlas.SetPixel(dx + x, dy + y, out);
    }
  }
}

// Works in two passes: the first only locates the files, since their count fixes the texture's
// height, and the second loads and draws them one by one. Names that fail in either pass gather in
// one string, so a single log line reports them together. The result is a function static, so the
// work and the logging happen once.
const WeaponIcons& WeaponIconAtlas() {
  static const WeaponIcons icons = [] {
    constexpr int kColumns = 8;
    // Every icon is shrunk into a cell of one size, so none jumps when the weapon changes and the
    // atlas stays small (the weapons' own pictures go up to several hundred texels a side).
    constexpr int kIconSide = 128, kCell = kIconSide + 4;
    // Snowball has to remain the highest weapon value: a weapon numbered after it would get no
    // icon. The loop starts at 1, so value 0 is never looked up, and the values between must be
    // ones WeaponTypeName can name.
    constexpr int kLastType = static_cast<int>(WeaponType::Snowball);
    std::vector<std::pair<WeaponType, std::filesystem::path>> files;
    std::string unread;
    for (int t = 1; t <= kLastType; ++t) {
      const auto type = static_cast<WeaponType>(t);
      std::string file = "weapons/";
      // The file name is the weapon's type name in lower case. The cast to unsigned char is needed
      // because std::tolower is undefined for negative values other than EOF.
      for (char c : WeaponTypeName(type)) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (const std::optional<std::filesystem::path> found = engine::Resources::Locate(file + ".png"))
        files.emplace_back(type, *found);
      else
        unread += (unread.empty() ? "" : ", ") + file;
    }
    WeaponIcons made;
    if (files.empty()) {
      if (!unread.empty()) engine::Log::Error("GameScreen: no weapon icon for ", unread);
      return made;
    }
    // Rounds up to whole rows: 8 files need one row, 9 need two.
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    auto texture = engine::Texture::Create(kCell * kColumns, kCell * rows);
    texture->Fill({0, 0, 0, 0});
    std::vector<engine::vorlSpriteRegion> regions;
    bool premultiplied = false;
    for (const auto& [type, path] : files) {
      // One picture at a time: each is let go once drawn.
      const std::shared_ptr<engine::Texture> picture = engine::Texture::LoadFromFile(path);
      if (!picture) {
        unread += (unread.empty() ? "" : ", ") + path.filename().string();
        continue;
      }
      // Taken from the regions made so far, not from the file's position, so a picture that fails
      // to load leaves no hole and the stored id always equals the region's index. Index 9 falls
      // in column 1 of row 1, at texel (132, 132).
      const int i = static_cast<int>(regions.size());
      const int x = (i % kColumns) * kCell, y = (i / kColumns) * kCell;
      // The offset of 2 centres the 128 icon in its 132 cell, leaving a clear border of 2 texels,
      // so neighbouring icons stay 4 apart.
      DrawShrunk(*texture, *picture, x + 2, y + 2, kIconSide);
      premultiplied = picture->premultipliedAlpha();
      // The region is the whole cell, border included, whatever the size of the picture inside.
      // That gives the sprites one common size and centre, which the widget's single scale relies
      // on.
      regions.push_back({WeaponTypeName(type), engine::Rect(static_cast<float>(x), static_cast<float>(y),
                                                            static_cast<float>(kCell), static_cast<float>(kCell))});
      made.ids.emplace_back(type, i);
    }
    if (!unread.empty()) engine::Log::Error("GameScreen: no weapon icon for ", unread);
    // Reached when files were found but none could be loaded; the atlas stays null, as it does
    // when no file is found.
    if (regions.empty()) return made;
    texture->set_premultipliedAlpha(premultiplied);
    texture->Apply();
    texture->set_name("weapon_icons");
    made.atlas = engine::vorlSpriteCollectionData::CreateFromTexture(texture, regions, 1.0f, "weapon_icons");
    made.cellWidth = static_cast<float>(kCell);
    return made;
  }();
  return icons;
}

// The widget ("GameScreenWeapons"): the weapon in hand on a disc at the left, under the score.
constexpr float kWeaponIconWidth = 120;
// Makes the disc first and the icon only if there is an atlas. The control that shows and hides
// the widget sits on the parent of both, so they move as one.
void BuildGameScreenWeapons(GameObject& go) {
  auto* widget = go.AddComponent<GameScreenWeapons>();
  GameObject* place = Node(go, "weapon", {-290, 230, -12});
  widget->controlWeapon = GrowingControl(*place, 0.25f);
  Disc(*place, "back", {0, 0, 0}, 96, kShade);
  const WeaponIcons& icons = WeaponIconAtlas();
  // Without an atlas the widget keeps its disc, and iconWeapon is left as the component made it.
  if (!icons.atlas) return;
  GameObject* icon = Node(*place, "icon", {0, 0, -1});
  auto* sprite = icon->AddComponent<engine::vorlSprite>();
  sprite->SetSprite(icons.atlas, 0);
  // The cell is 132 wide, so the scale is 120 / 132, about 0.91. The 120 is the width of the cell,
  // not of the picture, which comes out at 116 at most.
  const float scale = kWeaponIconWidth / icons.cellWidth;
  icon->transform()->set_localScale({scale, scale, 1});
  icon->transform()->set_localEulerAngles({0, 0, 35});
  widget->iconWeapon = sprite;
}

// The HUD's list of weapon icons: one hidden sprite per weapon, read when the HUD is made.
void WeaponIconList(GameObject& go, GameScreen& hud) {
  // Uses the same atlas as the widget, so a sprite id listed here is valid for the widget's icon
  // too. With no atlas the HUD's list gets no entries.
  const WeaponIcons& icons = WeaponIconAtlas();
  if (!icons.atlas) return;
  GameObject* list = Node(go, "weapon icons", {0, 0, 0});
  for (const auto& [type, id] : icons.ids) {
    auto* sprite = Node(*list, WeaponTypeName(type), {0, 0, 0})->AddComponent<engine::vorlSprite>();
    sprite->SetSprite(icons.atlas, id);
    hud.gameWeapons.push_back({type, sprite});
  }
  // Switching off the parent hides the sprites together; they exist to be read through the HUD's
  // list, not to be drawn in place.
  list->SetActive(false);
}

// The turn banner's skeleton: "appear" drops the ribbon in from above and raises "Appear_End",
// "disappear" lifts it away.
std::shared_ptr<const engine::SkeletonData> TurnBannerSkeleton() {
  // Parsed once and shared by each HUD built later. The event is keyed at 0.35, the moment the
  // ribbon reaches y = 0, so a change to the drop's length has to move both keys. The bone name
  // "ribbon" is also what the banner's follower looks for.
  static const std::shared_ptr<const engine::SkeletonData> data =
      engine::SkeletonData::FromJson(R"({
    "name": "turn_banner",
    "bones": [{"name": "root"}, {"name": "ribbon", "parent": "root"}],
    "events": {"Appear_End": {}},
    "animations": {
      "appear": {
        "bones": {"ribbon": {"translate": [{"time": 0, "y": 520, "curve": [0.2, 0.9, 0.4, 1]}, {"time": 0.35, "y": 0}]}},
        "events": [{"time": 0.35, "name": "Appear_End"}]
      },
      "disappear": {
        "bones": {"ribbon": {"translate": [{"time": 0, "y": 0, "curve": [0.6, 0, 0.8, 0.4]}, {"time": 0.3, "y": 760}]}}
      }
    }
  })",
                                     "turn_banner");
  return data;
}

// The finishing-blow banner's skeletons (a man's and a woman's), each with "popout".
std::shared_ptr<const engine::SkeletonData> FinishHimSkeleton(bool man) {
  // The two skeletons differ only in name. The banner swells from 0.2 to 1.15 of its size in 0.2
  // s, then settles at 1 by 0.32 s.
  const auto make = [](const char* name) {
    // The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    return engine::SkeletonData::FromJson(std::string(R"({"name": ")") + name + R"(",
      "bones": [{"name": "root"}, {"name": "banner", "parent": "root"}],
      "animations": {"popout": {"bones": {"banner": {"scale": [
        {"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.2, "x": 1.15, "y": 1.15}, {"time": 0.32, "x": 1, "y": 1}]}}}}
    })",
                                          name);
  };
  // Both are made on the first call, whichever is asked for, and later calls return the same
  // objects.
  static const std::shared_ptr<const engine::SkeletonData> him = make("finish_him");
  static const std::shared_ptr<const engine::SkeletonData> her = make("finish_her");
  return man ? him : her;
}

// Builds the object tree and stores pointers to its parts in the HUD component. Widgets that
// depend on the screen's shape are made twice, once per orientation, and go into lists; the timer,
// miss marks, banners and toast are made once and serve both. Each game mode has a root of its
// own, while pause and coins sit outside those roots.
void BuildGameScreen(GameObject& go) {
  auto* hud = go.AddComponent<GameScreen>();
  hud->set_NotUsedForScreenAnimatingCondition(false);
  // Looked up by name while a HUD is being built, so these templates have to be registered before
  // the first HUD is made.
  hud->tutorialTemplate = engine::Templates::Find("Tutorial");  // the tutorials' overlay
  // Online play's widgets, made when an online match first shows the HUD.
  hud->emojisTemplate = engine::Templates::Find("Emojis");
  hud->turnTimerTemplate = engine::Templates::Find("TurnTimer");
  hud->playerNamesTemplate = engine::Templates::Find("MultiplayerNames");
  // Bird hunt's and apple shoot's weapon in hand.
  static const engine::TemplateRef weaponWidget = engine::MakeTemplate("GameScreenWeapons", BuildGameScreenWeapons);
  // Handed over directly and not registered by name, so a lookup through Templates::Find is not
  // the way to reach it. The static keeps one template for all HUDs.
  hud->gameScreenWeaponTemplate = weaponWidget;
  WeaponIconList(go, *hud);

  // Both orientations' corners, counters and the pause button.
  struct Frame {
    const char* name;
    GUILayouterRotationType rotation;
    float halfWidth, halfHeight, barWidth;
  };
  // The half sizes give a landscape area of 1104 by 736 and a portrait one of 736 by 1308. Bars
  // shrink to 200 in portrait because the corners start 62 from each edge: a bar then spans -248
  // to -48, leaving 96 between the two. Bars of 300 would overlap in the middle.
  const Frame frames[] = {{"landscape", GUILayouterRotationType::Landscape, 552, 368, 300},
                          {"portrait", GUILayouterRotationType::Portrait, 368, 654, 200}};
  // One root per game mode, so that a mode's widgets can be shown or hidden together, in both
  // orientations at once.
  GameObject* versus = Node(go, "versus", {0, 0, -10});
  GameObject* birds = Node(go, "birds", {0, 0, -10});
  GameObject* apples = Node(go, "apples", {0, 0, -10});
  hud->typeVersusRootObject = versus;
  hud->typeBidsRootObject = birds;
  hud->typeAppleRootObject = apples;
  for (const Frame& f : frames) {
    const bool landscape = f.rotation == GUILayouterRotationType::Landscape;
    const float top = f.halfHeight - 60;
    // Each layout shrinks into a view narrower than the one it was drawn for (4:3, square).
    const auto fitted = [&f](GameObject* layout) {
      // The authored size is the full width and height, hence the doubling of the half sizes.
      layout->AddComponent<GUIViewFit>()->authoredSize = {f.halfWidth * 2, f.halfHeight * 2};
      return layout;
    };
    GameObject* common = fitted(OrientationLayout(go, std::string("common ") + f.name, f.rotation));
    // Puts the shared widgets at the same depth as the three mode roots.
    common->transform()->set_localPosition({0, 0, -10});
    // In landscape the bars end 132 short of the centre on each side, so the 72-wide button fits
    // between them. In portrait the gap is only 96 less the bar frames, so the button drops 100
    // below the corners to the right edge, at (308, 494), level with the coins.
    PauseButton(*common, *hud, landscape ? Vector3{0, top, 0} : Vector3{f.halfWidth - 60, top - 100, 0});
    CoinsCounter(*common, *hud, landscape ? Vector3{0, top - 70, 0} : Vector3{0, top - 100, 0});

    GameObject* corners = fitted(OrientationLayout(*versus, f.name, f.rotation));
    FighterCorner(*corners, *hud, true, {-f.halfWidth + 62, top, 0}, f.barWidth);
    FighterCorner(*corners, *hud, false, {f.halfWidth - 62, top, 0}, f.barWidth);

    GameObject* birdsLayout = fitted(OrientationLayout(*birds, f.name, f.rotation));
    ScoreCounter(*birdsLayout, *hud, {-f.halfWidth + 100, top, 0});
    GameObject* applesLayout = fitted(OrientationLayout(*apples, f.name, f.rotation));
    ScoreCounter(*applesLayout, *hud, {-f.halfWidth + 100, top, 0});
  }

  // Bird hunt: the countdown, its last-seconds warning and its time-added flash.
  GameObject* timer = Node(*birds, "timer", {0, 180, 0});
  Panel(*timer, "back", {0, 0, 0}, {170, 56}, kShade);
  // The HUD keeps the icon's transform here, not its sprite.
  hud->timerIcon = Disc(*timer, "icon", {-58, 0, -1}, 30, kInk)->transform();
  hud->timerLabel = Label(*timer, "label", {14, 0, -1}, "00:00", 56);
  // A child of the timer, so it follows when the timer moves. Its ring is 186 by 72 against the
  // panel's 170 by 56, so it shows 8 beyond each edge, and being half clear it leaves the digits
  // readable.
  GameObject* warning = Node(*timer, "warning", {0, 0, -2});
  hud->timerWarningControl = GrowingControl(*warning, 0.25f, {1.4f, 1.4f, 1});
  Panel(*warning, "ring", {0, 0, 0}, {186, 72}, Color(0.95f, 0.18f, 0.12f, 0.55f));
  GameObject* added = Node(*timer, "added", {110, 0, -2});
  hud->timerAddControl = GrowingControl(*added, 0.25f);
  Label(*added, "plus", {0, 0, 0}, "+", 80, Anchor::MiddleCenter, kFirst);

  // Apple shoot: the misses, in order.
  for (int i = 0; i < 3; ++i) {
    // The marks stand at x = -60, 0 and 60 and join the list in that order, so index 0 is the
    // leftmost.
    GameObject* mark = Node(*apples, "miss", {-60.0f + 60.0f * static_cast<float>(i), 180, 0});
    hud->appleMissesControls.emplace_back(GrowingControl(*mark, 0.2f));
    Disc(*mark, "back", {0, 0, 0}, 50, kShade);
    Label(*mark, "cross", {0, 2, -1}, "X", 60, Anchor::MiddleCenter, kSecond);
  }

  // The turn banner, on the ribbon bone.
  GameObject* banner = Node(go, "turn banner", {0, 0, -20});
  auto* skeleton = banner->AddComponent<engine::SkeletonAnimation>();
  skeleton->set_skeletonDataAsset(TurnBannerSkeleton());
  hud->turnsAnimation = skeleton;
  GameObject* ribbon = Node(*banner, "ribbon", {0, 0, 0});
  auto* follower = ribbon->AddComponent<engine::BoneFollower>();
  // The skeleton has bones but no pictures of its own; the panels and the label below hang on this
  // object, which the follower moves with the bone. The bone name must match the one in the
  // skeleton's JSON. Rotation is not followed, so the text stays level.
  follower->skeletonAnimation = skeleton;
  follower->boneName = "ribbon";
  follower->followBoneRotation = false;
  Panel(*ribbon, "back", {0, 0, 0}, {540, 92}, Color(0.10f, 0.13f, 0.22f, 0.9f));
  Panel(*ribbon, "stripe", {0, 0, -1}, {520, 74}, Color(0.96f, 0.70f, 0.14f, 1));
  hud->turnsLabel =
      Label(*ribbon, "label", {0, 0, -2}, "", 72, Anchor::MiddleCenter, Color(0.12f, 0.10f, 0.16f, 1), 480);

  // The finishing blow.
  GameObject* finish = Node(go, "finish him", {0, 20, -30});
  hud->finishHimControl = GrowingControl(*finish, 0.2f);
  GameObject* finishBanner = Node(*finish, "banner", {0, 0, 0});
  auto* finishSkeleton = finishBanner->AddComponent<engine::SkeletonAnimation>();
  // Starts with the man's skeleton. Both are stored in the HUD as well, so the banner can be
  // switched without parsing again.
  finishSkeleton->set_skeletonDataAsset(FinishHimSkeleton(true));
  hud->finishHimAnimation = finishSkeleton;
  hud->finishHimAnimationMan = FinishHimSkeleton(true);
  hud->finishHimAnimationWoman = FinishHimSkeleton(false);
  Panel(*finish, "back", {0, 0, 0}, {620, 130}, Color(0.45f, 0.02f, 0.04f, 0.92f));
  hud->finish = Label(*finish, "text", {0, 0, -1}, "", 120, Anchor::MiddleCenter, Color(1, 0.92f, 0.85f, 1));
  // Switched off last, once its parts are in place, so the finishing banner is hidden when the HUD
  // first appears.
  finish->SetActive(false);

  // The achievement toast and its award cell.
  GameObject* toast = Node(go, "achievement", {0, 150, -25});
  hud->controlAchievement = GrowingControl(*toast, 0.25f);
  Panel(*toast, "back", {0, 0, 0}, {500, 100}, Color(0.09f, 0.11f, 0.20f, 0.94f));
  // At z 0.5 it lies behind the panel made just before it, and being 12 larger each way it shows
  // as a gold rim 6 wide.
  Panel(*toast, "edge", {0, 0, 0.5f}, {512, 112}, kGold);
  Disc(*toast, "icon back", {-196, 0, -1}, 76, Color(0.30f, 0.36f, 0.58f, 1));
  hud->iconAchievement = Disc(*toast, "icon", {-196, 0, -2}, 48, kGold);
  Label(*toast, "title", {-144, 22, -1}, "ui.achievements.title", 36, Anchor::MiddleLeft,
        Color(0.72f, 0.78f, 0.95f, 1));
  // The limit of 230 protects the award cell: the text runs from -144 to 86 at most, and the award
  // panel begins at 176 - 62 = 114.
  hud->textAchievement = Label(*toast, "name", {-144, -14, -1}, "", 50, Anchor::MiddleLeft, kInk, 230);
  GameObject* award = Node(*toast, "award", {176, 0, -1});
  hud->countCellAchievement = award->AddComponent<GUILayoutCell>();
  Panel(*award, "back", {0, 0, 0}, {124, 56}, Color(0.20f, 0.16f, 0.06f, 1));
  Disc(*award, "coin", {-38, 0, -1}, 30, kGold);
  hud->countLabelAchiviement = Label(*award, "label", {-18, 0, -1}, "", 48, Anchor::MiddleLeft, kGold, 76);
  hud->timeAchievementShow = 2;
  hud->delayAddEffect = 0.5f;

  // Touches anywhere behind the buttons are touches on the field.
  GameObject* field = Node(go, "game field", {0, 0, 50});
  field->set_layer(engine::LayerMask::NameToLayer("UI"));
  auto* box = field->AddComponent<engine::BoxCollider>();
  // Large enough for either orientation's authored area, whose longest side is 1308. At z 50 it
  // lies behind the pause button's collider, so the button is met first.
  box->set_size({1400, 1400, 10});
  hud->gameFieldCollider = box;
}

}  // namespace

void RegisterGameScreenTemplate() {
  engine::Templates::Register(engine::MakeTemplate("GameScreen", BuildGameScreen));
}
