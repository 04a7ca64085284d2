// The match controller: one per match, made from the template of the match's game type by the
// levels manager. It holds the two fighters, whose turn it is, the count of actions still open
// this turn and the end of a turn, the match's weapons (stepped each physics step, newest first,
// and destroyed once removed), and routes blasts and damage over time to the fighters. Choosing
// the turn's weapon, the camera moves and the end-of-match statistics join it with the modes.
#pragma once

#include <vector>

#include "combat/BodyPartsHelper.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "fatalities/ExplosionInfo.h"
#include "fatalities/PeriodicalDamageInfo.h"
#include "match/GameType.h"
#include "match/LevelCameraSettings.h"

class CameraController;
class Character;
class CharacterBase;
class EmittedObject;
class Location;
class WeaponGeneral;
namespace engine {
class GameObject;
}

class Level : public engine::Behaviour {
 public:
  // Seconds after the release after which open turn actions are forced to zero.
  static constexpr float maxActiveTurnTime = 15;
  // Seconds before the next turn when the shooter knocked itself out.
  static constexpr float kSuicideTurnDelay = 2.5f;

  // A horizontal range of x.
  struct WeaponUnfollowBounds {
    float min = 0;
    float max = 0;
  };
  // Per-match hit counts of the player's throws.
  struct LevelBodyShotsStatistics {
    int headShots = 0;
    int bodyShots = 0;
    int legShots = 0;
  };

  // Raised on a switch of fighter: 1 when the first fighter becomes active, 2 for the second.
  static inline engine::Event<int> OnPlayerChanged;

  engine::Ref<engine::Transform> charactersTransfrom;  // parent of the fighters
  engine::Ref<engine::Transform> weaponsTransform;     // parent of flying weapons and emitted objects
  engine::Ref<engine::Transform> fxsTransform;         // parent of effects
  GameType gameType = GameType::None;
  bool isSecondArcherEnabled = false;
  // While true, open turn actions are counted and their return to zero ends the turn.
  bool isForceTurnsChangeDisabled = true;
  bool isTurnable = true;  // the turn passes to the other fighter at its end
  float minEnemySpotDistance = 1040;
  float maxEnemySpotDistance = 1240;
  float weaponLimitLow = -600;   // lower y edge of the level bounds
  float weaponLimitHigh = 2000;  // upper y edge of the level bounds
  float cameraMoveToWinnerDuration = 2;
  int weaponsCacheSize = 10;
  int emittedObjectsCacheSize = 10;
  int drivenIntoWeaponsCacheSize = 1;    // copied into each fighter before its Init
  float weaponDeactivationDistance = 0;  // margin of the horizontal follow range around the fighters
  LevelCameraSettings cameraSettings;

  float activeTurnTimeoutTimer = 0;  // seconds since the release was requested
  bool isLevelFinished = false;
  engine::Ref<Character> characterFirst;  // the local player's in single-device modes
  engine::Ref<Character> characterSecond;
  engine::Ref<Location> location;
  engine::Ref<WeaponGeneral> currentWeapon;
  engine::Ref<CameraController> cameraController;
  engine::Ref<Character> activeCharacter;
  bool isWeaponReleased = false;
  bool wasWeaponCreated = false;
  LevelBodyShotsStatistics bodyShotsStatistics;
  bool isActiveForcedSwitchPlayerTimer = false;  // cleared by a fighter when a throw leaves the hand
  float turnTimer = 0;
  int MissesCount = 0;
  // On the side of an online match that only mirrors the other side.
  bool IsMultiplayerSecondaryPlayer = false;

  Character* ActiveCharacter() const { return activeCharacter.get(); }
  Character* CharacterFirst() const { return characterFirst.get(); }
  Character* CharacterSecond() const { return characterSecond.get(); }
  WeaponGeneral* CurrentWeapon() const { return currentWeapon.get(); }
  bool IsTurnable() const { return isTurnable; }
  bool IsWeaponReleased() const { return isWeaponReleased; }
  bool IsLevelFinished() const { return isLevelFinished; }
  const LevelCameraSettings& CameraSettings() const { return cameraSettings; }
  float CameraMoveToWinnerDuration() const { return cameraMoveToWinnerDuration; }

  // The fighter that is not the active one: the second while the first is active, else the first.
  Character* InactiveArcher() const;
  // The second fighter when given the first, else the first.
  Character* AnotherCharacter(const Character* character) const;
  // Either fighter is in the finish-him state, or the match has finished.
  bool IsMainBattleFinished() const;
  engine::Vector2 CharacterOffset() const { return cameraSettings.characterOffset; }
  // The fighter's body position plus the character offset: where the camera looks at it.
  engine::Vector2 DefaultCameraPositionForCharacter(const CharacterBase& character) const;

  // Around the fighters: x within the follow range widened by 600 on each side, y from
  // weaponLimitLow to weaponLimitHigh. A weapon leaving it is a miss; a ragdoll leaving it stands up.
  engine::Rect Bounds() const;
  virtual WeaponUnfollowBounds WeaponTargetUnfollowBounds() const;

  // --- open turn actions ---
  // Adds the change to the count of actions open this turn; ignored for 0 and while counting is
  // off for the mode. The count becoming exactly 0 after the release ends the turn 0.5 s later.
  void TurnActionsChangeCount(int exchangeCount);
  int TurnActiveActions() const { return turnActiveActions; }
  // Stores a changed value; becoming 0 after the release ends the turn 0.5 s later.
  void set_TurnActiveActions(int value);
  // Used by TurnAction: opening returns the count's generation, and a close of an older
  // generation (the count has been forced to zero since) is dropped.
  int OpenTurnAction();
  void CloseTurnAction(int generation);
  // Schedules the next turn after the delay (2.5 s when the active fighter knocked itself out),
  // unless the match has finished or a next turn is already scheduled.
  void TurnFinished(float delay);

  // --- the turn loop ---
  // Each physics step: both fighters, then the release time-out.
  virtual void UpdateLevel(float deltaTime);
  virtual void NextTurn(bool switchArcher);
  void SwitchActiveArcher();
  void UpdateArcherPosition();
  virtual void UpdateCameraPosition();
  void UpdateCameraFinished();
  // Marks the current weapon released (the weapon calls it when it is fired).
  void WeaponAlreadyReleased();

  // --- the weapons of the match ---
  // The turn's weapon from its template in the active fighter's weapon anchor, initialised and
  // made the current weapon; the oldest weapons beyond the cache size are removed.
  WeaponGeneral* CreateWeapon(const engine::TemplateRef& weaponTemplate);
  // Adopts a weapon emitted by another one: under the weapons node, initialised, marked emitted,
  // listed.
  void AddEmittedWeapon(WeaponGeneral* weapon);
  // Queued; after the weapons of the step have been updated it is taken off the list and off both
  // fighters' stuck lists, and destroyed.
  void RemoveWeapon(WeaponGeneral* weapon);
  const std::vector<engine::Ref<WeaponGeneral>>& Weapons() const { return weapons; }
  // Adopts an object emitted by a weapon (under the weapons node, listed); one that has done its
  // part is taken off the list and destroyed.
  void AddEmittedObject(EmittedObject* object);
  void RemoveEmittedObject(EmittedObject* object);
  const std::vector<engine::Ref<EmittedObject>>& EmittedObjects() const { return emittedObjects; }
  // The fighter's draw animation started; the aimer joins with the player's aiming.
  virtual void EnableDragging() { isDraggingEnabled = ActiveCharacter() == CharacterFirst(); }
  bool IsDraggingEnabled() const { return isDraggingEnabled; }
  // Resets the release time-out clock and plays the active fighter's throw.
  virtual void ReleaseWeapon();
  // The weapon leaves the fighter's anchor for the weapons node, keeping its world pose.
  virtual void WeaponShoot(WeaponGeneral* weapon, Character* shooter);
  // The current weapon hit that object (none: it left the level); the shooter may get angry.
  virtual void WeaponCollidedWithObject(const engine::GameObject* object);
  // Strictly inside the main camera's viewport.
  bool IsCharacterOnScreen(const Character& character) const;
  void IncreaseShotStatisticsForBodyType(BodyPartsHelper::BodyPartsType type);

  // A blast reaches each fighter in its radius that is not invincible, the inactive one first.
  virtual void Explode(const ExplosionInfo& info);
  // After the release, damage over time starts on one random body part of each fighter in reach
  // that is not invincible, the inactive one first.
  virtual void ApplyPeriodicalDamage(const PeriodicalDamageInfo& info);
  // Offers the player's fighter its second life over the paused game; false when no offer shows
  // (the popup belongs to the versus-computer modes).
  virtual bool ShowRevivePopup() { return false; }

  // A fighter is dead: the match finishes, the winner cheers 1.5 s later and the match ends 5 s
  // later with the dead fighter as the loser. Only the first report of a match counts.
  virtual void OnCharacterDead(Character* character);
  virtual void EndLevel(Character* loseCharacter);

 protected:
  int turnActiveActions = 0;
  // Raised each time the count is forced to zero, so actions opened before are not closed twice.
  int turnActionsGeneration = 0;
  bool isNextTurnScheduled = false;
  bool isDraggingEnabled = false;
  std::vector<engine::Ref<WeaponGeneral>> weapons;
  std::vector<engine::Ref<WeaponGeneral>> removedWeapons;
  std::vector<engine::Ref<EmittedObject>> emittedObjects;

 private:
  void UpdateWeapons(float deltaTime);
};
