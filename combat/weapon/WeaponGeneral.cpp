/*
 * Takes a weapon from the hand through launch, flight and contact to its end. SetShootingInfo and
 * PrepareBeforeShoot set pose and velocity, Shoot arms it, and UpdateWeapon then moves it each
 * step, either by its own integration or through its rigid body. Contacts end in Collided, which
 * picks the object that accepts the hit, applies damage and runs the reactions of the collider
 * involved. The open turn action is what makes a weapon active; Disabled normally closes it and
 * tells the arena. Online hits enter through the Force methods and share the same routing.
 */
#include "combat/weapon/WeaponGeneral.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/SoundObject.h"
#include "combat/Arena.h"
#include "combat/fighter/BodyPartsHelper.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponColliders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/skeleton/BoneFollower.h"

namespace {
// Squared speed above which a weapon that turns with its flight follows it.
constexpr float kRotateFromDirectionSqrSpeed = 30;
// Seconds between two looks at whether a physical weapon has come to rest.
constexpr float kRestCheckInterval = 0.2f;
// The idle effect shows only when the weapon's world scale reaches this on both x and y.
constexpr float kVisibleScale = 0.9f;
constexpr float kDropMinSpeed = 100, kDropMaxSpeed = 200;
constexpr float kDropMinSpin = 5, kDropMaxSpin = 10;

float Radians(float degrees) { return degrees * engine::Mathf::Deg2Rad; }

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An empty key means no sound and gives null, so a weapon may leave out any of its sounds.
SoundObject* Play(const std::string& key) {
  return key.empty() ? nullptr : AudioManager::PlayAudioWithKey(key);
}

// Clears the reference as well, so stopping the same sound twice is harmless.
void Stop(engine::Ref<SoundObject>& sound) {
  if (SoundObject* s = sound.get()) s->Stop(0);
  sound = {};
}

CharacterBase* AsFighter(ICollidable* collided) { return dynamic_cast<CharacterBase*>(collided); }
}  // namespace

// --- creation and set-up ---

void WeaponGeneral::Awake() {
  // The grip: the anchor point within the mesh's bounds, or the authored offset without a mesh.
  if (weaponMeshSize.x > 0 || weaponMeshSize.y > 0) {
    // The anchor is a fraction of the mesh with 0.5 as its centre: (0.75, 0.5) on a mesh of 80 by
    // 20 gives an offset of (20, 0).
    anchorPointOffset = {(anchorPoint.x - 0.5f) * weaponMeshSize.x,
                         (anchorPoint.y - 0.5f) * weaponMeshSize.y};
  } else {
    anchorPointOffset = anchorPointInPixels;
  }
  // A weapon in the hand touches nothing.
  set_IsActive(false);
  isCollideEnabled = false;
  isFlying = false;
  SetCollidersEnabled(false);
}

void WeaponGeneral::Init(Arena* lvl) {
  level = lvl;
  // With a bounciness of zero the colliders keep the materials they came with. Otherwise the
  // material is read, changed and set back, so its other values stay.
  if (bounciness > 0) {
    for (const engine::Ref<engine::Collider>& ref : Colliders()) {
      if (engine::Collider* c = ref.get()) {
        engine::PhysicMaterial material = c->material();
        material.bounciness = bounciness;
        c->set_material(material);
      }
    }
  }
  periodicalDamageInfo.weaponType = weaponType;
}

// Stores the shot and places the weapon at the given position, shifted by the grip in its parent's
// space. Init has to run before it, or the active fighter is unknown and the angle is not
// mirrored.
void WeaponGeneral::SetShootingInfo(engine::Vector3 position, const ShootingInfo& shot,
                                    bool ignoreCharacterTransform) {
  previousPosition = position;
  shootType = shot.type;
  startVelocity = shot.velocity;
  autoActivationEnabled = shot.autoActivation;
  emissionAngle = shot.angle;
  const Arena* lvl = level.get();
  const Character* active = lvl ? lvl->ActiveCharacter() : nullptr;
  // Mirrors the shot for a fighter facing the other way: 30 degrees becomes 150.
  if (!ignoreCharacterTransform && active && active->IsFlipped()) emissionAngle = 180 - shot.angle;
  // From the unmirrored angle: the launch recomputes it; an emitted weapon keeps this one.
  velocity = {std::cos(Radians(shot.angle)) * shot.velocity, std::sin(Radians(shot.angle)) * shot.velocity,
              0};
  engine::Transform* t = transform();
  t->set_position(previousPosition);
  t->set_localPosition(t->localPosition() + engine::Vector3(anchorPointOffset.x, anchorPointOffset.y, 0));
  if (ignoreCharacterTransform) t->set_rotation(engine::Quaternion::identity());
}

void WeaponGeneral::set_IsWeaponVisible(bool value) {
  // Repeating the same value does nothing, so the creation sound is not played again and a second
  // idle sound is not started over the first.
  if (value == isWeaponVisible) return;
  isWeaponVisible = value;
  if (value) {
    SetIdleEffectEnabled(true);
    Play(createSound);
    idleSoundObject_ = Play(idleSound);
  } else {
    Stop(idleSoundObject_);
  }
}

// Moves the weapon to the shooter's anchor, fixes its start rotation and velocity and hands it to
// the arena. Colliders, turn action and the body's velocity are left to Shoot.
void WeaponGeneral::PrepareBeforeShoot(Character& shooter) {
  const float a = ignoreEmissionAngleForRotation ? 0 : emissionAngle;
  engine::Transform* t = transform();
  if (engine::Transform* anchor = shooter.WeaponAnchorTransform()) t->set_position(anchor->position());
  t->set_localPosition(t->localPosition() + engine::Vector3(anchorPointOffset.x, anchorPointOffset.y, 0));
  const bool left = shooter.IsFlipped();
  // For a flipped shooter the stored angle is usually mirrored already, so this turns it back: 150
  // gives 30.
  t->set_rotation(engine::Quaternion::Euler(0, 0, left ? 180 - a : a));
  // Taken after the grip shift, because the weapon's own integration continues from
  // previousPosition and not from the transform.
  previousPosition = t->position();
  // Uses the stored, possibly mirrored angle even when the rotation ignores it: 150 degrees at
  // speed 100 gives about (-87, 50).
  velocity = {std::cos(Radians(emissionAngle)) * startVelocity,
              std::sin(Radians(emissionAngle)) * startVelocity, 0};
  if (left) t->set_localRotation(engine::Quaternion::Euler(0, 0, 180 - t->localEulerAngles().z));
  shooter.set_IsActive(false);
  if (Arena* lvl = level.get()) {
    lvl->WeaponAlreadyReleased();
    lvl->WeaponShoot(this, &shooter);
  }
}

void WeaponGeneral::Shoot() {
  ArmAutoActivations();
  if (Emission* emission = CachedEmission()) {
    const Arena* lvl = level.get();
    emission->EmitOnShoot(lvl ? lvl->fxsTransform.get() : nullptr, Position(), Flat(velocity));
    emission->StartTrails(transform(), Position(), Flat(velocity), EmitType::Shoot);
  }
  // Colliders, turn action and flags go on together: contacts are ignored without
  // isCollideEnabled, and neither kind of flight moves the weapon without isFlying.
  SetCollidersEnabled(true);
  set_IsActive(true);
  isFlying = true;
  isCollideEnabled = true;
  if (isPhysical) {
    if (engine::Rigidbody* body = CachedRigidbody()) {
      // The body must stop being kinematic before it is given a velocity to fly with.
      body->set_isKinematic(false);
      body->set_velocity(velocity);
      // The limit is set first so that the spin in the next line fits under it.
      body->set_maxAngularVelocity(std::abs(angularVelocity));
      // A weapon flying right spins clockwise, with negative z; any other spins the opposite way.
      body->set_angularVelocity({0, 0, velocity.x > 0 ? -angularVelocity : angularVelocity});
    }
  }
  Play(shootSound);
  if (!isRotatingSoundPlaying) flyingSoundObject_ = Play(flyingSound);
}

// --- flight ---

void WeaponGeneral::UpdateWeapon(float deltaTime) {
  Arena* lvl = level.get();
  // An infinite lifetime is not counted at all.
  if (std::isfinite(lifeTime)) {
    currentLifeTime += deltaTime;
    if (currentLifeTime >= lifeTime) {
      // Forced, because an unforced call leaves the turn action of a weapon with a finite lifetime
      // open.
      Disabled(true);
      if (lvl) lvl->RemoveWeapon(this);
      return;
    }
  }

  // The shooter cannot be hit by its own weapon until the weapon has left its shoot bounds.
  if (isFlying && lvl && lvl->CurrentWeapon() == this) {
    if (Character* active = lvl->ActiveCharacter();
        active && !active->PartsCollidersEnabled() && !active->ShootBounds().Contains(Flat(Position())))
      active->SetCollidersEnabled(true, false);
  }

  if (isPhysical) {
    UpdatePhysicalWeapon(deltaTime);
  } else {
    UpdateNonPhysicalWeapon(deltaTime);
  }
  // Done after the move and only while the turn action is open. DriveInto goes back to this
  // position, so it must hold the last step's place and not the one the contact pushed the weapon
  // to.
  if (IsActive()) UpdatePreviousPosition();

  if (lvl && !lvl->Bounds().Contains(Flat(Position()))) {
    // Out of the level: a miss.
    Disabled(true);
    lvl->RemoveWeapon(this);
    lvl->WeaponCollidedWithObject(nullptr);
    ++lvl->MissesCount;
  }

  const engine::Vector3 scale = transform()->lossyScale();
  SetIdleEffectEnabled(scale.x >= kVisibleScale && scale.y >= kVisibleScale);
  UpdateActivations(deltaTime);
  PlayWhoosh(deltaTime);
}

// Flight without physics: previousPosition is the integrated state and the transform follows it.
// Clearing isFlying is enough to stop the weapon in place.
void WeaponGeneral::UpdateNonPhysicalWeapon(float deltaTime) {
  if (!isFlying) return;
  // Semi-implicit Euler: the velocity first, then the position from the new velocity.
  engine::Vector2 a{0, 0};
  if (isAccelerationEnabled) {
    // Acceleration acts along the present flight, so it changes the speed and not the direction.
    const engine::Vector3 dir = velocity.normalized();
    a = {dir.x * acceleration * deltaTime, dir.y * acceleration * deltaTime};
  }
  // gravityRatio works as a percentage: 100 gives the full GRAVITY_ACCELERATION, 50 half of it and
  // 0 a straight flight.
  velocity = {
      velocity.x + a.x,
      velocity.y + a.y + static_cast<float>(gravityRatio) * -GRAVITY_ACCELERATION / 100.0f * deltaTime, 0};
  previousPosition.x += velocity.x * deltaTime;
  previousPosition.y += velocity.y * deltaTime;
  engine::Transform* t = transform();
  if (isRotateFromDirection && velocity.sqrMagnitude() > kRotateFromDirectionSqrSpeed) {
    // Has to come before the transform is moved, since the step's direction is the new position
    // minus the old one.
    const engine::Vector3 d = previousPosition - t->position();
    // atan2 with x first measures from the upward axis, and 90 minus that gives the angle from +x:
    // a step to the right gives 0, a step up gives 90.
    t->set_rotation(engine::Quaternion::Euler(0, 0, 90 - std::atan2(d.x, d.y) * engine::Mathf::Rad2Deg));
  }
  t->set_position(previousPosition);
  const engine::Vector3 local = t->localPosition();
  t->set_localPosition({local.x, local.y, 0});
}

// Lets the physics engine move the weapon and mirrors the result. The body's velocity, with what
// gravity and contacts did to it, is corrected and copied into velocity, which damage, effects and
// DriveInto read.
void WeaponGeneral::UpdatePhysicalWeapon(float deltaTime) {
  engine::Rigidbody* body = CachedRigidbody();
  if (isFlying && body) {
    engine::Vector3 v = body->velocity();
    if (isAccelerationEnabled) {
      const engine::Vector3 dir = velocity.normalized();
      v.x += dir.x * acceleration * deltaTime;
      v.y += dir.y * acceleration * deltaTime;
    }
    // Keeps the flight in the plane, whatever a contact added along z.
    v.z = 0;
    body->set_velocity(v);
    velocity = v;
    if (isRotateFromDirection && velocity.sqrMagnitude() > kRotateFromDirectionSqrSpeed) {
      engine::Transform* t = transform();
      t->set_rotation(engine::Quaternion::FromToRotation(engine::Vector3::right(), v));
      const Arena* lvl = level.get();
      // For a flipped shooter the weapon is turned half round y and its z angle mirrored, so 150
      // becomes 30. Angles within one degree of zero become 0 instead of nearly 180.
      if (const Character* active = lvl ? lvl->ActiveCharacter() : nullptr; active && active->IsFlipped()) {
        const float z = t->localEulerAngles().z;
        t->set_localRotation(engine::Quaternion::Euler(0, 180, std::abs(z) < 1 ? 0 : 180 - z));
      }
    }
  }
  // Tested by the turn action and not by isFlying, so a weapon that a collision has stopped flying
  // is still watched until it lies still.
  if (IsActive()) CheckDisablePhysicalWeapon(isFlying);
}

// Ends the throw of a physical weapon that has settled. Speed and spin are looked at together,
// once the interval has passed, and both must be low.
void WeaponGeneral::CheckDisablePhysicalWeapon(bool /*flying*/) {
  engine::Rigidbody* body = CachedRigidbody();
  if (!body) return;
  disableCheckTimeout += engine::Time::deltaTime();
  if (disableCheckTimeout <= kRestCheckInterval) return;
  disableCheckTimeout = 0;
  // The first limit is on the squared speed: a border of 4 stands for a speed of 2.
  if (body->velocity().sqrMagnitude() < disableSqrVelocityBorder &&
      std::abs(body->angularVelocity().z) <= disableAngularVelocityBorder) {
    // At rest: the throw is over.
    Disabled(true);
    body->Sleep();
  }
}

// Plays short swishes for a spinning weapon, louder and higher the faster it turns. It falls
// silent once contacts are off, which is the case after a fighter is hit or Disabled has run.
void WeaponGeneral::PlayWhoosh(float deltaTime) {
  if (!isRotatingFlyingSound || !isCollideEnabled) return;
  whooshDelay += deltaTime;
  if (whooshDelay <= whooshDelayBetweenSounds) return;
  // Reset before the spin is tested, so a weapon turning too slowly waits a full interval before
  // the next look.
  whooshDelay = 0;
  const engine::Rigidbody* body = CachedRigidbody();
  const float w = body ? body->angularVelocity().magnitude() : 0;
  if (w <= whooshMinVelocity) return;
  const float h = (whooshMaxVelocity - whooshMinVelocity) / 2;
  // Maps the spin to -1..1 around the middle of the range. With limits 2 and 10, a spin of 6 gives
  // 0, so volume 0.5 and pitch 1; a spin of 10 or more gives 1, so volume 1 and pitch 1.3.
  const float p = h > 0 ? std::clamp((w - (whooshMinVelocity + h)) / h, -1.0f, 1.0f) : 0;
  if (SoundObject* s = Play(flyingSound)) {
    s->volume = p * 0.5f + 0.5f;
    s->pitch = std::pow(1.3f, p);
    // Lasts one turn but at most half a second: at 20 radians per second about 0.31 s.
    s->set_PlayingDuration(std::clamp(2 * engine::Mathf::PI / w, 0.0f, 0.5f));
  }
}

void WeaponGeneral::UpdatePreviousPosition() { previousPosition = Position(); }

engine::Vector3 WeaponGeneral::Position() const { return transform()->position(); }

// --- contacts and hit routing ---

CollisionInfo WeaponGeneral::MakeCollisionInfo(engine::Collider* own, engine::Collider* other,
                                               engine::Vector3 point) const {
  CollisionInfo hit;
  hit.collider = own;
  hit.otherCollider = other;
  hit.position = point;
  hit.direction = velocity.normalized();
  // Not capped here: 300 with a maximum of 200 gives 1.5. A maximum of zero or less gives 0.
  hit.speedRatio = maxSpeed > 0 ? velocity.magnitude() / maxSpeed : 0;
  hit.decalType = decalType;
  hit.fatality = weaponType;
  hit.fatalityActvationType = fatalityActivationType;
  // The bone comes from a BoneFollower on the parent of the struck collider. DriveInto and
  // ReportOnlineHit use the name to tell legs from the rest; without a follower it keeps its
  // default.
  if (other) {
    if (const engine::Transform* parent = other->transform()->parent())
      if (const auto* bone = parent->gameObject()->GetComponent<engine::BoneFollower>())
        hit.boneName = bone->boneName;
  }
  return hit;
}

void WeaponGeneral::OnCollisionEnter(const engine::Collision& collision) {
  if (!isCollideEnabled || collision.contacts.empty()) return;
  // Only the first contact point counts, so one collision gives one hit however many points touch.
  const engine::ContactPoint& contact = collision.contacts.front();
  CollisionInfo hit = MakeCollisionInfo(contact.thisCollider, contact.otherCollider, contact.point);
  Collided(hit);
}

void WeaponGeneral::OnTriggerEnter(engine::Collider* other) {
  // Only a trigger that belongs to something a weapon can hit (a fighter's body part); other
  // triggers (sensors, zones) stay silent as the trigger hook of a plain weapon is.
  if (!isCollideEnabled || !other || !other->gameObject()->GetComponentInParent<ICollidable>()) return;
  engine::Collider* own = nullptr;
  // A trigger notification names only the other collider, so the weapon's own is taken to be the
  // first enabled one whose bounds overlap it. Without an overlap there is no hit.
  for (const engine::Ref<engine::Collider>& ref : Colliders()) {
    engine::Collider* c = ref.get();
    if (c && c->enabled() && c->bounds().Intersects(other->bounds())) {
      own = c;
      break;
    }
  }
  if (!own) return;
  CollisionInfo hit = MakeCollisionInfo(own, other, other->ClosestPointOnBounds(Position()));
  Collided(hit);
}

// Routes a hit and carries out its results in a fixed order: acceptance, the arena's notice and
// miss count, damage, the online report, then sounds and reactions. Damage comes before the
// reactions because these may reverse or stop the weapon, and the damage depends on its speed.
// Returns the object that took the hit, or null.
ICollidable* WeaponGeneral::Collided(CollisionInfo& hit) {
  engine::Collider* other = hit.otherCollider.get();
  // A finishing blow may end the finish-him state while the fighter accepts it; the blow still
  // deals no damage.
  const CharacterBase* owner = other ? other->gameObject()->GetComponentInParent<CharacterBase>() : nullptr;
  const bool wasFinishHim = owner && owner->IsFinishHim();
  ICollidable* collided = FindAcceptingCollidable(other ? other->gameObject() : nullptr, hit);
  Arena* lvl = level.get();
  if (collided) {
    // Fighters are left out here, as their effects come from the collider reactions. Other objects
    // get this one only above a minimum speed.
    if (Emission* emission = CachedEmission();
        emission && !AsFighter(collided) && velocity.magnitude() > emitOnCollideMinVelocity)
      emission->EmitOnCollision(lvl ? lvl->fxsTransform.get() : nullptr, hit.position, Flat(velocity));
    if (isDisabledAfterCollision) isFlying = false;
    if (lvl) {
      lvl->WeaponCollidedWithObject(other ? other->gameObject() : nullptr);
      if (IsShotMissedForCollidedObject(collided)) ++lvl->MissesCount;
    }
    CharacterBase* fighter = AsFighter(collided);
    // A weapon hits one body once.
    if (fighter) isCollideEnabled = false;
    // No damage for a fighter in the finish-him state, now or when the blow landed, nor on the
    // secondary online side. Sounds and reactions below still run.
    if (fighter && !fighter->IsFinishHim() && !(fighter == owner && wasFinishHim) && !IsOnlineSecondary()) {
      if (engine::Collider* own = hit.collider.get())
        for (const WeaponDamage* damage : own->gameObject()->GetComponentsInChildren<WeaponDamage>())
          damage->ApplyDamage(*this, hit, *collided);
      if (lvl && lvl->gameType == GameType::Multiplayer) ReportOnlineHit(*lvl, *fighter, hit);
    }
    if (engine::Collider* own = hit.collider.get()) {
      // Held as references and tested again in the loop, because one reaction may destroy another.
      std::vector<engine::Ref<WeaponCollider>> reactions;
      for (WeaponCollider* r : own->gameObject()->GetComponentsInChildren<WeaponCollider>())
        reactions.emplace_back(r);
      // Whatever is neither a fighter nor a weapon sounds like ground, so two weapons meeting play
      // no hit sound here.
      const bool ground = !fighter && dynamic_cast<WeaponGeneral*>(collided) == nullptr;
      for (const engine::Ref<WeaponCollider>& ref : reactions) {
        WeaponCollider* reaction = ref.get();
        if (!reaction) continue;
        if (fighter) {
          Play(reaction->IsDriveInto() ? characterPierceSound : characterHitSound);
        } else if (ground) {
          Play(reaction->IsDriveInto() ? groundPierceSound : groundHitSound);
        }
        reaction->OnCollide(*this, hit, collided);
      }
    }
  }
  // Runs even when nothing accepted the hit. The request type is None, so tap activations do not
  // answer, and hit activations need a collided object.
  if (isMultipleTimeActivated) {
    Activate(WeaponActivationType::None, collided);
    // A one-time weapon spends its chance on the first routed contact, whether or not an
    // activation answered.
    if (isOneTimeActivated) isMultipleTimeActivated = false;
  }
  return collided;
}

// Sticks the weapon into what it hit: it goes back to its last recorded position, becomes a child
// of the struck collider, turns along its flight and is pushed in by its speed. A fighter also
// gets the weapon and its colliders on its lists, legs kept apart from the rest.
void WeaponGeneral::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  SetCollidersEnabled(false);
  if (CharacterBase* fighter = AsFighter(collided)) {
    std::vector<engine::Collider*> own;
    for (const engine::Ref<engine::Collider>& ref : Colliders())
      if (engine::Collider* c = ref.get()) own.push_back(c);
    fighter->AddDriveIntoWeaponColliders(own);
    if (BodyPartsHelper::TypeByName(hit.boneName) == BodyPartsHelper::BodyPartsType::BodyPartsTypeLegs) {
      fighter->AddDriveIntoLegsWeapon(this);
    } else {
      fighter->AddDriveIntoWeapon(this);
    }
  }
  engine::Transform* t = transform();
  // Undoes the movement of the contact itself, so that the depth below is measured from the
  // approach.
  t->set_position(previousPosition);
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_isKinematic(true);
  // Parented with its world pose kept, so the weapon does not jump and then follows the body part.
  if (engine::Collider* other = hit.otherCollider.get()) t->SetParent(other->transform(), true);
  if (isRotateFromDirection && velocity.sqrMagnitude() > 0)
    t->set_rotation(engine::Quaternion::FromToRotation(engine::Vector3::right(), velocity));
  ChangeSortingLayerTo("UnderCharacter");
  // The other side's hit message places a weapon stuck in anything but the ground.
  if (IsOnlineSecondary() && (AsFighter(collided) || !collided)) {
    Disabled(false);
    return;
  }
  // The depth grows with speed up to the full value: at 100 of 200 with depth 10 the weapon goes
  // in 5 along its flight.
  const float r = maxSpeed > 0 ? std::min(velocity.magnitude() / maxSpeed, 1.0f) : 0;
  t->set_position(t->position() + velocity.normalized() * (r * depth));
  Disabled(false);
}

void WeaponGeneral::ChangeSortingLayerTo(const std::string& /*layer*/) {
  // Sprites and the idle effect's particles move under the fighter once the renderers have layers.
}

// --- the end ---

void WeaponGeneral::set_IsActive(bool value) {
  // The turn action is the only record of being active. The early return keeps open and close
  // calls in pairs.
  if (value == turnAction.IsOpen()) return;
  if (value) {
    turnAction.Open(level.get());
  } else {
    turnAction.Close();
  }
}

// Ends flight and contacts without removing the weapon from the level. The arena is told last,
// when the flags, body, colliders and sounds are already in their final state.
void WeaponGeneral::Disabled(bool forced) {
  isCollideEnabled = false;
  isFlying = false;
  if (Emission* emission = CachedEmission()) emission->StopTrails();
  // A weapon with a finite lifetime that sticks in keeps its turn action until its lifetime ends.
  if (forced || !std::isfinite(lifeTime)) set_IsActive(false);
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_isKinematic(true);
  SetCollidersEnabled(false);
  StopAllSounds();
  if (Arena* lvl = level.get()) lvl->WeaponStoppedActing(*this);
}

void WeaponGeneral::Remove() {
  if (Arena* lvl = level.get()) {
    // The arena does the removal when there is one; a weapon without a level destroys its own
    // object.
    lvl->RemoveWeapon(this);
  } else {
    Destroy(gameObject());
  }
}

// Throws a stuck weapon off the fighter. It is detached first so it no longer follows the body
// part, and the body made kinematic by DriveInto is released before it gets a speed.
void WeaponGeneral::RemoveFromCharacter() {
  Arena* lvl = level.get();
  engine::Transform* t = transform();
  if (lvl) t->SetParent(lvl->transform(), true);
  if (engine::Rigidbody* body = CachedRigidbody()) {
    body->set_isKinematic(false);
    body->set_useGravity(true);
    // The weapon flies away from the level's origin, or from the world's origin without a level.
    const engine::Vector3 from = lvl ? lvl->transform()->position() : engine::Vector3{};
    body->set_velocity((t->position() - from).normalized() *
                       engine::Random::Range(kDropMinSpeed, kDropMaxSpeed));
    const float spin = engine::Random::Range(kDropMinSpin, kDropMaxSpin);
    body->set_maxAngularVelocity(spin);
    body->set_angularVelocity({0, 0, spin});
  }
  gameObject()->set_layer(engine::LayerMask::NameToLayer("IgnoreCollisions"));
  Remove();
}

// Replaces the weapon with its emitted objects, which inherit its place, direction and speed: a
// flight of (0, -50) gives an angle of -90 and a speed of 50. The velocity is read before Disabled
// makes the body kinematic.
void WeaponGeneral::EmitObjects() {
  if (Emission* emission = CachedEmission()) {
    // A weapon flown by its own integration has a kinematic body: its flight is in `velocity`.
    const engine::Rigidbody* body = isPhysical ? CachedRigidbody() : nullptr;
    const engine::Vector3 v = body ? body->velocity() : velocity;
    emission->EmitObjects(level.get(), Position(), std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg,
                          v.magnitude());
  }
  Disabled(false);
  Remove();
}

void WeaponGeneral::SetCollidersEnabled(bool enabled) {
  for (const engine::Ref<engine::Collider>& ref : Colliders())
    if (engine::Collider* c = ref.get()) c->set_enabled(enabled);
}

void WeaponGeneral::StopAllSounds() {
  Stop(activationFlyingSoundObject_);
  Stop(idleSoundObject_);
  Stop(flyingSoundObject_);
}

// A weapon may be destroyed in mid-flight, so its turn action is closed here too; otherwise the
// turn would go on waiting for it.
void WeaponGeneral::OnDestroy() {
  StopAllSounds();
  turnAction.Close();
}

// --- the miss rule ---

bool WeaponGeneral::IsShotMissedForCollidedObject(const ICollidable* collided) const {
  const Arena* lvl = level.get();
  if (!lvl) return false;
  switch (lvl->gameType) {
    case GameType::VSComputer:
    case GameType::Tournament: {
      // Only the first fighter's throws can count as misses in these modes.
      if (lvl->ActiveCharacter() != lvl->CharacterFirst()) return false;
      const auto* fighter = dynamic_cast<const CharacterBase*>(collided);
      // Anything but the second fighter is a miss: the ground, another weapon or the thrower.
      return !fighter || fighter != lvl->CharacterSecond();
    }
    case GameType::BirdsHunt:
    case GameType::AppleShoot:
      // Flying targets and apples come with their modes; until then nothing else is one.
      return true;
    default:
      return false;
  }
}

// --- online replay ---

bool WeaponGeneral::ForceWeaponParams(const WeaponParams& params) {
  // Tested before the transform is touched, so a refused pose leaves the weapon where it was.
  if (!Finite(params.weaponPosition) || !Finite(params.weaponRotation)) {
    engine::Log::Error("WeaponGeneral: dropped a weapon pose that is not finite");
    return false;
  }
  transform()->set_position(params.weaponPosition);
  transform()->set_rotation(engine::Quaternion::Euler(params.weaponRotation));
  return true;
}

// Replays a hit reported by the other side. Both indices and the pose are checked before anything
// is routed; then the hit takes the same path as a local contact, where the secondary side deals
// no damage.
bool WeaponGeneral::ForceWeaponCollide(const WeaponParams& params, int weaponColliderIndex,
                                       int characterColliderIndex, bool isDriveIntoLegs,
                                       CharacterBase* character) {
  const auto& own = Colliders();
  if (!character || weaponColliderIndex < 0 || weaponColliderIndex >= static_cast<int>(own.size())) {
    engine::Log::Error("WeaponGeneral: dropped a hit message with weapon collider ", weaponColliderIndex);
    return false;
  }
  const auto& parts = character->PartsColliders();
  if (characterColliderIndex < 0 || characterColliderIndex >= static_cast<int>(parts.size())) {
    engine::Log::Error("WeaponGeneral: dropped a hit message with fighter collider ", characterColliderIndex);
    return false;
  }
  if (!ForceWeaponParams(params)) return false;
  // DriveInto returns to previousPosition, so without this the weapon would jump back to its place
  // before the message.
  UpdatePreviousPosition();
  CollisionInfo hit =
      MakeCollisionInfo(own[static_cast<size_t>(weaponColliderIndex)].get(),
                        parts[static_cast<size_t>(characterColliderIndex)].get(), params.weaponPosition);
  // The sender's flag replaces the bone found locally, so both sides sort the weapon under the
  // same body part.
  hit.boneName = isDriveIntoLegs ? "thigh" : "body";
  Collided(hit);
  return true;
}

bool WeaponGeneral::ForceGroundCollide(const WeaponParams& params) {
  if (!ForceWeaponParams(params)) return false;
  // No hit is routed: the weapon takes the pose and stops, and one with a finite lifetime keeps
  // its turn action.
  Disabled(false);
  return true;
}

bool WeaponGeneral::ForceMaxSpeed(float value) {
  if (!std::isfinite(value) || value <= 0) {
    engine::Log::Error("WeaponGeneral: dropped a maximum speed of ", value);
    return false;
  }
  maxSpeed = value;
  return true;
}

// --- lookups ---

const std::vector<engine::Ref<engine::Collider>>& WeaponGeneral::Colliders() {
  if (!collidersCollected_) {
    collidersCollected_ = true;
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
      colliders_.emplace_back(c);
  }
  return colliders_;
}

Emission* WeaponGeneral::CachedEmission() {
  // The flag keeps a weapon without an emission from searching again on each call.
  if (!emissionLooked_) {
    emissionLooked_ = true;
    emission_ = GetComponent<Emission>();
  }
  return emission_.get();
}

engine::GameObject* WeaponGeneral::IdleEffect() {
  // Asked for every step: an emission without an idle effect for the launch is asked once.
  if (!idleEffect_ && !idleEffectRefused_) {
    if (Emission* emission = CachedEmission())
      idleEffect_ = emission->StartIdleEffect(transform(), Position(), Flat(velocity), EmitType::Shoot);
    // Remembers a refusal, so SetIdleEffectEnabled can be called each step without asking the
    // emission again.
    idleEffectRefused_ = !idleEffect_;
  }
  return idleEffect_.get();
}

void WeaponGeneral::SetIdleEffectEnabled(bool enabled) {
  engine::GameObject* effect = IdleEffect();
  if (effect && effect->activeSelf() != enabled) effect->SetActive(enabled);
}

engine::Rigidbody* WeaponGeneral::CachedRigidbody() {
  if (!rigidbodyLooked_) {
    rigidbodyLooked_ = true;
    rigidbody_ = GetComponent<engine::Rigidbody>();
  }
  return rigidbody_.get();
}

// Sends a hit as two positions, one in the weapon's collider list and one in the fighter's, which
// ForceWeaponCollide looks up again. If either collider is not listed, nothing is sent.
void WeaponGeneral::ReportOnlineHit(Arena& arena, const CharacterBase& fighter, const CollisionInfo& hit) {
  const auto indexOf = [](const auto& list, const engine::Collider* collider) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == collider) return static_cast<int>(i);
    return -1;
  };
  const int own = indexOf(Colliders(), hit.collider.get());
  const int part = indexOf(const_cast<CharacterBase&>(fighter).PartsColliders(), hit.otherCollider.get());
  if (own < 0 || part < 0) return;
  const bool legs =
      BodyPartsHelper::TypeByName(hit.boneName) == BodyPartsHelper::BodyPartsType::BodyPartsTypeLegs;
  arena.WeaponCollideCharacter(fighter, own, part, legs);
}

bool WeaponGeneral::IsOnlineSecondary() const {
  const Arena* lvl = level.get();
  return lvl && lvl->IsMultiplayerSecondaryPlayer;
}
