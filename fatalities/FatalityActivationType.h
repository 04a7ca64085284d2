// How a killing blow arrived, as flags: a fatality accepts a blow when their flags share a bit.
#pragma once

enum class FatalityActivationType : int {
  None = 0,
  Explode = 1,
  Collision = 2,
  Periodical = 4,
  AnyType = 7,
};

constexpr FatalityActivationType operator|(FatalityActivationType a, FatalityActivationType b) {
  return static_cast<FatalityActivationType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FatalityActivationType operator&(FatalityActivationType a, FatalityActivationType b) {
  return static_cast<FatalityActivationType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool SharesBit(FatalityActivationType a, FatalityActivationType b) {
  return (a & b) != FatalityActivationType::None;
}
