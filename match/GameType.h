// The game modes, as bit flags: the unlocked modes are stored as a set of these bits.
#pragma once

enum class GameType : int {
  None = 0,
  VSComputer = 1,
  VSHuman = 2,
  BirdsHunt = 4,
  AppleShoot = 8,
  Tournament = 16,
  Multiplayer = 32,
};

constexpr GameType operator|(GameType a, GameType b) {
  return static_cast<GameType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GameType operator&(GameType a, GameType b) {
  return static_cast<GameType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr GameType operator~(GameType a) { return static_cast<GameType>(~static_cast<int>(a)); }
constexpr bool HasFlag(GameType set, GameType flag) { return (set & flag) == flag; }
