// Bit operators for enumerations that are sets of flags (game modes, how a killing blow arrived).
// An enumeration takes them by specialising IsFlagEnum for itself next to its declaration.
#pragma once

#include <type_traits>

template <class E>
inline constexpr bool IsFlagEnum = false;

template <class E>
concept FlagEnum = std::is_enum_v<E> && IsFlagEnum<E>;

template <FlagEnum E>
constexpr E operator|(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}
template <FlagEnum E>
constexpr E operator&(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}
template <FlagEnum E>
constexpr E operator~(E a) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(~static_cast<U>(a));
}
// Every bit of `flag` is in `set`.
template <FlagEnum E>
constexpr bool HasFlag(E set, E flag) {
  return (set & flag) == flag;
}
// The two share at least one bit.
template <FlagEnum E>
constexpr bool SharesBit(E a, E b) {
  return (a & b) != E{};
}
