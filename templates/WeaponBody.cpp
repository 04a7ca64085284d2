/*
 * Assembles the objects and components that weapon templates are made of, and turns image files
 * into the pictures they show. The body builder works on a root that already carries its weapon
 * component: it writes the shape's settings into that component, then hangs two children under the
 * root, one for the picture and one for the hits. Activations and blasts go on the root itself as
 * further components. Pictures for the weapon kinds come through a cache that also remembers
 * whether a load has failed, so one check at the end covers a whole batch.
 */
#include "templates/WeaponBody.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "combat/weapon/WeaponColliders.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/resources/Resources.h"

engine::GameObject* AddWeaponPicture(engine::GameObject& parent, const WeaponPicture& picture) {
  engine::GameObject* art = engine::GameObject::Create("Sprite", parent.transform());
  if (picture) art->AddComponent<engine::vorlSprite>()->SetSprite(picture, 0);
  return art;
}

WeaponBody BuildWeaponBody(engine::GameObject& root, WeaponGeneral& weapon, WeaponType type,
                           const WeaponShape& shape) {
  weapon.type = LevelObjectType::Weapon;
  weapon.weaponType = type;
  weapon.launchType = shape.launch;
  weapon.isPhysical = shape.physical;
  weapon.angularVelocity = shape.spin;
  weapon.isRotateFromDirection = shape.rotateFromDirection;
  weapon.bounciness = shape.bounciness;
  weapon.tutorialType = shape.tutorialType;

  WeaponBody body;
  body.art = AddWeaponPicture(root, shape.picture);
  auto* part = engine::GameObject::Create("Collider", root.transform());
  body.collider = part->AddComponent<engine::BoxCollider>();
  body.collider->set_size(shape.collider);
  // The flag is the inverse of the shape's: a physical weapon gets a solid collider that can
  // bounce, any other a trigger.
  body.collider->set_isTrigger(!shape.physical);
  part->AddComponent<WeaponDamage>()->damage = shape.damage;
  switch (shape.reaction) {
    case WeaponReaction::Bounce:
      part->AddComponent<WeaponCollider>();
      break;
    case WeaponReaction::DriveInto: {
      // The meaning of reactionValue depends on the reaction: a depth here, a force for BowlDown,
      // and Bounce ignores it.
      auto* stick = part->AddComponent<WeaponDriveIntoCollider>();
      stick->penetrationDepth = shape.reactionValue;
      stick->minSpeedRatio = 0.2f;
      break;
    }
    case WeaponReaction::BowlDown:
      part->AddComponent<WeaponBowlDownCollider>()->collisionForce = shape.reactionValue;
      break;
  }
  return body;
}

WeaponActivation* AddWeaponActivation(engine::GameObject& root, engine::Behaviour* target,
                                      WeaponActivationType type, CollideObjectType collide, const char* method,
                                      bool autoRemoved) {
  auto* activation = root.AddComponent<WeaponActivation>();
  activation->Init(type, collide, target, method);
  activation->set_IsAutoRemoved(autoRemoved);
  return activation;
}

ExplodeComponent* AddWeaponBlast(engine::GameObject& root, const WeaponBlast& blast) {
  auto* explode = root.AddComponent<ExplodeComponent>();
  explode->explodeRadius = blast.radius;
  explode->explodeDamage = blast.damage;
  explode->explodeForce = blast.force;
  explode->explosionSound = blast.sound;
  return explode;
}

WeaponPicture LoadWeaponPicture(std::string_view resource, float pixelsPerUnit, std::string_view file,
                                std::string_view owner) {
  std::optional<std::filesystem::path> found = engine::Resources::Locate(std::string(resource) + ".png");
  // The bare name is the second try, so a resource that already carries its extension is found as
  // well.
  if (!found) found = engine::Resources::Locate(resource);
  std::shared_ptr<engine::Texture> texture = found ? engine::Texture::LoadFromFile(*found) : nullptr;
  if (!texture) {
    engine::Log::Error(file, ": the picture \"", resource, "\" of \"", owner, "\" cannot be read");
    return nullptr;
  }
  return engine::vorlSpriteCollectionData::CreateFromTexture(texture, pixelsPerUnit, {0.5f, 0.5f});
}

WeaponPicture KindPictures::Load(std::string_view name) {
  // A failed load is cached as null too, so a missing picture is logged once and later requests
  // get null without another read.
  if (auto it = read_.find(name); it != read_.end()) return it->second;
  std::string lower;
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char may hold.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string resource = "weapons/" + lower;
  WeaponPicture picture = LoadWeaponPicture(resource, kPixelsPerUnit, resource + ".png", name);
  if (!picture) ok_ = false;
  // The key keeps the caller's spelling, so "Flag" and "flag" would be two entries read from the
  // same image.
  read_.emplace(name, picture);
  return picture;
}
