// Enumerations of the sound configuration (their values are stored in the authored data), the pitch
// helper and the per-instance fade state.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

enum class SoundClipType { Unknown = 0, Clip = 1, StreamingClip = 2, Native = 3 };
enum class SoundLoopMode { DoNotLoop = 0, LoopSubitem = 1, LoopSequence = 2 };
enum class SoundPickSubItemMode { Disabled = 0, Random = 1, RandomNotSameTwice = 2, Sequence = 3 };

const char* SoundClipTypeName(SoundClipType type);

class SoundUtility {
 public:
  // A semitone offset as a playback-rate factor.
  static float TransformPitch(float pitchSemiTones) { return std::pow(2.0f, pitchSemiTones / 12.0f); }
};

class SoundFader {
 public:
  float fadeDuration = 0;
  float initialValue = 1;
  float targetValue = 1;
  float Elapsed = 0;

  bool IsFading() const { return Elapsed < fadeDuration; }
  float Fade() const {
    if (fadeDuration <= 0) return engine::Mathf::Clamp01(targetValue);
    float t = engine::Mathf::Clamp01(Elapsed / fadeDuration);
    return engine::Mathf::Clamp01(initialValue + (targetValue - initialValue) * t);
  }
  void FadeIn(float time) { Start(IsFading() ? Fade() : 0.0f, 1.0f, time); }
  void FadeOut(float time) { Start(IsFading() ? Fade() : 1.0f, 0.0f, time); }
  void Reset() {
    fadeDuration = 0;
    initialValue = 1;
    targetValue = 1;
    Elapsed = 0;
  }

 private:
  void Start(float from, float to, float time) {
    fadeDuration = time;
    initialValue = from;
    targetValue = to;
    Elapsed = 0;
  }
};
