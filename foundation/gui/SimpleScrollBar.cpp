/*
 * Places a sprite along a track from the scroll view's content position. Measure stores the
 * track's direction, usable length and the bar's half width; UpdateBarPosition only reads them, so
 * a moved marker or resized bar shows after the next Measure.
 */
#include "foundation/gui/SimpleScrollBar.h"

#include "engine/core/GameObject.h"

float SimpleScrollBar::BarWidth() const {
  engine::vorlBaseSprite* bar = barSprite.get();
  return bar ? bar->GetBounds().size().x * bar->transform()->lossyScale().x : 0.0f;
}

void SimpleScrollBar::Measure() {
  engine::Transform* begin = beginTransform.get();
  engine::Transform* end = endTransform.get();
  if (!begin || !end) return;
  const engine::Vector3 track = end->position() - begin->position();
  const float width = BarWidth();
  directionVector = track.sqrMagnitude() > 0 ? track.normalized() : engine::Vector3(1, 0, 0);
  // Taking off the bar's width keeps its edges between the markers: on a track of 10 with a bar of
  // 2, the centre travels 8, from 1 to 9.
  scrollLength = track.magnitude() - width;
  barHalfSize = width * 0.5f;
}

void SimpleScrollBar::UpdateBarPosition() {
  vorlUIScrollView* view = scrollView.get();
  engine::Transform* begin = beginTransform.get();
  engine::vorlBaseSprite* bar = barSprite.get();
  if (!view || !begin || !bar) return;
  float offset = 0;
  if (engine::Transform* content = view->contentContainer.get()) {
    const engine::Vector3 p = content->localPosition();
    offset = -(view->scrollDirection == ScrollDirection::Horizontal ? p.x : p.y);
  }
  if (isInversed) offset = -offset;
  // Clamping holds the bar on the track when the content is pulled past its ends, and a zero
  // length rests it at the beginning. An offset of 50 in a length of 200 gives 0.25.
  const float t = view->contentLength != 0 ? engine::Mathf::Clamp01(offset / view->contentLength) : 0.0f;
  bar->transform()->set_position(begin->position() + directionVector * (barHalfSize + t * scrollLength));
}

void SimpleScrollBar::RepositionForCell(const LayoutCellInfo& /*info*/) {
  Measure();
  UpdateBarPosition();
}

void SimpleScrollBar::OnEnable() {
  if (vorlUIScrollView* view = scrollView.get())
    contentMoved_ = view->OnContentPositionChange.Add([this] { UpdateBarPosition(); });
}

void SimpleScrollBar::OnDisable() { contentMoved_.Reset(); }
