// The kind of a weapon's collider part, as authored on the weapon. 2 was never a kind: authored data
// holding it names none, so readers check with IsCollisionType.
#pragma once

enum class CollisionType : int {
  None = 0,
  BowlDown = 1,
  DriveInto = 3,
};

constexpr bool IsCollisionType(int value) {
  return value == static_cast<int>(CollisionType::None) ||
         value == static_cast<int>(CollisionType::BowlDown) ||
         value == static_cast<int>(CollisionType::DriveInto);
}
