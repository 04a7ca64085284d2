// Templates of the weapon kinds that explode, emit, stick or burn, and of those that hover or slide
// on a special: each a weapon object with its body, one collider part that deals the damage and
// reacts, and what its special needs (a blast, an emission of sub-objects, activations bound to
// its operations, meshes and effects), with the sub-objects they throw.
#include <functional>
#include <string>
#include <vector>

#include "combat/AcidBottle.h"
#include "combat/AcidPool.h"
#include "combat/Baguette.h"
#include "combat/Cat.h"
#include "combat/Emission.h"
#include "combat/EmittedAcidPart.h"
#include "combat/EmittedFrozenShard.h"
#include "combat/EmittedHeart.h"
#include "combat/EmittedObject.h"
#include "combat/Flag.h"
#include "combat/FrozenSpear.h"
#include "combat/JellyFish.h"
#include "combat/JokerGrenade.h"
#include "combat/LoveArrow.h"
#include "combat/Marshmallow.h"
#include "combat/Molotov.h"
#include "combat/Phone.h"
#include "combat/Snowball.h"
#include "combat/SwordFish.h"
#include "combat/Syringe.h"
#include "combat/TrashCan.h"
#include "combat/Trident.h"
#include "combat/TurtleShell.h"
#include "combat/Watermelon.h"
#include "combat/WeaponActivation.h"
#include "combat/WeaponAlienProbe.h"
#include "combat/WeaponBurningBall.h"
#include "combat/WeaponColliders.h"
#include "combat/WeaponGamepad.h"
#include "combat/WeaponKunai.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/ExplodeComponent.h"
#include "templates/GameTemplates.h"

namespace {

enum class Reaction { Bounce, DriveInto, BowlDown };

// The body and the one collider part every kind here has.
struct Body {
  bool physical = true;
  float spin = 0;  // radians per second, physical weapons
  bool rotateFromDirection = false;
  float damage = 0.5f;
  Reaction reaction = Reaction::Bounce;
  float reactionValue = 0;  // penetration depth or knock-away force
  float bounciness = 0;
  engine::Vector3 size{40, 40, 20};
};

// The kind's component on a fresh weapon object, with its collider part.
template <class Kind>
Kind* BuildKind(engine::GameObject& root, WeaponType type, const Body& body) {
  auto* rb = root.AddComponent<engine::Rigidbody>();
  rb->set_isKinematic(true);
  auto* weapon = root.AddComponent<Kind>();
  weapon->type = LevelObjectType::Weapon;
  weapon->weaponType = type;
  weapon->launchType = WeaponLaunchType::Hand;
  weapon->isPhysical = body.physical;
  weapon->angularVelocity = body.spin;
  weapon->isRotateFromDirection = body.rotateFromDirection;
  weapon->bounciness = body.bounciness;
  auto* part = engine::GameObject::Create("Collider", root.transform());
  auto* box = part->AddComponent<engine::BoxCollider>();
  box->set_size(body.size);
  // Kinematic solids meet no static ground: a weapon flown by its own integration has a trigger.
  box->set_isTrigger(!body.physical);
  part->AddComponent<WeaponDamage>()->damage = body.damage;
  switch (body.reaction) {
    case Reaction::Bounce:
      part->AddComponent<WeaponCollider>();
      break;
    case Reaction::DriveInto: {
      auto* stick = part->AddComponent<WeaponDriveIntoCollider>();
      stick->penetrationDepth = body.reactionValue;
      stick->minSpeedRatio = 0.2f;
      break;
    }
    case Reaction::BowlDown:
      part->AddComponent<WeaponBowlDownCollider>()->collisionForce = body.reactionValue;
      break;
  }
  return weapon;
}

WeaponActivation* AddActivation(engine::GameObject& root, engine::Behaviour* target,
                                WeaponActivationType type, CollideObjectType collide, const char* method,
                                float time = -1) {
  auto* a = root.AddComponent<WeaponActivation>();
  a->Init(type, collide, target, method);
  a->set_IsAutoRemoved(true);
  a->set_ActivationTime(time);
  return a;
}

void AddBlast(engine::GameObject& root, float force, float radius, float damage, const char* sound) {
  auto* blast = root.AddComponent<ExplodeComponent>();
  blast->explodeForce = force;
  blast->explodeRadius = radius;
  blast->explodeDamage = damage;
  blast->explosionSound = sound;
}

engine::GameObject* Child(engine::GameObject& root, const char* name, bool active = true) {
  engine::GameObject* go = engine::GameObject::Create(name, root.transform());
  go->SetActive(active);
  return go;
}

engine::ParticleSystem* Particles(engine::GameObject& go, float duration, bool loop) {
  auto* ps = go.AddComponent<engine::ParticleSystem>();
  ps->duration = duration;
  ps->loop = loop;
  ps->rateOverTime = 30;
  ps->startLifetime = 0.6f;
  return ps;
}

PeriodicalDamageInfo DamageOverTime(PeriodicalDamageType type, float damage, float duration, float radius) {
  PeriodicalDamageInfo info;
  info.type = type;
  info.frequency = 2;
  info.damage = damage;
  info.duration = duration;
  info.radius = radius;
  return info;
}

// A burning or corroding drop: a small ball with a lasting glow.
template <class Drop>
engine::TemplateRef DropTemplate(const char* name, WeaponType type, PeriodicalDamageType damage,
                                 std::function<void(Drop&)> more = nullptr) {
  return engine::MakeTemplate(name, [=](engine::GameObject& root) {
    auto* drop = root.AddComponent<Drop>();
    drop->weaponType = type;
    drop->emitRadius = 120;
    drop->damageInfo = DamageOverTime(damage, 0.4f, 3, 120);
    root.AddComponent<engine::Rigidbody>()->set_mass(1);
    auto* ball = root.AddComponent<engine::SphereCollider>();
    ball->set_radius(8);
    drop->objectCollider = ball;
    drop->emitSystem = Particles(root, 4, false);
    if (more) more(*drop);
  });
}

struct Registered {
  WeaponType type;
  engine::TemplateRef tmpl;
};

}  // namespace

void RegisterBlastKindTemplates() {
  std::vector<engine::TemplateRef> parts;  // sub-objects, registered by name only
  std::vector<Registered> kinds;
  const auto kind = [&kinds](WeaponType type, const char* name,
                             std::function<void(engine::GameObject&)> build) {
    kinds.push_back({type, engine::MakeTemplate(name, std::move(build))});
  };

  // --- sub-objects ---
  const engine::TemplateRef fire =
      DropTemplate<EmittedObject>("EmittedFire", WeaponType::BurningBall, PeriodicalDamageType::Fire);
  const engine::TemplateRef molotovFire =
      DropTemplate<EmittedObject>("EmittedMolotovFire", WeaponType::Molotov, PeriodicalDamageType::Fire);
  const engine::TemplateRef acidPool = engine::MakeTemplate("AcidPool", [](engine::GameObject& root) {
    auto* pool = root.AddComponent<AcidPool>();
    pool->rootSystem = Particles(root, 3, true);
    pool->rotateSystems.emplace_back(Particles(*Child(root, "Drips"), 3, true));
  });
  const engine::TemplateRef acidPart =
      DropTemplate<EmittedAcidPart>("EmittedAcidPart", WeaponType::AcidBottle, PeriodicalDamageType::Acid,
                                    [acidPool](EmittedAcidPart& part) { part.acidPoolTemplate = acidPool; });
  const engine::TemplateRef shard = engine::MakeTemplate("EmittedFrozenShard", [](engine::GameObject& root) {
    auto* w = BuildKind<EmittedFrozenShard>(root, WeaponType::FrozenSpear,
                                            {true, 0, true, 0.3f, Reaction::DriveInto, 8, 0, {24, 6, 6}});
    w->minSpeedRelativeDeviation = 0.85f;
    w->maxSpeedRelativeDeviation = 1.15f;
    for (const char* look : {"ShardA", "ShardB", "ShardC"})
      w->possibleShards.emplace_back(Child(root, look, false));
    AddBlast(root, 0.3f, 150, 0.3f, "frozen_spear_explode");
    AddActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
  });
  const engine::TemplateRef heart = engine::MakeTemplate("EmittedHeart", [](engine::GameObject& root) {
    BuildKind<EmittedHeart>(root, WeaponType::EmittedHeart,
                            {false, 0, true, 0.3f, Reaction::Bounce, 0, 0, {20, 20, 10}});
    AddBlast(root, 0.3f, 150, 0.3f, "heart_explode");
  });
  for (const engine::TemplateRef& t : {fire, molotovFire, acidPool, acidPart, shard, heart})
    parts.push_back(t);

  // --- the kinds ---
  kind(WeaponType::TrashCan, "TrashCan", [](engine::GameObject& root) {
    BuildKind<TrashCan>(root, WeaponType::TrashCan,
                        {true, 8, false, 0.8f, Reaction::Bounce, 0, 0.3f, {50, 60, 30}});
    auto* junk = root.AddComponent<EmissionTrashCan>();
    // The junk is the plain weapons, thrown on weaker.
    for (WeaponType t : {WeaponType::Hatchet, WeaponType::RoadSign, WeaponType::Stick})
      if (WeaponTemplates().Contains(t)) junk->emittedObjectsTemplates.push_back(WeaponTemplates().Get(t));
    junk->isEvenlySpread = true;
    junk->isDependentByEmitAngle = true;
    junk->spreadAngle = 60;
    junk->velocity = -1;
  });
  kind(WeaponType::JokerGrenade, "JokerGrenade", [](engine::GameObject& root) {
    auto* w = BuildKind<JokerGrenade>(root, WeaponType::JokerGrenade,
                                      {true, 10, false, 0.5f, Reaction::Bounce, 0, 0.3f, {30, 30, 20}});
    w->flyingSound = "joker_grenade_flying";
    AddBlast(root, 1, 400, 1.5f, "explosion");
  });
  kind(WeaponType::Snowball, "Snowball", [](engine::GameObject& root) {
    BuildKind<Snowball>(root, WeaponType::Snowball,
                        {false, 0, false, 0.6f, Reaction::Bounce, 0, 0, {30, 30, 30}});
    AddBlast(root, 0.5f, 250, 0.5f, "snowball_explode");
  });
  kind(WeaponType::Watermelon, "Watermelon", [](engine::GameObject& root) {
    auto* w = BuildKind<Watermelon>(root, WeaponType::Watermelon,
                                    {true, 6, true, 0.9f, Reaction::Bounce, 0, 0.2f, {50, 50, 40}});
    w->watermelonMesh = Child(root, "Mesh");
    AddBlast(root, 0.8f, 300, 1, "watermelon_explode");
  });
  kind(WeaponType::Phone, "Phone", [](engine::GameObject& root) {
    auto* w = BuildKind<Phone>(root, WeaponType::Phone,
                               {true, 10, false, 0.5f, Reaction::Bounce, 0, 0.3f, {20, 40, 10}});
    w->activationTime = 2;
    AddBlast(root, 1, 400, 1.5f, "phone_explode");
    AddActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Ground, "OnHitActivation");
  });
  kind(WeaponType::Molotov, "Molotov", [molotovFire](engine::GameObject& root) {
    auto* w = BuildKind<Molotov>(root, WeaponType::Molotov,
                                 {true, 10, false, 0.4f, Reaction::Bounce, 0, 0, {20, 50, 20}});
    AddBlast(root, 0.5f, 250, 0.5f, "molotov_explode");
    auto* emission = root.AddComponent<Emission>();
    emission->emittedObjectsTemplates.assign(3, molotovFire);
    emission->isEvenlySpread = true;
    emission->spreadAngle = 90;
    emission->velocity = 300;
    AddActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
  });
  kind(WeaponType::Trident, "Trident", [](engine::GameObject& root) {
    auto* w = BuildKind<Trident>(root, WeaponType::Trident,
                                 {false, 0, true, 1, Reaction::DriveInto, 25, 0, {110, 14, 10}});
    w->sytemFountain =
        engine::MakeTemplate("TridentFountain", [](engine::GameObject& fx) { Particles(fx, 1.5f, false); });
    w->timeFountain = 1;
    w->forceFountain = 1;
    w->damageFountain = 1;
    w->radiusFountain = 300;
    w->activationTimer = 1;
    w->activationFatalityTimer = 2;
    AddActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Character, "OnHitActivation");
  });
  kind(WeaponType::BurningBall, "BurningBall", [fire](engine::GameObject& root) {
    auto* w = BuildKind<WeaponBurningBall>(root, WeaponType::BurningBall,
                                           {true, 8, true, 0.7f, Reaction::Bounce, 0, 0.5f, {40, 40, 40}});
    w->meshObj = Child(root, "Mesh");
    w->emittedFireTemplate = fire;
    w->minSpeedForSpawnFire = 200;
  });
  kind(WeaponType::AcidBottle, "AcidBottle", [acidPart](engine::GameObject& root) {
    auto* w = BuildKind<AcidBottle>(root, WeaponType::AcidBottle,
                                    {true, 10, false, 0.4f, Reaction::Bounce, 0, 0, {20, 45, 20}});
    auto* emission = root.AddComponent<Emission>();
    emission->emittedObjectsTemplates.assign(3, acidPart);
    emission->isEvenlySpread = true;
    emission->spreadAngle = 90;
    emission->velocity = 250;
    AddActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "EmitObjects");
  });
  kind(WeaponType::FrozenSpear, "FrozenSpear", [shard](engine::GameObject& root) {
    auto* w = BuildKind<FrozenSpear>(root, WeaponType::FrozenSpear,
                                     {false, 0, true, 1.2f, Reaction::DriveInto, 30, 0, {110, 10, 10}});
    w->emissionCount = 1;
    auto* emission = root.AddComponent<Emission>();
    emission->emittedObjectsTemplates.assign(3, shard);
    emission->isEvenlySpread = true;
    emission->isDependentByEmitAngle = true;
    emission->spreadAngle = 30;
    emission->velocity = -1;
    AddActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "EmitObjects")
        ->set_IsAutoRemoved(false);
  });
  kind(WeaponType::LoveArrow, "LoveArrow", [heart](engine::GameObject& root) {
    auto* w = BuildKind<LoveArrow>(root, WeaponType::LoveArrow,
                                   {false, 0, true, 0.8f, Reaction::DriveInto, 15, 0, {60, 6, 6}});
    w->launchType = WeaponLaunchType::Bow;
    auto* emission = root.AddComponent<Emission>();
    emission->emittedObjectsTemplates.assign(3, heart);
    emission->isEvenlySpread = true;
    emission->spreadAngle = 120;
    emission->angle = 90;
    emission->velocity = 500;
    AddActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
  });
  kind(WeaponType::Jellyfish, "JellyFish", [](engine::GameObject& root) {
    auto* w = BuildKind<JellyFish>(root, WeaponType::Jellyfish,
                                   {false, 0, true, 0.5f, Reaction::DriveInto, 10, 0, {40, 30, 20}});
    w->reflectionSpeed = 600;
    w->isExplodeByHit = true;
    w->destroySound = "jellyfish_destroy";
    w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Electricity, 0.4f, 2, 200);
  });
  kind(WeaponType::Marshmallow, "Marshmallow", [](engine::GameObject& root) {
    auto* w = BuildKind<Marshmallow>(root, WeaponType::Marshmallow,
                                     {false, 0, true, 0.4f, Reaction::DriveInto, 10, 0, {30, 20, 20}});
    w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Fire, 0.4f, 2, 200);
  });
  kind(WeaponType::Syringe, "Syringe", [](engine::GameObject& root) {
    auto* w = BuildKind<Syringe>(root, WeaponType::Syringe,
                                 {false, 0, true, 0.8f, Reaction::DriveInto, 15, 0, {70, 10, 10}});
    engine::GameObject* piston = Child(root, "Piston");
    piston->transform()->set_localPosition({-20, 0, 0});
    w->piston = piston;
  });
  kind(WeaponType::Cat, "Cat", [](engine::GameObject& root) {
    auto* w = BuildKind<Cat>(root, WeaponType::Cat,
                             {false, 0, true, 0.8f, Reaction::DriveInto, 15, 0, {50, 30, 20}});
    w->catDeathEffect =
        engine::MakeTemplate("CatDeathEffect", [](engine::GameObject& fx) { Particles(fx, 0.5f, false); });
  });
  kind(WeaponType::Swordfish, "SwordFish", [](engine::GameObject& root) {
    auto* w = BuildKind<SwordFish>(root, WeaponType::Swordfish,
                                   {true, 0, true, 1, Reaction::DriveInto, 25, 0.8f, {100, 20, 10}});
    w->deltaAngle = 30;
    w->minYVelosity = 50;
    w->minXVelosity = 100;
    w->groundHitSound = "swordfish_ground_hit";
  });
  kind(WeaponType::Baguette, "Baguette", [](engine::GameObject& root) {
    BuildKind<Baguette>(root, WeaponType::Baguette,
                        {true, 10, false, 0.6f, Reaction::Bounce, 0, 0.2f, {80, 14, 14}});
  });
  kind(WeaponType::Kunai, "Kunai", [](engine::GameObject& root) {
    BuildKind<WeaponKunai>(root, WeaponType::Kunai,
                           {false, 0, true, 0.9f, Reaction::DriveInto, 15, 0, {40, 8, 6}});
  });
  kind(WeaponType::Flag, "Flag", [](engine::GameObject& root) {
    auto* w =
        BuildKind<Flag>(root, WeaponType::Flag, {false, 0, true, 1, Reaction::DriveInto, 25, 0, {100, 8, 8}});
    w->flagMesh = Child(root, "Cloth");
  });
  kind(WeaponType::AlienProbe, "AlienProbe", [](engine::GameObject& root) {
    auto* w = BuildKind<WeaponAlienProbe>(root, WeaponType::AlienProbe,
                                          {true, 0, false, 0.5f, Reaction::Bounce, 0, 0, {50, 20, 20}});
    w->activationDelay = 0.5f;
    w->activatedSpeed = 150;
    w->shotDuration = 0.5f;
    w->shotsDelay = 0.3f;
    w->rayDamage = 1;
    w->rayBack = Child(root, "RayBack");
    w->rayFront = Child(root, "RayFront");
    w->upperEffect = Child(root, "UpperEffect", false);
    w->bottomEffect = Child(root, "BottomEffect", false);
    w->activationFlyingSound = "alien_probe_flying";
    // Hovering takes it out of its flight: its lifetime ends a special that never comes down.
    w->lifeTime = 12;
    AddActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
  });
  kind(WeaponType::Gamepad, "Gamepad", [](engine::GameObject& root) {
    auto* w = BuildKind<WeaponGamepad>(root, WeaponType::Gamepad,
                                       {true, 10, false, 0.5f, Reaction::Bounce, 0, 0, {40, 25, 15}});
    w->activationDuration = 2;
    w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Electricity, 0.3f, 1.5f, 300);
    w->activationSound = "gamepad_activation";
    w->lifeTime = 10;
    AddActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
  });
  kind(WeaponType::TurtleShell, "TurtleShell", [](engine::GameObject& root) {
    auto* w = BuildKind<TurtleShell>(root, WeaponType::TurtleShell,
                                     {true, 6, false, 0.8f, Reaction::Bounce, 0, 0.2f, {50, 25, 30}});
    w->groundSpeed = 600;
    w->liftPosition = 10;
    w->lifeTime = 10;
    w->mainCollider = root.GetComponentInChildren<engine::BoxCollider>();
    AddActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Ground, "OnHitActivation");
  });

  for (const engine::TemplateRef& t : parts) engine::Templates::Register(t);
  TemplateRegistry<WeaponType>& registry = WeaponTemplates();
  for (const Registered& r : kinds) {
    engine::Templates::Register(r.tmpl);
    registry.Add(r.type, r.tmpl);
  }
}
