/*
 * Resolves a fighter's animations by name or by kind through the skeleton it is given, and can
 * start one on track 0. Requests pass through AnimationByType or AnimationByName to Cached, which
 * falls back to Find in the skeleton's data and keeps what it finds. The kept pointers belong to
 * that data, so they are dropped when the skeleton or its data changes. A missing skeleton, data
 * or animation comes out as null or false, which callers have to test.
 */
#include "combat/fighter/CharacterAnimationCache.h"

#include <array>

#include "engine/core/Random.h"

namespace {
// Every name the fighters look up; any other name has no animation here.
constexpr std::array<std::string_view, 23> kKnownNames = {
    CharacterAnimationCache::WIN_ANIMATION_NAME,
    CharacterAnimationCache::FACE_HIT_ANIMATION_NAME,
    CharacterAnimationCache::SHOCK_IDLE_ANIMATION_NAME,
    CharacterAnimationCache::AIM_ANIMATION_NAME,
    CharacterAnimationCache::SPAWN_ANIMATION_NAME,
    CharacterAnimationCache::FACE_SCREAM_ANIMATION_NAME,
    CharacterAnimationCache::DEATH_FIRE_ANIMATION_NAME,
    CharacterAnimationCache::FACE_KO_ANIMATION_NAME,
    CharacterAnimationCache::SCARE_ANIMATION_NAME,
    CharacterAnimationCache::FIRE_ANIMATION_NAME,
    CharacterAnimationCache::STAND_UP_ANIMATION_NAME,
    CharacterAnimationCache::DEFAULT_ANIMATION_NAME,
    CharacterAnimationCache::ANGER_ANIMATION_NAME,
    CharacterAnimationCache::SHOCK_ANIMATION_NAME,
    CharacterAnimationCache::TAUNT_ANIMATION_NAME,
    CharacterAnimationCache::IDLE_ANIMATION_NAME,
    CharacterAnimationCache::DEATH_SHOCK_ANIMATION_NAME,
    CharacterAnimationCache::LOSE_ANIMATION_NAME,
    CharacterAnimationCache::FINISH_HIM_ANIMATION_NAME,
    CharacterAnimationCache::BOW_DRAW_ANIMATION_NAME,
    CharacterAnimationCache::BOW_SHOT_ANIMATION_NAME,
    CharacterAnimationCache::GRENADE_DRAW_ANIMATION_NAME,
    CharacterAnimationCache::GRENADE_SHOT_ANIMATION_NAME,
};
}  // namespace

CharacterAnimationCache::CharacterAnimationCache(engine::SkeletonAnimation* skeleton)
    : skeletonAnimation(skeleton) {}

// The same skeleton keeps the kept animations. Another one clears them along with the remembered
// data, as the old pointers belong to the previous skeleton's data.
void CharacterAnimationCache::set_SkeletonAnimation(engine::SkeletonAnimation* skeleton) {
  if (skeleton == skeletonAnimation.get()) return;
  skeletonAnimation = skeleton;
  cache_.clear();
  cachedData_.reset();
}

engine::AnimationState* CharacterAnimationCache::AnimationState() const {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
  return skeleton ? skeleton->state() : nullptr;
}

engine::Skeleton* CharacterAnimationCache::AnimationSkeleton() const {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
  return skeleton ? skeleton->skeleton() : nullptr;
}

engine::Animation* CharacterAnimationCache::Find(std::string_view name) const {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
  if (!skeleton || !skeleton->skeletonDataAsset()) return nullptr;
  return skeleton->skeletonDataAsset()->FindAnimation(name);
}

// Checks the data on each call, so a skeleton that swaps its data in place is noticed without
// set_SkeletonAnimation.
engine::Animation* CharacterAnimationCache::Cached(std::string_view name) {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
  const auto& data = skeleton ? skeleton->skeletonDataAsset() : nullptr;
  // Animations belong to the skeleton's data: other data means other animations.
  if (data != cachedData_) {
    cache_.clear();
    cachedData_ = data;
  }
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  engine::Animation* found = Find(name);
  // Only hits are stored: a name the data lacks gives null and is searched again next time.
  if (found) cache_.emplace(std::string(name), found);
  return found;
}

// Reads the name at call time, so a renamed idle takes effect on the next request with no
// clearing; the old idle stays in the map under its own name.
engine::Animation* CharacterAnimationCache::IdleAnimation() { return Cached(idleAnimationName); }

engine::Animation* CharacterAnimationCache::CurrentAnimation() const {
  engine::AnimationState* state = AnimationState();
  if (!state) return nullptr;
  auto entry = state->GetCurrent(0);
  return entry ? &entry->animation() : nullptr;
}

engine::Animation* CharacterAnimationCache::AnimationByType(CharacterAnimationType type) {
  switch (type) {
    case CharacterAnimationType::Idle:
      return IdleAnimation();
    case CharacterAnimationType::Spawn:
      return Cached(SPAWN_ANIMATION_NAME);
    case CharacterAnimationType::EmoteScare:
      return Cached(SCARE_ANIMATION_NAME);
    case CharacterAnimationType::EmoteTaunt:
      return Cached(TAUNT_ANIMATION_NAME);
    case CharacterAnimationType::EmoteAnger:
      return Cached(ANGER_ANIMATION_NAME);
    case CharacterAnimationType::Win:
      return Cached(WIN_ANIMATION_NAME);
    case CharacterAnimationType::Lose:
      return Cached(LOSE_ANIMATION_NAME);
    default:
      return nullptr;
  }
}

engine::Animation* CharacterAnimationCache::AnimationByName(std::string_view name) {
  bool known = false;
  // Exact comparison against the fixed list; a name outside it gives null even if the skeleton's
  // data has such an animation.
  for (std::string_view k : kKnownNames) known = known || k == name;
  if (!known) return nullptr;
  // The word "idle" stands for the current idle: with idleAnimationName set to "idle_b", asking
  // for "idle" returns "idle_b".
  if (name == IDLE_ANIMATION_NAME) return IdleAnimation();
  // Looked up on every use: the finish-him pose is the one animation not kept.
  if (name == FINISH_HIM_ANIMATION_NAME) return Find(name);
  return Cached(name);
}

engine::Animation* CharacterAnimationCache::FatalityAnimation() {
  return AnimationByName(engine::Random::value() > 0.5f ? DEATH_FIRE_ANIMATION_NAME
                                                        : DEATH_SHOCK_ANIMATION_NAME);
}

bool CharacterAnimationCache::SetAnimation(CharacterAnimationType type, float probability,
                                           CharacterAnimationType next) {
  // Range leaves out its upper bound, so r is 0..99. A probability of 30 lets 0..30 through, 31
  // draws in 100, and 99 or more lets every draw through.
  const int r = engine::Random::Range(0, 100);
  if (static_cast<float>(r) > probability) return false;
  engine::Animation* animation = AnimationByType(type);
  engine::AnimationState* state = AnimationState();
  if (!animation || !state) return false;
  state->SetAnimation(0, *animation, false);
  // The idle loops once the one-shot ends. With another value of next nothing is queued, and a
  // missing idle does not change the result, since the first animation has already started.
  if (next == CharacterAnimationType::Idle) {
    if (engine::Animation* idle = IdleAnimation()) state->AddAnimation(0, *idle, true, 0);
  }
  return true;
}
