/*
 * Turns the two GUI enums into readable text, falling back to the decimal number when a value has
 * no name.
 */
#include "foundation/gui/GUITypes.h"

std::string ToString(PopupType type) {
  // There is no default label, so a compiler that checks enum switches can point out an enumerator
  // added without a name here. The returned text has to be kept in step with the enum by hand.
  switch (type) {
    case PopupType::None:
      return "None";
    case PopupType::Timer:
      return "Timer";
    case PopupType::Ammo:
      return "Ammo";
    case PopupType::Time:
      return "Time";
    case PopupType::Revieve:
      return "Revieve";
    case PopupType::BuyCharacter:
      return "BuyCharacter";
    case PopupType::TryCharacter:
      return "TryCharacter";
    case PopupType::ResumeTournament:
      return "ResumeTournament";
    case PopupType::LeavingTournament:
      return "LeavingTournament";
    case PopupType::SpecialGiftCharacter:
      return "SpecialGiftCharacter";
    case PopupType::NoInternet:
      return "NoInternet";
    case PopupType::NoVideo:
      return "NoVideo";
    case PopupType::TryCharacterProposal:
      return "TryCharacterProposal";
    case PopupType::LeavingBattle:
      return "LeavingBattle";
    case PopupType::NoInternetOpponent:
      return "NoInternetOpponent";
    case PopupType::WaitForOpponentChoosing:
      return "WaitForOpponentChoosing";
    case PopupType::MultiplayerBuildVersion:
      return "MultiplayerBuildVersion";
    case PopupType::GiftPopup:
      return "GiftPopup";
    case PopupType::SocialPopup:
      return "SocialPopup";
    case PopupType::Rate:
      return "Rate";
    case PopupType::VideoNotAvailablePopup:
      return "VideoNotAvailablePopup";
    case PopupType::LoadingVideos:
      return "LoadingVideos";
  }
  // Reached only by a value with no enumerator, such as one cast from a raw integer: PopupType 7
  // falls in a gap of the numbering and gives "7". The cast is needed because a scoped enum does
  // not convert to a number by itself.
  return std::to_string(static_cast<int32_t>(type));
}

std::string ToString(GUIScreenType type) {
  switch (type) {
    case GUIScreenType::None:
      return "None";
    case GUIScreenType::Main:
      return "Main";
    case GUIScreenType::Settings:
      return "Settings";
    case GUIScreenType::Result:
      return "Result";
    case GUIScreenType::Game:
      return "Game";
    case GUIScreenType::Pause:
      return "Pause";
    case GUIScreenType::Roulette:
      return "Roulette";
    case GUIScreenType::Gift:
      return "Gift";
    case GUIScreenType::Versus:
      return "Versus";
    case GUIScreenType::Achievements:
      return "Achievements";
  }
  // The same fallback for screens: the enumerators run from 0 to 9, so a value of 10 gives "10".
  return std::to_string(static_cast<int32_t>(type));
}
