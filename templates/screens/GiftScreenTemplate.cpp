// The gift screen ("GiftScreen"), its cell ("GUIGift"), the small effects it places and the gift
// icons, drawn in code.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenScale.h"
#include "offers/GUIGift.h"
#include "offers/GiftScreen.h"
#include "templates/screens/GiftIcons.h"
#include "templates/screens/ScreenBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace screen_builder;

const Color kCellBack(0.16f, 0.20f, 0.36f, 0.97f);
const Color kOpen(0.30f, 0.74f, 0.34f, 1);
const Color kDim(0.62f, 0.68f, 0.86f, 1);

// Turns the given node itself into a button rather than adding a child. The collider is set apart
// from the drawn panel, so a caller that changes the panel's size must pass the same size here.
engine::vorlUIItem* Button(GameObject& go, Vector2 size) {
  go.set_layer(engine::LayerMask::NameToLayer("UI"));
  go.AddComponent<engine::BoxCollider>()->set_size({size.x, size.y, 10});
  return go.AddComponent<engine::vorlUIItem>();
}

// A burst: grows and fades away.
void BuildBurst(GameObject& go) {
  // The disc has to exist before the fade is set up below, because the fade finds its sprite by
  // searching the node's children. The scale tween sits on the root and the colour tween on the
  // disc; both last 0.6 seconds, so the ring is fully clear just as it reaches its full size.
  Disc(go, "ring", {0, 0, 0}, 90, Color(1.0f, 0.86f, 0.30f, 0.9f));
  auto* grow = go.AddComponent<TweenScale>();
  grow->beginScale = {0.3f, 0.3f, 1};
  grow->endScale = {1.6f, 1.6f, 1};
  grow->duration = 0.6f;
  auto* fade = go.GetComponentInChildren<engine::vorlSprite>()->gameObject()->AddComponent<TweenColor>();
  fade->beginColor = Color(1.0f, 0.86f, 0.30f, 0.9f);
  fade->endColor = Color(1.0f, 0.86f, 0.30f, 0);
  fade->duration = 0.6f;
}

// A soft glow that breathes behind an icon.
void BuildGlow(GameObject& go) {
  // A higher z lies further back on these screens, so the glow is put behind whatever it is placed
  // on.
  go.transform()->set_localPosition({0, 0, 1});
  Disc(go, "glow", {0, 0, 0}, 96, Color(1.0f, 0.90f, 0.45f, 0.28f));
  auto* breathe = go.AddComponent<TweenScale>();
  breathe->beginScale = {0.85f, 0.85f, 1};
  breathe->endScale = {1.1f, 1.1f, 1};
  breathe->duration = 1.2f;
  // Runs forth and back instead of jumping to the start: the 96-unit disc swells from about 82 to
  // 106 units and shrinks again, 2.4 seconds for the round trip.
  breathe->style = Tweener::Style::PingPong;
}

// Builds the parts that do not depend on the day. The day's number, the coin amount and numberGift
// are added afterwards by BuildGiftScreen.
void BuildGiftCell(GameObject& go, Vector2 size) {
  auto* cell = go.AddComponent<GUIGift>();
  const float w = size.x, h = size.y;
  Panel(go, "back", {0, 0, 0}, size, kCellBack);
  Label(go, "day", {8, h / 2 - 26, -1}, "ui.gift.day", 40, Anchor::MiddleRight, kDim);
  GameObject* icon = Node(go, "icon", {0, 18, -2});
  auto* sprite = icon->AddComponent<engine::vorlSprite>();
  sprite->SetSprite(GiftIcons(), 0);
  // The icon is at most 110 units wide: a cell 188 wide gives min(148, 110) / 64, about 1.72. Only
  // cells narrower than 150 units get a smaller icon.
  const float iconScale = std::min(w - 40, 110.0f) / kGiftIconPixels;
  sprite->set_scale({iconScale, iconScale, 1});
  cell->iconGift = sprite;

  GameObject* day = Node(go, "look day", {0, -h / 2 + 34, -1});
  Label(*day, "soon", {0, 0, 0}, "ui.gift.soon", 38, Anchor::MiddleCenter, kDim);
  cell->rootDay = day;

  GameObject* open = Node(go, "look open", {0, -h / 2 + 34, -1});
  Panel(*open, "back", {0, 0, 0}, {w - 24, 52}, kOpen);
  Label(*open, "text", {0, 0, -1}, "ui.gift.open", 44, Anchor::MiddleCenter, kInk, w - 36);
  cell->buttonOpen = Button(*open, {w - 24, 52});
  cell->rootButton = open;

  GameObject* check = Node(go, "look taken", {0, -h / 2 + 34, -1});
  Panel(*check, "mark", {0, 0, 0}, {w - 24, 48}, Color(0.18f, 0.42f, 0.22f, 1));
  Label(*check, "tick", {0, 0, -1}, "ui.gift.taken", 38, Anchor::MiddleCenter, kInk, w - 36);
  cell->rootCheck = check;

  GameObject* timer = Node(go, "look timer", {0, -h / 2 + 34, -1});
  Panel(*timer, "back", {0, 0, 0}, {w - 24, 48}, kShade);
  cell->labelTimer = Label(*timer, "time", {0, 0, -1}, "00:00:00", 40, Anchor::MiddleCenter, kGold);
  cell->rootTimer = timer;
  // The four looks share one spot at the bottom of the cell, so two active at once would overlap.
  // Only the open look is left on here.
  for (GameObject* look : {day, check, timer}) look->SetActive(false);
}

// Things that differ by orientation are built in the loop, which adds one entry to each list per
// pass, landscape first. The lists therefore stay parallel: index 0 is landscape and index 1
// portrait.
void BuildGiftScreen(GameObject& go) {
  auto* screen = go.AddComponent<GiftScreen>();
  Block(go, "backdrop", {0, 0, 20}, {1400, 1400}, Color(0.06f, 0.08f, 0.15f, 1));
  screen->coinIdleEffect = engine::MakeTemplate("GiftGlow", BuildGlow);
  // One burst template serves all eight effects in the list below; only the idle effect uses the
  // glow.
  const engine::TemplateRef burst = engine::MakeTemplate("GiftBurst", BuildBurst);
  for (engine::TemplateRef* effect :
       {&screen->coinsAddEffect, &screen->coinEffectS, &screen->coinEffectM, &screen->coinEffectL,
        &screen->coinEffectXL, &screen->chestEffect, &screen->archerEffect, &screen->archerGetEffect})
    *effect = burst;
  screen->timeDelayCoins = 0.6f;
  screen->timeDelayChest = 0.8f;
  screen->timeDelayArcher = 0.8f;
  screen->timeDelayGetArcher = 1.0f;
  screen->timeDelayReturnAfterCoins = 3;

  // The two parts are siblings so that one can be hidden without the other. The headers hang on
  // the screen itself and stay in view with either.
  GameObject* gift = Node(go, "gift", {0, 0, 0});
  GameObject* archer = Node(go, "archer", {0, 0, 0});
  screen->rootGift = gift;
  screen->rootArcher = archer;

  for (const auto& [name, rotation, halfWidth, halfHeight] :
       {std::tuple{"landscape", GUILayouterRotationType::Landscape, 552.0f, 368.0f},
        std::tuple{"portrait", GUILayouterRotationType::Portrait, 368.0f, 654.0f}}) {
    const bool landscape = rotation == GUILayouterRotationType::Landscape;
    // The centre line of a bar 112 units high, so its upper side meets the frame's edge. In
    // landscape it is 368 - 56 = 312 and the bar covers 256 to 368.
    const float top = halfHeight - 56;
    GameObject* header = OrientationLayout(go, std::string("header ") + name, rotation);
    header->transform()->set_localPosition({0, 0, -20});
    Block(*header, "bar", {0, top, 0}, {1400, 112}, Color(0.10f, 0.13f, 0.24f, 1));
    Block(*header, "bar edge", {0, top - 58, -1}, {1400, 4}, kGold);
    Label(*header, "title", {-halfWidth + 130, top, -2}, "ui.gift.title", 66, Anchor::MiddleLeft, kInk);
    GameObject* back = Node(*header, "back", {-halfWidth + 60, top, -2});
    Disc(*back, "disc", {0, 0, 0}, 72, Color(0.85f, 0.30f, 0.22f, 1));
    Block(*back, "arrow shaft", {4, 0, -1}, {26, 8}, kInk);
    Label(*back, "arrow head", {-8, 3, -1}, "<", 70);
    screen->returnButtons.emplace_back(Button(*back, {72, 72}));
    GameObject* coins = Node(*header, "coins", {halfWidth - 110, top, -2});
    Panel(*coins, "back", {0, 0, 0}, {170, 48}, kShade);
    Disc(*coins, "coin", {-60, 0, -1}, 34, kGold);
    screen->coinsLabels.emplace_back(
        Label(*coins, "label", {-34, 0, -1}, "0", 50, Anchor::MiddleLeft, kGold));

    // The row of days: five across in landscape, three over two in portrait.
    GameObject* row = OrientationLayout(*gift, std::string("days ") + name, rotation);
    screen->giftsRootCells.emplace_back(row);
    // In landscape the cells stand 204 apart, from -408 to 408, which leaves 16 units between
    // them. In portrait the rows are centred separately: -232, 0, 232 above and -116, 116 below,
    // with 12 units between cells and 30 between rows.
    const Vector2 cellSize = landscape ? Vector2{188, 280} : Vector2{220, 340};
    for (int i = 0; i < 5; ++i) {
      const Vector3 at = landscape ? Vector3{(static_cast<float>(i) - 2) * 204, -10, 0}
                                   : Vector3{i < 3 ? (static_cast<float>(i) - 1) * 232
                                                   : (static_cast<float>(i) - 3.5f) * 232,
                                             i < 3 ? 190.0f : -180.0f, 0};
      GameObject* cellObject = Node(*row, "day " + std::to_string(i + 1), at);
      BuildGiftCell(*cellObject, cellSize);
      // Counted from zero, while the label on the cell shows the number plus one.
      cellObject->GetComponent<GUIGift>()->numberGift = i;
      Label(*cellObject, "number", {18, cellSize.y / 2 - 26, -1}, std::to_string(i + 1), 40,
            Anchor::MiddleLeft, kDim);
      // Only the first four days show a coin amount, and there are just four label lists, so the
      // fifth must not reach the lookup below.
      if (i < 4) {
        GameObject* amount = Node(*cellObject, "amount", {0, -cellSize.y / 2 + 84, -1});
        Disc(*amount, "coin", {-34, 0, 0}, 28, kGold);
        vorlTextMesh* label = Label(*amount, "label", {-14, 0, 0}, "0", 46, Anchor::MiddleLeft, kGold);
        GiftScreen::Labels* lists[] = {&screen->firstCellCoinsLabel, &screen->secondCellCoinsLabel,
                                       &screen->thirdCellCoinsLabel, &screen->fourthCellCoinsLabel};
        // Each list belongs to one day and collects that day's label from both orientations.
        lists[i]->emplace_back(label);
      }
    }
  }
  // The character panel, one for both orientations: the gift character and the button that takes it.
  Panel(*archer, "back", {0, -60, 2}, {600, 540}, kCellBack);
  GameObject* take = Node(*archer, "take", {0, -274, -2});
  Panel(*take, "back", {0, 0, 0}, {260, 72}, kOpen);
  Label(*take, "text", {0, 0, -1}, "ui.gift.get", 54, Anchor::MiddleCenter, kInk);
  screen->getButton = Button(*take, {260, 72});
  GameObject* figure = Node(*archer, "figure", {0, -200, -1});
  figure->transform()->set_localScale({1.6f, 1.6f, 1});
  screen->archerAnimation = figure->AddComponent<engine::SkeletonAnimation>();
  screen->flagDescription = Label(*archer, "caption", {0, 160, -2}, "", 56, Anchor::MiddleCenter, kGold, 560);
  screen->archerGetCell = Node(*archer, "get cell", {0, 0, -3})->transform();

  // The white fade that covers the hand-overs.
  GameObject* fadeObject = Node(go, "fade", {0, 0, -40});
  auto* fadeSprite = Block(*fadeObject, "white", {0, 0, 0}, {1400, 1400}, Color(1, 1, 1, 0));
  auto* fade = fadeObject->AddComponent<GUIControl>();
  auto* tween = fadeSprite->gameObject()->AddComponent<TweenColor>();
  tween->beginColor = Color(1, 1, 1, 0);
  tween->endColor = Color(1, 1, 1, 1);
  tween->duration = 0.35f;
  // The tween starts switched off and its sprite clear, so nothing fades when the screen opens.
  // The control reaches the tween through the entry added to tweensData.
  tween->set_enabled(false);
  GUIControl::TweenData entry;
  entry.tween = tween;
  fade->tweensData.push_back(entry);
  screen->controlFade = fade;
  // The screen opens on the gifts. The character panel is hidden only after all its parts are
  // built and stored.
  archer->SetActive(false);
}

}  // namespace

void RegisterGiftScreenTemplate() {
  engine::Templates::Register(engine::MakeTemplate("GiftScreen", BuildGiftScreen));
  // The cell alone uses the size of a landscape cell.
  engine::Templates::Register(engine::MakeTemplate("GUIGift", [](GameObject& go) {
    BuildGiftCell(go, {188, 280});
  }));
}
