// The main menu ("MainScreen"), its proposal badges and the character offer popup
// ("BuyCharacterPopup"). The menu has one layout per orientation: a top bar with the settings and
// achievements buttons and the wallet; the mode buttons with their locked twins; the character
// choice with the chosen fighter on a stage, the carousel across the middle and the play and buy
// buttons; and the tournament difficulties. Its tuning is content/resources/screens/menu.json.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/data/Json.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/GUIViewFit.h"
#include "foundation/render/vorlProgressBar.h"
#include "foundation/tween/TweenColor.h"
#include "profile/ShopScrollView.h"
#include "screens/BuyCharacterPopup.h"
#include "screens/MenuScreen.h"
#include "screens/ProposalBadges.h"
#include "templates/ContentFile.h"
#include "templates/screens/ScreenBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace screen_builder;

constexpr std::string_view kTuningResource = "screens/menu";

// The menu's tuning, bounded.
struct MenuTuning {
  // These defaults take effect when the file cannot be read. They do not pass through the bounds
  // in JsonDescription, so a changed default has to be kept within them by hand.
  float cellsInterval = 80;
  float cellsOffset = 16;
  float inactiveScale = 0.7f;
  float cellsFadeOffset = 200;
  float cellsFadeInterval = 80;
  float carouselScale = 1.5f;
  float avatarScale = 1.5f;
  float avatarDelay = 0.5f;
  float chooseDelay = 0.5f;
  float fadeDuration = 0.15f;
  int maxOpponentDraws = 64;
  float freeChestJumpDelay = 3;
  float freeChestDeactivateDelay = 2;
  float timeDelayRouletteScreen = 0.3f;
  float rouletteFadeDuration = 0.35f;

  // Ties each name in the file to a member and its bounds; a new field needs an entry here or the
  // file cannot set it. Scales, intervals and the roulette fade have lower bounds above zero,
  // while offsets and most delays may start at zero. The description is built once and shared.
  static const JsonRecordInfo& JsonDescription() {
    using E = MenuTuning;
    using O = JsonFieldOptions;
    static const JsonRecordInfo info =
        JsonRecord<E>("MenuTuning")
            .Field("cellsInterval", &E::cellsInterval, O::Between(10, 1000))
            .Field("cellsOffset", &E::cellsOffset, O::Between(0, 1000))
            .Field("inactiveScale", &E::inactiveScale, O::Between(0.1, 1))
            .Field("cellsFadeOffset", &E::cellsFadeOffset, O::Between(0, 10000))
            .Field("cellsFadeInterval", &E::cellsFadeInterval, O::Between(0.01, 10000))
            .Field("carouselScale", &E::carouselScale, O::Between(0.1, 10))
            .Field("avatarScale", &E::avatarScale, O::Between(0.1, 10))
            .Field("avatarDelay", &E::avatarDelay, O::Between(0, 10))
            .Field("chooseDelay", &E::chooseDelay, O::Between(0, 10))
            .Field("fadeDuration", &E::fadeDuration, O::Between(0, 5))
            .Field("maxOpponentDraws", &E::maxOpponentDraws, O::Between(1, 10000))
            .Field("freeChestJumpDelay", &E::freeChestJumpDelay, O::Between(0.1, 60))
            .Field("freeChestDeactivateDelay", &E::freeChestDeactivateDelay, O::Between(0, 60))
            .Field("timeDelayRouletteScreen", &E::timeDelayRouletteScreen, O::Between(0, 10))
            .Field("rouletteFadeDuration", &E::rouletteFadeDuration, O::Between(0.01, 5))
            .Build();
    return info;
  }
};

const MenuTuning& Tuning() {
  // The file is read on the first call and the result is kept as long as the program runs, so a
  // change to the file shows only after a restart.
  static const MenuTuning tuning = [] {
    MenuTuning read;
    if (!ReadContentFile(kTuningResource, read)) {
      engine::Log::Error("[Menu] the menu's tuning could not be read: its defaults are used");
      // Returns a fresh object rather than the one being read, which may already hold some values
      // from the file when the reading fails. The defaults are thus used as a whole set and never
      // mixed.
      return MenuTuning{};
    }
    return read;
  }();
  return tuning;
}

// Two looks of one rounded button on one page, by name (the pressed look, the timer look).
std::shared_ptr<engine::vorlSpriteCollectionData> TwoLooks(int w, int h, std::string_view first, Color a,
                                                           std::string_view second, Color b) {
  // The two looks lie side by side with four clear pixels between them, so that sampling at the
  // edge of one does not pick up the other. For a button of 320 x 130 the page is 644 wide and the
  // second look starts at 324.
  auto texture = engine::Texture::Create(w * 2 + 4, h);
  texture->Fill({0, 0, 0, 0});
  // The corner radius is at most 24 pixels and never more than half the shorter side. A look of 44
  // x 44 gets a radius of 22 and so becomes a full disc.
  const float r = std::min({static_cast<float>(w), static_cast<float>(h), 48.0f}) / 2;
  for (int half = 0; half < 2; ++half) {
    const Color c = half == 0 ? a : b;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // How far the pixel lies beyond the centre of the nearest corner's circle, zero in the
        // middle. Along a straight side only one of the two is above zero. With a radius of 24 the
        // first pixel at a side gives 24 - 23.5 + 0.5 = 1, fully covered, while the pixel in the
        // very corner lies about 33 away and stays clear.
        const float dx = std::max({r - px, px - (static_cast<float>(w) - r), 0.0f});
        const float dy = std::max({r - py, py - (static_cast<float>(h) - r), 0.0f});
        const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
        // A lighter top half gives the button some relief.
        const float light = py < static_cast<float>(h) * 0.5f ? 1.0f : 0.86f;
        // Scales and clamps the colour only. Alpha is worked out separately below, so the dimmed
        // half is just as solid as the other: a channel of 1.0 becomes 219 there instead of 255.
        auto channel = [light](float v) {
          return static_cast<std::uint8_t>(std::clamp(v * light, 0.0f, 1.0f) * 255);
        };
        texture->SetPixel(
            x + half * (w + 4), y,
            {channel(c.r), channel(c.g), channel(c.b), static_cast<std::uint8_t>(coverage * c.a * 255)});
      }
    }
  }
  texture->Apply();
  // Each look can be picked by its name or by its index, where 0 is the first. The names passed in
  // must therefore be the ones that the component switching the sprite asks for.
  return engine::vorlSpriteCollectionData::CreateFromTexture(
      texture,
      {{std::string(first), engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))},
       {std::string(second),
        engine::Rect(static_cast<float>(w + 4), 0, static_cast<float>(w), static_cast<float>(h))}},
      1.0f, std::string(first));
}

// Gives a node an area to touch but no button. Most callers add a vorlUIItem to it, while the buy
// popup's shade uses the collider alone. The area is set by the size given here and does not
// follow what is drawn on the node.
GameObject* Touchable(GameObject& parent, const std::string& name, Vector3 local, Vector2 size) {
  GameObject* go = Node(parent, name, local);
  go->set_layer(engine::LayerMask::NameToLayer("UI"));
  go->AddComponent<engine::BoxCollider>()->set_size({size.x, size.y, 10});
  return go;
}

// Builds a shadow, a coloured back, an optional shine and an optional label, from back to front by
// falling z. With an empty text there is no label, and the caller can put its own content in the
// free space. BuildBuyCharacterPopup finds the back by its child name, so that name must stay as
// it is.
engine::vorlUIItem* Button(GameObject& parent, const std::string& name, Vector3 local, Vector2 size,
                           Color color, const std::string& text, float textScale = 56) {
  GameObject* go = Touchable(parent, name, local, size);
  Panel(*go, "shadow", {0, -5, 1}, size, Color(0, 0, 0, 0.35f));
  Panel(*go, "back", {0, 0, 0}, size, color);
  // The strip of light is only for buttons up to 100 units high. On the play button, 96 high, it
  // is about 38 units high and sits 21 above the centre; the tall tournament buttons do without
  // it.
  if (size.y <= 100)
    Panel(*go, "shine", {0, size.y * 0.22f, -0.5f}, {size.x - 16, size.y * 0.4f}, Color(1, 1, 1, 0.12f));
  if (!text.empty())
    Label(*go, "label", {0, 0, -1}, text, textScale, Anchor::MiddleCenter, kInk, size.x - 24);
  return go->AddComponent<engine::vorlUIItem>();
}

// The touch area is a square with the disc's diameter as its side, so it reaches a little past the
// disc in the corners.
engine::vorlUIItem* RoundButton(GameObject& parent, const std::string& name, Vector3 local, float diameter,
                                Color color) {
  GameObject* go = Touchable(parent, name, local, {diameter, diameter});
  Disc(*go, "shadow", {0, -4, 1}, diameter, Color(0, 0, 0, 0.35f));
  Disc(*go, "disc", {0, 0, 0}, diameter, color);
  return go->AddComponent<engine::vorlUIItem>();
}

// A padlock of about 40 x 50 units.
void Padlock(GameObject& parent, Vector3 local, float scale = 1) {
  // All the parts hang on one node, so a single scale resizes the whole lock. The hole in the
  // shackle is a dark patch painted over it and not a real opening, so it keeps its colour over
  // any background. The body, in front of both, covers their lower ends.
  GameObject* lock = Node(parent, "lock", local);
  lock->transform()->set_localScale({scale, scale, 1});
  Panel(*lock, "shackle", {0, 12, 0}, {30, 36}, Color(0.80f, 0.82f, 0.88f, 1));
  Panel(*lock, "hole", {0, 14, -1}, {16, 24}, Color(0.24f, 0.26f, 0.34f, 1));
  Panel(*lock, "body", {0, -8, -2}, {42, 30}, Color(0.96f, 0.76f, 0.20f, 1));
  Disc(*lock, "keyhole", {0, -6, -3}, 9, Color(0.35f, 0.22f, 0.05f, 1));
}

// The mode's picture: a few shapes in a disc.
enum class ModePicture { Computer, Human, Birds, Apple, Tournament, Online };

// The shapes are placed around the node's centre on a ring 78 units wide. A kind without a case in
// the switch would show just the ring, so a new mode needs its shapes added here.
void Picture(GameObject& parent, Vector3 local, ModePicture kind) {
  GameObject* p = Node(parent, "picture", local);
  Disc(*p, "ring", {0, 0, 0}, 78, Color(1, 1, 1, 0.22f));
  switch (kind) {
    case ModePicture::Computer:
      Panel(*p, "head", {0, 4, -1}, {44, 36}, Color(0.78f, 0.84f, 0.92f, 1));
      Disc(*p, "eye l", {-10, 6, -2}, 10, Color(0.2f, 0.85f, 1.0f, 1));
      Disc(*p, "eye r", {10, 6, -2}, 10, Color(0.2f, 0.85f, 1.0f, 1));
      Block(*p, "antenna", {0, 28, -1}, {4, 12}, Color(0.78f, 0.84f, 0.92f, 1));
      Disc(*p, "tip", {0, 35, -2}, 8, Color(1.0f, 0.35f, 0.3f, 1));
      Block(*p, "mouth", {0, -6, -2}, {22, 4}, Color(0.25f, 0.3f, 0.4f, 1));
      break;
    case ModePicture::Human:
      Disc(*p, "head l", {-13, 10, -1}, 22, Color(1.0f, 0.82f, 0.62f, 1));
      Panel(*p, "body l", {-13, -14, -1}, {26, 24}, Color(0.25f, 0.55f, 0.95f, 1));
      Disc(*p, "head r", {13, 10, -1}, 22, Color(1.0f, 0.82f, 0.62f, 1));
      Panel(*p, "body r", {13, -14, -1}, {26, 24}, Color(0.95f, 0.35f, 0.30f, 1));
      break;
    case ModePicture::Birds:
      Disc(*p, "body", {0, 0, -1}, 34, Color(0.25f, 0.22f, 0.3f, 1));
      Panel(*p, "wing l", {-18, 8, -1}, {30, 12}, Color(0.25f, 0.22f, 0.3f, 1));
      Panel(*p, "wing r", {18, 8, -1}, {30, 12}, Color(0.25f, 0.22f, 0.3f, 1));
      Disc(*p, "eye", {6, 4, -2}, 7, kInk);
      Panel(*p, "beak", {18, -2, -2}, {12, 6}, kGold);
      break;
    case ModePicture::Apple:
      Disc(*p, "apple", {0, -4, -1}, 44, Color(0.9f, 0.15f, 0.15f, 1));
      Disc(*p, "shine", {-9, 4, -2}, 10, Color(1, 1, 1, 0.5f));
      Block(*p, "stalk", {0, 20, -1}, {4, 12}, Color(0.4f, 0.25f, 0.1f, 1));
      Panel(*p, "leaf", {9, 22, -1}, {16, 8}, Color(0.3f, 0.75f, 0.25f, 1));
      break;
    case ModePicture::Tournament:
      Panel(*p, "cup", {0, 8, -1}, {40, 32}, kGold);
      Disc(*p, "handle l", {-22, 10, -0.5f}, 16, kGold);
      Disc(*p, "handle r", {22, 10, -0.5f}, 16, kGold);
      Block(*p, "stem", {0, -14, -1}, {8, 14}, kGold);
      Panel(*p, "base", {0, -24, -1}, {30, 10}, Color(0.85f, 0.62f, 0.1f, 1));
      break;
    case ModePicture::Online:
      Disc(*p, "globe", {0, 0, -1}, 48, Color(0.3f, 0.65f, 0.95f, 1));
      Panel(*p, "land a", {-8, 6, -2}, {18, 14}, Color(0.35f, 0.8f, 0.4f, 1));
      Panel(*p, "land b", {10, -10, -2}, {16, 12}, Color(0.35f, 0.8f, 0.4f, 1));
      break;
  }
}

// The name becomes the name of the scene objects, and with " locked" added that of the twin. The
// key goes to the labels as their text. The colour is that of the normal look; the pressed look is
// worked out from it.
struct ModeLook {
  ModePicture picture;
  const char* name;
  const char* key;
  Color color;
};

// One mode's cell: the button, and its locked twin in the same place.
struct ModeCell {
  engine::vorlUIItem* button = nullptr;
  engine::vorlBaseSprite* back = nullptr;
  engine::vorlUIItem* locked = nullptr;
  vorlTextMesh* progress = nullptr;
};

// Makes two sibling objects at the same place, one open and one locked. Both are left active, so
// which one is seen is not settled here. They are separate buttons with separate colliders, so the
// locked one can react to a touch in its own way.
ModeCell ModeButton(GameObject& parent, const ModeLook& look, Vector3 local, Vector2 size) {
  ModeCell cell;
  GameObject* go = Touchable(parent, look.name, local, size);
  Panel(*go, "shadow", {0, -6, 1}, size, Color(0, 0, 0, 0.35f));
  GameObject* backObject = Node(*go, "back", {0, 0, 0});
  auto* back = backObject->AddComponent<engine::vorlSprite>();
  // The pressed look has 70 percent of each channel: a blue of 0.20, 0.58, 0.92 becomes 0.14,
  // 0.41, 0.64.
  const Color pressed(look.color.r * 0.7f, look.color.g * 0.7f, look.color.b * 0.7f, 1);
  // Each call paints a page of its own, since colour and size differ from mode to mode. The region
  // names are the same on all the pages, so one pair of names switches the look of any mode's
  // button.
  back->SetSprite(TwoLooks(static_cast<int>(size.x), static_cast<int>(size.y), MenuScreen::NORMAL_MODE_BUTTON,
                           look.color, MenuScreen::SELECTED_MODE_BUTTON, pressed),
                  0);
  cell.back = back;
  // The picture's ring is 78 wide and centred 56 from the left side, so it ends at 95 and the
  // label can start at 104. The label's width of size.x - 120 then leaves 16 units free on the
  // right.
  Picture(*go, {-size.x / 2 + 56, 0, -1}, look.picture);
  Label(*go, "label", {-size.x / 2 + 104, 0, -1}, look.key, 50, Anchor::MiddleLeft, kInk, size.x - 120);
  cell.button = go->AddComponent<engine::vorlUIItem>();

  // The twin repeats the place and the size of the open button. A change to the layout above has
  // to be made here as well, or the button will seem to jump when the mode is unlocked.
  GameObject* lockedGo = Touchable(parent, std::string(look.name) + " locked", local, size);
  Panel(*lockedGo, "shadow", {0, -6, 1}, size, Color(0, 0, 0, 0.35f));
  Panel(*lockedGo, "back", {0, 0, 0}, size, Color(0.22f, 0.25f, 0.34f, 1));
  Picture(*lockedGo, {-size.x / 2 + 56, 0, -1}, look.picture);
  Disc(*lockedGo, "dim", {-size.x / 2 + 56, 0, -3}, 80, Color(0.1f, 0.12f, 0.18f, 0.55f));
  Padlock(*lockedGo, {-size.x / 2 + 56, 0, -4}, 0.8f);
  Label(*lockedGo, "label", {-size.x / 2 + 104, 16, -1}, look.key, 46, Anchor::MiddleLeft,
        Color(0.75f, 0.78f, 0.86f, 1), size.x - 120);
  // The counter's back is 120 wide and placed by its centre. Adding half of that to 104 lines up
  // its left side with the start of the label above it.
  GameObject* count = Node(*lockedGo, "count", {-size.x / 2 + 104 + 60, -22, -1});
  Panel(*count, "back", {0, 0, 0}, {120, 34}, kShade);
  cell.progress = Label(*count, "label", {0, 0, -1}, "0 / 0", 40, Anchor::MiddleCenter, kGold);
  cell.locked = lockedGo->AddComponent<engine::vorlUIItem>();
  return cell;
}

// A coin of about `d` units.
void Coin(GameObject& parent, Vector3 local, float d) {
  // Adds three children straight to the parent, without a node of their own, so the coin can only
  // be moved or hidden together with its parent. The face takes 76 percent of the diameter, which
  // leaves a dark rim: about 29 of 38 units.
  Disc(parent, "coin", local, d, Color(0.85f, 0.58f, 0.08f, 1));
  Disc(parent, "coin face", local + Vector3{0, 0, -0.5f}, d * 0.76f, kGold);
  Label(parent, "coin mark", local + Vector3{0, 1, -1}, "$", d * 1.1f, Anchor::MiddleCenter,
        Color(0.85f, 0.58f, 0.08f, 1));
}

// A key of about 40 units.
void Key(GameObject& parent, Vector3 local) {
  GameObject* key = Node(parent, "key", local);
  // As with the padlock, the hole is a dark disc in front of the bow, coloured to look like an
  // opening on a dark back.
  Disc(*key, "bow", {-10, 0, 0}, 22, Color(0.75f, 0.85f, 1, 1));
  Disc(*key, "hole", {-10, 0, -1}, 9, Color(0.12f, 0.15f, 0.25f, 1));
  Block(*key, "shaft", {8, 0, 0}, {26, 6}, Color(0.75f, 0.85f, 1, 1));
  Block(*key, "bit", {17, -5, 0}, {5, 8}, Color(0.75f, 0.85f, 1, 1));
}

// --- badges ---

GameObject* BadgeBase(Color color, GUIProposalMenu* badge, ProposalMenuType kind) {
  // Sets up what two of the badges share: the kind, the button and an icon cell. It must run
  // before a builder adds its picture, because the picture goes into iconCellTransform, which is
  // set here. The button is returned so that the label can hang beside the icon cell and not
  // inside it. The free chest badge builds these parts itself, as its back has two looks.
  badge->typeProposal = kind;
  GameObject* button = Touchable(*badge->gameObject(), "button", {0, 0, 0}, {180, 150});
  badge->mainButton = button->AddComponent<engine::vorlUIItem>();
  Panel(*button, "shadow", {0, -6, 1}, {170, 140}, Color(0, 0, 0, 0.35f));
  Panel(*button, "back", {0, 0, 0}, {170, 140}, color);
  GameObject* icon = Node(*button, "icon", {0, 14, -1});
  badge->iconCellTransform = icon->transform();
  return button;
}

void BuildTryNewBadge(GameObject& go) {
  auto* badge = go.AddComponent<TryNewProposalMenu>();
  GameObject* button = BadgeBase(Color(0.55f, 0.30f, 0.85f, 1), badge, ProposalMenuType::TryNew);
  Disc(*badge->iconCellTransform->gameObject(), "face", {0, 0, 0}, 70, Color(1.0f, 0.82f, 0.62f, 1));
  // One unit across, this disc hardly shows as built, but it gives the badge a sprite of its own
  // between the face and the question mark.
  badge->iconCharacter = Disc(*badge->iconCellTransform->gameObject(), "character", {0, 0, -1}, 1, kInk);
  Label(*badge->iconCellTransform->gameObject(), "question", {0, 2, -2}, "?", 80, Anchor::MiddleCenter,
        Color(0.4f, 0.2f, 0.6f, 1));
  Label(*button, "label", {0, -46, -2}, "ui.main.proposal.try", 44);
}

void BuildDailyGiftBadge(GameObject& go) {
  auto* badge = go.AddComponent<DailyGiftProposalMenu>();
  GameObject* button = BadgeBase(Color(0.90f, 0.30f, 0.40f, 1), badge, ProposalMenuType::Gift);
  GameObject* icon = badge->iconCellTransform->gameObject();
  Panel(*icon, "box", {0, -6, 0}, {70, 50}, Color(0.98f, 0.85f, 0.30f, 1));
  Panel(*icon, "lid", {0, 22, -1}, {80, 16}, Color(1.0f, 0.92f, 0.45f, 1));
  Block(*icon, "ribbon v", {0, 0, -2}, {12, 66}, Color(0.85f, 0.15f, 0.25f, 1));
  Disc(*icon, "bow l", {-12, 34, -2}, 20, Color(0.85f, 0.15f, 0.25f, 1));
  Disc(*icon, "bow r", {12, 34, -2}, 20, Color(0.85f, 0.15f, 0.25f, 1));
  Label(*button, "label", {0, -46, -2}, "ui.main.proposal.gift", 44);
}

void BuildFreeChestBadge(GameObject& go) {
  auto* badge = go.AddComponent<FreeChestProposalMenu>();
  badge->typeProposal = ProposalMenuType::FreeChest;
  // The two delays come from the menu's tuning, so the first badge built may be what causes the
  // file to be read.
  badge->jumpDelay = Tuning().freeChestJumpDelay;
  badge->deactivateDelay = Tuning().freeChestDeactivateDelay;
  GameObject* button = Touchable(go, "button", {0, 0, 0}, {180, 150});
  badge->mainButton = button->AddComponent<engine::vorlUIItem>();
  Panel(*button, "shadow", {0, -6, 1}, {170, 140}, Color(0, 0, 0, 0.35f));
  GameObject* backObject = Node(*button, "back", {0, 0, 0});
  auto* back = backObject->AddComponent<engine::vorlSprite>();
  // Index 0 is the active look, so the badge starts with it. The badge keeps the sprite and can go
  // over to the other look by its name.
  back->SetSprite(
      TwoLooks(170, 140, FreeChestProposalMenu::BUTTON_ACTIVE_SPRITE, Color(0.20f, 0.55f, 0.95f, 1),
               FreeChestProposalMenu::BUTTON_INACTIVE_SPRITE, Color(0.45f, 0.28f, 0.62f, 1)),
      0);
  badge->backSprite = back;
  GameObject* icon = Node(*button, "icon", {0, 16, -1});
  // The same node serves as the icon's cell and as the part that jumps. The chest's shapes all
  // hang on it and move together, while the back, the timer and the open label are outside it and
  // stay still.
  badge->iconCellTransform = icon->transform();
  badge->jumpTransform = icon->transform();
  Panel(*icon, "chest", {0, -8, 0}, {76, 44}, Color(0.62f, 0.38f, 0.16f, 1));
  Panel(*icon, "lid", {0, 18, -1}, {80, 22}, Color(0.74f, 0.47f, 0.20f, 1));
  Block(*icon, "band", {0, 0, -2}, {80, 6}, kGold);
  Panel(*icon, "lock", {0, 2, -3}, {16, 18}, kGold);
  // The timer and the open label take the same spot under the chest and both are active as built.
  // The badge holds a pointer to each so that one can be shown in place of the other.
  GameObject* active = Node(*button, "timer", {0, -46, -2});
  Panel(*active, "back", {0, 0, 0}, {140, 36}, kShade);
  badge->timerLabel = Label(*active, "label", {0, 0, -1}, "0:00:00", 42, Anchor::MiddleCenter, kInk);
  badge->timerActiveLayouter = active;
  GameObject* inactive = Node(*button, "open", {0, -46, -2});
  Label(*inactive, "label", {0, 0, 0}, "ui.main.proposal.free_chest.open", 46, Anchor::MiddleCenter, kGold);
  badge->timerInactiveLayouter = inactive;
}

// --- the menu ---

struct Frame {
  // The origin is the centre of the layout, so its sides are at plus and minus these halves. The
  // builders place their parts by distance from a side, which lets one function serve both
  // orientations.
  const char* name;
  GUILayouterRotationType rotation;
  float halfWidth, halfHeight;
};

void TopBar(GameObject& layout, MenuScreen& menu, const Frame& f) {
  // The centre line of a bar 104 units high, so its upper side meets the frame's edge. In
  // landscape it is 316 and the bar covers 264 to 368. The other phases use the same sum to put
  // their parts on the bar, so a new height here has to be carried over to them.
  const float top = f.halfHeight - 52;
  Block(layout, "bar", {0, top, 0}, {2400, 104}, Color(0.08f, 0.10f, 0.20f, 0.92f));
  Block(layout, "bar edge", {0, top - 53, -1}, {2400, 4}, kGold);
  // Settings: three sliders on a disc.
  engine::vorlUIItem* settings =
      RoundButton(layout, "settings", {-f.halfWidth + 56, top, -2}, 72, Color(0.30f, 0.40f, 0.62f, 1));
  // The rails are at 12, 0 and -12. The middle knob sits to the right and the others to the left,
  // so the picture reads as sliders.
  for (int i = 0; i < 3; ++i) {
    const float y = 12.0f - 12.0f * static_cast<float>(i);
    Block(*settings->gameObject(), "rail", {0, y, -1}, {36, 4}, kInk);
    Disc(*settings->gameObject(), "knob", {i == 1 ? 8.0f : -8.0f, y, -2}, 11, kInk);
  }
  menu.settingsButtons.emplace_back(settings);
  // Achievements: a cup on a disc.
  engine::vorlUIItem* achievements =
      RoundButton(layout, "achievements", {-f.halfWidth + 142, top, -2}, 72, Color(0.30f, 0.40f, 0.62f, 1));
  Panel(*achievements->gameObject(), "cup", {0, 6, -1}, {30, 24}, kGold);
  Block(*achievements->gameObject(), "stem", {0, -10, -1}, {6, 10}, kGold);
  Panel(*achievements->gameObject(), "base", {0, -17, -1}, {24, 8}, kGold);
  menu.achievementButtons.emplace_back(achievements);

  // In landscape the coins cover 352 to 532 and the keys 222 to 342. The title and the choose
  // label on the bar have to end before the keys.
  GameObject* coins = Node(layout, "coins", {f.halfWidth - 110, top, -2});
  Panel(*coins, "back", {0, 0, 0}, {180, 52}, kShade);
  Coin(*coins, {-62, 0, -1}, 38);
  menu.coinsLabels.emplace_back(Label(*coins, "label", {-36, 0, -1}, "0", 50, Anchor::MiddleLeft, kGold));
  GameObject* keys = Node(layout, "keys", {f.halfWidth - 270, top, -2});
  Panel(*keys, "back", {0, 0, 0}, {120, 52}, kShade);
  Key(*keys, {-28, 0, -1});
  menu.keysLabels.emplace_back(Label(*keys, "label", {4, 0, -1}, "0", 50, Anchor::MiddleLeft, kInk));
}

void ModePhase(GameObject& layout, MenuScreen& menu, const Frame& f, bool landscape) {
  // The mode buttons and the title hang on two separate roots, so that either can be hidden alone.
  // Badges later takes the last entry of modeSelectionInfoRoots, so this root has to be stored
  // before it runs.
  GameObject* info = Node(layout, "mode info", {0, 0, -2});
  menu.modeSelectionInfoRoots.emplace_back(info);
  GameObject* icons = Node(layout, "mode icons", {0, 0, -2});
  menu.modeSelectionIconRoots.emplace_back(icons);
  const float top = f.halfHeight - 52;
  // In portrait the bar is too narrow for the title: it goes below.
  Label(*icons, "title", {0, landscape ? top : top - 120, -1}, "ui.main.title", 80, Anchor::MiddleCenter,
        kGold);
  Label(*info, "choose", {0, landscape ? top - 100 : top - 210, -1}, "ui.main.choose_mode", 56,
        Anchor::MiddleCenter, Color(0.78f, 0.84f, 1, 1));

  // The order here is the order in the grid, row by row. The switch below goes by the picture and
  // not by the index, so it holds if the modes are moved. The first-win star does not: it is
  // placed for a computer button in the first cell.
  const ModeLook looks[] = {
      {ModePicture::Computer, "vs computer", "ui.main.mode_vs_computer", Color(0.20f, 0.58f, 0.92f, 1)},
      {ModePicture::Human, "vs human", "ui.main.mode_vs_human", Color(0.92f, 0.42f, 0.22f, 1)},
      {ModePicture::Tournament, "tournament", "ui.main.mode_tournament", Color(0.62f, 0.36f, 0.88f, 1)},
      {ModePicture::Birds, "birds hunt", "ui.main.mode_birds", Color(0.24f, 0.70f, 0.46f, 1)},
      {ModePicture::Apple, "apple shoot", "ui.main.mode_apple", Color(0.86f, 0.26f, 0.36f, 1)},
      {ModePicture::Online, "online", "ui.main.mode_online", Color(0.30f, 0.40f, 0.55f, 1)}};
  const Vector2 size = landscape ? Vector2{320, 130} : Vector2{330, 140};
  const int columns = landscape ? 3 : 2;
  const float gapX = landscape ? 345 : 350, gapY = landscape ? 150 : 165;
  const float firstY = landscape ? 60 : 180;
  // In landscape the columns are at -345, 0 and 345 and the rows at 60 and -90. In portrait there
  // are two columns, at -175 and 175, and three rows, at 180, 15 and -150.
  for (int i = 0; i < 6; ++i) {
    const int column = i % columns, row = i / columns;
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * gapX;
    const float y = firstY - static_cast<float>(row) * gapY;
    const ModeLook& look = looks[static_cast<size_t>(i)];
    const ModeCell cell = ModeButton(*info, look, {x, y, 0}, size);
    switch (look.picture) {
      case ModePicture::Computer:
        menu.computerButtons.emplace_back(cell.button);
        menu.computerButtonsBack.emplace_back(cell.back);
        // ModeButton makes a locked twin for every mode, so this one has to be removed, or it
        // would lie over the open button. Its pointer goes into no list.
        engine::Object::Destroy(cell.locked->gameObject());  // the computer is never locked
        break;
      case ModePicture::Human:
        menu.humanButtons.emplace_back(cell.button);
        menu.humanButtonsBack.emplace_back(cell.back);
        menu.vsHumanLockedButton.emplace_back(cell.locked);
        menu.vsHumanLockedCountLabel.emplace_back(cell.progress);
        break;
      case ModePicture::Tournament:
        menu.tournamentButtons.emplace_back(cell.button);
        menu.tournamentButtonsBack.emplace_back(cell.back);
        menu.tournamentLockedButton.emplace_back(cell.locked);
        menu.tournamentLockedCountLabel.emplace_back(cell.progress);
        break;
      case ModePicture::Birds:
        menu.birdsHuntButtons.emplace_back(cell.button);
        menu.birdsButtonBack.emplace_back(cell.back);
        menu.birdsHuntLockedButton.emplace_back(cell.locked);
        menu.birdsHuntLockedCountLabel.emplace_back(cell.progress);
        break;
      case ModePicture::Apple:
        menu.appleShootButtons.emplace_back(cell.button);
        menu.appleShootButtonsBack.emplace_back(cell.back);
        menu.appleShootLockedButton.emplace_back(cell.locked);
        menu.appleShootLockedCountLabel.emplace_back(cell.progress);
        break;
      // The only mode whose back is not stored, so the menu has no list through which to switch
      // its look. The ribbon hangs on the locked twin and is seen or hidden along with it.
      case ModePicture::Online: {
        menu.multiplayerButtons.emplace_back(cell.button);
        menu.multiplayerLockedButton.emplace_back(cell.locked);
        menu.multiplayerLockedCountLabel.emplace_back(cell.progress);
        // The online mode is not open yet: a ribbon says so.
        GameObject* soon =
            Node(*cell.locked->gameObject(), "ComingSoonSprite", {size.x / 2 - 88, size.y / 2 - 4, -3});
        Panel(*soon, "back", {0, 0, 0}, {150, 34}, Color(0.95f, 0.35f, 0.30f, 1));
        Label(*soon, "label", {0, 0, -1}, "ui.main.coming_soon", 34, Anchor::MiddleCenter, kInk, 140);
        break;
      }
    }
  }
  // The first win of the day is still to come: a star by the computer button.
  const float starX = -(static_cast<float>(columns - 1) / 2) * gapX + size.x / 2 - 22;
  GameObject* star = Node(*info, "first win", {starX, firstY + size.y / 2 - 18, -3});
  Disc(*star, "star", {0, 0, 0}, 34, kGold);
  Label(*star, "x2", {0, 0, -1}, "x2", 30, Anchor::MiddleCenter, Color(0.5f, 0.3f, 0.0f, 1));
  menu.firstWinSprite.emplace_back(star);
}

// A chevron pointing right, anti-aliased, of 36 x 56 pixels.
const std::shared_ptr<engine::vorlSpriteCollectionData>& Chevron() {
  // Painted once and shared by the arrows of both layouts. The texture needs no fill first,
  // because the loop sets every pixel, including the clear ones.
  static const std::shared_ptr<engine::vorlSpriteCollectionData> chevron = [] {
    constexpr int w = 36, h = 56;
    auto texture = engine::Texture::Create(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Distance to the two strokes from (6, 6) and (6, 50) to (30, 28).
        auto stroke = [](float px, float py, float ax, float ay, float bx, float by) {
          const float vx = bx - ax, vy = by - ay;
          // The nearest point of the stroke, as a share of its length. Clamping it to 0 and 1
          // keeps it between the two ends, which makes the ends round. The division needs a stroke
          // with some length, and both strokes used below have it.
          const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
          const float dx = px - ax - t * vx, dy = py - ay - t * vy;
          return std::sqrt(dx * dx + dy * dy);
        };
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // The two strokes run from (7, 7) and from (7, 49) and meet at (29, 28). Taking the
        // smaller distance joins them without a seam or a darker spot where they overlap.
        const float d = std::min(stroke(px, py, 7, 7, 29, 28), stroke(px, py, 7, 49, 29, 28));
        // Fully solid up to 4.5 pixels from the stroke's middle and clear from 5.5 on, so the line
        // is about 10 wide. The furthest it reaches is 34.5 across and 54.5 up, just within the 36
        // x 56 image.
        const float coverage = std::clamp(5.5f - d, 0.0f, 1.0f);
        texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(coverage * 255)});
      }
    }
    texture->Apply();
    return engine::vorlSpriteCollectionData::CreateFromTexture(texture, 1.0f, {0.5f, 0.5f});
  }();
  return chevron;
}

void Arrow(GameObject& parent, MenuScreen::SpriteList& list, Vector3 local, bool left) {
  GameObject* arrow = Node(parent, left ? "arrow left" : "arrow right", local);
  auto* sprite = arrow->AddComponent<engine::vorlSprite>();
  sprite->SetSprite(Chevron(), 0);
  // The picture points right, so the left arrow is the same sprite mirrored by a negative width.
  if (left) arrow->transform()->set_localScale({-1, 1, 1});
  list.emplace_back(sprite);
}

// The way to a special-gift character: its icon (a video or an online win) and a bar per kind.
void SpecialGiftProgress(GameObject& video, MenuScreen& menu) {
  // Shared by both layouts, as the colours and the size are fixed. At 44 x 44 the rounded looks
  // come out as discs.
  static const std::shared_ptr<engine::vorlSpriteCollectionData> icons =
      TwoLooks(44, 44, MenuScreen::VIDEO_UNLOCK_ICON, Color(0.30f, 0.74f, 0.34f, 1),
               MenuScreen::MULTIPLAYER_WINS_UNLOCK_ICON, Color(0.36f, 0.52f, 0.95f, 1));
  GameObject* icon = Node(video, "icon", {-122, 0, -1});
  auto* sprite = icon->AddComponent<engine::vorlSprite>();
  sprite->SetSprite(icons, MenuScreen::VIDEO_UNLOCK_ICON);
  menu.videoSpecialIcons.emplace_back(sprite);
  constexpr float kBarWidth = 220;
  Block(video, "bar back", {14, -20, -1}, {kBarWidth, 12}, Color(0.10f, 0.12f, 0.22f, 1));
  // The two bars lie in the same place and both start hidden, so the menu has to turn on the one
  // that fits the gift. Comparing the list's address picks the name and the colour, and each
  // colour matches that of its icon.
  for (auto* bars : {&menu.videoSpecialBar, &menu.multiplayerSpecialBar}) {
    GameObject* fill = Node(video, bars == &menu.videoSpecialBar ? "video bar" : "online bar", {14, -20, -2});
    auto* bar = fill->AddComponent<vorlProgressBar>();
    bar->SetSprite(GuiAtlas(), kSquareSprite);
    // Takes the square sprite to be 12 units wide: 220 / 12 is a stretch of about 18.3, which
    // gives the bar the width of its back. A different sprite size would need a different divisor.
    bar->set_scale({kBarWidth / 12, 1, 1});
    bar->set_color(bars == &menu.videoSpecialBar ? Color(0.30f, 0.74f, 0.34f, 1) : Color(0.36f, 0.52f, 0.95f, 1));
    bar->set_fillDirection(vorlProgressBar::FillDirection::Horizontal);
    bars->emplace_back(bar);
    fill->SetActive(false);
  }
}

void CharacterPhase(GameObject& layout, MenuScreen& menu, const Frame& f, bool landscape) {
  const MenuTuning& t = Tuning();
  GameObject* root = Node(layout, "characters", {0, 0, -2});
  menu.characterSelectionRoots.emplace_back(root);
  const float top = f.halfHeight - 52;
  // In landscape the label sits on the bar itself. Centred at -20 and 430 wide, it covers -235 to
  // 195, between the back button, which ends at -288, and the keys, which start at 222. In
  // portrait there is no room for that, so it goes below the bar.
  menu.choosePlayerLabels.emplace_back(
      Label(*root, "choose", {landscape ? -20.0f : 0.0f, landscape ? top : top - 120, -1},
            "ui.main.choose_character1", 56, Anchor::MiddleCenter, kGold, landscape ? 430 : 640));
  // The lambda lets the button get its arrow before it goes into the list. Each layout adds two
  // back buttons, this one first and the tournament's second, so unlike the other lists an index
  // here does not stand for the orientation alone: 0 and 1 are landscape, 2 and 3 portrait.
  menu.backButtons.emplace_back([&] {
    engine::vorlUIItem* back =
        RoundButton(*root, "back", {-f.halfWidth + 228, top, -1}, 72, Color(0.85f, 0.30f, 0.22f, 1));
    Label(*back->gameObject(), "arrow", {-3, 3, -1}, "<", 76);
    return back;
  }());

  // The stage: a spotlight and a floor under the chosen fighter.
  const float floorY = landscape ? 6 : 110;
  // Portrait has more height, so the fighter is enlarged by a further 1.35 there: the default of
  // 1.5 becomes about 2.03. The floor and the spotlight above are sized for each orientation
  // separately and do not follow the tuning.
  const float avatarScale = landscape ? t.avatarScale : t.avatarScale * 1.35f;
  const float spot = landscape ? 290 : 400;
  // The disc's centre is lifted by 0.42 of its diameter, a little less than the radius, so the
  // floor lies just inside its lower edge. In landscape the centre is at about 128 and the edge at
  // about -17, with the floor at 6.
  Disc(*root, "spot", {0, floorY + spot * 0.42f, 2}, spot, Color(0.30f, 0.42f, 0.75f, 0.30f));
  Disc(*root, "spot core", {0, floorY + spot * 0.38f, 1.5f}, spot * 0.68f, Color(0.40f, 0.55f, 0.90f, 0.25f));
  Panel(*root, "floor", {0, floorY, 1}, {spot * 0.9f, 26}, Color(0, 0, 0, 0.35f));
  GameObject* avatar = Node(*root, "avatar", {0, floorY, 0});
  avatar->transform()->set_localScale({avatarScale, avatarScale, 1});
  menu.avatarCells.emplace_back(avatar->AddComponent<GUILayoutCell>());

  // The carousel across the middle.
  const float carouselY = landscape ? -92 : -90;
  Panel(*root, "strip", {0, carouselY, 1}, {2 * f.halfWidth - 40, 150}, Color(0.05f, 0.07f, 0.14f, 0.55f));
  Disc(*root, "centre ring", {0, carouselY, 0.5f}, 140, Color(1.0f, 0.80f, 0.18f, 0.35f));
  // The whole strip is one touch area, with its size kept in step with the panel drawn behind it.
  // It is on the unscaled node, so the carousel scale from the tuning does not change where
  // touches land.
  GameObject* list = Touchable(*root, "carousel", {0, carouselY, 0}, {2 * f.halfWidth - 40, 150});
  auto* view = list->AddComponent<ShopScrollView>();
  view->scrollDirection = ScrollDirection::Horizontal;
  view->snap = true;
  view->backgroundBtn = list->AddComponent<engine::vorlUIItem>();
  // Touching the strip itself should make no click sound.
  view->backgroundBtn->soundType = engine::UISoundType::None;
  // The scale is on a node of its own above both the content and the snap point. The two therefore
  // share one space, and moving the content does not disturb the scale.
  GameObject* scaled = Node(*list, "scaled", {0, 0, -1});
  scaled->transform()->set_localScale({t.carouselScale, t.carouselScale, 1});
  view->contentContainer = Node(*scaled, "content", {0, 0, 0})->transform();
  view->snapTransform = Node(*scaled, "snap", {0, 0, 0})->transform();
  menu.scrollViews.emplace_back(view);
  const float arrowX = f.halfWidth - 50;
  Arrow(*root, menu.leftArrowsShop, {-arrowX, carouselY, -3}, true);
  Arrow(*root, menu.rightArrowsShop, {arrowX, carouselY, -3}, false);

  // The chosen fighter's name and weapon.
  const float infoY = landscape ? -210 : -230;
  // The usual and the premium flag lie in the same place, with the name in front of both. Both are
  // active as built, and the menu has a list for each so that it can show the one that fits the
  // fighter.
  GameObject* flag = Node(*root, "flag", {0, infoY, -1});
  Panel(*flag, "back", {0, 0, 0}, {420, 60}, Color(0.20f, 0.45f, 0.85f, 1));
  menu.characterNameFlagSprites.emplace_back(flag);
  GameObject* premium = Node(*root, "flag premium", {0, infoY, -1});
  Panel(*premium, "back", {0, 0, 0}, {420, 60}, Color(0.85f, 0.62f, 0.12f, 1));
  menu.characterNameFlagSpritesPremium.emplace_back(premium);
  menu.characterNameLabels.emplace_back(
      Label(*root, "name", {0, infoY, -2}, "", 60, Anchor::MiddleCenter, kInk, 400));
  menu.characterDescriptionLabels.emplace_back(Label(*root, "description", {0, infoY - 50, -2}, "", 38,
                                                     Anchor::MiddleCenter, Color(0.80f, 0.85f, 1, 1),
                                                     landscape ? 560 : 640));
  menu.characterWeaponDescriptionLabels.emplace_back(
      Label(*root, "weapon", {0, infoY - 84, -2}, "", 34, Anchor::MiddleCenter, Color(0.62f, 0.70f, 0.88f, 1),
            landscape ? 560 : 640));

  // Play, or buy for coins, or how the special gift is reached.
  const Vector3 action =
      landscape ? Vector3{f.halfWidth - 150, -f.halfHeight + 70, -2} : Vector3{0, -f.halfHeight + 130, -2};
  // Play, buy, daily special, video special and the try warning all share this one spot, at 402,
  // -298 in landscape and 0, -524 in portrait. None is hidden here; each goes into a list of its
  // own so that the menu can show just the one that applies.
  menu.playButtons.emplace_back(
      Button(*root, "play", action, {250, 96}, Color(0.25f, 0.72f, 0.30f, 1), "ui.main.play", 70));
  // The text is left empty because a coin and a price take its place.
  engine::vorlUIItem* buy = Button(*root, "buy", action, {250, 96}, Color(0.95f, 0.62f, 0.10f, 1), "");
  Coin(*buy->gameObject(), {-58, 0, -1}, 48);
  menu.buttonCoinsLabels.emplace_back(
      Label(*buy->gameObject(), "price", {-26, 0, -1}, "0", 64, Anchor::MiddleLeft, kInk));
  menu.buyCharacterOnCoinsButtons.emplace_back(buy);
  GameObject* daily = Node(*root, "daily special", action);
  Panel(*daily, "back", {0, 0, 0}, {300, 70}, kShade);
  Label(*daily, "label", {0, 0, -1}, "ui.main.shop.daily_special", 44, Anchor::MiddleCenter, kGold, 280);
  menu.dailySpecialLabels.emplace_back(daily);
  GameObject* video = Node(*root, "video special", action);
  Panel(*video, "back", {0, 0, 0}, {300, 70}, kShade);
  menu.videoSpecialTopLabel.emplace_back(
      Label(*video, "label", {14, 8, -1}, "", 36, Anchor::MiddleCenter, kGold, 240));
  menu.videoSpecialLabels.emplace_back(video);
  SpecialGiftProgress(*video, menu);
  GameObject* warning = Node(*root, "try warning", action);
  Panel(*warning, "back", {0, 0, 0}, {320, 70}, Color(0.6f, 0.15f, 0.15f, 0.9f));
  Label(*warning, "label", {0, 0, -1}, "ui.main.tournament_try_warning", 34, Anchor::MiddleCenter, kInk, 300);
  menu.tournamentTryCharacterWarning.emplace_back(warning);
}

void TournamentPhase(GameObject& layout, MenuScreen& menu, const Frame& f, bool landscape) {
  GameObject* root = Node(layout, "tournament", {0, 0, -2});
  menu.tournamentDifficultSelectionRoots.emplace_back(root);
  const float top = f.halfHeight - 52;
  Label(*root, "choose", {0, landscape ? top - 100 : top - 210, -1}, "ui.main.tournament_choose", 56,
        Anchor::MiddleCenter, Color(0.78f, 0.84f, 1, 1));
  // Stands at the same place as the character phase's back button but on this phase's root, so it
  // comes and goes with the root.
  menu.backButtons.emplace_back([&] {
    engine::vorlUIItem* back =
        RoundButton(*root, "back", {-f.halfWidth + 228, top, -1}, 72, Color(0.85f, 0.30f, 0.22f, 1));
    Label(*back->gameObject(), "arrow", {-3, 3, -1}, "<", 76);
    return back;
  }());
  struct Level {
    const char* name;
    const char* key;
    Color color;
    int stars;
  };
  const Level levels[] = {{"easy", "ui.main.tournament_mode.easy", Color(0.25f, 0.70f, 0.35f, 1), 1},
                          {"medium", "ui.main.tournament_mode.normal", Color(0.92f, 0.60f, 0.15f, 1), 2},
                          {"hard", "ui.main.tournament_mode.legendary", Color(0.80f, 0.22f, 0.30f, 1), 3}};
  const Vector2 size = landscape ? Vector2{320, 300} : Vector2{560, 220};
  for (int i = 0; i < 3; ++i) {
    const Level& level = levels[static_cast<size_t>(i)];
    // In landscape the three stand side by side at -345, 0 and 345. In portrait they are stacked
    // at 140, -110 and -360, which leaves 30 units between buttons 220 high.
    const Vector3 at = landscape ? Vector3{(static_cast<float>(i) - 1) * 345, -40, 0}
                                 : Vector3{0, 140 - static_cast<float>(i) * 250, 0};
    engine::vorlUIItem* button = Button(*root, level.name, at, size, level.color, "");
    GameObject* go = button->gameObject();
    Label(*go, "title", {0, size.y / 2 - 50, -1}, level.key, 62, Anchor::MiddleCenter, kInk, size.x - 30);
    for (int s = 0; s < level.stars; ++s) {
      // Centres the row of medals for any count: one is at 0, two are at -28 and 28, three at -56,
      // 0 and 56.
      const Vector3 at2{(static_cast<float>(s) - static_cast<float>(level.stars - 1) / 2) * 56, 0, -1};
      Disc(*go, "medal ring", at2, 48, Color(0.85f, 0.58f, 0.08f, 1));
      Disc(*go, "medal", at2 + Vector3{0, 0, -0.5f}, 36, kGold);
    }
    vorlTextMesh* label =
        Label(*go, "description", {0, -size.y / 2 + 50, -1}, "", 36, Anchor::MiddleCenter, kInk, size.x - 30);
    // The locked look covers the button: a shade, a padlock and the way to unlock it.
    GameObject* lock = Node(*root, std::string(level.name) + " locked", at + Vector3{0, 0, -3});
    Panel(*lock, "shade", {0, 0, 0}, size, Color(0.18f, 0.21f, 0.30f, 1));
    Label(*lock, "title", {0, size.y / 2 - 50, -1}, level.key, 62, Anchor::MiddleCenter,
          Color(0.6f, 0.64f, 0.72f, 1), size.x - 30);
    Padlock(*lock, {0, 0, -1}, 1.2f);
    // Every level gets both a description on its button and a locked look, and the cases then drop
    // what that level does not use. The easy level has no lock and keeps its description. The
    // other two keep the lock and put the description on it, where the shade cannot hide it, and
    // remove the one on the button. No pointer to a removed object is stored.
    switch (i) {
      case 0:
        menu.tournamentEasyButton.emplace_back(button);
        menu.tournamentEasyLabel.emplace_back(label);
        engine::Object::Destroy(lock);
        break;
      case 1:
        menu.tournamentMediumButton.emplace_back(button);
        menu.tournamentMediumLocked.emplace_back(lock);
        menu.tournamentMediumLabel.emplace_back(Label(*lock, "description", {0, -size.y / 2 + 50, -1}, "", 36,
                                                      Anchor::MiddleCenter, kInk, size.x - 30));
        engine::Object::Destroy(label->gameObject());
        break;
      // The last of the three levels, index 2, as the loop goes no further.
      default:
        menu.tournamentHardButton.emplace_back(button);
        menu.tournamentHardLocked.emplace_back(lock);
        menu.tournamentHardLabel.emplace_back(Label(*lock, "description", {0, -size.y / 2 + 50, -1}, "", 36,
                                                    Anchor::MiddleCenter, kInk, size.x - 30));
        engine::Object::Destroy(label->gameObject());
        break;
    }
  }
}

void Badges(MenuScreen& menu, const Frame& f, bool landscape) {
  // The root of the layout built last, so this has to run after ModePhase of the same frame.
  // Called earlier, it would hang the badges on the other layout, or find no root at all in the
  // first pass.
  GameObject* info = menu.modeSelectionInfoRoots.back().get();
  const Vector3 at = landscape ? Vector3{-f.halfWidth + 110, -f.halfHeight + 100, -4}
                               : Vector3{-f.halfWidth + 110, -f.halfHeight + 110, -4};
  GameObject* slot = Node(*info, "badges", at);
  // All three badges go to the same slot and so lie on top of each other; the menu has them in
  // proposalsMenu in this order to choose from. Each layout gets its own set. If no object could
  // be made for a name, that badge is skipped and the menu is built without it.
  for (const char* name : {"FreeChestProposalMenu", "DailyGiftProposalMenu", "TryNewProposalMenu"}) {
    GameObject* go = engine::Instantiate(engine::Templates::Find(name), slot->transform());
    if (!go) continue;
    if (auto* badge = go->GetComponent<GUIProposalMenu>()) menu.proposalsMenu.emplace_back(badge);
  }
}

// The menu component is added first, because the phase builders fill its lists as they go.
// Landscape is built before portrait, which sets the order of the entries in those lists. Parts
// that serve both orientations, such as the toast and the fades, are built once after the loop and
// hang on the screen itself.
void BuildMenuScreen(GameObject& go) {
  const MenuTuning& t = Tuning();
  auto* menu = go.AddComponent<MenuScreen>();
  menu->cellsInterval = t.cellsInterval;
  menu->cellsOffset = t.cellsOffset;
  menu->inactiveScale = t.inactiveScale;
  menu->cellsFadeOffset = t.cellsFadeOffset;
  menu->cellsFadeInterval = t.cellsFadeInterval;
  menu->avatarDelay = t.avatarDelay;
  menu->chooseDelay = t.chooseDelay;
  menu->fadeDuration = t.fadeDuration;
  menu->maxOpponentDraws = t.maxOpponentDraws;
  // 0 at both ends and 1 half-way: a cell beside the centre steps out by the whole offset.
  menu->scrollViewOffset = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  menu->arrowsShopMainColor = Color(1, 1, 1, 0.9f);

  // The backdrop: a deep sky with two soft glows.
  Block(go, "backdrop", {0, 0, 20}, {2400, 2400}, Color(0.07f, 0.09f, 0.19f, 1));
  // Each glow is four faint discs of shrinking size, 1100, 880, 660 and 440 for the first, which
  // together look like a soft falloff. At 12 percent each, the four cover about 40 percent in the
  // middle. The z falls with the size so that the smaller ones lie in front.
  for (int i = 0; i < 4; ++i) {
    const float k = static_cast<float>(i);
    Disc(go, "glow a", {-420, 260, 19 - k * 0.1f}, 1100 - k * 220, Color(0.20f, 0.26f, 0.52f, 0.12f));
    Disc(go, "glow b", {460, -300, 18 - k * 0.1f}, 1200 - k * 240, Color(0.36f, 0.18f, 0.46f, 0.12f));
  }

  const Frame frames[] = {{"landscape", GUILayouterRotationType::Landscape, 552, 368},
                          {"portrait", GUILayouterRotationType::Portrait, 368, 654}};
  for (const Frame& f : frames) {
    const bool landscape = f.rotation == GUILayouterRotationType::Landscape;
    GameObject* layout = OrientationLayout(go, f.name, f.rotation);
    // Tells the fitting component the size this layout was drawn for, 1104 x 736 or 736 x 1308. It
    // is set on each layout and not on the screen, since the two differ.
    layout->AddComponent<GUIViewFit>()->authoredSize = {f.halfWidth * 2, f.halfHeight * 2};
    // The phases share the bar that TopBar draws and place their own parts on it by smaller z. Of
    // these calls only Badges depends on an earlier one.
    TopBar(*layout, *menu, f);
    ModePhase(*layout, *menu, f, landscape);
    CharacterPhase(*layout, *menu, f, landscape);
    TournamentPhase(*layout, *menu, f, landscape);
    Badges(*menu, f, landscape);
  }

  // The achievement toast, under the top bar in both orientations.
  GameObject* toastRoot = Node(go, "achievement", {0, 210, -40});
  GameObject* toast = Node(*toastRoot, "toast", {0, 0, 0});
  menu->controlAchievement = GrowingControl(*toast, 0.25f);
  Panel(*toast, "shadow", {0, -6, 1}, {460, 96}, Color(0, 0, 0, 0.4f));
  Panel(*toast, "back", {0, 0, 0}, {460, 96}, Color(0.13f, 0.17f, 0.32f, 0.98f));
  // Eight units larger than the back each way and just behind it, so a gold border 4 units wide
  // shows all round.
  Panel(*toast, "edge", {0, 0, 0.5f}, {468, 104}, kGold);
  Disc(*toast, "cup back", {-180, 0, -1}, 70, Color(0.24f, 0.30f, 0.50f, 1));
  Panel(*toast, "cup", {-180, 6, -2}, {30, 24}, kGold);
  Block(*toast, "stem", {-180, -10, -2}, {6, 10}, kGold);
  Panel(*toast, "base", {-180, -17, -2}, {24, 8}, kGold);
  menu->textsAchievement.emplace_back(
      Label(*toast, "name", {-130, 0, -1}, "", 48, Anchor::MiddleLeft, kInk, 220));
  GameObject* award = Node(*toast, "award", {160, 0, -1});
  Panel(*award, "back", {0, 0, 0}, {120, 50}, kShade);
  Coin(*award, {-34, 0, -1}, 32);
  menu->countLabelsAchiviement.emplace_back(
      Label(*award, "label", {-14, 0, -1}, "", 44, Anchor::MiddleLeft, kGold));
  menu->countCellsAchievement.emplace_back(award);
  toast->SetActive(false);  // until an achievement comes

  // The phase fade and the blocker that swallows touches while it runs, in front of everything.
  GameObject* fade = Node(go, "fade", {0, 0, -60});
  // The shade starts both clear and inactive, so it has to be activated as well as coloured before
  // it shows. At z -60 it covers the toast at -40.
  menu->fadeShade = Block(*fade, "shade", {0, 0, 0}, {2400, 2400}, Color(0.02f, 0.03f, 0.08f, 0));
  menu->fadeShade->gameObject()->SetActive(false);
  // The blocker draws nothing; it is only a collider with a button. At z -70 it is in front of
  // both fades and everything else on the screen, so it has to be inactive whenever the menu
  // should take touches. It also makes no click sound.
  GameObject* blocker = Touchable(go, "touch blocker", {0, 0, -70}, {2400, 2400});
  blocker->AddComponent<engine::vorlUIItem>()->soundType = engine::UISoundType::None;
  blocker->SetActive(false);
  menu->touchBlocker = blocker;

  // The white fade into the chest roulette when the free chest is taken.
  menu->timeDelayRouletteScreen = t.timeDelayRouletteScreen;
  // Lies between the phase fade at -60 and the touch blocker at -70, so it whites out the whole
  // menu while touches can still be held back.
  GameObject* rouletteFade = Node(go, "roulette fade", {0, 0, -65});
  auto* white = Block(*rouletteFade, "white", {0, 0, 0}, {2400, 2400}, Color(1, 1, 1, 0));
  auto* fadeControl = rouletteFade->AddComponent<GUIControl>();
  auto* fadeTween = white->gameObject()->AddComponent<TweenColor>();
  fadeTween->beginColor = Color(1, 1, 1, 0);
  fadeTween->endColor = Color(1, 1, 1, 1);
  fadeTween->duration = t.rouletteFadeDuration;
  // There are two switches here: the tween is disabled and, further down, its object is inactive.
  // Activating the object alone shows a clear sprite and does not start the fade, which is run
  // through the control that holds the tween in tweensData.
  fadeTween->set_enabled(false);
  GUIControl::TweenData fadeEntry;
  fadeEntry.tween = fadeTween;
  fadeControl->tweensData.push_back(fadeEntry);
  rouletteFade->SetActive(false);
  menu->controlFade = fadeControl;

  // A mode just unlocked: a glow over its button.
  menu->gameModeUnlockButtonEffect = engine::MakeTemplate("MenuUnlockEffect", [](GameObject& effect) {
    // Larger than the mode buttons, so that it shows around them: 12 units on each side of the
    // landscape size of 320 x 130, and 7 on each side of the portrait size of 330 x 140.
    Panel(effect, "glow", {0, 0, 0}, {344, 154}, Color(1.0f, 0.85f, 0.3f, 0.45f));
  });

  // The first player's pick mark under the chosen icon.
  menu->chosePlayerOneSprite = engine::MakeTemplate("MenuPickMark", [](GameObject& mark) {
    Disc(mark, "ring", {0, 0, 0}, 84, Color(0.36f, 0.86f, 0.36f, 0.6f));
  });
}

// The offer popup: a card with the fighter on a stage, its name and description and the coin button.
void BuildBuyCharacterPopup(GameObject& go) {
  auto* popup = go.AddComponent<BuyCharacterPopup>();
  // Has a collider but no button, so a touch on it triggers nothing, and the popup keeps that
  // collider as its touch blocker. It lies behind the card, whose own buttons stay in front of it.
  GameObject* shade = Touchable(go, "blocker", {0, 0, 5}, {2400, 2400});
  Block(*shade, "shade", {0, 0, 0}, {2400, 2400}, Color(0, 0, 0, 0.6f));
  popup->touchBlocker = shade->GetComponent<engine::BoxCollider>();
  GameObject* card = Node(go, "card", {0, 0, 0});
  // Only the card grows, from a fifth of its size. The shade is its sibling and keeps its full
  // size from the start. The card's control is listed as a child in the popup's controlsData,
  // which ties it to the popup's own.
  GUIControl* grow = GrowingControl(*card, 0.25f, {0.2f, 0.2f, 1});
  GUIControl::ControlData child;
  child.control = grow;
  popup->controlsData.push_back(child);
  Panel(*card, "shadow", {0, -8, 1}, {520, 560}, Color(0, 0, 0, 0.4f));
  Panel(*card, "back", {0, 0, 0}, {520, 560}, Color(0.13f, 0.17f, 0.32f, 1));
  Label(*card, "title", {0, 238, -1}, "ui.popup.buy_character.title", 60, Anchor::MiddleCenter, kGold);
  Disc(*card, "spot", {0, 90, -0.5f}, 250, Color(0.30f, 0.42f, 0.75f, 0.35f));
  GameObject* avatar = Node(*card, "avatar", {0, 10, -1});
  avatar->transform()->set_localScale({1.3f, 1.3f, 1});
  popup->archerAnimation = avatar->AddComponent<engine::SkeletonAnimation>();
  // The two flags share one place under the name, and both are active as built. The popup keeps a
  // pointer to each so that it can show one of them.
  GameObject* usual = Node(*card, "flag", {0, -60, -1});
  Panel(*usual, "back", {0, 0, 0}, {400, 56}, Color(0.20f, 0.45f, 0.85f, 1));
  popup->flagUsual = usual;
  GameObject* premium = Node(*card, "flag premium", {0, -60, -1});
  Panel(*premium, "back", {0, 0, 0}, {400, 56}, Color(0.85f, 0.62f, 0.12f, 1));
  popup->flagPremium = premium;
  popup->characterName = Label(*card, "name", {0, -60, -2}, "", 56, Anchor::MiddleCenter, kInk, 380);
  popup->characterDescription = Label(*card, "description", {0, -115, -2}, "", 36, Anchor::MiddleCenter,
                                      Color(0.80f, 0.85f, 1, 1), 470);
  GameObject* layout = Node(*card, "coins", {0, -205, -2});
  popup->twoButtonLayouter = layout;
  engine::vorlUIItem* buy = Button(*layout, "buy", {0, 0, 0}, {260, 90}, Color(0.95f, 0.62f, 0.10f, 1), "");
  popup->twoButtonLayouterCoinsButton = buy;
  // Looks up the back by the child name that Button gives it, because Button returns only the
  // button component. If the child is renamed there, this line has to follow.
  popup->coinsButtonBack =
      buy->gameObject()->transform()->Find("back")->GetComponent<engine::vorlBaseSprite>();
  popup->coinsButtonCoinSprite = Disc(*buy->gameObject(), "coin", {-62, 0, -1}, 46, kGold);
  popup->twoButtonLayouterCoinsLabel =
      Label(*buy->gameObject(), "price", {-30, 0, -1}, "0", 62, Anchor::MiddleLeft, kInk);
  // Centred 24 units in from the card's upper right corner with a radius of 32, so it sticks out 8
  // units past both sides.
  engine::vorlUIItem* close = RoundButton(*card, "close", {236, 256, -3}, 64, Color(0.85f, 0.30f, 0.22f, 1));
  Label(*close->gameObject(), "x", {0, 2, -1}, "X", 56);
  popup->closeButton = close;
}

}  // namespace

void RegisterBuyCharacterPopupTemplate() {
  engine::Templates::Register(engine::MakeTemplate("BuyCharacterPopup", BuildBuyCharacterPopup));
}

void RegisterMenuScreenTemplate() {
  // The badges are registered ahead of the main screen because building it looks them up by name.
  // A badge not registered by then would simply be absent from the menu.
  engine::Templates::Register(engine::MakeTemplate("TryNewProposalMenu", BuildTryNewBadge));
  engine::Templates::Register(engine::MakeTemplate("DailyGiftProposalMenu", BuildDailyGiftBadge));
  engine::Templates::Register(engine::MakeTemplate("FreeChestProposalMenu", BuildFreeChestBadge));
  engine::Templates::Register(engine::MakeTemplate("MainScreen", BuildMenuScreen));
}
