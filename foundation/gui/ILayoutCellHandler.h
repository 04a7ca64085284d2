// What a layout cell tells the components it positions and sizes, and the kinds of layouts.
#pragma once

#include "engine/core/Math.h"

enum class GUILayouterType { Horizontal = 0, Vertical = 1 };

// How a cell measures its length along the layouter's axis: a fixed number of virtual pixels, a
// share of what the fixed cells leave, or a fraction of the virtual screen.
enum class GUILayoutCellType { FixedSize = 0, Flexible = 1, RelativeFixedSize = 2 };

// The orientations a root layouter is laid out for.
enum class GUILayouterRotationType { Both = 0, Portrait = 1, Landscape = 2 };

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
