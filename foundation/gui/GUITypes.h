// The names by which the game asks for screens and popups.
#pragma once

#include <cstdint>
#include <string>

enum class GUIScreenType : int32_t {
  None = 0,
  Main = 1,
  Settings = 2,
  Result = 3,
  Game = 4,
  Pause = 5,
  Roulette = 6,
  Gift = 7,
  Versus = 8,
  Achievements = 9,
};

enum class PopupType : int32_t {
  None = 0,
  Timer = 1,
  Ammo = 2,
  Time = 3,
  Revieve = 4,
  BuyCharacter = 5,
  TryCharacter = 6,
  ResumeTournament = 8,
  LeavingTournament = 9,
  SpecialGiftCharacter = 10,
  NoInternet = 11,
  NoVideo = 12,
  TryCharacterProposal = 19,
  LeavingBattle = 21,
  NoInternetOpponent = 22,
  WaitForOpponentChoosing = 23,
  MultiplayerBuildVersion = 24,
  GiftPopup = 25,
  SocialPopup = 26,
  Rate = 10000,
  VideoNotAvailablePopup = 10001,
  LoadingVideos = 10002,
};

// The type's name as written above; the number for a value not listed.
std::string ToString(PopupType type);
std::string ToString(GUIScreenType type);
