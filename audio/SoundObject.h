// One playing sound instance: playback parameters with change tracking, the start delay, fades,
// pause sources, stop, overlap chaining and the instance's lifetime. Back ends override the hooks.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundItem.h"
#include "audio/SoundTypes.h"
#include "engine/core/Component.h"

class SoundObject : public engine::Behaviour {
 public:
  SoundObject() = default;
  ~SoundObject() override;

  // Every live instance on a scene object, in registration order.
  static const std::vector<SoundObject*>& LiveInstances();

  bool mute = false;
  bool loop = false;
  int priority = 128;
  float volume = 1;
  float pitch = 1;
  float pan = 0;
  float spatialBlend = 0;
  float spread = 0;
  float minDistance = 1;
  float maxDistance = 500;
  std::shared_ptr<SoundSubItem> subItem;
  bool isDirty = false;
  float masterVolume = 1;
  float startPlayingTime = 0;
  bool isPaused = false;
  bool isPlaying = true;  // until the back end first reports its state
  bool isStopped = false;
  float playingTime = 0;
  bool scheduledNextItem = false;
  float totalPlayingTime = 0;
  float playingDuration = 0;
  std::set<std::string> pauseSources;
  SoundFader fader;
  bool isMusic = false;

  // --- properties ---
  bool Mute() const { return mute; }
  void set_Mute(bool v);
  bool Loop() const { return loop; }
  void set_Loop(bool v);
  float Volume() const { return volume; }
  void set_Volume(float v);
  float MasterVolume() const { return masterVolume; }
  void set_MasterVolume(float v);
  float Pitch() const { return pitch; }
  void set_Pitch(float v);
  float Pan() const { return pan; }
  void set_Pan(float v);
  float Spread() const { return spread; }
  void set_Spread(float v);
  float SpatialBlend() const { return spatialBlend; }
  void set_SpatialBlend(float v);
  float MinDistance() const { return minDistance; }
  void set_MinDistance(float v);
  float MaxDistance() const { return maxDistance; }
  void set_MaxDistance(float v);
  int Priority() const { return priority; }
  void set_Priority(int v) { priority = v; }
  float TotalVolume() const { return volume * masterVolume * fader.Fade(); }
  std::string SoundID() const;
  const std::shared_ptr<SoundSubItem>& SubItem() const { return subItem; }
  void set_SubItem(std::shared_ptr<SoundSubItem> value);
  bool IsPaused() const { return isPaused; }
  void set_IsPaused(bool v);
  float PlayingDuration() const { return playingDuration; }
  void set_PlayingDuration(float v) { playingDuration = v; }
  bool IsMusic() const { return isMusic; }
  void set_IsMusic(bool v) { isMusic = v; }
  float StartPlayingTime() const { return startPlayingTime; }
  bool IsDirty() const { return isDirty; }
  bool IsPlaying() const { return isPlaying; }
  float PlayingTime() const { return playingTime; }
  // Still waiting out its start delay (counts as paused meanwhile).
  bool IsWaitingToStart() const { return waitingToStart_; }

  // --- hooks of the back ends ---
  virtual void ApplySubItem() {}
  virtual void ApplyPause() {}
  virtual void ApplyMuteChange() {}
  virtual void ApplyLoopChange() {}
  virtual void ApplyPriorityChange() {}
  virtual void ApplyVolumeChange() {}
  virtual void ApplyPitchChange() {}
  virtual void ApplyPanChange() {}
  virtual void ApplySpatialBlendChange() {}
  virtual void ApplySpreadChange() {}
  virtual void ApplyMinDistanceChange() {}
  virtual void ApplyMaxDistanceChange() {}

  // Starts after `delay` seconds of scaled time, fading in over `fadeIn`.
  virtual void Play(float delay, float fadeIn);
  virtual void OnPlay() {}
  // Stops with a fade-out; an instance stops only once.
  virtual void Stop(float fadeOut);
  // Ends playback at once.
  virtual void StopSound();
  virtual void ApplySettings(const SoundObject& source) { CopyParameters(source, *this); }
  // Cancels pending routines and gives the scene object back.
  virtual void DestroyAudioObject();
  // Neither playing nor paused.
  virtual bool IsFinish() const { return !isPlaying && !isPaused; }

  void Pause(bool pause, const std::string& pauseSource, float fadeTime);
  void FadeIn(float fadeTime) { fader.FadeIn(fadeTime); }
  void FadeOut(float fadeTime) { fader.FadeOut(fadeTime); }
  bool DoesBelongToCategory(const std::string& categoryName) const;
  static void CopyParameters(const SoundObject& source, SoundObject& target);

  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

 protected:
  engine::Routine ElapseFader(float time, std::function<void()> action);
  engine::Routine WaitForSeconds(float delay, std::function<void()> action);

 private:
  void StartStep(float fadeIn);
  void StartWaiting(float delay);
  void Unregister();

  bool registered_ = false;
  bool waitingToStart_ = false;
  bool startHeld_ = false;    // a pause arrived during the start delay
  double startDue_ = 0;       // scaled time at which the pending start runs
  float startRemaining_ = 0;  // what was left of the delay when it was held
  float pendingFadeIn_ = 0;
};
