/*
 * Builds the meshes of the plain, sliced, tiled and clipped sprites. Setters that change the shape
 * or the sprite store the value and call Build, which clears the mesh, looks up the current
 * definition and leaves the mesh empty if there is none. Otherwise it adds quads, through AddQuad
 * in all but the plain sprite, and ends with FinishMesh for colours, bounds and material. Scale is
 * baked into the vertices, so a new scale needs a rebuild, while a new colour only rewrites the
 * colour array.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSlicedSprite.h"

namespace engine {

// Reads the anchor's number as row * 3 + column, counted from the lower left, so the enum must
// keep that order. Number 5 is column 2, row 1, and moves the box by (-w, -h / 2).
Vector2 vorlAnchorOffset(vorlBaseSprite::Anchor anchor, float w, float h) {
  const int i = static_cast<int>(anchor);
  const int column = i % 3, row = i / 3;
  const float fx = column * 0.5f, fy = row * 0.5f;
  return {-fx * w, -fy * h};
}

// Looks for existing components before adding new ones and caches them, so repeated calls add
// nothing more.
void vorlBaseSprite::EnsureParts() {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  if (!filter_) filter_ = gameObject()->AddComponent<MeshFilter>();
  if (!renderer_) renderer_ = GetComponent<MeshRenderer>();
  if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
}

const std::shared_ptr<Mesh>& vorlBaseSprite::mesh() {
  EnsureParts();
  return filter_->mesh();
}

const vorlSpriteDefinition* vorlBaseSprite::CurrentSprite() const {
  return collection_ ? collection_->GetSpriteDefinition(spriteId_) : nullptr;
}

void vorlBaseSprite::set_spriteId(int id) {
  // A bad id leaves the present sprite in place. Without a collection the id is stored unchecked
  // and the mesh stays empty.
  if (collection_ && !collection_->IsValidSpriteId(id)) {
    Log::Warning("vorlBaseSprite ", name(), ": no sprite ", id, " in ", collection_->spriteCollectionName);
    return;
  }
  spriteId_ = id;
  Build();
}

bool vorlBaseSprite::SetSprite(std::string_view n) {
  // Asks for -1 because the lookup's own default, 0, would quietly pick the first sprite for an
  // unknown name.
  const int id = collection_ ? collection_->GetSpriteIdByName(n, -1) : -1;
  if (id < 0) {
    Log::Warning("vorlBaseSprite ", name(), ": no sprite named \"", n, "\"");
    return false;
  }
  set_spriteId(id);
  return true;
}

void vorlBaseSprite::SetSprite(std::shared_ptr<vorlSpriteCollectionData> c, int id) {
  collection_ = std::move(c);
  // An id the new collection doesn't have falls back to 0, since the old id may mean nothing
  // there.
  spriteId_ = collection_ && collection_->IsValidSpriteId(id) ? id : 0;
  Build();
}

bool vorlBaseSprite::SetSprite(std::shared_ptr<vorlSpriteCollectionData> c, std::string_view n) {
  collection_ = std::move(c);
  return SetSprite(n);
}

void vorlBaseSprite::set_color(Color c) {
  color_ = c;
  EnsureParts();
  auto& m = filter_->mesh();
  // One colour per vertex already in the mesh; color_ keeps the value for the next build.
  m->colors.assign(static_cast<size_t>(m->vertexCount()), c);
}

void vorlBaseSprite::set_scale(Vector3 s) {
  if (s == scale_) return;
  scale_ = s;
  Build();
}

Bounds vorlBaseSprite::GetBounds() const {
  return filter_ && filter_->sharedMesh() ? filter_->sharedMesh()->bounds() : Bounds();
}

Bounds vorlBaseSprite::GetUntrimmedBounds() const {
  const vorlSpriteDefinition* d = CurrentSprite();
  if (!d) return Bounds();
  Bounds b = d->GetUntrimmedBounds();
  return Bounds(Vector3::Scale(b.center, scale_), Vector3::Scale(b.size(), scale_));
}

// Call this after the vertices are in, because both the number of colours and the bounds come from
// them.
void vorlBaseSprite::FinishMesh(Mesh& m, const vorlSpriteDefinition& def) {
  m.colors.assign(static_cast<size_t>(m.vertexCount()), color_);
  m.RecalculateBounds();
  if (renderer_ && renderer_->sharedMaterial() != def.material) renderer_->set_sharedMaterial(def.material);
}

void vorlSprite::Build() {
  EnsureParts();
  Mesh& m = *mesh();
  m.Clear();
  const vorlSpriteDefinition* d = CurrentSprite();
  if (!d) return;
  for (int i = 0; i < 4; ++i) m.vertices.push_back(Vector3::Scale(d->positions[i], scale_));
  // Positions and uvs list the corners in the same order, so they pair up by index.
  m.uv.assign(d->uvs, d->uvs + 4);
  m.set_triangles({0, 2, 1, 2, 3, 1});
  // A negative scale on one axis turns the winding; both orders draw the same here.
  FinishMesh(m, *d);
}

namespace {
// Adds a quad from (x0,y0)-(x1,y1) in local units with uv fractions (fx0,fy0)-(fx1,fy1).
void AddQuad(Mesh& m, std::vector<int>& tris, const vorlSpriteDefinition& d, Vector3 scale, float x0, float y0,
             float x1, float y1, float fx0, float fy0, float fx1, float fy1) {
  // Taken before the four vertices go in, so it is the index of this quad's lower-left corner.
  const int b = m.vertexCount();
  m.vertices.push_back({x0 * scale.x, y0 * scale.y, 0});
  m.vertices.push_back({x1 * scale.x, y0 * scale.y, 0});
  m.vertices.push_back({x0 * scale.x, y1 * scale.y, 0});
  m.vertices.push_back({x1 * scale.x, y1 * scale.y, 0});
  m.uv.push_back(d.UvAt(fx0, fy0));
  m.uv.push_back(d.UvAt(fx1, fy0));
  m.uv.push_back(d.UvAt(fx0, fy1));
  m.uv.push_back(d.UvAt(fx1, fy1));
  tris.insert(tris.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
}
}  // namespace

void vorlSlicedSprite::set_dimensions(Vector2 d) {
  dimensions_ = {std::max(0.0f, d.x), std::max(0.0f, d.y)};
  Build();
}

void vorlSlicedSprite::SetBorder(float left, float bottom, float right, float top) {
  borderLeft = left, borderBottom = bottom, borderRight = right, borderTop = top;
  Build();
}

void vorlSlicedSprite::Build() {
  EnsureParts();
  Mesh& m = *mesh();
  m.Clear();
  const vorlSpriteDefinition* d = CurrentSprite();
  if (!d) return;
  const Vector3 size = d->GetUntrimmedBounds().size();
  // Dimensions are in sprite pixels; texelSize turns them into local units.
  const float w = dimensions_.x * d->texelSize.x, h = dimensions_.y * d->texelSize.y;
  // Corners keep the sprite's own border sizes; when the box is smaller they shrink together.
  float left = borderLeft * size.x, right = borderRight * size.x;
  float bottom = borderBottom * size.y, top = borderTop * size.y;
  if (left + right > w && left + right > 0) {
    // With borders of 0.2 each and a box 0.3 wide, k is 0.75: both become 0.15 and the middle
    // column has no width.
    const float k = w / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > h && bottom + top > 0) {
    const float k = h / (bottom + top);
    bottom *= k, top *= k;
  }
  const Vector2 o = vorlAnchorOffset(anchor, w, h);
  const float xs[4] = {o.x, o.x + left, o.x + w - right, o.x + w};
  const float ys[4] = {o.y, o.y + bottom, o.y + h - top, o.y + h};
  // The uv cuts stay at the border fractions even when the corners shrink, so a corner is squeezed
  // and not cropped.
  const float us[4] = {0, borderLeft, 1 - borderRight, 1};
  const float vs[4] = {0, borderBottom, 1 - borderTop, 1};
  std::vector<int> tris;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Leaves out the middle cell, so eight quads remain instead of nine.
      if (borderOnly && i == 1 && j == 1) continue;
      AddQuad(m, tris, *d, scale_, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
    }
  m.set_triangles(std::move(tris));
  FinishMesh(m, *d);
}

void vorlTiledSprite::set_dimensions(Vector2 d) {
  dimensions_ = {std::max(0.0f, d.x), std::max(0.0f, d.y)};
  Build();
}

void vorlTiledSprite::Build() {
  EnsureParts();
  Mesh& m = *mesh();
  m.Clear();
  const vorlSpriteDefinition* d = CurrentSprite();
  if (!d) return;
  const Vector3 tile = d->GetUntrimmedBounds().size();
  // The loops below step by the tile's size and would never end with a step of 0.
  if (tile.x <= 0 || tile.y <= 0) return;
  const float w = dimensions_.x * d->texelSize.x, h = dimensions_.y * d->texelSize.y;
  const Vector2 o = vorlAnchorOffset(anchor, w, h);
  std::vector<int> tris;
  // The small margin stops rounding in the running sum from adding a sliver of a tile at the far
  // edge.
  for (float y = 0; y < h - 1e-6f; y += tile.y)
    for (float x = 0; x < w - 1e-6f; x += tile.x) {
      const float x1 = std::min(w, x + tile.x), y1 = std::min(h, y + tile.y);
      // A box 2.5 wide with tiles 1 wide gets columns at 0, 1 and 2; the last ends at 2.5 and
      // shows the left half of the sprite.
      AddQuad(m, tris, *d, scale_, o.x + x, o.y + y, o.x + x1, o.y + y1, 0, 0, (x1 - x) / tile.x, (y1 - y) / tile.y);
    }
  m.set_triangles(std::move(tris));
  FinishMesh(m, *d);
}

void vorlClippedSprite::set_ClipRect(Rect r) {
  // Stored as given, so the getters can return values outside 0..1; Build clamps its own copies.
  clip_ = r;
  Build();
}

void vorlClippedSprite::Build() {
  EnsureParts();
  Mesh& m = *mesh();
  m.Clear();
  const vorlSpriteDefinition* d = CurrentSprite();
  if (!d) return;
  // A negative width or height clips from the other side.
  float fx0 = Mathf::Clamp01(std::min(clip_.xMin(), clip_.xMax())), fx1 = Mathf::Clamp01(std::max(clip_.xMin(), clip_.xMax()));
  float fy0 = Mathf::Clamp01(std::min(clip_.yMin(), clip_.yMax())), fy1 = Mathf::Clamp01(std::max(clip_.yMin(), clip_.yMax()));
  // Corners 0 and 3 are the lower-left and upper-right. For x from -0.5 to 0.5, a clip from 0.25
  // to 1 draws from -0.25 to 0.5.
  const Vector3 p0 = d->positions[0], p3 = d->positions[3];
  std::vector<int> tris;
  // A clip rectangle of no area, or wholly outside the sprite, adds no quad and leaves the mesh
  // empty.
  if (fx1 > fx0 && fy1 > fy0)
    AddQuad(m, tris, *d, scale_, p0.x + (p3.x - p0.x) * fx0, p0.y + (p3.y - p0.y) * fy0, p0.x + (p3.x - p0.x) * fx1,
            p0.y + (p3.y - p0.y) * fy1, fx0, fy0, fx1, fy1);
  m.set_triangles(std::move(tris));
  FinishMesh(m, *d);
}

}  // namespace engine
