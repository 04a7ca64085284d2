// A one-dimensional layout: the layouter's rectangle is divided along its axis among its child
// cells, in hierarchy order (from the far end when inversed). Fixed cells take their pixels,
// relative cells a fraction of the virtual screen, flexible cells share the rest by weight.
// A layouter is itself a cell handler, so layouts nest; a root layouter covers the whole virtual
// screen and is laid out again after the screen turns or is resized.
//
//   root (GUILayouter, Horizontal, root)
//     left  (GUILayoutCell, FixedSize 200)
//     body  (GUILayoutCell, Flexible 1, handler: column)
//       column (GUILayouter, Vertical)  <- laid out in body's rectangle
//         ...cells
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/ILayoutCellHandler.h"

class GUILayouter : public engine::Behaviour, public ILayoutCellHandler {
 public:
  static constexpr const char* kZeroWeightsError = ": Weights for flexible cells is 0!";

  bool isDirty = false;  // to be laid out when it becomes active
  GUILayouterRotationType rotationType = GUILayouterRotationType::Both;
  GUILayouterType type = GUILayouterType::Horizontal;
  bool isRootLayouter = false;
  bool isInversed = false;

  GUILayouterRotationType RotationType() const { return rotationType; }
  GUILayouterType Type() const { return type; }
  bool IsRootLayouter() const { return isRootLayouter; }
  const std::optional<engine::Rect>& OccupiedPixels() const { return occupiedPixels_; }
  // Finds the cells when none are known, then lays them out.
  void set_OccupiedPixels(const engine::Rect& rect);
  const std::vector<engine::Ref<GUILayoutCell>>& Cells() const { return cells_; }

  // Covers the virtual screen in this layouter's orientation, unless it already has a rectangle.
  void Initialize();
  void UpdateLayout();
  // Forgets the rectangle and the cells.
  void ResetLayouter();
  // A nested layouter takes its cell's rectangle and sits at the cell's content anchor.
  void RepositionForCell(const LayoutCellInfo& info) override;

  // The orientation the virtual screen has now.
  static GUILayouterRotationType CurrentRotationType();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void FindCells();
  // Root layouters follow the screen: a turn or a resize lays them out again.
  void OnScreenChanged();
  engine::Routine InitializeAtEndOfFrame();

  std::vector<engine::Ref<GUILayoutCell>> cells_;
  std::optional<engine::Rect> occupiedPixels_;
  engine::Subscription screenChanged_;
  bool layingOut_ = false;
};
