// Templates of the fighters, one per entry of content/resources/characters/characters.json (made by
// content/tools/make_characters.py): the skeleton with its ragdoll, trigger colliders on the body
// parts from the skeleton's "ragdoll" boxes, the weapon anchors, the build, the voice and the
// weapon list. A skeleton that lacks a bone, animation or event the fighter code needs is refused.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "combat/fighter/BoundingBoxColliders.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterAnimationCache.h"
#include "combat/fighter/CharacterEnums.h"
#include "combat/fighter/HittingPobability.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "combat/weapon/WeaponTemplates.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "fatalities/Fatalities.h"
#include "fatalities/FatalityManager.h"
#include "templates/CharacterContent.h"
#include "templates/ContentFile.h"
#include "templates/GameTemplates.h"
#include "templates/WeaponFatalities.h"
#include "templates/WeaponNames.h"

namespace {

// Spellings must match the roster exactly: NamedValue compares whole strings, so "normal" is
// logged as unknown and the entry that holds it is refused.
constexpr std::pair<std::string_view, CharacterType> kCharacterTypes[] = {
    {"Normal", CharacterType::Normal}, {"Beefy", CharacterType::Beefy}, {"Plumpy", CharacterType::Plumpy}};
constexpr std::pair<std::string_view, CharacterVoiceType> kVoices[] = {
    {"Woman", CharacterVoiceType::Woman},
    {"ManNormal", CharacterVoiceType::ManNormal},
    {"ManBeefy", CharacterVoiceType::ManBeefy},
    {"ManPlumpy", CharacterVoiceType::ManPlumpy}};

// One roster entry as read from the file. Build, voice and weapons stay plain strings here;
// RegisterCharacterTemplates resolves them into the enums of Fighter, so a wrong name is reported
// for its own entry and the others still register.
struct RosterEntry {
  std::string template_;
  std::string skeleton;
  std::string characterType;
  std::string voice;
  std::vector<std::string> weapons;
  engine::Vector2 handAnchor{0, 0};
  engine::Vector2 arrowAnchor{0, 0};
  engine::Vector2 bodyAnchor{0, 0};
  float health = 3;
  float headMassRatio = 1;
  float rootMass = 20;
  float thickness = 10;
  // Whether the apple shoot may stand it under the fruit.
  bool isAvailableAsAppleBoy = true;
  // The computer's hit table when it plays this fighter, by shot number.
  std::vector<HittingPobability> hittingProbabilities;

  // A number outside its Between range makes ReadContentFile fail, so a single bad value, such as
  // a health of 0 against the minimum of 0.1, stops the whole roster and not just that fighter.
  static const JsonRecordInfo& JsonDescription() {
    using E = RosterEntry;
    static const JsonRecordInfo info =
        JsonRecord<E>("CharacterEntry")
            .Field("template", &E::template_)
            .Field("skeleton", &E::skeleton)
            .Field("characterType", &E::characterType)
            .Field("voice", &E::voice)
            .Field("weapons", &E::weapons)
            .Field("handAnchor", &E::handAnchor)
            .Field("arrowAnchor", &E::arrowAnchor)
            .Field("bodyAnchor", &E::bodyAnchor)
            .Field("health", &E::health, JsonFieldOptions::Between(0.1, 1000))
            .Field("headMassRatio", &E::headMassRatio, JsonFieldOptions::Between(0.01, 100))
            .Field("rootMass", &E::rootMass, JsonFieldOptions::Between(0.01, 1e9))
            .Field("thickness", &E::thickness, JsonFieldOptions::Between(0.1, 200))
            .Field("isAvailableAsAppleBoy", &E::isAvailableAsAppleBoy)
            .Field("hittingProbabilities", &E::hittingProbabilities)
            .Build();
    return info;
  }
};

// Skeletons are read once per file version and process: test worlds register the templates before
// each test.
std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& resource) {
  // Entries are never erased, so data of an older file version stays held here. Registering again
  // with an unchanged file gives back the same shared data.
  static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> cache;
  const std::optional<std::filesystem::path> file = engine::Resources::Locate(resource);
  std::string key = resource;
  // With an error code passed in, the two file queries report failure through it and do not throw.
  // They then return fixed values, so a key is still formed and the load below decides the
  // outcome.
  std::error_code error;
  if (file) {
    // A file written again is read again.
    key = file->string() + "@" + std::to_string(std::filesystem::file_size(*file, error)) + "@" +
          std::to_string(std::filesystem::last_write_time(*file, error).time_since_epoch().count());
  }
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::LoadResource(resource);
  // A failed load is not remembered, so the next call for the same resource tries to read it
  // again.
  if (data) cache.emplace(key, data);
  return data;
}

// What the skeleton lacks of the fighter's needs, logged against its file; true when nothing.
bool HasWhatTheFighterNeeds(const engine::SkeletonData& data, const std::string& file) {
  bool ok = true;
  // Clears ok through the reference but does not stop the checks, so one run logs everything the
  // skeleton lacks.
  auto missing = [&](std::string_view what, std::string_view name) {
    engine::Log::Error(file, ": the fighter's skeleton has no ", what, " \"", name, "\"");
    ok = false;
  };
  for (std::string_view bone : CharacterContent::kBones)
    if (data.FindBone(bone) == nullptr) missing("bone", bone);
  for (std::string_view animation : CharacterContent::kAnimations)
    if (data.FindAnimation(animation) == nullptr) missing("animation", animation);
  for (std::string_view event : CharacterContent::kEvents)
    if (data.FindEvent(event) == nullptr) missing("event", event);
  // Asks only that the box exists. Whether it has a usable area is left to HasUsableRagdollBoxes,
  // because the two faults end differently: a missing box fails the registration, a degenerate one
  // only leaves the fighter out.
  for (std::string_view part : CharacterContent::kBodyParts)
    if (!CharacterContent::HasRagdollBox(data, part)) missing("ragdoll box on the bone", part);
  return ok;
}

// A ragdoll box without area gives no collider: nothing could hit the fighter and every duel would
// run to the time limit. Logged against the file and bone; true when every box has an area.
bool HasUsableRagdollBoxes(const engine::SkeletonData& data, const std::string& file) {
  bool ok = true;
  for (std::string_view part : CharacterContent::kBodyParts) {
    const int slot = data.FindSlotIndex(part);
    // Absent slots, skins and boxes are passed over here, since RegisterCharacterTemplates calls
    // this only after HasWhatTheFighterNeeds has accepted the skeleton.
    if (slot < 0 || data.defaultSkin() == nullptr) continue;
    const auto* box = dynamic_cast<const engine::BoundingBoxAttachment*>(data.defaultSkin()->GetAttachment(
        slot, std::string(part) + std::string(CharacterContent::kRagdollSuffix)));
    if (box == nullptr) continue;
    if (auto problem = bounding_box::ProblemWith(bounding_box::Points(*box))) {
      engine::Log::Error(file, ": the ragdoll box on the bone \"", part, "\" is degenerate (", *problem,
                         "); the fighter is left out");
      ok = false;
    }
  }
  return ok;
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector2 local) {
  engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
  go->transform()->set_localPosition({local.x, local.y, 0});
  return go;
}

// A roster entry with its names resolved. The template keeps a copy by value, so the skeleton data
// lives at least as long as the template that builds from it.
struct Fighter {
  RosterEntry entry;
  CharacterType type;
  CharacterVoiceType voice;
  std::vector<WeaponType> weapons;
  std::shared_ptr<const engine::SkeletonData> data;
};

// Runs on each instantiation, not at registration. The order matters: the skeleton component gets
// its data before the followers and colliders are made, because AddBoundingBox3D is handed the
// dereferenced skeleton.
void BuildFighter(const Fighter& f, engine::GameObject& root) {
  root.set_layer(engine::LayerMask::NameToLayer("Character"));
  auto* fighter = root.AddComponent<Character>();
  fighter->characterType = f.type;
  fighter->characterVoiceType = f.voice;
  fighter->health = f.entry.health;
  fighter->headMassRatio = f.entry.headMassRatio;
  fighter->availableWeapons = f.weapons;
  fighter->hittingProbabilities = f.entry.hittingProbabilities;
  fighter->isAvailableAsAppleBoy = f.entry.isAvailableAsAppleBoy;
  // The fatality list is looked up while a fighter is being built, so its template has to be
  // registered by then. If it is not found, the manager is left without a list from here.
  fighter->fatalityManager = root.AddComponent<FatalityManager>();
  // Every fighter dies by the weapons' fatalities (registered with the weapons).
  if (const engine::TemplateRef list = engine::Templates::Find(WeaponFatalityList::kListTemplate))
    if (engine::GameObject* made = engine::Instantiate(list, root.transform()))
      fighter->fatalityManager->fatalities = made->GetComponent<Fatalities>();

  engine::GameObject* skeletonObject = Child(root, "Skeleton", {0, 0});
  auto* skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>();
  skeleton->set_skeletonDataAsset(f.data);
  skeleton->ignoreFrameUpdate = true;  // the fighter advances it each physics step
  auto* ragdoll = skeletonObject->AddComponent<SkeletonRagdoll>();
  ragdoll->startingBoneName = std::string(CharacterContent::kRagdollStartBone);
  ragdoll->thickness = f.entry.thickness;
  ragdoll->rootMass = f.entry.rootMass;
  fighter->skeletonAnimation = skeleton;
  fighter->ragdoll = ragdoll;
  // This is the skeleton's object, not the fighter's root object; code that moves rootTransform
  // moves the skeleton and the bone followers under it, but not the body and anchor objects below.
  fighter->rootTransform = skeletonObject->transform();
  // The body and the two anchors hang from the root at fixed offsets from the roster. They get no
  // BoneFollower, unlike the body parts.
  fighter->bodyTransform = Child(root, "Body", f.entry.bodyAnchor)->transform();
  fighter->handAnchorTransform = Child(root, "HandAnchor", f.entry.handAnchor)->transform();
  fighter->arrowAnchorTransform = Child(root, "ArrowAnchor", f.entry.arrowAnchor)->transform();

  // The standing body: a trigger from each part's ragdoll box, on a follower of its bone (a hit
  // names the part by the follower's bone).
  for (std::string_view bone : CharacterContent::kBodyParts) {
    engine::GameObject* followerObject =
        engine::GameObject::Create(std::string(bone), skeletonObject->transform());
    auto* follower = followerObject->AddComponent<engine::BoneFollower>();
    follower->skeletonAnimation = skeleton;
    follower->boneName = std::string(bone);
    const std::string box = std::string(bone) + std::string(CharacterContent::kRagdollSuffix);
    SkeletonUtilityMeshCollider* part = AddBoundingBox3D(
        *skeleton->skeleton(), "", bone, box, followerObject->transform(), true, f.entry.thickness);
    // The collider can be null, so it is tested before use. Only the head's is kept on the
    // fighter; the other parts are found through their followers.
    if (part != nullptr && bone == "head") fighter->headCollider = part->CachedCollider();
  }
}

// Template names in roster order. Like the three stores below, it is a local static, built on
// first use, and so does not depend on the initialisation order of other source files.
std::vector<std::string>& Registered() {
  static std::vector<std::string> names;
  return names;
}

std::map<std::string, WeaponType>& FirstWeapons() {
  static std::map<std::string, WeaponType> weapons;
  return weapons;
}

std::map<std::string, std::shared_ptr<const engine::SkeletonData>>& Skeletons() {
  static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeletons;
  return skeletons;
}

// Fighters dropped for a degenerate ragdoll box. Entries refused for other faults are not put
// here.
std::set<std::string>& LeftOut() {
  static std::set<std::string> leftOut;
  return leftOut;
}

}  // namespace

// The reference is to the live list: the next RegisterCharacterTemplates clears and refills it, so
// a caller that needs the names beyond that must copy them.
const std::vector<std::string>& CharacterTemplateNames() { return Registered(); }

// Null for a name that is unknown, refused or left out, as the skeleton is stored only once the
// template is registered.
std::shared_ptr<const engine::SkeletonData> CharacterContent::SkeletonOfFighter(
    const std::string& characterTemplate) {
  auto it = Skeletons().find(characterTemplate);
  return it == Skeletons().end() ? nullptr : it->second;
}

bool CharacterContent::IsFighterLeftOut(const std::string& characterTemplate) {
  return LeftOut().count(characterTemplate) > 0;
}

std::optional<WeaponType> FirstWeaponOfCharacter(const std::string& characterTemplate) {
  auto it = FirstWeapons().find(characterTemplate);
  if (it == FirstWeapons().end()) return std::nullopt;
  return it->second;
}

// Checks each entry, registers the sound ones and fills the four stores that the lookups above
// read. The weapon templates must be registered first, since a weapon without a template refuses
// its fighter. A false result does not mean that nothing was registered: sound entries stay usable
// beside refused ones.
bool RegisterCharacterTemplates() {
  // Cleared before the file is read, so a failed read leaves the stores empty and not filled with
  // the previous roster.
  Registered().clear();
  FirstWeapons().clear();
  Skeletons().clear();
  LeftOut().clear();
  std::vector<RosterEntry> roster;
  if (!ReadContentFile(CharacterContent::kRosterResource, roster)) return false;
  const std::string rosterFile = std::string(CharacterContent::kRosterResource) + ".json";
  bool ok = true;
  if (roster.empty()) {
    engine::Log::Error(rosterFile, ": no fighter is listed");
    return false;
  }
  std::set<std::string> seen;
  for (const RosterEntry& entry : roster) {
    // Nameless entries skip the duplicate test and get their own error below. A name counts as
    // seen even if its first entry is refused later, so a second entry never takes its place.
    if (!entry.template_.empty() && !seen.insert(entry.template_).second) {
      engine::Log::Error(rosterFile, ": the fighter \"", entry.template_, "\" is listed twice");
      ok = false;
      continue;
    }
    std::optional<CharacterType> type =
        NamedValue(kCharacterTypes, entry.characterType, rosterFile, "body build");
    std::optional<CharacterVoiceType> voice = NamedValue(kVoices, entry.voice, rosterFile, "voice");
    std::vector<WeaponType> weapons;
    // A fault found from here on does not end the entry at once; weapons and skeleton are still
    // checked, so that one run logs as many of its faults as possible.
    bool entryOk = type && voice && !entry.template_.empty();
    if (entry.template_.empty()) engine::Log::Error(rosterFile, ": a fighter has no template name");
    for (const std::string& name : entry.weapons) {
      std::optional<WeaponType> weapon = ThrownWeaponTypeNamed(name, rosterFile);
      if (weapon && WeaponTemplates().Find(*weapon) == nullptr) {
        engine::Log::Error(rosterFile, ": the weapon \"", name, "\" of \"", entry.template_,
                           "\" has no template");
        weapon.reset();
      }
      if (weapon) weapons.push_back(*weapon);
      // One bad name refuses the whole fighter: of two weapons with one unresolved, the list holds
      // one, yet entryOk is false and the entry is dropped.
      entryOk = entryOk && weapon.has_value();
    }
    // Also guards the call to front() below, which needs a weapon in the list.
    if (entry.weapons.empty()) {
      engine::Log::Error(rosterFile, ": the fighter \"", entry.template_, "\" has no weapon");
      entryOk = false;
    }
    std::shared_ptr<const engine::SkeletonData> data = Skeleton(entry.skeleton);
    const std::string skeletonFile = entry.skeleton + ".json";
    if (!data) {
      engine::Log::Error(rosterFile, ": the skeleton \"", entry.skeleton, "\" of \"", entry.template_,
                         "\" cannot be read");
      entryOk = false;
    } else if (!HasWhatTheFighterNeeds(*data, skeletonFile)) {
      entryOk = false;
    } else if (entryOk && !HasUsableRagdollBoxes(*data, skeletonFile)) {
      // Reached only when nothing else is wrong with the entry. A fighter with a degenerate box
      // and an unknown voice is refused instead, and makes the result false. Here ok stays as it
      // was.
      LeftOut().insert(entry.template_);
      continue;  // left out of the draw; the others still play
    }
    if (!entryOk) {
      ok = false;
      continue;
    }
    // Dereferencing type and voice relies on the entryOk test above. The local weapon list is
    // moved from here, so later lines must read fighter.weapons.
    Fighter fighter{entry, *type, *voice, std::move(weapons), data};
    engine::Templates::Register(engine::MakeTemplate(
        entry.template_, [fighter](engine::GameObject& root) { BuildFighter(fighter, root); }));
    Registered().push_back(entry.template_);
    FirstWeapons()[entry.template_] = fighter.weapons.front();
    Skeletons()[entry.template_] = data;
  }
  // With ok still true no entry was refused, so an empty list means that all were left out: two
  // fighters, both with degenerate boxes, end here. When ok is false the result is already a
  // failure.
  if (ok && Registered().empty()) {
    engine::Log::Error(rosterFile,
                       ": no fighter is left to play (the errors above name each refused skeleton)");
    return false;
  }
  // The menu shows the fighters: their presentations come after them.
  const bool menu = RegisterCharacterMenuTemplates();
  // The menu templates were registered before this test, so they are made even when some fighter
  // was refused. The early returns above skip them.
  return ok && menu;
}
