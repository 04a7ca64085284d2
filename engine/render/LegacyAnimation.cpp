/*
 * Plays keyframed clips by writing curve values straight into transforms and colours. Each named
 * state pairs a clip with its own time, speed and enabled flag, and a state plays exactly while
 * that flag is set. Play flips the flags, Update advances the clocks, and both Update and Sample
 * turn a clock into a clip time through WrapOf and WrapTime before Apply writes the pose. Enabled
 * states are applied in the order they were added, so where two drive the same property the later
 * one wins.
 */
#include "engine/render/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlTextMesh.h"

namespace engine {

// Keeps at most one track per path and property among those set through here, so setting the same
// pair again swaps the curve in place and the track order stays.
void AnimationClip::SetCurve(const std::string& path, AnimationProperty property, AnimationCurve curve) {
  for (AnimationTrack& t : tracks)
    if (t.path == path && t.property == property) {
      t.curve = std::move(curve);
      return;
    }
  tracks.push_back({path, property, std::move(curve)});
}

// The longest track decides: curves ending at 0.5 and 2 give 2. Empty curves are skipped because
// they have no last key to read, and a clip without keys has length 0.
float AnimationClip::length() const {
  float len = 0;
  for (const AnimationTrack& t : tracks)
    if (t.curve.length() > 0) len = std::max(len, t.curve.keys().back().time);
  return len;
}

// A named clip gets a state at once, but a state that already has this name is left as it is. A
// nameless clip is registered only when Play() first needs it.
void LegacyAnimation::set_clip(std::shared_ptr<AnimationClip> c) {
  clip_ = std::move(c);
  if (clip_ && !clip_->name.empty() && !GetState(clip_->name)) AddClip(clip_, clip_->name);
}

// Adding under a name already in use swaps the clip and keeps the state's time, speed and enabled
// flag.
void LegacyAnimation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
  if (!clip) {
    Log::Error("LegacyAnimation: no clip to add as '", name, "'");
    return;
  }
  LegacyAnimationState* s = GetState(name);
  if (!s) {
    // States live behind unique_ptr so that pointers handed out by GetState and states() survive
    // growth of the vector.
    states_.push_back(std::make_unique<LegacyAnimationState>());
    s = states_.back().get();
    s->name_ = name;
  }
  s->clip_ = std::move(clip);
}

// Destroys the state, so pointers to it obtained earlier dangle afterwards. The default clip is
// not cleared.
void LegacyAnimation::RemoveClip(const std::string& name) {
  std::erase_if(states_, [&](const auto& s) { return s->name_ == name; });
}

LegacyAnimationState* LegacyAnimation::GetState(const std::string& name) {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

std::vector<LegacyAnimationState*> LegacyAnimation::states() {
  std::vector<LegacyAnimationState*> out;
  for (auto& s : states_) out.push_back(s.get());
  return out;
}

bool LegacyAnimation::Play() {
  if (!clip_) return false;
  if (clip_->name.empty() && !GetState("")) AddClip(clip_, "");
  return Play(clip_->name);
}

bool LegacyAnimation::Play(const std::string& name) {
  LegacyAnimationState* target = GetState(name);
  if (!target) {
    Log::Warning("LegacyAnimation '", gameObject()->name(), "': no clip named '", name, "' to play");
    return false;
  }
  // The other states are only disabled; they keep their time and would resume from it, unlike
  // after Stop, which also resets it.
  for (auto& s : states_)
    if (s.get() != target) s->enabled = false;
  target->enabled = true;
  return true;
}

void LegacyAnimation::Stop() {
  for (auto& s : states_) {
    s->enabled = false;
    s->time = 0;
  }
}

void LegacyAnimation::Stop(const std::string& name) {
  if (LegacyAnimationState* s = GetState(name)) {
    s->enabled = false;
    s->time = 0;
  }
}

void LegacyAnimation::Rewind() {
  for (auto& s : states_) s->time = 0;
}

void LegacyAnimation::Rewind(const std::string& name) {
  if (LegacyAnimationState* s = GetState(name)) s->time = 0;
}

bool LegacyAnimation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool LegacyAnimation::IsPlaying(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const auto& s) { return s->enabled && s->name_ == name; });
}

// The most specific setting wins: state, then clip, then component. Default at all three levels
// means Once, so callers never get Default back.
AnimationWrapMode LegacyAnimation::WrapOf(const LegacyAnimationState& s) const {
  if (s.wrapMode != AnimationWrapMode::Default) return s.wrapMode;
  if (s.clip_ && s.clip_->wrapMode != AnimationWrapMode::Default) return s.clip_->wrapMode;
  return wrapMode != AnimationWrapMode::Default ? wrapMode : AnimationWrapMode::Once;
}

// Maps a free-running time into 0..length. An empty clip returns 0 first, because fmod by zero
// would give NaN.
float LegacyAnimation::WrapTime(float t, float length, AnimationWrapMode mode) {
  if (length <= 0) return 0;
  switch (mode) {
    case AnimationWrapMode::Loop: {
      // fmod keeps the sign of t, so backward play needs the shift: with length 2, t = -0.5
      // becomes 1.5.
      const float r = std::fmod(t, length);
      return r < 0 ? r + length : r;
    }
    case AnimationWrapMode::PingPong: {
      // One period runs there and back, twice the length: with length 2, t = 3 lies on the way
      // back and gives 4 - 3 = 1.
      float r = std::fmod(t, 2 * length);
      if (r < 0) r += 2 * length;
      return r <= length ? r : 2 * length - r;
    }
    // Once and ClampForever both hold the nearest end here; stopping a Once state is left to
    // Update.
    default:
      return std::clamp(t, 0.0f, length);
  }
}

// Poses without advancing time or ending any state, even a Once state past its end.
void LegacyAnimation::Sample() {
  for (auto& s : states_)
    if (s->enabled) Apply(*s, WrapTime(s->time, s->length(), WrapOf(*s)));
}

void LegacyAnimation::Start() {
  if (playAutomatically && clip_) Play();
}

void LegacyAnimation::Update() {
  const float dt = Time::deltaTime();
  for (auto& sp : states_) {
    LegacyAnimationState& s = *sp;
    if (!s.enabled) continue;
    // The stored time is not wrapped, so a looping state's time keeps growing; only the value
    // passed to Apply is folded.
    s.time += dt * s.speed;
    const float len = s.length();
    const AnimationWrapMode mode = WrapOf(s);
    if (mode == AnimationWrapMode::Once && (s.time >= len || s.time < 0)) {
      // The end pose stays; the state stops and starts over next time.
      Apply(s, s.time < 0 ? 0.0f : len);
      s.enabled = false;
      s.time = 0;
      continue;
    }
    Apply(s, WrapTime(s.time, len, mode));
  }
}

namespace {

// Changes one channel (0 to 2 for r, g, b, otherwise a) of the current colour, so separate tracks
// for the channels of one object add up instead of erasing each other. The first component found
// takes the change; with none, nothing happens.
void SetColorChannel(GameObject* go, int channel, float value) {
  auto change = [&](Color c) {
    (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = value;
    return c;
  };
  if (auto* sprite = go->GetComponent<vorlBaseSprite>()) return sprite->set_color(change(sprite->color()));
  if (auto* text = go->GetComponent<vorlTextMesh>()) return text->set_color(change(text->color()));
  if (auto* sr = go->GetComponent<SpriteRenderer>()) return sr->set_color(change(sr->color()));
  if (auto* r = go->GetComponent<Renderer>()) {
    const auto& m = r->material();
    m->set_color(change(m->color()));
  }
}

}  // namespace

void LegacyAnimation::Apply(const LegacyAnimationState& s, float t) {
  if (!s.clip_) return;
  for (const AnimationTrack& track : s.clip_->tracks) {
    // The path is looked up on every call, so children added or renamed later are picked up, and a
    // track whose target is absent is skipped.
    Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
    if (!target || track.curve.length() == 0) continue;
    const float v = track.curve.Evaluate(t);
    // The range tests and subtractions below depend on the order of AnimationProperty: x, y, z
    // runs for position, rotation and scale, then the colour channels. RotationY, for example,
    // gives axis index 1.
    const int p = static_cast<int>(track.property);
    if (p <= static_cast<int>(AnimationProperty::PositionZ)) {
      Vector3 pos = target->localPosition();
      pos[p] = v;
      target->set_localPosition(pos);
    } else if (p <= static_cast<int>(AnimationProperty::RotationZ)) {
      Vector3 e = target->localEulerAngles();
      e[p - static_cast<int>(AnimationProperty::RotationX)] = v;
      target->set_localEulerAngles(e);
    } else if (p <= static_cast<int>(AnimationProperty::ScaleZ)) {
      Vector3 sc = target->localScale();
      sc[p - static_cast<int>(AnimationProperty::ScaleX)] = v;
      target->set_localScale(sc);
    } else {
      SetColorChannel(target->gameObject(), p - static_cast<int>(AnimationProperty::ColorR), v);
    }
  }
}

}  // namespace engine
