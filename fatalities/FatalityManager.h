// A fighter's fatalities: made once from its templates and grouped by the weapon they finish. A
// finishing blow starts the first fatality of the killing weapon that accepts how the blow
// arrived; its finish is counted, sounded and reported with the killing weapon, so the fighter
// dies through the match's death hand-off. A weapon without fatalities ends at once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fatalities/FatalityParts.h"

class CharacterBase;
class FatalityBase;
class Fatalities;
class Arena;
class SkeletonRagdoll;

class FatalityManager : public engine::Behaviour {
 public:
  static constexpr const char* DEATH_ACID = "death_by_fire";  // acid dies the fire's death
  static constexpr const char* DEATH_SHOCK = "death_by_shock";
  static constexpr const char* DEATH_FIRE = "death_by_fire";
  static constexpr const char* DEATH_END = "Death_End";
  static constexpr const char* DEATH_GRENADE = "death_by_grenade";
  static constexpr const char* DEATH_FREEZE = "death_by_freeze";
  static constexpr const char* DEATH_HOLE = "death_by_hole";
  static constexpr const char* ANIMATION_FACE = "face_ko";
  // However a fatality is made, after this long it is finished for it, so a match never stalls.
  static constexpr float kTimeLimit = 30;
  // Seconds the camera takes from the weapon to the fighter of a killing blow.
  static constexpr float kCameraToFighterDuration = 3;

  // The fatality of the weapon has ended (raised to the fighter that owns this manager).
  engine::Event<WeaponType> OnFatalityEnd;
  // Any fighter's fatality has finished (the match counts it for the achievements).
  static inline engine::Event<const FatalityManager&> OnFatalityFinished;

  engine::Ref<Fatalities> fatalities;
  // The fighter's parts; unset ones are taken from the fighter on this object.
  engine::Ref<CharacterBase> character;
  engine::Ref<SkeletonRagdoll> characterRagdoll;
  engine::Ref<engine::SkeletonAnimation> characterAnimation;
  engine::Ref<engine::Behaviour> characterMaskManager;
  std::string boneHead = "head";
  std::string boneBody = "body";
  std::vector<std::string> bonesLeg{"thigh_r", "thigh_l"};
  std::vector<std::string> bonesArm{"upper_arm_r", "upper_arm_l"};
  engine::Ref<Arena> level;  // set by the fighter's Init

  void Start() override;
  // Collects the bones and colliders and makes the fatalities; done once (Start calls it).
  void SetUp();

  bool HasActiveFatality() const { return activeFatality.get() != nullptr; }
  void StartFatality(const CollisionInfo& infoCollision);
  void UpdateFatality(float deltaTime);
  void StopFatality();
  void FatalityBase_OnFatalityFinish(FatalityBase& sender);

  // --- look-ups for the kinds ---
  engine::BoneFollower* GetUtilityBone(const engine::Collider* collider) const;
  engine::BoneFollower* GetUtilityBone(std::string_view boneName) const;
  std::vector<engine::BoneFollower*> GetUtilityBone(const std::vector<std::string>& boneNames) const;
  engine::BoneFollower* GetUtilityBoneHead() const { return GetUtilityBone(boneHead); }
  engine::BoneFollower* GetUtilityBoneBody() const { return GetUtilityBone(boneBody); }
  std::vector<engine::BoneFollower*> GetUtilityBonesArms() const { return GetUtilityBone(bonesArm); }
  std::vector<engine::BoneFollower*> GetUtilityBonesLegs() const { return GetUtilityBone(bonesLeg); }
  // The bones of the parts, in the order head, arms, legs, torso; missing ones stay as empty slots.
  std::vector<engine::BoneFollower*> GetUtilityBones(FatalityParts parts) const;
  engine::Collider* GetCollider(const engine::BoneFollower* bone) const;
  bool WithCharacterCollision(const engine::Collider* collider) const;

  FatalityBase* ActiveFatality() const { return activeFatality.get(); }
  // This fighter's fatalities for the weapon, in preference order (empty for none).
  std::vector<FatalityBase*> FatalitiesOf(WeaponType weapon) const;
  CharacterBase* CurrentCharacter() const { return character.get(); }
  engine::SkeletonAnimation* CharacterAnimation() const { return characterAnimation.get(); }
  SkeletonRagdoll* CharacterRagdoll() const { return characterRagdoll.get(); }
  engine::Behaviour* CharacterMaskManager() const { return characterMaskManager.get(); }
  const std::vector<engine::Ref<engine::BoneFollower>>& CachedUtilityBones() const { return cachedUtilityBones; }

  engine::Animation* AnimationFace() { return Cached(animationFace, ANIMATION_FACE); }
  engine::Animation* AnimationAcid() { return Cached(animationAcid, DEATH_ACID); }
  engine::Animation* AnimationFire() { return Cached(animationFire, DEATH_FIRE); }
  engine::Animation* AnimationShock() { return Cached(animationShock, DEATH_SHOCK); }
  engine::Animation* AnimationGrenade() { return Cached(animationGrenade, DEATH_GRENADE); }
  engine::Animation* AnimationFreeze() { return Cached(animationFreeze, DEATH_FREEZE); }
  engine::Animation* AnimationHole() { return Cached(animationHole, DEATH_HOLE); }
  const engine::EventData* AnimationDeathEnd();

 private:
  struct CachedAnimation {
    bool looked = false;
    engine::Animation* animation = nullptr;
  };
  engine::Animation* Cached(CachedAnimation& slot, const char* name);
  void TurnActions(int change);
  void FindParts();

  std::vector<std::pair<engine::Ref<engine::Collider>, engine::Ref<engine::BoneFollower>>> cachedColliderBones;
  std::vector<engine::Ref<engine::BoneFollower>> cachedUtilityBones;
  std::map<WeaponType, std::vector<engine::Ref<FatalityBase>>> currentFatality;
  engine::Ref<FatalityBase> activeFatality;
  engine::Subscription activeFinish_;
  float activeTime_ = 0;
  bool setUp_ = false;
  CachedAnimation animationFace, animationAcid, animationFire, animationShock, animationGrenade,
      animationFreeze, animationHole;
  bool deathEndLooked_ = false;
  const engine::EventData* animationDeathEnd = nullptr;
};
