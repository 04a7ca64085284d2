/*
 * Shows the stored switches and the coin balance, and passes changes on to the audio and
 * notification managers. Show refreshes the labels before the base class displays the screen;
 * while the screen is enabled, subscriptions keep the coins and audio labels current. Hide wraps
 * the caller's callback so that the offer scheduler gets its turn after it.
 */
#include "screens/SettingsScreen.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "offers/ProposalManager.h"
#include "profile/NotifyManager.h"
#include "profile/StatisticsManager.h"
#include "screens/AudioSwitchRows.h"
#include "services/VYServices.h"

namespace {
std::string Localized(std::string_view key) { return LocalisationManager::LocalizedStringOrSource(std::string(key)); }
}  // namespace

void SettingsScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  audio_switch_rows::ShowState(labelSettingMusic, labelSettingSound);
  UpdateLabelSettingsNotify(NotifyManager::IsLocalNotificationsEnable());
  GameManager* game = GameManager::InstanceIfExist();
  const StatisticsManager* stats = game ? game->statisticsManager() : nullptr;
  // Without a game manager or statistics the balance reads 0 instead of keeping an old number.
  UpdateCoins(stats ? stats->Coins() : 0);
  GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void SettingsScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  // The order inside the callback matters. The close is counted first, so the count already
  // includes it when the interstitial is asked for, and the caller's callback runs before that
  // request. The callback is moved into the lambda because the hide may finish after this call has
  // returned.
  GUIScreen::Hide(
      [onFinished = std::move(onFinished)](GUIControl* control) {
        ProposalManager* offers = ProposalManager::InstanceIfExist();
        if (offers) ++offers->CountCloseSettingsScreen;
        if (onFinished) onFinished(control);
        if (offers) offers->ShowInterstitialMenu(true);
      },
      immediately, delay, callInvokes);
}

void SettingsScreen::UpdateLabelSettingsNotify(bool isEnable) {
  if (labelSettingNotify)
    labelSettingNotify->set_text(Localized(NOTIFY_KEY) + " " + Localized(isEnable ? ON_STATE_KEY : OFF_STATE_KEY));
}

void SettingsScreen::UpdateCoins(int coins) {
  if (labelCoins) labelCoins->set_text(std::to_string(coins));
}

void SettingsScreen::OnEnable() {
  GUIScreen::OnEnable();
  if (soundButton) subscriptions += soundButton->OnClick.Add([this] { SoundButton_OnClick(); });
  if (musicButton) subscriptions += musicButton->OnClick.Add([this] { MusicButton_OnClick(); });
  if (notifyButton) subscriptions += notifyButton->OnClick.Add([this] { NotifyButton_OnClick(); });
  if (buttonResume) subscriptions += buttonResume->OnClick.Add([this] { ButtonResume_OnClick(); });
  // The event is static and can outlive this screen, while the handler captures `this`; OnDisable
  // therefore has to clear the subscription.
  subscriptions += StatisticsManager::OnCoinsChanged.Add([this](int coins) { UpdateCoins(coins); });
  audio_switch_rows::Follow(labelSettingMusic, labelSettingSound, subscriptions);
}

void SettingsScreen::OnDisable() {
  subscriptions.Clear();
  GUIScreen::OnDisable();
}

// Flip isn't given the labels: they are updated through the subscriptions that Follow made in
// OnEnable.
void SettingsScreen::SoundButton_OnClick() { audio_switch_rows::Flip(AudioSwitch::Sound); }

void SettingsScreen::MusicButton_OnClick() { audio_switch_rows::Flip(AudioSwitch::Music); }

void SettingsScreen::NotifyButton_OnClick() {
  AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_CLICK);
  const bool enable = !NotifyManager::IsLocalNotificationsEnable();
  if (NotifyManager* notify = NotifyManager::Instance()) notify->set_IsLocalNotificationsEnable(enable);
  // Reads the setting back instead of using `enable`, so the label shows what is really stored,
  // even when there was no manager to take the change.
  UpdateLabelSettingsNotify(NotifyManager::IsLocalNotificationsEnable());
}

void SettingsScreen::ButtonResume_OnClick() {
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) screens->ShowPreviousScreen();
}

void SettingsScreen::ButtonMoreGames_OnClick() { VYServices::ShowMoreGamesWebView(); }
void SettingsScreen::ButtonTerms_OnClick() { VYServices::ShowTermsPopupWebView(); }
