/*
 * Gives generated meshes their common rebuild steps and lets colour and scale be animated without
 * generating the shape again. A rebuild takes the emptied mesh from ClearedMesh, fills it, and
 * ends with FinishRebuild, which saves the plain colours and vertices before laying the current
 * colour and scale over them. Later changes are worked out from those saved copies, so they don't
 * build up.
 */
#include "foundation/render/DrawableMesh.h"

#include <algorithm>

using engine::Vector3;

engine::MeshFilter* DrawableMesh::CachedMeshFilter() {
  if (!meshFilter_) {
    engine::MeshFilter* f = GetComponent<engine::MeshFilter>();
    meshFilter_ = f ? f : gameObject()->AddComponent<engine::MeshFilter>();
  }
  return meshFilter_.get();
}

engine::MeshRenderer* DrawableMesh::CachedMeshRenderer() {
  if (!meshRenderer_) {
    engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>();
    if (!r) {
      r = gameObject()->AddComponent<engine::MeshRenderer>();
      r->set_sharedMaterial(engine::Material::Create());  // vertex colours until a sprite gives one
    }
    meshRenderer_ = r;
  }
  return meshRenderer_.get();
}

engine::Mesh& DrawableMesh::ClearedMesh() {
  // Called for its side effect: it makes sure a renderer exists, with a material if it had to be
  // added.
  CachedMeshRenderer();  // what draws it
  engine::MeshFilter* filter = CachedMeshFilter();
  if (!filter->sharedMesh()) filter->set_sharedMesh(engine::Mesh::Create());
  engine::Mesh& m = *filter->sharedMesh();
  m.Clear();
  return m;
}

void DrawableMesh::CheckSpriteCollectionData() {
  isUVFromSpriteAvailible = false;  // a sprite no longer named gives its uv no more
  if (!data) return;
  dataInstance = data;
  for (const engine::vorlSpriteDefinition& d : dataInstance->spriteDefinitions) {
    // The first definition with the name wins. Without a match the flag stays false and the
    // renderer keeps the material it has.
    if (d.name != spriteAtlasName) continue;
    isUVFromSpriteAvailible = true;
    uvFromSprite = d.uvs[0];
    if (d.material) CachedMeshRenderer()->set_sharedMaterial(d.material);
    return;
  }
}

void DrawableMesh::RecalculateAnchor(std::vector<Vector3>& vertices) const {
  // Starting from 0 is what keeps the origin inside the box. With x from 2 to 6, Left finds minX 0
  // and shifts nothing, while Right finds 6 and moves the vertices to -4 to 0. Center never shifts
  // on its axis.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const Vector3& v : vertices) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  const float dx = horizAnchor == HorizontalAnchor::Left    ? minX
                   : horizAnchor == HorizontalAnchor::Right ? maxX
                                                            : 0;
  const float dy = vertAnchor == VerticalAnchor::Top ? maxY : vertAnchor == VerticalAnchor::Bottom ? minY : 0;
  for (Vector3& v : vertices) {
    v.x -= dx;
    v.y -= dy;
  }
}

void DrawableMesh::UpdateAnimatedColors() {
  // Nothing has been saved before the first FinishRebuild; the colour is then just stored, and
  // that call applies it.
  if (originalMeshColors.empty()) return;
  engine::Mesh& m = *CachedMeshFilter()->mesh();
  m.colors.resize(originalMeshColors.size());
  // Multiplies the saved colour, not the mesh's current one: setting a half tint twice gives 0.5
  // both times, not 0.25.
  for (size_t i = 0; i < originalMeshColors.size(); ++i) m.colors[i] = originalMeshColors[i] * color;
}

void DrawableMesh::UpdateAnimatedScale() {
  if (originalVertices.empty()) return;
  engine::Mesh& m = *CachedMeshFilter()->mesh();
  m.vertices.resize(originalVertices.size());
  for (size_t i = 0; i < originalVertices.size(); ++i)
    m.vertices[i] = {originalVertices[i].x * scale.x, originalVertices[i].y * scale.y, 0};
  // The vertices have moved, so the old bounds no longer fit them.
  m.RecalculateBounds();
}

void DrawableMesh::set_Color(engine::Color value) {
  color = value;
  UpdateAnimatedColors();
}

void DrawableMesh::set_Scale(engine::Vector2 value) {
  scale = value;
  UpdateAnimatedScale();
}

void DrawableMesh::FinishRebuild() {
  const engine::Mesh& m = *CachedMeshFilter()->mesh();
  // Save before overlaying, or the tint and scale would become part of the originals and be
  // applied again at the next change.
  originalMeshColors = m.colors;
  originalVertices = m.vertices;
  if (!(color == engine::Color::white())) UpdateAnimatedColors();
  if (!(scale == engine::Vector2(1, 1))) UpdateAnimatedScale();
}
