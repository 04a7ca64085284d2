// The body every weapon template stands on: a kinematic rigid body (a physical weapon turns dynamic
// at launch), the weapon component next to it, the weapon's picture, and one box collider part that
// deals the damage and reacts to what it meets. The plain weapons and every weapon kind build theirs
// here; each kind adds what its special needs on top.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "combat/weapon/CollideObjectType.h"
#include "combat/weapon/WeaponActivation.h"
#include "combat/weapon/WeaponGeneral.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "profile/TutorialType.h"
#include "fatalities/ExplodeComponent.h"

// What the damaging part does on a hit: bounce off, stick in, or knock the other away.
enum class WeaponReaction { Bounce, DriveInto, BowlDown };

using WeaponPicture = std::shared_ptr<engine::vorlSpriteCollectionData>;

// Sizes in world units, damage at full speed in fighter health (a fighter starts with 3).
struct WeaponShape {
  bool physical = true;
  float spin = 0;  // radians per second, physical weapons
  bool rotateFromDirection = false;
  float damage = 0.5f;
  WeaponReaction reaction = WeaponReaction::Bounce;
  float reactionValue = 0;  // penetration depth or knock-away force
  float bounciness = 0;
  engine::Vector3 collider{40, 40, 20};
  WeaponLaunchType launch = WeaponLaunchType::Hand;
  WeaponPicture picture;  // centred on the weapon, pointing along +x; none draws nothing
  TutorialType tutorialType = TutorialType::Aiming;  // its first-use tutorial animation
};

struct WeaponBody {
  engine::GameObject* art = nullptr;  // the child that shows the picture (and spins or hides with it)
  engine::BoxCollider* collider = nullptr;
};

// The weapon's settings from the shape, its picture on a child and its damaging collider part. A
// weapon flown by its own integration is kinematic, and kinematic solids meet no static ground: its
// collider is a trigger, which meets both the ground and the fighters' body parts.
WeaponBody BuildWeaponBody(engine::GameObject& root, WeaponGeneral& weapon, WeaponType type,
                           const WeaponShape& shape);

// A child "Sprite" of `parent` showing the picture (an empty child without one).
engine::GameObject* AddWeaponPicture(engine::GameObject& parent, const WeaponPicture& picture);

// In the hand every weapon is kinematic. The body goes first so the weapon finds it.
template <class Kind>
Kind* AddWeapon(engine::GameObject& root) {
  root.AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  return root.AddComponent<Kind>();
}

// A fresh weapon of the kind with its whole body; `body`, when given, receives the parts made.
template <class Kind>
Kind* BuildWeapon(engine::GameObject& root, WeaponType type, const WeaponShape& shape,
                  WeaponBody* body = nullptr) {
  Kind* weapon = AddWeapon<Kind>(root);
  const WeaponBody made = BuildWeaponBody(root, *weapon, type, shape);
  if (body) *body = made;
  return weapon;
}

// The activation that fires `method` of `target` on a tap, or on a hit of what `collide` names; an
// auto-removed one goes once it has fired.
WeaponActivation* AddWeaponActivation(engine::GameObject& root, engine::Behaviour* target,
                                      WeaponActivationType type, CollideObjectType collide, const char* method,
                                      bool autoRemoved = true);

// The blast a weapon sets off: its reach, the health it takes, its push and the sound it makes.
struct WeaponBlast {
  float radius = 500;
  float damage = 10;
  float force = 1;
  std::string sound;
};
ExplodeComponent* AddWeaponBlast(engine::GameObject& root, const WeaponBlast& blast);

// The packaged image `resource` (named without its ".png") as a picture centred on its middle, at
// `pixelsPerUnit`. None when it cannot be read: one logged error naming `file`, the image and the
// weapon `owner`.
WeaponPicture LoadWeaponPicture(std::string_view resource, float pixelsPerUnit, std::string_view file,
                                std::string_view owner);

// The pictures of the weapon kinds: content/resources/weapons/<name in lower case>.png at two
// pixels per unit, each read once however often it is asked for. A missing one is logged and
// leaves the kind without a picture; `ok()` then turns false.
class KindPictures {
 public:
  static constexpr float kPixelsPerUnit = 2;

  WeaponPicture Load(std::string_view name);
  bool ok() const { return ok_; }

 private:
  std::map<std::string, WeaponPicture, std::less<>> read_;
  bool ok_ = true;
};
