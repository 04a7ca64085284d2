/*
 * Plays animations on numbered tracks, crossfades between them and reports what was played. Update
 * moves the clocks and swaps queued entries in; Apply then poses the skeleton track by track and
 * has Deliver report the stretch between lastTime and time, so the two are meant to run in turn. A
 * new entry takes over through SetCurrent, which fires End for the old one before Start. Listeners
 * may change tracks from inside a callback, so code that goes on after one holds its entries by
 * shared_ptr and asks IsCurrent again.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
constexpr int kMaxTracks = 64;                 // far above the tracks the game uses; guards bad indexes
constexpr long long kMaxLoopsPerApply = 1000;  // a huge time jump must not stall the frame
}  // namespace

TrackEntry::TrackEntry(Animation& animation, int trackIndex, bool loop_)
    : loop(loop_), endTime(animation.duration()), animation_(&animation), trackIndex_(trackIndex) {}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
  const Animation* a = data_->FindAnimation(from);
  const Animation* b = data_->FindAnimation(to);
  if (!a || !b) {
    Log::Error("AnimationState: mix between unknown animations ", from, " and ", to);
    return;
  }
  // The pair is ordered, so a mix from A to B says nothing about B to A. A stored 0 still counts
  // as set and wins over defaultMix.
  for (MixKey& m : mixes_) {
    if (m.from == a && m.to == b) {
      m.duration = duration;
      return;
    }
  }
  mixes_.push_back({a, b, duration});
}

float AnimationState::GetMix(const Animation& from, const Animation& to) const {
  for (const MixKey& m : mixes_)
    if (m.from == &from && m.to == &to) return m.duration;
  return defaultMix;
}

AnimationState::Track* AnimationState::GetTrack(int index) {
  if (index < 0 || index >= kMaxTracks) {
    Log::Error("AnimationState: track index out of range: ", index);
    return nullptr;
  }
  // Grows on demand: index 5 on an empty state makes six tracks. Growing may move the tracks, so a
  // returned pointer must not be used after listeners have run.
  if (index >= static_cast<int>(tracks_.size())) tracks_.resize(index + 1);
  return &tracks_[index];
}

bool AnimationState::IsCurrent(int index, const TrackEntry* entry) const {
  return index < static_cast<int>(tracks_.size()) && tracks_[index].current.get() == entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[trackIndex].current;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int trackIndex, Animation& animation, bool loop,
                                                      const TrackEntry* previous) const {
  auto entry = std::make_shared<TrackEntry>(animation, trackIndex, loop);
  entry->data_ = data_;
  if (previous) entry->mixDuration = GetMix(previous->animation(), animation);
  return entry;
}

void AnimationState::FireStart(const std::shared_ptr<TrackEntry>& entry) {
  if (entry->started_) return;
  // Set before the callbacks, so a nested call cannot fire Start twice.
  entry->started_ = true;
  auto keep = entry;
  keep->Start.Invoke(*this, keep->trackIndex_);
  Start.Invoke(*this, keep->trackIndex_);
}

void AnimationState::FireEnd(const std::shared_ptr<TrackEntry>& entry) {
  // An entry whose Start has not fired gets no End either, and a second call does nothing.
  if (!entry->started_ || entry->ended_) return;
  entry->ended_ = true;
  auto keep = entry;
  keep->End.Invoke(*this, keep->trackIndex_);
  End.Invoke(*this, keep->trackIndex_);
}

void AnimationState::SetCurrent(int index, std::shared_ptr<TrackEntry> entry) {
  Track* track = GetTrack(index);
  if (!track) return;
  std::shared_ptr<TrackEntry> old = track->current;
  if (old) {
    // entry is held by value, so it survives this reset when it was itself old's next. Entries
    // queued behind it hang on its own next_ and stay.
    old->next_.reset();  // its queue goes with it
    // Keep fading the old pose out under the new one.
    if (entry->mixDuration > 0) {
      entry->previous_ = old;
      // Keeps the blend to two entries; without this, quick changes would build an ever longer
      // chain of fading ones.
      old->previous_.reset();
    }
  }
  track->current = entry;
  // Fired after the swap, so a listener asking GetCurrent already sees the new entry.
  if (old) FireEnd(old);
  // A listener of the end may already have replaced the new entry.
  if (IsCurrent(index, entry.get())) FireStart(entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop) {
  Animation* animation = data_->FindAnimation(animationName);
  if (!animation) {
    Log::Error("AnimationState: animation not found: ", animationName);
    return nullptr;
  }
  return SetAnimation(trackIndex, *animation, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, Animation& animation, bool loop) {
  Track* track = GetTrack(trackIndex);
  if (!track) return nullptr;
  track->pending.reset();
  auto entry = MakeEntry(trackIndex, animation, loop, track->current.get());
  SetCurrent(trackIndex, entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop, float delay) {
  Animation* animation = data_->FindAnimation(animationName);
  if (!animation) {
    Log::Error("AnimationState: animation not found: ", animationName);
    return nullptr;
  }
  return AddAnimation(trackIndex, *animation, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, Animation& animation, bool loop,
                                                         float delay) {
  Track* track = GetTrack(trackIndex);
  if (!track) return nullptr;
  TrackEntry* last = track->current ? track->current.get() : track->pending.get();
  while (last && last->next_) last = last->next_.get();
  auto entry = MakeEntry(trackIndex, animation, loop, last);
  if (last) {
    // The start is moved forward by the length of the crossfade: endTime 2, mixDuration 0.25 and
    // delay 0 give 1.75, so at normal speed the fade is over as the last entry reaches its end.
    if (delay <= 0) delay += last->endTime - entry->mixDuration;
    entry->delay = delay;
    last->next_ = entry;
  } else {
    entry->delay = delay;
    if (delay <= 0) {
      SetCurrent(trackIndex, entry);
    } else {
      track->pending = entry;
      track->pendingClock = 0;
    }
  }
  return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
  Track& track = tracks_[trackIndex];
  track.pending.reset();
  // Taken off the track before End fires, so a listener sees an empty track and may start
  // something new on it.
  std::shared_ptr<TrackEntry> current = std::move(track.current);
  track.current.reset();
  if (!current) return;
  current->next_.reset();
  current->previous_.reset();
  FireEnd(current);
}

void AnimationState::ClearTracks() {
  const size_t count = tracks_.size();
  for (size_t i = 0; i < count; ++i) ClearTrack(static_cast<int>(i));
  tracks_.clear();
}

void AnimationState::Update(float delta) {
  delta *= timeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    const int index = static_cast<int>(i);
    if (!tracks_[i].current) {
      if (!tracks_[i].pending) continue;
      tracks_[i].pendingClock += delta;
      if (tracks_[i].pendingClock < tracks_[i].pending->delay) continue;
      std::shared_ptr<TrackEntry> entry = std::move(tracks_[i].pending);
      tracks_[i].pending.reset();
      // Time waited beyond the delay is played: delay 0.5 with the clock at 0.6 starts the entry
      // 0.1 seconds in, times its timeScale.
      entry->time = (tracks_[i].pendingClock - entry->delay) * entry->timeScale;
      SetCurrent(index, entry);
      continue;
    }
    std::shared_ptr<TrackEntry> current = tracks_[i].current;
    current->time += delta * current->timeScale;
    if (const auto& previous = current->previous_) {
      previous->time += delta * previous->timeScale;
      // The fade ignores the entry's own timeScale, so a slowed entry still fades in over
      // mixDuration.
      current->mixTime += delta;
    }
    if (std::shared_ptr<TrackEntry> next = current->next_) {
      if (current->time < next->delay) continue;
      // Report what the outgoing entry played up to now before the next one takes over.
      Deliver(index, current);
      // A listener may have replaced the entry or changed its queue; then the next found above is
      // no longer due.
      if (!IsCurrent(index, current.get()) || current->next_ != next) continue;
      current->lastTime = current->time;
      // Turns the excess back into seconds before the next entry's scale is applied: time 2.5,
      // delay 2 and timeScale 2 leave 0.25 seconds.
      const float overshoot =
          current->timeScale != 0 ? (current->time - next->delay) / current->timeScale : 0.0f;
      next->time = overshoot * next->timeScale;
      SetCurrent(index, next);
    } else if (!current->loop && current->lastTime >= current->endTime) {
      // lastTime moves on in Apply, so the end pose and Complete go out before the track is
      // cleared, even when one Update jumps past the end.
      ClearTrack(index);
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> current = tracks_[i].current;
    if (!current) continue;
    float time = current->time;
    if (!current->loop && time > current->endTime) time = current->endTime;
    float alpha = current->mix;
    if (std::shared_ptr<TrackEntry> previous = current->previous_) {
      float previousTime = previous->time;
      if (!previous->loop && previousTime > previous->endTime) previousTime = previous->endTime;
      previous->animation().Apply(skeleton, previousTime, previous->loop, previous->mix);
      // The old pose goes down first and the new one blends over it: mixTime 0.1 of mixDuration
      // 0.4 gives a quarter of the weight.
      float fade = current->mixDuration > 0 ? current->mixTime / current->mixDuration : 1.0f;
      if (fade >= 1) {
        fade = 1;
        current->previous_.reset();
      }
      alpha *= fade;
    }
    current->animation().Apply(skeleton, time, current->loop, alpha);
    Deliver(static_cast<int>(i), current);
    // Set after delivery, since Deliver reads the old value. time is read afresh, so if a listener
    // moves it, the next stretch starts there.
    current->lastTime = current->time;
  }
}

void AnimationState::Deliver(int index, const std::shared_ptr<TrackEntry>& entry) {
  const float last = entry->lastTime;
  const float time = entry->time;
  if (time <= last) return;  // nothing played, or the owner moved the clock back
  const float duration = entry->animation().duration();
  std::vector<const SkeletonEvent*> events;
  // Fires in order; stops as soon as a listener takes the entry off its track.
  auto fireEvents = [&](float from, float to) {
    events.clear();
    entry->animation().CollectEvents(from, to, events);
    for (const SkeletonEvent* e : events) {
      entry->Event.Invoke(*this, index, *e);
      if (!IsCurrent(index, entry.get())) return false;
      Event.Invoke(*this, index, *e);
      if (!IsCurrent(index, entry.get())) return false;
    }
    return true;
  };
  auto fireComplete = [&](int loopCount) {
    entry->Complete.Invoke(*this, index, loopCount);
    if (!IsCurrent(index, entry.get())) return false;
    Complete.Invoke(*this, index, loopCount);
    return IsCurrent(index, entry.get());
  };

  // With duration 1, last 0.75 and time 2.5 this reports the events up to 1, Complete 1, the whole
  // second pass, Complete 2, then the events up to 0.5.
  if (entry->loop && duration > 0) {
    long long fromCycle = last < 0 ? 0 : static_cast<long long>(std::floor(last / duration));
    const long long toCycle = static_cast<long long>(std::floor(time / duration));
    bool fromStart = last < 0;
    // The latest passes are kept and the first of them is played whole; loop counts stay true
    // because they come from cycle.
    if (toCycle - fromCycle > kMaxLoopsPerApply) {
      fromCycle = toCycle - kMaxLoopsPerApply;
      fromStart = true;
    }
    for (long long cycle = fromCycle; cycle <= toCycle; ++cycle) {
      const float base = static_cast<float>(cycle) * duration;
      // Events are reported for from < t <= to; -1 takes in an event at the very start.
      float from = -1;
      if (cycle == fromCycle && !fromStart) from = Mathf::Clamp(last - base, 0.0f, duration);
      const float to = cycle == toCycle ? Mathf::Clamp(time - base, 0.0f, duration) : duration;
      if (!fireEvents(from, to)) return;
      if (cycle < toCycle && !fireComplete(static_cast<int>(cycle + 1))) return;
    }
    return;
  }
  // Also reached by a looping entry of zero duration. The end is crossed once: with end 1, last
  // 0.9 and time 1.2 it completes, and the next call starts from 1.2.
  const float end = entry->endTime;
  const float to = std::min(time, end);
  if (to > last && !fireEvents(last, to)) return;
  if (last < end && time >= end) fireComplete(1);
}

}  // namespace engine
