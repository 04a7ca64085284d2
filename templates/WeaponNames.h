// The weapon kinds authored content may name: the plain weapons, whose templates are built from
// content/resources/weapons/weapons.json.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "combat/WeaponType.h"
#include "templates/ContentFile.h"

inline constexpr std::pair<std::string_view, WeaponType> kPlainWeaponNames[] = {
    {"Hatchet", WeaponType::Hatchet}, {"RoadSign", WeaponType::RoadSign},
    {"Spear", WeaponType::Spear},     {"AxeGuitar", WeaponType::AxeGuitar},
    {"Arrow", WeaponType::Arrow},     {"OlympicSpear", WeaponType::OlympicSpear},
    {"Stick", WeaponType::Stick}};

// The named plain weapon; logged against `file` when the name is none of them.
inline std::optional<WeaponType> WeaponTypeNamed(std::string_view name, std::string_view file) {
  return NamedValue(kPlainWeaponNames, name, file, "weapon");
}
