// What a power-up gives when it is hit.
#pragma once

enum class PowerUpType : int {
  Gold = 0,
  Time = 1,
};
