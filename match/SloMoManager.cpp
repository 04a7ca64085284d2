/*
 * Advances the slow motion by unscaled frame time, so the slowed scale can't stretch its own
 * duration, and restores 1 on the frame that passes the end.
 */
#include "match/SloMoManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "match/GameManager.h"

void SloMoManager::Update() {
  if (!IsActive()) return;
  if (const GameManager* game = GameManager::InstanceIfExist(); game && game->IsGamePaused()) return;
  engine::Time::set_timeScale(std::clamp(curveSpeed.Evaluate(time / duration), 0.0f, 1.0f));
  time += engine::Time::unscaledDeltaTime();
  if (time > duration) engine::Time::set_timeScale(1);
}
