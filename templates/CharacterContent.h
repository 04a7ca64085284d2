// What a fighter's content must hold: the roster file, and the bones, animations, events and
// ragdoll boxes of each fighter's skeleton that the fighter code looks up by name.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterAnimationCache.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"

namespace CharacterContent {

inline constexpr std::string_view kRosterResource = "characters/characters";
inline constexpr std::string_view kRagdollStartBone = "body";
inline constexpr std::string_view kRagdollSuffix = "_ragdoll";

// The menu's side of the catalogue characters: the catalogue they are read from, the page of icons
// (made by content/tools/make_characters.py with the fighters) and the icon's choose effect.
inline constexpr std::string_view kCatalogueResource = "profile/catalogue";
inline constexpr std::string_view kMenuAtlasResource = "characters/menu/menu";
inline constexpr std::string_view kChooseSkeletonResource = "characters/menu/choose";
inline constexpr std::string_view kShopIconPrefix = "icon_";      // + the catalogue id
inline constexpr std::string_view kAvatarIconPrefix = "avatar_";  // + the catalogue id
// The marks of every shop icon, by region name.
inline constexpr std::string_view kCheckRegion = "check";
inline constexpr std::string_view kCrownRegion = "crown";
inline constexpr std::string_view kCircleRegion = "circle";
inline constexpr std::string_view kChoiceFirstRegion = "choice_first";
inline constexpr std::string_view kChoiceSecondRegion = "choice_second";
inline constexpr std::string_view kChoiceBothRegion = "choice_both";

// The parts a weapon can hit, each a bone with a slot of the same name holding "<bone>_ragdoll".
inline constexpr std::array<std::string_view, 10> kBodyParts = {
    "body",   "head",    "upper_arm_r", "lower_arm_r", "thigh_r",
    "shin_r", "thigh_l", "shin_l",      "upper_arm_l", "lower_arm_l"};
inline constexpr std::array<std::string_view, 2> kBones = {"body", "head"};

using Cache = CharacterAnimationCache;
inline constexpr std::array<std::string_view, 23> kAnimations = {
    Cache::IDLE_ANIMATION_NAME,         Cache::DEFAULT_ANIMATION_NAME,     Cache::FACE_KO_ANIMATION_NAME,
    Cache::FACE_SCREAM_ANIMATION_NAME,  Cache::FACE_HIT_ANIMATION_NAME,    Cache::SPAWN_ANIMATION_NAME,
    Cache::STAND_UP_ANIMATION_NAME,     Cache::LOSE_ANIMATION_NAME,        Cache::WIN_ANIMATION_NAME,
    Cache::ANGER_ANIMATION_NAME,        Cache::SCARE_ANIMATION_NAME,       Cache::TAUNT_ANIMATION_NAME,
    Cache::FINISH_HIM_ANIMATION_NAME,   Cache::AIM_ANIMATION_NAME,         Cache::SHOCK_ANIMATION_NAME,
    Cache::SHOCK_IDLE_ANIMATION_NAME,   Cache::FIRE_ANIMATION_NAME,        Cache::DEATH_SHOCK_ANIMATION_NAME,
    Cache::DEATH_FIRE_ANIMATION_NAME,   Cache::BOW_DRAW_ANIMATION_NAME,    Cache::BOW_SHOT_ANIMATION_NAME,
    Cache::GRENADE_DRAW_ANIMATION_NAME, Cache::GRENADE_SHOT_ANIMATION_NAME};
inline constexpr std::array<std::string_view, 3> kEvents = {
    Character::SPAWN_END_EVENT, Character::WEAPON_VISIBLE_EVENT, Character::SHOT_END_EVENT};

// Whether the default skin holds the part's "<part>_ragdoll" bounding box in the part's slot.
inline bool HasRagdollBox(const engine::SkeletonData& data, std::string_view part) {
  const int slot = data.FindSlotIndex(part);
  if (slot < 0 || data.defaultSkin() == nullptr) return false;
  const engine::Attachment* a =
      data.defaultSkin()->GetAttachment(slot, std::string(part) + std::string(kRagdollSuffix));
  return dynamic_cast<const engine::BoundingBoxAttachment*>(a) != nullptr;
}

// The skeleton of a fighter template the last RegisterCharacterTemplates registered; null for
// another name.
std::shared_ptr<const engine::SkeletonData> SkeletonOfFighter(const std::string& characterTemplate);
// Whether the last RegisterCharacterTemplates left that fighter out for a skeleton nothing could hit
// (already logged): the menu then leaves its character out too.
bool IsFighterLeftOut(const std::string& characterTemplate);

}  // namespace CharacterContent

// The menu presentations ("GUICharacter_<id>") of every catalogue character, after the fighters:
// each shows its fighter's skeleton. False when the catalogue names a fighter or an icon that does
// not exist (each logged); the others are registered all the same.
bool RegisterCharacterMenuTemplates();
// The page of the characters' menu icons; the GUICharacter sprite ids index it. Null before
// RegisterCharacterMenuTemplates has read it.
std::shared_ptr<engine::vorlSpriteCollectionData> CharacterMenuAtlas();
