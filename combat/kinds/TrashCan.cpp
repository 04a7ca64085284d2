/*
 * Ground contacts are handled after the base's own collision work: an untouched can emits its
 * junk, drops its activations and starts a routine that releases the camera after a delay.
 */
#include "combat/kinds/TrashCan.h"

#include <cmath>

#include "combat/Arena.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/BlastKindSupport.h"
#include "combat/weapon/Emission.h"
#include "engine/core/GameObject.h"

void TrashCan::OnCollisionEnter(const engine::Collision& collision) {
  WeaponGeneral::OnCollisionEnter(collision);
  if (blast_kinds::IsGroundObject(collision.gameObject)) {
    if (!isFirstCollision) {
      EmitObjects();
      RemoveAllActivations();
      StartRoutine(CameraRoutine(secondsCameraMove));
    }
    blast_kinds::Play("trash_can_ground_hit_2");
  }
  // Set by a contact of any kind, so despite its name false means that nothing has been touched
  // yet.
  isFirstCollision = true;
}

void TrashCan::EmitObjects() {
  auto* emission = GetComponent<EmissionTrashCan>();
  if (!emission) return;
  const engine::Rigidbody* body = CachedRigidbody();
  const engine::Vector3 v = body ? body->velocity() : Velocity();
  const engine::Vector3 point = transform()->position() + engine::Vector3(0, weaponsEmissionPosition, 0);
  // The heading is in degrees: a velocity of (300, 300) gives 45 and a speed of about 424.
  emission->EmitObjects(GetLevel(), point, std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg, v.magnitude());
}

engine::Routine TrashCan::CameraRoutine(float seconds) {
  const Arena* lvl = GetLevel();
  const engine::Ref<Character> shooter(lvl ? lvl->ActiveCharacter() : nullptr);
  co_await engine::WaitForSeconds(seconds);
  // Fetched again, because the level may have changed during the wait.
  Arena* match = GetLevel();
  // The turn may have passed to the other fighter meanwhile: its camera is not ours to move.
  if (match && shooter && match->ActiveCharacter() == shooter.get())
    match->UnfollowWeaponWithVelocity({0, 0}, kUnfollowDuration);
}
