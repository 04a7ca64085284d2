// Templates of the weapon kinds, one line per kind in the registration table below: its template
// name (which is also its row in content/resources/weapons/kinds.json), its weapon type, its row
// and its builder. Each kind is a weapon on the shared weapon body (templates/WeaponBody.h) with
// its picture, what its special needs on top (the tap or hit activation that fires it, a blast, an
// emission of sub-objects, cutting parts, meshes and effects), its tuning from its row; then the
// sub-objects the kinds throw, and the fatality each kind finishes a fighter with.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/kinds/AcidBottle.h"
#include "combat/kinds/AcidPool.h"
#include "combat/kinds/Axe.h"
#include "combat/kinds/Baguette.h"
#include "combat/kinds/Card.h"
#include "combat/kinds/Cat.h"
#include "combat/kinds/Chainsaw.h"
#include "combat/kinds/Dog.h"
#include "combat/kinds/DubStepGrenade.h"
#include "combat/weapon/Emission.h"
#include "combat/kinds/EmittedAcidPart.h"
#include "combat/kinds/EmittedCard.h"
#include "combat/kinds/EmittedFrozenShard.h"
#include "combat/kinds/EmittedHeart.h"
#include "combat/weapon/EmittedObject.h"
#include "combat/kinds/EmittedTronDisk.h"
#include "combat/kinds/FireworkArrow.h"
#include "combat/kinds/Flag.h"
#include "combat/kinds/FrozenSpear.h"
#include "combat/kinds/JellyFish.h"
#include "combat/kinds/JokerGrenade.h"
#include "combat/kinds/Lightsaber.h"
#include "combat/kinds/LoveArrow.h"
#include "combat/kinds/MagicArrow.h"
#include "combat/kinds/Marshmallow.h"
#include "combat/kinds/Mjolnir.h"
#include "combat/kinds/Molotov.h"
#include "combat/kinds/NyanCat.h"
#include "combat/kinds/Phone.h"
#include "combat/kinds/Propeller.h"
#include "combat/kinds/Snowball.h"
#include "combat/kinds/Sword.h"
#include "combat/kinds/SwordFish.h"
#include "combat/kinds/Syringe.h"
#include "combat/kinds/TrashCan.h"
#include "combat/kinds/Trident.h"
#include "combat/kinds/TronDisk.h"
#include "combat/kinds/TurtleShell.h"
#include "combat/kinds/Watermelon.h"
#include "combat/weapon/WeaponActivation.h"
#include "combat/kinds/WeaponAlienProbe.h"
#include "combat/kinds/WeaponBurningBall.h"
#include "combat/weapon/WeaponColliders.h"
#include "combat/kinds/WeaponGamepad.h"
#include "combat/kinds/WeaponKunai.h"
#include "combat/kinds/WeaponShovel.h"
#include "combat/weapon/WeaponTemplates.h"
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
#include "templates/ContentFile.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponBody.h"
#include "templates/WeaponFatalities.h"
#include "templates/WeaponKindTuning.h"

namespace {

using Pic = WeaponPicture;

// The sub-objects the kinds throw or open, made before the kinds.
struct KindParts {
  // Handed to the burning ball. It shares its picture with the Molotov's fire but has a row of its
  // own, so the two can be tuned apart.
  engine::TemplateRef fire;
  engine::TemplateRef molotovFire;
  engine::TemplateRef acidPart;
  // Thrown by the frozen spear and, unlike the drops, a complete weapon with a body, a blast and a
  // hit activation.
  engine::TemplateRef shard;
  engine::TemplateRef heart;
  // Used twice: the magic arrow opens it, and the arrow's fatality shows it.
  engine::TemplateRef hole;
};

// What a kind's builder gets beside its row.
struct KindContext {
  // Comes from the kind's line in the table and is written into the weapon, which is how the
  // weapon finds its fatality. Two kinds may carry the same type.
  WeaponType type = WeaponType::None;
  // Null when the image could not be read. Builders need no check for that: the weapon then gets
  // an empty picture child.
  Pic pic;
  // Each kind's builder holds a share of the same parts, so the parts live as long as a template
  // that may throw them.
  std::shared_ptr<const KindParts> parts;
};

// --- what several kinds build alike ---

engine::GameObject* Child(engine::GameObject& root, const char* name, bool active = true) {
  engine::GameObject* go = engine::GameObject::Create(name, root.transform());
  // Children made with active set to false stay hidden until the weapon's own code switches them
  // on.
  go->SetActive(active);
  return go;
}

// Rate and lifetime are fixed here, and callers choose only the length and whether it repeats. At
// 30 particles a second living 0.6 seconds each, about 18 are alive at once, and a single run of
// 0.5 seconds emits about 15.
engine::ParticleSystem* Particles(engine::GameObject& go, float duration, bool loop) {
  auto* ps = go.AddComponent<engine::ParticleSystem>();
  ps->duration = duration;
  ps->loop = loop;
  ps->rateOverTime = 30;
  ps->startLifetime = 0.6f;
  return ps;
}

// The kind of damage comes from the builder and the numbers from the row, so one row type serves
// fire, acid and electricity alike.
PeriodicalDamageInfo DamageOverTime(PeriodicalDamageType type, const KindDamageOverTime& row) {
  PeriodicalDamageInfo info;
  info.type = type;
  info.frequency = row.frequency;
  info.damage = row.damage;
  info.duration = row.duration;
  info.radius = row.radius;
  return info;
}

void AddTap(engine::GameObject& root, WeaponGeneral& weapon) {
  // The last argument is left at its default, so the activation goes after the first tap. The
  // method is named by text, which the compiler does not check: renaming it in a weapon means
  // changing the string here as well.
  AddWeaponActivation(root, &weapon, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
}

// An evenly spread fan of `count` copies of `thrown`.
Emission* AddEmission(engine::GameObject& root, const KindEmission& row, const engine::TemplateRef& thrown) {
  auto* emission = root.AddComponent<Emission>();
  // The list holds one entry per object thrown, all referring to the same template: a count of 5
  // gives five entries. The count must not be negative, because the cast would turn it into an
  // enormous size.
  emission->emittedObjectsTemplates.assign(static_cast<size_t>(row.count), thrown);
  emission->isEvenlySpread = true;
  emission->spreadAngle = row.spreadAngle;
  emission->angle = row.angle;
  emission->velocity = row.velocity;
  return emission;
}

// A trigger part on a child along the weapon, dealing the blade's damage.
engine::BoxCollider* AddBlade(engine::GameObject& root, const KindBlade& row) {
  auto* blade = engine::GameObject::Create("Blade", root.transform());
  // Pictures point along +x, so moving the child along x slides the blade along the weapon. A
  // positive offset moves it towards the tip.
  blade->transform()->set_localPosition({row.offset, 0, 0});
  auto* trigger = blade->AddComponent<engine::BoxCollider>();
  trigger->set_size(row.size.vector());
  trigger->set_isTrigger(true);
  // The blade has its own damage, apart from the body part's, and no reaction component: it cuts
  // without bouncing or sticking.
  blade->AddComponent<WeaponDamage>()->damage = row.damage;
  return trigger;
}

// The four faces, hidden until the card shows one, and the blast at the card's first hit.
void AddFacesAndBlast(engine::GameObject& root, WeaponGeneral& card,
                      std::vector<engine::Ref<engine::GameObject>>& faces, const KindBlast& blast) {
  for (const char* face : {"Hearts", "Diamonds", "Clubs", "Spades"}) {
    auto* shown = engine::GameObject::Create(face, root.transform());
    shown->SetActive(false);
    // Fills the card's own list in the order above, so index 0 is Hearts and index 3 is Spades.
    // Reordering the names changes which face an index shows.
    faces.emplace_back(shown);
  }
  AddWeaponBlast(root, blast.blast());
  AddWeaponActivation(root, &card, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
}

// --- the sub-objects ---

// A burning or corroding drop: a small ball with a lasting glow.
template <class Drop>
engine::TemplateRef DropTemplate(const char* name, WeaponType type, PeriodicalDamageType damage,
                                 const Pic& pic, const DropRow& row,
                                 std::function<void(Drop&)> more = nullptr) {
  // The capture copies the picture, the row and the extra step, although they arrive as
  // references. That is needed because the rows are local to the registration function, while the
  // template can be built long after it.
  return engine::MakeTemplate(name, [=](engine::GameObject& root) {
    auto* drop = root.AddComponent<Drop>();
    AddWeaponPicture(root, pic);
    drop->weaponType = type;
    drop->emitRadius = row.emitRadius;
    drop->damageInfo = DamageOverTime(damage, row.damageInfo);
    root.AddComponent<engine::Rigidbody>()->set_mass(row.mass);
    auto* ball = root.AddComponent<engine::SphereCollider>();
    ball->set_radius(row.radius);
    // The drop is handed its collider and, next, its particle system, so both components must
    // exist by then.
    drop->objectCollider = ball;
    drop->emitSystem = Particles(root, 4, false);
    // Runs last, so it can replace anything the shared set-up wrote. The test is required because
    // calling an empty std::function throws.
    if (more) more(*drop);
  });
}

// The vortex's hole: a slow swirl of violet sparks. The magic arrow opens it, and a fighter it
// finishes falls into one.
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

// The parts, each registered by name.
std::shared_ptr<const KindParts> MakeParts(const WeaponKindRows& rows, KindPictures& pictures) {
  auto parts = std::make_shared<KindParts>();
  // Loaded once and shared by the two fire drops below.
  const Pic fireBlob = pictures.Load("FireBlob");
  parts->fire = DropTemplate<EmittedObject>("EmittedFire", WeaponType::BurningBall,
                                            PeriodicalDamageType::Fire, fireBlob, rows.emittedFire);
  parts->molotovFire =
      DropTemplate<EmittedObject>("EmittedMolotovFire", WeaponType::Molotov, PeriodicalDamageType::Fire,
                                  fireBlob, rows.emittedMolotovFire);
  // Made before the acid drop, whose extra step captures it. The pool is opened only by that drop,
  // so it is not kept in KindParts, but it still has to be registered by name below.
  const engine::TemplateRef acidPool = engine::MakeTemplate("AcidPool", [](engine::GameObject& root) {
    auto* pool = root.AddComponent<AcidPool>();
    pool->rootSystem = Particles(root, 3, true);
    // The second system sits on a child because it is the one listed for turning, while the root's
    // system is kept apart from it.
    pool->rotateSystems.emplace_back(Particles(*Child(root, "Drips"), 3, true));
  });
  parts->acidPart = DropTemplate<EmittedAcidPart>(
      "EmittedAcidPart", WeaponType::AcidBottle, PeriodicalDamageType::Acid, pictures.Load("AcidPart"),
      rows.emittedAcidPart, [acidPool](EmittedAcidPart& part) { part.acidPoolTemplate = acidPool; });
  // The picture is loaded here, while the template is being made, and captured with a copy of the
  // row. Building a shard therefore reads no file.
  parts->shard = engine::MakeTemplate(
      "EmittedFrozenShard",
      [pic = pictures.Load("FrozenShard"), row = rows.emittedFrozenShard](engine::GameObject& root) {
        // The row's shape holds the tuning only, and With(pic) joins the picture to it to give the
        // shape that BuildWeapon takes. The shard keeps the spear's weapon type, so it shares the
        // spear's fatality.
        auto* w = BuildWeapon<EmittedFrozenShard>(root, WeaponType::FrozenSpear, row.shape.With(pic));
        w->minSpeedRelativeDeviation = row.minSpeedRelativeDeviation;
        w->maxSpeedRelativeDeviation = row.maxSpeedRelativeDeviation;
        // Three looks are made hidden and listed for the shard to choose from. The names belong to
        // child objects, not to images.
        for (const char* look : {"ShardA", "ShardB", "ShardC"})
          w->possibleShards.emplace_back(Child(root, look, false));
        AddWeaponBlast(root, row.blast.blast());
        AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
      });
  parts->heart = engine::MakeTemplate("EmittedHeart", [pic = pictures.Load("EmittedHeart"),
                                                       row = rows.emittedHeart](engine::GameObject& root) {
    // Unlike the shard, the heart has a weapon type of its own, which is why the fatality list has
    // a separate EmittedHeart entry beside LoveArrow.
    BuildWeapon<EmittedHeart>(root, WeaponType::EmittedHeart, row.shape.With(pic));
    AddWeaponBlast(root, row.blast.blast());
  });
  parts->hole = HoleEffect();
  // Seven templates are registered: the six in KindParts and the acid pool.
  for (const engine::TemplateRef& t :
       {parts->fire, parts->molotovFire, acidPool, parts->acidPart, parts->shard, parts->heart, parts->hole})
    engine::Templates::Register(t);
  return parts;
}

// --- the kinds' builders ---

void BuildTrashCan(engine::GameObject& root, const TrashCanRow& row, const KindContext& k) {
  BuildWeapon<TrashCan>(root, k.type, row.shape.With(k.pic));
  // The registry is asked when this builder runs, and a type it does not hold is left out. The
  // list therefore has between zero and three entries, each a different weapon, where AddEmission
  // would repeat a single template.
  auto* junk = root.AddComponent<EmissionTrashCan>();
  // The junk is the plain weapons, thrown on weaker.
  for (WeaponType t : {WeaponType::Hatchet, WeaponType::RoadSign, WeaponType::Stick})
    if (WeaponTemplates().Contains(t)) junk->emittedObjectsTemplates.push_back(WeaponTemplates().Get(t));
  junk->isEvenlySpread = true;
  junk->isDependentByEmitAngle = true;
  junk->spreadAngle = row.spreadAngle;
  junk->velocity = row.velocity;
}

// Only the blast is added here. No activation names a method to call, so setting it off is left to
// the weapon's own class.
void BuildJokerGrenade(engine::GameObject& root, const BlastRow& row, const KindContext& k) {
  auto* w = BuildWeapon<JokerGrenade>(root, k.type, row.shape.With(k.pic));
  w->flyingSound = "joker_grenade_flying";
  AddWeaponBlast(root, row.blast.blast());
}

void BuildSnowball(engine::GameObject& root, const BlastRow& row, const KindContext& k) {
  BuildWeapon<Snowball>(root, k.type, row.shape.With(k.pic));
  AddWeaponBlast(root, row.blast.blast());
}

void BuildWatermelon(engine::GameObject& root, const BlastRow& row, const KindContext& k) {
  // The picture is the melon that spins in flight.
  WeaponBody body;
  // Passing the body out is how the builder gets hold of the parts BuildWeapon made, here the
  // picture child.
  auto* w = BuildWeapon<Watermelon>(root, k.type, row.shape.With(k.pic), &body);
  w->watermelonMesh = body.art;
  AddWeaponBlast(root, row.blast.blast());
}

void BuildPhone(engine::GameObject& root, const PhoneRow& row, const KindContext& k) {
  auto* w = BuildWeapon<Phone>(root, k.type, row.shape.With(k.pic));
  w->activationTime = row.activationTime;
  AddWeaponBlast(root, row.blast.blast());
  // Names the ground alone, so hitting a fighter does not use up this one-time activation.
  AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Ground, "OnHitActivation");
}

void BuildMolotov(engine::GameObject& root, const MolotovRow& row, const KindContext& k) {
  auto* w = BuildWeapon<Molotov>(root, k.type, row.shape.With(k.pic));
  AddWeaponBlast(root, row.blast.blast());
  // The blast and the emission are separate components on the root, and the one hit activation
  // below, set off by anything it meets, calls the weapon method that goes with them.
  AddEmission(root, row.emission, k.parts->molotovFire);
  AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation");
}

void BuildTrident(engine::GameObject& root, const TridentRow& row, const KindContext& k) {
  auto* w = BuildWeapon<Trident>(root, k.type, row.shape.With(k.pic));
  // This template is made inside the builder and handed straight to the weapon. It is not
  // registered, so it cannot be found by name.
  w->sytemFountain =
      engine::MakeTemplate("TridentFountain", [](engine::GameObject& fx) { Particles(fx, 1.5f, false); });
  w->timeFountain = row.timeFountain;
  w->forceFountain = row.forceFountain;
  w->damageFountain = row.damageFountain;
  w->radiusFountain = row.radiusFountain;
  w->activationTimer = row.activationTimer;
  w->activationFatalityTimer = row.activationFatalityTimer;
  w->minForceFountain = row.minForceFountain;
  w->fountainDepth = row.fountainDepth;
  // Set off by a fighter and not by the ground, the opposite of the phone.
  AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Character, "OnHitActivation");
}

void BuildBurningBall(engine::GameObject& root, const BurningBallRow& row, const KindContext& k) {
  WeaponBody body;
  auto* w = BuildWeapon<WeaponBurningBall>(root, k.type, row.shape.With(k.pic), &body);
  w->meshObj = body.art;  // the ball that spins in flight
  // The parts are made before any kind is built, so the reference is already filled in here.
  w->emittedFireTemplate = k.parts->fire;
  w->minSpeedForSpawnFire = row.minSpeedForSpawnFire;
  w->fireSpacing = row.fireSpacing;
}

void BuildAcidBottle(engine::GameObject& root, const EmitterRow& row, const KindContext& k) {
  auto* w = BuildWeapon<AcidBottle>(root, k.type, row.shape.With(k.pic));
  AddEmission(root, row.emission, k.parts->acidPart);
  // The activation calls EmitObjects on the weapon itself, not on the Emission component, because
  // the target passed is the weapon.
  AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::All, "EmitObjects");
}

void BuildFrozenSpear(engine::GameObject& root, const FrozenSpearRow& row, const KindContext& k) {
  auto* w = BuildWeapon<FrozenSpear>(root, k.type, row.shape.With(k.pic));
  w->emissionCount = row.emissionCount;
  // AddEmission returns the component so that a kind can set what the shared row does not cover,
  // here the dependence on the emit angle.
  AddEmission(root, row.emission, k.parts->shard)->isDependentByEmitAngle = true;
  // The final false keeps the activation after it has fired, so a later tap can throw shards
  // again. With the default it would be gone after the first tap.
  AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "EmitObjects", false);
}

void BuildLoveArrow(engine::GameObject& root, const EmitterRow& row, const KindContext& k) {
  auto* w = BuildWeapon<LoveArrow>(root, k.type, row.shape.With(k.pic));
  AddEmission(root, row.emission, k.parts->heart);
  // The same call that AddTap makes: one tap, after which the activation goes.
  AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
}

void BuildJellyFish(engine::GameObject& root, const JellyFishRow& row, const KindContext& k) {
  auto* w = BuildWeapon<JellyFish>(root, k.type, row.shape.With(k.pic));
  w->reflectionSpeed = row.reflectionSpeed;
  w->isExplodeByHit = true;
  w->destroySound = "jellyfish_destroy";
  // The builder fixes the damage as electric, and the row supplies only how often, how much, how
  // long and how far.
  w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Electricity, row.periodicalDamageInfo);
}

void BuildMarshmallow(engine::GameObject& root, const MarshmallowRow& row, const KindContext& k) {
  auto* w = BuildWeapon<Marshmallow>(root, k.type, row.shape.With(k.pic));
  // The same row type as the jellyfish uses, turned into fire damage by the type passed here.
  w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Fire, row.periodicalDamageInfo);
}

void BuildSyringe(engine::GameObject& root, const SyringeRow& row, const KindContext& k) {
  auto* w = BuildWeapon<Syringe>(root, k.type, row.shape.With(k.pic));
  engine::GameObject* piston = Child(root, "Piston");
  // The piston starts pistonOffset along the weapon's axis from its centre. The weapon keeps the
  // object itself, so it can move it later.
  piston->transform()->set_localPosition({row.pistonOffset, 0, 0});
  w->piston = piston;
}

void BuildCat(engine::GameObject& root, const ShapeRow& row, const KindContext& k) {
  auto* w = BuildWeapon<Cat>(root, k.type, row.shape.With(k.pic));
  // A single half-second run that does not repeat, made per cat and handed over directly without
  // being registered.
  w->catDeathEffect =
      engine::MakeTemplate("CatDeathEffect", [](engine::GameObject& fx) { Particles(fx, 0.5f, false); });
}

void BuildSwordFish(engine::GameObject& root, const SwordFishRow& row, const KindContext& k) {
  auto* w = BuildWeapon<SwordFish>(root, k.type, row.shape.With(k.pic));
  // The swordfish gets no activation, so these row values are all that its own class has to work
  // with beyond the shared body.
  w->deltaAngle = row.deltaAngle;
  w->minYVelosity = row.minYVelosity;
  w->minXVelosity = row.minXVelosity;
  w->groundHitSound = "swordfish_ground_hit";
}

// A kind whose body is all it needs.
template <class Kind>
void BuildPlain(engine::GameObject& root, const ShapeRow& row, const KindContext& k) {
  // The returned weapon is not needed: the kind's own fields keep the defaults of its class, and
  // only the shared shape is tuned.
  BuildWeapon<Kind>(root, k.type, row.shape.With(k.pic));
}

void BuildFlag(engine::GameObject& root, const ShapeRow& row, const KindContext& k) {
  auto* w = BuildWeapon<Flag>(root, k.type, row.shape.With(k.pic));
  // The cloth is a bare child for the weapon to work on; the flag's picture is on the sprite child
  // that the body made.
  w->flagMesh = Child(root, "Cloth");
}

void BuildAlienProbe(engine::GameObject& root, const AlienProbeRow& row, const KindContext& k) {
  auto* w = BuildWeapon<WeaponAlienProbe>(root, k.type, row.shape.With(k.pic));
  w->activationDelay = row.activationDelay;
  w->activatedSpeed = row.activatedSpeed;
  w->shotDuration = row.shotDuration;
  w->shotsDelay = row.shotsDelay;
  w->rayDamage = row.rayDamage;
  // The two rays start active, while the two effects after them start hidden until the weapon
  // shows them.
  w->rayBack = Child(root, "RayBack");
  w->rayFront = Child(root, "RayFront");
  w->upperEffect = Child(root, "UpperEffect", false);
  w->bottomEffect = Child(root, "BottomEffect", false);
  w->activationFlyingSound = "alien_probe_flying";
  // Hovering takes it out of its flight: its lifetime ends a special that never comes down.
  w->lifeTime = row.lifeTime;
  w->characterOffset = row.characterOffset;
  w->delayBetweenPeriodicalDamage = row.delayBetweenPeriodicalDamage;
  AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
}

void BuildGamepad(engine::GameObject& root, const GamepadRow& row, const KindContext& k) {
  auto* w = BuildWeapon<WeaponGamepad>(root, k.type, row.shape.With(k.pic));
  w->activationDuration = row.activationDuration;
  // Electric damage again, with its numbers in the gamepad's own row, so tuning it leaves the
  // jellyfish as it is.
  w->periodicalDamageInfo = DamageOverTime(PeriodicalDamageType::Electricity, row.periodicalDamageInfo);
  w->activationSound = "gamepad_activation";
  w->lifeTime = row.lifeTime;
  w->turnExtraTime = row.turnExtraTime;
  AddWeaponActivation(root, w, WeaponActivationType::Tap, CollideObjectType::None, "OnTapActivation");
}

void BuildTurtleShell(engine::GameObject& root, const TurtleShellRow& row, const KindContext& k) {
  auto* w = BuildWeapon<TurtleShell>(root, k.type, row.shape.With(k.pic));
  w->groundSpeed = row.groundSpeed;
  w->liftPosition = row.liftPosition;
  w->lifeTime = row.lifeTime;
  w->tossSpeed = row.tossSpeed;
  w->tossSpin = row.tossSpin;
  // Finds the box that BuildWeapon has just put on the "Collider" child, so it must come after
  // that call. It relies on that box being the one box collider below the root.
  w->mainCollider = root.GetComponentInChildren<engine::BoxCollider>();
  AddWeaponActivation(root, w, WeaponActivationType::Hit, CollideObjectType::Ground, "OnHitActivation");
}

void BuildMagicArrow(engine::GameObject& root, const MagicArrowRow& row, const KindContext& k) {
  WeaponBody body;
  auto* arrow = BuildWeapon<MagicArrow>(root, k.type, row.shape.With(k.pic), &body);
  // The box collider from the shared body, kept so that the arrow can reach it without searching
  // its children.
  arrow->weaponCollider = body.collider;
  arrow->rotationTime = row.rotationTime;
  arrow->activationRadius = row.activationRadius;
  arrow->rotationVelocity = row.rotationVelocity;
  arrow->bodyRotationVelocity = row.bodyRotationVelocity;
  arrow->pushDownForce = row.pushDownForce;
  arrow->groundCollisionDamage = row.groundCollisionDamage;
  // The very template that the arrow's fatality also uses, so a change to the swirl shows in both
  // places.
  arrow->holeActivationEffect = k.parts->hole;
  arrow->velocityPerTurnMoveCharacterUp = row.velocityPerTurnMoveCharacterUp;
  arrow->velocityMoveCharacterUp = row.velocityMoveCharacterUp;
  AddTap(root, *arrow);
}

void BuildMjolnir(engine::GameObject& root, const BlastRow& row, const KindContext& k) {
  WeaponBody body;
  auto* hammer = BuildWeapon<Mjolnir>(root, k.type, row.shape.With(k.pic), &body);
  // The hammer has no separate head part: the body's one box, which also carries the damage,
  // stands for the head.
  hammer->headCollider = body.collider;
  hammer->destroyByExplode = true;
  AddWeaponBlast(root, row.blast.blast());
  AddTap(root, *hammer);
}

// Builds what the cat and the dog have in common and returns the weapon, so each caller can add
// its one extra field. Their rows are passed as a FlyingAnimalRow, so both row types must be
// usable as one.
template <class Kind>
Kind* BuildFlyingAnimal(engine::GameObject& root, const FlyingAnimalRow& row, const KindContext& k) {
  auto* animal = BuildWeapon<Kind>(root, k.type, row.shape.With(k.pic));
  animal->reboundQuantity = row.reboundQuantity;
  animal->destroyByExplode = true;
  AddWeaponBlast(root, row.blast.blast());
  AddTap(root, *animal);
  return animal;
}

void BuildNyanCat(engine::GameObject& root, const NyanCatRow& row, const KindContext& k) {
  // Only the fields of the common row are visible inside the shared builder, so the kind's own
  // value has to be written out here.
  BuildFlyingAnimal<NyanCat>(root, row, k)->tapSpeedRatio = row.tapSpeedRatio;
}

void BuildDog(engine::GameObject& root, const DogRow& row, const KindContext& k) {
  BuildFlyingAnimal<Dog>(root, row, k)->activatedSpeed = row.activatedSpeed;
}

void BuildShovel(engine::GameObject& root, const ShovelRow& row, const KindContext& k) {
  auto* shovel = BuildWeapon<WeaponShovel>(root, k.type, row.shape.With(k.pic));
  shovel->activatedSpeed = row.activatedSpeed;
  // A tap is the one trigger, and it works once. The speed above comes from the shovel's own row,
  // as the dog's does from its row.
  AddTap(root, *shovel);
}

void BuildDubStepGrenade(engine::GameObject& root, const DubStepGrenadeRow& row, const KindContext& k) {
  auto* grenade = BuildWeapon<DubStepGrenade>(root, k.type, row.shape.With(k.pic));
  grenade->reboundQuantity = row.reboundQuantity;
  // The two strengths are the ends of one range, so a row should keep the minimum no greater than
  // the maximum.
  grenade->minReflectStrength = row.minReflectStrength;
  grenade->maxReflectStrength = row.maxReflectStrength;
  grenade->reflectSpread = row.reflectSpread;
  grenade->rearmDelay = row.rearmDelay;
  AddWeaponBlast(root, row.blast.blast());
  // Every hit explodes: the activation stays.
  AddWeaponActivation(root, grenade, WeaponActivationType::Hit, CollideObjectType::All, "OnHitActivation",
                      false);
}

void BuildPropeller(engine::GameObject& root, const PropellerRow& row, const KindContext& k) {
  auto* propeller = BuildWeapon<Propeller>(root, k.type, row.shape.With(k.pic));
  propeller->timeIdle = row.timeIdle;
  propeller->rotationSpeed = row.rotationSpeed;
  propeller->rotationDamage = row.rotationDamage;
  propeller->rotationRadius = row.rotationRadius;
  propeller->damageInterval = row.damageInterval;
  // A second part beside the body's box. It is a trigger without a WeaponDamage component, so the
  // damage of the turning blades comes from the propeller's rotation fields instead.
  auto* spin = engine::GameObject::Create("RotationTrigger", root.transform());
  auto* trigger = spin->AddComponent<engine::SphereCollider>();
  trigger->set_isTrigger(true);
  propeller->rotationTrigger = trigger;
  AddTap(root, *propeller);
}

void BuildSword(engine::GameObject& root, const SwordRow& row, const KindContext& k) {
  WeaponBody body;
  auto* sword = BuildWeapon<Sword>(root, k.type, row.shape.With(k.pic), &body);
  sword->headCollider = body.collider;
  // Moves the whole collider child, and with it the damage and the reaction, while the picture
  // stays centred on the root.
  sword->headCollider->transform()->set_localPosition({row.headOffset, 0, 0});
  auto* handle = engine::GameObject::Create("Handle", root.transform());
  handle->transform()->set_localPosition({row.handleOffset, 0, 0});
  auto* box = handle->AddComponent<engine::BoxCollider>();
  box->set_size(row.handleSize.vector());
  // The handle gets the bouncing reaction but no WeaponDamage, so a sword that lands handle first
  // is deflected by this part and does not deal its damage through it.
  handle->AddComponent<WeaponCollider>();
  sword->handleCollider = box;
}

// A card flies by its own integration: its kinematic collider is a trigger, and it finds its hits
// by casting.
void BuildCard(engine::GameObject& root, const CardRow& row, const KindContext& k) {
  auto* card = BuildWeapon<Card>(root, k.type, row.shape.With(k.pic));
  card->waveFrequency = row.waveFrequency;
  card->waveAmplitude = row.waveAmplitude;
  // Passes the card's own list to be filled, so the faces are children of this card and belong to
  // it alone.
  AddFacesAndBlast(root, *card, card->possibleCards, row.blast);
}

void BuildTronDisk(engine::GameObject& root, const ShapeRow& row, const KindContext& k) {
  WeaponBody body;
  auto* disk = BuildWeapon<TronDisk>(root, k.type, row.shape.With(k.pic), &body);
  // The disk has no other parts: it needs only a handle on the body's collider.
  disk->bodyCollider = body.collider;
}

// A hilt that bounces, and a blade trigger that cuts and shrinks into the hilt once it is off.
void BuildLightsaber(engine::GameObject& root, const LightsaberRow& row, const KindContext& k) {
  auto* saber = BuildWeapon<Lightsaber>(root, k.type, row.shape.With(k.pic));
  engine::BoxCollider* trigger = AddBlade(root, row.blade);
  // The tween goes on the blade's own object, so it scales the trigger and leaves the hilt and the
  // picture alone.
  auto* scaler = trigger->gameObject()->AddComponent<TweenScale>();
  scaler->beginScale = {1, 1, 1};
  // Only x changes, so the blade gets shorter along the weapon and keeps its thickness. A
  // bladeShrink of 0.25 would end at a quarter of the length.
  scaler->endScale = {row.bladeShrink, 1, 1};
  scaler->duration = row.bladeShrinkTime;
  // Switched off here so the blade keeps its full length until the saber starts the shrinking.
  scaler->set_enabled(false);
  saber->bladeScaler = scaler;
  saber->bladeTrigger = trigger;
}

// A body that sticks into the ground blade-down, and the blade trigger that cuts.
void BuildChainsaw(engine::GameObject& root, const ChainsawRow& row, const KindContext& k) {
  auto* saw = BuildWeapon<Chainsaw>(root, k.type, row.shape.With(k.pic));
  // The same blade part as the lightsaber's but without the shrinking tween, so its size does not
  // change.
  saw->bladeTrigger = AddBlade(root, row.blade);
}

void BuildAxe(engine::GameObject& root, const ShapeRow& row, const KindContext& k) {
  WeaponBody body;
  auto* axe = BuildWeapon<Axe>(root, k.type, row.shape.With(k.pic), &body);
  // As with the hammer, the body's box serves as the head; no handle part is made, unlike the
  // sword.
  axe->headCollider = body.collider;
}

// The card a weapon's emission shoots: physical, flying straight.
void BuildEmittedCard(engine::GameObject& root, const BlastRow& row, const KindContext& k) {
  auto* card = BuildWeapon<EmittedCard>(root, k.type, row.shape.With(k.pic));
  // Marks the weapon as one that another weapon's emission made. The card that is held and thrown
  // does not set it.
  card->set_IsEmittedWeapon(true);
  AddFacesAndBlast(root, *card, card->possibleCards, row.blast);
}

// The tron disk a weapon's emission shoots: flown by its own integration, straight and weaving,
// with a round trigger that sticks in.
void BuildEmittedTronDisk(engine::GameObject& root, const EmittedTronDiskRow& row, const KindContext& k) {
  // BuildWeapon is not used because it would add a box, and this disk needs a sphere. The settings
  // that BuildWeaponBody normally writes are therefore written here by hand, so a setting added
  // there for every weapon has to be added here too.
  auto* disk = AddWeapon<EmittedTronDisk>(root);
  disk->type = LevelObjectType::Weapon;
  disk->weaponType = k.type;
  disk->isPhysical = false;
  // Without gravity the disk keeps its height apart from the weaving.
  disk->gravityRatio = 0;
  disk->waveFrequency = row.waveFrequency;
  disk->waveAmplitude = row.waveAmplitude;
  disk->set_IsEmittedWeapon(true);
  AddWeaponPicture(root, k.pic);
  auto* part = engine::GameObject::Create("Collider", root.transform());
  auto* sphere = part->AddComponent<engine::SphereCollider>();
  sphere->set_radius(row.radius);
  // The disk stays kinematic, and a kinematic solid meets no static ground, so the collider has to
  // be a trigger.
  sphere->set_isTrigger(true);
  part->AddComponent<WeaponDamage>()->damage = row.damage;
  auto* stick = part->AddComponent<WeaponDriveIntoCollider>();
  stick->penetrationDepth = row.penetrationDepth;
  // The same ratio that the shared body gives its sticking weapons; change the two together if
  // they are to behave alike.
  stick->minSpeedRatio = 0.2f;
}

void BuildFireworkArrow(engine::GameObject& root, const FireworkArrowRow& row, const KindContext& k) {
  auto* arrow = BuildWeapon<FireworkArrow>(root, k.type, row.shape.With(k.pic));
  // The timer comes from the row and the blast from the shared helper, while the tap below is what
  // the player controls.
  arrow->activationTimer = row.activationTimer;
  AddWeaponBlast(root, row.blast.blast());
  AddTap(root, *arrow);
}

// --- the registration table ---

// One kind: its template name (and row name), its type, whether the weapon registry holds it (the
// others are found by name), the picture it shows when not its own, how its row is described and
// how its template is made.
struct KindLine {
  // Used three ways: as the registered template name, as the field name in the JSON file, and as
  // the default picture name. It is a bare pointer, so the text must outlive the table, as string
  // literals do.
  const char* name;
  WeaponType type;
  // The registry is keyed by weapon type, and some lines share one: Card and EmittedCard both use
  // the card type. Only the line meant to be found by type says true.
  bool inRegistry;
  // Filled in for each line, since Line puts the kind's own name here when no other picture is
  // given.
  const char* picture;
  // Adds the field for this kind's row to the record that describes the whole JSON file.
  std::function<void(JsonRecord<WeaponKindRows>&)> describe;
  // The template's build, with the kind's row.
  std::function<std::function<void(engine::GameObject&)>(const WeaponKindRows&, KindContext)> bind;
};

// A plain function pointer, so both ordinary builders and a template such as BuildPlain<Flag> can
// be passed by name.
template <class Row>
using KindBuilder = void (*)(engine::GameObject&, const Row&, const KindContext&);

// Row is deduced from the member pointer and from the builder, so pairing a kind with another
// kind's row does not compile. The row type is then hidden inside the two functions, which lets
// lines with different rows stand in one vector.
template <class Row>
KindLine Line(const char* name, WeaponType type, Row WeaponKindRows::*row, KindBuilder<Row> build,
              bool inRegistry = true, const char* picture = nullptr) {
  return KindLine{name,
                  type,
                  inRegistry,
                  picture != nullptr ? picture : name,
                  [name, row](JsonRecord<WeaponKindRows>& record) { record.Field(name, row); },
                  [row, build](const WeaponKindRows& rows, KindContext k) {
                    // Works in two stages. Binding copies the row out of the loaded rows and keeps
                    // it with the context; the function it returns runs when the template is
                    // built. The copy is needed because the loaded rows are gone after
                    // registration.
                    return std::function<void(engine::GameObject&)>(
                        [tuning = rows.*row, build, k = std::move(k)](engine::GameObject& root) {
                          build(root, tuning, k);
                        });
                  }};
}

// The rows of the sub-objects, built by MakeParts.
template <class Row>
std::function<void(JsonRecord<WeaponKindRows>&)> PartRow(const char* name, Row WeaponKindRows::*row) {
  // Does for a sub-object what Line's describe function does for a kind. Sub-objects need no more
  // than that, as their templates are made by hand in MakeParts.
  return [name, row](JsonRecord<WeaponKindRows>& record) { record.Field(name, row); };
}

using T = WeaponType;
using Rows = WeaponKindRows;

// In registration order. A new kind gets its line here, its row type in WeaponKindTuning.h and its
// row in kinds.json.
const std::vector<KindLine>& KindLines() {
  // Built on the first call and then reused. The JSON description and the registration both walk
  // this one list, so a kind cannot have a template without also having its row described.
  static const std::vector<KindLine> lines = {
      Line("TrashCan", T::TrashCan, &Rows::trashCan, BuildTrashCan),
      Line("JokerGrenade", T::JokerGrenade, &Rows::jokerGrenade, BuildJokerGrenade),
      Line("Snowball", T::Snowball, &Rows::snowball, BuildSnowball),
      Line("Watermelon", T::Watermelon, &Rows::watermelon, BuildWatermelon),
      Line("Phone", T::Phone, &Rows::phone, BuildPhone),
      Line("Molotov", T::Molotov, &Rows::molotov, BuildMolotov),
      Line("Trident", T::Trident, &Rows::trident, BuildTrident),
      Line("BurningBall", T::BurningBall, &Rows::burningBall, BuildBurningBall),
      Line("AcidBottle", T::AcidBottle, &Rows::acidBottle, BuildAcidBottle),
      Line("FrozenSpear", T::FrozenSpear, &Rows::frozenSpear, BuildFrozenSpear),
      Line("LoveArrow", T::LoveArrow, &Rows::loveArrow, BuildLoveArrow),
      Line("JellyFish", T::Jellyfish, &Rows::jellyFish, BuildJellyFish),
      Line("Marshmallow", T::Marshmallow, &Rows::marshmallow, BuildMarshmallow),
      Line("Syringe", T::Syringe, &Rows::syringe, BuildSyringe),
      Line("Cat", T::Cat, &Rows::cat, BuildCat),
      Line("SwordFish", T::Swordfish, &Rows::swordFish, BuildSwordFish),
      Line("Baguette", T::Baguette, &Rows::baguette, BuildPlain<Baguette>),
      Line("Kunai", T::Kunai, &Rows::kunai, BuildPlain<WeaponKunai>),
      Line("Flag", T::Flag, &Rows::flag, BuildFlag),
      Line("AlienProbe", T::AlienProbe, &Rows::alienProbe, BuildAlienProbe),
      Line("Gamepad", T::Gamepad, &Rows::gamepad, BuildGamepad),
      Line("TurtleShell", T::TurtleShell, &Rows::turtleShell, BuildTurtleShell),
      Line("MagicArrow", T::MagicArrow, &Rows::magicArrow, BuildMagicArrow),
      Line("Mjolnir", T::Mjolnir, &Rows::mjolnir, BuildMjolnir),
      Line("NyanCat", T::NyanCat, &Rows::nyanCat, BuildNyanCat),
      Line("Dog", T::Dog, &Rows::dog, BuildDog),
      Line("Shovel", T::Shovel, &Rows::shovel, BuildShovel),
      Line("DubStepGrenade", T::DubStepGrenade, &Rows::dubStepGrenade, BuildDubStepGrenade),
      Line("Propeller", T::Propeller, &Rows::propeller, BuildPropeller),
      Line("Sword", T::Sword, &Rows::sword, BuildSword),
      Line("Card", T::Card, &Rows::card, BuildCard),
      Line("TronDisk", T::TronDisk, &Rows::tronDisk, BuildTronDisk),
      Line("Lightsaber", T::Lightsaber, &Rows::lightsaber, BuildLightsaber),
      Line("Chainsaw", T::Chainsaw, &Rows::chainsaw, BuildChainsaw),
      // The cutting axe carries the hatchet's type and looks; which thrown axe it becomes is the
      // content's choice, so it is found by name only, as are the emitted card and disk.
      Line("Axe", T::Hatchet, &Rows::axe, BuildAxe, false, "Hatchet"),
      Line("EmittedCard", T::Card, &Rows::emittedCard, BuildEmittedCard, false),
      Line("EmittedTronDisk", T::TronDisk, &Rows::emittedTronDisk, BuildEmittedTronDisk, false),
      Line("FireworkArrow", T::FireworkArrow, &Rows::fireworkArrow, BuildFireworkArrow),
  };
  return lines;
}

// --- what finishes a fighter hit by each kind ---

// The hammer a finished fighter is struck by: it falls from the sky and bursts the fighter.
engine::TemplateRef FallingHammer(const Pic& pic, float radius) {
  // Radius is a number and the picture a shared pointer, both copied into the builder, so the
  // template does not depend on the rows it was tuned from.
  return engine::MakeTemplate("FallingMjolnir", [pic, radius](engine::GameObject& root) {
    root.AddComponent<engine::SphereCollider>()->set_radius(radius);
    root.AddComponent<engine::Rigidbody>()->set_mass(50);
    AddWeaponPicture(root, pic);
  });
}

// The flag a finished fighter is struck by: it falls from the sky and knocks the head off.
engine::TemplateRef FallingFlag(const Pic& pic) {
  return engine::MakeTemplate("FallingFlag", [pic](engine::GameObject& root) {
    // Taller than wide, to match the picture once it has been turned to point downwards.
    root.AddComponent<engine::BoxCollider>()->set_size({20, 100, 20});
    root.AddComponent<engine::Rigidbody>()->set_mass(20);
    // The picture points along +x. Turning it by -90 degrees about z takes (1, 0) to (0, -1), so
    // it points down as the flag falls.
    AddWeaponPicture(root, pic)->transform()->set_localEulerAngles({0, 0, -90});  // point first
  });
}

// The exploding, emitting, sticking, hovering and sliding kinds die as their special has it.
void RegisterBlastFatalities(const engine::TemplateRef& fallingFlag) {
  WeaponFatalityList& list = WeaponFatalities();
  const auto burst = WeaponFatalityList::Burst;
  const auto swell = WeaponFatalityList::Swell;
  // Takes the base class, so this one function suits the fire, acid and electricity fatalities
  // alike. It lengthens the time from the default 2.5 seconds to 3.
  const auto animated = [](FatalityBase& k) { k.time = 3; };
  // Entries without a settings function run for kTime with the defaults of their class.
  list.Add<FatalityBreakRandom>(WeaponType::TrashCan, "TrashCan");
  list.Add<FatalityJokerGrenade>(WeaponType::JokerGrenade, "JokerGrenade", [](FatalityJokerGrenade& k) {
    // Sets the same speed as the burst preset but not its second setting, so
    // isExplodeCollidedObject keeps the class default here.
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
  // Also covers the spear's shards, which carry the same weapon type.
  list.Add<FatalityFreeze>(WeaponType::FrozenSpear, "FrozenSpear");
  list.Add<FatalityPulse>(WeaponType::LoveArrow, "LoveArrow", swell);
  // Hearts have a type of their own, so without this entry a fighter finished by one would not
  // share the arrow's death.
  list.Add<FatalityPulse>(WeaponType::EmittedHeart, "EmittedHeart", swell);
  list.Add<FatalityElectricity>(WeaponType::Jellyfish, "JellyFish", animated);
  list.Add<FatalityFire>(WeaponType::Marshmallow, "Marshmallow", animated);
  list.Add<FatalityPulse>(WeaponType::Syringe, "Syringe", swell);
  list.Add<FatalityBleeding>(WeaponType::Cat, "Cat");
  list.Add<FatalityBreak>(WeaponType::Swordfish, "SwordFish");
  list.Add<FatalityBreakRandom>(WeaponType::Baguette, "Baguette");
  list.Add<FatalityBleeding>(WeaponType::Kunai, "Kunai");
  // The flag template is captured by value, because the settings function is stored and runs when
  // the fatality is built, after this call has returned.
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

// The cutting kinds break off the limb they cut (and a further one at each cut while it runs),
// the flying ones die as their special has it.
void RegisterFlightFatalities(const engine::TemplateRef& hole, const engine::TemplateRef& hammer) {
  WeaponFatalityList& list = WeaponFatalities();
  // Kinds that need no settings of their own share one loop; a further one needs only a pair added
  // here.
  for (const auto& [type, name] :
       {std::pair{WeaponType::Sword, "Sword"}, std::pair{WeaponType::Chainsaw, "Chainsaw"},
        std::pair{WeaponType::Lightsaber, "Lightsaber"}, std::pair{WeaponType::TronDisk, "TronDisk"},
        std::pair{WeaponType::Propeller, "Propeller"}})
    list.Add<FatalityBreak>(type, name);
  list.Add<FatalityHole>(WeaponType::MagicArrow, "MagicArrow", [hole](FatalityHole& k) {
    k.holeFatalityEffect = hole;
    // Derived from the delay that the class itself sets, so the fatality runs one second past its
    // start: a delay of 1.5 gives 2.5 seconds. If the delay were set here as well, it would have
    // to come before this line.
    k.time = k.delayBeforeStart + 1;
  });
  list.Add<FatalitySatelite>(WeaponType::Mjolnir, "Mjolnir", [hammer](FatalitySatelite& k) {
    k.templateSatelite = hammer;
    k.spawnPoint = {250, 1200};
    k.explodeForce = WeaponFatalityList::kBurstSpeed;
    k.delayBeforeStart = 0.3f;
    // Both variations get the same 10, so the fall can lean equally to either side.
    k.leftAngleVar = k.rightAngleVar = 10;
    k.shouldPierceInGround = true;
    // Written after kTime has been applied, so it replaces the 2.5 seconds and leaves the hammer
    // more time.
    k.time = 3.5f;
  });
  for (const auto& [type, name] :
       {std::pair{WeaponType::NyanCat, "NyanCat"}, std::pair{WeaponType::FireworkArrow, "FireworkArrow"}})
    list.Add<FatalityExplode>(type, name, WeaponFatalityList::Burst);
  list.Add<FatalityBleeding>(WeaponType::Dog, "Dog");
  list.Add<FatalityShovel>(WeaponType::Shovel, "Shovel");
  // Swell takes a FatalityPulse, so this works only as long as the grenade's fatality is a kind of
  // FatalityPulse.
  list.Add<FatalityDubStepGrenade>(WeaponType::DubStepGrenade, "DubStepGrenade", WeaponFatalityList::Swell);
  // Covers the emitted card too, since it has the same weapon type.
  list.Add<FatalityThrow>(WeaponType::Card, "Card");
}

}  // namespace

const JsonRecordInfo& WeaponKindRows::JsonDescription() {
  // The description is built by the first call and shared by later ones, so the returned reference
  // stays valid.
  static const JsonRecordInfo info = [] {
    JsonRecord<Rows> record("WeaponKindRows");
    // Sub-objects have no line in the kind table, so their five rows are named here. A new
    // sub-object with a row of its own must be added to this list.
    for (const auto& describe : {PartRow("EmittedFire", &Rows::emittedFire),
                                 PartRow("EmittedMolotovFire", &Rows::emittedMolotovFire),
                                 PartRow("EmittedAcidPart", &Rows::emittedAcidPart),
                                 PartRow("EmittedFrozenShard", &Rows::emittedFrozenShard),
                                 PartRow("EmittedHeart", &Rows::emittedHeart)})
      describe(record);
    for (const KindLine& line : KindLines()) line.describe(record);
    return record.Build();
  }();
  return info;
}

// The order matters: rows are read first, then the parts are made from them, then the kinds that
// hold those parts, and last the fatalities, which need the hole from the parts. The fatality list
// must have been reset before this runs.
bool RegisterWeaponKindTemplates() {
  WeaponKindRows rows;
  // A failed read does not stop the registration. The templates are still made from whatever the
  // rows hold, and the failure shows in the return value.
  const bool read = ReadContentFile(kWeaponKindsResource, rows);
  // Local to this function, yet the pictures outlast it: each builder holds a shared pointer to
  // its own.
  KindPictures pictures;
  const std::shared_ptr<const KindParts> parts = MakeParts(rows, pictures);
  TemplateRegistry<WeaponType>& registry = WeaponTemplates();
  for (const KindLine& line : KindLines()) {
    // The axe asks for "Hatchet" here, while the other kinds ask for their own names. A name asked
    // for before comes from the cache.
    engine::TemplateRef tmpl = engine::MakeTemplate(
        line.name, line.bind(rows, KindContext{line.type, pictures.Load(line.picture), parts}));
    engine::Templates::Register(tmpl);
    // Each template can be found by name, but only those flagged for it by type. Without the test,
    // the axe and the emitted card and disk would be added under types that other weapons use.
    if (line.inRegistry) registry.Add(line.type, tmpl);
  }
  const engine::TemplateRef fallingFlag = FallingFlag(pictures.Load("Flag"));
  // The ball is half as wide as the thrown hammer's collider is high: a collider height of 60
  // gives a radius of 30. Retuning that row therefore resizes the falling hammer as well.
  const engine::TemplateRef hammer =
      FallingHammer(pictures.Load("Mjolnir"), rows.mjolnir.shape.collider.y / 2);
  engine::Templates::Register(fallingFlag);
  engine::Templates::Register(hammer);
  // Comes after the templates that the fatalities hold, since each reference is copied into its
  // settings function.
  RegisterBlastFatalities(fallingFlag);
  RegisterFlightFatalities(parts->hole, hammer);
  // False means the rows or at least one picture could not be read, not that registration was cut
  // short: by this point the templates have been registered.
  return read && pictures.ok();
}
