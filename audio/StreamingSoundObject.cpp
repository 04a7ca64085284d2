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
  // A load the buffer gave up because it goes away (the game ends) leaves a healthy clip unplayed.
  // Only the buffer calls this, so it is there to ask, even while it is being destroyed.
  auto answer = [self, buffer, delay, fadeIn](const std::shared_ptr<engine::AudioClip>& clip) {
    StreamingSoundObject* me = self.get();
    if (!me) return;
    if (!clip && buffer->IsCancellingLoads()) {
      me->EndWithoutClip();
      return;
    }
    me->OnClipLoaded(clip, delay, fadeIn);
  };
  buffer->LoadClip(subItem->Name(), path, answer);
}

void StreamingSoundObject::OnClipLoaded(const std::shared_ptr<engine::AudioClip>& clip, float delay,
                                        float fadeIn) {
  waitForLoading = false;
  if (!clip) {
    engine::Log::Warning("Loaded audio clip is null. Name : ", subItem ? subItem->Name() : std::string());
    EndWithoutClip();
    return;
  }
  if (isStopped) return;  // stopped while the clip was on its way
  Source()->set_clip(clip);
  SoundObject::Play(delay, fadeIn);
}

void StreamingSoundObject::EndWithoutClip() {
  waitForLoading = false;
  // Nothing to play: end so the instance is released instead of waiting for ever.
  StopSound();
  isStopped = true;
}

bool StreamingSoundObject::IsFinish() const {
  if (waitForLoading && !isStopped) return false;
  return SingleSoundObject::IsFinish();
}
