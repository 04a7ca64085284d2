/*
 * Runs the pause over a match by swapping sound volumes when the screen is enabled and restoring
 * them when it is disabled. Resuming and leaving both hide the screen first and do their work in
 * the callback of that hide, where the game is unpaused or stopped and the next screen is shown.
 * They share one flag, so whichever starts first shuts out the other. Leaving a tournament or an
 * online match first waits for the answer of a popup.
 */
#include "screens/PauseScreen.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "audio/SoundObject.h"
#include "audio/SoundsManager.h"
#include "engine/core/Log.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"
#include "screens/AudioSwitchRows.h"
#include "screens/LeavingTournamentPopup.h"

namespace {

// Without a game manager the type is None, which ButtonMenu_OnClick treats as a game that can be
// left without asking.
GameType CurrentGameType() {
  const GameManager* game = GameManager::InstanceIfExist();
  return game ? game->CurrentGameType() : GameType::None;
}

// Every instance of the sound gets the volume; one that is not playing is started first.
void SetSoundVolume(std::string_view key, float volume) {
  if (!SoundsManager::InstanceIfExist()) return;
  std::vector<SoundObject*> playing = SoundsManager::GetPlayingAudioObjects(std::string(key), true);
  // The list is fetched again after starting the sound, since the first one was empty and the new
  // instance would miss its volume.
  if (playing.empty()) {
    AudioManager::PlayAudioWithKey(key);
    playing = SoundsManager::GetPlayingAudioObjects(std::string(key), true);
  }
  for (SoundObject* sound : playing)
    if (sound) sound->set_Volume(volume);
}

}  // namespace

void PauseScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  audio_switch_rows::ShowState(labelMusic, labelSound);
  GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void PauseScreen::OnEnable() {
  GUIScreen::OnEnable();
  engine::Log::Info("PauseScreen: the match is paused");
  // Cleared on each opening, because a finished resume or exit leaves it set and the buttons would
  // ignore taps at the next pause.
  isLeaving = false;
  if (buttonMenu) subscriptions += buttonMenu->OnClick.Add([this] { ButtonMenu_OnClick(); });
  if (buttonResume) subscriptions += buttonResume->OnClick.Add([this] { ButtonResume_OnClick(); });
  if (buttonMusic) subscriptions += buttonMusic->OnClick.Add([this] { ButtonMusic_OnClick(); });
  if (buttonSound) subscriptions += buttonSound->OnClick.Add([this] { ButtonSound_OnClick(); });
  audio_switch_rows::Follow(labelMusic, labelSound, subscriptions);
  if (AudioManager::InstanceIfExist()) AudioManager::PlayAudioWithKey(AudioKeys::UI::PAUSE_MENU_APPEAR);
  if (SoundsManager::InstanceIfExist()) {
    // The volume has to be read before the category is silenced; in the reverse order OnDisable
    // would restore 0 and the match would stay mute.
    inGameCategoryVolume = SoundsManager::GetCategoryVolume(AudioManager::INGAME_CATEGORY);
    SoundsManager::SetCategoryVolume(AudioManager::INGAME_CATEGORY, 0);
  }
  SetThemes(true);
  const TutorialManager* tutorials = TutorialManager::Instance();
  const bool tutorialMatches = tutorials && !tutorials->IsTutorialMatchesEnded();
  if (buttonMenu) buttonMenu->set_enabled(!tutorialMatches);
  if (tutorialMatches) {
    if (menuButtonBack) menuButtonBack->set_color(menuButtonDisabledColor);
    if (menuButtonLabel) menuButtonLabel->set_color(menuButtonLabelDisabledColor);
  }
}

void PauseScreen::OnDisable() {
  // Dropping the handlers here keeps a second opening from adding another set, which would run
  // each click twice.
  subscriptions.Clear();
  leavingPopupHide.Reset();
  if (SoundsManager::InstanceIfExist())
    SoundsManager::SetCategoryVolume(AudioManager::INGAME_CATEGORY, inGameCategoryVolume);
  SetThemes(false);
  GUIScreen::OnDisable();
}

// The themes are swapped by volume alone: a pause gives the result theme 1 and the main theme 0,
// and its end reverses them. Neither is stopped here.
void PauseScreen::SetThemes(bool paused) {
  SetSoundVolume(AudioKeys::Music::THEME_RESULT_SCREEN, paused ? 1.0f : 0.0f);
  SetSoundVolume(AudioKeys::Music::THEME_MAIN, paused ? 0.0f : 1.0f);
}

void PauseScreen::ButtonMusic_OnClick() { audio_switch_rows::Flip(AudioSwitch::Music); }

void PauseScreen::ButtonSound_OnClick() {
  // The match's sounds come back at the volume the switch now gives when the pause ends.
  inGameCategoryVolume = audio_switch_rows::Flip(AudioSwitch::Sound) ? 1.0f : 0.0f;
}

void PauseScreen::ButtonResume_OnClick() {
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (!screens || isLeaving) return;
  isLeaving = true;
  // The callback captures nothing and looks the managers up again, so it does not rely on this
  // screen or on pointers taken before the hide.
  screens->HideCurrentScreen(true, [](GUIControl*) {
    GameManager* game = GameManager::InstanceIfExist();
    if (CurrentGameType() == GameType::BirdsHunt) {
      // The 3-2-1 count unpauses the hunt when it hides.
      if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) popups->ShowPopup(PopupType::Timer, true);
    } else if (game) {
      game->set_IsGamePaused(false);
    }
    if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist()) s->ShowScreen(GUIScreenType::Game);
  });
}

void PauseScreen::ButtonMenu_OnClick() {
  if (isLeaving) return;
  const GameType type = CurrentGameType();
  if (type != GameType::Tournament && type != GameType::Multiplayer) {
    LeaveGame();
    return;
  }
  GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
  GUIPopup* popup = popups ? popups->ShowPopup(type == GameType::Multiplayer ? PopupType::LeavingBattle
                                                                             : PopupType::LeavingTournament,
                                               true)
                           : nullptr;
  if (!popup) return;
  // The subscription is kept as a member so that OnDisable can drop it if the screen closes while
  // the popup is still open.
  leavingPopupHide = popup->OnPopupHide.Add([this](GUIPopup* hidden) { OnLeavingPopupHide(hidden); });
}

// The subscription is released first, so one popup gives one answer. Any result other than a
// confirmed leave keeps the pause screen open.
void PauseScreen::OnLeavingPopupHide(GUIPopup* popup) {
  leavingPopupHide.Reset();
  const auto* leaving = dynamic_cast<const LeavingTournamentPopup*>(popup);
  if (leaving && leaving->IsLeave()) LeaveGame();
}

void PauseScreen::LeaveGame() {
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (!screens || isLeaving) return;
  isLeaving = true;
  screens->HideCurrentScreen(
      true,
      [](GUIControl*) {
        // The pause is lifted before the game is stopped, and the main screen is requested last,
        // once the match has been told to end.
        if (GameManager* game = GameManager::InstanceIfExist()) {
          game->set_IsGamePaused(false);
          game->StopGame(true);
        }
        if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist()) s->ShowScreen(GUIScreenType::Main);
      },
      true);
}
