#include "fatalities/FatalityManager.h"

void FatalityManager::StartFatality(const CollisionInfo& hit) { OnFatalityEnd.Invoke(hit.fatality); }

void FatalityManager::UpdateFatality(float /*deltaTime*/) {}
