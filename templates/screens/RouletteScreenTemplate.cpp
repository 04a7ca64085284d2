// The chest roulette ("RouletteScreen"): one wheel per orientation layout with six slots on its
// slot bones (the first shows the chest's reward and stops under the pointer), the spin button, the
// coin balance and the reward's description.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/gui/GUILayouter.h"
#include "offers/GUIRouletteSlot.h"
#include "offers/RouletteScreen.h"
#include "templates/AtlasPage.h"
#include "templates/screens/ScreenBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace screen_builder;
using R = RouletteRewardType;

constexpr std::string_view kWheelSkeleton = "offers/roulette/roulette";
constexpr int kSlots = 6;
// The kinds of the decorative slots 2 .. 6; slot 1 shows the reward.
constexpr R kSlotKinds[kSlots] = {R::Coins1, R::Coins1, R::Ordinary, R::Coins2, R::Premium, R::Coins3};

// Reads the page on first use and keeps the result, as the result screen does with the same
// resource. The pointer can be null, so each use tests it.
const std::shared_ptr<engine::vorlSpriteCollectionData>& Sprites() {
  static const std::shared_ptr<engine::vorlSpriteCollectionData> sprites =
      ReadAtlasPage("offers/result_sprites", "result_sprites");
  return sprites;
}

// Fills one slot. The coins and the character are both built whatever the slot's kind, so the slot
// can show either without new objects. The number, from 1 to 6, picks the bone, the kind and
// whether this is the winning slot.
void BuildSlot(GameObject& go, RouletteScreen& screen, engine::SkeletonAnimation* wheel, int number) {
  auto* follow = go.AddComponent<engine::BoneFollower>();
  follow->skeletonAnimation = wheel;
  follow->SetBone("slot_" + std::to_string(number));
  // The slot moves with its bone but does not turn with it, so its contents stay upright while the
  // wheel spins.
  follow->followBoneRotation = false;
  auto* slot = go.AddComponent<GUIRouletteSlot>();
  slot->boneNumber = number;
  slot->isWinnerSlot = number == 1;
  slot->type = kSlotKinds[number - 1];
  Disc(go, "plate", {0, 0, 1}, 118, Color(1, 1, 1, 0.92f));
  GameObject* coins = Node(go, "coins", {0, 8, 0});
  auto* sprite = coins->AddComponent<engine::vorlSprite>();
  if (const auto& sprites = Sprites()) sprite->SetSprite(sprites, GUIRouletteSlot::ROULETTE_COINS_SPRITE_NAME);
  sprite->set_scale({0.8f, 0.8f, 1});
  slot->spriteCoins = sprite;
  slot->labelCoins = Label(go, "amount", {0, -40, -1}, "", 34, Anchor::MiddleCenter, Color(0.35f, 0.20f, 0.05f, 1));
  GameObject* shadow = Node(go, "shadow", {0, -42, 0.5f});
  Disc(*shadow, "disc", {0, 0, 0}, 70, Color(0, 0, 0, 0.25f));
  slot->characterShadow = shadow;
  GameObject* look = Node(go, "character", {0, -44, 0});
  // No skeleton data is set here; the slot receives the bare component.
  auto* character = look->AddComponent<engine::SkeletonAnimation>();
  character->ignoreFrameUpdate = true;  // the slot advances it
  slot->characterAnimation = character;
  // This list runs through the slots of landscape and then of portrait, so with six per wheel
  // portrait's slot 1 is at index 6.
  screen.characters.emplace_back(look);
  GameObject* stars = Node(go, "stars", {0, 46, -2});
  for (int k = -1; k <= 1; ++k) {
    // The three stars stand at -28, 0 and 28, with the middle one raised by 6.
    GameObject* star = Node(*stars, "star", {28.0f * static_cast<float>(k), k == 0 ? 6.0f : 0.0f, 0});
    auto* picture = star->AddComponent<engine::vorlSprite>();
    if (const auto& sprites = Sprites()) picture->SetSprite(sprites, "star");
    picture->set_scale({0.6f, 0.6f, 1});
  }
  slot->characterStars = stars;
  // The winning slot gets two rings of 150 behind its plate of 118, one for coins and one for a
  // character, which show as a rim of 16. The other slots get a dark cover of 122 in front of
  // their contents instead. So which controls are set depends on the slot number.
  if (number == 1) {
    GameObject* coinsWon = Node(go, "won coins", {0, 0, 2});
    slot->showCoinsControl = GrowingControl(*coinsWon, 0.3f);
    Disc(*coinsWon, "ring", {0, 0, 0}, 150, kGold);
    GameObject* archerWon = Node(go, "won character", {0, 0, 2});
    slot->showArcherControl = GrowingControl(*archerWon, 0.3f);
    Disc(*archerWon, "ring", {0, 0, 0}, 150, Color(0.80f, 0.50f, 1.0f, 1));
  } else {
    GameObject* cover = Node(go, "cover", {0, 0, -3});
    slot->hideControl = GrowingControl(*cover, 0.3f);
    Disc(*cover, "shade", {0, 0, 0}, 122, Color(0.05f, 0.06f, 0.12f, 0.72f));
  }
}

// Builds one orientation with a wheel and six slots of its own, and appends them to the screen's
// lists, landscape first.
void BuildLayout(GameObject& root, RouletteScreen& screen, GUILayouterRotationType rotation, float halfWidth,
                 float halfHeight, Vector3 wheelAt, Vector3 buttonAt, Vector3 wonAt) {
  GameObject* layout = OrientationLayout(root, rotation == GUILayouterRotationType::Landscape ? "landscape" : "portrait",
                                         rotation);
  Block(*layout, "backdrop", {0, 0, 20}, {2 * halfWidth + 400, 2 * halfHeight + 400}, Color(0.07f, 0.09f, 0.17f, 1));
  Disc(*layout, "glow", {wheelAt.x, wheelAt.y, 19}, 640, Color(0.20f, 0.26f, 0.48f, 0.6f));
  Label(*layout, "title", {0, halfHeight - 56, -2}, "ui.roulette.title", 70, Anchor::MiddleCenter, kGold);
  // Placed from the corner: landscape gives 440 and 312, so the panel of 190 ends at 535, inside
  // the edge at 552.
  GameObject* coins = Node(*layout, "coins", {halfWidth - 112, halfHeight - 56, -2});
  Panel(*coins, "back", {0, 0, 0}, {190, 52}, kShade);
  Disc(*coins, "coin", {-66, 0, -1}, 36, kGold);
  screen.coinsLabels.emplace_back(Label(*coins, "label", {-40, 0, -1}, "0", 52, Anchor::MiddleLeft, kGold));

  GameObject* wheelObject = Node(*layout, "wheel", wheelAt);
  auto* wheel = wheelObject->AddComponent<engine::SkeletonAnimation>();
  wheel->set_skeletonDataAsset(engine::SkeletonData::LoadResource(kWheelSkeleton));
  wheel->ignoreFrameUpdate = true;  // the screen turns it while it spins
  screen.rouletteAnimations.emplace_back(wheel);
  // Counting starts at 1 because the number becomes part of the bone name, "slot_1" to "slot_6".
  for (int number = 1; number <= kSlots; ++number) {
    GameObject* slot = Node(*wheelObject, "slot " + std::to_string(number), {0, 0, -5});
    BuildSlot(*slot, screen, wheel, number);
  }

  GameObject* won = Node(*layout, "won", wonAt);
  Panel(*won, "back", {0, 0, 0}, {400, 76}, Color(0.12f, 0.15f, 0.27f, 0.96f));
  screen.wonLabels.emplace_back(Label(*won, "label", {0, 0, -1}, "", 50, Anchor::MiddleCenter, kGold, 370));
  // BuildRouletteScreen sets this control beforehand, so both layouts take the second branch and
  // hang their description under it as a child. The first branch applies only when no shared
  // control exists; the first layout's control would then take that role.
  if (!screen.hideDescriptionControl) screen.hideDescriptionControl = GrowingControl(*won, 0.3f);
  else {
    GUIControl::ControlData child;
    child.control = GrowingControl(*won, 0.3f);
    screen.hideDescriptionControl->controlsData.push_back(child);
  }

  // The button is put together here because the screen needs its label as well as its item. The
  // collider covers the back of 300 by 84, without the rim.
  GameObject* button = Node(*layout, "spin", buttonAt);
  button->set_layer(engine::LayerMask::NameToLayer("UI"));
  Panel(*button, "edge", {0, 0, 0.5f}, {308, 92}, Color(1, 1, 1, 0.85f));
  Panel(*button, "back", {0, 0, 0}, {300, 84}, Color(0.93f, 0.55f, 0.16f, 1));
  screen.spinLabelButtons.emplace_back(
      Label(*button, "text", {0, 0, -1}, "ui.roulette.button_spin", 54, Anchor::MiddleCenter, kInk, 270));
  button->AddComponent<engine::BoxCollider>()->set_size({300, 84, 10});
  screen.spinButtons.emplace_back(button->AddComponent<engine::vorlUIItem>());
}

void BuildRouletteScreen(GameObject& go) {
  auto* screen = go.AddComponent<RouletteScreen>();
  // The description and the covers of both layouts show together.
  GameObject* controls = Node(go, "controls", {0, 0, 0});
  // The shared control has no tween of its own. It must exist before the BuildLayout calls, which
  // add their controls to it.
  screen->hideDescriptionControl = controls->AddComponent<GUIControl>();
  // Landscape sets the wheel left of centre with the description and button to its right; portrait
  // puts them below the wheel.
  BuildLayout(go, *screen, GUILayouterRotationType::Landscape, 552, 368, {-150, -20, 0}, {330, -120, -3},
              {330, 60, -3});
  BuildLayout(go, *screen, GUILayouterRotationType::Portrait, 368, 654, {0, 120, 0}, {0, -520, -3},
              {0, -340, -3});
  // At -30 the white sheet is in front of both layouts. It starts from {1, 0, 1}, full width and
  // no height, so it opens vertically.
  GameObject* fade = Node(go, "fade", {0, 0, -30});
  screen->fadeControl = GrowingControl(*fade, 0.35f, {1, 0, 1});
  Block(*fade, "white", {0, 0, 0}, {2000, 2000}, Color(1, 1, 1, 1));
  screen->timeOpen = 1.2f;
  screen->roulettesWithButton = 2;
  screen->startSpinSecondDelay = 0.6f;
  screen->getRewardSecondDelay = 1.2f;
}

}  // namespace

// The name given here is how other code obtains the screen, since its builder is local to this
// file.
void RegisterRouletteScreenTemplate() {
  engine::Templates::Register(engine::MakeTemplate("RouletteScreen", BuildRouletteScreen));
}
