// The toolkit's UI mask: a rectangle (size, anchor) that hides what the same camera draws
// behind it. Only its geometry is kept here (size, anchor, world rectangle); the drawing back
// ends do not clip against it yet.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlBaseSprite.h"

namespace engine {

class vorlUIMask : public Behaviour {
 public:
  using Anchor = vorlBaseSprite::Anchor;
  Vector2 size() const { return size_; }
  void set_size(Vector2 s) { size_ = s; Build(); }
  Anchor anchor() const { return anchor_; }
  void set_anchor(Anchor a) { anchor_ = a; Build(); }
  float depth = 0;  // z of the mask plane, local
  void Build();
  // The mask's rectangle in world units (axis-aligned) and its world z.
  Rect WorldRect() const;
  float WorldZ() const;
  void Awake() override { Build(); }

 private:
  Vector2 size_{1, 1};
  Anchor anchor_ = Anchor::MiddleCenter;
  Rect local_;
};

}  // namespace engine
