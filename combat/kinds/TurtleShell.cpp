/*
 * The shell has two modes, switched by isActivate: until the hit activation it moves by the base's
 * physics, afterwards UpdatePhysicalWeapon drives it along the ground. Fighters are met through
 * triggers, tossed and then ignored by the physics. Ground contacts and a timer of the time since
 * the last one decide whether the roll sounds play.
 */
#include "combat/kinds/TurtleShell.h"

#include "combat/fighter/Character.h"
#include "combat/weapon/BlastKindSupport.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace {
constexpr const char* kRollSounds[] = {"turtle_shell_ground_roll1", "turtle_shell_ground_roll2",
                                       "turtle_shell_ground_roll3", "turtle_shell_ground_hit"};
}  // namespace

void TurtleShell::PrepareBeforeShoot(Character& shooter) {
  WeaponGeneral::PrepareBeforeShoot(shooter);
  currentCharacter = &shooter;
  isActivate = false;
}

void TurtleShell::OnCollisionEnter(const engine::Collision& collision) {
  WeaponGeneral::OnCollisionEnter(collision);
  if (blast_kinds::IsGroundObject(collision.gameObject)) {
    timeAboveGround = 0;
    SetRollSound(true);
  }
}

void TurtleShell::OnCollisionStay(const engine::Collision& collision) {
  if (!blast_kinds::IsGroundObject(collision.gameObject)) return;
  // Reset for as long as the contact lasts, so the timer in UpdateWeapon grows only once the shell
  // has left the ground.
  timeAboveGround = 0;
  if (collision.relativeVelocity.magnitude() < kRollMinSpeed) SetRollSound(false);
}

void TurtleShell::SetRollSound(bool on) {
  // Acting on changes alone keeps repeated ground contacts from starting the same sounds again.
  if (on == isRollSoundPlaying) return;
  isRollSoundPlaying = on;
  for (const char* key : kRollSounds) {
    if (on) {
      blast_kinds::Play(key);
    } else {
      blast_kinds::Stop(key, 0);
    }
  }
}

void TurtleShell::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  timeAboveGround += deltaTime;
  // Short hops stay audible: at 0.02 s an update, the sound stops about 11 updates after the last
  // contact.
  if (timeAboveGround > kRollAboveGroundTime) SetRollSound(false);
}

void TurtleShell::OnTriggerEnter(engine::Collider* other) {
  if (!isCollideEnabled || !other) return;
  CollisionInfo hit = weapon_kind::TriggerHitRecord(*this, mainCollider.get(), other);
  // The walk goes from the touched collider up through its parents, since the component that takes
  // hits may sit above the collider.
  for (const engine::Transform* t = other->transform(); t; t = t->parent()) {
    for (ICollidable* c : t->gameObject()->GetComponents<ICollidable>()) {
      if (auto* fighter = dynamic_cast<Character*>(c)) {
        fighter->ApplyCharacterRagdoll(false);
        if (engine::Rigidbody* root = fighter->RootRigidBody()) {
          // VelocityChange disregards mass, so a tossSpeed of 2500 adds 2500 units per second to a
          // light and a heavy fighter alike.
          root->AddForce({0, tossSpeed, 0}, engine::ForceMode::VelocityChange);
          root->AddTorque({0, 0, tossSpin}, engine::ForceMode::VelocityChange);
        }
        Collided(hit);
        return;
      }
      // Sliding, it only cares for fighters.
      if (!isActivate) {
        // Before the slide, the nearest collidable takes the hit and ends the search, even if a
        // fighter sits further up.
        Collided(hit);
        return;
      }
    }
  }
}

ICollidable* TurtleShell::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (auto* fighter = dynamic_cast<Character*>(collided)) {
    std::vector<engine::Collider*> theirs =
        fighter->gameObject()->GetComponentsInChildren<engine::Collider>(true);
    // Every pair has to be named: 2 colliders on the shell and 12 on the fighter make 24 calls.
    for (engine::Collider* mine : gameObject()->GetComponentsInChildren<engine::Collider>(true))
      for (engine::Collider* c : theirs) engine::Physics::IgnoreCollision(mine, c, true);
  } else {
    // A hit on anything but a fighter leaves the shell able to collide again.
    isCollideEnabled = true;
  }
  return collided;
}

void TurtleShell::OnHitActivation() {
  isActivate = true;
  const Character* shooter = currentCharacter.get();
  const float from = shooter ? shooter->transform()->position().x : 0;
  // Away from the thrower: thrown from x 200 and now at 500 it goes right. With no thrower left it
  // is compared with x 0, and a tie goes left.
  direction = transform()->position().x > from ? 1 : -1;
  transform()->set_localEulerAngles({0, 0, 0});
}

void TurtleShell::UpdatePhysicalWeapon(float deltaTime) {
  if (!isActivate) {
    WeaponGeneral::UpdatePhysicalWeapon(deltaTime);
    return;
  }
  engine::Rigidbody* body = CachedRigidbody();
  if (!IsActive() || !body) return;
  const engine::Vector3 v = body->velocity();
  // Adds just the missing speed: at groundSpeed 400 going left with v.x at -350, the change is
  // -50. The vertical speed is left alone.
  body->AddForce({static_cast<float>(direction) * groundSpeed - v.x, 0, 0},
                 engine::ForceMode::VelocityChange);
  engine::Transform* t = transform();
  t->set_localEulerAngles({0, 0, 0});
  t->set_position(t->position() + engine::Vector3(0, liftPosition, 0));
  // Glide on the surface: lifted, then put down on whatever lies under it.
  engine::RaycastHit hit;
  // With a lift of 10 and a surface met after 8, the shell ends 2 higher than it began, which
  // carries it over small bumps.
  if (body->SweepTest({0, -1, 0}, hit) && hit.distance > 0)
    t->set_position(t->position() - engine::Vector3(0, hit.distance, 0));
}

void TurtleShell::Disabled(bool forced) {
  WeaponGeneral::Disabled(forced);
  // A kinematic body no longer answers to forces, so the shell stays where it was disabled.
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_isKinematic(true);
  for (const engine::Ref<engine::Collider>& ref : Colliders())
    if (engine::Collider* c = ref.get()) c->set_isTrigger(true);
  SetRollSound(false);
}

void TurtleShell::OnDestroy() {
  // The sounds are played by key, so a shell destroyed in mid-roll has to stop them itself.
  SetRollSound(false);
  WeaponGeneral::OnDestroy();
}
