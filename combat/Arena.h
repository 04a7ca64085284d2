// What the duel's actors (fighters, weapons, emitted pieces, fatalities and the aimer) may ask of
// the match they play in, and all they may ask: the fighters, the turn, the pieces in play, the
// world (blasts, damage over time, bounds, floor, effects parent, camera) and the mode's rules.
// The match controller implements it; a test gives the actors a small arena of its own.
// The state the actors read on every step is held here as plain data the match writes.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "combat/LevelCameraSettings.h"
#include "combat/fighter/BodyPartsHelper.h"
#include "combat/weapon/EmissionSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "fatalities/ExplosionInfo.h"
#include "fatalities/PeriodicalDamageInfo.h"
#include "foundation/core/GameType.h"

class ArenaCamera;
class ArenaFloor;
class Character;
class CharacterBase;
class DraggerGizmos;
class LevelEmittedObject;
class StatisticsManager;
class WeaponGeneral;
struct ComputerAimContext;
class TouchInfo;
namespace engine {
class GameObject;
}

class Arena : public engine::Behaviour {
 public:
  // --- the mode, set by the match ---
  engine::Ref<engine::Transform> fxsTransform;  // parent of effects
  GameType gameType = GameType::None;
  bool isTurnable = true;                     // the turn passes to the other fighter at its end
  bool isForcedSwitchPlayersEnabled = false;  // the turn clock forces a switch of fighter
  float cameraMoveToWinnerDuration = 2;
  LevelCameraSettings cameraSettings;
  // On the side of an online match that only mirrors the other side.
  bool IsMultiplayerSecondaryPlayer = false;

  // --- the match's state, written by the match ---
  bool isLevelFinished = false;
  engine::Ref<Character> characterFirst;  // the local player's in single-device modes
  engine::Ref<Character> characterSecond;
  engine::Ref<Character> activeCharacter;
  engine::Ref<WeaponGeneral> currentWeapon;
  bool isWeaponReleased = false;
  bool isActiveForcedSwitchPlayerTimer = false;  // cleared by a fighter when a throw leaves the hand
  int MissesCount = 0;

  GameType GetGameType() const { return gameType; }
  Character* ActiveCharacter() const { return activeCharacter.get(); }
  Character* CharacterFirst() const { return characterFirst.get(); }
  Character* CharacterSecond() const { return characterSecond.get(); }
  WeaponGeneral* CurrentWeapon() const { return currentWeapon.get(); }
  engine::Transform* FXsTransform() const { return fxsTransform.get(); }
  bool IsTurnable() const { return isTurnable; }
  bool IsWeaponReleased() const { return isWeaponReleased; }
  bool IsLevelFinished() const { return isLevelFinished; }
  const LevelCameraSettings& CameraSettings() const { return cameraSettings; }
  float CameraMoveToWinnerDuration() const { return cameraMoveToWinnerDuration; }
  bool IsActiveForcedSwitchPlayerTimer() const {
    return isForcedSwitchPlayersEnabled && isActiveForcedSwitchPlayerTimer;
  }
  void set_IsActiveForcedSwitchPlayerTimer(bool value) { isActiveForcedSwitchPlayerTimer = value; }
  bool IsDraggingEnabled() const { return isDraggingEnabled; }

  // --- the fighters ---
  // The fighter that is not the active one: the second while the first is active, else the first.
  virtual Character* InactiveArcher() const = 0;
  // The second fighter when given the first, else the first.
  virtual Character* AnotherCharacter(const Character* character) const = 0;
  // A fighter is dead: the match finishes.
  virtual void OnCharacterDead(Character* character) = 0;
  // The fighter's draw animation started; the first fighter's player may drag.
  virtual void EnableDragging() = 0;
  // Strictly inside the main camera's viewport.
  virtual bool IsCharacterOnScreen(const Character& character) const = 0;
  // Where the camera looks at the fighter.
  virtual engine::Vector2 DefaultCameraPositionForCharacter(const CharacterBase& character) const = 0;
  // A throw hit a body part of the opponent.
  virtual void IncreaseShotStatisticsForBodyType(BodyPartsHelper::BodyPartsType type) = 0;
  // The fighter at zero health is offered its second life; true when the offer shows (the game
  // pauses under it).
  virtual bool OfferSecondLife() = 0;
  // A fighter was hit: the computer's aim table starts again where the mode keeps one.
  virtual void ResetShotSettings() = 0;
  // What the computer's shot choice reads of the match's surroundings.
  virtual ComputerAimContext CurrentAimContext() const = 0;

  // --- the turn ---
  // Adds the change to the count of actions open this turn.
  virtual void TurnActionsChangeCount(int exchangeCount) = 0;
  // Opening returns the count's generation; a close of an older generation is dropped.
  virtual int OpenTurnAction() = 0;
  virtual void CloseTurnAction(int generation) = 0;
  // Schedules the next turn after the delay.
  virtual void TurnFinished(float delay) = 0;
  virtual void ReleaseWeapon() = 0;
  // The weapon leaves the fighter's anchor for the weapons node, keeping its world pose.
  virtual void WeaponShoot(WeaponGeneral* weapon, Character* shooter) = 0;
  virtual void WeaponWasActivatedByTap(WeaponGeneral* weapon) = 0;
  // Marks the current weapon released (the weapon calls it when it is fired).
  virtual void WeaponAlreadyReleased() = 0;
  // The current weapon hit that object (none: it left the level).
  virtual void WeaponCollidedWithObject(const engine::GameObject* object) = 0;
  // The camera leaves the weapon for the fighter that is not shooting.
  virtual void UnfollowWeaponWithVelocity(engine::Vector2 velocity, float duration) = 0;
  // Either fighter is in the finish-him state, or the match has finished.
  virtual bool IsMainBattleFinished() const = 0;
  // The game runs (not paused, not stopped).
  virtual bool IsGameRunning() const = 0;

  // --- the pieces in play ---
  virtual void AddEmittedWeapon(WeaponGeneral* weapon) = 0;
  // Queued; removed and destroyed after the weapons of the step have been updated.
  virtual void RemoveWeapon(WeaponGeneral* weapon) = 0;
  virtual void AddEmittedObject(LevelEmittedObject* object) = 0;
  virtual void RemoveEmittedObject(LevelEmittedObject* object) = 0;

  // --- the world ---
  // A blast reaches each fighter in its radius that is not invincible.
  virtual void Explode(const ExplosionInfo& info) = 0;
  // Damage over time starts on the fighters in reach.
  virtual void ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) = 0;
  // A piece leaving it is a miss; a ragdoll leaving it stands up.
  virtual engine::Rect Bounds() const = 0;
  // The floor; null before the match has one.
  virtual const ArenaFloor* Floor() const = 0;
  // The battlefield camera; null without one.
  virtual ArenaCamera* Camera() const = 0;

  // --- what the aimer shows through the HUD ---
  // The aim's labels on the HUD; null without a HUD.
  virtual DraggerGizmos* AimerGizmos() const = 0;
  // The touch falls on the field, not on a button of the HUD.
  virtual bool IsTouchOnGameField(const TouchInfo& touch) const = 0;
  // The player's statistics the aimer's guide reads; null without a profile.
  virtual const StatisticsManager* Statistics() const = 0;

  // --- the tutorial: what the actors tell it (the match passes it on; none by default) ---
  // The fighter that is not shooting was hit in a duel.
  virtual void OpponentHitInDuel() {}
  // A weapon stopped acting.
  virtual void WeaponStoppedActing(WeaponGeneral& /*weapon*/) {}

  // --- the target modes (bird hunt, apple shoot); the other modes ignore them ---
  // A touch ended while the game runs: bird hunt's opening zoom ends at once.
  virtual void SkipCameraZooming() {}
  // The apple boy fell as a ragdoll: the fruit leaves his head.
  virtual void DestroyAppleJoint() {}
  // The apple boy was hurt since his fruit was placed.
  virtual void set_IsAppleBoyWasDamaged(bool /*value*/) {}
  // Where the computer's shot aims in apple shoot: the fruit in play; none elsewhere.
  virtual std::optional<engine::Vector3> ApplePosition() const { return std::nullopt; }

  // --- online match: what the main player's actors tell the other device, and what the other
  // device's weapons leave for the main player's message (nothing in any other mode) ---
  virtual void WeaponAiming(const WeaponGeneral& /*weapon*/) {}
  virtual void ApplyCharacterRagdoll(const CharacterBase& /*fighter*/) {}
  virtual void WeaponCollideCharacter(const CharacterBase& /*fighter*/, int /*weaponColliderIndex*/,
                                      int /*characterColliderIndex*/, bool /*isDriveIntoLegs*/) {}
  virtual void ObjectsWasEmitted(const std::vector<EmissionSettings>& /*settings*/,
                                 const std::vector<int>* /*picks*/) {}
  virtual void HealthChanged(const CharacterBase& /*fighter*/, float /*health*/) {}
  virtual void CharacterWasRestored(const CharacterBase& /*fighter*/, float /*x*/) {}
  virtual void RagdollPositionChanged(const CharacterBase& /*fighter*/,
                                      const std::vector<engine::Vector3>& /*positions*/,
                                      const std::vector<engine::Vector3>& /*rotations*/) {}
  virtual void StoreEmittedObjectsTemplates(const std::vector<engine::TemplateRef>& /*templates*/) {}

 protected:
  bool isDraggingEnabled = false;
};
