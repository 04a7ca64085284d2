// The moment an effect template belongs to.
#pragma once

enum class EmitType : int {
  None = 0,
  Shoot = 1,
  Activate = 2,
};
