/*
 * Builds a flat rectangle and keeps its mesh, material and visibility in step with the public
 * fields. Awake prepares the material and then runs each update step; after that a setter compares
 * the new value with the field, stores it and reruns just the steps that depend on it. The updates
 * read the fields directly, so code that writes a field without its setter must call the matching
 * update itself.
 */
#include "foundation/render/ColorQuad.h"

#include <algorithm>

using engine::Vector2;
using engine::Vector3;

engine::MeshRenderer* ColorQuad::CachedRenderer() {
  // Looked up on first use and added when the object has none, so the update methods work in
  // whatever order they are called.
  if (!cachedRenderer_) {
    engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>();
    cachedRenderer_ = r ? r : gameObject()->AddComponent<engine::MeshRenderer>();
  }
  return cachedRenderer_.get();
}

void ColorQuad::Awake() {
  // Has to come first: the colour and offset steps write into sharedMaterial, and before the clone
  // that would be the material other objects use too.
  InitMaterial();
  UpdateColor();
  UpdateOffset();
  UpdateMeshRenderer();
  UpdateMesh();
}

void ColorQuad::OnValidate() {
  if (!isUpdate) return;
  UpdateColor();
  UpdateOffset();
  UpdateMeshRenderer();
  UpdateMesh();
}

void ColorQuad::InitMaterial() {
  engine::MeshRenderer* r = CachedRenderer();
  if (!r) return;
  // Our own copy: tinting one quad must not tint every quad sharing the material.
  const auto& shared = r->sharedMaterial();
  r->set_sharedMaterial(shared ? shared->Clone() : engine::Material::Create());
}

void ColorQuad::UpdateColor() {
  engine::MeshRenderer* r = CachedRenderer();
  if (r && r->sharedMaterial()) r->sharedMaterial()->SetColor("_TintColor", tintColor);
}

void ColorQuad::UpdateOffset() {
  engine::MeshRenderer* r = CachedRenderer();
  if (r && r->sharedMaterial()) r->sharedMaterial()->SetTextureOffset("_MainTex", offset);
}

void ColorQuad::UpdateMeshRenderer() {
  engine::MeshRenderer* r = CachedRenderer();
  if (!r) return;
  // The smaller side decides: scale (1, 0.005) with multiplier (1, 1) gives 0.005 and hides the
  // quad, as does a negative factor.
  const float shown = std::min(scale.x * sizeMultiplier.x, scale.y * sizeMultiplier.y);
  r->set_enabled(tintColor.a > 0.01f && shown > 0.01f && std::min(size.x, size.y) > 0);
}

void ColorQuad::UpdateMesh() {
  engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
  std::shared_ptr<engine::Mesh> m = mesh ? mesh : filter->sharedMesh();
  if (!m) {
    m = engine::Mesh::Create();
    m->name = "ColorQuad";
    filter->set_sharedMesh(m);
  }
  m->Clear();
  const float w = size.x, h = size.y, hw = w * 0.5f, hh = h * 0.5f;
  // The anchor value is row * 3 + column. MiddleRight is 5, so column 2 and row 1; with size (4,
  // 2) the quad then spans x -4 to 0 and y -1 to 1.
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  const float x0 = -hw * static_cast<float>(column);
  const float bottom = row == 0 ? 0 : row == 1 ? -hh : -h;
  const float top = row == 0 ? h : row == 1 ? hh : 0;
  m->vertices = {{x0, bottom, 0}, {x0, top, 0}, {x0 + w, bottom, 0}, {x0 + w, top, 0}};
  // This factor goes into both the uv and the transform. With k = (2, 1) the quad is twice as wide
  // and u runs to 2, so the texture keeps its density instead of stretching; a change of size
  // alone does stretch it.
  const Vector2 k{scale.x * sizeMultiplier.x, scale.y * sizeMultiplier.y};
  m->uv = {{0, 0}, {0, k.y}, {k.x, 0}, {k.x, k.y}};
  // Vertices and uv run lower left, upper left, lower right, upper right. Both triangles wind the
  // same way, so their normals agree.
  m->set_triangles({0, 1, 2, 1, 3, 2});
  Vector3 local = transform()->localScale();
  local.x = k.x;
  local.y = k.y;
  transform()->set_localScale(local);
  // Normals and bounds are derived from the vertices and triangles, so these must be in place by
  // now.
  m->RecalculateNormals();
  m->RecalculateBounds();
  m->Optimize();
}

void ColorQuad::set_Anchor(AnchorEnum value) {
  if (value == anchor) return;
  anchor = value;
  UpdateMesh();
}

void ColorQuad::set_Size(Vector2 value) {
  if (value == size) return;
  size = value;
  UpdateMesh();
  // A quad that grows from nothing must show again (and one that shrinks to nothing hide).
  UpdateMeshRenderer();
}

void ColorQuad::set_TintColor(engine::Color value) {
  if (value == tintColor) return;
  tintColor = value;
  // Alpha takes part in the visibility test, so fading to 0.01 or below switches the renderer off.
  UpdateMeshRenderer();
  UpdateColor();
}

void ColorQuad::set_Scale(Vector2 value) {
  if (value == scale) return;
  scale = value;
  UpdateMeshRenderer();
  UpdateMesh();
}

void ColorQuad::set_Offset(Vector2 value) {
  if (value == offset) return;
  offset = value;
  UpdateOffset();
}
