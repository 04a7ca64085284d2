// The tag of every object placed in a match, and the key of the spawner's object registry.
#pragma once

enum class LevelObjectType : int {
  None = 0,
  Character = 1,
  Weapon = 2,
  Bird = 4,
  Target = 5,
  Apple = 7,
  AppleBoy = 8,
  PowerUp = 9,
  AppleGreen = 10,
  Lemon = 11,
  Orange = 12,
  Pear = 13,
  Pineapple = 14,
};
