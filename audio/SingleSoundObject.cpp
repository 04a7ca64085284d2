/*
 * Mirrors the base class's parameters onto one engine audio source. The source is made on first
 * use with the current values, after which each hook pushes just the value that changed. Update
 * reads the play state back before the base runs, so the base clocks and the finish check in
 * LateUpdate work on this frame's state.
 */
#include "audio/SingleSoundObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

// Constructor and destructor are defined here because the header only forward-declares
// AudioSource, and unique_ptr needs the full type to delete it.
SingleSoundObject::SingleSoundObject() = default;
SingleSoundObject::~SingleSoundObject() = default;

engine::AudioSource* SingleSoundObject::Source() {
  if (!source) {
    source = std::make_unique<engine::AudioSource>();
    // A new source starts from the instance's current parameters.
    source->set_mute(mute);
    source->set_loop(loop);
    source->set_priority(priority);
    source->set_volume(TotalVolume());
    source->set_pitch(pitch);
    source->set_panStereo(pan);
    source->set_spatialBlend(spatialBlend);
    source->set_spread(spread);
    source->set_minDistance(minDistance);
    source->set_maxDistance(maxDistance);
    if (transform()) source->set_position(transform()->position());
  }
  return source.get();
}

void SingleSoundObject::ApplySubItem() { Source()->set_clip(subItem ? subItem->clip : nullptr); }
void SingleSoundObject::ApplyPause() {
  if (isPaused) {
    Source()->Pause();
  } else {
    Source()->UnPause();
    // Resumes land after this frame's update; without this the instance would read as finished.
    isPlaying = Source()->isPlaying();
  }
}
void SingleSoundObject::ApplyMuteChange() { Source()->set_mute(mute); }
void SingleSoundObject::ApplyLoopChange() { Source()->set_loop(loop); }
void SingleSoundObject::ApplyPriorityChange() { Source()->set_priority(priority); }
void SingleSoundObject::ApplyVolumeChange() { Source()->set_volume(TotalVolume()); }
void SingleSoundObject::ApplyPitchChange() { Source()->set_pitch(pitch); }
void SingleSoundObject::ApplyPanChange() { Source()->set_panStereo(pan); }
void SingleSoundObject::ApplySpatialBlendChange() { Source()->set_spatialBlend(spatialBlend); }
void SingleSoundObject::ApplySpreadChange() { Source()->set_spread(spread); }
void SingleSoundObject::ApplyMinDistanceChange() { Source()->set_minDistance(minDistance); }
void SingleSoundObject::ApplyMaxDistanceChange() { Source()->set_maxDistance(maxDistance); }

void SingleSoundObject::OnPlay() {
  engine::AudioSource* s = Source();
  // StartStep has just restarted the fader without calling a hook, so the volume is pushed here;
  // otherwise the sound would begin at the old level.
  s->set_volume(TotalVolume());
  if (transform()) s->set_position(transform()->position());
  s->Play();
}

void SingleSoundObject::StopSound() {
  if (source) {
    // The clip is dropped too, so a replay needs set_SubItem first to put it back.
    source->set_clip(nullptr);
    source->Stop();
  }
  SoundObject::StopSound();
}

void SingleSoundObject::Update() {
  if (source) {
    isPlaying = source->isPlaying();
    // A fully 2D sound does not depend on position, so only sounds with some spatial blend follow
    // the object.
    if (spatialBlend > 0 && transform()) source->set_position(transform()->position());
  }
  SoundObject::Update();
}
