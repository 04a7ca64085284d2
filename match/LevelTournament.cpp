/*
 * Ties the steps of a versus-computer match to the tournament manager, which supplies terrain,
 * health and aim and is told of the battle's start and end. Without a manager, each override falls
 * back to the base behaviour or does nothing.
 */
#include "match/LevelTournament.h"

#include "combat/fighter/Character.h"
#include "match/TournamentManager.h"

TournamentManager* LevelTournament::CachedTournamentManager() const {
  // A failed lookup is retried on the next call, so callers must handle null.
  if (!cachedTournamentManager) cachedTournamentManager = TournamentManager::Instance();
  return cachedTournamentManager.get();
}

const std::vector<FloorSettings>& LevelTournament::LevelFloorSettings() const {
  const TournamentManager* tournament = CachedTournamentManager();
  return tournament ? tournament->CurrentTournament().settings.floorSettings : Level::LevelFloorSettings();
}

void LevelTournament::Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner,
                           CameraController* cameraController, LocationsManager* locationsManager) {
  // Must come first: the base set-up creates the second fighter, whose hitting table is replaced
  // below.
  LevelVSComputer::Init(gameManager, objectsSpawner, cameraController, locationsManager);
  TournamentManager* tournament = CachedTournamentManager();
  if (!tournament) return;
  if (Character* computer = CharacterSecond())
    computer->hittingProbabilities = tournament->CurrentEnemyHittingProbability();
  tournament->StartTournamentLevel();
}

CharacterBase* LevelTournament::CreateBaseCharacter(bool flipped, int index, float forcedHealth) {
  if (const TournamentManager* tournament = CachedTournamentManager())
    forcedHealth = tournament->CurrentEnemyHealth();
  return LevelVSComputer::CreateBaseCharacter(flipped, index, forcedHealth);
}

void LevelTournament::EndLevel(Character* loseCharacter) {
  if (TournamentManager* tournament = CachedTournamentManager()) {
    // The flag is true when the first fighter did not lose; the ladder is updated before the base
    // records and shows the result.
    tournament->EndTournamentLevel(loseCharacter != CharacterFirst());
  }
  LevelVSComputer::EndLevel(loseCharacter);
}

// Pausing clears the flag even after a death; only setting it again is conditional.
void LevelTournament::OnApplicationPause(bool paused) {
  TournamentManager* tournament = CachedTournamentManager();
  if (!tournament) return;
  // Once a fighter is dead the battle's own end decides; coming back must not offer a ladder
  // that has just been lost or finished.
  if (paused || !IsLevelFinished()) tournament->SetCanBeContinued(!paused);
}
