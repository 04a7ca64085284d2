// The bird-hunt match: the player's single, invincible fighter throws at birds that cross the sky
// in waves, against a countdown. After the opening zoom (and the 3-2-1 count) the birds and the
// power-ups start; every bird hit scores, adds time and later pays coins. When time is over the
// player may be offered more time once; then the match ends and the best score is kept.
#pragma once

#include <vector>

#include "combat/LevelObjectType.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "match/Level.h"
#include "match/modes/WaveParametrs.h"

class FlyingObject;
class LevelTimer;
class StatisticsManager;

class LevelBirdsHunt : public Level {
 public:
  // --- authored on the mode's template ---
  engine::Ref<engine::Transform> birdsParent;
  engine::Ref<engine::Transform> powerUpParent;
  float timeNextWaveMin = 2;
  float timeNextWaveMax = 3;
  std::vector<WaveParametrs> waves{WaveParametrs::WaveDefault()};
  std::vector<WeaponType> availableWeapons;
  int birdsForTrickShot = 15;
  WeaponType tutorialWeaponBirds = WeaponType::Spear;

  // --- the slots of the match ---
  void Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner, CameraController* cameraController,
            LocationsManager* locationsManager) override;
  void UpdateLevel(float deltaTime) override;
  // The next weapon comes 1 s after a throw, whatever the weapon does.
  void WeaponShoot(WeaponGeneral* weapon, Character* shooter) override;
  // The fighters' step, then every target in the radius.
  void Explode(const ExplosionInfo& info) override;
  // Only the targets: fire, electricity or none, without a push.
  void ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) override;
  void EnableDragging() override;
  WeaponType CreateWeapon(WeaponType type) override;
  WeaponType CurrentWeaponType() override;
  // Once per match: the base end, then the best score kept when beaten.
  void EndLevel(Character* loseCharacter) override;
  engine::Vector3 LeftArcherPosition() override;
  void IncreaseScore(int value) override;
  void SkipCameraZooming() override;

  // The mode's weapons the shop reports as available, in the mode's order.
  std::vector<WeaponType> AvailableWeapons() const;
  LevelTimer* CachedTimer();
  int WavesCount() const { return wavesCount; }
  int CurrentWave() const { return currentWave; }
  bool IsCameraZooming() const { return isCameraZooming; }
  bool IsTimeCounting() const { return isTimeCounting; }
  bool IsGameStarted() const { return isGameStarted; }
  const std::vector<engine::Ref<FlyingObject>>& FlyObjects() const { return flyObjects; }
  // Queued; dropped from the list after the current step.
  void RemoveFlyObject(FlyingObject* flyObject);
  // The countdown reached zero (again after the more-time offer).
  void TimeIsOver();
  // A target of the kind from the spawner, set up for this level, under the parent; listed by the
  // caller.
  FlyingObject* CreateFlyingObject(LevelObjectType type, engine::Transform* parentObject);

  void OnDestroy() override;

 private:
  void CameraZoomActionOnStartEnded();
  void ZoomToFighter(bool endsOpening);
  void StartGame();
  void StepSpawning(float deltaTime);
  void SpawnBird();
  void SpawnPowerUp();
  void OnTimePopupHidden();
  void Unpause();

  std::vector<engine::Ref<FlyingObject>> flyObjects;
  std::vector<engine::Ref<FlyingObject>> removedFlyObjects;
  engine::Ref<LevelTimer> cachedTimer;
  int currentWave = 0;
  int wavesCount = 0;
  bool isCameraZooming = false;
  bool isTimeCounting = false;
  bool isGameStarted = false;
  bool isMoreTimeOffered = false;
  bool isEnded = false;

  // The two spawning routines, stepped on game time.
  enum class BirdsStep { Draw, Spawn, NextWave };
  enum class PowerUpsStep { FirstPause, Pause, Spawn };
  bool isSpawning = false;
  BirdsStep birdsStep = BirdsStep::Draw;
  float birdsWait = 0;
  int birdsLeft = 0;
  PowerUpsStep powerUpsStep = PowerUpsStep::FirstPause;
  float powerUpsWait = 0;

  engine::Subscription timePopupHidden;
};
