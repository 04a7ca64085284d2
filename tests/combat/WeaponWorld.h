// The duel with weapons: each fighter holds a hand and a bow anchor at shoulder height, flying
// weapons go under a weapons node, and the first fighter throws at the second, whose body parts
// take hits. Shots are aimed with the weapon's own integration, so a flat shot lands where the
// test asks it to.
#pragma once

#include <cmath>

#include "FighterWorld.h"
#include "TestArena.h"
#include "combat/weapon/WeaponColliders.h"
#include "combat/weapon/WeaponTemplates.h"

namespace fighter_test {

inline constexpr float kAnchorHeight = 150;

template <class World>
class WeaponWorldOn : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    this->level->weaponsTransform =
        engine::GameObject::Create("Weapons", this->level->transform())->transform();
    // The turn of the first fighter: the shooter's own body parts are off until its weapon
    // leaves its shoot bounds; the target's are on.
    this->first->SetCollidersEnabled(false, false);
    this->second->SetCollidersEnabled(true, false);
  }

  void AddParts(engine::GameObject& root, Character& fighter) override {
    auto* hand = engine::GameObject::Create("HandAnchor", root.transform());
    hand->transform()->set_localPosition({0, kAnchorHeight, 0});
    fighter.handAnchorTransform = hand->transform();
    fighter.arrowAnchorTransform = hand->transform();
  }

  WeaponGeneral* Arm(WeaponType type) { return this->level->CreateWeapon(WeaponTemplates().Get(type)); }

  // Sets the shot up and launches it at once, as the throw's "Shot_End" does.
  void Launch(WeaponGeneral& weapon, float angle, float speed, Character* shooter = nullptr) {
    Character& from = shooter ? *shooter : *this->first;
    weapon.SetShootingInfo(from.WeaponAnchorTransform()->position(),
                           ShootingInfo(angle, speed, ShootType::None, false), false);
    weapon.PrepareBeforeShoot(from);
    weapon.Shoot();
  }

  // The height a weapon flown by its own integration reaches at x, for a shot from `from`.
  static float HeightAtX(engine::Vector3 from, float angle, float speed, float gravity, float x) {
    float vx = std::cos(angle * engine::Mathf::Deg2Rad) * speed;
    float vy = std::sin(angle * engine::Mathf::Deg2Rad) * speed;
    engine::Vector3 p = from;
    for (int i = 0; i < 10000 && p.x < x; ++i) {
      vy -= gravity * kStep;
      p.x += vx * kStep;
      p.y += vy * kStep;
    }
    return p.y;
  }
  // The launch angle (between -30 and 60 degrees) at which the shot passes x at height y.
  static float AngleToHit(engine::Vector3 from, float speed, float gravity, float x, float y) {
    float lo = -30, hi = 60;
    for (int i = 0; i < 60; ++i) {
      const float mid = (lo + hi) / 2;
      (HeightAtX(from, mid, speed, gravity, x) < y ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }

  // A flat shot that passes the second fighter's body.
  void LaunchAtTargetBody(WeaponGeneral& weapon, float speed) {
    const engine::Vector3 from = this->first->WeaponAnchorTransform()->position();
    const engine::Vector3 target = TargetBody();
    Launch(weapon, AngleToHit(from, speed, WeaponGeneral::GRAVITY_ACCELERATION, target.x - 60, target.y),
           speed);
  }

  // A hit record of the weapon's collider on the second fighter's body, as a contact makes it.
  CollisionInfo HitOnTargetBody(WeaponGeneral& weapon) {
    CollisionInfo hit;
    hit.collider = weapon.Colliders().front();
    for (const auto& c : this->second->PartsColliders())
      if (c.get()->transform()->parent()->template GetComponent<engine::BoneFollower>()->boneName == "body")
        hit.otherCollider = c;
    hit.boneName = "body";
    hit.speedRatio = weapon.Velocity().magnitude() / weapon.MaxSpeed();
    return hit;
  }

  // Where the second fighter's body bone is, which a flat shot aims at.
  engine::Vector3 TargetBody() const {
    for (engine::BoneFollower* f :
         this->second->gameObject()->template GetComponentsInChildren<engine::BoneFollower>())
      if (f->boneName == "body") return f->transform()->position();
    return this->second->transform()->position();
  }
};

// The weapons in a test arena; MatchWeaponWorld: in the game's match, for what needs the match.
using WeaponWorld = WeaponWorldOn<ArenaWorld>;
using MatchWeaponWorld = WeaponWorldOn<FighterWorld>;

}  // namespace fighter_test
