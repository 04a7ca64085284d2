// The achievements screen ("AchievementsScreen") and its cell ("GUIAchievement").
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "profile/ShopScrollView.h"
#include "screens/AchievementsScreen.h"
#include "screens/GUIAchievement.h"
#include "templates/screens/AchievementIcons.h"
#include "templates/screens/ScreenBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace screen_builder;

// The height is also the screen's cellsInterval. The back panel is drawn 10 units shorter, 86 of
// 96, which leaves a gap between neighbouring cells.
constexpr float kCellWidth = 640, kCellHeight = 96;
constexpr float kIconSize = 60;  // the badge's drawn diameter inside its 72-unit back disc

// Builds one cell with its texts empty and hands the changeable parts to the GUIAchievement
// component through its fields. Everything drawn hangs under the "layout" node. A smaller z lies
// nearer the viewer: back panel 0, icon disc -1, badge -2, lock -3.
void BuildAchievementCell(GameObject& go) {
  auto* cell = go.AddComponent<GUIAchievement>();
  GameObject* body = Node(go, "layout", {0, 0, 0});
  cell->internallayouter = body->AddComponent<GUILayouter>();
  Panel(*body, "back", {0, 0, 0}, {kCellWidth, kCellHeight - 10}, Color(0.13f, 0.17f, 0.29f, 0.96f));
  // The badge, its disc and the lock share this centre, x = -320 + 52 = -268. The 72-unit disc
  // therefore starts at -304, 16 units inside the panel's left edge.
  Disc(*body, "icon back", {-kCellWidth / 2 + 52, 0, -1}, 72, Color(0.24f, 0.30f, 0.50f, 1));
  if (const auto& icons = AchievementIcons()) {
    // The cell picks its badge by name from this page.
    GameObject* badge = Node(*body, "icon", {-kCellWidth / 2 + 52, 0, -2});
    auto* icon = badge->AddComponent<engine::vorlSprite>();
    icon->SetSprite(icons, 0);
    // Scales the 64-pixel badge cell to its drawn size: 60 / 64 = 0.9375.
    icon->set_scale({kIconSize / kAchievementIconPixels, kIconSize / kAchievementIconPixels, 1});
    cell->iconSprite = icon;
  } else {
    // Both branches fill iconSprite, so the cell has an icon to refer to even without the page.
    cell->iconSprite =
        Disc(*body, "icon", {-kCellWidth / 2 + 52, 0, -2}, 50, kGold);  // no page: a plain disc
  }
  GameObject* lock = Node(*body, "lock", {-kCellWidth / 2 + 52, 0, -3});
  Disc(*lock, "shade", {0, 0, 0}, 72, Color(0.04f, 0.05f, 0.09f, 0.7f));
  // The padlock is three stacked panels. The hole, in a dark colour, covers the middle of the
  // shackle and leaves 7 units on either side. The body's top, at y = 6, hides the hole's lower
  // end at y = 1, so an arch remains.
  Panel(*lock, "shackle", {0, 10, -1}, {28, 34}, Color(0.78f, 0.80f, 0.86f, 1));
  Panel(*lock, "hole", {0, 12, -2}, {14, 22}, Color(0.20f, 0.22f, 0.30f, 1));
  Panel(*lock, "body", {0, -8, -3}, {38, 28}, Color(0.78f, 0.80f, 0.86f, 1));
  // This sprite gets no picture here; the shade and padlock are drawn by the node's children.
  cell->lockSprite = lock->AddComponent<engine::vorlSprite>();
  cell->nameAchievement =
      Label(*body, "name", {-kCellWidth / 2 + 104, 16, -1}, "", 50, Anchor::MiddleLeft, kInk, 400);
  cell->descriptionAchievemen = Label(*body, "description", {-kCellWidth / 2 + 104, -20, -1}, "", 34,
                                      Anchor::MiddleLeft, Color(0.72f, 0.78f, 0.95f, 1), 430);
  // The reach count and its badge show and hide together.
  cell->countReached = Label(*body, "count", {kCellWidth / 2 - 56, 0, -2}, "", 56);
  // A child of the count label, at z 1 behind it: -2 + 1 = -1, still in front of the back panel at
  // 0.
  Disc(*cell->countReached->gameObject(), "badge", {0, 0, 1}, 62, Color(0.30f, 0.62f, 0.30f, 1));
}

// Builds the backdrop, the scrolling list and both orientations' bars, then lists the achievements
// to show. The cells themselves are not built here: the screen receives their template, spacing
// and list.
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
  // Made separately from the template registered under the same name below. Both use
  // BuildAchievementCell, so a change there reaches both.
  screen->templateAchievement = engine::MakeTemplate("GUIAchievement", BuildAchievementCell);
  screen->cellsInterval = kCellHeight;
  screen->horizontalHalfCount = 2;
  screen->verticalHalfCount = 5;

  // Header and footer, one per orientation, in front of the scrolling cells.
  GameObject* header = Node(go, "header", {0, 0, -20});
  // Each pass appends one back button, one coins label and one count label, so index 0 is
  // landscape and index 1 portrait in all three lists.
  for (const auto& [name, rotation, halfWidth, halfHeight] :
       {std::tuple{"landscape", GUILayouterRotationType::Landscape, 552.0f, 368.0f},
        std::tuple{"portrait", GUILayouterRotationType::Portrait, 368.0f, 654.0f}}) {
    const bool landscape = rotation == GUILayouterRotationType::Landscape;
    // Centre of the 112-unit bar, which puts its upper edge on the screen's top: 368 - 56 = 312 in
    // landscape, 654 - 56 = 598 in portrait.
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
    // As wide and high as the disc, so the target covers the whole drawn button and not just the
    // arrow.
    back->AddComponent<engine::BoxCollider>()->set_size({72, 72, 10});
    screen->backButtons.emplace_back(back->AddComponent<engine::vorlUIItem>());

    GameObject* coins = Node(*layout, "coins", {halfWidth - 110, top, -2});
    Panel(*coins, "back", {0, 0, 0}, {170, 48}, kShade);
    Disc(*coins, "coin", {-60, 0, -1}, 34, kGold);
    screen->coinsLabels.emplace_back(
        Label(*coins, "label", {-34, 0, -1}, "0", 50, Anchor::MiddleLeft, kGold));

    // Landscape has room for the count in the top bar, at x = 552 - 300 = 252, left of the coins
    // at 442. The portrait bar is only 736 units wide, so there the count sits in the middle of
    // the foot.
    GameObject* count = Node(
        *layout, "count", landscape ? Vector3{halfWidth - 300, top, -2} : Vector3{0, -halfHeight + 40, -2});
    Panel(*count, "back", {0, 0, 0}, {150, 48}, kShade);
    screen->labelCounts.emplace_back(Label(*count, "label", {0, 0, -1}, "", 50, Anchor::MiddleCenter, kInk));
  }

  // One cell per achievement, one per level of the levelled ones.
  using T = MicroachievementType;
  // Level 0 marks an achievement without levels.
  for (T type : {T::FirstWin, T::Win, T::Headshot, T::Bullseye, T::Fatality, T::TryHard})
    screen->infoAchievements.push_back({type, 0});
  // A levelled type is pushed once per threshold, so this one gets four entries. Together the
  // loops add 18.
  for (int level : {10, 50, 100, 500}) screen->infoAchievements.push_back({T::ImAPro, level});
  for (int level : {100, 500, 1000}) screen->infoAchievements.push_back({T::ArrowToTheKnee, level});
  for (int level : {5, 10}) screen->infoAchievements.push_back({T::Unite, level});
  for (T type : {T::Domination, T::Hunter, T::Sniper}) screen->infoAchievements.push_back({type, 0});
}

}  // namespace

void RegisterAchievementsScreenTemplate() {
  engine::Templates::Register(engine::MakeTemplate("AchievementsScreen", BuildAchievementsScreen));
  engine::Templates::Register(engine::MakeTemplate("GUIAchievement", BuildAchievementCell));
}
