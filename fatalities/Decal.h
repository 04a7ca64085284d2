// A wound decal: the sprite drawn inside a body part (fill), the sprite that cuts it away (cut)
// and its kind. Masks list their decal templates with what the template's Decal carries, so they
// can sort them without building one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "fatalities/DecalType.h"
#include "fatalities/SlotMaskedSprite.h"

class Decal : public engine::Behaviour {
 public:
  engine::Ref<SlotMaskedSprite> maskedFill;
  engine::Ref<SlotMaskedSprite> maskedCut;
  DecalType decalType = DecalType::None;

  engine::Transform* CachedTransform() const { return transform(); }
  bool IsCut() const { return static_cast<bool>(maskedCut); }
  // The zero-size bounds at the origin with the bounds of both sprites.
  engine::Bounds GetBounds() const;
};

// A decal template as a mask lists it. `object` builds the decal; the other fields say what its
// Decal component carries.
struct DecalTemplate {
  engine::TemplateRef object;
  DecalType decalType = DecalType::None;
  bool hasFill = false;
  bool hasCut = false;
};
