/*
 * Gives the weapon kinds short calls for classifying a hit and for reaching the blast, camera,
 * sound and scheduler. Hit objects are told apart by their run-time type, and a null one simply
 * answers no. A missing level, camera, explosion component, mesh or sound key makes the helper do
 * nothing instead of failing. No state is kept here between calls.
 */
#include "combat/weapon/BlastKindSupport.h"

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/ArenaGround.h"
#include "combat/LevelObject.h"
#include "combat/fighter/CharacterBase.h"
#include "combat/weapon/ICollidable.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "fatalities/ExplodeComponent.h"
#include "foundation/core/Scheduler.h"

namespace blast_kinds {

bool IsGroundObject(const engine::GameObject* object) {
  // Walks up through the parents, since the ground component may sit above the object that was
  // touched. A null object skips the loop and gives false.
  for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    for (ICollidable* c : t->gameObject()->GetComponents<ICollidable>())
      if (dynamic_cast<ArenaGround*>(c)) return true;
  return false;
}

bool IsGround(const ICollidable* collided) { return dynamic_cast<const ArenaGround*>(collided) != nullptr; }

bool IsFighter(const ICollidable* collided) {
  return dynamic_cast<const CharacterBase*>(collided) != nullptr;
}

bool IsBird(const ICollidable* collided) {
  const auto* object = dynamic_cast<const LevelObject*>(collided);
  return object && object->Type() == LevelObjectType::Bird;
}

bool IsFighterOrBird(const ICollidable* collided) { return IsFighter(collided) || IsBird(collided); }

bool Blast(WeaponGeneral& weapon, bool withDestroy, bool withDisable) {
  auto* explode = weapon.GetComponent<ExplodeComponent>();
  if (!explode) return false;
  explode->Explode(&weapon, weapon.GetLevel(), withDestroy, withDisable);
  return true;
}

ArenaCamera* GameCamera(const Arena* level) { return level ? level->Camera() : nullptr; }

void Shake(const Arena* level, float duration, float amplitude) {
  if (ArenaCamera* camera = GameCamera(level)) camera->ApplyShakeWithDuration(duration, amplitude, false);
}

void Play(const std::string& key) {
  if (!key.empty()) AudioManager::PlayAudioWithKey(key);
}

void Stop(const std::string& key, float fade) {
  if (!key.empty()) AudioManager::StopAudioWithKey(key, fade);
}

void StopLater(engine::Object* owner, const std::string& key, float fade, float delay) {
  if (key.empty()) return;
  // The lambda copies key and fade because it runs after this call has returned, when the caller's
  // string may be gone.
  Scheduler::Instance()->CallMethodWithDelay(owner, SchedulerMethod([key, fade] { Stop(key, fade); }), delay);
}

float SpinStart(const engine::Ref<engine::GameObject>& mesh) {
  const engine::GameObject* go = mesh.get();
  return go ? go->transform()->localRotation().x : 0;
}

void SpinMesh(const engine::Ref<engine::GameObject>& mesh, float angle) {
  engine::GameObject* go = mesh.get();
  if (!go) return;
  engine::Transform* t = go->transform();
  const engine::Quaternion q = t->localRotation();
  t->set_localRotation(engine::Quaternion::Euler(angle, q.y, q.z));
}

void ApplyWeaponPeriodicalDamage(WeaponGeneral& weapon) {
  // The weapon moves, so the stored position is refreshed before each application; otherwise the
  // damage would be applied around an earlier place.
  weapon.periodicalDamageInfo.position = weapon.transform()->position();
  if (Arena* lvl = weapon.GetLevel()) lvl->ApplyPeriodicalDamage(weapon.periodicalDamageInfo);
}
}  // namespace blast_kinds
