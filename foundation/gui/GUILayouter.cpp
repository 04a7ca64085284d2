/*
 * Splits a rectangle among the direct child cells along one axis. A root layouter takes its
 * rectangle from the virtual screen and starts over when the screen size changes; a nested one
 * receives it as a cell handler through RepositionForCell. Both paths meet in set_OccupiedPixels,
 * which finds the cells if the list is empty and runs UpdateLayout. A layout that can't run while
 * the object is inactive is noted in isDirty and done by OnEnable.
 */
#include "foundation/gui/GUILayouter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/gui/ScreenDimentions.h"

using engine::Rect;
using engine::Vector3;

namespace {

// Whole pixels toward zero; what is not a number counts as nothing.
int Truncate(float v) {
  // Converting a non-finite or too large float to int is undefined, hence the test and the clamp.
  // The fraction is dropped: 3.7 gives 3 and -3.7 gives -3.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -1.0e9f, 1.0e9f));
}

// A weight below zero would take space from the other flexible cells.
float Weight(const GUILayoutCell& cell) {
  return std::isfinite(cell.sizeValue) ? std::max(0.0f, cell.sizeValue) : 0.0f;
}

}  // namespace

GUILayouterRotationType GUILayouter::CurrentRotationType() {
  return ScreenDimentions::IsInLandscape() ? GUILayouterRotationType::Landscape
                                           : GUILayouterRotationType::Portrait;
}

void GUILayouter::Awake() {
  ResetLayouter();
  if (isRootLayouter)
    screenChanged_ = engine::Screen::OnSizeChanged.Add([this](int, int) { OnScreenChanged(); });
}

void GUILayouter::Start() {
  if (!isRootLayouter) return;
  if (rotationType != GUILayouterRotationType::Both && rotationType != CurrentRotationType()) {
    isDirty = true;  // laid out when its orientation comes
    gameObject()->SetActive(false);
    return;
  }
  Initialize();
}

void GUILayouter::OnEnable() {
  if (!isDirty) return;
  isDirty = false;
  Initialize();
}

// The subscription's callback captures this object, so it must not outlive it.
void GUILayouter::OnDestroy() { screenChanged_.Reset(); }

void GUILayouter::OnScreenChanged() {
  // Initialize returns at once while a rectangle is set, so the old one has to go first.
  ResetLayouter();
  if (rotationType != GUILayouterRotationType::Both) {
    const bool mine = rotationType == CurrentRotationType();
    if (!mine) isDirty = true;
    gameObject()->SetActive(mine);
  }
  // The object may still be inactive through a parent, where no routine can run; OnEnable picks
  // the layout up from the flag.
  if (!isActiveAndEnabled()) {
    isDirty = true;
    return;
  }
  // Laid out once the frame's other changes (the UI camera, the size factors) are done.
  StartRoutine(InitializeAtEndOfFrame());
}

engine::Routine GUILayouter::InitializeAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  Initialize();
}

void GUILayouter::ResetLayouter() {
  occupiedPixels_.reset();
  cells_.clear();
}

void GUILayouter::Initialize() {
  // A rectangle already set, for instance by a parent cell, is not replaced by the screen's.
  if (occupiedPixels_) return;
  const int w = ScreenDimentions::Width(), h = ScreenDimentions::Height();
  // A fixed orientation keeps its shape whatever the screen's current one: on 768 by 1024,
  // Landscape lays out 1024 by 768, while Both keeps 768 by 1024.
  const float larger = static_cast<float>(std::max(w, h)), smaller = static_cast<float>(std::min(w, h));
  const bool wide = rotationType == GUILayouterRotationType::Landscape ||
                    (rotationType == GUILayouterRotationType::Both && w > h);
  set_OccupiedPixels(wide ? Rect(0, 0, larger, smaller) : Rect(0, 0, smaller, larger));
}

void GUILayouter::set_OccupiedPixels(const Rect& rect) {
  occupiedPixels_ = rect;
  if (cells_.empty()) FindCells();
  UpdateLayout();
}

void GUILayouter::FindCells() {
  cells_.clear();
  // The search returns cells at any depth, inactive ones too; the parent test leaves deeper cells
  // to nested layouters.
  for (GUILayoutCell* cell : GetComponentsInChildren<GUILayoutCell>(true))
    if (cell->transform()->parent() == transform()) cells_.emplace_back(cell);
}

void GUILayouter::UpdateLayout() {
  if (!occupiedPixels_ || cells_.empty() || !cells_.front()) return;
  if (layingOut_) {
    // A cell handing its rectangle back to its own layouter would never end.
    engine::Log::Error("GUILayouter ", name(), ": a cell of this layouter lays it out again; skipped");
    return;
  }
  layingOut_ = true;
  const Rect r = *occupiedPixels_;
  const bool horizontal = type == GUILayouterType::Horizontal;
  const int length = Truncate(horizontal ? r.width : r.height);
  const float cross = horizontal ? r.height : r.width;
  // Relative cells take a fraction of the virtual screen in both passes, so the flexible cells
  // share exactly what the others leave.
  const float screen =
      static_cast<float>(horizontal ? ScreenDimentions::Width() : ScreenDimentions::Height());

  // The first pass sums what is taken before any cell moves. With a length of 1000, a fixed 200
  // and a relative 0.1 of a 1000 screen, 700 remain; weights 1 and 3 then get 175 and 525.
  int fixed = 0, flexibleCount = 0;
  float weights = 0;
  for (const auto& ref : cells_) {
    const GUILayoutCell* cell = ref.get();
    if (!cell) continue;
    switch (cell->type) {
      case GUILayoutCellType::FixedSize:
        fixed += Truncate(cell->sizeValue);
        break;
      case GUILayoutCellType::RelativeFixedSize:
        fixed += Truncate(cell->sizeValue * screen);
        break;
      case GUILayoutCellType::Flexible:
        weights += Weight(*cell);
        ++flexibleCount;
        break;
    }
  }
  const int free = length - fixed;
  if (flexibleCount > 0 && free > 0 && !(weights > 0))
    CustomDebug::LogError(name() + kZeroWeightsError, gameObject());
  // Without weights the flexible cells share the space equally; without space they get none.
  const float space = static_cast<float>(std::max(0, free));

  // An inversed layout fills from the far end: with length 1000 a first cell of 200 is centred at
  // 900 and the cursor drops to 800.
  float cursor = isInversed ? static_cast<float>(length) : 0.0f;
  // Handlers may change the list (a nested layout destroying a cell); walk a copy.
  const std::vector<engine::Ref<GUILayoutCell>> cells = cells_;
  for (const auto& ref : cells) {
    GUILayoutCell* cell = ref.get();
    if (!cell) continue;
    float size = 0;
    switch (cell->type) {
      case GUILayoutCellType::FixedSize:
        size = cell->sizeValue;
        break;
      case GUILayoutCellType::RelativeFixedSize:
        size = cell->sizeValue * screen;
        break;
      case GUILayoutCellType::Flexible:
        size = weights > 0 ? Weight(*cell) * space / weights : space / static_cast<float>(flexibleCount);
        break;
    }
    if (!std::isfinite(size)) size = 0;
    const float centre = isInversed ? cursor - size / 2 : cursor + size / 2;
    // Along the axis the rectangle is measured from the layouter's origin; across it, it is
    // centred on the origin.
    const Rect cellRect = horizontal ? Rect(centre - size / 2, -cross / 2, size, cross)
                                     : Rect(-cross / 2, centre - size / 2, cross, size);
    // The cursor moves by whole pixels, as the first pass counted them, while the cell keeps its
    // fraction: a size of 100.6 advances it by 100.
    cursor += static_cast<float>(isInversed ? -Truncate(size) : Truncate(size));
    // Nested layouters run inside this call, so layingOut_ must stay set until the loop ends.
    cell->Reposition(type, cellRect);
  }
  layingOut_ = false;
}

// Lays out its own cells first, then moves itself to the anchor point inside the parent's cell.
// Cells start at the origin along the axis, so a horizontal layouter in a cell 300 wide suits the
// Left anchor: it sits at x = -150 and its cells run from there to 150.
void GUILayouter::RepositionForCell(const LayoutCellInfo& info) {
  set_OccupiedPixels(info.cellRect);
  Vector3 p = transform()->localPosition();
  const float w = info.cellRect.width, h = info.cellRect.height;
  switch (info.anchor) {
    case AnchorType::Top:
      p.x = 0, p.y = h / 2;
      break;
    case AnchorType::Bottom:
      p.x = 0, p.y = -h / 2;
      break;
    case AnchorType::Left:
      p.x = -w / 2, p.y = 0;
      break;
    case AnchorType::Right:
      p.x = w / 2, p.y = 0;
      break;
    case AnchorType::Center:
      p.x = 0, p.y = 0;
      break;
  }
  transform()->set_localPosition(p);
}
