/*
 * Extends Level's handling of a turn by setting the level's dragging flag and, when there is an
 * aimer, enabling dragging on it too.
 */
#include "match/LevelVSHuman.h"

#include "combat/aim/LevelAimer.h"

void LevelVSHuman::Init(GameManager* gameManager, ObjectsSpawner* objectsSpawner,
                        CameraController* cameraController, LocationsManager* locationsManager) {
  Level::Init(gameManager, objectsSpawner, cameraController, locationsManager);
}

void LevelVSHuman::EnableDragging() {
  Level::EnableDragging();
  isDraggingEnabled = true;
  if (LevelAimer* aimer = arrowDragger.get()) aimer->SetDraggingEnabled(true);
}
