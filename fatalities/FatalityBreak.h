// Deaths that tear limbs off the ragdoll: the hit part (Break), a random limb (BreakRandom), every
// limb with burning bones (BurningBall), and the shovel's and the turtle shell's blows. A running
// one loses a further limb at each cut of a cutting weapon.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "fatalities/FatalityBase.h"

// A particle effect placed on one skeleton bone.
struct BoneParticleSystem {
  std::string boneName;
  engine::TemplateRef particleSystemTemplate;
};

class FatalityBreak : public FatalityBase {
 public:
  static constexpr float kMinPartSpeed = 300;
  static constexpr float kMaxPartSpeed = 500;
  static constexpr float kMinPartSpin = 5;
  static constexpr float kMaxPartSpin = 15;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void PlayFatalityStartSound() override;
  virtual void BreakPartOnStart(const CollisionInfo& infoCollision);
  // Tears the bone's part off (never the torso, never twice).
  virtual void BreakPart(engine::Collider* partCollider, engine::BoneFollower* utilityBone);
  // A cut of a cutting weapon on the running fatality.
  void BreakPart(const CollisionInfo& infoCollision);

  const std::vector<std::string>& BreakBonesNames() const { return breakBonesNames; }

 protected:
  void BreakBone(engine::BoneFollower* bone);
  // The wound a torn part leaves: the fatality's own unless a kind names another.
  virtual void BreakWound(engine::Collider* partCollider, engine::BoneFollower* utilityBone);
  engine::BoneFollower* CachedBody();

  std::vector<std::string> breakBonesNames;
  engine::Ref<engine::BoneFollower> cachedBody;
};

class FatalityBreakRandom : public FatalityBreak {
 public:
  void StartFatality(const CollisionInfo& infoCollision) override;
  void BreakPartOnStart(const CollisionInfo& /*infoCollision*/) override {}
};

class FatalityBurningBall : public FatalityBreak {
 public:
  std::vector<BoneParticleSystem> boneSystems;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void BreakPart(engine::Collider* partCollider, engine::BoneFollower* utilityBone) override;
  void StopFatality() override;
  using FatalityBreak::BreakPart;

 protected:
  std::vector<engine::Ref<engine::GameObject>> particleSystems;
};

// The shovel and the turtle shell strike rather than tear: what comes off depends on the part hit,
// and their wounds are their own.
class FatalityStrike : public FatalityBreak {
 public:
  engine::Ref<engine::Behaviour> masks;
  engine::Ref<engine::Behaviour> decal;

  void BreakPartOnStart(const CollisionInfo& /*infoCollision*/) override {}

 protected:
  void BreakWound(engine::Collider* partCollider, engine::BoneFollower* utilityBone) override;
  // Blood where the blow went into the torso.
  void BleedAtHit(const CollisionInfo& infoCollision);
  // The head hit: the head comes off and the brain flies.
  void SmashHead();
};

class FatalityShovel : public FatalityStrike {
 public:
  void StartFatality(const CollisionInfo& infoCollision) override;
};

class FatalityTurtleShell : public FatalityStrike {
 public:
  static constexpr float kLegsHitSpeed = 2000;
  static constexpr float kHitSpeed = 3000;

  void StartFatality(const CollisionInfo& infoCollision) override;
};

// Particles of the entries on their bones, started; entries whose bone is not found are skipped.
std::vector<engine::Ref<engine::GameObject>> PlaceBoneParticles(FatalityManager* manager,
                                                                const std::vector<BoneParticleSystem>& entries);
void StopBoneParticles(std::vector<engine::Ref<engine::GameObject>>& particles);
