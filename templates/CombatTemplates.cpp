// Templates of the plain weapons, one per entry of content/resources/weapons/weapons.json (made by
// content/tools/make_weapons.py): a weapon object on the shared weapon body, with its sprite and
// one collider part that deals the damage and reacts (sticks in, bounces, knocks away), each kind
// with its settings; the fatality each of them finishes a fighter with (blades tear a limb off,
// blunt weapons burst the fighter); and the player's aimer with its dotted previews.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/aim/ArrowDragger.h"
#include "combat/aim/TrajectoryDrawer.h"
#include "combat/weapon/WeaponGeneral.h"
#include "combat/weapon/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityExplodingDeaths.h"
#include "templates/ContentFile.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponBody.h"
#include "templates/WeaponFatalities.h"
#include "templates/WeaponNames.h"

namespace {

constexpr std::string_view kWeaponsResource = "weapons/weapons";

constexpr std::pair<std::string_view, WeaponReaction> kReactions[] = {
    {"Bounce", WeaponReaction::Bounce},
    {"DriveInto", WeaponReaction::DriveInto},
    {"BowlDown", WeaponReaction::BowlDown}};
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
  std::string name;
  WeaponType type;
  WeaponShape shape;
};

// The entry as a buildable weapon, or nothing (each fault logged against the file).
std::optional<PlainWeapon> Resolve(const WeaponEntry& e, const std::string& file) {
  std::optional<WeaponType> type = WeaponTypeNamed(e.type, file);
  std::optional<WeaponLaunchType> launch = NamedValue(kLaunches, e.launch, file, "launch kind");
  std::optional<WeaponReaction> reaction = NamedValue(kReactions, e.reaction, file, "reaction");
  bool ok = type && launch && reaction;
  if (!(e.collider.x > 0 && e.collider.y > 0 && e.collider.z > 0)) {
    engine::Log::Error(file, ": the collider of \"", e.type, "\" has no volume");
    ok = false;
  }
  WeaponPicture sprite;
  if (!e.sprite.empty()) {
    sprite = LoadWeaponPicture(e.sprite, e.pixelsPerUnit, file, e.type);
    ok = ok && sprite;
  }
  if (!ok) return std::nullopt;
  return PlainWeapon{e.type, *type,
                     WeaponShape{e.physical, e.spin, e.rotateFromDirection, e.damage, *reaction,
                                 e.reactionValue, e.bounciness, e.collider, *launch, std::move(sprite)}};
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

// A blade tears the limb it hit off; a blunt weapon bursts the fighter.
void AddPlainFatality(const PlainWeapon& kind) {
  if (kind.shape.reaction == WeaponReaction::DriveInto) {
    WeaponFatalities().Add<FatalityBreak>(kind.type, kind.name);
    return;
  }
  WeaponFatalities().Add<FatalityExplode>(kind.type, kind.name, WeaponFatalityList::Burst);
}

}  // namespace

bool RegisterCombatTemplates() {
  TemplateRegistry<WeaponType>& registry = WeaponTemplates();
  registry.Clear();
  WeaponFatalities().Reset();
  RegisterAimTemplates();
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
    AddPlainFatality(*kind);
    const WeaponType type = kind->type;
    engine::TemplateRef tmpl =
        engine::MakeTemplate(e.type, [built = std::move(*kind)](engine::GameObject& root) {
          BuildWeapon<WeaponGeneral>(root, built.type, built.shape);
        });
    engine::Templates::Register(tmpl);
    registry.Add(type, tmpl);
  }
  return ok;
}
