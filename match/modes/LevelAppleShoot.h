// The apple-shoot match: the player's fighter throws at a fruit on the head of the apple boy, who
// stands to the right and never throws. A smash scores, pays and moves the player; a throw that
// smashes nothing is a miss, and the third miss ends the match (unless more ammunition is taken,
// once per match) 4 s later.
#pragma once

#include <optional>
#include <vector>

#include "combat/LevelObjectType.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "match/Level.h"

class Apple;
class StatisticsManager;

class LevelAppleShoot : public Level {
 public:
  static constexpr int MISSES_FOR_LOSE = 3;

  // --- authored on the mode's template ---
  engine::Ref<engine::Transform> applesParent;
  std::vector<WeaponType> availableWeapons;
  float characterStepValue = 300;
  float characterDistanceMinBorder = 1200;
  float characterDistanceMaxBorder = 3700;
  float characterWithinBorderMinStep = 500;
  float characterWithinBorderMaxStep = 1000;
  int scoreForSkillShotAchievement = 10;
  std::vector<LevelObjectType> appleTypes;
  WeaponType tutorialWeaponApple = WeaponType::Spear;
  // Where the fruit sits above the apple boy's head body; below 0 the fighter's own offset stands.
  float appleBoyHeightOffset = -1;

  // --- the slots of the match ---
  WeaponUnfollowBounds WeaponTargetUnfollowBounds() const override;
  // 1 once the player has smashed a fruit, else 0.
  int MatchesForFloorSettings() const override;
  void Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner, CameraController* cameraController,
            LocationsManager* locationsManager) override;
  void UpdateLevel(float deltaTime) override;
  // The fighters' step, the apple boy's push, then the fruit.
  void Explode(const ExplosionInfo& info) override;
  void UnfollowWeaponWithVelocity(engine::Vector2 velocity, float duration) override;
  // The turn's framing of both figures; the weapon comes when the move ends.
  void UpdateCameraPosition() override;
  // The apple achievements of the last smash, and a new fruit when none is on the head.
  void CreateObjectsForTurn() override;
  // The miss rule, then the weapon; the third miss offers more ammunition or ends the match.
  WeaponType CreateWeapon(WeaponType type) override;
  WeaponType CurrentWeaponType() override;
  void EndLevel(Character* loseCharacter) override;
  engine::Vector3 RightArcherPosition() override;
  // The smash: a point, the player moves, the fruits count and their achievements.
  void IncreaseScore(int value) override;

  // --- what the actors tell the match ---
  void DestroyAppleJoint() override;
  void set_IsAppleBoyWasDamaged(bool value) override { isAppleBoyWasDamaged = value; }
  std::optional<engine::Vector3> ApplePosition() const override;

  std::vector<WeaponType> AvailableWeapons() const;
  int AppleMissesCount() const { return appleMissesCount; }
  // Stored (never below 0) and shown on the HUD when it changes.
  void set_AppleMissesCount(int value);
  bool IsAppleBoyWasDamaged() const { return isAppleBoyWasDamaged; }
  Apple* CurrentApple() const { return currentApple.get(); }
  CharacterBase* TargetCharacter() const { return targetCharacter.get(); }
  float CurrentCameraSize() const { return cameraSettings.size; }
  // The framing of both figures: the camera's scale and position.
  float FramingScale() const;
  engine::Vector2 FramingPosition() const;

  void OnDestroy() override;

 private:
  void CreateApple();
  void MovePlayer();
  void OnAmmoPopupHidden();
  void FinishMatch();
  float FramingDistance() const;

  engine::Ref<CharacterBase> targetCharacter;
  engine::Ref<Apple> currentApple;
  engine::Ref<engine::GameObject> cameraTarget;
  int appleMissesCount = -1;
  bool wasAppleDestroyed = false;
  bool lastThrowSmashed = false;
  bool isFirstTurn = true;
  bool isAppleBoyWasDamaged = false;
  bool isMoreAmmoOffered = false;
  bool isEnded = false;
  engine::Subscription ammoPopupHidden;
};
