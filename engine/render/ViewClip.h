// A draw's triangles in target pixels (origin top-left), shaped before they reach the back end so
// that it fills fewer pixels for the same picture: what lies outside the view is dropped, what
// reaches far past it is cut to it, and a sprite whose texture is one colour per row (a sky's
// gradient) becomes coloured bands instead of stretched texels. Pixel fill is most of a windowed
// frame's cost.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ViewFit { Outside, Inside, Beyond };

// How far past an edge of the view a draw may reach before it is cut to the view: a little
// overhang costs nothing, a quad stretched over many screens costs a lot in the software back end.
inline constexpr float kViewSlack = 16.0f;

// Where the triangles `indices` name lie against `view`: wholly outside (no pixel of the view is
// covered; a pixel of slack), within kViewSlack of it, or reaching further.
ViewFit FitToView(std::span<const ScreenVertex> vertices, std::span<const int> indices, const Rect& view);

// Two triangles over the four corners of one axis-aligned rectangle, one colour, the texture laid
// on linearly: a sprite as the back end receives it.
struct ScreenQuad {
  std::array<int, 4> corners{};  // the vertex indices
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  float u = 0, v = 0;  // at (x0, y0)
  float du_dx = 0, du_dy = 0, dv_dx = 0, dv_dy = 0;
  // The corners' range: a point inside the quad maps inside it, also where rounding would step a
  // hair past a texture's edge (the driver refuses coordinates outside 0..1).
  float uMin = 0, uMax = 1, vMin = 0, vMax = 1;
  Color32 color;
  float UAt(float x, float y) const { return std::clamp(u + du_dx * (x - x0) + du_dy * (y - y0), uMin, uMax); }
  float VAt(float x, float y) const { return std::clamp(v + dv_dx * (x - x0) + dv_dy * (y - y0), vMin, vMax); }
};
// With `oneColour` false the corners may differ in colour (`color` is then the first corner's).
std::optional<ScreenQuad> FindScreenQuad(std::span<const ScreenVertex> vertices, std::span<const int> indices,
                                         bool oneColour = true);

// Cuts the triangles to `view`. A sprite's quad stays one rectangle (its corners move and its
// texture coordinates follow), anything else is clipped triangle by triangle.
// With `eachQuad`, a draw of many such quads (a tiled sprite) keeps each one a rectangle too: for
// back ends that leave no seam between rectangles (SDL's software renderer rounds each one's
// edges, where triangles clipped one by one meet without a gap).
void ClipToView(std::vector<ScreenVertex>& vertices, std::vector<int>& indices, const Rect& view,
                bool eachQuad = false);

// When the draw is a sprite's quad, opaque, whose texture holds one colour per row and is laid on
// upright within its height, rewrites it as untextured bands with the colours the texture's
// filter gives at each row (true; draw it without texture and without blending). False, and
// nothing changed, otherwise.
bool GradientToBands(const Texture& texture, BlendMode blend, std::vector<ScreenVertex>& vertices,
                     std::vector<int>& indices);

// When the draw is a large sprite's quad, upright, whose texture has see-through texels around its
// picture (a skyline's sky), under a blend where those add nothing, rewrites it as strips across
// the texture's columns, each cut to the rows where that strip shows something (true). False, and
// nothing changed, otherwise.
bool TrimSeeThrough(const Texture& texture, BlendMode blend, std::vector<ScreenVertex>& vertices,
                    std::vector<int>& indices);

// Forgets what GradientToBands and TrimSeeThrough learnt about textures that are gone.
void PruneGradientCache();

}  // namespace engine
