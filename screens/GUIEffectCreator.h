// A menu character's idle effects (a glow behind it, an effect in its left hand): shown and
// played while its skeleton plays its idle animation, hidden and cleared otherwise. Bound to the
// skeleton's start and complete events only while active.
#pragma once

#include <memory>

#include "combat/fighter/CharacterAnimationCache.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class EmissionCharacter;

namespace engine {
class AnimationState;
class SkeletonAnimation;
}  // namespace engine

class GUIEffectCreator : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::Transform> bodyTransform;

  engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation.get(); }
  engine::Transform* BodyTransform() const { return bodyTransform.get(); }
  CharacterAnimationCache* AnimationChache() const { return animationCache.get(); }
  // The object's emission, looked up once.
  EmissionCharacter* CachedEmission();
  // Made on first use through the emission, under this object; null without one.
  engine::GameObject* IdleEffect();
  engine::GameObject* IdleEffectLeftHand();

  void AnimationStart_Event(engine::AnimationState& state, int trackIndex);
  void AnimationComplete_Event(engine::AnimationState& state, int trackIndex, int loopCount);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void FollowAnimation(engine::AnimationState& state, int trackIndex);
  engine::GameObject* MakeIdleEffect(engine::Ref<engine::GameObject>& slot, int placement);

  std::unique_ptr<CharacterAnimationCache> animationCache;
  engine::Ref<engine::GameObject> idleEffect, idleEffectLeftHand;
  engine::Ref<EmissionCharacter> emission;
  bool emissionLooked = false;
  engine::Subscription started, completed;
};
