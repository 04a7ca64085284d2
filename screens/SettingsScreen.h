// The settings screen (type Settings), reached from the menu: the music, sound and notification
// switches, each stored and applied at once, and the coin balance. Its hide is counted for the
// offer scheduler, which may then show the menu's interstitial.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIScreen.h"

class vorlTextMesh;

class SettingsScreen : public GUIScreen {
 public:
  static constexpr std::string_view MUSIC_KEY = "ui.audio.music";
  static constexpr std::string_view SOUND_KEY = "ui.audio.sound";
  static constexpr std::string_view NOTIFY_KEY = "ui.settings.notify";
  static constexpr std::string_view ON_STATE_KEY = "ui.audio.on";
  static constexpr std::string_view OFF_STATE_KEY = "ui.audio.off";

  SettingsScreen() { type = GUIScreenType::Settings; }

  // --- authored ---
  engine::Ref<engine::vorlUIItem> soundButton, musicButton, notifyButton, buttonResume;
  engine::Ref<vorlTextMesh> labelSettingSound, labelSettingMusic, labelSettingNotify, labelCoins;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void BackButtonPressed() override { ButtonResume_OnClick(); }

  void SoundButton_OnClick();
  void MusicButton_OnClick();
  void NotifyButton_OnClick();
  void ButtonResume_OnClick();
  // The publisher's pages; the screen binds no button to them itself.
  void ButtonMoreGames_OnClick();
  void ButtonTerms_OnClick();
  void UpdateLabelSettingsNotify(bool isEnable);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateCoins(int coins);
  engine::Subscriptions subscriptions;
};
