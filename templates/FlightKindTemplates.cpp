// Templates of the weapon kinds whose tap changes the flight, and of the cutting kinds: each a
// physical weapon on the shared weapon body, with its picture, one collider part that deals the
// damage and reacts, the tap (or hit) activation that fires its special, and the blast it sets off;
// and the fatality each of them finishes a fighter with.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/Axe.h"
#include "combat/Card.h"
#include "combat/Chainsaw.h"
#include "combat/Dog.h"
#include "combat/DubStepGrenade.h"
#include "combat/EmittedCard.h"
#include "combat/EmittedTronDisk.h"
#include "combat/FireworkArrow.h"
#include "combat/Lightsaber.h"
#include "combat/MagicArrow.h"
#include "combat/Mjolnir.h"
#include "combat/NyanCat.h"
#include "combat/Propeller.h"
#include "combat/Sword.h"
#include "combat/TronDisk.h"
#include "combat/WeaponActivation.h"
#include "combat/WeaponColliders.h"
#include "combat/WeaponShovel.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/ExplodeComponent.h"
#include "fatalities/FatalityAnimatedDeaths.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityExplodingDeaths.h"
#include "fatalities/FatalityRagdollKinds.h"
#include "foundation/tween/TweenScale.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponBody.h"
#include "templates/WeaponFatalities.h"

namespace {

using R = WeaponReaction;
using Pic = WeaponPicture;
constexpr WeaponLaunchType kBow = WeaponLaunchType::Bow;
constexpr WeaponLaunchType kHand = WeaponLaunchType::Hand;

void AddTap(engine::GameObject& root, WeaponGeneral& weapon) {
  AddWeaponActivation(root, &weapon, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
}

void BuildMagicArrow(engine::GameObject& root, const engine::TemplateRef& hole, const Pic& pic) {
  WeaponBody body;
  auto* arrow = BuildWeapon<MagicArrow>(
      root, WeaponType::MagicArrow, {true, 0, true, 0.8f, R::DriveInto, 15, 0, {60, 6, 6}, kBow, pic}, &body);
  arrow->weaponCollider = body.collider;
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

constexpr engine::Vector3 kHammerSize{50, 40, 30};

void BuildMjolnir(engine::GameObject& root, const Pic& pic) {
  WeaponBody body;
  auto* hammer =
      BuildWeapon<Mjolnir>(root, WeaponType::Mjolnir,
                           {true, 12, false, 1.2f, R::BowlDown, 300, 0.2f, kHammerSize, kHand, pic}, &body);
  hammer->headCollider = body.collider;
  hammer->destroyByExplode = true;
  AddWeaponBlast(root, {300, 1, 1});
  AddTap(root, *hammer);
}

template <class Kind>
Kind* BuildFlyingAnimal(engine::GameObject& root, WeaponType type, const Pic& pic) {
  auto* animal =
      BuildWeapon<Kind>(root, type, {true, 0, true, 0.8f, R::Bounce, 0, 0.5f, {60, 40, 30}, kHand, pic});
  animal->reboundQuantity = 3;
  animal->destroyByExplode = true;
  AddWeaponBlast(root, {280, 1, 1});
  AddTap(root, *animal);
  return animal;
}

void BuildShovel(engine::GameObject& root, const Pic& pic) {
  auto* shovel = BuildWeapon<WeaponShovel>(
      root, WeaponType::Shovel, {true, 12, false, 1.1f, R::DriveInto, 20, 0, {90, 24, 20}, kHand, pic});
  shovel->activatedSpeed = 1400;
  AddTap(root, *shovel);
}

void BuildDubStepGrenade(engine::GameObject& root, const Pic& pic) {
  auto* grenade = BuildWeapon<DubStepGrenade>(
      root, WeaponType::DubStepGrenade, {true, 8, false, 0.3f, R::Bounce, 0, 0.4f, {30, 30, 30}, kHand, pic});
  grenade->reboundQuantity = 4;
  AddWeaponBlast(root, {250, 0.5f, 0.6f});
  // Every hit explodes: the activation stays.
  AddWeaponActivation(root, grenade, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation", false);
}

void BuildFireworkArrow(engine::GameObject& root, const Pic& pic) {
  auto* arrow = BuildWeapon<FireworkArrow>(root, WeaponType::FireworkArrow,
                                           {true, 0, true, 0.8f, R::DriveInto, 15, 0, {60, 6, 6}, kBow, pic});
  arrow->activationTimer = 0.6f;
  AddWeaponBlast(root, {300, 1, 1});
  AddTap(root, *arrow);
}

void BuildPropeller(engine::GameObject& root, const Pic& pic) {
  auto* propeller = BuildWeapon<Propeller>(
      root, WeaponType::Propeller, {true, 0, false, 0.9f, R::DriveInto, 12, 0, {80, 12, 20}, kHand, pic});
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

void BuildAxe(engine::GameObject& root, const Pic& pic) {
  WeaponBody body;
  auto* axe = BuildWeapon<Axe>(root, WeaponType::Hatchet,
                               {true, 14, false, 1.0f, R::DriveInto, 18, 0, {60, 24, 20}, kHand, pic}, &body);
  axe->headCollider = body.collider;
}

void BuildSword(engine::GameObject& root, const Pic& pic) {
  WeaponBody body;
  auto* sword = BuildWeapon<Sword>(
      root, WeaponType::Sword, {true, 12, false, 1.2f, R::DriveInto, 25, 0, {80, 12, 10}, kHand, pic}, &body);
  sword->headCollider = body.collider;
  sword->headCollider->transform()->set_localPosition({15, 0, 0});
  auto* handle = engine::GameObject::Create("Handle", root.transform());
  handle->transform()->set_localPosition({-40, 0, 0});
  auto* box = handle->AddComponent<engine::BoxCollider>();
  box->set_size({25, 8, 8});
  handle->AddComponent<WeaponCollider>();
  sword->handleCollider = box;
}

void BuildTronDisk(engine::GameObject& root, const Pic& pic) {
  WeaponBody body;
  auto* disk = BuildWeapon<TronDisk>(
      root, WeaponType::TronDisk, {true, 20, false, 1.1f, R::DriveInto, 14, 0, {50, 50, 8}, kHand, pic}, &body);
  disk->bodyCollider = body.collider;
}

// The four faces, hidden until the card shows one, and the blast at the card's first hit.
void AddFacesAndBlast(engine::GameObject& root, WeaponGeneral& card,
                      std::vector<engine::Ref<engine::GameObject>>& faces, float radius, float damage) {
  for (const char* face : {"Hearts", "Diamonds", "Clubs", "Spades"}) {
    auto* shown = engine::GameObject::Create(face, root.transform());
    shown->SetActive(false);
    faces.emplace_back(shown);
  }
  AddWeaponBlast(root, {radius, damage, damage});
  AddWeaponActivation(root, &card, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
}

// A card flies by its own integration: its kinematic collider is a trigger, and it finds its hits
// by casting.
void BuildCard(engine::GameObject& root, const Pic& pic) {
  auto* card = BuildWeapon<Card>(root, WeaponType::Card,
                                 {false, 0, false, 0.6f, R::Bounce, 0, 0, {30, 40, 4}, kHand, pic});
  card->waveFrequency = 3;
  card->waveAmplitude = 25;
  AddFacesAndBlast(root, *card, card->possibleCards, 200, 0.8f);
}

// The card a weapon's emission shoots: physical, flying straight. Registered by name for the
// emitting weapons' lists.
void BuildEmittedCard(engine::GameObject& root, const Pic& pic) {
  auto* card = BuildWeapon<EmittedCard>(root, WeaponType::Card,
                                        {true, 0, true, 0.4f, R::Bounce, 0, 0, {30, 40, 4}, kHand, pic});
  card->set_IsEmittedWeapon(true);
  AddFacesAndBlast(root, *card, card->possibleCards, 150, 0.4f);
}

// The tron disk a weapon's emission shoots: flown by its own integration, straight and weaving,
// with a round trigger that sticks in.
void BuildEmittedTronDisk(engine::GameObject& root, const Pic& pic) {
  auto* disk = AddWeapon<EmittedTronDisk>(root);
  disk->type = LevelObjectType::Weapon;
  disk->weaponType = WeaponType::TronDisk;
  disk->isPhysical = false;
  disk->gravityRatio = 0;
  disk->waveFrequency = 2;
  disk->waveAmplitude = 30;
  disk->set_IsEmittedWeapon(true);
  AddWeaponPicture(root, pic);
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
void BuildChainsaw(engine::GameObject& root, const Pic& pic) {
  auto* saw = BuildWeapon<Chainsaw>(root, WeaponType::Chainsaw,
                                    {true, 10, false, 0.3f, R::DriveInto, 15, 0, {50, 30, 20}, kHand, pic});
  auto* blade = engine::GameObject::Create("Blade", root.transform());
  blade->transform()->set_localPosition({45, 0, 0});
  auto* trigger = blade->AddComponent<engine::BoxCollider>();
  trigger->set_size({60, 12, 8});
  trigger->set_isTrigger(true);
  blade->AddComponent<WeaponDamage>()->damage = 0.5f;
  saw->bladeTrigger = trigger;
}

// A hilt that bounces, and a blade trigger that cuts and shrinks into the hilt once it is off.
void BuildLightsaber(engine::GameObject& root, const Pic& pic) {
  auto* saber = BuildWeapon<Lightsaber>(root, WeaponType::Lightsaber,
                                        {true, 12, false, 0.3f, R::Bounce, 0, 0.3f, {24, 8, 8}, kHand, pic});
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

// The vortex's hole: a slow swirl of violet sparks. The arrow opens it, and a fighter it finishes
// falls into one.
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

// The hammer a finished fighter is struck by: it falls from the sky and bursts the fighter.
engine::TemplateRef FallingHammer(const Pic& pic) {
  return engine::MakeTemplate("FallingMjolnir", [pic](engine::GameObject& root) {
    root.AddComponent<engine::SphereCollider>()->set_radius(kHammerSize.y / 2);
    root.AddComponent<engine::Rigidbody>()->set_mass(50);
    AddWeaponPicture(root, pic);
  });
}

using Build = std::function<void(engine::GameObject&, const Pic&)>;

// The template of `name`, built with its picture.
engine::TemplateRef KindTemplate(const std::string& name, Build build, KindPictures& pictures) {
  engine::TemplateRef tmpl = engine::MakeTemplate(name, [build = std::move(build), pic = pictures.Load(name)](
                                                            engine::GameObject& root) { build(root, pic); });
  engine::Templates::Register(tmpl);
  return tmpl;
}

void Register(const std::string& name, WeaponType type, Build build, KindPictures& pictures) {
  WeaponTemplates().Add(type, KindTemplate(name, std::move(build), pictures));
}

// What finishes a fighter hit by each kind: the cutting kinds break off the limb they cut (and a
// further one at each cut while it runs), the others die as their special has it.
void RegisterFatalities(const engine::TemplateRef& hole, const engine::TemplateRef& hammer) {
  WeaponFatalityList& list = WeaponFatalities();
  for (const auto& [type, name] :
       {std::pair{WeaponType::Sword, "Sword"}, std::pair{WeaponType::Chainsaw, "Chainsaw"},
        std::pair{WeaponType::Lightsaber, "Lightsaber"}, std::pair{WeaponType::TronDisk, "TronDisk"},
        std::pair{WeaponType::Propeller, "Propeller"}})
    list.Add<FatalityBreak>(type, name);
  list.Add<FatalityHole>(WeaponType::MagicArrow, "MagicArrow", [hole](FatalityHole& k) {
    k.holeFatalityEffect = hole;
    k.time = k.delayBeforeStart + 1;
  });
  list.Add<FatalitySatelite>(WeaponType::Mjolnir, "Mjolnir", [hammer](FatalitySatelite& k) {
    k.templateSatelite = hammer;
    k.spawnPoint = {250, 1200};
    k.explodeForce = WeaponFatalityList::kBurstSpeed;
    k.delayBeforeStart = 0.3f;
    k.leftAngleVar = k.rightAngleVar = 10;
    k.shouldPierceInGround = true;
    k.time = 3.5f;
  });
  for (const auto& [type, name] :
       {std::pair{WeaponType::NyanCat, "NyanCat"}, std::pair{WeaponType::FireworkArrow, "FireworkArrow"}})
    list.Add<FatalityExplode>(type, name, WeaponFatalityList::Burst);
  list.Add<FatalityBleeding>(WeaponType::Dog, "Dog");
  list.Add<FatalityShovel>(WeaponType::Shovel, "Shovel");
  list.Add<FatalityDubStepGrenade>(WeaponType::DubStepGrenade, "DubStepGrenade", WeaponFatalityList::Swell);
  list.Add<FatalityThrow>(WeaponType::Card, "Card");
}

}  // namespace

bool RegisterFlightKindTemplates() {
  KindPictures pictures;
  engine::TemplateRef hole = HoleEffect();
  engine::Templates::Register(hole);
  Register(
      "MagicArrow", WeaponType::MagicArrow,
      [hole](engine::GameObject& root, const Pic& pic) { BuildMagicArrow(root, hole, pic); }, pictures);
  Register("Mjolnir", WeaponType::Mjolnir, BuildMjolnir, pictures);
  Register(
      "NyanCat", WeaponType::NyanCat,
      [](engine::GameObject& root, const Pic& pic) {
        BuildFlyingAnimal<NyanCat>(root, WeaponType::NyanCat, pic);
      },
      pictures);
  Register(
      "Dog", WeaponType::Dog,
      [](engine::GameObject& root, const Pic& pic) {
        BuildFlyingAnimal<Dog>(root, WeaponType::Dog, pic)->activatedSpeed = 1300;
      },
      pictures);
  Register("Shovel", WeaponType::Shovel, BuildShovel, pictures);
  Register("DubStepGrenade", WeaponType::DubStepGrenade, BuildDubStepGrenade, pictures);
  Register("Propeller", WeaponType::Propeller, BuildPropeller, pictures);
  Register("Sword", WeaponType::Sword, BuildSword, pictures);
  Register("Card", WeaponType::Card, BuildCard, pictures);
  Register("TronDisk", WeaponType::TronDisk, BuildTronDisk, pictures);
  Register("Lightsaber", WeaponType::Lightsaber, BuildLightsaber, pictures);
  Register("Chainsaw", WeaponType::Chainsaw, BuildChainsaw, pictures);
  // The cutting axe carries the hatchet's type and looks; which thrown axe it becomes is the
  // content's choice, so it is registered by name only.
  engine::Templates::Register(engine::MakeTemplate(
      "Axe", [pic = pictures.Load("Hatchet")](engine::GameObject& root) { BuildAxe(root, pic); }));
  KindTemplate("EmittedCard", BuildEmittedCard, pictures);
  KindTemplate("EmittedTronDisk", BuildEmittedTronDisk, pictures);
  Register("FireworkArrow", WeaponType::FireworkArrow, BuildFireworkArrow, pictures);
  const engine::TemplateRef hammer = FallingHammer(pictures.Load("Mjolnir"));
  engine::Templates::Register(hammer);
  RegisterFatalities(hole, hammer);
  return pictures.ok();
}
