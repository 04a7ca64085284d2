// The match controller: one per match, made from the template of the match's game type by the
// levels manager. It holds the two fighters, whose turn it is, the count of actions still open
// this turn and the end of a turn, the match's weapons (stepped each physics step, newest first,
// and destroyed once removed), and routes blasts and damage over time to the fighters. Choosing
// the turn's weapon, the camera moves and the end-of-match statistics join it with the modes.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "combat/Arena.h"
#include "combat/fighter/BodyPartsHelper.h"
#include "combat/LevelCameraSettings.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "fatalities/ExplosionInfo.h"
#include "fatalities/PeriodicalDamageInfo.h"
#include "foundation/core/GameType.h"
#include "match/FloorSettings.h"
#include "match/LocationType.h"

class CameraController;
class Character;
class CharacterBase;
class GameManager;
class Location;
class LocationsManager;
class MicroachievementsManager;
class ObjectsSpawner;
class StatisticsManager;
class WeaponGeneral;
namespace engine {
class GameObject;
}

class LevelAimer;
class LevelEmittedObject;
class DistanceMark;
class FatalityManager;
class GameScreen;

class Level : public Arena {
 public:
  // Seconds after the release after which open turn actions are forced to zero.
  static constexpr float maxActiveTurnTime = 15;
  // Seconds before the next turn when the shooter knocked itself out.
  static constexpr float kSuicideTurnDelay = 2.5f;
  // Seconds after the release after which a turn that has not ended is ended anyway, logged: the
  // count may never have risen (a weapon that never became active), so nothing returns it to 0.
  static constexpr float kTurnWatchdogTime = 30;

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

  // --- configured on each mode's template ---
  engine::Ref<engine::Transform> charactersTransfrom;  // parent of the fighters
  engine::Ref<engine::Transform> weaponsTransform;     // parent of flying weapons and emitted objects
  bool isSecondArcherEnabled = false;
  // While true, open turn actions are counted and their return to zero ends the turn.
  bool isForceTurnsChangeDisabled = true;
  float minEnemySpotDistance = 1040;
  float maxEnemySpotDistance = 1240;
  float weaponLimitLow = -600;   // lower y edge of the level bounds
  float weaponLimitHigh = 2000;  // upper y edge of the level bounds
  engine::AnimationCurve cameraMoveToWinnerCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::TemplateRef arrowDraggerTemplate;  // the aimer; its root carries a LevelAimer
  int weaponsCacheSize = 10;
  int emittedObjectsCacheSize = 10;
  int drivenIntoWeaponsCacheSize = 1;    // copied into each fighter before its Init
  float weaponDeactivationDistance = 0;  // margin of the horizontal follow range around the fighters
  std::vector<FloorSettings> floorSettings;  // terrain settings by progress
  float turnTimerClockAnimationDuration = 0;
  // The turn clock's lengths, given by the online match; the largest float never runs out.
  float cachedTurnTimerDuration = std::numeric_limits<float>::max();
  float cachedTurnTimerFinishHimDuration = std::numeric_limits<float>::max();

  // --- match state ---
  float turnTimer = 0;               // seconds of the current turn on the forced-switch clock
  float activeTurnTimeoutTimer = 0;  // seconds since the release was requested
  engine::Ref<Location> location;
  engine::Ref<WeaponGeneral> cameraTargetWeapon;  // its speed drives the camera scale
  engine::Ref<ObjectsSpawner> objectsSpawner;
  engine::Ref<GameManager> gameManager;
  engine::Ref<CameraController> cameraController;
  engine::Ref<LevelAimer> arrowDragger;
  float multiplier = 1;  // 2 with the toolkit's high-resolution flag, which is never on here
  engine::Ref<GameScreen> gamescreen;
  bool wasWeaponCreated = false;
  engine::Ref<DistanceMark> distanceMark;
  LevelBodyShotsStatistics bodyShotsStatistics;
  bool isYoursNearWeaponsChecked = false;
  bool isOthersNearWeaponsChecked = false;
  float isYoursNearWeaponsCheckingTime = 0;  // summed over the whole match
  engine::Ref<Character> lostCharacter;
  bool isCoinsEnoughForPurchase = false;

  Location* GetLocation() const { return location.get(); }
  Character* LostCharacter() const { return lostCharacter.get(); }

  // The fighter that is not the active one: the second while the first is active, else the first.
  Character* InactiveArcher() const override;
  // The second fighter when given the first, else the first.
  Character* AnotherCharacter(const Character* character) const override;
  // Either fighter is in the finish-him state, or the match has finished.
  bool IsMainBattleFinished() const override;
  // The mode's offset, plus (0, -150) while the GUI is turned to landscape.
  engine::Vector2 CharacterOffset() const;
  // The fighter's body position plus the character offset: where the camera looks at it.
  engine::Vector2 DefaultCameraPositionForCharacter(const CharacterBase& character) const override;
  // Puts the camera on the fighter: at once below 0.05 s, else by a move that ends the turn-start
  // camera move (UpdateCameraFinished).
  void NavigateToCharacter(const CharacterBase& character, float duration,
                           const engine::AnimationCurve* curve = nullptr);
  // Plays the sound when none of its key is playing, then sets the volume of every one playing.
  void SetVolumeForSound(const std::string& soundName, float volume);

  // Around the fighters: x within the follow range widened by 600 on each side, y from
  // weaponLimitLow to weaponLimitHigh. A weapon leaving it is a miss; a ragdoll leaving it stands up.
  engine::Rect Bounds() const override;

  // ---------------------------------------------------------------------------------------------
  // The operations the modes override, in this order. Their names and arguments stay as they are.
  virtual WeaponUnfollowBounds WeaponTargetUnfollowBounds() const;
  // Wins plus versus-human matches: the progress that picks the terrain settings.
  virtual int MatchesForFloorSettings() const;
  virtual const std::vector<FloorSettings>& LevelFloorSettings() const { return floorSettings; }
  // Sets the match up: the references, the camera, the location, the fighters, the first turn.
  virtual void Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner,
                    CameraController* cameraController, LocationsManager* locationsManager);
  // Each physics step: the turn clock, both fighters, the flight's emotes and mark, the weapons
  // newest first, the emitted objects, the flight camera, the aimer and the location, the
  // release time-out.
  virtual void UpdateLevel(float deltaTime);
  // Resets the release time-out clock and plays the active fighter's throw.
  void ReleaseWeapon() override;
  // The weapon leaves the fighter's anchor for the weapons node, keeping its world pose.
  void WeaponShoot(WeaponGeneral* weapon, Character* shooter) override;
  // A blast reaches each fighter in its radius that is not invincible, the inactive one first.
  void Explode(const ExplosionInfo& info) override;
  // After the release, damage over time starts on one random body part of each fighter in reach
  // that is not invincible, the inactive one first.
  void ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) override;
  virtual void SwitchActiveArcher();
  // A fighter is dead: the match finishes, the winner cheers 1.5 s later and the match ends 5 s
  // later with the dead fighter as the loser. Only the first report of a match counts.
  void OnCharacterDead(Character* character) override;
  // The fighter's draw animation started; the first fighter's player may drag.
  void EnableDragging() override;
  // The current weapon hit that object (none: it left the level); the shooter may get angry.
  void WeaponCollidedWithObject(const engine::GameObject* object) override;
  // The camera leaves the weapon for the fighter that is not shooting.
  void UnfollowWeaponWithVelocity(engine::Vector2 velocity, float duration) override;
  virtual void SetWeapon(WeaponType type, int activeButtonNumber);
  void WeaponWasActivatedByTap(WeaponGeneral* weapon) override;
  // The forced-switch turn clock.
  virtual void UpdateLevelWithForcedSwitchPlayer(float deltaTime, float clockLength);
  // The turn's weapon and the camera's move to the shooter.
  virtual void UpdateCameraPosition();
  virtual void CreateObjectsForTurn();
  virtual void NextTurn(bool switchArcher);
  // The entry with the largest winsCount not above duelsCount (the first of equal ones); none,
  // logged, when no entry qualifies.
  virtual std::optional<FloorSettings> CurrentFloorSettings(int duelsCount) const;
  // The turn's weapon (None: the shooter's draw), in the active fighter's anchor; no type left
  // ends the match with the shooter as loser and gives None.
  virtual WeaponType CreateWeapon(WeaponType type);
  // A random weapon of the shooter, or the tutorial's weapon while a tutorial runs.
  virtual WeaponType CurrentWeaponType();
  // The statistics and achievements of the finished match, then the result screen.
  virtual void EndLevel(Character* loseCharacter);
  // A fighter from the spawner's template `index`, placed on its side; null without a template.
  virtual CharacterBase* CreateBaseCharacter(bool flipped, int index, float forcedHealth);
  virtual engine::Vector3 LeftArcherPosition();
  virtual engine::Vector3 RightArcherPosition();
  virtual engine::Vector2 CharacterPosition() const;
  // End of the turn-start camera move: the turn clock starts.
  virtual void UpdateCameraFinished();
  virtual void IncreaseScore(int value);
  // ---------------------------------------------------------------------------------------------

  // Offers the player's fighter its second life over the paused game; false when no offer shows
  // (the popup belongs to the versus-computer modes).
  virtual bool ShowRevivePopup() { return false; }

  // --- online match: the battlefield both devices agreed on (none in the other modes) ---
  virtual std::optional<LocationType> OnlineLocationType() const { return std::nullopt; }
  virtual const std::vector<engine::Vector2>* OnlineFloorHeights() const { return nullptr; }

  // --- the rest of the actors' port ---
  // The offers' second life, shown over the paused game.
  bool OfferSecondLife() override;
  // Nothing to start again outside the versus-computer modes.
  void ResetShotSettings() override {}
  ComputerAimContext CurrentAimContext() const override;
  bool IsGameRunning() const override;
  const ArenaFloor* Floor() const override;
  // The match's camera, else the game's.
  ArenaCamera* Camera() const override;
  DraggerGizmos* AimerGizmos() const override;
  bool IsTouchOnGameField(const TouchInfo& touch) const override;
  const StatisticsManager* Statistics() const override;

  // --- the tutorial (the tutorial manager, when the scene has one) ---
  // The turn may pass to the other fighter: asked before each switch, it counts the tutorial's
  // extra throw down.
  bool IsSwitchCharacterEnable();
  void OpponentHitInDuel() override;
  // The turn's weapon is in its shooter's hand, ready to aim.
  void WeaponShownInHand(WeaponGeneral& weapon);
  void WeaponStoppedActing(WeaponGeneral& weapon) override;

  // The fighter of `CreateBaseCharacter` with no forced health, when it is a throwing fighter.
  Character* CreateCharacter(bool flipped, int index);

  // --- open turn actions ---
  // Adds the change to the count of actions open this turn; ignored for 0 and while counting is
  // off for the mode. The count becoming exactly 0 after the release ends the turn 0.5 s later.
  void TurnActionsChangeCount(int exchangeCount) override;
  int TurnActiveActions() const { return turnActiveActions; }
  // Stores a changed value; becoming 0 after the release ends the turn 0.5 s later.
  void set_TurnActiveActions(int value);
  // Used by TurnAction: opening returns the count's generation, and a close of an older
  // generation (the count has been forced to zero since) is dropped.
  int OpenTurnAction() override;
  void CloseTurnAction(int generation) override;
  // Schedules the next turn after the delay (2.5 s when the active fighter knocked itself out),
  // unless the match has finished or a next turn is already scheduled.
  void TurnFinished(float delay) override;

  // --- the turn loop ---
  void UpdateArcherPosition();
  // Marks the current weapon released (the weapon calls it when it is fired).
  void WeaponAlreadyReleased() override;

  // --- the weapons and emitted objects of the match ---
  // A weapon from its template in the active fighter's weapon anchor, initialised and made the
  // current weapon; the oldest weapons beyond the cache size are removed.
  WeaponGeneral* CreateWeapon(const engine::TemplateRef& weaponTemplate);
  // Adopts a weapon emitted by another one: under the weapons node, initialised, marked emitted,
  // listed (no cache check).
  void AddEmittedWeapon(WeaponGeneral* weapon) override;
  // Queued; after the weapons of the step have been updated it is taken off the list and off both
  // fighters' stuck lists, and destroyed.
  void RemoveWeapon(WeaponGeneral* weapon) override;
  const std::vector<engine::Ref<WeaponGeneral>>& Weapons() const { return weapons; }
  // Under the weapons node and listed; the one it pushes out of the newest cache-size objects is
  // asked to remove itself.
  void AddEmittedObject(LevelEmittedObject* object) override;
  // Queued; destroyed after the emitted objects of the step have been updated.
  void RemoveEmittedObject(LevelEmittedObject* object) override;
  const std::vector<engine::Ref<LevelEmittedObject>>& EmittedObjects() const { return emittedObjects; }
  // Every collider under every emitted object goes off.
  void ForceEmittedObjectsCollidersDisable();
  void SetCameraTargetWeapon(WeaponGeneral* weapon);
  // Strictly inside the main camera's viewport.
  bool IsCharacterOnScreen(const Character& character) const override;
  void IncreaseShotStatisticsForBodyType(BodyPartsHelper::BodyPartsType type) override;
  // Points the HUD's mark at the fighter that is not shooting while it is off screen.
  void RefreshDistanceMark();
  void RemoveLevel();

  // --- the end of the match ---
  // The statistics and achievements of the finished match, once per match.
  void RecordMatchResult(Character* loseCharacter);
  // A fighter has died but the match is left before its end: what was decided still counts.
  void RecordDecidedResult();
  // The announcement, then the result screen, then the game manager stops the match.
  void ShowResultScreen(Character* loser);
  static int HammingWeight(long long value);

  // --- what bird hunt and apple shoot ask of the HUD and of the in-match offers ---
  void SetHudFirstWeapon(WeaponType type);
  void ShowHudWeapons(bool immediately);
  void UpdateHudAppleMisses(int missCount);
  static bool IsMoreTimeOfferAvailable();
  static bool IsMoreAmmoOfferAvailable();
  // --- the modes' shared look-ups (bird hunt, apple shoot and their targets) ---
  // The match's statistics, through its game manager (the scene's when none was given).
  StatisticsManager* Stats() const;
  // The mode's own tutorial runs: bird hunt's or apple shoot's; false for every other mode.
  static bool IsModeTutorialInProgress(GameType mode);
  // The weapons of the list the shop reports as available, in the list's order (all without a shop).
  static std::vector<WeaponType> OwnedWeapons(const std::vector<WeaponType>& weapons);

  // The match has its first fighter, and its second when the mode wants one.
  bool IsSetUp() const;

  // The match's random streams, seeded together at set-up (or by a test) so a match replays.
  void Seed(std::uint32_t seed);
  engine::RandomGenerator& MatchRandom() { return random; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  int turnActiveActions = 0;
  // Raised each time the count is forced to zero, so actions opened before are not closed twice.
  int turnActionsGeneration = 0;
  bool isNextTurnScheduled = false;
  bool isResultRecorded = false;
  engine::Ref<Character> deadCharacter;  // the first reported death
  float turnWatchdogTimer = 0;
  std::vector<engine::Ref<WeaponGeneral>> weapons;
  std::vector<engine::Ref<WeaponGeneral>> removedWeapons;
  std::vector<engine::Ref<LevelEmittedObject>> emittedObjects;
  std::vector<engine::Ref<LevelEmittedObject>> removedEmittedObjects;
  engine::RandomGenerator random{0x1E7Eu};
  std::uint32_t matchSeed = 0x1E7Eu;

 private:
  void UpdateWeapons(float deltaTime);
  // The weapon in the shooter's anchor, initialised, listed and made the turn's weapon.
  WeaponGeneral* AdoptTurnWeapon(WeaponGeneral* weapon);
  void UpdateEmittedObjects(float deltaTime);
  void UpdateNearWeaponsEmotes(float deltaTime);
  void UpdateFlightCamera();
  void UpdateTurnTimeouts(float deltaTime);
  void CheckBullseye();
  void RecordDefeatedOpponent(StatisticsManager& stats, MicroachievementsManager* achievements);
  // News of the match's fighters: the damage dealt and the fatalities, for the statistics and
  // achievements.
  void OnFighterDamaged(const CharacterBase& fighter, float amount);
  void OnFatalityFinished(const FatalityManager& fatalities);
  engine::Subscriptions actorNews;
};
