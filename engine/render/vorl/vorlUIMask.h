// The toolkit's UI mask: an invisible rectangle (size, anchor) that hides what the cameras seeing
// its layer draw behind it (farther along the view), as a depth-only quad would. Scroll lists put
// masks over the places their content scrolls out to. The render system cuts the hidden parts of
// triangles away on the CPU, whatever order things draw in; geometry in the mask's own plane or
// in front of it stays visible.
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
  // The rectangle in the mask's own space, at z = depth.
  Rect LocalRect() const { return local_; }
  float WorldZ() const;
  void Awake() override { Build(); }

 private:
  Vector2 size_{1, 1};
  Anchor anchor_ = Anchor::MiddleCenter;
  Rect local_;
};

}  // namespace engine
