// How a computer shot was meant to land.
#pragma once

enum class ShootType : int {
  None = 0,
  Undershoot = 1,
  Overshoot = 2,
  ShootAtTarget = 3,
};
