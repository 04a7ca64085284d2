// Templates of the plain weapons, one per entry of content/resources/weapons/weapons.json (made by
// content/tools/make_weapons.py): a weapon object with its body, its sprite and one collider part
// that deals the damage and reacts (sticks in, bounces, knocks away), each kind with its settings.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/WeaponColliders.h"
#include "combat/WeaponGeneral.h"
#include "combat/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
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

}  // namespace

bool RegisterCombatTemplates() {
  TemplateRegistry<WeaponType>& registry = WeaponTemplates();
  registry.Clear();
  std::vector<WeaponEntry> entries;
  if (!ReadContentFile(kWeaponsResource, entries)) return false;
  const std::string file = std::string(kWeaponsResource) + ".json";
  bool ok = true;
  std::set<std::string> seen;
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
    engine::TemplateRef tmpl = engine::MakeTemplate(
        e.type, [built = std::move(*kind)](engine::GameObject& root) { BuildPlainWeapon(built, root); });
    engine::Templates::Register(tmpl);
    registry.Add(type, tmpl);
  }
  return ok;
}
