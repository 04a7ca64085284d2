// Templates of the weapon kinds that explode, emit, stick or burn, and of those that hover or slide
// on a special: each a weapon object on the shared weapon body, with its picture, one collider part
// that deals the damage and reacts, and what its special needs (a blast, an emission of
// sub-objects, activations bound to its operations, meshes and effects), with the sub-objects they
// throw; and the fatality each of them finishes a fighter with.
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
#include "fatalities/FatalityAnimatedDeaths.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityExplodingDeaths.h"
#include "fatalities/FatalityRagdollKinds.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponBody.h"
#include "templates/WeaponFatalities.h"

namespace {

using R = WeaponReaction;
using Pic = WeaponPicture;
constexpr WeaponLaunchType kHand = WeaponLaunchType::Hand;

// The object is parented to the root on creation and switched off afterwards if asked, so an
// inactive part still exists and can be referenced by the weapon.
engine::GameObject* Child(engine::GameObject& root, const char* name, bool active = true) {
  engine::GameObject* go = engine::GameObject::Create(name, root.transform());
  go->SetActive(active);
  return go;
}

// The rate and lifetime are shared by each effect made here: 30 a second living 0.6 seconds keeps
// about 18 particles alive at once. Callers choose just the length and whether it repeats.
engine::ParticleSystem* Particles(engine::GameObject& go, float duration, bool loop) {
  auto* ps = go.AddComponent<engine::ParticleSystem>();
  ps->duration = duration;
  ps->loop = loop;
  ps->rateOverTime = 30;
  ps->startLifetime = 0.6f;
  return ps;
}

// The frequency is fixed at 2 for each caller, so changing it here changes the burning, acid and
// electric damage together. The arguments after the type are damage, duration and radius, three
// floats that the compiler cannot tell apart if they are swapped.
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
                                 const Pic& pic, std::function<void(Drop&)> more = nullptr) {
  // Captures by value, since the builder can outlive this call: the picture and the extra setup
  // are copied into it instead of being referenced in the caller's frame.
  return engine::MakeTemplate(name, [=](engine::GameObject& root) {
    auto* drop = root.AddComponent<Drop>();
    AddWeaponPicture(root, pic);
    drop->weaponType = type;
    // Matches the radius given to the damage on the next line; the two are separate values, so a
    // change to one needs the other changed as well.
    drop->emitRadius = 120;
    drop->damageInfo = DamageOverTime(damage, 0.4f, 3, 120);
    root.AddComponent<engine::Rigidbody>()->set_mass(1);
    auto* ball = root.AddComponent<engine::SphereCollider>();
    ball->set_radius(8);
    // The drop is handed its own ball here, so the collider has to be added before this
    // assignment.
    drop->objectCollider = ball;
    // One run of 4 that does not loop, which outlasts the damage duration of 3 set above.
    drop->emitSystem = Particles(root, 4, false);
    // Runs last, so the extra setup sees a complete drop and may override anything set above. It
    // is empty for the fires, and calling an empty std::function would throw.
    if (more) more(*drop);
  });
}

// Keeps a kind's type beside its template until the end of the registration, where the pair is
// entered under both its name and its type.
struct Registered {
  WeaponType type;
  engine::TemplateRef tmpl;
};

using Build = std::function<void(engine::GameObject&, const Pic&)>;

// The flag a finished fighter is struck by: it falls from the sky and knocks the head off.
engine::TemplateRef FallingFlag(const Pic& pic) {
  // The box stands upright already, 100 along y, so the root is left unturned and just the picture
  // is rotated. A quarter turn of -90 about z takes a picture pointing along +x to one pointing
  // down.
  return engine::MakeTemplate("FallingFlag", [pic](engine::GameObject& root) {
    root.AddComponent<engine::BoxCollider>()->set_size({20, 100, 20});
    root.AddComponent<engine::Rigidbody>()->set_mass(20);
    AddWeaponPicture(root, pic)->transform()->set_localEulerAngles({0, 0, -90});  // point first
  });
}

// What finishes a fighter hit by each kind, as its special has it.
void RegisterFatalities(const engine::TemplateRef& fallingFlag) {
  // Fills the shared list with one entry per weapon type. The setters passed as the last argument
  // adjust the fatality's fields; entries without one keep the defaults of their class.
  WeaponFatalityList& list = WeaponFatalities();
  const auto burst = WeaponFatalityList::Burst;
  const auto swell = WeaponFatalityList::Swell;
  // Takes the base class so that the same setter fits the fire, acid and electricity fatalities
  // alike.
  const auto animated = [](FatalityBase& k) { k.time = 3; };
  list.Add<FatalityBreakRandom>(WeaponType::TrashCan, "TrashCan");
  // Uses the same burst speed constant as the shared list offers, but needs its own setter because
  // the delay for the legs belongs to this class alone among the entries here.
  list.Add<FatalityJokerGrenade>(WeaponType::JokerGrenade, "JokerGrenade", [](FatalityJokerGrenade& k) {
    k.explodeForce = WeaponFatalityList::kBurstSpeed;
    k.delayDropLegs = 1;
  });
  list.Add<FatalityFreeze>(WeaponType::Snowball, "Snowball");
  list.Add<FatalityExplode>(WeaponType::Watermelon, "Watermelon", burst);
  list.Add<FatalityExplode>(WeaponType::Phone, "Phone", burst);
  list.Add<FatalityFire>(WeaponType::Molotov, "Molotov", animated);
  list.Add<FatalityExplode>(WeaponType::Trident, "Trident", burst);
  list.Add<FatalityBurningBall>(WeaponType::BurningBall, "BurningBall");
  list.Add<FatalityAcid>(WeaponType::AcidBottle, "AcidBottle", animated);
  list.Add<FatalityFreeze>(WeaponType::FrozenSpear, "FrozenSpear");
  list.Add<FatalityPulse>(WeaponType::LoveArrow, "LoveArrow", swell);
  // The hearts carry a weapon type of their own and so need their own entry. The shards, fires and
  // acid parts are built with the type of the weapon that throws them, and so fall under that
  // weapon's entry.
  list.Add<FatalityPulse>(WeaponType::EmittedHeart, "EmittedHeart", swell);
  list.Add<FatalityElectricity>(WeaponType::Jellyfish, "JellyFish", animated);
  list.Add<FatalityFire>(WeaponType::Marshmallow, "Marshmallow", animated);
  list.Add<FatalityPulse>(WeaponType::Syringe, "Syringe", swell);
  list.Add<FatalityBleeding>(WeaponType::Cat, "Cat");
  list.Add<FatalityBreak>(WeaponType::Swordfish, "SwordFish");
  list.Add<FatalityBreakRandom>(WeaponType::Baguette, "Baguette");
  list.Add<FatalityBleeding>(WeaponType::Kunai, "Kunai");
  // The template is captured by value, so the setter does not depend on the caller's variable
  // still being there when it runs.
  list.Add<FatalityFlag>(WeaponType::Flag, "Flag", [fallingFlag](FatalityFlag& k) {
    k.templateSatelite = fallingFlag;
    k.spawnHeight = 900;
    k.bodyName = "head";
    k.time = 3;
  });
  list.Add<FatalityFire>(WeaponType::AlienProbe, "AlienProbe", animated);
  list.Add<FatalityElectricity>(WeaponType::Gamepad, "Gamepad", animated);
  list.Add<FatalityTurtleShell>(WeaponType::TurtleShell, "TurtleShell");
}

}  // namespace

// Works in three stages: sub-object templates are made first because the weapon builders capture
// them, then the kinds are collected, and at the end everything is registered and the fatalities
// are listed. A picture that fails to load does not stop the registration; it shows in the
// returned value.
bool RegisterBlastKindTemplates() {
  KindPictures pictures;
  std::vector<engine::TemplateRef> parts;  // sub-objects, registered by name only
  std::vector<Registered> kinds;
  // The name serves both as the template's name and as the key of its picture. The picture is
  // loaded right here, when the kind is declared, and stored in the template's lambda with the
  // builder, so building a weapon later loads no picture through this table.
  const auto kind = [&kinds, &pictures](WeaponType type, const char* name, Build build) {
    kinds.push_back({type, engine::MakeTemplate(name, [build = std::move(build), pic = pictures.Load(name)](
                                                          engine::GameObject& root) { build(root, pic); })});
  };

  // --- sub-objects ---
  const Pic fireBlob = pictures.Load("FireBlob");
  // The two fires share picture, damage and size and differ in name and weapon type. The type
  // matters: BurningBall and Molotov have different entries in the fatality list, so one template
  // could not serve both.
  const engine::TemplateRef fire = DropTemplate<EmittedObject>("EmittedFire", WeaponType::BurningBall,
                                                               PeriodicalDamageType::Fire, fireBlob);
  const engine::TemplateRef molotovFire = DropTemplate<EmittedObject>(
      "EmittedMolotovFire", WeaponType::Molotov, PeriodicalDamageType::Fire, fireBlob);
  // Made before the acid part, whose setup captures it. The pool gets no picture, collider or body
  // here, just two looping particle systems; the second sits on a child and so has a transform of
  // its own.
  const engine::TemplateRef acidPool = engine::MakeTemplate("AcidPool", [](engine::GameObject& root) {
    auto* pool = root.AddComponent<AcidPool>();
    pool->rootSystem = Particles(root, 3, true);
    pool->rotateSystems.emplace_back(Particles(*Child(root, "Drips"), 3, true));
  });
  // The extra setup gives each part the pool template, linking the chain from bottle to part to
  // pool.
  const engine::TemplateRef acidPart = DropTemplate<EmittedAcidPart>(
      "EmittedAcidPart", WeaponType::AcidBottle, PeriodicalDamageType::Acid, pictures.Load("AcidPart"),
      [acidPool](EmittedAcidPart& part) { part.acidPoolTemplate = acidPool; });
  const engine::TemplateRef shard = engine::MakeTemplate(
      "EmittedFrozenShard", [pic = pictures.Load("FrozenShard")](engine::GameObject& root) {
        // The values in the braces are matched by position, here and in each weapon below.
        // Swapping two numbers can still compile while changing the weapon's behaviour, so check
        // the order against the declaration of the body's settings.
        auto* w = BuildWeapon<EmittedFrozenShard>(
            root, WeaponType::FrozenSpear, {true, 0, true, 0.3f, R::DriveInto, 8, 0, {24, 6, 6}, kHand, pic});
        // The bounds lie evenly around 1, 15 percent below and 15 percent above.
        w->minSpeedRelativeDeviation = 0.85f;
        w->maxSpeedRelativeDeviation = 1.15f;
        for (const char* look : {"ShardA", "ShardB", "ShardC"})
          w->possibleShards.emplace_back(Child(root, look, false));
        // The blast is added before the activation that is bound to the weapon's hit operation.
        // That operation is given as a string, so a misspelled name is not caught by the compiler.
        AddWeaponBlast(root, {150, 0.3f, 0.3f, "frozen_spear_explode"});
        AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
      });
  const engine::TemplateRef heart =
      engine::MakeTemplate("EmittedHeart", [pic = pictures.Load("EmittedHeart")](engine::GameObject& root) {
        BuildWeapon<EmittedHeart>(root, WeaponType::EmittedHeart,
                                  {false, 0, true, 0.3f, R::Bounce, 0, 0, {20, 20, 10}, kHand, pic});
        AddWeaponBlast(root, {150, 0.3f, 0.3f, "heart_explode"});
      });
  // A sub-object made above is registered by name only if it is in this list. The falling flag
  // joins later, while the trident's fountain and the cat's death effect are held just by their
  // weapons.
  for (const engine::TemplateRef& t : {fire, molotovFire, acidPool, acidPart, shard, heart})
    parts.push_back(t);

  // --- the kinds ---
  kind(WeaponType::TrashCan, "TrashCan", [](engine::GameObject& root, const Pic& pic) {
    BuildWeapon<TrashCan>(root, WeaponType::TrashCan,
                          {true, 8, false, 0.8f, R::Bounce, 0, 0.3f, {50, 60, 30}, kHand, pic});
    // The junk templates are looked up when the can is built, not captured. A type that is not in
    // the registry by then is skipped, so the plain weapons must be registered earlier for the can
    // to throw all three.
    auto* junk = root.AddComponent<EmissionTrashCan>();
    // The junk is the plain weapons, thrown on weaker.
    for (WeaponType t : {WeaponType::Hatchet, WeaponType::RoadSign, WeaponType::Stick})
      if (WeaponTemplates().Contains(t)) junk->emittedObjectsTemplates.push_back(WeaponTemplates().Get(t));
    junk->isEvenlySpread = true;
    junk->isDependentByEmitAngle = true;
    junk->spreadAngle = 60;
    // The two emissions that depend on the emit angle, this one and the frozen spear's, have -1
    // here, while the others give a positive speed. Treat the two settings as a pair.
    junk->velocity = -1;
  });
  kind(WeaponType::JokerGrenade, "JokerGrenade", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<JokerGrenade>(root, WeaponType::JokerGrenade,
                                        {true, 10, false, 0.5f, R::Bounce, 0, 0.3f, {30, 30, 20}, kHand, pic});
    // No activation is bound in this template, nor for the snowball and the watermelon: their
    // blast is left to the weapon class.
    w->flyingSound = "joker_grenade_flying";
    AddWeaponBlast(root, {400, 1.5f, 1, "explosion"});
  });
  kind(WeaponType::Snowball, "Snowball", [](engine::GameObject& root, const Pic& pic) {
    BuildWeapon<Snowball>(root, WeaponType::Snowball,
                          {false, 0, false, 0.6f, R::Bounce, 0, 0, {30, 30, 30}, kHand, pic});
    AddWeaponBlast(root, {250, 0.5f, 0.5f, "snowball_explode"});
  });
  kind(WeaponType::Watermelon, "Watermelon", [](engine::GameObject& root, const Pic& pic) {
    // The picture is the melon that spins in flight.
    WeaponBody body;
    // The call fills the body through the pointer, so its art can be read only afterwards.
    auto* w =
        BuildWeapon<Watermelon>(root, WeaponType::Watermelon,
                                {true, 6, true, 0.9f, R::Bounce, 0, 0.2f, {50, 50, 40}, kHand, pic}, &body);
    w->watermelonMesh = body.art;
    AddWeaponBlast(root, {300, 1, 0.8f, "watermelon_explode"});
  });
  kind(WeaponType::Phone, "Phone", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<Phone>(root, WeaponType::Phone,
                                 {true, 10, false, 0.5f, R::Bounce, 0, 0.3f, {20, 40, 10}, kHand, pic});
    w->activationTime = 2;
    AddWeaponBlast(root, {400, 1.5f, 1, "phone_explode"});
    // Bound to the ground alone, so striking a fighter does not trigger this activation; the
    // molotov's is bound to everything.
    AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Ground, "OnHitActivation");
  });
  kind(WeaponType::Molotov, "Molotov", [molotovFire](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<Molotov>(root, WeaponType::Molotov,
                                   {true, 10, false, 0.4f, R::Bounce, 0, 0, {20, 50, 20}, kHand, pic});
    AddWeaponBlast(root, {250, 0.5f, 0.5f, "molotov_explode"});
    auto* emission = root.AddComponent<Emission>();
    // Puts the same template in the list three times, which makes three entries from one
    // definition. The acid bottle, frozen spear and love arrow fill their lists the same way.
    emission->emittedObjectsTemplates.assign(3, molotovFire);
    emission->isEvenlySpread = true;
    emission->spreadAngle = 90;
    emission->velocity = 300;
    AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
  });
  kind(WeaponType::Trident, "Trident", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<Trident>(root, WeaponType::Trident,
                                   {false, 0, true, 1, R::DriveInto, 25, 0, {110, 14, 10}, kHand, pic});
    // Made inside the builder, so each run of the builder makes its own effect template. Its 1.5
    // run is longer than the fountain time of 1 set below.
    w->sytemFountain =
        engine::MakeTemplate("TridentFountain", [](engine::GameObject& fx) { Particles(fx, 1.5f, false); });
    w->timeFountain = 1;
    w->forceFountain = 1;
    w->damageFountain = 1;
    w->radiusFountain = 300;
    w->activationTimer = 1;
    w->activationFatalityTimer = 2;
    // Hits on characters alone trigger the fountain's operation; the ground does not.
    AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Character, "OnHitActivation");
  });
  kind(WeaponType::BurningBall, "BurningBall", [fire](engine::GameObject& root, const Pic& pic) {
    WeaponBody body;
    auto* w = BuildWeapon<WeaponBurningBall>(root, WeaponType::BurningBall,
                                             {true, 8, true, 0.7f, R::Bounce, 0, 0.5f, {40, 40, 40}, kHand, pic},
                                             &body);
    w->meshObj = body.art;  // the ball that spins in flight
    // The fire goes to the weapon itself, with a speed threshold beside it. There is no emission
    // component and no activation here, unlike the molotov.
    w->emittedFireTemplate = fire;
    w->minSpeedForSpawnFire = 200;
  });
  kind(WeaponType::AcidBottle, "AcidBottle", [acidPart](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<AcidBottle>(root, WeaponType::AcidBottle,
                                      {true, 10, false, 0.4f, R::Bounce, 0, 0, {20, 45, 20}, kHand, pic});
    auto* emission = root.AddComponent<Emission>();
    emission->emittedObjectsTemplates.assign(3, acidPart);
    emission->isEvenlySpread = true;
    emission->spreadAngle = 90;
    emission->velocity = 250;
    // Names the emitting operation directly instead of a hit handler, and no blast is added: the
    // bottle's effect is the parts it throws and the pools they carry.
    AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "EmitObjects");
  });
  kind(WeaponType::FrozenSpear, "FrozenSpear", [shard](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<FrozenSpear>(root, WeaponType::FrozenSpear,
                                       {false, 0, true, 1.2f, R::DriveInto, 30, 0, {110, 10, 10}, kHand, pic});
    w->emissionCount = 1;
    auto* emission = root.AddComponent<Emission>();
    emission->emittedObjectsTemplates.assign(3, shard);
    emission->isEvenlySpread = true;
    emission->isDependentByEmitAngle = true;
    emission->spreadAngle = 30;
    emission->velocity = -1;
    // A tap involves no collision, hence None as the object type. This is the one activation here
    // that passes the trailing false instead of taking the default.
    AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "EmitObjects", false);
  });
  kind(WeaponType::LoveArrow, "LoveArrow", [heart](engine::GameObject& root, const Pic& pic) {
    // The one kind here launched from a bow; the others use the hand launch type.
    auto* w = BuildWeapon<LoveArrow>(
        root, WeaponType::LoveArrow,
        {false, 0, true, 0.8f, R::DriveInto, 15, 0, {60, 6, 6}, WeaponLaunchType::Bow, pic});
    auto* emission = root.AddComponent<Emission>();
    emission->emittedObjectsTemplates.assign(3, heart);
    emission->isEvenlySpread = true;
    emission->spreadAngle = 120;
    // Of the emissions set up here, this alone sets a base angle; the others keep the default.
    emission->angle = 90;
    emission->velocity = 500;
    AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
  });
  // The string differs in case from the enumerator. It names the template and its picture, so the
  // two spellings must not be unified without renaming the picture as well.
  kind(WeaponType::Jellyfish, "JellyFish", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<JellyFish>(root, WeaponType::Jellyfish,
                                     {false, 0, true, 0.5f, R::DriveInto, 10, 0, {40, 30, 20}, kHand, pic});
    w->reflectionSpeed = 600;
    w->isExplodeByHit = true;
    w->destroySound = "jellyfish_destroy";
    w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Electricity, 0.4f, 2, 200);
  });
  kind(WeaponType::Marshmallow, "Marshmallow", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<Marshmallow>(root, WeaponType::Marshmallow,
                                       {false, 0, true, 0.4f, R::DriveInto, 10, 0, {30, 20, 20}, kHand, pic});
    w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Fire, 0.4f, 2, 200);
  });
  kind(WeaponType::Syringe, "Syringe", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<Syringe>(root, WeaponType::Syringe,
                                   {false, 0, true, 0.8f, R::DriveInto, 15, 0, {70, 10, 10}, kHand, pic});
    // A child with its own transform, so it can be moved along the syringe without moving the
    // body. It starts 20 to the negative x side of the root.
    engine::GameObject* piston = Child(root, "Piston");
    piston->transform()->set_localPosition({-20, 0, 0});
    w->piston = piston;
  });
  kind(WeaponType::Cat, "Cat", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<Cat>(root, WeaponType::Cat,
                               {false, 0, true, 0.8f, R::DriveInto, 15, 0, {50, 30, 20}, kHand, pic});
    // A short effect that does not repeat, kept as a template so that nothing plays until it is
    // instantiated.
    w->catDeathEffect =
        engine::MakeTemplate("CatDeathEffect", [](engine::GameObject& fx) { Particles(fx, 0.5f, false); });
  });
  kind(WeaponType::Swordfish, "SwordFish", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<SwordFish>(root, WeaponType::Swordfish,
                                     {true, 0, true, 1, R::DriveInto, 25, 0.8f, {100, 20, 10}, kHand, pic});
    w->deltaAngle = 30;
    w->minYVelosity = 50;
    w->minXVelosity = 100;
    w->groundHitSound = "swordfish_ground_hit";
  });
  // The baguette, like the kunai below, needs no more than its class, the shared body and its
  // fatality entry.
  kind(WeaponType::Baguette, "Baguette", [](engine::GameObject& root, const Pic& pic) {
    BuildWeapon<Baguette>(root, WeaponType::Baguette,
                          {true, 10, false, 0.6f, R::Bounce, 0, 0.2f, {80, 14, 14}, kHand, pic});
  });
  kind(WeaponType::Kunai, "Kunai", [](engine::GameObject& root, const Pic& pic) {
    BuildWeapon<WeaponKunai>(root, WeaponType::Kunai,
                             {false, 0, true, 0.9f, R::DriveInto, 15, 0, {40, 8, 6}, kHand, pic});
  });
  kind(WeaponType::Flag, "Flag", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<Flag>(root, WeaponType::Flag,
                                {false, 0, true, 1, R::DriveInto, 25, 0, {100, 8, 8}, kHand, pic});
    w->flagMesh = Child(root, "Cloth");
  });
  kind(WeaponType::AlienProbe, "AlienProbe", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<WeaponAlienProbe>(root, WeaponType::AlienProbe,
                                            {true, 0, false, 0.5f, R::Bounce, 0, 0, {50, 20, 20}, kHand, pic});
    w->activationDelay = 0.5f;
    w->activatedSpeed = 150;
    w->shotDuration = 0.5f;
    w->shotsDelay = 0.3f;
    w->rayDamage = 1;
    w->rayBack = Child(root, "RayBack");
    w->rayFront = Child(root, "RayFront");
    // These two start inactive, whereas the two ray parts above start active.
    w->upperEffect = Child(root, "UpperEffect", false);
    w->bottomEffect = Child(root, "BottomEffect", false);
    w->activationFlyingSound = "alien_probe_flying";
    // Hovering takes it out of its flight: its lifetime ends a special that never comes down.
    w->lifeTime = 12;
    AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
  });
  kind(WeaponType::Gamepad, "Gamepad", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<WeaponGamepad>(root, WeaponType::Gamepad,
                                         {true, 10, false, 0.5f, R::Bounce, 0, 0, {40, 25, 15}, kHand, pic});
    w->activationDuration = 2;
    // Damage 0.3 for 1.5 within 300: a shorter time than the activation's 2, but the widest radius
    // of the periodical damages here.
    w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Electricity, 0.3f, 1.5f, 300);
    w->activationSound = "gamepad_activation";
    w->lifeTime = 10;
    AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
  });
  kind(WeaponType::TurtleShell, "TurtleShell", [](engine::GameObject& root, const Pic& pic) {
    auto* w = BuildWeapon<TurtleShell>(root, WeaponType::TurtleShell,
                                       {true, 6, false, 0.8f, R::Bounce, 0, 0.2f, {50, 25, 30}, kHand, pic});
    w->groundSpeed = 600;
    w->liftPosition = 10;
    w->lifeTime = 10;
    // The search goes by type, so it must follow the call that builds the collider part, and it
    // assumes the box wanted is the first one found under the root.
    w->mainCollider = root.GetComponentInChildren<engine::BoxCollider>();
    AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Ground, "OnHitActivation");
  });

  // Uses the picture of the thrown flag. One reference goes both to the registration below and to
  // the flag's fatality, so both mean the same template.
  const engine::TemplateRef fallingFlag = FallingFlag(pictures.Load("Flag"));
  parts.push_back(fallingFlag);
  // Sub-objects go in by name alone, not into the weapon registry, so looking up a weapon by type
  // does not give a falling flag or a fire drop from here.
  for (const engine::TemplateRef& t : parts) engine::Templates::Register(t);
  TemplateRegistry<WeaponType>& registry = WeaponTemplates();
  for (const Registered& r : kinds) {
    // Each kind is entered twice: by name in the general templates and by type in the weapon
    // registry, the one the trash can's builder searches.
    engine::Templates::Register(r.tmpl);
    registry.Add(r.type, r.tmpl);
  }
  RegisterFatalities(fallingFlag);
  // Read after the last picture has been requested, so a failure in any of them is included. The
  // templates stay registered even when this is false.
  return pictures.ok();
}
