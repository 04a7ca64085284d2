// Templates of the plain weapons: a weapon object with its body and one collider part that deals
// the damage and reacts (sticks in, bounces, knocks away), each kind with its own settings; the
// fatality each of them finishes a fighter with (blades tear a limb off, blunt weapons burst the
// fighter), with the blood and blast effects they show; and the player's aimer with its dotted
// previews.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/ArrowDragger.h"
#include "combat/TrajectoryDrawer.h"
#include "combat/WeaponColliders.h"
#include "combat/WeaponGeneral.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "fatalities/Fatalities.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityEffect.h"
#include "fatalities/FatalityExplodingDeaths.h"
#include "templates/GameTemplates.h"

namespace {

enum class Reaction { Bounce, DriveInto, BowlDown };

struct PlainWeapon {
  const char* name;
  WeaponType type;
  WeaponLaunchType launch;
  bool physical;
  float spin;  // radians per second, physical weapons
  bool rotateFromDirection;
  float damage;
  Reaction reaction;
  float reactionValue;  // penetration depth or knock-away force
  float bounciness;
  engine::Vector3 size;
};

// Sizes in world units, damage at full speed in fighter health (a fighter starts with 3).
constexpr std::array kPlainWeapons = {
    PlainWeapon{"Hatchet",
                WeaponType::Hatchet,
                WeaponLaunchType::Hand,
                true,
                14,
                false,
                1.0f,
                Reaction::DriveInto,
                18,
                0,
                {60, 24, 20}},
    PlainWeapon{"RoadSign",
                WeaponType::RoadSign,
                WeaponLaunchType::Hand,
                true,
                10,
                false,
                1.2f,
                Reaction::Bounce,
                0,
                0.3f,
                {70, 40, 20}},
    PlainWeapon{"Spear",
                WeaponType::Spear,
                WeaponLaunchType::Hand,
                false,
                0,
                true,
                1.2f,
                Reaction::DriveInto,
                30,
                0,
                {110, 10, 10}},
    PlainWeapon{"AxeGuitar",
                WeaponType::AxeGuitar,
                WeaponLaunchType::Hand,
                true,
                12,
                false,
                1.3f,
                Reaction::BowlDown,
                300,
                0.2f,
                {90, 30, 20}},
    PlainWeapon{"Arrow",
                WeaponType::Arrow,
                WeaponLaunchType::Bow,
                false,
                0,
                true,
                0.8f,
                Reaction::DriveInto,
                15,
                0,
                {60, 6, 6}},
    PlainWeapon{"OlympicSpear",
                WeaponType::OlympicSpear,
                WeaponLaunchType::Hand,
                false,
                0,
                true,
                1.5f,
                Reaction::DriveInto,
                35,
                0,
                {130, 10, 10}},
    PlainWeapon{"Stick",
                WeaponType::Stick,
                WeaponLaunchType::Hand,
                true,
                8,
                false,
                0.7f,
                Reaction::Bounce,
                0,
                0.5f,
                {70, 10, 10}},
};

void BuildPlainWeapon(const PlainWeapon& kind, engine::GameObject& root) {
  // In the hand every weapon is kinematic; a physical one becomes dynamic at launch.
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->set_isKinematic(true);
  auto* weapon = root.AddComponent<WeaponGeneral>();
  weapon->type = LevelObjectType::Weapon;
  weapon->weaponType = kind.type;
  weapon->launchType = kind.launch;
  weapon->isPhysical = kind.physical;
  weapon->angularVelocity = kind.spin;
  weapon->isRotateFromDirection = kind.rotateFromDirection;
  weapon->bounciness = kind.bounciness;
  weapon->anchorPointInPixels = {0, 0};

  auto* part = engine::GameObject::Create("Collider", root.transform());
  auto* box = part->AddComponent<engine::BoxCollider>();
  box->set_size(kind.size);
  // A weapon flown by its own integration is kinematic, and kinematic solids meet no static ground:
  // its collider is a trigger, which meets both the ground and the fighters' body parts.
  box->set_isTrigger(!kind.physical);
  part->AddComponent<WeaponDamage>()->damage = kind.damage;
  switch (kind.reaction) {
    case Reaction::Bounce:
      part->AddComponent<WeaponCollider>();
      break;
    case Reaction::DriveInto: {
      auto* stick = part->AddComponent<WeaponDriveIntoCollider>();
      stick->penetrationDepth = kind.reactionValue;
      stick->minSpeedRatio = 0.2f;
      break;
    }
    case Reaction::BowlDown:
      part->AddComponent<WeaponBowlDownCollider>()->collisionForce = kind.reactionValue;
      break;
  }
}

// One preview dot: a soft white disc, tinted by the drawer.
std::shared_ptr<engine::vorlSpriteCollectionData> DotPicture() {
  constexpr int kSize = 16;
  static const std::shared_ptr<engine::vorlSpriteCollectionData> collection = [] {
    std::shared_ptr<engine::Texture> texture = engine::Texture::Create(kSize, kSize);
    constexpr float kCentre = (kSize - 1) / 2.0f;
    constexpr float kRadius = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = static_cast<float>(x) - kCentre;
        const float dy = static_cast<float>(y) - kCentre;
        const float edge = kRadius - std::sqrt(dx * dx + dy * dy);  // texels inside the rim
        texture->SetPixel(x, y, engine::Color(1, 1, 1, std::clamp(edge, 0.0f, 1.0f)));
      }
    }
    texture->Apply();
    return engine::vorlSpriteCollectionData::CreateFromTexture(texture, 1);
  }();
  return collection;
}

engine::TemplateRef DrawerTemplate(const std::string& name, const engine::TemplateRef& dot, int minDots,
                                   int maxDots) {
  return engine::MakeTemplate(name, [dot, minDots, maxDots](engine::GameObject& root) {
    auto* drawer = root.AddComponent<TrajectoryDrawer>();
    drawer->minDotsCount = minDots;
    drawer->maxDotsCount = maxDots;
    drawer->dotTemplate = dot;
  });
}

void RegisterAimTemplates() {
  engine::TemplateRef dot = engine::MakeTemplate("TrajectoryDot", [](engine::GameObject& root) {
    root.AddComponent<engine::vorlSprite>()->SetSprite(DotPicture(), 0);
  });
  // Apple shoot has a preview of its own to style; it looks like the duel's.
  engine::TemplateRef drawer = DrawerTemplate("TrajectoryDrawer", dot, 8, 20);
  engine::TemplateRef appleDrawer = DrawerTemplate("TrajectoryDrawerApple", dot, 8, 20);
  engine::TemplateRef aimer =
      engine::MakeTemplate("ArrowDragger", [drawer, appleDrawer](engine::GameObject& root) {
        auto* dragger = root.AddComponent<ArrowDragger>();
        dragger->trajectoryDrawerTemplate = drawer;
        dragger->trajectoryDrawerAppleTemplate = appleDrawer;
      });
  for (const engine::TemplateRef& tmpl : {dot, drawer, appleDrawer, aimer}) engine::Templates::Register(tmpl);
}

// Seconds a plain weapon's fatality runs before the fighter counts as dead.
constexpr float kPlainFatalityTime = 2.5f;
constexpr float kBurstSpeed = 900;

// A short gush of particles: streams of three speeds from a small disc, so it reads as splashes
// falling under gravity rather than as rings.
engine::TemplateRef Spray(const char* name, engine::Color color, float speed, float size) {
  return engine::MakeTemplate(name, [=](engine::GameObject& root) {
    const struct {
      float speed, size, angle, rate;
    } streams[] = {{speed, size, 40, 260}, {speed * 0.6f, size * 0.8f, 75, 220}, {speed * 0.3f, size * 1.3f, 120, 120}};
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

// The effect lists of a plain fatality: the same effect for every body build.
struct GoreTemplates {
  engine::TemplateRef blood, blast, brain, eye, guts;
};

void AddEffects(engine::GameObject& root, const GoreTemplates& gore) {
  auto* effect = root.AddComponent<FatalityEffect>();
  const engine::TemplateRef& blood = gore.blood;
  const engine::TemplateRef& blast = gore.blast;
  effect->brainTemplate = gore.brain;
  effect->eyeTemplate = gore.eye;
  effect->gutsTemplate = gore.guts;
  effect->minForceBrain = effect->minForceEye = effect->minForceGuts = 450;
  effect->maxForceBrain = effect->maxForceEye = effect->maxForceGuts = 750;
  effect->angularVelosityParts = {0, 0, 8};
  for (CharacterType build :
       {CharacterType::None, CharacterType::Normal, CharacterType::Beefy, CharacterType::Plumpy}) {
    effect->bloodEffects.push_back({build, blood});
    effect->brainEffects.push_back({build, blood});
    effect->gutsEffects.push_back({build, blood});
    effect->explodeEffects.push_back({build, blast});
  }
}

engine::TemplateRef PlainFatality(const PlainWeapon& kind, const GoreTemplates& gore) {
  const bool blade = kind.reaction == Reaction::DriveInto;
  return engine::MakeTemplate(std::string("Fatality_") + kind.name, [=](engine::GameObject& root) {
    FatalityBase* fatality = nullptr;
    if (blade) {
      fatality = root.AddComponent<FatalityBreak>();
    } else {
      auto* burst = root.AddComponent<FatalityExplode>();
      burst->explodeForce = kBurstSpeed;
      burst->isExplodeCollidedObject = false;
      fatality = burst;
    }
    fatality->typeWeapon = kind.type;
    fatality->time = kPlainFatalityTime;
    AddEffects(root, gore);
  });
}

}  // namespace

void RegisterCombatTemplates() {
  TemplateRegistry<WeaponType>& registry = WeaponTemplates();
  registry.Clear();
  for (const PlainWeapon& kind : kPlainWeapons) {
    engine::TemplateRef tmpl =
        engine::MakeTemplate(kind.name, [kind](engine::GameObject& root) { BuildPlainWeapon(kind, root); });
    engine::Templates::Register(tmpl);
    registry.Add(kind.type, tmpl);
  }

  const engine::Color red{0.72f, 0.02f, 0.03f, 1};
  const GoreTemplates gore{Spray("FatalityBlood", red, 480, 9), Spray("FatalityBlast", {1, 0.62f, 0.12f, 1}, 650, 14),
                           Gore("FatalityBrain", {0.93f, 0.6f, 0.65f, 1}, 9), Gore("FatalityEye", {1, 1, 1, 1}, 5),
                           Gore("FatalityGuts", {0.6f, 0.05f, 0.1f, 1}, 10)};
  for (const engine::TemplateRef& t : {gore.blood, gore.blast, gore.brain, gore.eye, gore.guts})
    engine::Templates::Register(t);
  std::vector<engine::TemplateRef> fatalities;
  for (const PlainWeapon& kind : kPlainWeapons) {
    engine::TemplateRef tmpl = PlainFatality(kind, gore);
    engine::Templates::Register(tmpl);
    fatalities.push_back(tmpl);
  }
  // The list a fighter's fatality manager links to.
  engine::Templates::Register(engine::MakeTemplate("PlainFatalities", [fatalities](engine::GameObject& root) {
    root.AddComponent<Fatalities>()->fatalityTemplates = fatalities;
  }));
  RegisterAimTemplates();
}
