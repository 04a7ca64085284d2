// The weapon kinds authored content may name: the plain weapons, whose templates are built from
// content/resources/weapons/weapons.json, and every weapon a fighter's list may hold.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "combat/weapon/WeaponType.h"
#include "templates/ContentFile.h"

inline constexpr std::pair<std::string_view, WeaponType> kPlainWeaponNames[] = {
    {"Hatchet", WeaponType::Hatchet}, {"RoadSign", WeaponType::RoadSign},
    {"Spear", WeaponType::Spear},     {"AxeGuitar", WeaponType::AxeGuitar},
    {"Arrow", WeaponType::Arrow},     {"OlympicSpear", WeaponType::OlympicSpear},
    {"Stick", WeaponType::Stick}};

// Every weapon a fighter may throw, by its type's name: the plain weapons and the kinds with a
// special. The love arrow's hearts are only ever emitted by it, never drawn from a fighter's list.
inline constexpr std::pair<std::string_view, WeaponType> kThrownWeaponNames[] = {
    {"Baguette", WeaponType::Baguette},
    {"Card", WeaponType::Card},
    {"Mjolnir", WeaponType::Mjolnir},
    {"NyanCat", WeaponType::NyanCat},
    {"Hatchet", WeaponType::Hatchet},
    {"Swordfish", WeaponType::Swordfish},
    {"Lightsaber", WeaponType::Lightsaber},
    {"Chainsaw", WeaponType::Chainsaw},
    {"DubStepGrenade", WeaponType::DubStepGrenade},
    {"TronDisk", WeaponType::TronDisk},
    {"Jellyfish", WeaponType::Jellyfish},
    {"Molotov", WeaponType::Molotov},
    {"AcidBottle", WeaponType::AcidBottle},
    {"RoadSign", WeaponType::RoadSign},
    {"Phone", WeaponType::Phone},
    {"Syringe", WeaponType::Syringe},
    {"Spear", WeaponType::Spear},
    {"BurningBall", WeaponType::BurningBall},
    {"Shovel", WeaponType::Shovel},
    {"Marshmallow", WeaponType::Marshmallow},
    {"AxeGuitar", WeaponType::AxeGuitar},
    {"Sword", WeaponType::Sword},
    {"FireworkArrow", WeaponType::FireworkArrow},
    {"Gamepad", WeaponType::Gamepad},
    {"Kunai", WeaponType::Kunai},
    {"Flag", WeaponType::Flag},
    {"AlienProbe", WeaponType::AlienProbe},
    {"Propeller", WeaponType::Propeller},
    {"Trident", WeaponType::Trident},
    {"TurtleShell", WeaponType::TurtleShell},
    {"Arrow", WeaponType::Arrow},
    {"OlympicSpear", WeaponType::OlympicSpear},
    {"JokerGrenade", WeaponType::JokerGrenade},
    {"FrozenSpear", WeaponType::FrozenSpear},
    {"MagicArrow", WeaponType::MagicArrow},
    {"LoveArrow", WeaponType::LoveArrow},
    {"Cat", WeaponType::Cat},
    {"Dog", WeaponType::Dog},
    {"Stick", WeaponType::Stick},
    {"TrashCan", WeaponType::TrashCan},
    {"Watermelon", WeaponType::Watermelon},
    {"Snowball", WeaponType::Snowball}};

// The named plain weapon; logged against `file` when the name is none of them.
inline std::optional<WeaponType> WeaponTypeNamed(std::string_view name, std::string_view file) {
  return NamedValue(kPlainWeaponNames, name, file, "weapon");
}

// The named weapon a fighter may throw; logged against `file` when the name is none of them.
inline std::optional<WeaponType> ThrownWeaponTypeNamed(std::string_view name, std::string_view file) {
  return NamedValue(kThrownWeaponNames, name, file, "weapon");
}
