/*
 * Makes the effect and gore templates that go with a fighter's death, and collects one fatality
 * template per added weapon entry into a shared list. Reset has to run first: it empties the list
 * and creates the looks, and each later addition copies those looks into its own template. The
 * list template reads the collected entries only when it is built, so it also hands out those
 * added after it was registered. Two small presets hold the settings that several weapons'
 * fatalities have in common.
 */
#include "templates/WeaponFatalities.h"

#include <utility>

#include "combat/fighter/CharacterEnums.h"
#include "engine/core/AnimationCurve.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/Fatalities.h"
#include "fatalities/FatalityEffect.h"

namespace {

// A short gush of particles: streams of three speeds from a small disc, so it reads as splashes
// falling under gravity rather than as rings.
engine::TemplateRef Spray(const char* name, engine::Color color, float speed, float size) {
  // Color, speed and size are captured by copy, so the builder does not depend on this call's
  // arguments once it has returned.
  return engine::MakeTemplate(name, [=](engine::GameObject& root) {
    // For the blood, with speed 480 and size 9, the streams come out at speeds 480, 288 and 144
    // and sizes 9, 7.2 and 11.7: the slower the stream, the wider its angle.
    const struct {
      float speed, size, angle, rate;
    } streams[] = {
        {speed, size, 40, 260}, {speed * 0.6f, size * 0.8f, 75, 220}, {speed * 0.3f, size * 1.3f, 120, 120}};
    for (const auto& stream : streams) {
      engine::GameObject* go = engine::GameObject::Create("Stream", root.transform());
      auto* particles = go->AddComponent<engine::ParticleSystem>();
      particles->loop = false;
      particles->duration = 0.25f;
      particles->rateOverTime = stream.rate;
      particles->startLifetime = 1.2f;
      particles->startSpeed = stream.speed;
      particles->startSize = stream.size;
      particles->startColor = color;
      particles->gravityModifier = 60;
      particles->shapeAngle = stream.angle;
      particles->shapeRadius = size;
      go->AddComponent<engine::ParticleSystemRenderer>();
    }
  });
}

// A gore piece that trails blood as it flies.
engine::TemplateRef Gore(const char* name, engine::Color color, float radius) {
  return engine::MakeTemplate(name, [=](engine::GameObject& root) {
    // Through the fighters, onto the ground.
    root.set_layer(engine::LayerMask::NameToLayer("IgnoreCharacterCollisions"));
    root.AddComponent<engine::SphereCollider>()->set_radius(radius);
    root.AddComponent<engine::Rigidbody>()->set_mass(1);
    auto* trail = root.AddComponent<engine::ParticleSystem>();
    trail->duration = 1.5f;
    trail->loop = false;
    trail->rateOverTime = 60;
    trail->startLifetime = 0.6f;
    trail->startSpeed = 20;
    trail->startSize = radius * 1.6f;
    trail->startColor = color;
    trail->gravityModifier = 20;
    root.AddComponent<engine::ParticleSystemRenderer>();
  });
}

void AddEffects(engine::GameObject& root, const FatalityLooks& looks) {
  auto* effect = root.AddComponent<FatalityEffect>();
  effect->brainTemplate = looks.brain;
  effect->eyeTemplate = looks.eye;
  effect->gutsTemplate = looks.guts;
  effect->minForceBrain = effect->minForceEye = effect->minForceGuts = 450;
  effect->maxForceBrain = effect->maxForceEye = effect->maxForceGuts = 750;
  effect->angularVelosityParts = {0, 0, 8};
  // The effect lists are keyed by body build, so the same looks are entered once for each build
  // named here. A new build needs adding to this loop to get effects.
  for (CharacterType build :
       {CharacterType::None, CharacterType::Normal, CharacterType::Beefy, CharacterType::Plumpy}) {
    effect->bloodEffects.push_back({build, looks.blood});
    effect->brainEffects.push_back({build, looks.blood});
    effect->gutsEffects.push_back({build, looks.blood});
    effect->explodeEffects.push_back({build, looks.blast});
    effect->fireEffects.push_back({build, looks.blast});
    effect->acidEffects.push_back({build, looks.acid});
    effect->shockEffects.push_back({build, looks.shock});
    effect->freezeEffects.push_back({build, looks.freeze});
  }
}

}  // namespace

void WeaponFatalityList::Reset() {
  templates_.clear();
  looks_ = {Spray("FatalityBlood", {0.72f, 0.02f, 0.03f, 1}, 480, 9),
            Spray("FatalityBlast", {1, 0.62f, 0.12f, 1}, 650, 14),
            Spray("FatalityAcid", {0.45f, 0.9f, 0.15f, 1}, 420, 10),
            Spray("FatalityShock", {0.75f, 0.9f, 1, 1}, 700, 7),
            Spray("FatalityFreeze", {0.8f, 0.95f, 1, 1}, 520, 12),
            Gore("FatalityBrain", {0.93f, 0.6f, 0.65f, 1}, 9),
            Gore("FatalityEye", {1, 1, 1, 1}, 5),
            Gore("FatalityGuts", {0.6f, 0.05f, 0.1f, 1}, 10)};
  for (const engine::TemplateRef& t : {looks_.blood, looks_.blast, looks_.acid, looks_.shock, looks_.freeze,
                                       looks_.brain, looks_.eye, looks_.guts})
    engine::Templates::Register(t);
  // Capturing this rather than a copy of templates_ is what lets later additions show up. It also
  // means the list object must outlive the template.
  engine::Templates::Register(engine::MakeTemplate(kListTemplate, [this](engine::GameObject& root) {
    root.AddComponent<Fatalities>()->fatalityTemplates = templates_;
  }));
}

void WeaponFatalityList::AddTemplate(WeaponType weapon, std::string_view weaponName,
                                     std::function<FatalityBase*(engine::GameObject&)> make) {
  // The looks are copied at this moment. An entry added before Reset would carry empty ones, and a
  // later Reset does not change entries already made.
  engine::TemplateRef tmpl =
      engine::MakeTemplate("Fatality_" + std::string(weaponName),
                           [weapon, make = std::move(make), looks = looks_](engine::GameObject& root) {
                             // The maker adds the component, sets its time and applies the
                             // caller's settings first; the weapon type is written afterwards, so
                             // those settings cannot change it.
                             make(root)->typeWeapon = weapon;
                             AddEffects(root, looks);
                           });
  engine::Templates::Register(tmpl);
  // The move gives the reference away, so registering has to come before it.
  templates_.push_back(std::move(tmpl));
}

void WeaponFatalityList::Burst(FatalityExplode& burst) {
  burst.explodeForce = kBurstSpeed;
  burst.isExplodeCollidedObject = false;
}

void WeaponFatalityList::Swell(FatalityPulse& swell) {
  swell.pulseCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 1.6f);
  swell.randomDelay = 0.6f;
  // Presets run after Add has set kTime, so this 3 replaces the usual 2.5 seconds.
  swell.time = 3;
}

WeaponFatalityList& WeaponFatalities() {
  // A function-local static is constructed on the first call, so the list exists whenever a caller
  // asks for it.
  static WeaponFatalityList list;
  return list;
}
