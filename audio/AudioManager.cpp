/*
 * Plays and stops sounds by key through SoundsManager, and turns music and sound on, off or mute
 * by setting category volumes. Start records each category's volume, and every later restore
 * writes back from that record, so the switches have no effect on volume before it has run. The
 * enabled switches are saved in the preferences, while the mutes last only for the run and act
 * only on what is enabled. Between OnEnable and OnDisable, clicks, memory warnings and ads reach
 * the manager as events.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/AudioKeys.h"
#include "audio/SoundsManager.h"
#include "audio/StreamingAudioBuffer.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/device/NativeEventsWrapper.h"
#include "services/SuperSonicManager.h"

// --- playing by key ----------------------------------------------------------------------------------

SoundObject* AudioManager::PlayAudioWithKey(std::string_view k) {
  if (k.empty()) return nullptr;
  return SoundsManager::Play(std::string(k));
}

// Leaves a sound that is already playing alone, so it can be called repeatedly without stacking
// copies.
void AudioManager::PlayLoopAudioWithKey(std::string_view key) {
  if (key.empty()) return;
  const std::string id(key);
  if (!SoundsManager::IsPlaying(id)) SoundsManager::Play(id);
}

void AudioManager::PlaySingleAudioWithKey(std::string_view k) { PlayLoopAudioWithKey(k); }

void AudioManager::StopAudioWithKey(std::string_view k, float fade) {
  if (k.empty()) return;
  const std::string id(k);
  // Also reaches an instance still waiting out its start delay (the engine's Stop stops those).
  bool waiting = false;
  // The flag true widens the search to objects that have not begun to sound, which IsPlaying alone
  // would not report.
  for (SoundObject* s : SoundsManager::GetPlayingAudioObjects(id, true))
    if (s->IsWaitingToStart()) waiting = true;
  if (SoundsManager::IsPlaying(id) || waiting) SoundsManager::Stop(id, fade);
}

// --- switches and mutes ----------------------------------------------------------------------------------

void AudioManager::EnableMusic() {
  // Without an instance the call does nothing, and the choice is not saved either. The same guard
  // stands in the static switches below.
  if (AudioManager* m = Instance()) m->set_IsMusicEnabled(true);
}
void AudioManager::DisableMusic() {
  if (AudioManager* m = Instance()) m->set_IsMusicEnabled(false);
}
void AudioManager::EnableSounds() {
  if (AudioManager* m = Instance()) m->set_IsSoundsEnabled(true);
}
void AudioManager::DisableSounds() {
  if (AudioManager* m = Instance()) m->set_IsSoundsEnabled(false);
}
void AudioManager::MuteSounds() {
  if (AudioManager* m = Instance()) m->set_IsMuteSounds(true);
}
void AudioManager::UnMuteSounds() {
  if (AudioManager* m = Instance()) m->set_IsMuteSounds(false);
}
void AudioManager::MuteInGameSonds() {
  if (AudioManager* m = Instance()) m->set_IsMuteInGameSounds(true);
}
void AudioManager::UnMuteInGameSonds() {
  if (AudioManager* m = Instance()) m->set_IsMuteInGameSounds(false);
}
void AudioManager::MuteUISonds() {
  if (AudioManager* m = Instance()) m->set_IsMuteUISounds(true);
}
void AudioManager::UnMuteUISonds() {
  if (AudioManager* m = Instance()) m->set_IsMuteUISounds(false);
}

// Walks the recorded categories, skipping those named in except, and sets each to its recorded
// volume or to the muted value.
void AudioManager::SetRecordedCategories(bool restore, std::initializer_list<std::string_view> except) {
  for (const auto& [name, recorded] : soundCategoriesVolumes) {
    if (std::find(except.begin(), except.end(), name) != except.end()) continue;
    SoundsManager::SetCategoryVolume(name, restore ? recorded : MUTED_VOLUME_VALUE);
  }
}

void AudioManager::SetMusicCategory(bool restore) {
  auto found = soundCategoriesVolumes.find(MUSIC_CATEGORY);
  if (found == soundCategoriesVolumes.end()) return;
  SoundsManager::SetCategoryVolume(MUSIC_CATEGORY, restore ? found->second : MUTED_VOLUME_VALUE);
}

// Listeners are told last, when the volume and the saved preference already agree with the new
// value.
void AudioManager::set_IsMusicEnabled(bool value) {
  isMusicEnabled = value;
  SetMusicCategory(value);
  engine::PlayerPrefs::SetInt(MUSIC_KEY, value ? 1 : 0);
  if (!OnMusicChanged.empty()) OnMusicChanged.Invoke(value);
}

void AudioManager::set_IsSoundsEnabled(bool value) {
  isSoundsEnabled = value;
  SetRecordedCategories(value, {MUSIC_CATEGORY});
  engine::PlayerPrefs::SetInt(SOUNDS_KEY, value ? 1 : 0);
  if (!OnSoundChanged.empty()) OnSoundChanged.Invoke(value);
}

void AudioManager::set_IsMuteSounds(bool value) {
  isMuteSounds = value;
  if (isSoundsEnabled) {
    if (value) {
      SetRecordedCategories(false, {MUSIC_CATEGORY});
    } else {
      // Restore everything but what another mute still holds.
      for (const auto& [name, recorded] : soundCategoriesVolumes) {
        // With the in-game mute still on, for instance, lifting the general mute restores the UI
        // category and passes over the in-game one.
        if (name == MUSIC_CATEGORY || (isMuteInGameSounds && name == INGAME_CATEGORY) ||
            (isMuteUISounds && name == UI_CATEGORY))
          continue;
        SoundsManager::SetCategoryVolume(name, recorded);
      }
    }
  }
  // The value is turned round because a mute of true means restore is false. Music the player has
  // switched off is not touched, so lifting a mute cannot bring it back.
  if (isMusicEnabled) SetMusicCategory(!value);
}

void AudioManager::set_IsMuteInGameSounds(bool value) {
  isMuteInGameSounds = value;
  if (isSoundsEnabled) SetRecordedCategories(!value, {MUSIC_CATEGORY, UI_CATEGORY});
  if (isMusicEnabled) SetMusicCategory(!value);
}

void AudioManager::set_IsMuteUISounds(bool value) {
  isMuteUISounds = value;
  if (isSoundsEnabled) SetRecordedCategories(!value, {MUSIC_CATEGORY, INGAME_CATEGORY});
  if (isMusicEnabled) SetMusicCategory(!value);
}

// Gives the recorded volume, which stays the same while music is muted, or 0 if no music category
// was recorded.
float AudioManager::MusicVolume() const {
  auto found = soundCategoriesVolumes.find(MUSIC_CATEGORY);
  return found == soundCategoriesVolumes.end() ? 0.0f : found->second;
}

// --- events ---------------------------------------------------------------------------------------------

void AudioManager::OnStaticClick(UISoundType soundType) {
  switch (soundType) {
    case UISoundType::Button:
      PlayAudioWithKey(AudioKeys::UI::BUTTON_CLICK);
      break;
    case UISoundType::NodeReward:
      PlayAudioWithKey(AudioKeys::UI::NO_MONEY);
      break;
    default:
      break;
  }
}

void AudioManager::OnMemoryWarning() {
  // A memory warning may come when there is no sounds manager; there is then nothing to unload.
  if (SoundsManager* manager = SoundsManager::InstanceIfExist())
    manager->StreamingAudioBuffer()->UnloadAssets();
}

// --- lifecycle ------------------------------------------------------------------------------------------

void AudioManager::Start() {
  // Volumes must be recorded before the muting below, or the muted value would be what a restore
  // writes back.
  soundCategoriesVolumes.clear();
  if (SoundsManager* manager = SoundsManager::Instance()) {
    for (const auto& category : manager->AudioCategories)
      if (category) soundCategoriesVolumes.emplace(category->Name, category->Volume());
  }
  for (const auto& [name, recorded] : soundCategoriesVolumes)
    if (name != MUSIC_CATEGORY) SoundsManager::SetCategoryVolume(name, MUTED_VOLUME_VALUE);
  // Both switches count as on when nothing is saved. Going through the setters applies the
  // volumes, but also writes the preferences again and notifies listeners.
  set_IsMusicEnabled(engine::PlayerPrefs::GetInt(MUSIC_KEY, 1) == 1);
  set_IsSoundsEnabled(engine::PlayerPrefs::GetInt(SOUNDS_KEY, 1) == 1);
}

void AudioManager::OnEnable() {
  // The handlers capture this, so the subscriptions are kept in members for OnDisable to release.
  memoryWarning_ =
      NativeEventsWrapper::OnApplicationDidReceiveMemoryWarning.Add([this] { OnMemoryWarning(); });
  staticClick_ =
      engine::vorlUIItem::OnStaticClick.Add([this](UISoundType soundType) { OnStaticClick(soundType); });
  adShowing_ = SuperSonicManager::OnAdShowing.Add([this](bool showing) { set_IsMuteSounds(showing); });
}

void AudioManager::OnDisable() {
  memoryWarning_.Reset();
  staticClick_.Reset();
  adShowing_.Reset();
  SoundsManager::StopAllSounds(0);
}
