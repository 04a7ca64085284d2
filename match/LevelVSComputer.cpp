/*
 * Runs the computer's side of a duel on top of Level. EnableDragging either gives the turn to the
 * player's drag or starts a chain of two delayed calls, EnemyShooting and then EnemyRelease. Each
 * link asks IsComputersTurn again, since the match can change while it waits. Separately,
 * ShowRevivePopup opens the second-life offer and RevievePopup_OnPopupHide settles it, reached
 * through the popup's hide event or from Update.
 */
#include "match/LevelVSComputer.h"

#include "combat/fighter/Character.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/ProposalManager.h"
#include "profile/StatisticsManager.h"

// The shot comes from the computer's own fighter and the opponent is ignored here; the method is
// virtual, so a derived level can aim by both.
ShootingInfo LevelVSComputer::ComputerShot(Character& computer, const Character& /*opponent*/,
                                           bool isPlayerLoses) {
  return computer.GetShootingInfo(isPlayerLoses, false);
}

void LevelVSComputer::Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner,
                           CameraController* cameraController, LocationsManager* locationsManager) {
  Level::Init(gameManager, objectsSpawner, cameraController, locationsManager);
  if (Character* computer = CharacterSecond()) {
    // ResetShotSettings and LevelsManager::PlayerReportsCount both read this flag; without it the
    // computer's turn would count towards the player's achievements.
    computer->set_IsAI(true);
    // A beginner's first matches: the computer's fighter starts weakened.
    const TutorialManager* tutorials = TutorialManager::InstanceIfExist();
    const StatisticsManager* stats = gameManager ? gameManager->statisticsManager() : nullptr;
    // The comparison is strict: with a limit of 3, the fighter is weakened at match counts 0, 1
    // and 2 and keeps full health from 3 on. It also keeps full health when either manager is
    // missing.
    if (tutorials && stats && stats->MathesCount() < tutorials->MatchesWithLowHealthEnemies())
      computer->ScaleHealth(tutorials->LowHealthEnemiesCoeff());
  }
}

void LevelVSComputer::EnableDragging() {
  // Anything but the first fighter takes the delayed path, even no active fighter at all;
  // EnemyShooting then drops out by its own check.
  if (ActiveCharacter() == CharacterFirst()) {
    Level::EnableDragging();
    return;
  }
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod(this, &LevelVSComputer::EnemyShooting),
                                             kEnemyAimDelay);
}

void LevelVSComputer::EnemyShooting() {
  // Besides the turn, this check ensures that both fighters dereferenced below exist.
  if (!IsComputersTurn()) return;
  Character* computer = ActiveCharacter();
  const Character* player = InactiveArcher();
  const bool isPlayerLoses = player->HealthPercents() <= playerHealthPercentForLoseInEasyMatches;
  computer->SetCurrentAngleAndVelocity(ComputerShot(*computer, *player, isPlayerLoses), 1, true);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod(this, &LevelVSComputer::EnemyRelease),
                                             kEnemyReleaseDelay);
}

bool LevelVSComputer::IsComputersTurn() const {
  // A match that ended while the computer took its time throws nothing more.
  return ActiveCharacter() && InactiveArcher() && ActiveCharacter() != CharacterFirst() && !IsLevelFinished();
}

// The turn can end between aim and throw, so the weapon is released only if it is still the
// computer's.
void LevelVSComputer::EnemyRelease() {
  if (IsComputersTurn()) ReleaseWeapon();
}

bool LevelVSComputer::ShowRevivePopup() {
  GUIPopupManager* popups = GUIPopupManager::Instance();
  GUIPopup* popup = popups ? popups->ShowPopup(PopupType::Revieve) : nullptr;
  if (!popup) return false;
  revivePopup = popup;
  revivePopupHide = popup->OnPopupHide.Add([this](GUIPopup* hidden) { RevievePopup_OnPopupHide(hidden); });
  return true;
}

// An active subscription with an empty popup reference is the sign of a dropped popup. The handler
// resets the subscription, so it runs once for each popup.
void LevelVSComputer::Update() {
  // A queued popup can be dropped unseen, without a hide: the game must not stay paused for it.
  if (revivePopupHide.active() && !revivePopup) RevievePopup_OnPopupHide(nullptr);
}

void LevelVSComputer::RevievePopup_OnPopupHide(GUIPopup* /*popup*/) {
  revivePopupHide.Reset();
  revivePopup.reset();
  if (GameManager* game = GameManager::InstanceIfExist()) game->set_IsGamePaused(false);
  // One offer a match, whatever the popup did with it: the check below must not offer it again.
  if (ProposalManager* offers = ProposalManager::InstanceIfExist()) offers->set_IsAvalaibleMoreLife(false);
  Character* player = CharacterFirst();
  if (player && player->Health() <= 0) player->RestoreArcher();
}

// Does nothing on the player's turn, because only an active fighter marked as AI is reset.
void LevelVSComputer::ResetShotSettings() {
  Character* active = ActiveCharacter();
  if (active && active->IsAI()) active->ResetHittingSettings(0);
}

void LevelVSComputer::OnDestroy() {
  // The subscription's handler captures this object, so it is dropped before the base class tears
  // the level down.
  revivePopupHide.Reset();
  Level::OnDestroy();
}
