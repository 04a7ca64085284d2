// A battle of the tournament ladder: a duel against the computer whose terrain comes from the
// tournament, whose fighters both start with the current enemy's health, whose computer aims with
// its tier's table, and whose end advances or stops the ladder.
#pragma once

#include <vector>

#include "match/FloorSettings.h"
#include "match/LevelVSComputer.h"

class TournamentManager;

class LevelTournament : public LevelVSComputer {
 public:
  const std::vector<FloorSettings>& LevelFloorSettings() const override;
  void Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner, CameraController* cameraController,
            LocationsManager* locationsManager) override;
  // The base creation with the current enemy's health, whatever health is asked for.
  CharacterBase* CreateBaseCharacter(bool flipped, int index, float forcedHealth) override;
  void EndLevel(Character* loseCharacter) override;
  // Leaving the game mid-battle takes back the offer to resume the tournament until it returns.
  void OnApplicationPause(bool paused) override;

  TournamentManager* CachedTournamentManager() const;

 private:
  mutable engine::Ref<TournamentManager> cachedTournamentManager;
};
