/*
 * Builds the text of the music and sound rows from the audio manager's state and flips that state
 * on a click. ShowState writes both labels once, Follow rewrites them on the manager's change
 * events, and Flip changes the setting without touching a label. A screen therefore needs
 * ShowState for the first text and Follow for the later ones.
 */
#include "screens/AudioSwitchRows.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextMesh.h"

namespace {

constexpr const char* kMusicKey = "ui.audio.music";
constexpr const char* kSoundKey = "ui.audio.sound";

void SetLabel(const engine::Ref<vorlTextMesh>& label, const char* key, bool on) {
  if (vorlTextMesh* text = label.get()) text->set_text(audio_switch_rows::Label(key, on));
}

}  // namespace

std::string audio_switch_rows::Label(const std::string& key, bool on) {
  std::string text = LocalisationManager::LocalizedStringOrSource(key);
  // The table keeps no blank at a text's end: the state stands one blank after its text.
  if (!text.empty() && text.back() != ' ') text += ' ';
  return text + LocalisationManager::LocalizedStringOrSource(on ? "ui.audio.on" : "ui.audio.off");
}

void audio_switch_rows::ShowState(const engine::Ref<vorlTextMesh>& music, const engine::Ref<vorlTextMesh>& sound) {
  const AudioManager* audio = AudioManager::InstanceIfExist();
  SetLabel(music, kMusicKey, audio && audio->IsMusicEnabled());
  SetLabel(sound, kSoundKey, audio && audio->IsSoundsEnabled());
}

void audio_switch_rows::Follow(const engine::Ref<vorlTextMesh>& music, const engine::Ref<vorlTextMesh>& sound,
                               engine::Subscriptions& subscriptions) {
  if (!AudioManager::InstanceIfExist()) return;
  // The handler captures its own copy of the reference, so it does not depend on the caller's
  // argument outliving this call.
  subscriptions += AudioManager::OnMusicChanged.Add([music](bool on) { SetLabel(music, kMusicKey, on); });
  subscriptions += AudioManager::OnSoundChanged.Add([sound](bool on) { SetLabel(sound, kSoundKey, on); });
}

bool audio_switch_rows::Flip(AudioSwitch which) {
  // The click is requested before the switch, so turning sounds off asks for it while they are
  // still on.
  AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_CLICK);
  const AudioManager* audio = AudioManager::InstanceIfExist();
  if (which == AudioSwitch::Music) {
    if (audio && audio->IsMusicEnabled()) {
      AudioManager::DisableMusic();
      return false;
    }
    // Also reached without an audio manager, which counts as off; the result is the state asked
    // for, not one read back.
    AudioManager::EnableMusic();
    return true;
  }
  if (audio && audio->IsSoundsEnabled()) {
    AudioManager::DisableSounds();
    return false;
  }
  AudioManager::EnableSounds();
  return true;
}
