// The duel against the computer: the second fighter is the computer's. On its turn it aims a second
// after its draw animation starts and throws a second later; on the player's turn the player drags.
// When the player's fighter falls with a second life on offer, the offer shows over the paused game.
#pragma once

#include "combat/fighter/ShootingInfo.h"
#include "engine/core/Event.h"
#include "match/Level.h"

class GUIPopup;

class LevelVSComputer : public Level {
 public:
  // Seconds from the computer's draw animation to its aim, and from its aim to its throw.
  static constexpr float kEnemyAimDelay = 1;
  static constexpr float kEnemyReleaseDelay = 1;

  // At or below this health percent of the player's fighter, a beginner's computer aims loosely.
  int playerHealthPercentForLoseInEasyMatches = 60;

  void Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner, CameraController* cameraController,
            LocationsManager* locationsManager) override;
  // The player drags on the first fighter's turn; on the computer's its shot follows a second later.
  void EnableDragging() override;
  // The computer's aim for the player's health, then its throw a second later.
  virtual void EnemyShooting();
  // The second-life popup over the paused game; false when it cannot be shown.
  bool ShowRevivePopup() override;
  // A hit during the computer's turn starts its aim table again.
  void ResetShotSettings() override;
  // Level has no per-frame step of its own: this one only watches the second-life popup.
  void Update() override;
  void OnDestroy() override;

 protected:
  // The computer fighter's shot; isPlayerLoses: the player's fighter is low enough for the
  // beginner's loose aim.
  virtual ShootingInfo ComputerShot(Character& computer, const Character& opponent, bool isPlayerLoses);

 private:
  bool IsComputersTurn() const;
  void EnemyRelease();
  void RevievePopup_OnPopupHide(GUIPopup* popup);

  engine::Ref<GUIPopup> revivePopup;
  engine::Subscription revivePopupHide;
};
