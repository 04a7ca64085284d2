// Draws a Sprite with a colour and flips.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Setters just store a value and mark the quad stale, so several changes before a draw cost one
// rebuild.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); dirty_ = true; }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; dirty_ = true; }
  bool flipX() const { return flipX_; }
  void set_flipX(bool f) { flipX_ = f; dirty_ = true; }
  bool flipY() const { return flipY_; }
  void set_flipY(bool f) { flipY_ = f; dirty_ = true; }

  Bounds bounds() const override;
  void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

 private:
  void Rebuild();
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  // Starts stale so that the first draw builds the quad.
  bool flipX_ = false, flipY_ = false, dirty_ = true;
  std::shared_ptr<Mesh> mesh_ = Mesh::Create();
  // Made at the first draw, and cloned again when the shared material's shader differs from this
  // copy's.
  std::shared_ptr<Material> drawMaterial_;
};

}  // namespace engine
