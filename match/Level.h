// The match controller: one per match, made from the template of the match's game type by the
// levels manager. These are the fields fighters, weapons and the aimer read; the turn loop that
// drives them lives with the modes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "match/GameType.h"

class Character;
class WeaponGeneral;
class Location;

class Level : public engine::Behaviour {
 public:
  // Seconds after the release after which open turn actions are forced to zero.
  static constexpr float maxActiveTurnTime = 15;

  engine::Ref<engine::Transform> weaponsTransform;  // parent of flying weapons and emitted objects
  engine::Ref<engine::Transform> fxsTransform;      // parent of effects
  GameType gameType = GameType::None;
  bool isTurnable = true;  // the turn passes to the other fighter at its end
  float cameraMoveToWinnerDuration = 2;
  int drivenIntoWeaponsCacheSize = 1;  // copied into each fighter before its Init

  bool isLevelFinished = false;
  engine::Ref<Character> characterFirst;  // the local player's in single-device modes
  engine::Ref<Character> characterSecond;
  engine::Ref<Location> location;
  engine::Ref<WeaponGeneral> currentWeapon;
  engine::Ref<Character> activeCharacter;
  bool isWeaponReleased = false;
  bool isActiveForcedSwitchPlayerTimer = false;  // cleared by a fighter when a throw leaves the hand
  int MissesCount = 0;
  // On the side of an online match that only mirrors the other side.
  bool IsMultiplayerSecondaryPlayer = false;
};
