// Templates of the plain weapons, one per entry of content/resources/weapons/weapons.json (made by
// content/tools/make_weapons.py): a weapon object with its body, its sprite and one collider part
// that deals the damage and reacts (sticks in, bounces, knocks away), each kind with its settings;
// the fatality each of them finishes a fighter with (blades tear a limb off, blunt weapons burst
// the fighter), with the blood and blast effects they show; and the player's aimer with its dotted
// previews.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/ArrowDragger.h"
#include "combat/TrajectoryDrawer.h"
#include "combat/WeaponColliders.h"
#include "combat/WeaponGeneral.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "templates/ContentFile.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponNames.h"

namespace {

constexpr std::string_view kWeaponsResource = "weapons/weapons";

enum class Reaction { Bounce, DriveInto, BowlDown };

constexpr std::pair<std::string_view, Reaction> kReactions[] = {
    {"Bounce", Reaction::Bounce}, {"DriveInto", Reaction::DriveInto}, {"BowlDown", Reaction::BowlDown}};
constexpr std::pair<std::string_view, WeaponLaunchType> kLaunches[] = {{"Hand", WeaponLaunchType::Hand},
                                                                       {"Bow", WeaponLaunchType::Bow}};

// One authored weapon. Sizes in world units, damage at full speed in fighter health (a fighter
// starts with 3), spin in radians per second for physical weapons.
struct WeaponEntry {
  std::string type;
  std::string launch;
  bool physical = false;
  float spin = 0;
  bool rotateFromDirection = false;
  float damage = 1;
  std::string reaction;
  float reactionValue = 0;  // penetration depth or knock-away force
  float bounciness = 0;
  engine::Vector3 collider{10, 10, 10};
  std::string sprite;  // a picture centred on the weapon, pointing along +x
  float pixelsPerUnit = 1;

  static const JsonRecordInfo& JsonDescription() {
    using E = WeaponEntry;
    static const JsonRecordInfo info =
        JsonRecord<E>("WeaponEntry")
            .Field("type", &E::type)
            .Field("launch", &E::launch)
            .Field("physical", &E::physical)
            .Field("spin", &E::spin, JsonFieldOptions::Between(-100, 100))
            .Field("rotateFromDirection", &E::rotateFromDirection)
            .Field("damage", &E::damage, JsonFieldOptions::Between(0, 100))
            .Field("reaction", &E::reaction)
            .Field("reactionValue", &E::reactionValue, JsonFieldOptions::Between(0, 1e6))
            .Field("bounciness", &E::bounciness, JsonFieldOptions::Between(0, 1))
            .Field("collider", &E::collider)
            .Field("sprite", &E::sprite)
            .Field("pixelsPerUnit", &E::pixelsPerUnit, JsonFieldOptions::Between(0.1, 16))
            .Build();
    return info;
  }
};

struct PlainWeapon {
  WeaponEntry entry;
  WeaponType type;
  WeaponLaunchType launch;
  Reaction reaction;
  std::shared_ptr<engine::vorlSpriteCollectionData> sprite;
};

void BuildPlainWeapon(const PlainWeapon& kind, engine::GameObject& root) {
  const WeaponEntry& e = kind.entry;
  // In the hand every weapon is kinematic; a physical one becomes dynamic at launch.
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->set_isKinematic(true);
  auto* weapon = root.AddComponent<WeaponGeneral>();
  weapon->type = LevelObjectType::Weapon;
  weapon->weaponType = kind.type;
  weapon->launchType = kind.launch;
  weapon->isPhysical = e.physical;
  weapon->angularVelocity = e.spin;
  weapon->isRotateFromDirection = e.rotateFromDirection;
  weapon->bounciness = e.bounciness;
  weapon->anchorPointInPixels = {0, 0};

  if (kind.sprite) {
    auto* art = engine::GameObject::Create("Sprite", root.transform());
    art->AddComponent<engine::vorlSprite>()->SetSprite(kind.sprite, 0);
  }

  auto* part = engine::GameObject::Create("Collider", root.transform());
  auto* box = part->AddComponent<engine::BoxCollider>();
  box->set_size(e.collider);
  // A weapon flown by its own integration is kinematic, and kinematic solids meet no static ground:
  // its collider is a trigger, which meets both the ground and the fighters' body parts.
  box->set_isTrigger(!e.physical);
  part->AddComponent<WeaponDamage>()->damage = e.damage;
  switch (kind.reaction) {
    case Reaction::Bounce:
      part->AddComponent<WeaponCollider>();
      break;
    case Reaction::DriveInto: {
      auto* stick = part->AddComponent<WeaponDriveIntoCollider>();
      stick->penetrationDepth = e.reactionValue;
      stick->minSpeedRatio = 0.2f;
      break;
    }
    case Reaction::BowlDown:
      part->AddComponent<WeaponBowlDownCollider>()->collisionForce = e.reactionValue;
      break;
  }
}

// The entry as a buildable kind, or nothing (each fault logged against the file).
std::optional<PlainWeapon> Resolve(const WeaponEntry& e, const std::string& file) {
  std::optional<WeaponType> type = WeaponTypeNamed(e.type, file);
  std::optional<WeaponLaunchType> launch = NamedValue(kLaunches, e.launch, file, "launch kind");
  std::optional<Reaction> reaction = NamedValue(kReactions, e.reaction, file, "reaction");
  bool ok = type && launch && reaction;
  if (!(e.collider.x > 0 && e.collider.y > 0 && e.collider.z > 0)) {
    engine::Log::Error(file, ": the collider of \"", e.type, "\" has no volume");
    ok = false;
  }
  std::shared_ptr<engine::vorlSpriteCollectionData> sprite;
  if (!e.sprite.empty()) {
    std::shared_ptr<engine::Texture> texture = engine::Texture::LoadResource(e.sprite);
    if (texture) {
      sprite = engine::vorlSpriteCollectionData::CreateFromTexture(texture, e.pixelsPerUnit, {0.5f, 0.5f});
    } else {
      engine::Log::Error(file, ": the sprite \"", e.sprite, "\" of \"", e.type, "\" cannot be read");
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  return PlainWeapon{e, *type, *launch, *reaction, std::move(sprite)};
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
  return engine::MakeTemplate(std::string("Fatality_") + kind.entry.type, [=](engine::GameObject& root) {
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

bool RegisterCombatTemplates() {
  TemplateRegistry<WeaponType>& registry = WeaponTemplates();
  registry.Clear();
  RegisterAimTemplates();
  std::vector<WeaponEntry> entries;
  if (!ReadContentFile(kWeaponsResource, entries)) return false;
  const std::string file = std::string(kWeaponsResource) + ".json";
  bool ok = true;
  std::set<std::string> seen;
  const engine::Color red{0.72f, 0.02f, 0.03f, 1};
  const GoreTemplates gore{Spray("FatalityBlood", red, 480, 9), Spray("FatalityBlast", {1, 0.62f, 0.12f, 1}, 650, 14),
                           Gore("FatalityBrain", {0.93f, 0.6f, 0.65f, 1}, 9), Gore("FatalityEye", {1, 1, 1, 1}, 5),
                           Gore("FatalityGuts", {0.6f, 0.05f, 0.1f, 1}, 10)};
  for (const engine::TemplateRef& t : {gore.blood, gore.blast, gore.brain, gore.eye, gore.guts})
    engine::Templates::Register(t);
  std::vector<engine::TemplateRef> fatalities;
  for (const WeaponEntry& e : entries) {
    if (!seen.insert(e.type).second) {
      engine::Log::Error(file, ": the weapon \"", e.type, "\" is listed twice");
      ok = false;
      continue;
    }
    std::optional<PlainWeapon> kind = Resolve(e, file);
    if (!kind) {
      ok = false;
      continue;
    }
    const WeaponType type = kind->type;
    engine::TemplateRef fatality = PlainFatality(*kind, gore);
    engine::Templates::Register(fatality);
    fatalities.push_back(fatality);
    engine::TemplateRef tmpl = engine::MakeTemplate(
        e.type, [built = std::move(*kind)](engine::GameObject& root) { BuildPlainWeapon(built, root); });
    engine::Templates::Register(tmpl);
    registry.Add(type, tmpl);
  }
  // The list a fighter's fatality manager links to.
  engine::Templates::Register(engine::MakeTemplate("PlainFatalities", [fatalities](engine::GameObject& root) {
    root.AddComponent<Fatalities>()->fatalityTemplates = fatalities;
  }));
  return ok;
}
