// Which hit objects a hit activation reacts to.
#pragma once

enum class CollideObjectType : int {
  None = 0,
  Character = 1,
  Ground = 2,
  All = 3,
};
