/*
 * Runs a timed hunt in which birds and power-ups appear in waves while the player throws without
 * waiting for hits. Init starts an opening zoom, whose end leads through a short count to
 * StartGame; that switches on spawning and the first turn, and the clock a little later.
 * UpdateLevel then drives each physics step in a fixed order: spawning, moving the flying objects,
 * dropping the removed ones, and the timer. TimeIsOver may pause once for a more-time offer, and
 * otherwise stops the play and schedules EndLevel, which stores the record. The flags for zooming,
 * started, finished and ended let each of these stages happen once, even when several paths lead
 * to it.
 */
#include "match/modes/LevelBirdsHunt.h"

#include <algorithm>

#include "combat/LevelObject.h"
#include "combat/aim/LevelAimer.h"
#include "combat/fighter/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/Location.h"
#include "match/ObjectsSpawner.h"
#include "match/modes/Bird.h"
#include "match/modes/FlyingObject.h"
#include "match/modes/LevelTimer.h"
#include "match/modes/PowerUp.h"
#include "profile/MicroachievementType.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"

namespace {
constexpr float kOpeningDuration = 3;    // the opening zoom's scale and move
constexpr float kOpeningScale = 0.5f;    // of the level's camera size
constexpr float kFighterRaise = 200;     // the zoom looks this far above the fighter
constexpr float kCountdownDelay = 2;     // from the 3-2-1 count to the start
constexpr float kStartCameraMove = 1;    // back to the fighter at the start
constexpr float kTimeCountingDelay = 2;  // from the start to the countdown
constexpr float kNextWeaponDelay = 1;    // from a throw to the next weapon
constexpr float kEndDelay = 2;           // from time over to the end of the match
constexpr float kUnpauseDelay = 2;       // after more time was bought
constexpr float kStandRange = 3000;      // the fighter stands within x = -3000..3000
// Spawning steps taken at most in one physics step: data with no pauses cannot hang the match.
constexpr int kMaxSpawnStepsPerFrame = 64;
}  // namespace

// Looks the timer up on first use and again if the stored reference has gone empty. The result can
// be null, so callers test it.
LevelTimer* LevelBirdsHunt::CachedTimer() {
  if (LevelTimer* timer = cachedTimer.get()) return timer;
  cachedTimer = GetComponent<LevelTimer>();
  return cachedTimer.get();
}

std::vector<WeaponType> LevelBirdsHunt::AvailableWeapons() const { return OwnedWeapons(availableWeapons); }

// --- set-up and the opening ---

void LevelBirdsHunt::Init(GameManager* game, ObjectsSpawner* spawner, CameraController* camera,
                          LocationsManager* locations) {
  Level::Init(game, spawner, camera, locations);
  CachedTimer();
  Character* first = characterFirst.get();
  // With no fighter the opening does not run, and so nothing here leads on to StartGame.
  if (!first) return;
  first->set_IsInvincible(true);
  first->SetCollidersEnabled(false, true);
  // Must be set before ZoomToFighter: without a camera that call ends the opening at once, and
  // CameraZoomActionOnStartEnded does nothing while the flag is down.
  isCameraZooming = true;
  first->StartGreetingAnimation();
  ZoomToFighter(true);
}

// Serves both the opening and the end of the match. Only the opening passes true, which makes the
// end of the move, or a missing camera, lead on to the countdown.
void LevelBirdsHunt::ZoomToFighter(bool endsOpening) {
  CameraController* camera = cameraController.get();
  const Character* first = characterFirst.get();
  if (!camera || !first) {
    if (endsOpening) CameraZoomActionOnStartEnded();
    return;
  }
  const engine::Vector3 p = first->transform()->position();
  camera->SetScaleWithDuration(cameraSettings.size * kOpeningScale, kOpeningDuration);
  // The move can outlast the level, so the callback checks its reference before calling back.
  engine::Ref<LevelBirdsHunt> self(this);
  camera->TweenMoveToPosition({p.x, p.y + kFighterRaise}, kOpeningDuration, [self, endsOpening] {
    if (LevelBirdsHunt* level = self.get(); level && endsOpening) level->CameraZoomActionOnStartEnded();
  });
}

void LevelBirdsHunt::SkipCameraZooming() {
  if (!isCameraZooming) return;
  // The move is stopped first and the opening ended by hand. A callback that still arrived would
  // find isCameraZooming down and return, so the countdown is not scheduled twice.
  if (CameraController* camera = cameraController.get()) camera->StopTweenMove();
  CameraZoomActionOnStartEnded();
}

void LevelBirdsHunt::CameraZoomActionOnStartEnded() {
  if (!isCameraZooming) return;
  isCameraZooming = false;
  // The tutorial has no count and starts right away.
  if (IsModeTutorialInProgress(GameType::BirdsHunt)) {
    StartGame();
    return;
  }
  // The 3-2-1 count shows over the field; the game starts when it ends, with or without it.
  if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) popups->ShowPopup(PopupType::Timer, true);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { StartGame(); }), kCountdownDelay);
}

void LevelBirdsHunt::StartGame() {
  if (isGameStarted) return;
  isGameStarted = true;
  // Undoes the opening zoom, which had brought the scale to half the level's camera size.
  if (CameraController* camera = cameraController.get()) {
    if (const Character* first = characterFirst.get()) NavigateToCharacter(*first, kStartCameraMove);
    camera->SetScaleWithDuration(cameraSettings.size, kStartCameraMove);
  }
  // With a wait of 0 the birds begin on the next spawning step, while the power-ups first sit
  // through a wave pause. Both sequences start again from their first state.
  isSpawning = true;
  currentWave = 0;
  birdsStep = BirdsStep::Draw;
  birdsWait = 0;
  powerUpsStep = PowerUpsStep::FirstPause;
  powerUpsWait = 0;
  // Spawning and throwing begin before the clock does. The match can be over by the time this
  // fires, and then the clock must stay off.
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] {
                                               if (!isLevelFinished) isTimeCounting = true;
                                             }),
                                             kTimeCountingDelay);
  ShowHudWeapons(false);
  NextTurn(false);
}

// --- spawning ---

void LevelBirdsHunt::StepSpawning(float deltaTime) {
  // Two small state machines, one for birds and one for power-ups, each run on its own countdown.
  // A state that adds no wait leads straight into the next one within the same step.
  if (!isSpawning || waves.empty()) return;
  const int last = static_cast<int>(waves.size()) - 1;
  // What is left below zero carries over into the next wait: at 0.01 with a step of 0.02 the wait
  // is -0.01, and a drawn delay of 0.5 leaves 0.49. The average pace thus does not depend on the
  // step length.
  birdsWait -= deltaTime;
  // If the cap is reached while the wait is still not positive, the loop goes on in the next
  // physics step.
  for (int n = 0; birdsWait <= 0 && n < kMaxSpawnStepsPerFrame; ++n) {
    const WaveParametrs& wave = waves[static_cast<size_t>(std::clamp(currentWave, 0, last))];
    switch (birdsStep) {
      case BirdsStep::Draw:
        // Equal or reversed limits give the minimum and skip the random draw.
        birdsLeft = wave.birdsCountMax > wave.birdsCountMin
                        ? random.Range(wave.birdsCountMin, wave.birdsCountMax)
                        : wave.birdsCountMin;
        birdsStep = BirdsStep::Spawn;
        break;
      case BirdsStep::Spawn:
        // Each bird adds its own delay, the last one included. A wave of three therefore spawns
        // three times, and a fourth pass finds none left and adds the pause between waves on top.
        if (birdsLeft > 0) {
          --birdsLeft;
          SpawnBird();
          birdsWait += random.Range(wave.birdsDelayMin, wave.birdsDelayMax);
        } else {
          birdsWait += random.Range(timeNextWaveMin, timeNextWaveMax);
          birdsStep = BirdsStep::NextWave;
        }
        break;
      case BirdsStep::NextWave:
        // The last wave repeats for ever, while the count of waves keeps growing.
        currentWave = std::min(currentWave + 1, last);
        ++wavesCount;
        birdsStep = BirdsStep::Draw;
        break;
    }
  }
  // Runs after the birds, so a wave change made above already decides which delays apply here.
  powerUpsWait -= deltaTime;
  for (int n = 0; powerUpsWait <= 0 && n < kMaxSpawnStepsPerFrame; ++n) {
    const WaveParametrs& wave = waves[static_cast<size_t>(std::clamp(currentWave, 0, last))];
    switch (powerUpsStep) {
      case PowerUpsStep::FirstPause:
        // Taken once per match. The first power-up therefore comes after this pause and one spawn
        // delay, later ones after a spawn delay alone.
        powerUpsWait += random.Range(timeNextWaveMin, timeNextWaveMax);
        powerUpsStep = PowerUpsStep::Pause;
        break;
      case PowerUpsStep::Pause:
        powerUpsWait += random.Range(wave.timeSpawnPowerUpMin, wave.timeSpawnPowerUpMax);
        powerUpsStep = PowerUpsStep::Spawn;
        break;
      case PowerUpsStep::Spawn:
        // Adds no wait, so Pause follows in the same call and draws the next delay.
        SpawnPowerUp();
        powerUpsStep = PowerUpsStep::Pause;
        break;
    }
  }
}

void LevelBirdsHunt::SpawnBird() {
  ObjectsSpawner* spawner = objectsSpawner.get();
  engine::GameObject* made = spawner ? spawner->CreateBird() : nullptr;
  auto* bird = made ? made->GetComponent<FlyingObject>() : nullptr;
  if (!bird) {
    // An object without the flying component could not be stepped or hit through flyObjects, so it
    // is destroyed instead of being left in the scene.
    if (made) engine::Object::Destroy(made);
    return;
  }
  bird->Init(this);
  engine::Transform* t = bird->transform();
  // The parent is set after Init, and the local z is then flattened to 0 to put the bird on the
  // plane of play.
  t->SetParent(birdsParent.get() ? birdsParent.get() : transform(), true);
  const engine::Vector3 local = t->localPosition();
  t->set_localPosition({local.x, local.y, 0});
  flyObjects.emplace_back(bird);
}

// Returns null when there is no spawner, the creation fails or the object is of the wrong kind.
// The caller must add the result to flyObjects; that is not done here.
FlyingObject* LevelBirdsHunt::CreateFlyingObject(LevelObjectType type, engine::Transform* parentObject) {
  ObjectsSpawner* spawner = objectsSpawner.get();
  LevelObject* made = nullptr;
  try {
    made = spawner ? spawner->CreateObject(type) : nullptr;
  } catch (const std::runtime_error& e) {
    engine::Log::Error("LevelBirdsHunt: ", e.what());
    return nullptr;
  }
  // Casting a null pointer gives null, so a failed creation and a wrong type share one way out,
  // and only the wrong type has something to destroy.
  auto* target = dynamic_cast<FlyingObject*>(made);
  if (!target) {
    if (made) engine::Object::Destroy(made->gameObject());
    return nullptr;
  }
  target->Init(this);
  engine::Transform* t = target->transform();
  t->SetParent(parentObject ? parentObject : transform(), true);
  const engine::Vector3 local = t->localPosition();
  t->set_localPosition({local.x, local.y, 0});
  return target;
}

void LevelBirdsHunt::SpawnPowerUp() {
  FlyingObject* target = CreateFlyingObject(LevelObjectType::PowerUp, powerUpParent.get());
  if (!target) return;
  // Gold and time are about equally likely.
  if (auto* powerUp = dynamic_cast<PowerUp*>(target))
    powerUp->set_TypePowerUp(random.value() > 0.5f ? PowerUpType::Gold : PowerUpType::Time);
  flyObjects.emplace_back(target);
}

// Only queues the object, once however often it is reported. UpdateLevel takes it off the list
// after its loop, so an object can ask for its own removal while it is being stepped. Nothing is
// destroyed here.
void LevelBirdsHunt::RemoveFlyObject(FlyingObject* flyObject) {
  if (!flyObject) return;
  for (const engine::Ref<FlyingObject>& queued : removedFlyObjects)
    if (queued.get() == flyObject) return;
  removedFlyObjects.emplace_back(flyObject);
}

// --- each physics step ---

void LevelBirdsHunt::UpdateLevel(float deltaTime) {
  Level::UpdateLevel(deltaTime);
  StepSpawning(deltaTime);
  // Steps through a copy, because an object's update may change flyObjects and make a running loop
  // over it invalid. Each reference is checked again in case an earlier update destroyed its
  // object.
  const std::vector<engine::Ref<FlyingObject>> stepped = flyObjects;
  for (const engine::Ref<FlyingObject>& ref : stepped)
    if (FlyingObject* target = ref.get()) target->UpdateObject(deltaTime);
  std::vector<engine::Ref<FlyingObject>> removed;
  // The queue is emptied before it is worked through, so requests that come later wait for the
  // next step.
  removed.swap(removedFlyObjects);
  for (const engine::Ref<FlyingObject>& ref : removed) {
    const FlyingObject* target = ref.get();
    std::erase_if(flyObjects,
                  [&](const engine::Ref<FlyingObject>& f) { return f.get() == target || !f.get(); });
  }
  // Also catches objects that were destroyed without being queued.
  std::erase_if(flyObjects, [](const engine::Ref<FlyingObject>& f) { return !f.get(); });
  // Comes last, so a time-over raised by the timer finds the objects of this step already handled.
  // In the tutorial the clock stands still.
  if (isTimeCounting && !IsModeTutorialInProgress(GameType::BirdsHunt))
    if (LevelTimer* timer = CachedTimer()) timer->UpdateTimer(deltaTime, *this);
}

// --- time over and the more-time offer ---

void LevelBirdsHunt::TimeIsOver() {
  // A finished match ends once, whatever hits or counts come after.
  if (isLevelFinished) return;
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  if (!isMoreTimeOffered && IsMoreTimeOfferAvailable()) {
    // Set before the popup is shown: a declined offer comes back into TimeIsOver, and that second
    // pass has to go on to the end of the match.
    isMoreTimeOffered = true;
    if (game) game->set_IsGamePaused(true);
    GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
    GUIPopup* popup = popups ? popups->ShowPopup(PopupType::Time, true) : nullptr;
    if (popup) {
      timePopupHidden = popup->OnPopupHide.Add([this](GUIPopup*) { OnTimePopupHidden(); });
      return;
    }
    // No popup can answer: the offer goes by as declined.
    OnTimePopupHidden();
    return;
  }
  // From here EnableDragging and the delayed clock start do nothing, so a turn still under way
  // cannot give control back to the player.
  isLevelFinished = true;
  isTimeCounting = false;
  isDraggingEnabled = false;
  if (LevelAimer* aimer = arrowDragger.get()) aimer->SetDraggingEnabled(false);
  Character* active = activeCharacter.get();
  if (active) active->PlayIdleAnimation();
  ZoomToFighter(false);
  // Held by reference over the delay. If the fighter is gone by then, EndLevel receives null.
  engine::Ref<Character> loser(active);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this, loser] { EndLevel(loser.get()); }),
                                             kEndDelay);
}

void LevelBirdsHunt::Unpause() {
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  if (game) game->set_IsGamePaused(false);
}

void LevelBirdsHunt::OnTimePopupHidden() {
  timePopupHidden.Reset();
  const LevelTimer* timer = CachedTimer();
  // The clock itself tells the answer: time left means more was bought. No time, or no timer at
  // all, counts as declined, and the game is unpaused before the match ends.
  if (!timer || timer->Time() <= 0) {
    Unpause();
    TimeIsOver();
    return;
  }
  // More time was bought: the 3-2-1 count unpauses the game when it ends.
  GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
  // If the count cannot be shown there is nothing to wait for, so play goes on immediately.
  if (!popups || !popups->ShowPopup(PopupType::Timer, false)) {
    Unpause();
    return;
  }
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { Unpause(); }), kUnpauseDelay);
}

// --- turns ---

void LevelBirdsHunt::WeaponShoot(WeaponGeneral* weapon, Character* shooter) {
  Level::WeaponShoot(weapon, shooter);
  // The next turn is timed from the throw and not from the hit, so a weapon may still be in flight
  // when the next one appears.
  TurnFinished(kNextWeaponDelay);
}

void LevelBirdsHunt::EnableDragging() {
  // The turn started by the last throw can reach this point after time is over; dragging must then
  // stay off.
  if (isLevelFinished) return;
  Level::EnableDragging();
}

WeaponType LevelBirdsHunt::CreateWeapon(WeaponType type) {
  const WeaponType made = Level::CreateWeapon(type);
  Character* first = characterFirst.get();
  // Applied at every weapon creation and replaces the setting made in Init, even when no weapon
  // came out.
  if (first) first->SetCollidersEnabled(false, false);
  if (made != WeaponType::None && first) SetHudFirstWeapon(made);
  return made;
}

WeaponType LevelBirdsHunt::CurrentWeaponType() {
  if (IsModeTutorialInProgress(GameType::BirdsHunt)) return tutorialWeaponBirds;
  // One of the owned weapons is drawn at random for each request. An empty list gives None, and
  // the index needs an integer Range that leaves out its upper end.
  const std::vector<WeaponType> list = AvailableWeapons();
  if (list.empty()) return WeaponType::None;
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

engine::Vector3 LevelBirdsHunt::LeftArcherPosition() {
  Location* field = location.get();
  return field ? field->GetCharacterPositionForRange(-kStandRange, kStandRange) : engine::Vector3{0, 0, 0};
}

// --- blasts and damage over time ---

void LevelBirdsHunt::Explode(const ExplosionInfo& info) {
  Level::Explode(info);
  // A hit may take objects off the list or add to it, so the blast goes over a copy.
  const std::vector<engine::Ref<FlyingObject>> targets = flyObjects;
  for (const engine::Ref<FlyingObject>& ref : targets)
    if (FlyingObject* target = ref.get(); target && target->IsAffectedInRadius(info.position, info.radius))
      target->ApplyExlosionForce(info);
}

void LevelBirdsHunt::ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) {
  // Damage types other than fire and electricity stay at None, yet every object in the radius is
  // still told of them.
  FlyingObjectDamageType kind = FlyingObjectDamageType::None;
  if (info.type == PeriodicalDamageType::Fire) kind = FlyingObjectDamageType::Fire;
  if (info.type == PeriodicalDamageType::Electricity) kind = FlyingObjectDamageType::Electricity;
  const std::vector<engine::Ref<FlyingObject>> targets = flyObjects;
  for (const engine::Ref<FlyingObject>& ref : targets)
    if (FlyingObject* target = ref.get(); target && target->IsAffectedInRadius(info.position, info.radius))
      target->DamageApplied(kind, {0, 0});
}

// --- score and the end ---

void LevelBirdsHunt::IncreaseScore(int value) {
  Level::IncreaseScore(value);
  // Without statistics neither the bird count nor the achievements are touched, but the base has
  // already added the score.
  StatisticsManager* stats = Stats();
  if (!stats) return;
  stats->set_BirdsKilled(stats->BirdsKilled() + value);
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  MicroachievementsManager* achievements = game ? game->microachievementsManager() : nullptr;
  if (!achievements) return;
  // The check is repeated on every kill from the threshold on, not just at the exact score.
  if (stats->Score() >= birdsForTrickShot)
    achievements->CheckLevelAchievementReaching(MicroachievementType::TrickShot, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::GreatHunt, stats->BirdsKilled());
}

void LevelBirdsHunt::EndLevel(Character* loseCharacter) {
  // The finished flags are set here as well, because the level can be ended without passing
  // through TimeIsOver.
  if (isEnded) return;
  isEnded = true;
  isLevelFinished = true;
  isTimeCounting = false;
  // The score is read before the base end: stopping the match may reset the match statistics.
  StatisticsManager* stats = Stats();
  const int score = stats ? stats->Score() : 0;
  Level::EndLevel(loseCharacter);
  // Compares the value kept from before the base ending, so a reset in between cannot lose a
  // record.
  if (stats && score > stats->HighScoreBirdsKilled()) stats->set_HighScoreBirdsKilled(score);
}

void LevelBirdsHunt::OnDestroy() {
  // The popup handler keeps a bare pointer to this level and must not outlive it.
  timePopupHidden.Reset();
  Level::OnDestroy();
}
