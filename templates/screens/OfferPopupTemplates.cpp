// The popups that present a character: the gift character ("GiftPopup"), a special-gift character
// ("SpecialGiftCharacterPopup") and the try-a-character offer and notice
// ("TryCharacterProposalPopup", "TryCharacterPopup"). One centred panel that grows in, over a shade
// that takes every touch behind it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/tween/TweenScale.h"
#include "offers/GiftPopup.h"
#include "offers/SpecialGiftCharacterPopup.h"
#include "offers/TryCharacterPopups.h"
#include "templates/screens/ScreenBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace screen_builder;

// Offsets inside the panel are measured from its centre, so the edges lie at x = ±320 and y =
// ±260. kWidth / 4 = 160 is the middle of the right-hand column; its negative is the middle of the
// figure's side.
constexpr float kWidth = 640, kHeight = 520;
const Color kPanel(0.13f, 0.17f, 0.31f, 0.98f);
const Color kGreen(0.30f, 0.74f, 0.34f, 1);

// The collider gives the touch area and the item makes it count as a hit, so both sit on the same
// object. No handler is attached here; the caller must store the returned item in a popup field.
engine::vorlUIItem* Button(GameObject& go, Vector2 size) {
  go.set_layer(engine::LayerMask::NameToLayer("UI"));
  go.AddComponent<engine::BoxCollider>()->set_size({size.x, size.y, 10});
  return go.AddComponent<engine::vorlUIItem>();
}

// The shade, the growing panel with its title, the figure, the flags, the name and description and
// the close button; returns the panel for the popup's own pieces.
GameObject* Frame(GameObject& go, CharacterPopup& popup, const std::string& title, bool withClose) {
  // A larger z lies further back: the shade at 10 is behind the panel at 0, whose parts step
  // forward through negative z.
  GameObject* shade = Node(go, "shade", {0, 0, 10});
  Block(*shade, "dim", {0, 0, 0}, {1400, 1400}, Color(0.02f, 0.03f, 0.06f, 0.72f));
  shade->set_layer(engine::LayerMask::NameToLayer("UI"));
  // The collider matches the dimmed square, so touches are stopped exactly as far as the dimming
  // reaches. Change both sizes together.
  popup.touchBlocker = shade->AddComponent<engine::BoxCollider>();
  popup.touchBlocker->set_size({1400, 1400, 10});
  // The GUI's ray hits items only: a bare collider let presses through to the screen under it.
  shade->AddComponent<engine::vorlUIItem>()->soundType = engine::UISoundType::None;

  GameObject* panel = Node(go, "panel", {0, 0, 0});
  // The tween is left disabled so that it does not run while the popup is being built; the popup
  // gets hold of it through tweensData.
  auto* grow = panel->AddComponent<TweenScale>();
  grow->beginScale = {0.2f, 0.2f, 1};
  grow->endScale = {1, 1, 1};
  grow->duration = 0.25f;
  grow->set_enabled(false);
  GUIControl::TweenData entry;
  entry.tween = grow;
  popup.tweensData.push_back(entry);
  // Matches beginScale, otherwise the panel would stand at full size until the tween starts and
  // then jump down to a fifth.
  panel->transform()->set_localScale({0.2f, 0.2f, 1});

  Panel(*panel, "back", {0, 0, 0}, {kWidth, kHeight}, kPanel);
  Panel(*panel, "title back", {0, kHeight / 2 - 44, -1}, {kWidth - 40, 64}, Color(0.22f, 0.28f, 0.50f, 1));
  // The width limit of 640 - 140 = 500 ends the title at x = 250, short of the close button, whose
  // touch area begins at 300 - 32 = 268.
  Label(*panel, "title", {0, kHeight / 2 - 44, -2}, title, 58, Anchor::MiddleCenter, kGold, kWidth - 140);

  // Without the corner cross closeButton is not set here, and the builder has to assign it after
  // this call.
  if (withClose) {
    GameObject* close = Node(*panel, "close", {kWidth / 2 - 20, kHeight / 2 - 20, -3});
    Disc(*close, "disc", {0, 0, 0}, 64, Color(0.85f, 0.30f, 0.22f, 1));
    Label(*close, "x", {0, 3, -1}, "x", 64);
    popup.closeButton = Button(*close, {64, 64});
  }

  Disc(*panel, "stage", {-kWidth / 4, -60, -1}, 230, Color(0.20f, 0.26f, 0.46f, 1));
  GameObject* figure = Node(*panel, "figure", {-kWidth / 4, -150, -2});
  figure->transform()->set_localScale({1.3f, 1.3f, 1});
  // No skeleton is chosen here; the popup receives the bare component for its character.
  popup.archerAnimation = figure->AddComponent<engine::SkeletonAnimation>();

  GameObject* premium = Node(*panel, "premium", {kWidth / 4, 110, -2});
  Panel(*premium, "back", {0, 0, 0}, {200, 44}, kGold);
  Label(*premium, "text", {0, 0, -1}, "ui.popup.flag.premium", 40, Anchor::MiddleCenter,
        Color(0.25f, 0.15f, 0.02f, 1));
  popup.flagPremium = premium;
  // Shares its position and size with the premium flag, and neither is hidden here, so the popup
  // has to show just one of them.
  GameObject* usual = Node(*panel, "usual", {kWidth / 4, 110, -2});
  Panel(*usual, "back", {0, 0, 0}, {200, 44}, Color(0.36f, 0.46f, 0.78f, 1));
  Label(*usual, "text", {0, 0, -1}, "ui.popup.flag.usual", 40, Anchor::MiddleCenter, kInk);
  popup.flagUsual = usual;
  // Name and description start empty and are filled through these pointers. At 280 wide around x =
  // 160 they span 20 to 300, inside the panel's right edge.
  popup.characterName = Label(*panel, "name", {kWidth / 4, 50, -2}, "", 60, Anchor::MiddleCenter, kInk, 280);
  popup.characterDescription = Label(*panel, "description", {kWidth / 4, -20, -2}, "", 34,
                                     Anchor::MiddleCenter, Color(0.75f, 0.80f, 0.95f, 1), 280);
  return panel;
}

// y is the button's centre. The builders pass -260 + 70 = -190, so the 72 high button spans -226
// to -154 and clears the bottom edge by 34.
engine::vorlUIItem* WideButton(GameObject& panel, const std::string& text, float y) {
  GameObject* button = Node(panel, "button", {kWidth / 4, y, -3});
  Panel(*button, "back", {0, 0, 0}, {260, 72}, kGreen);
  Label(*button, "text", {0, 0, -1}, text, 48, Anchor::MiddleCenter, kInk, 240);
  return Button(*button, {260, 72});
}

void BuildGiftPopup(GameObject& go) {
  auto* popup = go.AddComponent<GiftPopup>();
  GameObject* panel = Frame(go, *popup, "ui.popup.gift.title", false);
  // The wide button takes the role of the close button, as Frame was asked for no cross.
  popup->closeButton = WideButton(*panel, "ui.popup.ok", -kHeight / 2 + 70);
}

void BuildSpecialGiftPopup(GameObject& go) {
  auto* popup = go.AddComponent<SpecialGiftCharacterPopup>();
  // The title stays empty because headerLabel occupies the same spot, one step nearer; text in
  // both would overlap.
  GameObject* panel = Frame(go, *popup, "", false);
  popup->headerLabel =
      Label(*panel, "header", {0, kHeight / 2 - 44, -3}, "", 50, Anchor::MiddleCenter, kGold, kWidth - 140);
  popup->closeButton = WideButton(*panel, "ui.popup.ok", -kHeight / 2 + 70);
}

// Two separate ways out: Frame sets closeButton to the corner cross, and the wide button goes to
// tryFreeButton.
void BuildTryProposalPopup(GameObject& go) {
  auto* popup = go.AddComponent<TryCharacterProposalPopup>();
  GameObject* panel = Frame(go, *popup, "ui.popup.trycharacter.title", true);
  popup->tryFreeButton = WideButton(*panel, "ui.popup.trycharacter.try", -kHeight / 2 + 70);
}

void BuildTryPopup(GameObject& go) {
  auto* popup = go.AddComponent<TryCharacterPopup>();
  GameObject* panel = Frame(go, *popup, "ui.popup.trycharacter.begun", true);
  // The play button is stored in tryFreeButton too, although its text differs from the proposal's.
  popup->tryFreeButton = WideButton(*panel, "ui.popup.trycharacter.play", -kHeight / 2 + 70);
}

}  // namespace

// Has to run before any of these popups is requested by its template name.
void RegisterOfferPopupTemplates() {
  engine::Templates::Register(engine::MakeTemplate("GiftPopup", BuildGiftPopup));
  engine::Templates::Register(engine::MakeTemplate("SpecialGiftCharacterPopup", BuildSpecialGiftPopup));
  engine::Templates::Register(engine::MakeTemplate("TryCharacterProposalPopup", BuildTryProposalPopup));
  engine::Templates::Register(engine::MakeTemplate("TryCharacterPopup", BuildTryPopup));
}
