// A scroll list's position bar: a sprite moved along a track (from one marker to another) as the
// list's content scrolls.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/gui/ILayoutCellHandler.h"
#include "foundation/gui/vorlUIScrollView.h"

class SimpleScrollBar : public engine::Behaviour, public ILayoutCellHandler {
 public:
  engine::Ref<vorlUIScrollView> scrollView;
  engine::Ref<engine::Transform> beginTransform;
  engine::Ref<engine::Transform> endTransform;
  engine::Ref<engine::vorlBaseSprite> barSprite;
  bool isInversed = false;
  engine::Vector3 directionVector{1, 0, 0};
  float scrollLength = 0;  // of the track the bar's centre can travel, world units
  float barHalfSize = 0;

  // Measures the track again and places the bar.
  void RepositionForCell(const LayoutCellInfo& info) override;
  void Measure();
  void UpdateBarPosition();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float BarWidth() const;
  engine::Subscription contentMoved_;
};
