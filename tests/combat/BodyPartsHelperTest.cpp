/*
 * Looks up bone names with BodyPartsHelper::TypeByName and compares the body part found, for
 * matches inside longer names and for names that match nothing.
 */
#include "combat/fighter/BodyPartsHelper.h"

#include <gtest/gtest.h>

namespace {

using Part = BodyPartsHelper::BodyPartsType;

TEST(BodyPartsHelper, BoneNamesMapToBodyParts) {
  struct Case {
    const char* bone;
    Part part;
  };
  // "upper_body" and "left_thigh" show that a key word counts wherever it stands in the name.
  const Case cases[] = {
      {"head", Part::BodyPartsTypeHead},
      {"head_body", Part::BodyPartsTypeHead},  // "head" is tested first
      {"upper_body", Part::BodyPartsTypeBody},
      {"left_thigh", Part::BodyPartsTypeLegs},
      {"shin_r", Part::BodyPartsTypeLegs},
      {"Head", Part::BodyPartsTypeNone},  // case-sensitive
      {"hand_l", Part::BodyPartsTypeNone},
      {"", Part::BodyPartsTypeNone},
  };
  for (const Case& c : cases) EXPECT_EQ(BodyPartsHelper::TypeByName(c.bone), c.part) << c.bone;
}

}  // namespace
