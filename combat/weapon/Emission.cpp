/*
 * Turns templates into placed effects and launched sub-objects. Effects are instantiated and then
 * placed by AddObject; the one running trail is held in a member so that it can be stopped later.
 * A burst computes one settings record per template, creates the objects, then reports the same
 * records to the other side of an online match. On the secondary player the creation step only
 * holds the turn open, and the message step stores the templates.
 */
#include "combat/weapon/Emission.h"

#include <cmath>

#include "combat/Arena.h"
#include "combat/TurnAction.h"
#include "combat/weapon/EmittedObject.h"
#include "combat/weapon/EmittedSystemInfo.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

namespace {
// Seconds the secondary player of an online match holds the turn open for objects it has not yet
// received.
constexpr float kSecondaryHoldSeconds = 2;
constexpr float kFullTurn = 360;

const EmittedSystemInfo* InfoOf(const engine::GameObject* object) {
  return object ? object->GetComponent<EmittedSystemInfo>() : nullptr;
}

// A new instance of the template, not yet placed; none without a template.
engine::GameObject* NewInstance(const engine::TemplateRef& tmpl) {
  return tmpl && tmpl->valid() ? engine::Instantiate(tmpl, nullptr) : nullptr;
}

void DestroyNow(engine::GameObject* object) {
  if (object) engine::Object::DestroyImmediate(object);
}

// level is taken by value so that it lives in the coroutine's own frame across the wait. hold
// lives there too, so the action that was opened is the one closed.
engine::Routine HoldTurnOpen(engine::Ref<Arena> level) {
  TurnAction hold;
  hold.Open(level.get());
  co_await engine::WaitForSeconds(kSecondaryHoldSeconds);
  hold.Close();
}

engine::GameObject* PointBack(engine::GameObject* instance, engine::Vector2 velocity) {
  // Turns the effect's +x axis against the flight: velocity (300, 0) makes it point along -x. Zero
  // velocity has no direction, so the rotation stays as placed. This must follow AddObject, which
  // resets the rotation.
  if (instance && (velocity.x != 0 || velocity.y != 0))
    instance->transform()->set_rotation(
        engine::Quaternion::FromToRotation(engine::Vector3::right(), {-velocity.x, -velocity.y, 0}));
  return instance;
}
}  // namespace

// --- placing instances ---

void Emission::AddObject(engine::GameObject* object, engine::Transform* parent, engine::Vector3 position,
                         engine::Vector2 /*velocity*/) {
  if (!object) return;
  engine::Transform* t = object->transform();
  // The template's own position and rotation are discarded here, while its local scale is left
  // alone. The world position comes last, since the steps before it move the object along with its
  // new parent.
  t->SetParent(parent, false);
  t->set_localPosition(engine::Vector3{});
  t->set_localRotation(engine::Quaternion::identity());
  t->set_position(position);
}

engine::GameObject* Emission::InstantiateTemplate(const engine::TemplateRef& tmpl, engine::Transform* parent,
                                                  engine::Vector3 position, engine::Vector2 velocity) {
  engine::GameObject* instance = NewInstance(tmpl);
  AddObject(instance, parent, position, velocity);
  return instance;
}

// --- event effects ---

engine::GameObject* Emission::EmitOnShoot(engine::Transform* parent, engine::Vector3 position,
                                          engine::Vector2 velocity) {
  return InstantiateTemplate(onShootTemplate, parent, position, velocity);
}

engine::GameObject* Emission::EmitOnCollision(engine::Transform* parent, engine::Vector3 position,
                                              engine::Vector2 velocity) {
  return InstantiateTemplate(onCollisionTemplate, parent, position, velocity);
}

engine::GameObject* Emission::EmitOnExplosion(engine::Transform* parent, engine::Vector3 position,
                                              engine::Vector2 velocity) {
  return InstantiateTemplate(onExplosionTemplate, parent, position, velocity);
}

engine::GameObject* Emission::EmitOnHit(engine::Transform* parent, engine::Vector3 position,
                                        engine::Vector2 velocity) {
  return PointBack(InstantiateTemplate(onHitTemplate, parent, position, velocity), velocity);
}

engine::GameObject* Emission::EmitOnHitDriveInto(engine::Transform* parent, engine::Vector3 position,
                                                 engine::Vector2 velocity) {
  return PointBack(InstantiateTemplate(onHitDriveIntoTemplate, parent, position, velocity), velocity);
}

engine::GameObject* Emission::EmitOnActivate(Arena* level, engine::Transform* parent,
                                             engine::Vector3 position, engine::Vector2 velocity) {
  engine::GameObject* instance = NewInstance(onActivateTemplate);
  if (!instance) return nullptr;
  const EmittedSystemInfo* info = InfoOf(instance);
  // The effect itself says where it belongs, so it must exist before the parent is chosen. One
  // without the info component goes under the match's effects node, or has no parent if there is
  // no level.
  engine::Transform* under = info && info->IsEmitAtLocaleSpace() ? parent : nullptr;
  if (!under && level) under = level->fxsTransform.get();
  AddObject(instance, under, position, velocity);
  return instance;
}

// --- idle effect and trails ---

engine::GameObject* Emission::StartIdleEffect(engine::Transform* parent, engine::Vector3 position,
                                              engine::Vector2 velocity, EmitType emitType) {
  engine::GameObject* instance = NewInstance(idleEffectTemplate);
  if (!instance) return nullptr;
  // The intended moment is read from an instance, so one is made first and destroyed if it does
  // not match. Without the info component the effect suits every moment here, unlike a trail.
  if (const EmittedSystemInfo* info = InfoOf(instance); info && info->GetEmitType() != emitType) {
    DestroyNow(instance);
    return nullptr;
  }
  // The effect sits at the template's own offset and scale from the parent.
  const engine::Vector3 scale = instance->transform()->localScale();
  // Read before AddObject overwrites it. Restoring it afterwards also overrides the world position
  // just set, so the position argument does not decide where the effect ends up.
  const engine::Vector3 offset = instance->transform()->localPosition();
  AddObject(instance, parent, position, velocity);
  instance->transform()->set_localScale(scale);
  instance->transform()->set_localPosition(offset);
  return instance;
}

void Emission::StartTrails(engine::Transform* parent, engine::Vector3 position, engine::Vector2 velocity,
                           EmitType emitType) {
  engine::GameObject* instance = NewInstance(trailTemplate);
  if (!instance) return;
  const EmittedSystemInfo* info = InfoOf(instance);
  // A trail without the info component counts as a launch trail. The check comes before StopTrails
  // so that a trail meant for another moment leaves the running one alone.
  const bool wanted = info ? info->GetEmitType() == emitType : emitType == EmitType::Shoot;
  if (!wanted) {
    DestroyNow(instance);
    return;
  }
  // One trail at a time: a later one replaces the earlier.
  StopTrails();
  trail = instance;
  AddObject(instance, parent, position, velocity);
  for (engine::ParticleSystem* ps : instance->GetComponentsInChildren<engine::ParticleSystem>(true))
    ps->Play(false);
}

void Emission::StopTrails() {
  if (engine::GameObject* t = trail.get()) Destroy(t);
  trail = {};
}

// --- sub-objects ---

void Emission::EmitObjects(Arena* level, engine::Vector3 position, float emitAngle, float emitVelocity) {
  // One list serves both creation and message, so a random angle is drawn once and both sides get
  // the same value.
  const std::vector<EmissionSettings> settings =
      CreateEmissionObjectsSettings(position, emitAngle, emitVelocity);
  CreateEmittedObjects(level, settings);
  EmissionMultiplayerMessage(level, settings, nullptr);
}

std::vector<EmissionSettings> Emission::CreateEmissionObjectsSettings(engine::Vector3 position,
                                                                      float emitAngle, float emitVelocity) {
  // Zero counts as a set speed: if the caller passes 800, velocity 0 still gives 0, and only a
  // negative velocity lets the 800 through.
  const float speed = velocity >= 0 ? velocity : emitVelocity;
  float a = emitAngle;
  // The caller's angle wins if both flags are set. A random angle is one draw for the whole burst,
  // not one per sub-object.
  if (!isDependentByEmitAngle) a = isRandomEmitAngle ? engine::Random::Range(-180.0f, 180.0f) : angle;
  const size_t n = emittedObjectsTemplates.size();
  float step = 0;
  // A single sub-object of a fan narrower than a full turn flies along the fan's centre.
  if (isEvenlySpread && n > 0 && (n > 1 || spreadAngle >= kFullTurn)) {
    // A partial fan has an object on both edges, hence n - 1 gaps: 4 over 90 degrees are 30 apart.
    // On a full turn the edges coincide, so 4 over 360 use n gaps of 90.
    step = spreadAngle < kFullTurn ? spreadAngle / static_cast<float>(n - 1)
                                   : spreadAngle / static_cast<float>(n);
    // Centres the fan on the caller's angle: 90 degrees around 10 run from -35 to 55. A fixed or
    // random angle is the fan's first edge instead.
    if (isDependentByEmitAngle) a -= spreadAngle / 2;
  }
  std::vector<EmissionSettings> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back({position, a + step * static_cast<float>(i), speed});
  return out;
}

void Emission::EmissionMultiplayerMessage(Arena* level, const std::vector<EmissionSettings>& settings,
                                          const std::vector<int>* picks) {
  // The main player tells the other side what it emitted; the other side keeps what it would have
  // emitted for that message. A local match has no other side.
  if (!level || level->gameType != GameType::Multiplayer) return;
  if (level->IsMultiplayerSecondaryPlayer) {
    level->StoreEmittedObjectsTemplates(emittedObjectsTemplates);
  } else {
    level->ObjectsWasEmitted(settings, picks);
  }
}

void Emission::CreateEmittedObjects(Arena* level, const std::vector<EmissionSettings>& settings) {
  if (level && level->IsMultiplayerSecondaryPlayer) {
    // The objects come with the main player's message; the turn waits for them.
    level->StartRoutine(HoldTurnOpen(level));
    return;
  }
  CreateEmittedObjects(level, emittedObjectsTemplates, settings);
}

void Emission::CreateEmittedObjects(Arena* level, const std::vector<engine::TemplateRef>& templates,
                                    const std::vector<EmissionSettings>& settings) {
  if (settings.size() != templates.size() || settings.empty()) return;
  for (size_t i = 0; i < templates.size(); ++i) CreateEmittedObject(level, templates[i], settings[i]);
}

void Emission::CreateEmittedObject(Arena* level, const engine::TemplateRef& tmpl,
                                   const EmissionSettings& settings, float weaponMaxSpeed,
                                   float weaponDamagePercent) {
  engine::GameObject* instance = NewInstance(tmpl);
  if (!instance) return;
  // A template with both components is treated as a weapon, since this test comes first. Speed and
  // damage are set before the launch, and a negative argument keeps the weapon's own value.
  if (auto* weapon = instance->GetComponent<WeaponGeneral>()) {
    if (weaponMaxSpeed >= 0) weapon->set_MaxSpeed(weaponMaxSpeed);
    if (weaponDamagePercent >= 0) weapon->set_DamagePercent(weaponDamagePercent);
    if (level) {
      level->AddEmittedWeapon(weapon);
    } else {
      weapon->Init(nullptr);
      weapon->set_IsEmittedWeapon(true);
    }
    weapon->SetShootingInfo(
        settings.emissionPosition,
        ShootingInfo(settings.emissionAngle, settings.emissionVelocity, ShootType::None, false), true);
    weapon->Shoot();
    return;
  }
  if (auto* object = instance->GetComponent<EmittedObject>()) {
    if (level) level->AddEmittedObject(object);
    object->transform()->set_position(settings.emissionPosition);
    // Degrees become a velocity in x and y: 90 degrees at speed 200 gives about (0, 200, 0).
    const float a = settings.emissionAngle * engine::Mathf::Deg2Rad;
    object->Init(level,
                 {settings.emissionVelocity * std::cos(a), settings.emissionVelocity * std::sin(a), 0});
    return;
  }
  engine::Log::Warning("Emission: template '", tmpl->name, "' is neither a weapon nor an emitted object");
  Destroy(instance);
}

// --- the trash can ---

void EmissionTrashCan::EmitObjects(Arena* level, engine::Vector3 position, float emitAngle,
                                   float emitVelocity) {
  // Creation appends its picks here, so without clearing, the previous burst's picks would be sent
  // again. The message must come after creation, which fills the list.
  emittedWeaponsNumbers.clear();
  const std::vector<EmissionSettings> settings =
      CreateEmissionObjectsSettings(position, emitAngle, emitVelocity);
  CreateEmittedObjects(level, settings);
  EmissionMultiplayerMessage(level, settings, &emittedWeaponsNumbers);
}

void EmissionTrashCan::CreateEmittedObjects(Arena* level, const std::vector<EmissionSettings>& settings) {
  if (level && level->IsMultiplayerSecondaryPlayer) {
    level->StartRoutine(HoldTurnOpen(level));
    return;
  }
  CreateEmittedTrashCanObjects(level, emittedObjectsTemplates, settings, nullptr);
}

void EmissionTrashCan::CreateEmittedTrashCanObjects(Arena* level,
                                                    const std::vector<engine::TemplateRef>& templates,
                                                    const std::vector<EmissionSettings>& settings,
                                                    const std::vector<int>* picks) {
  if (settings.size() != templates.size() || templates.empty()) return;
  // The integer range excludes its upper bound, hence the + 1: limits 2 and 4 give 2, 3 or 4
  // objects. Received picks set the count by their number instead.
  const int count =
      picks ? static_cast<int>(picks->size()) : engine::Random::Range(minWeaponCount, maxWeaponCount + 1);
  const int n = static_cast<int>(templates.size());
  for (int i = 0; i < count; ++i) {
    int pick = engine::Random::Range(0, n);
    if (picks) {
      pick = (*picks)[static_cast<size_t>(i)];
      // A received pick indexes both lists below, so it is checked first; a bad one is skipped and
      // the rest of the burst goes on.
      if (pick < 0 || pick >= n) {
        engine::Log::Error("EmissionTrashCan: dropped a received pick ", pick, " of ", n, " templates");
        continue;
      }
    } else {
      emittedWeaponsNumbers.push_back(pick);
    }
    const auto b = static_cast<size_t>(pick);
    // Settings follow the template's index, not the order of the burst, so a template drawn twice
    // launches twice with the same position, angle and speed. The percentage is passed as a
    // fraction: 33 becomes 0.33.
    CreateEmittedObject(level, templates[b], settings[b], static_cast<float>(maxWeaponSpeed),
                        emittedWeaponsDamagePerent / 100);
  }
}
