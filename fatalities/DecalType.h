// The wound decal a weapon leaves.
#pragma once

enum class DecalType : int {
  None = 0,
  Blood = 1,
  Scorch = 2,
  Acid = 3,
};
