/*
 * Sorts a bone name into head, body, legs or none by searching it for fixed substrings; the first
 * match wins, so a name holding both "head" and "body" counts as head.
 */
#include "combat/fighter/BodyPartsHelper.h"

BodyPartsHelper::BodyPartsType BodyPartsHelper::TypeByName(std::string_view boneName) {
  if (boneName.empty()) return BodyPartsType::BodyPartsTypeNone;
  if (boneName.find("head") != std::string_view::npos) return BodyPartsType::BodyPartsTypeHead;
  if (boneName.find("body") != std::string_view::npos) return BodyPartsType::BodyPartsTypeBody;
  if (boneName.find("thigh") != std::string_view::npos || boneName.find("shin") != std::string_view::npos)
    return BodyPartsType::BodyPartsTypeLegs;
  return BodyPartsType::BodyPartsTypeNone;
}
