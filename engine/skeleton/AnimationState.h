// Numbered animation tracks. Each track plays one entry and may hold a queue of entries that
// follow it; higher tracks are applied over lower ones. Start, end, complete and named-event
// callbacks go to the state and to the entry, once each and in the order they happen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/skeleton/Animation.h"

namespace engine {

class AnimationState;
class Skeleton;
class SkeletonData;

class TrackEntry {
 public:
  TrackEntry(Animation& animation, int trackIndex, bool loop);

  Animation& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name(); }
  int trackIndex() const { return trackIndex_; }

  bool loop = false;
  // Seconds on the previous entry's clock at which a queued entry starts.
  float delay = 0;
  // Time into the animation (scaled by timeScale), and the time of the last apply (-1 before).
  float time = 0;
  float lastTime = -1;
  // Where a non-looping entry stops and completes; the duration unless set.
  float endTime = 0;
  float timeScale = 1;
  // Crossfade from the entry this one replaced.
  float mixDuration = 0;
  float mixTime = 0;
  // Weight of this entry over the tracks below.
  float mix = 1;

  float Time() const { return time; }
  void set_Time(float t) { time = t; }
  float EndTime() const { return endTime; }
  void set_EndTime(float t) { endTime = t; }
  float LastTime() const { return lastTime; }
  void set_LastTime(float t) { lastTime = t; }
  float TrackTime() const { return time; }
  bool IsComplete() const { return !loop && time >= endTime; }

  ::engine::Event<AnimationState&, int> Start;
  ::engine::Event<AnimationState&, int> End;
  ::engine::Event<AnimationState&, int, int> Complete;  // loop count
  ::engine::Event<AnimationState&, int, const SkeletonEvent&> Event;

  const std::shared_ptr<TrackEntry>& next() const { return next_; }
  const std::shared_ptr<TrackEntry>& previous() const { return previous_; }

 private:
  friend class AnimationState;
  Animation* animation_;
  std::shared_ptr<const SkeletonData> data_;  // owns animation_: a kept entry never dangles
  int trackIndex_;
  bool started_ = false;
  bool ended_ = false;
  std::shared_ptr<TrackEntry> next_;
  std::shared_ptr<TrackEntry> previous_;  // the entry being faded out
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *data_; }

  float timeScale = 1;
  // Crossfade for changes with no duration set by SetMix.
  float defaultMix = 0;
  void SetMix(std::string_view from, std::string_view to, float duration);
  float GetMix(const Animation& from, const Animation& to) const;

  // Replaces the track's entry (the old one ends, its queue is dropped). Unknown animation:
  // logged, null.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, Animation& animation, bool loop);
  // Queues after the track's last entry. A delay <= 0 counts from that entry's end (so 0 starts
  // right as it completes), a positive delay from its start. An empty track starts it after
  // `delay` seconds.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                           float delay);
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, Animation& animation, bool loop, float delay);
  void ClearTrack(int trackIndex);
  void ClearTracks();
  // The playing entry of a track, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances the clocks, starts queued entries, ends finished ones.
  void Update(float delta);
  // Poses the skeleton from every track and delivers the events and completions since the
  // last apply.
  void Apply(Skeleton& skeleton);

  ::engine::Event<AnimationState&, int> Start;
  ::engine::Event<AnimationState&, int> End;
  ::engine::Event<AnimationState&, int, int> Complete;
  ::engine::Event<AnimationState&, int, const SkeletonEvent&> Event;

 private:
  struct MixKey {
    const Animation* from;
    const Animation* to;
    float duration;
  };
  struct Track {
    std::shared_ptr<TrackEntry> current;
    // An entry queued on an empty track waits here until its delay has run out.
    std::shared_ptr<TrackEntry> pending;
    float pendingClock = 0;
  };
  void SetCurrent(int index, std::shared_ptr<TrackEntry> entry);
  void FireStart(const std::shared_ptr<TrackEntry>& entry);
  void FireEnd(const std::shared_ptr<TrackEntry>& entry);
  Track* GetTrack(int index);
  bool IsCurrent(int index, const TrackEntry* entry) const;
  // Events and completions of one entry between its last and current time, in time order.
  void Deliver(int index, const std::shared_ptr<TrackEntry>& entry);
  std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, Animation& animation, bool loop,
                                        const TrackEntry* previous) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<MixKey> mixes_;
};

}  // namespace engine
