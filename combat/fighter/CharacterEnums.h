// The fighter's enumerations: its body build, its voice and the animations chosen by kind.
#pragma once

// Body build; it also selects the fatality effects and the weapon release point.
enum class CharacterType : int { None = 0, Normal = 1, Beefy = 2, Plumpy = 3 };

// Pain sounds, and the finish-him or finish-her banner.
enum class CharacterVoiceType : int { None = 0, Woman = 1, ManNormal = 2, ManBeefy = 3, ManPlumpy = 4 };

enum class CharacterAnimationType : int {
  None = 0,
  Idle = 1,
  Spawn = 2,
  EmoteScare = 3,
  EmoteTaunt = 4,
  EmoteAnger = 5,
  Win = 6,
  Lose = 7,
};
