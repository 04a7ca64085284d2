#include "engine/render/ViewClip.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/render/MaskClip.h"

namespace engine {

ViewFit FitToView(std::span<const ScreenVertex> vertices, std::span<const int> indices, const Rect& view) {
  if (indices.empty()) return ViewFit::Outside;
  const ScreenVertex& first = vertices[static_cast<size_t>(indices[0])];
  float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
  for (const int i : indices) {
    const ScreenVertex& v = vertices[static_cast<size_t>(i)];
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  // What only touches an edge covers no pixel centre of the view.
  if (x1 < view.x - 1 || x0 > view.xMax() + 1 || y1 < view.y - 1 || y0 > view.yMax() + 1) return ViewFit::Outside;
  if (x0 < view.x - kViewSlack || x1 > view.xMax() + kViewSlack || y0 < view.y - kViewSlack ||
      y1 > view.yMax() + kViewSlack)
    return ViewFit::Beyond;
  return ViewFit::Inside;
}

std::optional<ScreenQuad> FindScreenQuad(std::span<const ScreenVertex> vertices, std::span<const int> indices,
                                         bool oneColour) {
  if (indices.size() != 6) return std::nullopt;
  ScreenQuad q;
  int used = 0;
  for (const int i : indices) {
    if (std::find(q.corners.begin(), q.corners.begin() + used, i) != q.corners.begin() + used) continue;
    if (used == 4) return std::nullopt;
    q.corners[static_cast<size_t>(used++)] = i;
  }
  if (used != 4) return std::nullopt;
  const ScreenVertex& first = vertices[static_cast<size_t>(q.corners[0])];
  q.x0 = q.x1 = first.x;
  q.y0 = q.y1 = first.y;
  q.color = first.color;
  q.uMin = q.uMax = first.u;
  q.vMin = q.vMax = first.v;
  for (const int c : q.corners) {
    const ScreenVertex& v = vertices[static_cast<size_t>(c)];
    if (oneColour && !(v.color == q.color)) return std::nullopt;
    q.uMin = std::min(q.uMin, v.u), q.uMax = std::max(q.uMax, v.u);
    q.vMin = std::min(q.vMin, v.v), q.vMax = std::max(q.vMax, v.v);
    q.x0 = std::min(q.x0, v.x), q.x1 = std::max(q.x1, v.x);
    q.y0 = std::min(q.y0, v.y), q.y1 = std::max(q.y1, v.y);
  }
  if (!(q.x1 > q.x0) || !(q.y1 > q.y0)) return std::nullopt;
  // Each corner of the rectangle exactly once.
  const ScreenVertex* at[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
  for (const int c : q.corners) {
    const ScreenVertex& v = vertices[static_cast<size_t>(c)];
    const int ix = v.x == q.x0 ? 0 : v.x == q.x1 ? 1 : -1;
    const int iy = v.y == q.y0 ? 0 : v.y == q.y1 ? 1 : -1;
    if (ix < 0 || iy < 0 || at[ix][iy]) return std::nullopt;
    at[ix][iy] = &v;
  }
  // Both triangles must lie in the rectangle without overlapping: their two shared corners are a
  // diagonal of it, which holds when each triangle has three distinct corners and they share two
  // opposite ones.
  int shared[2], n = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 3; b < 6; ++b)
      if (indices[static_cast<size_t>(a)] == indices[static_cast<size_t>(b)] && n < 2) shared[n++] = indices[static_cast<size_t>(a)];
  if (n != 2 || indices[0] == indices[1] || indices[1] == indices[2] || indices[0] == indices[2] ||
      indices[3] == indices[4] || indices[4] == indices[5] || indices[3] == indices[5])
    return std::nullopt;
  const ScreenVertex& s0 = vertices[static_cast<size_t>(shared[0])];
  const ScreenVertex& s1 = vertices[static_cast<size_t>(shared[1])];
  if (s0.x == s1.x || s0.y == s1.y) return std::nullopt;
  const ScreenVertex& o = *at[0][0];
  const float w = q.x1 - q.x0, h = q.y1 - q.y0;
  q.u = o.u, q.v = o.v;
  q.du_dx = (at[1][0]->u - o.u) / w, q.dv_dx = (at[1][0]->v - o.v) / w;
  q.du_dy = (at[0][1]->u - o.u) / h, q.dv_dy = (at[0][1]->v - o.v) / h;
  // The fourth corner must follow the same map, or the texture is not laid on linearly.
  const float tolerance = 1e-4f * (1.0f + std::fabs(q.du_dx * w) + std::fabs(q.du_dy * h) +
                                   std::fabs(q.dv_dx * w) + std::fabs(q.dv_dy * h));
  if (std::fabs(q.UAt(q.x1, q.y1) - at[1][1]->u) > tolerance || std::fabs(q.VAt(q.x1, q.y1) - at[1][1]->v) > tolerance)
    return std::nullopt;
  return q;
}

void ClipToView(std::vector<ScreenVertex>& vertices, std::vector<int>& indices, const Rect& view, bool eachQuad) {
  if (const std::optional<ScreenQuad> q = FindScreenQuad(vertices, indices)) {
    const float cx[2] = {std::max(q->x0, view.x), std::min(q->x1, view.xMax())};
    const float cy[2] = {std::max(q->y0, view.y), std::min(q->y1, view.yMax())};
    if (!(cx[1] > cx[0]) || !(cy[1] > cy[0])) {
      indices.clear();
      return;
    }
    for (const int c : q->corners) {
      ScreenVertex& v = vertices[static_cast<size_t>(c)];
      v.x = cx[v.x == q->x0 ? 0 : 1];
      v.y = cy[v.y == q->y0 ? 0 : 1];
      v.u = q->UAt(v.x, v.y);
      v.v = q->VAt(v.x, v.y);
    }
    return;
  }
  // Many sprites' quads in one draw (a tiled sprite), each over four corners of its own: each is
  // cut as a rectangle, so that it stays one.
  if (eachQuad && indices.size() > 6 && indices.size() % 6 == 0) {
    std::vector<char> used(vertices.size(), 0);
    bool quads = true;
    for (size_t g = 0; quads && g < indices.size(); g += 6) {
      const std::span<const int> group(indices.data() + g, 6);
      quads = FindScreenQuad(vertices, group).has_value();
      for (int a = 0; quads && a < 6; ++a) {
        const int i = group[static_cast<size_t>(a)];
        bool again = false;  // the same corner twice within the quad is fine
        for (int b = 0; b < a; ++b) again = again || group[static_cast<size_t>(b)] == i;
        if (!again && used[static_cast<size_t>(i)]++) quads = false;
      }
    }
    if (quads) {
      std::vector<int> kept, one;
      kept.reserve(indices.size());
      for (size_t g = 0; g < indices.size(); g += 6) {
        one.assign(indices.begin() + static_cast<std::ptrdiff_t>(g), indices.begin() + static_cast<std::ptrdiff_t>(g + 6));
        ClipToView(vertices, one, view);
        kept.insert(kept.end(), one.begin(), one.end());
      }
      indices.swap(kept);
      return;
    }
  }
  ScreenMask window;
  window.corners = {Vector2{view.x, view.y}, Vector2{view.xMax(), view.y}, Vector2{view.xMax(), view.yMax()},
                    Vector2{view.x, view.yMax()}};
  KeepTrianglesInsideWindows(vertices, indices, std::span<const ScreenMask>(&window, 1));
}

namespace {

// What a texture holds row by row: one colour per row, opaque, or not; and, per strip of its
// columns, the rows where anything shows.
struct RowProfile {
  std::weak_ptr<const Texture> owner;
  std::uint64_t version = 0;
  bool gradient = false;
  std::vector<Color32> rows;  // top row first, when gradient
  bool stripsDone = false;
  bool seeThrough = false;    // some strip has see-through rows at its top or bottom
  struct Strip {
    int x0, x1;  // columns [x0, x1)
    int y0, y1;  // rows [y0, y1) where a texel of the strip or of a neighbouring column shows
  };
  std::vector<Strip> strips;
};

// Columns per strip at most: a strip costs two triangles, a row of texels of its width saves fill.
constexpr int kStrips = 16;

std::unordered_map<const Texture*, RowProfile>& Profiles() {
  static std::unordered_map<const Texture*, RowProfile> profiles;
  return profiles;
}

RowProfile* ProfileOf(const Texture& t) {
  std::weak_ptr<const Texture> owner = t.weak_from_this();
  if (owner.expired()) return nullptr;  // not shared-owned: its address may soon be another's
  RowProfile& p = Profiles()[&t];
  // A live owner is this texture: no two live textures share an address.
  if (!p.owner.expired() && p.version == t.version()) return &p;
  p = RowProfile{};
  p.owner = owner;
  p.version = t.version();
  const auto& px = t.rgba();
  const int w = t.width(), h = t.height();
  if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return &p;
  p.rows.reserve(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = px.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
    if (row[3] != 255 || !std::equal(row + 4, row + static_cast<size_t>(w) * 4, row, row + (static_cast<size_t>(w) - 1) * 4)) {
      p.rows.clear();
      return &p;
    }
    p.rows.emplace_back(row[0], row[1], row[2], row[3]);
  }
  p.gradient = true;
  return &p;
}

// The strips of `p`'s texture, worked out on first use (a scan of every texel).
void FindStrips(RowProfile& p, const Texture& t) {
  if (p.stripsDone) return;
  p.stripsDone = true;
  const auto& px = t.rgba();
  const int w = t.width(), h = t.height();
  if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
  // The shown rows of each strip, one texel wider on every side, so a filter reaching into the
  // neighbours finds the same texels as before.
  const int strips = std::min(kStrips, w);
  for (int k = 0; k < strips; ++k) {
    RowProfile::Strip st{k * w / strips, (k + 1) * w / strips, h, 0};
    const int cx0 = std::max(0, st.x0 - 1), cx1 = std::min(w, st.x1 + 1);
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* row = px.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
      for (int x = cx0; x < cx1; ++x)
        if (row[static_cast<size_t>(x) * 4 + 3] != 0) {
          st.y0 = std::min(st.y0, std::max(0, y - 1));
          st.y1 = std::max(st.y1, std::min(h, y + 2));
          break;
        }
    }
    if (st.y0 >= st.y1) st.y0 = st.y1 = 0;  // nothing shows
    if (st.y0 > 0 || st.y1 < h) p.seeThrough = true;
    p.strips.push_back(st);
  }
}

std::uint8_t Modulate(float texel, std::uint8_t vertex) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(texel * static_cast<float>(vertex) / 255.0f), 0L, 255L));
}

// The texture's colour at v (0 the top edge, 1 the bottom) under its filter, times the vertex colour.
Color32 SampleRows(const RowProfile& p, FilterMode filter, float v, Color32 tint) {
  const int h = static_cast<int>(p.rows.size());
  float r = 0, g = 0, b = 0;
  if (filter == FilterMode::Point) {
    const Color32 c = p.rows[static_cast<size_t>(std::clamp(static_cast<int>(std::floor(v * static_cast<float>(h))), 0, h - 1))];
    r = c.r, g = c.g, b = c.b;
  } else {
    const float t = v * static_cast<float>(h) - 0.5f;
    const int k = static_cast<int>(std::floor(t));
    const float f = t - static_cast<float>(k);
    const Color32 a = p.rows[static_cast<size_t>(std::clamp(k, 0, h - 1))];
    const Color32 c = p.rows[static_cast<size_t>(std::clamp(k + 1, 0, h - 1))];
    r = a.r + (c.r - a.r) * f, g = a.g + (c.g - a.g) * f, b = a.b + (c.b - a.b) * f;
  }
  return Color32(Modulate(r, tint.r), Modulate(g, tint.g), Modulate(b, tint.b), 255);
}

}  // namespace

bool GradientToBands(const Texture& texture, BlendMode blend, std::vector<ScreenVertex>& vertices,
                     std::vector<int>& indices) {
  if (blend != BlendMode::Alpha && blend != BlendMode::Premultiplied && blend != BlendMode::Opaque) return false;
  const std::optional<ScreenQuad> q = FindScreenQuad(vertices, indices);
  if (!q || q->color.a != 255 || q->dv_dx != 0.0f || q->dv_dy == 0.0f) return false;
  const float vTop = q->VAt(q->x0, q->y0), vBottom = q->VAt(q->x0, q->y1);
  constexpr float kEdge = 1e-4f;
  if (std::min(vTop, vBottom) < -kEdge || std::max(vTop, vBottom) > 1 + kEdge) return false;
  const RowProfile* p = ProfileOf(texture);
  if (!p || !p->gradient) return false;

  // Where the colour changes its course: texel centres (bilinear) or texel edges (point), in v.
  const int h = static_cast<int>(p->rows.size());
  const float offset = texture.filterMode == FilterMode::Point ? 0.0f : 0.5f;
  std::vector<float> ys{q->y0};
  const float vMin = std::min(vTop, vBottom), vMax = std::max(vTop, vBottom);
  for (int k = 0; k <= h; ++k) {
    const float v = (static_cast<float>(k) + offset) / static_cast<float>(h);
    if (v <= vMin || v >= vMax) continue;
    ys.push_back(q->y0 + (v - vTop) / q->dv_dy);
  }
  ys.push_back(q->y1);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  std::vector<ScreenVertex> out;
  std::vector<int> tris;
  auto vertex = [&](float x, float y, Color32 c) {
    ScreenVertex sv;
    sv.x = x, sv.y = y, sv.color = c;
    out.push_back(sv);
    return static_cast<int>(out.size()) - 1;
  };
  auto band = [&](float ya, Color32 ca, float yb, Color32 cb) {
    const int a = vertex(q->x0, ya, ca), b = vertex(q->x1, ya, ca);
    const int c = vertex(q->x1, yb, cb), d = vertex(q->x0, yb, cb);
    tris.insert(tris.end(), {a, b, c, a, c, d});
  };
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    const float ya = ys[i], yb = ys[i + 1];
    if (texture.filterMode == FilterMode::Point) {
      // One row's colour across the band: sampled at its middle.
      const Color32 c = SampleRows(*p, texture.filterMode, q->VAt(q->x0, (ya + yb) * 0.5f), q->color);
      band(ya, c, yb, c);
    } else {
      band(ya, SampleRows(*p, texture.filterMode, q->VAt(q->x0, ya), q->color), yb,
           SampleRows(*p, texture.filterMode, q->VAt(q->x0, yb), q->color));
    }
  }
  vertices.swap(out);
  indices.swap(tris);
  return true;
}

bool TrimSeeThrough(const Texture& texture, BlendMode blend, std::vector<ScreenVertex>& vertices,
                    std::vector<int>& indices) {
  // Under these a texel of alpha 0 leaves the target as it is.
  if (blend != BlendMode::Alpha && blend != BlendMode::Premultiplied && blend != BlendMode::Additive) return false;
  const std::optional<ScreenQuad> q = FindScreenQuad(vertices, indices);
  // Small sprites are not worth the triangles.
  constexpr float kMinArea = 40000;
  if (!q || (q->x1 - q->x0) * (q->y1 - q->y0) < kMinArea || q->du_dy != 0.0f || q->dv_dx != 0.0f ||
      q->du_dx == 0.0f || q->dv_dy == 0.0f)
    return false;
  // The texture must be laid on once: no repeats, no part outside it.
  constexpr float kEdge = 1e-4f;
  const float u0 = q->UAt(q->x0, q->y0), u1 = q->UAt(q->x1, q->y0);
  const float v0 = q->VAt(q->x0, q->y0), v1 = q->VAt(q->x0, q->y1);
  if (std::min(u0, u1) < -kEdge || std::max(u0, u1) > 1 + kEdge || std::min(v0, v1) < -kEdge ||
      std::max(v0, v1) > 1 + kEdge)
    return false;
  // Drawn-into textures change every frame: scanning them each time would cost more than it saves.
  if (dynamic_cast<const RenderTexture*>(&texture)) return false;
  RowProfile* p = ProfileOf(texture);
  if (!p) return false;
  FindStrips(*p, texture);
  if (!p->seeThrough) return false;
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  std::vector<ScreenVertex> out;
  std::vector<int> tris;
  // x where the texture's column edge u lies, and y for row edge v, kept inside the quad.
  auto xAt = [&](float u) { return std::clamp(q->x0 + (u - q->u) / q->du_dx, q->x0, q->x1); };
  auto yAt = [&](float v) { return std::clamp(q->y0 + (v - q->v) / q->dv_dy, q->y0, q->y1); };
  for (size_t k = 0; k < p->strips.size(); ++k) {
    const RowProfile::Strip& st = p->strips[k];
    // The quad's own edges where the strip is the texture's first or last: no new edge there.
    float xa = k == 0 ? (q->du_dx > 0 ? q->x0 : q->x1) : xAt(static_cast<float>(st.x0) / w);
    float xb = k + 1 == p->strips.size() ? (q->du_dx > 0 ? q->x1 : q->x0) : xAt(static_cast<float>(st.x1) / w);
    float ya = yAt(static_cast<float>(st.y0) / h), yb = yAt(static_cast<float>(st.y1) / h);
    if (xa > xb) std::swap(xa, xb);
    if (ya > yb) std::swap(ya, yb);
    if (!(xb > xa) || !(yb > ya)) continue;
    const int base = static_cast<int>(out.size());
    for (const Vector2 c : {Vector2{xa, ya}, Vector2{xb, ya}, Vector2{xb, yb}, Vector2{xa, yb}}) {
      ScreenVertex v;
      v.x = c.x, v.y = c.y, v.color = q->color;
      v.u = q->UAt(c.x, c.y);
      v.v = q->VAt(c.x, c.y);
      out.push_back(v);
    }
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  vertices.swap(out);
  indices.swap(tris);
  return true;
}

void PruneGradientCache() {
  auto& profiles = Profiles();
  for (auto it = profiles.begin(); it != profiles.end();)
    it = it->second.owner.expired() ? profiles.erase(it) : std::next(it);
}

}  // namespace engine
