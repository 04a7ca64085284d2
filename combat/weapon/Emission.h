// A weapon's visual effects and the objects it releases: effect templates for its launch,
// activations, collisions, hits and explosions, an idle effect and a trail, and sub-object
// templates (further weapons or damaging objects) emitted in a fan. In an online match only the
// main player creates sub-objects; the other side gets them from its message.
#pragma once

#include <vector>

#include "combat/weapon/EmissionSettings.h"
#include "combat/weapon/EmitType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class Arena;

class Emission : public engine::Behaviour {
 public:
  engine::TemplateRef onShootTemplate;
  engine::TemplateRef onActivateTemplate;
  engine::TemplateRef onCollisionTemplate;
  engine::TemplateRef onHitTemplate;
  engine::TemplateRef onHitDriveIntoTemplate;
  engine::TemplateRef onExplosionTemplate;
  engine::TemplateRef idleEffectTemplate;
  engine::TemplateRef trailTemplate;
  // Weapons or emitted objects, one sub-object per element.
  std::vector<engine::TemplateRef> emittedObjectsTemplates;
  float angle = 0;  // degrees, used unless the caller's angle is
  // Negative: the caller's speed is used.
  float velocity = 0;
  float spreadAngle = 0;  // total fan angle, degrees
  bool isEvenlySpread = false;
  bool isRandomEmitAngle = false;
  bool isDependentByEmitAngle = false;

  const std::vector<engine::TemplateRef>& EmittedObjectsTemplates() const { return emittedObjectsTemplates; }
  engine::GameObject* Trail() const { return trail.get(); }

  // A new instance of the template placed with AddObject; none without a template.
  static engine::GameObject* InstantiateTemplate(const engine::TemplateRef& tmpl, engine::Transform* parent,
                                                 engine::Vector3 position, engine::Vector2 velocity);
  // Parented to `parent` with an identity local pose, then moved to `position` in the world.
  static void AddObject(engine::GameObject* object, engine::Transform* parent, engine::Vector3 position,
                        engine::Vector2 velocity);

  // --- event effects; each returns its instance, or none ---
  engine::GameObject* EmitOnShoot(engine::Transform* parent, engine::Vector3 position,
                                  engine::Vector2 velocity);
  engine::GameObject* EmitOnCollision(engine::Transform* parent, engine::Vector3 position,
                                      engine::Vector2 velocity);
  engine::GameObject* EmitOnExplosion(engine::Transform* parent, engine::Vector3 position,
                                      engine::Vector2 velocity);
  // These point back against the flight.
  engine::GameObject* EmitOnHit(engine::Transform* parent, engine::Vector3 position,
                                engine::Vector2 velocity);
  engine::GameObject* EmitOnHitDriveInto(engine::Transform* parent, engine::Vector3 position,
                                         engine::Vector2 velocity);
  // Under the weapon when the effect says it stays attached, else under the match's effects node.
  engine::GameObject* EmitOnActivate(Arena* level, engine::Transform* parent, engine::Vector3 position,
                                     engine::Vector2 velocity);

  // The idle effect for that moment, at the template's own offset from the parent; none when the
  // template is meant for another moment.
  engine::GameObject* StartIdleEffect(engine::Transform* parent, engine::Vector3 position,
                                      engine::Vector2 velocity, EmitType emitType);
  void StartTrails(engine::Transform* parent, engine::Vector3 position, engine::Vector2 velocity,
                   EmitType emitType);
  void StopTrails();

  // --- sub-objects ---
  virtual void EmitObjects(Arena* level, engine::Vector3 position, float emitAngle, float emitVelocity);
  virtual std::vector<EmissionSettings> CreateEmissionObjectsSettings(engine::Vector3 position,
                                                                      float emitAngle, float emitVelocity);
  // Tells the other side of an online match what was emitted (and the picks of a random burst).
  virtual void EmissionMultiplayerMessage(Arena* level, const std::vector<EmissionSettings>& settings,
                                          const std::vector<int>* picks);
  virtual void CreateEmittedObjects(Arena* level, const std::vector<EmissionSettings>& settings);
  // One sub-object per template, with the settings record of the same index; nothing unless the
  // two lists have the same, non-zero length. Missing templates are skipped.
  static void CreateEmittedObjects(Arena* level, const std::vector<engine::TemplateRef>& templates,
                                   const std::vector<EmissionSettings>& settings);
  // Creates, adopts and launches one sub-object from its template; weapons get `prepare` first.
  // Anything that is neither a weapon nor an emitted object is dropped.
  static void CreateEmittedObject(Arena* level, const engine::TemplateRef& tmpl,
                                  const EmissionSettings& settings, float weaponMaxSpeed = -1,
                                  float weaponDamagePercent = -1);

 protected:
  engine::Ref<engine::GameObject> trail;
};

// A burst of a random handful of its templates (the same one may come more than once).
class EmissionTrashCan : public Emission {
 public:
  int minWeaponCount = 2;
  int maxWeaponCount = 4;
  int maxWeaponSpeed = 1500;               // the maxSpeed of emitted weapons
  float emittedWeaponsDamagePerent = 33;   // the damage percent of emitted weapons
  std::vector<int> emittedWeaponsNumbers;  // the template picks of the last burst

  void EmitObjects(Arena* level, engine::Vector3 position, float emitAngle, float emitVelocity) override;
  void CreateEmittedObjects(Arena* level, const std::vector<EmissionSettings>& settings) override;
  // With `picks` (received from the other side) exactly those templates are made, in order; a pick
  // outside the template list is dropped with a logged error.
  void CreateEmittedTrashCanObjects(Arena* level, const std::vector<engine::TemplateRef>& templates,
                                    const std::vector<EmissionSettings>& settings,
                                    const std::vector<int>* picks);
};
