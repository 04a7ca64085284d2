#include "audio/AudioWithEffect.h"

#include "audio/AudioManager.h"
#include "audio/SoundObject.h"

void AudioWithEffect::Awake() {
  if (SoundObject* sound = AudioManager::PlayAudioWithKey(soundName)) sound->set_Volume(volume);
}

void AudioWithEffect::OnDestroy() {
  // Stops every playing instance of the key, not only this effect's own.
  if (isStopOnEffectDestroy) AudioManager::StopAudioWithKey(soundName, fadeOutDuration);
}
