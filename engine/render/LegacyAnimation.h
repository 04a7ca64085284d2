// Legacy clip animation: clips of keyframed curves over the local position, rotation (Euler
// degrees), scale and colour of an object or of objects under it, played by name with a speed and
// a wrap mode per state. The component samples its playing states in its Update.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"

namespace engine {

// Once stops at the end (the last pose stays, time goes back to 0); ClampForever holds the last
// pose and keeps playing; Default takes the clip's (or, for a clip, Once).
enum class AnimationWrapMode { Default, Once, Loop, PingPong, ClampForever };

enum class AnimationProperty {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,  // local Euler angles in degrees
  ScaleX,
  ScaleY,
  ScaleZ,
  // The colour of the object's toolkit sprite or text, else its sprite renderer, else its
  // renderer's own material ("_Color").
  ColorR,
  ColorG,
  ColorB,
  ColorA,
};

struct AnimationTrack {
  std::string path;  // "" for the animated object itself, else "child/grandchild"
  AnimationProperty property = AnimationProperty::PositionX;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  static std::shared_ptr<AnimationClip> Create(std::string name) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    return c;
  }
  std::string name;
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;
  float frameRate = 60;
  std::vector<AnimationTrack> tracks;
  // Replaces the track for (path, property), or adds it.
  void SetCurve(const std::string& path, AnimationProperty property, AnimationCurve curve);
  void ClearCurves() { tracks.clear(); }
  // The last key's time over every track.
  float length() const;
};

class LegacyAnimation;

class LegacyAnimationState {
 public:
  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  float time = 0;
  float speed = 1;
  bool enabled = false;  // playing
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;
  float length() const { return clip_ ? clip_->length() : 0.0f; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void set_normalizedTime(float t) { time = t * length(); }

 private:
  friend class LegacyAnimation;
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
};

class LegacyAnimation : public Behaviour {
 public:
  // The clip Play() without a name plays; AddClip'ed under its own name when set.
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  void set_clip(std::shared_ptr<AnimationClip> c);
  bool playAutomatically = true;
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;  // for states whose clip says Default

  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  LegacyAnimationState* GetState(const std::string& name);
  LegacyAnimationState* operator[](const std::string& name) { return GetState(name); }
  // Every state, in the order the clips were added.
  std::vector<LegacyAnimationState*> states();

  // Plays the state and stops the others; a state already playing keeps its time. False when
  // there is no such clip.
  bool Play();
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  // Time back to 0 (playing states keep playing).
  void Rewind();
  void Rewind(const std::string& name);
  // Applies the enabled states at their current times now.
  void Sample();
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;

  void Start() override;
  void Update() override;

 private:
  AnimationWrapMode WrapOf(const LegacyAnimationState& s) const;
  static float WrapTime(float t, float length, AnimationWrapMode mode);
  void Apply(const LegacyAnimationState& s, float t);

  std::shared_ptr<AnimationClip> clip_;
  std::vector<std::unique_ptr<LegacyAnimationState>> states_;
};

}  // namespace engine
