// The shared pieces the screen builders draw with: one small GUI atlas made in code (a round piece
// and a plain square), rounded panels, discs, blocks, labels in the game's font, growing controls
// and the per-orientation root layouts. Each screen's builder is a file of its own beside this one.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "foundation/gui/GUIControl.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/render/vorlTextMesh.h"

namespace screen_builder {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Anchor = vorlTextMeshData::TextAnchor;

constexpr int kRoundSprite = 0, kSquareSprite = 1;
constexpr float kRoundSize = 64;

// The GUI atlas: an anti-aliased white disc (sliced, it makes rounded panels) and a white square.
const std::shared_ptr<engine::vorlSpriteCollectionData>& GuiAtlas();

GameObject* Node(GameObject& parent, const std::string& name, Vector3 local);

// A picture of a rounded rectangle of w x h pixels (anti-aliased corners of radius r), made once
// per size. One quad per panel: slices drawn side by side would show seams between them.
const std::shared_ptr<engine::vorlSpriteCollectionData>& RoundedRect(int w, int h, float r);

// A rounded panel of w x h pixels centred on its object (radius: half the smaller side, at most 24).
engine::vorlSprite* Panel(GameObject& parent, const std::string& name, Vector3 local, Vector2 size,
                          Color color);
engine::vorlSprite* Disc(GameObject& parent, const std::string& name, Vector3 local, float diameter,
                         Color color);
engine::vorlSprite* Block(GameObject& parent, const std::string& name, Vector3 local, Vector2 size,
                          Color color);
vorlTextMesh* Label(GameObject& parent, const std::string& name, Vector3 local, const std::string& text,
                    float scale = vorlTextMesh::kDefaultScale, Anchor anchor = Anchor::MiddleCenter,
                    Color color = Color::white(), float maxLength = 0);

// A control that grows from nothing when shown and shrinks away when hidden.
GUIControl* GrowingControl(GameObject& go, float duration, Vector3 from = {0, 0, 1});

// One layout of an orientation: a root layouter of its own, active only in its orientation.
GameObject* OrientationLayout(GameObject& parent, const std::string& name, GUILayouterRotationType rotation);

inline const Color kInk(1, 1, 1, 1);
inline const Color kShade(0.05f, 0.07f, 0.12f, 0.78f);
inline const Color kGold(1.0f, 0.80f, 0.18f, 1);
inline const Color kFirst(0.36f, 0.86f, 0.36f, 1);
inline const Color kSecond(0.96f, 0.38f, 0.28f, 1);
inline const Color kFirstIcon(0.20f, 0.48f, 0.85f, 1);
inline const Color kSecondIcon(0.62f, 0.22f, 0.55f, 1);

}  // namespace screen_builder
