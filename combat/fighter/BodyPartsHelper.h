// Which body part a bone of a fighter's skeleton belongs to, from the bone's name.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

class BodyPartsHelper : public engine::Behaviour {
 public:
  enum class BodyPartsType : int {
    BodyPartsTypeNone = 0,
    BodyPartsTypeHead = 1,
    BodyPartsTypeBody = 2,
    BodyPartsTypeLegs = 3,
  };

  // Case-sensitive, tested in this order: "head", "body", then "thigh" or "shin"; anything else
  // (and an empty name) is no body part.
  static BodyPartsType TypeByName(std::string_view boneName);
};
