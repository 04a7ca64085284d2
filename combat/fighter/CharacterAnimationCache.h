// A fighter's named skeletal animations, looked up once by name in the skeleton's data and kept
// (until the skeleton gets other data), and the animations chosen by kind.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "combat/fighter/CharacterEnums.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

class CharacterAnimationCache {
 public:
  static constexpr std::string_view IDLE_ANIMATION_NAME = "idle";
  static constexpr std::string_view DEFAULT_ANIMATION_NAME = "default";
  static constexpr std::string_view FACE_KO_ANIMATION_NAME = "face_ko";
  static constexpr std::string_view FACE_SCREAM_ANIMATION_NAME = "face_scream";
  static constexpr std::string_view FACE_HIT_ANIMATION_NAME = "face_hit";
  static constexpr std::string_view SPAWN_ANIMATION_NAME = "spawn";
  static constexpr std::string_view STAND_UP_ANIMATION_NAME = "stand_up";
  static constexpr std::string_view LOSE_ANIMATION_NAME = "lose";
  static constexpr std::string_view WIN_ANIMATION_NAME = "win";
  static constexpr std::string_view ANGER_ANIMATION_NAME = "anger";
  static constexpr std::string_view SCARE_ANIMATION_NAME = "scare";
  static constexpr std::string_view TAUNT_ANIMATION_NAME = "taunt";
  static constexpr std::string_view FINISH_HIM_ANIMATION_NAME = "finish_him";
  static constexpr std::string_view AIM_ANIMATION_NAME = "aim";
  static constexpr std::string_view SHOCK_ANIMATION_NAME = "shock";
  static constexpr std::string_view SHOCK_IDLE_ANIMATION_NAME = "shock_idle";
  static constexpr std::string_view FIRE_ANIMATION_NAME = "fire";
  static constexpr std::string_view DEATH_SHOCK_ANIMATION_NAME = "death_by_shock";
  static constexpr std::string_view DEATH_FIRE_ANIMATION_NAME = "death_by_fire";
  // Drawing and throwing, by the weapon's launch kind.
  static constexpr std::string_view BOW_DRAW_ANIMATION_NAME = "bow_draw";
  static constexpr std::string_view BOW_SHOT_ANIMATION_NAME = "bow_shot";
  static constexpr std::string_view GRENADE_DRAW_ANIMATION_NAME = "grenade_draw";
  static constexpr std::string_view GRENADE_SHOT_ANIMATION_NAME = "grenade_shot";

  explicit CharacterAnimationCache(engine::SkeletonAnimation* skeletonAnimation = nullptr);
  virtual ~CharacterAnimationCache() = default;

  engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation.get(); }
  // Only a different skeleton is taken.
  void set_SkeletonAnimation(engine::SkeletonAnimation* skeleton);
  engine::AnimationState* AnimationState() const;
  engine::Skeleton* AnimationSkeleton() const;
  const std::string& IdleAnimationName() const { return idleAnimationName; }
  void set_IdleAnimationName(std::string name) { idleAnimationName = std::move(name); }

  // The animation named idleAnimationName.
  virtual engine::Animation* IdleAnimation();
  // The animation of track 0's current entry, or null.
  engine::Animation* CurrentAnimation() const;
  // Idle, Spawn, EmoteScare, EmoteTaunt, EmoteAnger, Win, Lose; null for anything else.
  engine::Animation* AnimationByType(CharacterAnimationType type);
  // One of the fighter's animation names (exact match; "idle" is IdleAnimation); null otherwise.
  engine::Animation* AnimationByName(std::string_view name);
  // "death_by_fire" or "death_by_shock", even odds.
  engine::Animation* FatalityAnimation();

  // Plays the kind's animation once on track 0 when a draw of 0..99 is at most the probability,
  // queueing the idle animation after it when next is Idle; whether it played.
  bool SetAnimation(CharacterAnimationType type, float probability, CharacterAnimationType next);

  std::string idleAnimationName{IDLE_ANIMATION_NAME};

 private:
  // The named animation, kept after the first look-up; null when the skeleton has none.
  engine::Animation* Cached(std::string_view name);
  engine::Animation* Find(std::string_view name) const;

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::shared_ptr<const engine::SkeletonData> cachedData_;
  std::map<std::string, engine::Animation*, std::less<>> cache_;
};
