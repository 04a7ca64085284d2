/*
 * Ties a menu character's two idle effects to its skeleton's animation. Enabling builds a fresh
 * animation cache and listens to the skeleton's start and complete events. Both handlers lead to
 * FollowAnimation, which creates the effects if needed and then shows or hides them together.
 */
#include "screens/GUIEffectCreator.h"

#include "combat/fighter/EmissionCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/render/SceneObjectAnimationExtension.h"

void GUIEffectCreator::OnEnable() {
  animationCache = std::make_unique<CharacterAnimationCache>(skeletonAnimation.get());
  engine::AnimationState* state = animationCache->AnimationState();
  // Without an animation state nothing is subscribed, and the effects don't react until the next
  // enabling.
  if (!state) return;
  started =
      state->Start.Add([this](engine::AnimationState& s, int track) { AnimationStart_Event(s, track); });
  completed = state->Complete.Add(
      [this](engine::AnimationState& s, int track, int loops) { AnimationComplete_Event(s, track, loops); });
}

void GUIEffectCreator::OnDisable() {
  started.Reset();
  completed.Reset();
}

EmissionCharacter* GUIEffectCreator::CachedEmission() {
  // The flag, not the pointer, records the search, so an object without the component is searched
  // just once. A component added after that is not found.
  if (!emissionLooked) {
    emissionLooked = true;
    emission = GetComponent<EmissionCharacter>();
  }
  return emission.get();
}

// The slot is passed by reference so each effect fills its own field. A slot that is still null is
// tried again on the next call. The placement is an int because the header only forward-declares
// EmissionCharacter and cannot name its nested enum.
engine::GameObject* GUIEffectCreator::MakeIdleEffect(engine::Ref<engine::GameObject>& slot, int placement) {
  if (engine::GameObject* made = slot.get()) return made;
  EmissionCharacter* source = CachedEmission();
  if (!source) return nullptr;
  slot = source->StartIdleEffect(transform(), transform()->position(), engine::Vector2{0, 0}, EmitType::Shoot,
                                 static_cast<EmissionCharacter::idleEffectPositionType>(placement));
  return slot.get();
}

engine::GameObject* GUIEffectCreator::IdleEffect() {
  return MakeIdleEffect(idleEffect, static_cast<int>(EmissionCharacter::idleEffectPositionType::Background));
}

engine::GameObject* GUIEffectCreator::IdleEffectLeftHand() {
  return MakeIdleEffect(idleEffectLeftHand,
                        static_cast<int>(EmissionCharacter::idleEffectPositionType::LeftArm));
}

void GUIEffectCreator::AnimationStart_Event(engine::AnimationState& state, int trackIndex) {
  FollowAnimation(state, trackIndex);
}

void GUIEffectCreator::AnimationComplete_Event(engine::AnimationState& state, int trackIndex,
                                               int /*loopCount*/) {
  FollowAnimation(state, trackIndex);
}

void GUIEffectCreator::FollowAnimation(engine::AnimationState& state, int trackIndex) {
  IdleEffect();
  IdleEffectLeftHand();
  // The track's current entry is read afresh, so start and complete events need no separate
  // handling. An empty track counts as not idle and hides the effects.
  const std::shared_ptr<engine::TrackEntry> entry = state.GetCurrent(trackIndex);
  const bool idle = entry && animationCache && entry->animationName() == animationCache->IdleAnimationName();
  for (engine::GameObject* effect : {idleEffect.get(), idleEffectLeftHand.get()}) {
    if (!effect) continue;
    if (idle) {
      effect->SetActive(true);
      // A looping idle animation gets here on each completed loop too, so the effects are played
      // again each time. The object is activated before it is played.
      SceneObjectAnimationExtension::PlayFX(effect);
    } else {
      effect->SetActive(false);
      SceneObjectAnimationExtension::StopFX(effect, true);
    }
  }
}
