/*
 * Passes the rectangle a layouter assigns on to the components that fill it. InitHandlerObjects
 * looks up one handler per listed object, wrapping the toolkit's sprites and masks in adapters,
 * and Reposition moves the cell along the layout axis and then calls each handler. Handlers are
 * held together with a reference to their component, which is checked before use because objects
 * may be destroyed between or during layouts.
 */
#include "foundation/gui/GUILayoutCell.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlUIMask.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using SpriteAnchor = engine::vorlBaseSprite::Anchor;

// The toolkit's sprite anchor for a cell anchor, and where that anchor point lies in the cell.
SpriteAnchor PlaceInCell(AnchorType anchor, const engine::Rect& cell, Vector3& position) {
  // Top and Bottom set only y, Left and Right only x, so the other coordinate keeps the caller's
  // value; Center clears both. A cell 200 by 100 anchored at Top gives y = 50.
  const float w = cell.width, h = cell.height;
  switch (anchor) {
    case AnchorType::Top:
      position.y = h / 2;
      return SpriteAnchor::UpperCenter;
    case AnchorType::Bottom:
      position.y = -h / 2;
      return SpriteAnchor::LowerCenter;
    case AnchorType::Left:
      position.x = -w / 2;
      return SpriteAnchor::MiddleLeft;
    case AnchorType::Right:
      position.x = w / 2;
      return SpriteAnchor::MiddleRight;
    case AnchorType::Center:
      break;
  }
  position.x = position.y = 0;
  return SpriteAnchor::MiddleCenter;
}

// The toolkit's boxes (sliced and tiled sprites, UI masks) fill the cell from its content anchor;
// a plain sprite keeps its own size and place.
template <class Box>
class ToolkitBoxHandler final : public ILayoutCellHandler {
 public:
  explicit ToolkitBoxHandler(Box* box) : box_(box) {}
  void RepositionForCell(const LayoutCellInfo& info) override {
    Box* box = box_.get();
    if (!box) return;
    Vector3 p = box->transform()->localPosition();
    const SpriteAnchor anchor = PlaceInCell(info.anchor, info.cellRect, p);
    if constexpr (std::is_same_v<Box, engine::vorlUIMask>) {
      box->set_anchor(anchor);
      box->set_size(info.cellRect.size());
    } else {
      // Dimensions count texels; the cell counts local units.
      const engine::vorlSpriteDefinition* d = box->CurrentSprite();
      // A cell 200 wide with a texel of 0.5 needs 400 texels. Without a usable texel size 1 is
      // taken, which also avoids a division by zero.
      const Vector2 texel = d && d->texelSize.x > 0 && d->texelSize.y > 0 ? d->texelSize : Vector2(1, 1);
      box->anchor = anchor;
      box->set_dimensions({info.cellRect.width / texel.x, info.cellRect.height / texel.y});
    }
    box->transform()->set_localPosition(p);
  }

 private:
  engine::Ref<Box> box_;
};

class PlainSpriteHandler final : public ILayoutCellHandler {
 public:
  // Does nothing on purpose, yet it counts as a handler, so a cell holding a plain sprite is not
  // marked as lacking one.
  void RepositionForCell(const LayoutCellInfo&) override {}
};

}  // namespace

int GUILayoutCell::HandlerCount() const {
  return static_cast<int>(std::count_if(layoutHandlers_.begin(), layoutHandlers_.end(),
                                        [](const Handler& h) { return static_cast<bool>(h.owner); }));
}

void GUILayoutCell::Awake() {
  cachedName_ = name();
  InitHandlerObjects();
}

GUILayoutCell::Handler GUILayoutCell::FindHandler(engine::GameObject& go) {
  // Component order decides: the first component that handles cells itself or has an adapter wins,
  // and later ones on the same object are not driven.
  for (const auto& c : go.components()) {
    if (auto* h = dynamic_cast<ILayoutCellHandler*>(c.get())) return {c.get(), h, nullptr};
    std::shared_ptr<ILayoutCellHandler> adapter;
    if (auto* s = dynamic_cast<engine::vorlSlicedSprite*>(c.get()))
      adapter = std::make_shared<ToolkitBoxHandler<engine::vorlSlicedSprite>>(s);
    else if (auto* t = dynamic_cast<engine::vorlTiledSprite*>(c.get()))
      adapter = std::make_shared<ToolkitBoxHandler<engine::vorlTiledSprite>>(t);
    else if (auto* m = dynamic_cast<engine::vorlUIMask*>(c.get()))
      adapter = std::make_shared<ToolkitBoxHandler<engine::vorlUIMask>>(m);
    else if (dynamic_cast<engine::vorlSprite*>(c.get()))
      adapter = std::make_shared<PlainSpriteHandler>();
    // The raw pointer refers to the adapter, and the shared pointer beside it keeps that adapter
    // alive in every copy of the entry.
    if (adapter) return {c.get(), adapter.get(), adapter};
  }
  return {};
}

void GUILayoutCell::InitHandlerObjects() {
  bool missing = false;
  for (const auto& ref : layoutHandlerObjects) {
    engine::GameObject* go = ref.get();
    Handler found = go ? FindHandler(*go) : Handler{};
    if (!found.owner) {
      missing = true;
      engine::Log::Warning("no handlers found in GUILayoutCell references, sceneObject name = ", name());
      continue;
    }
    // Matching by owner lets this run again, or an object be listed twice, without a component
    // being driven twice per layout.
    const bool known = std::any_of(layoutHandlers_.begin(), layoutHandlers_.end(),
                                   [&](const Handler& h) { return h.owner == found.owner; });
    if (!known) layoutHandlers_.push_back(std::move(found));
  }
  // The suffix is added after the loop, so several missing handlers mark the name once per pass.
  if (missing) gameObject()->set_name(name() + kNotFoundSuffix);
}

void GUILayoutCell::Reposition(GUILayouterType layouterType, const engine::Rect& rect) {
  // Stored before the handlers run, since a handler may read it back through RecievedRect.
  recievedRect_ = rect;
  Vector3 p = transform()->localPosition();
  // Only the coordinate along the axis moves: a horizontal rectangle from x = 100 with width 200
  // puts the cell at x = 200 and leaves y alone.
  const Vector2 centre = rect.center();
  if (layouterType == GUILayouterType::Horizontal)
    p.x = centre.x;
  else
    p.y = centre.y;
  transform()->set_localPosition(p);
  // Looks again when no living handler is known, as when the layout comes before Awake or the
  // handlers' objects were replaced.
  if (HandlerCount() == 0 && !layoutHandlerObjects.empty()) InitHandlerObjects();
  const LayoutCellInfo info{layouterType, cellContentAnchor, rect};
  // A handler may lay out further cells; work from a copy of the list.
  const std::vector<Handler> handlers = layoutHandlers_;
  // The owner is tested right before each call because an earlier handler may have destroyed it.
  for (const Handler& h : handlers)
    if (h.owner) h.handler->RepositionForCell(info);
}
