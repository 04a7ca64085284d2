// Templates of the weapon kinds whose tap changes the flight, and of the cutting kinds: each a
// physical weapon with its body, one collider part that deals the damage and reacts, the tap (or
// hit) activation that fires its special, and the blast it sets off.
#include <functional>
#include <vector>

#include "combat/Axe.h"
#include "combat/Card.h"
#include "combat/Chainsaw.h"
#include "combat/Dog.h"
#include "combat/EmittedCard.h"
#include "combat/EmittedTronDisk.h"
#include "combat/DubStepGrenade.h"
#include "combat/FireworkArrow.h"
#include "combat/MagicArrow.h"
#include "combat/Lightsaber.h"
#include "combat/Mjolnir.h"
#include "combat/NyanCat.h"
#include "combat/Propeller.h"
#include "combat/WeaponActivation.h"
#include "combat/WeaponColliders.h"
#include "combat/Sword.h"
#include "combat/TronDisk.h"
#include "combat/WeaponShovel.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/ExplodeComponent.h"
#include "foundation/tween/TweenScale.h"
#include "templates/GameTemplates.h"

namespace {

enum class Reaction { Bounce, DriveInto, BowlDown };

struct Shape {
  WeaponLaunchType launch;
  float spin;  // radians per second
  bool rotateFromDirection;
  float damage;  // in fighter health at full speed (a fighter starts with 3)
  Reaction reaction;
  float reactionValue;  // penetration depth or knock-away force
  float bounciness;
  engine::Vector3 size;
};

// The body, the damaging collider part (returned) and the kind's common settings.
engine::BoxCollider* BuildBody(engine::GameObject& root, WeaponGeneral& weapon, WeaponType type, const Shape& shape) {
  weapon.type = LevelObjectType::Weapon;
  weapon.weaponType = type;
  weapon.launchType = shape.launch;
  weapon.isPhysical = true;
  weapon.angularVelocity = shape.spin;
  weapon.isRotateFromDirection = shape.rotateFromDirection;
  weapon.bounciness = shape.bounciness;
  auto* part = engine::GameObject::Create("Collider", root.transform());
  auto* box = part->AddComponent<engine::BoxCollider>();
  box->set_size(shape.size);
  part->AddComponent<WeaponDamage>()->damage = shape.damage;
  switch (shape.reaction) {
    case Reaction::Bounce:
      part->AddComponent<WeaponCollider>();
      break;
    case Reaction::DriveInto: {
      auto* stick = part->AddComponent<WeaponDriveIntoCollider>();
      stick->penetrationDepth = shape.reactionValue;
      stick->minSpeedRatio = 0.2f;
      break;
    }
    case Reaction::BowlDown:
      part->AddComponent<WeaponBowlDownCollider>()->collisionForce = shape.reactionValue;
      break;
  }
  return box;
}

// In the hand every weapon is kinematic; it becomes dynamic at launch. The body goes first so the
// weapon finds it.
template <class Kind>
Kind* AddKind(engine::GameObject& root) {
  root.AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  return root.AddComponent<Kind>();
}

void AddActivation(engine::GameObject& root, WeaponGeneral& weapon, WeaponActivationType type,
                   CollideObjectType collide, const char* method, bool autoRemoved) {
  auto* activation = root.AddComponent<WeaponActivation>();
  activation->Init(type, collide, &weapon, method);
  activation->set_IsAutoRemoved(autoRemoved);
}

void AddTap(engine::GameObject& root, WeaponGeneral& weapon) {
  AddActivation(root, weapon, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation", true);
}

void AddBlast(engine::GameObject& root, float radius, float damage, float force) {
  auto* explode = root.AddComponent<ExplodeComponent>();
  explode->explodeRadius = radius;
  explode->explodeDamage = damage;
  explode->explodeForce = force;
}

void BuildMagicArrow(engine::GameObject& root, const engine::TemplateRef& hole) {
  auto* arrow = AddKind<MagicArrow>(root);
  arrow->weaponCollider =
      BuildBody(root, *arrow, WeaponType::MagicArrow,
                {WeaponLaunchType::Bow, 0, true, 0.8f, Reaction::DriveInto, 15, 0, {60, 6, 6}});
  arrow->rotationTime = 1.2f;
  arrow->activationRadius = 450;
  arrow->rotationVelocity = 9;
  arrow->bodyRotationVelocity = 540;
  arrow->pushDownForce = 1800;
  arrow->groundCollisionDamage = 1;
  arrow->holeActivationEffect = hole;
  arrow->velocityPerTurnMoveCharacterUp = 40;
  arrow->velocityMoveCharacterUp = 700;
  AddTap(root, *arrow);
}

void BuildMjolnir(engine::GameObject& root) {
  auto* hammer = AddKind<Mjolnir>(root);
  hammer->headCollider = BuildBody(root, *hammer, WeaponType::Mjolnir,
                                   {WeaponLaunchType::Hand, 12, false, 1.2f, Reaction::BowlDown, 300, 0.2f, {50, 40, 30}});
  hammer->destroyByExplode = true;
  AddBlast(root, 300, 1, 1);
  AddTap(root, *hammer);
}

template <class Kind>
Kind* BuildFlyingAnimal(engine::GameObject& root, WeaponType type) {
  auto* animal = AddKind<Kind>(root);
  BuildBody(root, *animal, type, {WeaponLaunchType::Hand, 0, true, 0.8f, Reaction::Bounce, 0, 0.5f, {60, 40, 30}});
  animal->reboundQuantity = 3;
  animal->destroyByExplode = true;
  AddBlast(root, 280, 1, 1);
  AddTap(root, *animal);
  return animal;
}

void BuildShovel(engine::GameObject& root) {
  auto* shovel = AddKind<WeaponShovel>(root);
  BuildBody(root, *shovel, WeaponType::Shovel,
            {WeaponLaunchType::Hand, 12, false, 1.1f, Reaction::DriveInto, 20, 0, {90, 24, 20}});
  shovel->activatedSpeed = 1400;
  AddTap(root, *shovel);
}

void BuildDubStepGrenade(engine::GameObject& root) {
  auto* grenade = AddKind<DubStepGrenade>(root);
  BuildBody(root, *grenade, WeaponType::DubStepGrenade,
            {WeaponLaunchType::Hand, 8, false, 0.3f, Reaction::Bounce, 0, 0.4f, {30, 30, 30}});
  grenade->reboundQuantity = 4;
  AddBlast(root, 250, 0.5f, 0.6f);
  // Every hit explodes: the activation stays.
  AddActivation(root, *grenade, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation", false);
}

void BuildFireworkArrow(engine::GameObject& root) {
  auto* arrow = AddKind<FireworkArrow>(root);
  BuildBody(root, *arrow, WeaponType::FireworkArrow,
            {WeaponLaunchType::Bow, 0, true, 0.8f, Reaction::DriveInto, 15, 0, {60, 6, 6}});
  arrow->activationTimer = 0.6f;
  AddBlast(root, 300, 1, 1);
  AddTap(root, *arrow);
}

void BuildPropeller(engine::GameObject& root) {
  auto* propeller = AddKind<Propeller>(root);
  BuildBody(root, *propeller, WeaponType::Propeller,
            {WeaponLaunchType::Hand, 0, false, 0.9f, Reaction::DriveInto, 12, 0, {80, 12, 20}});
  propeller->timeIdle = 2;
  propeller->rotationSpeed = 1440;
  propeller->rotationDamage = 0.4f;
  propeller->rotationRadius = 90;
  propeller->damageInterval = 0.4f;
  auto* spin = engine::GameObject::Create("RotationTrigger", root.transform());
  auto* trigger = spin->AddComponent<engine::SphereCollider>();
  trigger->set_isTrigger(true);
  propeller->rotationTrigger = trigger;
  AddTap(root, *propeller);
}

void BuildAxe(engine::GameObject& root) {
  auto* axe = AddKind<Axe>(root);
  axe->headCollider = BuildBody(root, *axe, WeaponType::Hatchet,
                                {WeaponLaunchType::Hand, 14, false, 1.0f, Reaction::DriveInto, 18, 0, {60, 24, 20}});
}

void BuildSword(engine::GameObject& root) {
  auto* sword = AddKind<Sword>(root);
  sword->headCollider = BuildBody(root, *sword, WeaponType::Sword,
                                  {WeaponLaunchType::Hand, 12, false, 1.2f, Reaction::DriveInto, 25, 0, {80, 12, 10}});
  sword->headCollider->transform()->set_localPosition({15, 0, 0});
  auto* handle = engine::GameObject::Create("Handle", root.transform());
  handle->transform()->set_localPosition({-40, 0, 0});
  auto* box = handle->AddComponent<engine::BoxCollider>();
  box->set_size({25, 8, 8});
  handle->AddComponent<WeaponCollider>();
  sword->handleCollider = box;
}

void BuildTronDisk(engine::GameObject& root) {
  auto* disk = AddKind<TronDisk>(root);
  disk->bodyCollider = BuildBody(root, *disk, WeaponType::TronDisk,
                                 {WeaponLaunchType::Hand, 20, false, 1.1f, Reaction::DriveInto, 14, 0, {50, 50, 8}});
}

// The four faces, hidden until the card shows one, and the blast at the card's first hit.
void AddFacesAndBlast(engine::GameObject& root, WeaponGeneral& card, std::vector<engine::Ref<engine::GameObject>>& faces,
                      float radius, float damage) {
  for (const char* face : {"Hearts", "Diamonds", "Clubs", "Spades"}) {
    auto* shown = engine::GameObject::Create(face, root.transform());
    shown->SetActive(false);
    faces.emplace_back(shown);
  }
  AddBlast(root, radius, damage, damage);
  AddActivation(root, card, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation", true);
}

// A card flies by its own integration: its kinematic collider is a trigger, and it finds its hits
// by casting.
void BuildCard(engine::GameObject& root) {
  root.AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  auto* card = root.AddComponent<Card>();
  card->type = LevelObjectType::Weapon;
  card->weaponType = WeaponType::Card;
  card->launchType = WeaponLaunchType::Hand;
  card->isPhysical = false;
  card->waveFrequency = 3;
  card->waveAmplitude = 25;
  auto* part = engine::GameObject::Create("Collider", root.transform());
  auto* box = part->AddComponent<engine::BoxCollider>();
  box->set_size({30, 40, 4});
  box->set_isTrigger(true);
  part->AddComponent<WeaponDamage>()->damage = 0.6f;
  part->AddComponent<WeaponCollider>();
  AddFacesAndBlast(root, *card, card->possibleCards, 200, 0.8f);
}

// The card a weapon's emission shoots: physical, flying straight. Registered by name for the
// emitting weapons' lists.
void BuildEmittedCard(engine::GameObject& root) {
  auto* card = AddKind<EmittedCard>(root);
  BuildBody(root, *card, WeaponType::Card, {WeaponLaunchType::Hand, 0, true, 0.4f, Reaction::Bounce, 0, 0, {30, 40, 4}});
  card->set_IsEmittedWeapon(true);
  AddFacesAndBlast(root, *card, card->possibleCards, 150, 0.4f);
}

// The tron disk a weapon's emission shoots: flown by its own integration, straight and weaving.
void BuildEmittedTronDisk(engine::GameObject& root) {
  root.AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  auto* disk = root.AddComponent<EmittedTronDisk>();
  disk->type = LevelObjectType::Weapon;
  disk->weaponType = WeaponType::TronDisk;
  disk->isPhysical = false;
  disk->gravityRatio = 0;
  disk->waveFrequency = 2;
  disk->waveAmplitude = 30;
  disk->set_IsEmittedWeapon(true);
  auto* part = engine::GameObject::Create("Collider", root.transform());
  auto* sphere = part->AddComponent<engine::SphereCollider>();
  sphere->set_radius(18);
  sphere->set_isTrigger(true);
  part->AddComponent<WeaponDamage>()->damage = 0.6f;
  auto* stick = part->AddComponent<WeaponDriveIntoCollider>();
  stick->penetrationDepth = 10;
  stick->minSpeedRatio = 0.2f;
}

// A body that sticks into the ground blade-down, and the blade trigger that cuts.
void BuildChainsaw(engine::GameObject& root) {
  auto* saw = AddKind<Chainsaw>(root);
  BuildBody(root, *saw, WeaponType::Chainsaw,
            {WeaponLaunchType::Hand, 10, false, 0.3f, Reaction::DriveInto, 15, 0, {50, 30, 20}});
  auto* blade = engine::GameObject::Create("Blade", root.transform());
  blade->transform()->set_localPosition({45, 0, 0});
  auto* trigger = blade->AddComponent<engine::BoxCollider>();
  trigger->set_size({60, 12, 8});
  trigger->set_isTrigger(true);
  blade->AddComponent<WeaponDamage>()->damage = 0.5f;
  saw->bladeTrigger = trigger;
}

// A hilt that bounces, and a blade trigger that cuts and shrinks into the hilt once it is off.
void BuildLightsaber(engine::GameObject& root) {
  auto* saber = AddKind<Lightsaber>(root);
  BuildBody(root, *saber, WeaponType::Lightsaber,
            {WeaponLaunchType::Hand, 12, false, 0.3f, Reaction::Bounce, 0, 0.3f, {24, 8, 8}});
  auto* blade = engine::GameObject::Create("Blade", root.transform());
  blade->transform()->set_localPosition({50, 0, 0});
  auto* trigger = blade->AddComponent<engine::BoxCollider>();
  trigger->set_size({80, 6, 6});
  trigger->set_isTrigger(true);
  blade->AddComponent<WeaponDamage>()->damage = 1.2f;
  auto* scaler = blade->AddComponent<TweenScale>();
  scaler->beginScale = {1, 1, 1};
  scaler->endScale = {0.05f, 1, 1};
  scaler->duration = 0.3f;
  scaler->set_enabled(false);
  saber->bladeScaler = scaler;
  saber->bladeTrigger = trigger;
}

// The vortex's hole: a slow swirl of violet sparks.
engine::TemplateRef HoleEffect() {
  return engine::MakeTemplate("MagicArrowHole", [](engine::GameObject& root) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->rateOverTime = 40;
    particles->startLifetime = 0.8f;
    particles->startSpeed = 60;
    particles->startSize = 8;
    particles->startColor = {0.6f, 0.3f, 1, 1};
    particles->shapeRadius = 40;
    root.AddComponent<engine::ParticleSystemRenderer>();
  });
}

void Register(const char* name, WeaponType type, const std::function<void(engine::GameObject&)>& build) {
  engine::TemplateRef tmpl = engine::MakeTemplate(name, build);
  engine::Templates::Register(tmpl);
  WeaponTemplates().Add(type, tmpl);
}

}  // namespace

void RegisterFlightKindTemplates() {
  engine::TemplateRef hole = HoleEffect();
  engine::Templates::Register(hole);
  Register("MagicArrow", WeaponType::MagicArrow, [hole](engine::GameObject& root) { BuildMagicArrow(root, hole); });
  Register("Mjolnir", WeaponType::Mjolnir, BuildMjolnir);
  Register("NyanCat", WeaponType::NyanCat,
           [](engine::GameObject& root) { BuildFlyingAnimal<NyanCat>(root, WeaponType::NyanCat); });
  Register("Dog", WeaponType::Dog, [](engine::GameObject& root) {
    BuildFlyingAnimal<Dog>(root, WeaponType::Dog)->activatedSpeed = 1300;
  });
  Register("Shovel", WeaponType::Shovel, BuildShovel);
  Register("DubStepGrenade", WeaponType::DubStepGrenade, BuildDubStepGrenade);
  Register("Propeller", WeaponType::Propeller, BuildPropeller);
  Register("Sword", WeaponType::Sword, BuildSword);
  Register("Card", WeaponType::Card, BuildCard);
  Register("TronDisk", WeaponType::TronDisk, BuildTronDisk);
  Register("Lightsaber", WeaponType::Lightsaber, BuildLightsaber);
  Register("Chainsaw", WeaponType::Chainsaw, BuildChainsaw);
  // The cutting axe carries the hatchet's type; which thrown axe it becomes is the content's choice,
  // so it is registered by name only.
  engine::Templates::Register(engine::MakeTemplate("Axe", BuildAxe));
  engine::Templates::Register(engine::MakeTemplate("EmittedCard", BuildEmittedCard));
  engine::Templates::Register(engine::MakeTemplate("EmittedTronDisk", BuildEmittedTronDisk));
  Register("FireworkArrow", WeaponType::FireworkArrow, BuildFireworkArrow);
}
