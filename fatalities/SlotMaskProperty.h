// The shader property identifiers of one texture place of the slot-mask shader: the texture
// itself, the part of it shown, three corners of its sprite and the matrix into the sprite's space.
#pragma once

#include <string>

#include "engine/render/Material.h"

struct SlotMaskProperty {
  static constexpr const char* MASK_TEX = "_MainTex";
  static constexpr const char* MASKED_FILL_TEX = "_MaskedFill";
  static constexpr const char* MASKED_CUT_TEX = "_MaskedCut";
  static constexpr const char* RECT = "_Rect";
  static constexpr const char* VERT1 = "_Vert1";
  static constexpr const char* VERT2 = "_Vert2";
  static constexpr const char* VERT3 = "_Vert3";
  static constexpr const char* TRANSFORM = "_Transform";

  SlotMaskProperty() = default;
  explicit SlotMaskProperty(const std::string& textureName)
      : texture(engine::Material::PropertyToID(textureName)),
        rect(engine::Material::PropertyToID(textureName + RECT)),
        vert1(engine::Material::PropertyToID(textureName + VERT1)),
        vert2(engine::Material::PropertyToID(textureName + VERT2)),
        vert3(engine::Material::PropertyToID(textureName + VERT3)),
        transform(engine::Material::PropertyToID(textureName + TRANSFORM)) {}

  static SlotMaskProperty Main() { return SlotMaskProperty(MASK_TEX); }
  static SlotMaskProperty Fill(int place) { return SlotMaskProperty(MASKED_FILL_TEX + std::to_string(place)); }
  static SlotMaskProperty Cut(int place) { return SlotMaskProperty(MASKED_CUT_TEX + std::to_string(place)); }

  int texture = 0;
  int rect = 0;
  int vert1 = 0;
  int vert2 = 0;
  int vert3 = 0;
  int transform = 0;
};
