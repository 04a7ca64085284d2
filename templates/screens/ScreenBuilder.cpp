#include "templates/screens/ScreenBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "foundation/tween/TweenScale.h"

namespace screen_builder {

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
                    float scale, Anchor anchor, Color color, float maxLength) {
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
GUIControl* GrowingControl(GameObject& go, float duration, Vector3 from) {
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

// One layout of an orientation: a root layouter of its own, active only in its orientation.
GameObject* OrientationLayout(GameObject& parent, const std::string& name, GUILayouterRotationType rotation) {
  GameObject* layout = Node(parent, name, {0, 0, 0});
  auto* layouter = layout->AddComponent<GUILayouter>();
  layouter->isRootLayouter = true;
  layouter->rotationType = rotation;
  return layout;
}

}  // namespace screen_builder
