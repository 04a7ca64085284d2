// The toolkit's sprite base: a sprite of a collection, drawn through the MeshFilter and
// MeshRenderer it adds to its object, with a colour and its own scale.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"

namespace engine {

class vorlBaseSprite : public Behaviour {
 public:
  enum class Anchor { LowerLeft, LowerCenter, LowerRight, MiddleLeft, MiddleCenter, MiddleRight, UpperLeft,
                      UpperCenter, UpperRight };

  const std::shared_ptr<vorlSpriteCollectionData>& Collection() const { return collection_; }
  int spriteId() const { return spriteId_; }
  void set_spriteId(int id);
  void SetSprite(int id) { set_spriteId(id); }
  bool SetSprite(std::string_view name);  // false (and unchanged) when the collection lacks it
  void SetSprite(std::shared_ptr<vorlSpriteCollectionData> collection, int id);
  bool SetSprite(std::shared_ptr<vorlSpriteCollectionData> collection, std::string_view name);
  const vorlSpriteDefinition* CurrentSprite() const;

  Color color() const { return color_; }
  void set_color(Color c);
  Vector3 scale() const { return scale_; }
  void set_scale(Vector3 s);

  // Local bounds of the drawn mesh, and of the untrimmed sprite times the scale.
  Bounds GetBounds() const;
  Bounds GetUntrimmedBounds() const;
  MeshRenderer* renderer() const { return renderer_; }
  MeshFilter* meshFilter() const { return filter_; }
  const std::shared_ptr<Mesh>& mesh();

  void ForceBuild() { Build(); }
  void Awake() override { EnsureParts(); Build(); }

 protected:
  // Rebuilds the mesh from the current definition.
  virtual void Build() = 0;
  void EnsureParts();
  // Colour per vertex and the definition's material on the renderer.
  void FinishMesh(Mesh& mesh, const vorlSpriteDefinition& def);

  std::shared_ptr<vorlSpriteCollectionData> collection_;
  int spriteId_ = 0;
  Color color_ = Color::white();
  Vector3 scale_{1, 1, 1};

 private:
  MeshFilter* filter_ = nullptr;
  MeshRenderer* renderer_ = nullptr;
};

// Offset of an anchor point for a box of size (w, h) whose lower-left is at the origin.
Vector2 vorlAnchorOffset(vorlBaseSprite::Anchor anchor, float w, float h);

// The plain sprite: the definition's quad, scaled.
class vorlSprite : public vorlBaseSprite {
 protected:
  void Build() override;
};

}  // namespace engine
