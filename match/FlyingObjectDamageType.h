// How a flying target was hit, for its reaction.
#pragma once

enum class FlyingObjectDamageType : int {
  None = 0,
  Fire = 1,
  Electricity = 2,
};
