// What later draws of a camera hide for certain, so that earlier draws fill fewer pixels: a
// sprite's quad under an opaque one (the near skyline and the ground over the far skyline) is cut
// to the rows that still show, or dropped. Painter's order stays as it was; only pixels that a
// later draw overwrites whole are left out, so the picture is the same.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

class OcclusionMap {
 public:
  // Screen columns are kept in cells this wide: a later draw hides a cell's rows only where it
  // covers the cell's whole width.
  static constexpr int kCell = 1;
  // Width of the column slices an occluder's texture is read in, and that a cut quad may be split
  // into where the back end draws seamless triangles.
  static constexpr int kSlice = 16;

  // Forgets everything and covers `view` (target pixels, origin top-left).
  void Reset(const Rect& view);

  // Marks the pixels that the draw overwrites whole: its upright quads where they are opaque
  // (alpha 255 corners, texels wholly opaque with their filter's neighbours, or no blending at
  // all). Returns true when every triangle of the draw is such a quad shown whole opaque, so that
  // it may be drawn without blending to the same effect.
  bool AddOccluders(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
                    std::span<const int> indices);

  // Cuts the draw's one-colour quads to the rows that are not hidden, or drops them. With `split`
  // a quad may become several, one per slice of columns that shows a different part. Other
  // triangles are left as they are. Returns the pixels saved, roughly.
  long long CutHidden(std::vector<ScreenVertex>& vertices, std::vector<int>& indices, bool split);

 private:
  using Interval = std::pair<int, int>;  // rows [first, second)
  void Cover(int x0, int x1, int y0, int y1);
  // Rows [top, bottom) of the quad columns [x0, x1) that are not known hidden; empty when all are.
  Interval Visible(int x0, int x1, int top, int bottom) const;

  int originX_ = 0, width_ = 0;
  std::vector<std::vector<Interval>> cells_;
};

// Forgets what AddOccluders learnt about textures that are gone.
void PruneOcclusionCache();

}  // namespace engine
