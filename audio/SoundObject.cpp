/*
 * Runs one sound instance from start delay to destruction. Play waits out the delay and StartStep
 * then starts the back end and the fade-in; Stop fades out and ends in StopSound, and Pause fades
 * before switching isPaused. Update refreshes the master volume and the clocks, and LateUpdate
 * chains overlapping items and destroys a finished instance. Starting a fade cancels the routine
 * before it, so the latest request wins.
 */
#include "audio/SoundObject.h"

#include <algorithm>

#include "audio/SoundsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
std::vector<SoundObject*>& Registry() {
  static std::vector<SoundObject*> live;
  return live;
}
}  // namespace

// The list itself is returned, not a copy. Awake appends to it and Unregister erases from it, so a
// loop that may create or destroy sounds must work on its own copy.
const std::vector<SoundObject*>& SoundObject::LiveInstances() { return Registry(); }

SoundObject::~SoundObject() { Unregister(); }

void SoundObject::Unregister() {
  if (!registered_) return;
  registered_ = false;
  auto& live = Registry();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// --- properties ------------------------------------------------------------------------------------

#define SOUND_PARAMETER_SETTER(Prop, field, hook)   \
  void SoundObject::set_##Prop(decltype(field) v) { \
    if (field == v) return;                         \
    field = v;                                      \
    isDirty = true;                                 \
    hook();                                         \
  }
// An equal value changes nothing. Otherwise the field is stored before the hook runs, because back
// ends read the field. Volume and MasterVolume share a hook since both only feed TotalVolume.
SOUND_PARAMETER_SETTER(Mute, mute, ApplyMuteChange)
SOUND_PARAMETER_SETTER(Loop, loop, ApplyLoopChange)
SOUND_PARAMETER_SETTER(Volume, volume, ApplyVolumeChange)
SOUND_PARAMETER_SETTER(MasterVolume, masterVolume, ApplyVolumeChange)
SOUND_PARAMETER_SETTER(Pitch, pitch, ApplyPitchChange)
SOUND_PARAMETER_SETTER(Pan, pan, ApplyPanChange)
SOUND_PARAMETER_SETTER(Spread, spread, ApplySpreadChange)
SOUND_PARAMETER_SETTER(SpatialBlend, spatialBlend, ApplySpatialBlendChange)
SOUND_PARAMETER_SETTER(MinDistance, minDistance, ApplyMinDistanceChange)
SOUND_PARAMETER_SETTER(MaxDistance, maxDistance, ApplyMaxDistanceChange)
#undef SOUND_PARAMETER_SETTER

std::string SoundObject::SoundID() const {
  if (!subItem) return {};
  auto item = subItem->Item.lock();
  return item ? item->Name : std::string();
}

void SoundObject::set_SubItem(std::shared_ptr<SoundSubItem> value) {
  subItem = std::move(value);
  ApplySubItem();
}

void SoundObject::set_IsPaused(bool v) {
  if (isPaused == v) return;
  isPaused = v;
  ApplyPause();
}

bool SoundObject::DoesBelongToCategory(const std::string& categoryName) const {
  if (!subItem) return false;
  auto item = subItem->Item.lock();
  auto category = item ? item->Category() : nullptr;
  return category && category->IsOrDescendsFrom(categoryName);
}

void SoundObject::CopyParameters(const SoundObject& source, SoundObject& target) {
  target.set_Mute(source.mute);
  target.set_Volume(source.volume);
  target.set_Pitch(source.pitch);
  target.set_Pan(source.pan);
  target.set_SpatialBlend(source.spatialBlend);
  target.set_Spread(source.spread);
  target.set_MinDistance(source.minDistance);
  target.set_MaxDistance(source.maxDistance);
  target.priority = source.priority;
  target.masterVolume = source.masterVolume;
}

// --- routines --------------------------------------------------------------------------------------

engine::Routine SoundObject::ElapseFader(float time, std::function<void()> action) {
  // Steps the fader once a frame on scaled time, so a nonzero fade stands still at time scale 0.
  // For time 1 and frames of 0.25 it applies 0, 0.25, 0.5, 0.75 and 1, and the action runs two
  // frames after that last step.
  time = std::max(0.0f, time);
  float elapsed = 0;
  bool first = true;
  // A zero-length fade takes one step; otherwise it would never end while the time scale is 0.
  while (elapsed <= time && (first || time > 0)) {
    first = false;
    fader.Elapsed = elapsed;
    isDirty = true;
    ApplyVolumeChange();
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
  co_await engine::NextFrame{};
  if (action) action();
}

engine::Routine SoundObject::WaitForSeconds(float delay, std::function<void()> action) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  if (action) action();
}

// --- play, stop, pause -----------------------------------------------------------------------------

void SoundObject::Play(float delay, float fadeIn) {
  StopAllRoutines();
  isStopped = false;
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  isPaused = true;  // not finished while it waits
  waitingToStart_ = true;
  startHeld_ = false;
  // Kept in a member because a held start is resumed later from Pause, which does not have this
  // argument.
  pendingFadeIn_ = fadeIn;
  StartWaiting(delay);
}

void SoundObject::StartWaiting(float delay) {
  startDue_ = engine::Time::timeAsDouble() + std::max(0.0f, delay);
  StartRoutine(WaitForSeconds(delay, [this] { StartStep(pendingFadeIn_); }));
}

void SoundObject::StartStep(float fadeIn) {
  waitingToStart_ = false;
  startHeld_ = false;
  playingTime = 0;
  isPlaying = true;
  isPaused = false;
  pauseSources.clear();
  startPlayingTime = engine::Time::realtimeSinceStartup();
  fader.Reset();
  FadeIn(fadeIn);
  OnPlay();
  StartRoutine(ElapseFader(fadeIn, nullptr));
}

void SoundObject::Stop(float fadeOut) {
  if (isStopped) return;
  isStopped = true;
  StopAllRoutines();
  waitingToStart_ = false;
  startHeld_ = false;
  FadeOut(fadeOut);
  // A sound still in its start delay counts as paused, so it is stopped at once, without a fade.
  if (fadeOut > 0 && gameObject() && gameObject()->activeInHierarchy() && !isPaused) {
    StartRoutine(ElapseFader(fadeOut, [this] { StopSound(); }));
  } else {
    StopSound();
  }
}

void SoundObject::StopSound() {
  // Clearing both isPlaying and isPaused makes IsFinish true, so the next LateUpdate destroys the
  // object. Overrides must therefore still call this version.
  playingTime = 0;
  isPaused = false;
  isPlaying = false;
  pauseSources.clear();
  scheduledNextItem = false;
  waitingToStart_ = false;
}

void SoundObject::Pause(bool pause, const std::string& pauseSource, float fadeTime) {
  if (isStopped) return;
  if (pause) {
    if (waitingToStart_) {
      // Hold the pending start instead of cancelling it, so the sound still plays on resume.
      if (!startHeld_) {
        // A 2-second delay held after 0.5 seconds leaves 1.5 seconds for the resume.
        startRemaining_ = static_cast<float>(std::max(0.0, startDue_ - engine::Time::timeAsDouble()));
        startHeld_ = true;
        StopAllRoutines();
      }
      pauseSources.insert(pauseSource);
      return;
    }
    StopAllRoutines();
    FadeOut(fadeTime);
    pauseSources.insert(pauseSource);
    StartRoutine(ElapseFader(fadeTime, [this] {
      if (!isPaused) {
        isPaused = true;
        ApplyPause();
      }
    }));
    return;
  }
  // Sources form a set: one that pauses twice releases once, and the sound resumes only when the
  // last one lets go. Releasing an unknown source does nothing.
  if (pauseSources.erase(pauseSource) == 0 || !pauseSources.empty()) return;
  if (waitingToStart_) {
    if (startHeld_) {
      startHeld_ = false;
      StartWaiting(startRemaining_);
    }
    return;
  }
  StopAllRoutines();
  FadeIn(fadeTime);
  StartRoutine(ElapseFader(fadeTime, [this] {
    // A resume during the pause fade cancels that routine before it sets isPaused, and then the
    // back end needs no call.
    if (isPaused) {
      isPaused = false;
      ApplyPause();
    }
  }));
}

void SoundObject::DestroyAudioObject() {
  StopAllRoutines();
  if (engine::IsAlive(gameObject())) engine::Object::Destroy(gameObject());
}

// --- lifecycle -------------------------------------------------------------------------------------

void SoundObject::Awake() {
  if (registered_) return;
  registered_ = true;
  Registry().push_back(this);
}

void SoundObject::OnDisable() {
  // Disabling ends the sound for good: the scene object is destroyed, not kept for a later enable.
  Stop(0);
  DestroyAudioObject();
}

void SoundObject::OnDestroy() {
  Stop(0);
  Unregister();
}

void SoundObject::Update() {
  if (!isPlaying || isPaused) return;
  float main = 1;
  if (SoundsManager* manager = SoundsManager::InstanceIfExist()) main = manager->Volume();
  // Recomputed every frame so that manager, item and category volume changes reach sounds already
  // playing: manager 0.5, item 0.8 and category 0.25 give 0.1. The setter skips the hook when the
  // product is unchanged.
  float chain = main;
  if (subItem) {
    if (auto item = subItem->Item.lock()) {
      chain *= item->Volume;
      if (auto category = item->Category()) chain *= category->VolumeTotal();
    }
  }
  set_MasterVolume(chain);
  // Unscaled time, unlike the fades and the start delay, so these clocks run on at time scale 0.
  const float dt = engine::Time::unscaledDeltaTime();
  playingTime += dt;
  totalPlayingTime += dt;
  // StartStep resets playingTime but not totalPlayingTime, so the limit covers all plays of the
  // instance together.
  if (playingDuration > 0 && totalPlayingTime > playingDuration) DestroyAudioObject();
}

void SoundObject::LateUpdate() {
  auto item = subItem ? subItem->Item.lock() : nullptr;
  // With OverlapTime 8, the item is requested again once more than 8 seconds have played, while
  // this instance fades out. Afterwards isStopped blocks a second request, even though StopSound
  // clears scheduledNextItem.
  if (item && item->OverlapTime > 0 && !isStopped && playingTime > item->OverlapTime && !scheduledNextItem) {
    scheduledNextItem = true;
    if (isMusic) {
      SoundsManager::PlayMusic(item->Name);
    } else {
      SoundsManager::Play(item->Name);
    }
    Stop(subItem->FadeOut);
  }
  // Checked after the overlap step, so an instance stopped there without a fade is destroyed in
  // the same frame.
  if (IsFinish()) DestroyAudioObject();
  isDirty = false;
}
