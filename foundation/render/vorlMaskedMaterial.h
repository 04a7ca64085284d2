// The masked material for toolkit sprites: rectangles come from the toolkit sprites' atlas
// regions (one texel per unit), mask matrices are centred on the mask sprite and follow its
// quarter-turn atlas rotation.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/render/MaskedMaterial.h"

class vorlMaskedMaterial : public MaskedMaterial {
 public:
  static constexpr float PIXEL_PER_UNIT = 1;
  static inline const char* const kNotImplemented = " not implemented ";

  std::shared_ptr<engine::Shader> shader;  // given to the material; none keeps the material's
  // Undoes an atlas region stored a quarter turn clockwise: turn 270 degrees about z, mirror x.
  const engine::Matrix4x4 vorlflip =
      engine::Matrix4x4::TRS({0, 0, 0}, engine::Quaternion::Euler({0, 0, 270}), {-1, 1, 1});

  engine::vorlBaseSprite* VorlSprite();

  void UpdateSprite() override;

 protected:
  engine::Matrix4x4 MaskMatrixOf(Mask& mask) override;
  bool SetMaskSlot(int k, Mask& mask) override;

 private:
  engine::Ref<engine::vorlBaseSprite> vorlSprite_;
  bool vorlLooked_ = false;
};
