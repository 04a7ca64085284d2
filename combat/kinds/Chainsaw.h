// The chainsaw: its blade trigger cuts fighters in every throw, with the pierce sound running
// while it cuts; it sticks only when it lands blade-down on the ground, and then starts its
// animator. The weapon drives its own skeleton animation.
#pragma once

#include "combat/weapon/WeaponGeneral.h"
#include "engine/skeleton/SkeletonAnimation.h"

class Chainsaw : public WeaponGeneral {
 public:
  static constexpr const char* kPierceSound = "chainsaw_character_pierce";
  static constexpr float kPierceFade = 0.2f;
  static constexpr float kGroundPierceFade = 1;

  engine::Ref<engine::Collider> bladeTrigger;
  engine::Ref<engine::Behaviour> animator;

  void UpdateWeapon(float deltaTime) override;
  ICollidable* Collided(CollisionInfo& hit) override;
  void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) override;
  void SetCollidersEnabled(bool enabled) override;
  // The blade's cut; a standing fighter's body part is met here and cut once.
  void OnTriggerEnter(engine::Collider* other) override;

  bool IsCharacterDamaged() const { return isCharacterDamaged; }
  // On a change only: the pierce sound starts, or fades out a frame later.
  void set_IsCharacterDamaged(bool value);

 private:
  engine::SkeletonAnimation* ChainsawAnimation();
  engine::Routine StopSoundNextFrame(std::string key, float fade);

  bool isCharacterDamaged = false;
  engine::Ref<engine::SkeletonAnimation> chainsawAnimation;
  bool chainsawAnimationLooked_ = false;
};
