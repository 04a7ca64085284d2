#include "audio/StreamingSoundObject.h"

#include "audio/SoundsManager.h"
#include "audio/StreamingAudioBuffer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

void StreamingSoundObject::Play(float delay, float fadeIn) {
  // A clip already in memory needs no trip through the cache.
  if (!subItem || subItem->SubItemType() == SoundClipType::Clip) {
    SoundObject::Play(delay, fadeIn);
    return;
  }
  isStopped = false;
  waitForLoading = true;
  SoundsManager* manager = SoundsManager::InstanceIfExist();
  StreamingAudioBuffer* buffer = manager ? manager->StreamingAudioBuffer() : nullptr;
  if (!buffer) {
    OnClipLoaded(nullptr, delay, fadeIn);
    return;
  }
  engine::Ref<StreamingSoundObject> self(this);
  const std::string path = subItem->clipref ? subItem->clipref->FullPath() : std::string();
  buffer->LoadClip(subItem->Name(), path, [self, delay, fadeIn](std::shared_ptr<engine::AudioClip> clip) {
    if (StreamingSoundObject* me = self.get()) me->OnClipLoaded(clip, delay, fadeIn);
  });
}

void StreamingSoundObject::OnClipLoaded(const std::shared_ptr<engine::AudioClip>& clip, float delay,
                                        float fadeIn) {
  waitForLoading = false;
  if (!clip) {
    engine::Log::Warning("Loaded audio clip is null. Name : ", subItem ? subItem->Name() : std::string());
    // Nothing to play: end so the instance is released instead of waiting for ever.
    StopSound();
    isStopped = true;
    return;
  }
  if (isStopped) return;  // stopped while the clip was on its way
  Source()->set_clip(clip);
  SoundObject::Play(delay, fadeIn);
}

bool StreamingSoundObject::IsFinish() const {
  if (waitForLoading && !isStopped) return false;
  return SingleSoundObject::IsFinish();
}
