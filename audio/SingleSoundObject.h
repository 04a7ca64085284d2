// A sound instance that plays through one engine audio source.
#pragma once

#include <memory>

#include "audio/SoundObject.h"

namespace engine {
class AudioSource;
}

class SingleSoundObject : public SoundObject {
 public:
  SingleSoundObject();
  ~SingleSoundObject() override;

  // The instance's own source, made on first use.
  engine::AudioSource* Source();
  bool HasSource() const { return source != nullptr; }

  void ApplySubItem() override;
  void ApplyPause() override;
  void ApplyMuteChange() override;
  void ApplyLoopChange() override;
  void ApplyPriorityChange() override;
  void ApplyVolumeChange() override;
  void ApplyPitchChange() override;
  void ApplyPanChange() override;
  void ApplySpatialBlendChange() override;
  void ApplySpreadChange() override;
  void ApplyMinDistanceChange() override;
  void ApplyMaxDistanceChange() override;
  void OnPlay() override;
  void StopSound() override;
  void Update() override;

 protected:
  std::unique_ptr<engine::AudioSource> source;
};
