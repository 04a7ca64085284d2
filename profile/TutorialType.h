// Tutorial animations: one per weapon kind that has a special, plus aiming and shooting.
#pragma once

enum class TutorialType : int {
  None = 0,
  Card = 1,
  Cat = 2,
  Disk = 3,
  FireworkArrow = 4,
  Mjolnir = 5,
  Gamepad = 6,
  Kunai = 7,
  AlienProbe = 8,
  Propeller = 9,
  Shovel = 10,
  Aiming = 11,
  Shooting = 12,
  FrozenSpear = 13,
  MagicArrow = 14,
  Dog = 15,
};
