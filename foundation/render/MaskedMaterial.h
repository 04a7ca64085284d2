// Shows a sprite only inside up to three mask objects (the union of their sprites' rectangles):
// the masks' textures, rectangles and world-to-mask matrices go to the sprite's own material
// ("_Mask0".."_Mask2", "_MaskN_Transform", "_MaskN_Rect"), which the masked-sprite shader reads.
// Unused slots hold the black texture, which shows nothing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/render/Mask.h"

class MaskedMaterial : public engine::Behaviour {
 public:
  static constexpr int MASK_MAX_COUNT = 3;
  static inline const std::array<std::string, MASK_MAX_COUNT> MaskNames{"_Mask0", "_Mask1", "_Mask2"};
  static inline const std::array<std::string, MASK_MAX_COUNT> TransformMaskNames{
      "_Mask0_Transform", "_Mask1_Transform", "_Mask2_Transform"};
  static inline const std::array<std::string, MASK_MAX_COUNT> RectMaskNames{"_Mask0_Rect", "_Mask1_Rect",
                                                                            "_Mask2_Rect"};

  std::vector<engine::Ref<Mask>> masks;          // beyond the third: ignored
  engine::Matrix4x4 maskMatrix;                  // work value
  std::shared_ptr<engine::Texture> mainTexture;  // none: the sprite's or the material's
  std::array<int, MASK_MAX_COUNT> maskTransformIDs{};

  const std::vector<engine::Ref<Mask>>& Masks() const { return masks; }
  // Replaces the list and, with a material, sets all three slots.
  void set_Masks(std::vector<engine::Ref<Mask>> list);
  // This renderer's own material copy.
  std::shared_ptr<engine::Material> CachedMaterial();
  engine::SpriteRenderer* CachedSpriteRenderer();
  std::shared_ptr<engine::Texture> MainTexture();

  virtual void UpdateSprite();
  virtual void UpdateMasks();

  void Awake() override;
  void Start() override;
  // Follows the masks that moved.
  void LateUpdate() override;

 protected:
  engine::Renderer* CachedRenderer();
  // A texel rectangle as fractions of the texture: (x, y, width, height).
  static engine::Vector4 NormalisedRect(const engine::Rect& r, const engine::Texture& t);
  // The world-to-mask matrix for the shader.
  virtual engine::Matrix4x4 MaskMatrixOf(Mask& mask);
  // Fills slot k from the mask; false when the mask gives nothing (the slot stays as it was).
  virtual bool SetMaskSlot(int k, Mask& mask);
  // Slot k's texture, world-to-mask matrix and rectangle (fractions of the texture).
  void WriteSlot(int k, const std::shared_ptr<engine::Texture>& texture, const engine::Matrix4x4& matrix,
                 engine::Vector4 rect);

 private:
  std::shared_ptr<engine::Material> material_;
  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  bool spriteRendererLooked_ = false;
};
