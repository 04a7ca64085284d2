#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/ViewClip.h"

namespace engine {

namespace {

// A texture's texels that are not wholly opaque, summed over rectangles from the top-left corner,
// so that any rectangle of texels is asked whether it is solid at once.
struct SolidTable {
  std::weak_ptr<const Texture> owner;
  std::uint64_t version = 0;
  int w = 0, h = 0;
  std::vector<std::uint32_t> sums;  // (w + 1) x (h + 1)
  // Whether texels [x0, x1] x [y0, y1] (inclusive, clamped to the texture) are all opaque.
  bool Solid(int x0, int x1, int y0, int y1) const {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w - 1), y1 = std::min(y1, h - 1);
    if (x0 > x1 || y0 > y1) return false;
    const auto at = [&](int x, int y) { return sums[static_cast<size_t>(y) * static_cast<size_t>(w + 1) + static_cast<size_t>(x)]; };
    return at(x1 + 1, y1 + 1) + at(x0, y0) - at(x0, y1 + 1) - at(x1 + 1, y0) == 0;
  }
};

std::unordered_map<const Texture*, SolidTable>& Tables() {
  static std::unordered_map<const Texture*, SolidTable> tables;
  return tables;
}

const SolidTable* TableOf(const Texture& t) {
  // Drawn-into textures change every frame; one not shared-owned may soon lend its address.
  if (dynamic_cast<const RenderTexture*>(&t)) return nullptr;
  std::weak_ptr<const Texture> owner = t.weak_from_this();
  if (owner.expired()) return nullptr;
  SolidTable& s = Tables()[&t];
  if (!s.owner.expired() && s.version == t.version()) return s.w > 0 ? &s : nullptr;
  s = SolidTable{};
  s.owner = owner;
  s.version = t.version();
  const auto& px = t.rgba();
  const int w = t.width(), h = t.height();
  if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return nullptr;
  s.w = w, s.h = h;
  s.sums.assign(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), 0);
  for (int y = 0; y < h; ++y) {
    std::uint32_t row = 0;
    for (int x = 0; x < w; ++x) {
      row += px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] != 255 ? 1 : 0;
      s.sums[static_cast<size_t>(y + 1) * static_cast<size_t>(w + 1) + static_cast<size_t>(x + 1)] =
          s.sums[static_cast<size_t>(y) * static_cast<size_t>(w + 1) + static_cast<size_t>(x + 1)] + row;
    }
  }
  return &s;
}

// Pixels whose centres lie in [a, b): [PixelFrom(a), PixelFrom(b)).
int PixelFrom(float a) { return static_cast<int>(std::ceil(a - 0.5f)); }

// The texels a filter reads for pixel centres whose texture coordinate runs over [t0, t1] (texel
// units): both neighbours of a bilinear sample (a point sample reads one of them).
std::pair<int, int> TexelsRead(float t0, float t1) {
  if (t0 > t1) std::swap(t0, t1);
  return {static_cast<int>(std::floor(t0 - 0.5f)), static_cast<int>(std::floor(t1 - 0.5f)) + 1};
}

// The least share of a quad that a cut must save where the back end scales the rest anew.
constexpr float kRescaleShare = 0.25f;

// Texels a quad's texture may lean across its side and still count as upright.
constexpr float kSkew = 0.01f;

bool Blocks(BlendMode blend) {
  return blend == BlendMode::Alpha || blend == BlendMode::Premultiplied || blend == BlendMode::Opaque;
}

// The colours of the quad's top and bottom corners, when each pair is one colour.
bool RowColours(std::span<const ScreenVertex> vertices, std::span<const int> group, const ScreenQuad& q, Color32& top,
                Color32& bottom) {
  bool haveTop = false, haveBottom = false;
  for (const int i : group) {
    const ScreenVertex& v = vertices[static_cast<size_t>(i)];
    Color32& c = v.y == q.y0 ? top : bottom;
    bool& have = v.y == q.y0 ? haveTop : haveBottom;
    if (have && !(c == v.color)) return false;
    c = v.color;
    have = true;
  }
  return haveTop && haveBottom;
}

Color32 Mix(Color32 a, Color32 b, float t) {
  if (a == b) return a;
  const auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t), 0L, 255L));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

void OcclusionMap::Reset(const Rect& view) {
  originX_ = static_cast<int>(std::floor(view.x));
  width_ = std::max(0, static_cast<int>(std::ceil(view.xMax())) - originX_);
  const size_t n = static_cast<size_t>((width_ + kCell - 1) / kCell);
  cells_.resize(n);
  for (auto& c : cells_) c.clear();
}

void OcclusionMap::Cover(int x0, int x1, int y0, int y1) {
  if (y1 <= y0) return;
  // Only cells the rectangle covers from side to side.
  const int c0 = (x0 - originX_ + kCell - 1) / kCell;
  const int c1 = (x1 - originX_) / kCell;
  for (int c = std::max(c0, 0); c < std::min(c1, static_cast<int>(cells_.size())); ++c) {
    auto& list = cells_[static_cast<size_t>(c)];
    Interval add{y0, y1};
    // Merge with every interval it touches; the list stays sorted and disjoint.
    auto it = std::lower_bound(list.begin(), list.end(), add, [](const Interval& a, const Interval& b) { return a.second < b.first; });
    auto end = it;
    while (end != list.end() && end->first <= add.second) {
      add.first = std::min(add.first, end->first);
      add.second = std::max(add.second, end->second);
      ++end;
    }
    it = list.erase(it, end);
    list.insert(it, add);
  }
}

OcclusionMap::Interval OcclusionMap::Visible(int x0, int x1, int top, int bottom) const {
  if (cells_.empty() || x1 <= x0) return {0, 0};
  // Columns outside the view show nothing anyway.
  const int c0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(x0 - originX_) / kCell)));
  const int c1 = std::min(static_cast<int>(cells_.size()) - 1,
                          static_cast<int>(std::floor(static_cast<float>(x1 - 1 - originX_) / kCell)));
  int visTop = bottom, visBottom = top;
  for (int c = c0; c <= c1; ++c) {
    int t = top, b = bottom;
    for (const Interval& iv : cells_[static_cast<size_t>(c)]) {
      if (iv.first <= top && top < iv.second) t = iv.second;
      if (iv.first <= bottom - 1 && bottom - 1 < iv.second) b = iv.first;
    }
    if (t >= b) continue;  // this cell's part is hidden whole
    visTop = std::min(visTop, t);
    visBottom = std::max(visBottom, b);
  }
  if (visTop >= visBottom) return {0, 0};
  return {visTop, visBottom};
}

bool OcclusionMap::AddOccluders(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
                                std::span<const int> indices) {
  if (!Blocks(blend) || indices.empty() || cells_.empty()) return false;
  const bool texelsMatter = texture && blend != BlendMode::Opaque;
  const SolidTable* table = texelsMatter ? TableOf(*texture) : nullptr;
  if (texelsMatter && !table) return false;
  bool allSolid = indices.size() % 6 == 0;
  for (size_t g = 0; g + 6 <= indices.size(); g += 6) {
    const std::span<const int> group = indices.subspan(g, 6);
    const std::optional<ScreenQuad> q = FindScreenQuad(vertices, group, false);
    bool opaqueCorners = q.has_value();
    for (const int i : group) opaqueCorners = opaqueCorners && vertices[static_cast<size_t>(i)].color.a == 255;
    if (!opaqueCorners) {
      allSolid = false;
      continue;
    }
    const int px0 = PixelFrom(q->x0), px1 = PixelFrom(q->x1), py0 = PixelFrom(q->y0), py1 = PixelFrom(q->y1);
    if (!texelsMatter) {
      Cover(px0, px1, py0, py1);
      continue;
    }
    const float tw = static_cast<float>(table->w), th = static_cast<float>(table->h);
    // Upright: across its height u moves by far less than a texel, and v across its width.
    const bool upright = std::fabs(q->du_dy * (q->y1 - q->y0) * tw) < kSkew && std::fabs(q->dv_dx * (q->x1 - q->x0) * th) < kSkew;
    if (!upright || q->du_dx == 0.0f || q->dv_dy == 0.0f) {
      allSolid = false;
      continue;
    }
    const auto cols = TexelsRead(q->UAt(q->x0, q->y0) * tw, q->UAt(q->x1, q->y0) * tw);
    const auto rows = TexelsRead(q->VAt(q->x0, q->y0) * th, q->VAt(q->x0, q->y1) * th);
    if (table->Solid(cols.first, cols.second, rows.first, rows.second)) {
      Cover(px0, px1, py0, py1);
      continue;
    }
    allSolid = false;
    // Slice by slice of columns, the runs of rows whose texels are all opaque.
    const float yOfV = 1.0f / q->dv_dy;
    for (int sx = originX_ + static_cast<int>(std::floor((q->x0 - static_cast<float>(originX_)) / kSlice)) * kSlice;
         static_cast<float>(sx) < q->x1; sx += kSlice) {
      const float a = std::max(static_cast<float>(sx), q->x0), b = std::min(static_cast<float>(sx + kSlice), q->x1);
      const int c0 = PixelFrom(a), c1 = PixelFrom(b);
      if (c1 - c0 < kCell) continue;
      const auto sc = TexelsRead(q->UAt(static_cast<float>(c0) + 0.5f, q->y0) * tw,
                                 q->UAt(static_cast<float>(c1) - 0.5f, q->y0) * tw);
      for (int r = std::max(rows.first, 0); r <= std::min(rows.second, table->h - 1);) {
        if (!table->Solid(sc.first, sc.second, r, r)) {
          ++r;
          continue;
        }
        int end = r;
        while (end + 1 <= std::min(rows.second, table->h - 1) && table->Solid(sc.first, sc.second, end + 1, end + 1)) ++end;
        // A bilinear sample at t reads texels floor(t - 0.5) and the next: both lie in [r, end]
        // for t in [r + 0.5, end + 0.5], or beyond where the texture's edge is clamped.
        const float v0 = r == 0 ? -1.0f : (static_cast<float>(r) + 0.5f) / th;
        const float v1 = end == table->h - 1 ? 2.0f : (static_cast<float>(end) + 0.5f) / th;
        float ya = q->y0 + (v0 - q->v) * yOfV, yb = q->y0 + (v1 - q->v) * yOfV;
        if (ya > yb) std::swap(ya, yb);
        // One row less at each end inside the quad: the driver's interpolation may land a hair
        // either side of where the texture turns see-through.
        Cover(c0, c1, ya <= q->y0 ? PixelFrom(q->y0) : PixelFrom(ya) + 1, yb >= q->y1 ? PixelFrom(q->y1) : PixelFrom(yb) - 1);
        r = end + 1;
      }
    }
  }
  return allSolid;
}

long long OcclusionMap::CutHidden(std::vector<ScreenVertex>& vertices, std::vector<int>& indices, bool split) {
  if (cells_.empty() || indices.size() < 6) return 0;
  long long saved = 0;
  bool changed = false;
  std::vector<int> out;
  out.reserve(indices.size());
  struct Piece {
    float xa, xb, ya, yb;
  };
  std::vector<Piece> pieces;
  for (size_t g = 0; g < indices.size(); g += 6) {
    if (g + 6 > indices.size()) {
      out.insert(out.end(), indices.begin() + static_cast<std::ptrdiff_t>(g), indices.end());
      break;
    }
    const std::span<const int> group(indices.data() + g, 6);
    // One colour, or one colour per row (a gradient's band), which a cut across rows keeps.
    std::optional<ScreenQuad> q = FindScreenQuad(vertices, group, false);
    Color32 topColour, bottomColour;
    if (q && !RowColours(vertices, group, *q, topColour, bottomColour)) q.reset();
    if (!q) {
      out.insert(out.end(), group.begin(), group.end());
      continue;
    }
    const int top = static_cast<int>(std::floor(q->y0)), bottom = static_cast<int>(std::ceil(q->y1));
    pieces.clear();
    auto add = [&](float xa, float xb) {
      const Interval vis = Visible(static_cast<int>(std::floor(xa)), static_cast<int>(std::ceil(xb)), top, bottom);
      // A row of slack each side of what stays: the hidden edge lies under its occluder.
      const float ya = vis.first < vis.second ? std::max(q->y0, static_cast<float>(vis.first - 1)) : 0.0f;
      const float yb = vis.first < vis.second ? std::min(q->y1, static_cast<float>(vis.second + 1)) : 0.0f;
      if (!pieces.empty() && pieces.back().ya == ya && pieces.back().yb == yb) pieces.back().xb = xb;
      else pieces.push_back({xa, xb, ya, yb});
    };
    if (split) {
      float xa = q->x0;
      for (int sx = originX_ + (static_cast<int>(std::floor((q->x0 - static_cast<float>(originX_)) / kSlice)) + 1) * kSlice;
           static_cast<float>(sx) < q->x1; sx += kSlice) {
        add(xa, static_cast<float>(sx));
        xa = static_cast<float>(sx);
      }
      add(xa, q->x1);
    } else {
      add(q->x0, q->x1);
    }
    // Where the back end copies a quad as a scaled rectangle, a cut one is scaled anew, a texel's
    // rounding away from before: only a large saving is worth that (and a quad hidden whole).
    const float area = (q->x1 - q->x0) * (q->y1 - q->y0);
    const bool small = !split && pieces.size() == 1 && pieces[0].yb > pieces[0].ya &&
                       (pieces[0].yb - pieces[0].ya) * (q->x1 - q->x0) > area * (1.0f - kRescaleShare);
    if (small || (pieces.size() == 1 && pieces[0].ya == q->y0 && pieces[0].yb == q->y1)) {
      out.insert(out.end(), group.begin(), group.end());
      continue;
    }
    changed = true;
    saved += static_cast<long long>(area);
    for (const Piece& p : pieces) {
      if (!(p.yb > p.ya)) continue;
      saved -= static_cast<long long>((p.xb - p.xa) * (p.yb - p.ya));
      const int base = static_cast<int>(vertices.size());
      for (const Vector2 c : {Vector2{p.xa, p.ya}, Vector2{p.xb, p.ya}, Vector2{p.xb, p.yb}, Vector2{p.xa, p.yb}}) {
        ScreenVertex v;
        v.x = c.x, v.y = c.y, v.color = Mix(topColour, bottomColour, (c.y - q->y0) / (q->y1 - q->y0));
        v.u = q->UAt(c.x, c.y);
        v.v = q->VAt(c.x, c.y);
        vertices.push_back(v);
      }
      out.insert(out.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  if (changed) indices.swap(out);
  return changed ? saved : 0;
}

void PruneOcclusionCache() {
  auto& tables = Tables();
  for (auto it = tables.begin(); it != tables.end();)
    it = it->second.owner.expired() ? tables.erase(it) : std::next(it);
}

}  // namespace engine
