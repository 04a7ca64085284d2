// An object released by a weapon's emission that carries a damage over time: a drop of fire or
// acid. It flies with one open turn action until it touches a fighter or the ground or grows old;
// then it lingers as a burning area, without collider, until it has burnt one fighter or was
// removed, and until its particles have died; the match controller then destroys it.
#pragma once

#include "combat/TurnAction.h"
#include "combat/weapon/ICollidable.h"
#include "combat/weapon/LevelEmittedObject.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "fatalities/PeriodicalDamageInfo.h"

class CharacterBase;
class Arena;
namespace engine {
class ParticleSystem;
}

class EmittedObject : public LevelEmittedObject {
 public:
  // Seconds after which a flying object stops flying wherever it is.
  static constexpr float kMaxFlightTime = 5;

  WeaponType weaponType = WeaponType::None;
  PeriodicalDamageInfo damageInfo;
  engine::Ref<engine::ParticleSystem> emitSystem;
  float emitRadius = 0;
  engine::Ref<engine::Collider> objectCollider;
  float characterCollisionDelay = 0.1f;

  // Right after the match controller adopted it: opens its turn action and starts it flying.
  void Init(Arena* level, engine::Vector3 velocity);
  virtual void UpdateObject(float deltaTime);
  void UpdateEmittedObject(float deltaTime) override { UpdateObject(deltaTime); }
  // The match controller holds too many: the effect stops.
  void RemoveObject() override;
  // Burns the fighter through that collider, once, when activated.
  virtual void Activate(CharacterBase& fighter, engine::Collider* collider);
  virtual void OnGroundCollided(engine::Collider* collider, engine::Vector3 point);
  virtual void AffectCharacters(engine::Vector3 position, float radius);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;

  bool IsActivated() const { return isActivated; }
  bool IsNeedDestroy() const { return isNeedDestroy; }
  float LifeTime() const { return lifeTime; }
  bool HoldsTurnAction() const { return turnAction.IsOpen(); }
  engine::Rigidbody* CachedRigidbody();

 protected:
  void AffectCharacter(CharacterBase* fighter, engine::Vector3 position, float radius);
  // The object stops flying: no collider, no rigid body, its turn action closed.
  void DestroyColliders();
  void StopEffect();
  void OnContact(engine::Collider* hitCollider, engine::Vector3 point, bool groundCounts);

  engine::Ref<Arena> level;
  bool isActivated = false;
  bool isNeedDestroy = false;
  float lifeTime = 0;

 private:
  TurnAction turnAction;
  engine::Ref<engine::Rigidbody> rigidbody_;
  bool rigidbodyLooked_ = false;
};
