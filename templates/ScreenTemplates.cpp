// Templates of the screens: the in-match HUD ("GameScreen") in both orientation layouts, the
// achievements screen ("AchievementsScreen") and its cell ("GUIAchievement"). The GUI pieces are
// drawn from one small atlas made here (a round piece and a plain square), so the screens need no
// picture files; texts use the game's font.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "combat/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/ProgressBar.h"
#include "foundation/render/vorlProgressBar.h"
#include "foundation/render/vorlTextMesh.h"
#include "foundation/tween/TweenScale.h"
#include "profile/ShopScrollView.h"
#include "screens/AchievementsScreen.h"
#include "screens/GUIAchievement.h"
#include "screens/GameScreen.h"
#include "templates/GameTemplates.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Anchor = vorlTextMeshData::TextAnchor;

constexpr int kRoundSprite = 0, kSquareSprite = 1;
constexpr float kRoundSize = 64;

// The GUI atlas: an anti-aliased white disc (sliced, it makes rounded panels) and a white square.
const std::shared_ptr<engine::vorlSpriteCollectionData>& GuiAtlas() {
  static const std::shared_ptr<engine::vorlSpriteCollectionData> atlas = [] {
    auto texture = engine::Texture::Create(96, 64);
    texture->Fill({255, 255, 255, 0});
    const float r = kRoundSize / 2;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
        const float edge = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(edge * 255.0f)});
      }
    }
    for (int y = 0; y < 16; ++y) {
      for (int x = 72; x < 88; ++x) texture->SetPixel(x, y, {255, 255, 255, 255});
    }
    texture->Apply();
    texture->set_name("gui_atlas");
    return engine::vorlSpriteCollectionData::CreateFromTexture(
        texture, {{"round", engine::Rect(0, 0, 64, 64)}, {"square", engine::Rect(74, 2, 12, 12)}}, 1.0f,
        "gui");
  }();
  return atlas;
}

GameObject* Node(GameObject& parent, const std::string& name, Vector3 local) {
  GameObject* go = GameObject::Create(name, parent.transform());
  go->transform()->set_localPosition(local);
  return go;
}

// A picture of a rounded rectangle of w x h pixels (anti-aliased corners of radius r), made once
// per size. One quad per panel: slices drawn side by side would show seams between them.
const std::shared_ptr<engine::vorlSpriteCollectionData>& RoundedRect(int w, int h, float r) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::vorlSpriteCollectionData>> cache;
  auto& slot = cache[{w, h, static_cast<int>(r * 10)}];
  if (slot) return slot;
  auto texture = engine::Texture::Create(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Distance outside the rectangle shrunk by r, against r.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float dx = std::max({r - px, px - (static_cast<float>(w) - r), 0.0f});
      const float dy = std::max({r - py, py - (static_cast<float>(h) - r), 0.0f});
      const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(coverage * 255.0f)});
    }
  }
  texture->Apply();
  slot = engine::vorlSpriteCollectionData::CreateFromTexture(texture, 1.0f, {0.5f, 0.5f});
  return slot;
}

// A rounded panel of w x h pixels centred on its object (radius: half the smaller side, at most 24).
engine::vorlSprite* Panel(GameObject& parent, const std::string& name, Vector3 local, Vector2 size,
                          Color color) {
  GameObject* go = Node(parent, name, local);
  auto* sprite = go->AddComponent<engine::vorlSprite>();
  const float radius = std::min({size.x, size.y, 48.0f}) / 2;
  sprite->SetSprite(RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius), 0);
  sprite->set_color(color);
  return sprite;
}

engine::vorlSprite* Disc(GameObject& parent, const std::string& name, Vector3 local, float diameter,
                         Color color) {
  GameObject* go = Node(parent, name, local);
  auto* sprite = go->AddComponent<engine::vorlSprite>();
  sprite->SetSprite(GuiAtlas(), kRoundSprite);
  sprite->set_scale({diameter / kRoundSize, diameter / kRoundSize, 1});
  sprite->set_color(color);
  return sprite;
}

engine::vorlSprite* Block(GameObject& parent, const std::string& name, Vector3 local, Vector2 size,
                          Color color) {
  GameObject* go = Node(parent, name, local);
  auto* sprite = go->AddComponent<engine::vorlSprite>();
  sprite->SetSprite(GuiAtlas(), kSquareSprite);
  sprite->set_scale({size.x / 12, size.y / 12, 1});
  sprite->set_color(color);
  return sprite;
}

vorlTextMesh* Label(GameObject& parent, const std::string& name, Vector3 local, const std::string& text,
                    float scale = vorlTextMesh::kDefaultScale, Anchor anchor = Anchor::MiddleCenter,
                    Color color = Color::white(), float maxLength = 0) {
  GameObject* go = Node(parent, name, local);
  // Labels take the game's own scale when they wake, so a size of their own goes on the object.
  const float k = scale / vorlTextMesh::kDefaultScale;
  go->transform()->set_localScale({k, k, 1});
  auto* label = go->AddComponent<vorlTextMesh>();
  label->set_anchor(anchor);
  label->set_color(color);
  if (maxLength > 0) label->set_MaxTextLength(maxLength / k);
  label->set_text(text);
  return label;
}

// A control that grows from nothing when shown and shrinks away when hidden.
GUIControl* GrowingControl(GameObject& go, float duration, Vector3 from = {0, 0, 1}) {
  auto* control = go.AddComponent<GUIControl>();
  auto* grow = go.AddComponent<TweenScale>();
  grow->beginScale = from;
  grow->endScale = {1, 1, 1};
  grow->duration = duration;
  grow->set_enabled(false);
  GUIControl::TweenData entry;
  entry.tween = grow;
  control->tweensData.push_back(entry);
  go.transform()->set_localScale(from);
  return control;
}

const Color kInk(1, 1, 1, 1);
const Color kShade(0.05f, 0.07f, 0.12f, 0.78f);
const Color kGold(1.0f, 0.80f, 0.18f, 1);
const Color kFirst(0.36f, 0.86f, 0.36f, 1);
const Color kSecond(0.96f, 0.38f, 0.28f, 1);
const Color kFirstIcon(0.20f, 0.48f, 0.85f, 1);
const Color kSecondIcon(0.62f, 0.22f, 0.55f, 1);

// --- the HUD ---

// A fighter's corner: icon disc with its number, and the health bar (the second fighter's mirrored).
void FighterCorner(GameObject& layout, GameScreen& hud, bool first, Vector3 icon, float barWidth) {
  const float side = first ? 1.0f : -1.0f;
  GameObject* corner = Node(layout, first ? "first player" : "second player", icon);
  Disc(*corner, "icon ring", {0, 0, 0}, 88, kShade);
  engine::vorlSprite* face = Disc(*corner, "icon", {0, 0, -1}, 76, first ? kFirstIcon : kSecondIcon);
  (first ? hud.firstPlayerSprites : hud.secondPlayerSprites).emplace_back(face);
  Label(*corner, "number", {0, 0, -2}, first ? "1" : "2", 70);

  const float x = side * (44 + 14 + barWidth / 2);
  Panel(*corner, "bar frame", {x, 0, 0}, {barWidth + 12, 40}, kShade);
  Block(*corner, "bar back", {x, 0, -1}, {barWidth, 26}, Color(0.22f, 0.04f, 0.06f, 1));
  GameObject* fill = Node(*corner, "health", {x, 0, -2});
  auto* bar = fill->AddComponent<vorlProgressBar>();
  bar->SetSprite(GuiAtlas(), kSquareSprite);
  bar->set_scale({barWidth / 12, 26.0f / 12, 1});
  bar->set_color(first ? kFirst : kSecond);
  bar->set_fillDirection(vorlProgressBar::FillDirection::Horizontal);
  bar->set_invert(!first);  // both bars drain toward the middle of the screen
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
  button->AddComponent<engine::BoxCollider>()->set_size({72, 72, 10});
  hud.pauseButtons.emplace_back(button->AddComponent<engine::vorlUIItem>());
}

void CoinsCounter(GameObject& layout, GameScreen& hud, Vector3 at) {
  GameObject* coins = Node(layout, "coins", at);
  Panel(*coins, "back", {0, 0, 0}, {170, 48}, kShade);
  Disc(*coins, "coin", {-60, 0, -1}, 34, kGold);
  Disc(*coins, "coin face", {-60, 0, -2}, 20, Color(0.93f, 0.62f, 0.08f, 1));
  hud.coinsLabels.emplace_back(Label(*coins, "label", {-34, 0, -1}, "0", 50, Anchor::MiddleLeft, kGold));
}

void ScoreCounter(GameObject& layout, GameScreen& hud, Vector3 at) {
  GameObject* score = Node(layout, "score", at);
  auto* control = score->AddComponent<GUIControl>();
  hud.scoreControls.emplace_back(control);
  Panel(*score, "back", {0, 0, 0}, {150, 48}, kShade);
  hud.scorelabels.emplace_back(Label(*score, "label", {0, 0, -1}, "0", 56));
}

// One layout of an orientation: a root layouter of its own, active only in its orientation.
GameObject* OrientationLayout(GameObject& parent, const std::string& name, GUILayouterRotationType rotation) {
  GameObject* layout = Node(parent, name, {0, 0, 0});
  auto* layouter = layout->AddComponent<GUILayouter>();
  layouter->isRootLayouter = true;
  layouter->rotationType = rotation;
  return layout;
}

// The turn banner's skeleton: "appear" drops the ribbon in from above and raises "Appear_End",
// "disappear" lifts it away.
std::shared_ptr<const engine::SkeletonData> TurnBannerSkeleton() {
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
  const auto make = [](const char* name) {
    return engine::SkeletonData::FromJson(std::string(R"({"name": ")") + name + R"(",
      "bones": [{"name": "root"}, {"name": "banner", "parent": "root"}],
      "animations": {"popout": {"bones": {"banner": {"scale": [
        {"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.2, "x": 1.15, "y": 1.15}, {"time": 0.32, "x": 1, "y": 1}]}}}}
    })",
                                          name);
  };
  static const std::shared_ptr<const engine::SkeletonData> him = make("finish_him");
  static const std::shared_ptr<const engine::SkeletonData> her = make("finish_her");
  return man ? him : her;
}

void BuildGameScreen(GameObject& go) {
  auto* hud = go.AddComponent<GameScreen>();
  hud->set_NotUsedForScreenAnimatingCondition(false);

  // Both orientations' corners, counters and the pause button.
  struct Frame {
    const char* name;
    GUILayouterRotationType rotation;
    float halfWidth, halfHeight, barWidth;
  };
  const Frame frames[] = {{"landscape", GUILayouterRotationType::Landscape, 552, 368, 300},
                          {"portrait", GUILayouterRotationType::Portrait, 368, 654, 200}};
  GameObject* versus = Node(go, "versus", {0, 0, -10});
  GameObject* birds = Node(go, "birds", {0, 0, -10});
  GameObject* apples = Node(go, "apples", {0, 0, -10});
  hud->typeVersusRootObject = versus;
  hud->typeBidsRootObject = birds;
  hud->typeAppleRootObject = apples;
  for (const Frame& f : frames) {
    const bool landscape = f.rotation == GUILayouterRotationType::Landscape;
    const float top = f.halfHeight - 60;
    GameObject* common = OrientationLayout(go, std::string("common ") + f.name, f.rotation);
    common->transform()->set_localPosition({0, 0, -10});
    PauseButton(*common, *hud, landscape ? Vector3{0, top, 0} : Vector3{f.halfWidth - 60, top - 100, 0});
    CoinsCounter(*common, *hud, landscape ? Vector3{0, top - 70, 0} : Vector3{0, top - 100, 0});

    GameObject* corners = OrientationLayout(*versus, f.name, f.rotation);
    FighterCorner(*corners, *hud, true, {-f.halfWidth + 62, top, 0}, f.barWidth);
    FighterCorner(*corners, *hud, false, {f.halfWidth - 62, top, 0}, f.barWidth);

    GameObject* birdsLayout = OrientationLayout(*birds, f.name, f.rotation);
    ScoreCounter(*birdsLayout, *hud, {-f.halfWidth + 100, top, 0});
    GameObject* applesLayout = OrientationLayout(*apples, f.name, f.rotation);
    ScoreCounter(*applesLayout, *hud, {-f.halfWidth + 100, top, 0});
  }

  // Bird hunt: the countdown, its last-seconds warning and its time-added flash.
  GameObject* timer = Node(*birds, "timer", {0, 180, 0});
  Panel(*timer, "back", {0, 0, 0}, {170, 56}, kShade);
  hud->timerIcon = Disc(*timer, "icon", {-58, 0, -1}, 30, kInk)->transform();
  hud->timerLabel = Label(*timer, "label", {14, 0, -1}, "00:00", 56);
  GameObject* warning = Node(*timer, "warning", {0, 0, -2});
  hud->timerWarningControl = GrowingControl(*warning, 0.25f, {1.4f, 1.4f, 1});
  Panel(*warning, "ring", {0, 0, 0}, {186, 72}, Color(0.95f, 0.18f, 0.12f, 0.55f));
  GameObject* added = Node(*timer, "added", {110, 0, -2});
  hud->timerAddControl = GrowingControl(*added, 0.25f);
  Label(*added, "plus", {0, 0, 0}, "+", 80, Anchor::MiddleCenter, kFirst);

  // Apple shoot: the misses, in order.
  for (int i = 0; i < 3; ++i) {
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
  finishSkeleton->set_skeletonDataAsset(FinishHimSkeleton(true));
  hud->finishHimAnimation = finishSkeleton;
  hud->finishHimAnimationMan = FinishHimSkeleton(true);
  hud->finishHimAnimationWoman = FinishHimSkeleton(false);
  Panel(*finish, "back", {0, 0, 0}, {620, 130}, Color(0.45f, 0.02f, 0.04f, 0.92f));
  hud->finish = Label(*finish, "text", {0, 0, -1}, "", 120, Anchor::MiddleCenter, Color(1, 0.92f, 0.85f, 1));
  finish->SetActive(false);

  // The achievement toast and its award cell.
  GameObject* toast = Node(go, "achievement", {0, 150, -25});
  hud->controlAchievement = GrowingControl(*toast, 0.25f);
  Panel(*toast, "back", {0, 0, 0}, {500, 100}, Color(0.09f, 0.11f, 0.20f, 0.94f));
  Panel(*toast, "edge", {0, 0, 0.5f}, {512, 112}, kGold);
  Disc(*toast, "icon back", {-196, 0, -1}, 76, Color(0.30f, 0.36f, 0.58f, 1));
  hud->iconAchievement = Disc(*toast, "icon", {-196, 0, -2}, 48, kGold);
  Label(*toast, "title", {-144, 22, -1}, "ui.achievements.title", 36, Anchor::MiddleLeft,
        Color(0.72f, 0.78f, 0.95f, 1));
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
  box->set_size({1400, 1400, 10});
  hud->gameFieldCollider = box;
}

// --- the achievements screen ---

constexpr float kCellWidth = 640, kCellHeight = 96;

void BuildAchievementCell(GameObject& go) {
  auto* cell = go.AddComponent<GUIAchievement>();
  GameObject* body = Node(go, "layout", {0, 0, 0});
  cell->internallayouter = body->AddComponent<GUILayouter>();
  Panel(*body, "back", {0, 0, 0}, {kCellWidth, kCellHeight - 10}, Color(0.13f, 0.17f, 0.29f, 0.96f));
  Disc(*body, "icon back", {-kCellWidth / 2 + 52, 0, -1}, 72, Color(0.24f, 0.30f, 0.50f, 1));
  engine::vorlSprite* icon = Disc(*body, "icon", {-kCellWidth / 2 + 52, 0, -2}, 50, kGold);
  cell->iconSprite = icon;
  GameObject* lock = Node(*body, "lock", {-kCellWidth / 2 + 52, 0, -3});
  Disc(*lock, "shade", {0, 0, 0}, 72, Color(0.04f, 0.05f, 0.09f, 0.7f));
  Panel(*lock, "shackle", {0, 10, -1}, {28, 34}, Color(0.78f, 0.80f, 0.86f, 1));
  Panel(*lock, "hole", {0, 12, -2}, {14, 22}, Color(0.20f, 0.22f, 0.30f, 1));
  Panel(*lock, "body", {0, -8, -3}, {38, 28}, Color(0.78f, 0.80f, 0.86f, 1));
  cell->lockSprite = lock->AddComponent<engine::vorlSprite>();
  cell->nameAchievement =
      Label(*body, "name", {-kCellWidth / 2 + 104, 16, -1}, "", 50, Anchor::MiddleLeft, kInk, 400);
  cell->descriptionAchievemen = Label(*body, "description", {-kCellWidth / 2 + 104, -20, -1}, "", 34,
                                      Anchor::MiddleLeft, Color(0.72f, 0.78f, 0.95f, 1), 430);
  // The reach count and its badge show and hide together.
  cell->countReached = Label(*body, "count", {kCellWidth / 2 - 56, 0, -2}, "", 56);
  Disc(*cell->countReached->gameObject(), "badge", {0, 0, 1}, 62, Color(0.30f, 0.62f, 0.30f, 1));
}

void BuildAchievementsScreen(GameObject& go) {
  auto* screen = go.AddComponent<AchievementsScreen>();
  Block(go, "backdrop", {0, 0, 20}, {1400, 1400}, Color(0.06f, 0.08f, 0.15f, 1));

  GameObject* list = Node(go, "list", {0, -30, 0});
  auto* view = list->AddComponent<ShopScrollView>();
  view->scrollDirection = ScrollDirection::Vertical;
  GameObject* content = Node(*list, "content", {0, 0, 0});
  view->contentContainer = content->transform();
  view->snapTransform = Node(*list, "snap", {0, 0, 0})->transform();
  screen->scrollView = view;
  screen->parentCellAchievement = list->AddComponent<GUILayoutCell>();
  screen->templateAchievement = engine::MakeTemplate("GUIAchievement", BuildAchievementCell);
  screen->cellsInterval = kCellHeight;
  screen->horizontalHalfCount = 2;
  screen->verticalHalfCount = 5;

  // Header and footer, one per orientation, in front of the scrolling cells.
  GameObject* header = Node(go, "header", {0, 0, -20});
  for (const auto& [name, rotation, halfWidth, halfHeight] :
       {std::tuple{"landscape", GUILayouterRotationType::Landscape, 552.0f, 368.0f},
        std::tuple{"portrait", GUILayouterRotationType::Portrait, 368.0f, 654.0f}}) {
    const bool landscape = rotation == GUILayouterRotationType::Landscape;
    const float top = halfHeight - 56;
    GameObject* layout = OrientationLayout(*header, name, rotation);
    Block(*layout, "bar", {0, top, 0}, {1400, 112}, Color(0.10f, 0.13f, 0.24f, 1));
    Block(*layout, "bar edge", {0, top - 58, -1}, {1400, 4}, kGold);
    Block(*layout, "foot", {0, -halfHeight + 40, 0}, {1400, 80}, Color(0.10f, 0.13f, 0.24f, 1));
    Label(*layout, "title", {landscape ? -halfWidth + 130 : -halfWidth + 116, top, -2},
          "ui.achievements.title", 66, Anchor::MiddleLeft, kInk);

    GameObject* back = Node(*layout, "back", {-halfWidth + 60, top, -2});
    back->set_layer(engine::LayerMask::NameToLayer("UI"));
    Disc(*back, "disc", {0, 0, 0}, 72, Color(0.85f, 0.30f, 0.22f, 1));
    Block(*back, "arrow shaft", {4, 0, -1}, {26, 8}, kInk);
    Label(*back, "arrow head", {-8, 3, -1}, "<", 70);
    back->AddComponent<engine::BoxCollider>()->set_size({72, 72, 10});
    screen->backButtons.emplace_back(back->AddComponent<engine::vorlUIItem>());

    GameObject* coins = Node(*layout, "coins", {halfWidth - 110, top, -2});
    Panel(*coins, "back", {0, 0, 0}, {170, 48}, kShade);
    Disc(*coins, "coin", {-60, 0, -1}, 34, kGold);
    screen->coinsLabels.emplace_back(
        Label(*coins, "label", {-34, 0, -1}, "0", 50, Anchor::MiddleLeft, kGold));

    GameObject* count = Node(
        *layout, "count", landscape ? Vector3{halfWidth - 300, top, -2} : Vector3{0, -halfHeight + 40, -2});
    Panel(*count, "back", {0, 0, 0}, {150, 48}, kShade);
    screen->labelCounts.emplace_back(Label(*count, "label", {0, 0, -1}, "", 50, Anchor::MiddleCenter, kInk));
  }

  // One cell per achievement, one per level of the levelled ones.
  using T = MicroachievementType;
  for (T type : {T::FirstWin, T::Win, T::Headshot, T::Bullseye, T::Fatality, T::TryHard})
    screen->infoAchievements.push_back({type, 0});
  for (int level : {10, 50, 100, 500}) screen->infoAchievements.push_back({T::ImAPro, level});
  for (int level : {100, 500, 1000}) screen->infoAchievements.push_back({T::ArrowToTheKnee, level});
  for (int level : {5, 10}) screen->infoAchievements.push_back({T::Unite, level});
  for (T type : {T::Domination, T::Hunter, T::Sniper}) screen->infoAchievements.push_back({type, 0});
}

}  // namespace

void RegisterScreenTemplates() {
  engine::Templates::Register(engine::MakeTemplate("GameScreen", BuildGameScreen));
  engine::Templates::Register(engine::MakeTemplate("AchievementsScreen", BuildAchievementsScreen));
  engine::Templates::Register(engine::MakeTemplate("GUIAchievement", BuildAchievementCell));
}
