// The game target of bird hunt: a hit scores a point and the bird falls, adding time to the
// countdown; after a delay it leaves meat that pays coins. Its looks: two wing frames that flap
// while it flies ("fly"), and the fallen bird, which burns ("fire") or shakes ("shock").
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "match/modes/FlyingObject.h"

class Bird : public FlyingObject {
 public:
  static constexpr const char* kFlyAnimation = "fly";
  static constexpr const char* kFireAnimation = "fire";
  static constexpr const char* kShockAnimation = "shock";

  // --- authored ---
  engine::TemplateRef bloodTemplate;
  engine::Ref<engine::vorlSprite> birdRendererAnimationFly;   // the flapping bird
  engine::Ref<engine::vorlSprite> birdRendererAnimationDead;  // the fallen bird
  engine::Ref<engine::Rigidbody> birdRagdollDead;             // kinematic while it flies
  engine::Ref<engine::Collider> deadCollider;                 // a solid body once it falls
  // The wing frames "fly" shows in turn on the flapping look.
  std::vector<std::shared_ptr<engine::vorlSpriteCollectionData>> flyFrames;
  float flapPeriod = 0.3f;  // seconds of one beat of "fly"
  float velocityImpulseMin = 300;
  float velocityImpulseMax = 600;
  float destroyBirdDelay = 1.5f;
  engine::TemplateRef birdMeat;
  float timeAddMin = 1;
  float timeAddMax = 2;
  float effectLifetime = 1;  // seconds an effect made by the bird lives

  bool OnCollision(const CollisionInfo& hit) override;
  // A weapon's hit: the fall, and the end of the bird tutorial.
  void ApplyDamage(const CollisionInfo& hit) override;
  void Init(LevelBirdsHunt* owner) override;
  void UpdateObject(float deltaTime) override;
  void DamageApplied(FlyingObjectDamageType type, engine::Vector2 direction) override;

  bool IsKilled() const { return isKilled; }
  // The animation running on the bird's current look ("fly", "fire", "shock" or empty).
  const char* CurrentAnimation() const { return currentAnimation; }
  // Pays the coins, leaves the meat and goes.
  void EmitMeat();

  void Awake() override;

 protected:
  void WeaponEntered(WeaponGeneral& weapon, engine::Collider& other) override;

 private:
  void AdvanceLook(float deltaTime);

  bool isKilled = false;
  bool isRemoved = false;
  const char* currentAnimation = "";
  float animationTime = 0;
};
