/*
 * Turns weapon types into names and holds the one registry of weapon templates. The registry is
 * given the naming function, so both work from the same spelling of a type. The names are written
 * out by hand and have to follow the enumeration when it changes.
 */
#include "combat/weapon/WeaponTemplates.h"

// Each name repeats its enumerator exactly, so Mjolnir gives "Mjolnir".
std::string WeaponTypeName(WeaponType type) {
  // There is no default case, which lets a compiler that checks switches over enumerations warn
  // when a new type has no name here.
  switch (type) {
    case WeaponType::None:
      return "None";
    case WeaponType::Baguette:
      return "Baguette";
    case WeaponType::Card:
      return "Card";
    case WeaponType::Mjolnir:
      return "Mjolnir";
    case WeaponType::NyanCat:
      return "NyanCat";
    case WeaponType::Hatchet:
      return "Hatchet";
    case WeaponType::Swordfish:
      return "Swordfish";
    case WeaponType::Lightsaber:
      return "Lightsaber";
    case WeaponType::Chainsaw:
      return "Chainsaw";
    case WeaponType::DubStepGrenade:
      return "DubStepGrenade";
    case WeaponType::TronDisk:
      return "TronDisk";
    case WeaponType::Jellyfish:
      return "Jellyfish";
    case WeaponType::Molotov:
      return "Molotov";
    case WeaponType::AcidBottle:
      return "AcidBottle";
    case WeaponType::RoadSign:
      return "RoadSign";
    case WeaponType::Phone:
      return "Phone";
    case WeaponType::Syringe:
      return "Syringe";
    case WeaponType::Spear:
      return "Spear";
    case WeaponType::BurningBall:
      return "BurningBall";
    case WeaponType::Shovel:
      return "Shovel";
    case WeaponType::Marshmallow:
      return "Marshmallow";
    case WeaponType::AxeGuitar:
      return "AxeGuitar";
    case WeaponType::Sword:
      return "Sword";
    case WeaponType::FireworkArrow:
      return "FireworkArrow";
    case WeaponType::Gamepad:
      return "Gamepad";
    case WeaponType::Kunai:
      return "Kunai";
    case WeaponType::Flag:
      return "Flag";
    case WeaponType::AlienProbe:
      return "AlienProbe";
    case WeaponType::Propeller:
      return "Propeller";
    case WeaponType::Trident:
      return "Trident";
    case WeaponType::TurtleShell:
      return "TurtleShell";
    case WeaponType::Arrow:
      return "Arrow";
    case WeaponType::OlympicSpear:
      return "OlympicSpear";
    case WeaponType::JokerGrenade:
      return "JokerGrenade";
    case WeaponType::FrozenSpear:
      return "FrozenSpear";
    case WeaponType::MagicArrow:
      return "MagicArrow";
    case WeaponType::LoveArrow:
      return "LoveArrow";
    case WeaponType::Cat:
      return "Cat";
    case WeaponType::Dog:
      return "Dog";
    case WeaponType::Stick:
      return "Stick";
    case WeaponType::TrashCan:
      return "TrashCan";
    case WeaponType::Watermelon:
      return "Watermelon";
    case WeaponType::EmittedHeart:
      return "EmittedHeart";
    case WeaponType::Snowball:
      return "Snowball";
  }
  // Reached when no case matched. An integer cast to the type may hold a value without an
  // enumerator; -1, for instance, comes back as "-1" and still identifies the type in a message.
  return std::to_string(static_cast<int>(type));
}

// The registry is a local static, built on the first call. Code that runs during static
// initialisation in another source file can therefore use it without depending on the order in
// which files are initialised. Every caller gets the same object by reference, so a template added
// through one call is visible through the next.
TemplateRegistry<WeaponType>& WeaponTemplates() {
  static TemplateRegistry<WeaponType> registry("Duplicate weapon type",
                                               "Missing weapon with TYPE : ", &WeaponTypeName);
  return registry;
}
