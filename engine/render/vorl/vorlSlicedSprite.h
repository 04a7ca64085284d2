// Nine-slice sprite: corners keep their size, edges and centre stretch to `dimensions` (pixels).
#pragma once

#include "engine/render/vorl/vorlBaseSprite.h"

namespace engine {

class vorlSlicedSprite : public vorlBaseSprite {
 public:
  Vector2 dimensions() const { return dimensions_; }
  void set_dimensions(Vector2 d);
  // Border widths as fractions (0..1) of the sprite's own width or height.
  float borderLeft = 0.2f, borderRight = 0.2f, borderTop = 0.2f, borderBottom = 0.2f;
  void SetBorder(float left, float bottom, float right, float top);
  Anchor anchor = Anchor::LowerLeft;
  bool borderOnly = false;
  void set_anchor(Anchor a) { anchor = a; Build(); }

 protected:
  void Build() override;

 private:
  Vector2 dimensions_{50, 50};
};

// Repeats the sprite over `dimensions` (pixels); the last row and column are cut to fit.
class vorlTiledSprite : public vorlBaseSprite {
 public:
  Vector2 dimensions() const { return dimensions_; }
  void set_dimensions(Vector2 d);
  Anchor anchor = Anchor::LowerLeft;

 protected:
  void Build() override;

 private:
  Vector2 dimensions_{50, 50};
};

// Draws the part of the sprite inside the clip rectangle (fractions of the sprite, x y w h).
class vorlClippedSprite : public vorlBaseSprite {
 public:
  Rect ClipRect() const { return clip_; }
  void set_ClipRect(Rect r);
  Vector2 clipBottomLeft() const { return clip_.min(); }
  Vector2 clipTopRight() const { return clip_.max(); }

 protected:
  void Build() override;

 private:
  Rect clip_{0, 0, 1, 1};
};

}  // namespace engine
