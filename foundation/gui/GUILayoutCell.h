// One cell of a layouter: its length along the layouter's axis (fixed, flexible or relative to
// the virtual screen) and the components it positions and sizes when it receives its rectangle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/gui/ILayoutCellHandler.h"

class GUILayoutCell : public engine::Behaviour {
 public:
  static constexpr const char* kNotFoundSuffix = "(NOT_FOUND_HANDLERS)";

  GUILayoutCellType type = GUILayoutCellType::FixedSize;
  // The objects whose first layout-cell handler this cell drives.
  std::vector<engine::Ref<engine::GameObject>> layoutHandlerObjects;
  // Virtual pixels (FixedSize), a weight (Flexible) or a fraction of the virtual screen
  // (RelativeFixedSize).
  float sizeValue = 0;
  AnchorType cellContentAnchor = AnchorType::Center;

  GUILayoutCellType Type() const { return type; }
  void set_Type(GUILayoutCellType t) { type = t; }
  float SizeValue() const { return sizeValue; }
  // Fixed sizes would double on a retina screen; the game never runs on one.
  void set_SizeValue(float v) { sizeValue = v; }
  void set_FixedSizeValue(float v) { sizeValue = v; }
  AnchorType CellContentAnchor() const { return cellContentAnchor; }
  void set_CellContentAnchor(AnchorType a) { cellContentAnchor = a; }
  const engine::Rect& RecievedRect() const { return recievedRect_; }
  const std::vector<engine::Ref<engine::GameObject>>& LayoutHandlerObjects() const {
    return layoutHandlerObjects;
  }
  void set_LayoutHandlerObjects(std::vector<engine::Ref<engine::GameObject>> objects) {
    layoutHandlerObjects = std::move(objects);
  }
  // The handlers found so far (those whose object still lives).
  int HandlerCount() const;

  // Takes the rectangle from the layouter: moves to its centre along the axis and passes it on.
  void Reposition(GUILayouterType layouterType, const engine::Rect& rect);
  // Finds the handler of each listed object; a missing object or one without a handler marks the
  // cell's name and is logged.
  void InitHandlerObjects();

  void Awake() override;

 private:
  struct Handler {
    engine::Ref<engine::Component> owner;
    ILayoutCellHandler* handler = nullptr;        // valid while owner lives
    std::shared_ptr<ILayoutCellHandler> adapter;  // for the toolkit's own sprites and masks
  };
  // The first component of `go` that takes a cell, or an empty handler.
  static Handler FindHandler(engine::GameObject& go);

  engine::Rect recievedRect_;
  std::vector<Handler> layoutHandlers_;
  std::string cachedName_;
};
