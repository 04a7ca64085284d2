/*
 * Drives the turn timer's two skeleton animations and its bar from static events of the level
 * classes. A player change decides whether the timer appears or disappears, fill events then drain
 * the bar and release the clock, and a hide request ends the display early. The name of the
 * animation on track 0 serves as the timer's state, so no separate flag is kept. The level is
 * looked up afresh on each use rather than stored.
 */
#include "match/online/TurnTimer.h"

#include "combat/fighter/Character.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/core/Scheduler.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/online/LevelMultiplayer.h"

LevelMultiplayer* TurnTimer::CurrentOnlineLevel() {
  GameManager* game = GameManager::InstanceIfExist();
  LevelsManager* levels = game ? game->levelsManager() : nullptr;
  // The cast gives null for a level that is not an online one, so callers test a single pointer
  // for a missing game, manager or level.
  return levels ? dynamic_cast<LevelMultiplayer*>(levels->CurrentLevel()) : nullptr;
}

std::string TurnTimer::CurrentAnimation() const {
  const engine::SkeletonAnimation* animation = timerAnimation.get();
  const engine::AnimationState* state = animation ? animation->state() : nullptr;
  const auto current = state ? state->GetCurrent(0) : nullptr;
  return current ? current->animationName() : std::string();
}

bool TurnTimer::IsClockTicking() const {
  const engine::SkeletonAnimation* clock = clockAnimation.get();
  // The clock is stopped by having it ignore frame updates, so that flag is the only record of
  // whether it ticks.
  return clock && !clock->ignoreFrameUpdate;
}

void TurnTimer::Awake() {
  if (engine::SkeletonAnimation* animation = timerAnimation.get()) animation->gameObject()->SetActive(false);
  if (engine::SkeletonAnimation* clock = clockAnimation.get()) clock->ignoreFrameUpdate = true;
}

void TurnTimer::Start() {
  const LevelMultiplayer* level = CurrentOnlineLevel();
  // The secondary player's timer stays hidden from Awake until the first player change activates
  // it.
  if (level && level->IsMultiplayerSecondaryPlayer) return;
  if (engine::SkeletonAnimation* animation = timerAnimation.get()) animation->gameObject()->SetActive(true);
  Play(kIdle, true);
}

void TurnTimer::OnEnable() {
  subscriptions += Level::OnPlayerChanged.Add([this](int player) { OnPlayerChanged(player); });
  subscriptions +=
      LevelMultiplayer::OnTurnTimerFill.Add([this](float fill, float left) { OnFill(fill, left); });
  subscriptions += LevelMultiplayer::OnTurnTimerHideRequested.Add([this] {
    // Only an idle timer is sent away: one already disappearing is not restarted, and one still
    // appearing is left to finish.
    if (CurrentAnimation() == kIdle) Play(kDisappear, false);
  });
}

void TurnTimer::OnDisable() {
  subscriptions.Clear();
  // The delayed switch to idle captures `this`, so it must not stay scheduled once the component
  // is disabled.
  Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void TurnTimer::Play(const char* name, bool loop) {
  engine::SkeletonAnimation* animation = timerAnimation.get();
  engine::AnimationState* state = animation ? animation->state() : nullptr;
  if (state) state->SetAnimation(0, name, loop);
}

void TurnTimer::ShowTimer() {
  if (ProgressBar* bar = turnTimerProgressBar.get()) bar->SetFillAmount(1, true);
  Play(kAppear, false);
  const engine::SkeletonAnimation* animation = timerAnimation.get();
  const engine::Animation* appear = animation && animation->skeletonDataAsset()
                                        ? animation->skeletonDataAsset()->FindAnimation(kAppear)
                                        : nullptr;
  // An idle switch left from an earlier call would cut this appearance short, so it is dropped
  // before the new one is scheduled.
  Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { Play(kIdle, true); }),
                                             appear ? appear->duration() : 0);
}

void TurnTimer::OnPlayerChanged(int /*player*/) {
  // Activation comes before the level check and any Play, since Awake, and Start on the secondary
  // device, leave the object inactive.
  if (engine::SkeletonAnimation* animation = timerAnimation.get()) animation->gameObject()->SetActive(true);
  const LevelMultiplayer* level = CurrentOnlineLevel();
  if (!level) return;
  const Character* first = level->CharacterFirst();
  const Character* second = level->CharacterSecond();
  const Character* local = level->LocalPlayerCharacter();
  const bool localTurn = local && level->ActiveCharacter() == local;
  const bool finishing = (first && first->IsFinishHim()) || (second && second->IsFinishHim());
  // After the main battle the timer shows only in the finishing phase, for a local fighter who has
  // the turn and health left. Otherwise control falls through to the last line, which hides an
  // idle timer.
  if (level->IsMainBattleFinished() && finishing) {
    if (level->IsLevelFinished()) return;
    if (localTurn && local->Health() > 0) return ShowTimer();
  } else if (!level->IsMainBattleFinished() && first && second && first->Health() > 0 &&
             second->Health() > 0) {
    if (localTurn) return ShowTimer();
    return Play(kDisappear, false);
  }
  if (CurrentAnimation() == kIdle) Play(kDisappear, false);
}

void TurnTimer::OnFill(float fill, float remainingSeconds) {
  if (ProgressBar* bar = turnTimerProgressBar.get()) bar->SetFillAmount(fill, true);
  const LevelMultiplayer* level = CurrentOnlineLevel();
  // The limit is inclusive: with a duration of 5, the clock is frozen at 5.1 seconds left and runs
  // at 5.0. Without an online level it stays frozen.
  if (engine::SkeletonAnimation* clock = clockAnimation.get())
    clock->ignoreFrameUpdate = !(level && remainingSeconds <= level->turnTimerClockAnimationDuration);
}
