// The target modes' objects for the spawner: the bird, the power-up and the fruits, made from the
// content the modes' tools draw (registered by RegisterModeTemplates).
#pragma once

#include <vector>

#include "match/FloorSettings.h"

class ObjectsSpawner;

// The controllers of bird hunt and apple shoot, the targets and the fruits; false (logged) when the
// modes' content is faulty, and then the two modes are not registered.
bool RegisterTargetModeTemplates(const std::vector<FloorSettings>& floors, const char* aimerTemplate);

// Adds the birds, the power-up and the fruits to the spawner's registries (once per spawner).
void AddModeObjects(ObjectsSpawner& spawner);
