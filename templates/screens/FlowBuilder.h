// Pieces the start-up, versus, pause, settings and in-match offer builders share: buttons (a
// rounded panel with a label, a collider and a clickable item on the UI layer), a full-screen
// touch blocker, the popup card that grows in, and the two orientation frames.
#pragma once

#include <string>
#include <tuple>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIControl.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/tween/TweenScale.h"
#include "templates/screens/ScreenBuilder.h"

namespace flow_builder {

using namespace screen_builder;

struct Frame {
  const char* name;
  GUILayouterRotationType rotation;
  float halfWidth, halfHeight;
  bool landscape() const { return rotation == GUILayouterRotationType::Landscape; }
};
inline constexpr Frame kFrames[] = {{"landscape", GUILayouterRotationType::Landscape, 552, 368},
                                    {"portrait", GUILayouterRotationType::Portrait, 368, 654}};

inline const Color kPanelColor(0.11f, 0.14f, 0.25f, 0.97f);
inline const Color kPanelEdge(0.30f, 0.38f, 0.66f, 1);
inline const Color kGreen(0.24f, 0.66f, 0.30f, 1);
inline const Color kRed(0.82f, 0.28f, 0.22f, 1);
inline const Color kBlue(0.22f, 0.46f, 0.82f, 1);
inline const Color kGrey(0.36f, 0.40f, 0.50f, 1);

struct Button {
  engine::vorlUIItem* item = nullptr;
  engine::vorlSprite* back = nullptr;
  vorlTextMesh* label = nullptr;
  GameObject* object = nullptr;
};

// A clickable panel of `size` with a label (a text key or a plain text).
inline Button MakeButton(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, Color color,
                         const std::string& text, float textScale = 52) {
  Button b;
  b.object = Node(parent, name, at);
  b.object->set_layer(engine::LayerMask::NameToLayer("UI"));
  Panel(*b.object, "edge", {0, -4, 1}, {size.x, size.y}, Color(0, 0, 0, 0.35f));
  b.back = Panel(*b.object, "back", {0, 0, 0}, size, color);
  if (!text.empty()) b.label = Label(*b.object, "label", {0, 0, -1}, text, textScale, Anchor::MiddleCenter, kInk, size.x - 24);
  b.object->AddComponent<engine::BoxCollider>()->set_size({size.x, size.y, 10});
  b.item = b.object->AddComponent<engine::vorlUIItem>();
  return b;
}

// A clickable item over the whole view that takes every touch behind the piece (a popup's, an
// overlay's); its collider also keeps touches off the game field.
inline engine::vorlUIItem* TouchBlocker(GameObject& parent, const std::string& name, float z, Vector2 size = {4000, 4000}) {
  GameObject* blocker = Node(parent, name, {0, 0, z});
  blocker->set_layer(engine::LayerMask::NameToLayer("UI"));
  blocker->AddComponent<engine::BoxCollider>()->set_size({size.x, size.y, 10});
  auto* item = blocker->AddComponent<engine::vorlUIItem>();
  item->soundType = engine::UISoundType::None;
  return item;
}

// A card that grows in when its control shows and shrinks when it hides. The card of the hidden
// orientation never runs, so the control does not wait for either.
inline void GrowIn(GUIControl& control, GameObject& card, float duration = 0.18f) {
  auto* grow = card.AddComponent<TweenScale>();
  grow->notUsedForScreenAnimatingCondition = true;
  grow->beginScale = {0.05f, 0.05f, 1};
  grow->endScale = {1, 1, 1};
  grow->duration = duration;
  grow->set_enabled(false);
  card.transform()->set_localScale(grow->beginScale);
  GUIControl::TweenData entry;
  entry.tween = grow;
  control.tweensData.push_back(entry);
}

// The popups' shared frame: a dim backdrop taking every touch, and a card in each orientation.
// Returns the popup's card for each frame.
template <class Popup>
std::tuple<Popup*, GameObject*, GameObject*> PopupFrame(GameObject& go, Vector2 landscapeCard, Vector2 portraitCard) {
  auto* popup = go.AddComponent<Popup>();
  Block(go, "dim", {0, 0, 10}, {4000, 4000}, Color(0, 0, 0, 0.55f));
  engine::vorlUIItem* blocker = TouchBlocker(go, "touch blocker", 9);
  popup->touchBlocker = blocker->gameObject()->template GetComponent<engine::BoxCollider>();
  GameObject* cards[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    const Frame& f = kFrames[i];
    GameObject* layout = OrientationLayout(go, f.name, f.rotation);
    GameObject* card = Node(*layout, "card", {0, 0, 0});
    const Vector2 size = f.landscape() ? landscapeCard : portraitCard;
    Panel(*card, "edge", {0, 0, 1}, {size.x + 10, size.y + 10}, kPanelEdge);
    Panel(*card, "back", {0, 0, 0}, size, kPanelColor);
    GrowIn(*popup, *card);
    cards[i] = card;
  }
  return {popup, cards[0], cards[1]};
}

}  // namespace flow_builder
