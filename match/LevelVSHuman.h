// Two people taking turns on one device: whichever fighter is active, its player drags.
#pragma once

#include "match/Level.h"

class LevelVSHuman : public Level {
 public:
  void Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner, CameraController* cameraController,
            LocationsManager* locationsManager) override;
  void EnableDragging() override;
};
