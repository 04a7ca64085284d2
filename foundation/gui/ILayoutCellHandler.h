// What a layout cell tells the components it positions and sizes.
#pragma once

#include "engine/core/Math.h"

enum class GUILayouterType { Horizontal = 0, Vertical = 1 };

// Where a cell's content sits in it.
enum class AnchorType { Top = 0, Bottom = 1, Left = 2, Right = 3, Center = 4 };

struct LayoutCellInfo {
  GUILayouterType type = GUILayouterType::Horizontal;  // of the layouter that placed the cell
  AnchorType anchor = AnchorType::Center;
  engine::Rect cellRect;  // virtual pixels
};

class ILayoutCellHandler {
 public:
  virtual ~ILayoutCellHandler() = default;
  virtual void RepositionForCell(const LayoutCellInfo& info) = 0;
};
