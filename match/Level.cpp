/*
 * Runs a match from its set-up to its recorded result. Init seeds the random streams and makes the
 * location, the fighters and the aimer; NextTurn then arms the active fighter, and once the weapon
 * is released, the count of open turn actions falling to zero schedules the next turn. UpdateLevel
 * steps fighters, weapons and camera and applies the time limits that keep a turn from hanging.
 * Weapons and emitted objects to be removed are queued and destroyed after their update loops. A
 * death, or a turn without a weapon, leads to EndLevel, which counts the match once and moves on
 * to the result screen.
 */
#include "match/Level.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio/AudioManager.h"
#include "audio/SoundObject.h"
#include "audio/SoundsManager.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "combat/weapon/EmittedObject.h"
#include "combat/aim/LevelAimer.h"
#include "combat/weapon/LevelEmittedObject.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "fatalities/FatalityManager.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "match/CameraController.h"
#include "match/DistanceMark.h"
#include "match/GameManager.h"
#include "match/Location.h"
#include "match/LocationsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/ProposalManager.h"
#include "profile/MicroachievementType.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "screens/GameScreen.h"

namespace {
// The pause, in seconds, between the last open action of a turn closing and the next turn.
constexpr float kTurnEndDelay = 0.5f;
constexpr float kFirstTurnDelay = 2;
// Widens the match bounds past the range in which the camera follows a weapon, so a weapon loses
// the camera before it leaves the bounds.
constexpr float kBoundsMargin = 600;
constexpr float kWinnerDelay = 1.5f;
constexpr float kEndLevelDelay = 5;
constexpr float kTurnCameraMove = 1;
constexpr float kStartScaleDuration = 2;
constexpr float kWinnerScaleDuration = 2;
constexpr float kLandscapeOffsetY = -150;
constexpr float kScareDistance = 500;
constexpr float kYoursScareTime = 5;
constexpr float kScareProbability = 50;
constexpr float kAngerProbability = 30;
constexpr float kUnfollowBlend = 3;
constexpr float kUnfollowScaleDuration = 1;
// Camera moves shorter than this many seconds are made as a jump, without a tween.
constexpr float kImmediateMove = 0.05f;
constexpr float kCheerFadeDelay = 1;
constexpr float kCheerFade = 2;
// The defeated-characters set keeps one bit per available character below the sign bit and its
// neighbour, which stay clear so the set never reads as the "reached" mark by accident.
constexpr int kDefeatedSetBits = 61;
// The player must win with less health than this: 19 percent counts, 20 does not.
constexpr float kTryHardHealthPercents = 20;

engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

bool IsDuelType(GameType type) { return type == GameType::VSComputer || type == GameType::Tournament; }
}  // namespace

// --- properties ---

Character* Level::InactiveArcher() const {
  // With any other fighter active, or none, this gives the first one. In a match without a second
  // fighter it gives null while the first is active, so the callers test the result.
  return activeCharacter.get() == characterFirst.get() ? characterSecond.get() : characterFirst.get();
}

Character* Level::AnotherCharacter(const Character* character) const {
  return character == characterFirst.get() ? characterSecond.get() : characterFirst.get();
}

// This is already true in the finish-him phase, before the match has ended; UpdateLevel tells the
// two apart by also testing isLevelFinished.
bool Level::IsMainBattleFinished() const {
  const Character* first = characterFirst.get();
  const Character* second = characterSecond.get();
  return (first && first->IsFinishHim()) || (second && second->IsFinishHim()) || isLevelFinished;
}

// --- what the actors ask beyond the fighters ---

bool Level::OfferSecondLife() {
  // The popup is tried last, after the offer is known to be available, and the game pauses only
  // once the popup has been shown. On false nothing has been paused and the caller carries on with
  // the death.
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  if (!offers || !offers->IsAvalaibleMoreLife() || !ShowRevivePopup()) return false;
  if (GameManager* game = GameManager::InstanceIfExist()) game->set_IsGamePaused(true);
  return true;
}

// Every manager is optional here: where one is missing, its fields keep the defaults of
// ComputerAimContext. The tournament's difficulty and hitting offsets are filled in only in
// tournament mode, even if a tournament manager exists.
ComputerAimContext Level::CurrentAimContext() const {
  ComputerAimContext context;
  context.isVSCompTutorialFinished = TutorialManager::IsVSCompTutorialFinished();
  if (const TutorialManager* tutorials = TutorialManager::InstanceIfExist())
    context.winsToDisableEasyMatches = tutorials->WinsToDisableEasyMatches();
  if (GameManager* game = GameManager::InstanceIfExist()) {
    if (const StatisticsManager* stats = game->statisticsManager()) {
      context.winsCount = stats->WinsCount();
      context.matchesCount = stats->MathesCount();
      context.fruitsSmashed = stats->FruitsSmashed();
    }
    if (game->CurrentGameType() == GameType::Tournament)
      if (const TournamentManager* tournament = TournamentManager::InstanceIfExist()) {
        context.tournamentDifficulty =
            static_cast<int>(tournament->CurrentTournament().settings.difficultType);
        context.hittingOffset = tournament->HittingOffset();
        context.hittingOffsetProbability = tournament->HittingOffsetProbability();
      }
  }
  if (const ProposalManager* offers = ProposalManager::InstanceIfExist()) {
    context.minProbabilityAfterMoreLife = offers->MinProbabilityAfterMoreLife();
    context.maxProbabilityAfterMoreLife = offers->MaxProbabilityAfterMoreLife();
  }
  return context;
}

bool Level::IsGameRunning() const {
  // The singleton stands in while Init has not yet given this match its manager.
  const GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  return game && game->IsGameRunning();
}

const ArenaFloor* Level::Floor() const { return location.get(); }

ArenaCamera* Level::Camera() const {
  if (CameraController* camera = cameraController.get()) return camera;
  const GameManager* game = GameManager::InstanceIfExist();
  return game ? game->cameraController.get() : nullptr;
}

DraggerGizmos* Level::AimerGizmos() const {
  const GameScreen* hud = GameScreen::Find();
  return hud ? hud->draggerGizmos.get() : nullptr;
}

bool Level::IsTouchOnGameField(const TouchInfo& touch) const {
  const GameScreen* hud = GameScreen::Find();
  return hud && hud->IsTouchOnGameField(touch);
}

const StatisticsManager* Level::Statistics() const { return Stats(); }

// --- the HUD and the in-match offers, for bird hunt and apple shoot ---

void Level::SetHudFirstWeapon(WeaponType type) {
  // The HUD found by Init is preferred; while that reference is empty the screen is looked up
  // again, and without one the call does nothing.
  if (GameScreen* hud = gamescreen.get() ? gamescreen.get() : GameScreen::Find()) hud->SetFirstWeapon(type);
}

void Level::ShowHudWeapons(bool immediately) {
  if (GameScreen* hud = gamescreen.get() ? gamescreen.get() : GameScreen::Find())
    hud->ShowWeapons(immediately);
}

void Level::UpdateHudAppleMisses(int missCount) {
  if (GameScreen* hud = gamescreen.get() ? gamescreen.get() : GameScreen::Find())
    hud->UpdateAppleMisses(missCount);
}

bool Level::IsMoreTimeOfferAvailable() {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  return offers && offers->IsAvalaibleMoreTime();
}

bool Level::IsMoreAmmoOfferAvailable() {
  const ProposalManager* offers = ProposalManager::InstanceIfExist();
  return offers && offers->IsAvalaibleMoreAmmo();
}

StatisticsManager* Level::Stats() const {
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}

bool Level::IsModeTutorialInProgress(GameType mode) {
  const TutorialManager* tutorials = TutorialManager::InstanceIfExist();
  if (!tutorials) return false;
  if (mode == GameType::BirdsHunt) return tutorials->IsBirdsGameTutorialInProgress();
  if (mode == GameType::AppleShoot) return tutorials->IsAppleGameTutorialInProgress();
  return false;
}

// Keeps the given order and drops what the shop does not list as available. Without a shop the
// list comes back whole, while with one it can come back empty.
std::vector<WeaponType> Level::OwnedWeapons(const std::vector<WeaponType>& weapons) {
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop) return weapons;
  const std::vector<WeaponType> owned = shop->AvailableWeapons();
  std::vector<WeaponType> list;
  for (WeaponType type : weapons)
    if (std::find(owned.begin(), owned.end(), type) != owned.end()) list.push_back(type);
  return list;
}

// A match is complete with one fighter when the second is not enabled; otherwise both must exist.
bool Level::IsSetUp() const {
  return characterFirst.get() && (!isSecondArcherEnabled || characterSecond.get());
}

// In landscape the framing point is moved down by 150 units on top of the configured offset.
engine::Vector2 Level::CharacterOffset() const {
  engine::Vector2 offset = cameraSettings.characterOffset;
  if (const GUIOrientationManger* gui = GUIOrientationManger::InstanceIfExist();
      gui && gui->CurrentRotationType() == GUILayouterRotationType::Landscape)
    offset.y += kLandscapeOffsetY;
  return offset;
}

// The body's transform is preferred to the fighter's own, which is used when there is no body.
engine::Vector2 Level::DefaultCameraPositionForCharacter(const CharacterBase& character) const {
  const engine::Transform* body = character.BodyTransform();
  return XY(body ? body->position() : character.transform()->position()) + CharacterOffset();
}

// A tweened move calls UpdateCameraFinished at its end, which is part of starting a turn. An
// immediate one does not: Init jumps to a fighter with duration 0 and leaves the start of the turn
// to NextTurn.
void Level::NavigateToCharacter(const CharacterBase& character, float duration,
                                const engine::AnimationCurve* curve) {
  CameraController* camera = cameraController.get();
  if (!camera) return;
  const engine::Vector2 target = DefaultCameraPositionForCharacter(character);
  if (duration < kImmediateMove) {
    // A tween still running would pull the camera away from the position set next.
    camera->StopTweenMove();
    camera->set_Position(target);
    return;
  }
  // The tween ends on a later frame, so its callback checks through a reference whether the level
  // still exists.
  engine::Ref<Level> self(this);
  camera->TweenMoveToPosition(
      target, duration,
      [self] {
        if (Level* level = self.get()) level->UpdateCameraFinished();
      },
      curve);
}

// A sound that is not playing is started first and the list fetched again, so that the new
// instance also gets the volume. A volume of 0 therefore still starts the sound, silently.
void Level::SetVolumeForSound(const std::string& soundName, float volume) {
  std::vector<SoundObject*> playing = SoundsManager::GetPlayingAudioObjects(soundName, false);
  if (playing.empty()) {
    AudioManager::PlayAudioWithKey(soundName);
    playing = SoundsManager::GetPlayingAudioObjects(soundName, false);
  }
  for (SoundObject* sound : playing)
    if (sound) sound->set_Volume(volume);
}

// The range runs from the leftmost to the rightmost fighter, widened on both sides. Fighters at
// -2000 and 1000 with a deactivation distance of 500 give -2500 to 1500. A lone fighter is used
// for both ends, and with none the default range is returned.
Level::WeaponUnfollowBounds Level::WeaponTargetUnfollowBounds() const {
  const Character* first = characterFirst.get();
  const Character* second = characterSecond.get();
  if (!first && !second) return {};
  const float a = (first ? first : second)->transform()->position().x;
  const float b = (second ? second : first)->transform()->position().x;
  return {std::min(a, b) - weaponDeactivationDistance, std::max(a, b) + weaponDeactivationDistance};
}

// Adds 600 units to each side of the camera's follow range: -2500 to 1500 becomes -3100 to 2100.
// The height limits come from the level's own settings.
engine::Rect Level::Bounds() const {
  const WeaponUnfollowBounds range = WeaponTargetUnfollowBounds();
  return engine::Rect::MinMaxRect(range.min - kBoundsMargin, weaponLimitLow, range.max + kBoundsMargin,
                                  weaponLimitHigh);
}

// Call this before Init, which derives the seeds of the location, the camera shake and the spawner
// from matchSeed. The exclusive-or gives the shared stream a different start from this level's
// own, so the two do not draw the same numbers.
void Level::Seed(std::uint32_t seed) {
  matchSeed = seed;
  random.Seed(seed);
  // The fighters' and weapons' own draws come from the shared stream: it starts from the match's
  // seed too, so a match is a function of its seed and its inputs.
  engine::Random::Shared().Seed(seed ^ 0xC0DEu);
}

// --- set-up ---

int Level::MatchesForFloorSettings() const {
  const GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  // The const is cast away because statisticsManager() may create the component on its first call.
  StatisticsManager* stats = game ? const_cast<GameManager*>(game)->statisticsManager() : nullptr;
  return stats ? stats->WinsCount() + stats->MatchesCountVSHuman() : 0;
}

// Chooses the entry with the highest threshold not above the count: with thresholds 0, 5 and 20, a
// count of 7 takes the entry of 5. Of equal thresholds the first stays. When none fits, the empty
// result makes Init hand the location a null setting.
std::optional<FloorSettings> Level::CurrentFloorSettings(int duelsCount) const {
  std::optional<FloorSettings> best;
  for (const FloorSettings& entry : LevelFloorSettings())
    if (entry.winsCount <= duelsCount && (!best || entry.winsCount > best->winsCount)) best = entry;
  if (!best) engine::Log::Error("FloorSettings array in Level is empty or wrong!");
  return best;
}

// The order matters: the location comes before the fighters, who take their positions from it, and
// the first fighter before the second, whose place is measured from the first. The seeds are
// handed out before any of these is made. Each argument may be null, and its part of the set-up is
// then skipped.
void Level::Init(GameManager* game, ObjectsSpawner* spawner, CameraController* camera,
                 LocationsManager* locations) {
  if (gameType == GameType::AppleShoot) {
    Scheduler::Instance()->CallMethodWithDelay(
        this, SchedulerMethod([] {
          if (GUIOrientationManger* gui = GUIOrientationManger::InstanceIfExist()) gui->RotateToLandscape();
        }),
        0);
  }
  gameManager = game;
  objectsSpawner = spawner;
  cameraController = camera;
  if (camera) camera->set_LevelSettings(cameraSettings);
  multiplier = 1;

  // Every stream of the match starts from the match's seed.
  engine::RandomGenerator seeds(matchSeed);
  // The seeds are drawn in a fixed order and only for the pieces present, so a missing piece, or a
  // new draw put in between, changes the seeds of those after it for the same match seed.
  if (locations) locations->Seed(seeds.NextUInt());
  if (camera) camera->SeedShake(seeds.NextUInt());
  if (spawner) spawner->Seed(seeds.NextUInt());
  const std::uint32_t locationSeed = seeds.NextUInt();

  StatisticsManager* stats = game ? game->statisticsManager() : nullptr;
  MicroachievementsManager* achievements = game ? game->microachievementsManager() : nullptr;
  if (stats) stats->set_Score(0);
  if (achievements) achievements->ResetReachedLevelAchievements();

  if (arrowDraggerTemplate) {
    if (engine::GameObject* aimer = engine::Instantiate(arrowDraggerTemplate, transform())) {
      arrowDragger = aimer->GetComponent<LevelAimer>();
      if (LevelAimer* dragger = arrowDragger.get()) dragger->Init(this, camera);
    }
  }
  // A moving camera starts at twice its normal size, so that the scale changes further down have
  // something to ease in from.
  if (camera)
    camera->SetScaleImmediately(cameraSettings.isMoving ? cameraSettings.size * 2 : cameraSettings.size);

  if (locations) location = locations->GetLocation(transform(), OnlineLocationType());
  if (Location* field = location.get()) {
    field->Seed(locationSeed);
    // Received heights are put in place before the field's Init, like its seed, so that they are
    // there when the field is set up.
    if (const std::vector<engine::Vector2>* heights = OnlineFloorHeights())
      field->receivedFloorHeights = *heights;
    const std::optional<FloorSettings> settings = CurrentFloorSettings(MatchesForFloorSettings());
    field->Init(settings ? &*settings : nullptr);
  }

  gamescreen = GameScreen::Find();
  if (spawner) characterFirst = CreateCharacter(false, spawner->FirstSelectedCharacter);
  // On the secondary online player's device the local player's character is the second selected
  // one, so that is the one remembered.
  if (stats && spawner)
    stats->set_LastCharacterID(IsMultiplayerSecondaryPlayer ? spawner->SecondSelectedCharacterID()
                                                            : spawner->FirstSelectedCharacterID());
  // The first fighter is active from the start; the opening NextTurn(false) keeps it so.
  activeCharacter = characterFirst;
  if (Character* first = characterFirst.get()) first->UpdateHealthBar();

  if (isSecondArcherEnabled) {
    if (spawner) characterSecond = CreateCharacter(true, spawner->SecondSelectedCharacter);
    if (GameScreen* hud = gamescreen.get()) distanceMark = hud->GetComponentInChildren<DistanceMark>(true);
    if (Character* second = characterSecond.get()) {
      second->UpdateHealthBar();
      // The camera opens on the opponent, and two seconds later the first turn moves it to the
      // active fighter.
      NavigateToCharacter(*second, 0);
      Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { NextTurn(false); }),
                                                 kFirstTurnDelay);
    } else {
      engine::Log::Error("Level: the second fighter's template gives no throwing fighter");
    }
    if (camera && cameraSettings.isMoving)
      camera->SetScaleWithDuration(cameraSettings.size, kStartScaleDuration);
  } else if (camera && cameraSettings.isMoving) {
    camera->SetScaleWithDuration(cameraSettings.size, kStartScaleDuration);
  } else if (const Character* first = characterFirst.get()) {
    // Without a second fighter, a camera that does not move is placed on the first one here, once.
    NavigateToCharacter(*first, 0);
  }
  if (!characterFirst.get())
    engine::Log::Error("Level: the first fighter's template gives no throwing fighter");

  // Both themes are set playing, the result screen's at volume 0.
  SetVolumeForSound("theme_main", 1);
  SetVolumeForSound("theme_result_screen", 0);
  // Notes whether the coins sufficed before the match; RecordMatchResult asks again at the end and
  // needs both answers.
  if (ShopManager* shop = ShopManager::InstanceIfExist())
    isCoinsEnoughForPurchase = shop->IsCoinsEnoughForPurchase(0);
}

// --- fighters ---

CharacterBase* Level::CreateBaseCharacter(bool flipped, int index, float forcedHealth) {
  ObjectsSpawner* spawner = objectsSpawner.get();
  if (!spawner) return nullptr;
  const engine::Vector3 position = flipped ? RightArcherPosition() : LeftArcherPosition();
  CharacterBase* fighter = spawner->CreateCharacter(index);
  if (!fighter) return nullptr;
  engine::Transform* t = fighter->transform();
  t->set_position(position);
  // The world position is kept through the change of parent; only the local z is then set to 0,
  // which puts the fighter in its parent's plane.
  t->SetParent(charactersTransfrom.get() ? charactersTransfrom.get() : transform(), true);
  const engine::Vector3 local = t->localPosition();
  t->set_localPosition({local.x, local.y, 0});
  fighter->set_IsFlipped(flipped);
  fighter->drivenIntoWeaponsCacheSize = drivenIntoWeaponsCacheSize;
  // Init comes after the place, the parent and the flip are set, so it finds the fighter where it
  // will stand.
  fighter->Init(this, forcedHealth);
  fighter->PlayIdleAnimation();
  return fighter;
}

// A match needs a fighter that can throw. One made from a template without a Character is
// destroyed again, so it does not stay in the scene, and null is returned; Init logs that case.
Character* Level::CreateCharacter(bool flipped, int index) {
  CharacterBase* fighter = CreateBaseCharacter(flipped, index, -1);
  auto* thrower = dynamic_cast<Character*>(fighter);
  if (fighter && !thrower) engine::Object::Destroy(fighter->gameObject());
  return thrower;
}

// Without a location the middle of the range, -2000, is used at height 0.
engine::Vector3 Level::LeftArcherPosition() {
  Location* field = location.get();
  return field ? field->GetCharacterPositionForRange(-2500, -1500) : engine::Vector3{-2000, 0, 0};
}

// The distance is counted from the first fighter, who must already be placed. With the first at
// -2000 and spot distances of 3000 and 4000, the second lands between 1000 and 2000. Without a
// first fighter its fallback position, -2000, is the base.
engine::Vector3 Level::RightArcherPosition() {
  const Character* first = characterFirst.get();
  const float x = first ? first->transform()->position().x : -2000;
  Location* field = location.get();
  return field ? field->GetCharacterPositionForRange(x + minEnemySpotDistance, x + maxEnemySpotDistance)
               : engine::Vector3{x + minEnemySpotDistance, 0, 0};
}

engine::Vector2 Level::CharacterPosition() const {
  const Character* active = activeCharacter.get();
  return active ? XY(active->transform()->position()) : engine::Vector2{0, 0};
}

// --- open turn actions ---

void Level::TurnActionsChangeCount(int exchangeCount) {
  // The count is kept here only while isForceTurnsChangeDisabled is set; otherwise opening and
  // closing actions has no effect on the turn. A change of 0 is dropped, as it would otherwise
  // look like a return to zero.
  if (!isForceTurnsChangeDisabled || exchangeCount == 0) return;
  turnActiveActions += exchangeCount;
  if (turnActiveActions < 0) {
    // A close without its open: the count must not sink below zero, or no return to zero follows.
    engine::Log::Warning("Level: more turn actions closed than opened");
    turnActiveActions = 0;
  }
  // Before the release a return to zero means nothing, since actions may open and close while the
  // player is still aiming.
  if (turnActiveActions == 0 && isWeaponReleased) TurnFinished(kTurnEndDelay);
}

// Setting the count to 0 abandons the actions still open, so the generation goes up as well. Say
// two actions opened in generation 3 and a timeout sets 0: the generation becomes 4, and their
// late closes, still carrying 3, are ignored instead of closing actions of the next turn.
void Level::set_TurnActiveActions(int value) {
  if (value == turnActiveActions) return;
  turnActiveActions = value;
  if (value == 0) {
    ++turnActionsGeneration;
    if (isWeaponReleased) TurnFinished(kTurnEndDelay);
  }
}

// The returned generation is the caller's token: it must be kept and given back to CloseTurnAction
// once.
int Level::OpenTurnAction() {
  TurnActionsChangeCount(+1);
  return turnActionsGeneration;
}

void Level::CloseTurnAction(int generation) {
  if (generation != turnActionsGeneration) return;
  TurnActionsChangeCount(-1);
}

// Several events can report the end of one turn; while a next turn is scheduled the later reports
// are dropped, as they are after the match has ended. A fighter that killed itself gets its own
// delay in place of the one passed in.
void Level::TurnFinished(float delay) {
  if (isLevelFinished || isNextTurnScheduled) return;
  const Character* active = activeCharacter.get();
  if (active && active->IsSuicide()) delay = kSuicideTurnDelay;
  isNextTurnScheduled = true;
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] {
                                               // Cleared before NextTurn runs, so that the new turn
                                               // can schedule its own end.
                                               isNextTurnScheduled = false;
                                               // isTurnable is read when the delay is over, not
                                               // when the turn ended.
                                               NextTurn(isTurnable);
                                             }),
                                             delay);
}

// --- the physics step ---

void Level::UpdateLevel(float deltaTime) {
  if (IsActiveForcedSwitchPlayerTimer() && gamescreen.get()) {
    // The finish-him clock applies between a fighter entering that state and the end of the match;
    // at other times the normal turn clock does.
    const bool finishHim = IsMainBattleFinished() && !isLevelFinished;
    UpdateLevelWithForcedSwitchPlayer(deltaTime,
                                      finishHim ? cachedTurnTimerFinishHimDuration : cachedTurnTimerDuration);
  }
  if (Character* first = characterFirst.get()) first->UpdateCharacter(deltaTime);
  if (Character* second = characterSecond.get()) second->UpdateCharacter(deltaTime);

  // The distance mark is tied to the turn's weapon: refreshed while there is one, hidden as soon
  // as it is gone.
  if (const WeaponGeneral* weapon = currentWeapon.get()) {
    if (weapon->IsFlying() && !IsMultiplayerSecondaryPlayer) UpdateNearWeaponsEmotes(deltaTime);
    if (distanceMark.get()) RefreshDistanceMark();
  } else if (DistanceMark* mark = distanceMark.get()) {
    mark->set_IsVisible(false);
  }

  // Weapons move before the flight camera is updated, so the camera works with this step's
  // positions, and a weapon removed in this step is no longer its target.
  UpdateWeapons(deltaTime);
  UpdateEmittedObjects(deltaTime);
  if (cameraSettings.isMoving) UpdateFlightCamera();

  if (LevelAimer* aimer = arrowDragger.get()) aimer->UpdateAimer(deltaTime);
  if (Location* field = location.get()) field->LocationUpdate(deltaTime);
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist()) tutorials->UpdateTutorialManager();

  // Comes last, so a turn that ended during this step is already scheduled and does not count as
  // overdue.
  UpdateTurnTimeouts(deltaTime);
}

// Two limits guard a released turn. The first, maxActiveTurnTime, runs from ReleaseWeapon and
// force-closes actions still open. The second, the watchdog, runs while no next turn is scheduled
// and also catches a turn whose count never rose.
void Level::UpdateTurnTimeouts(float deltaTime) {
  if (!isWeaponReleased) {
    turnWatchdogTimer = 0;
    return;
  }
  activeTurnTimeoutTimer += deltaTime;
  // Setting 0 also ends the turn, as the weapon is released. The timer is not reset here, so an
  // action opened later in the same turn is closed again on the next step.
  if (activeTurnTimeoutTimer > maxActiveTurnTime && turnActiveActions != 0) set_TurnActiveActions(0);
  // The count may never have risen after the release (a weapon that never became active), so
  // nothing would return it to zero: the turn still has to end.
  if (isNextTurnScheduled || isLevelFinished || !isForceTurnsChangeDisabled) {
    turnWatchdogTimer = 0;
    return;
  }
  turnWatchdogTimer += deltaTime;
  if (turnWatchdogTimer > kTurnWatchdogTime) {
    engine::Log::Error("Level: the turn did not end ", kTurnWatchdogTime, " s after the release; ending it");
    turnWatchdogTimer = 0;
    if (turnActiveActions != 0) {
      set_TurnActiveActions(0);
    } else {
      // With the count already at 0, set_TurnActiveActions(0) would return without doing anything,
      // so its two effects are carried out here directly.
      ++turnActionsGeneration;
      TurnFinished(kTurnEndDelay);
    }
  }
}

void Level::UpdateWeapons(float deltaTime) {
  // Newest first; a weapon may queue its own removal (or another's) while it is updated.
  for (size_t i = weapons.size(); i-- > 0;) {
    // The list may have shrunk during the previous update, leaving this index past its end.
    if (i >= weapons.size()) continue;
    if (WeaponGeneral* weapon = weapons[i].get()) {
      weapon->UpdateWeapon(deltaTime);
    } else {
      // Going backwards, erasing shifts only entries that were already visited, so none is
      // skipped.
      weapons.erase(weapons.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  std::vector<engine::Ref<WeaponGeneral>> removed;
  // The queue is emptied into a local list first: a removal asked for while these are handled goes
  // into the fresh queue and waits for the next step.
  removed.swap(removedWeapons);
  for (const engine::Ref<WeaponGeneral>& ref : removed) {
    WeaponGeneral* weapon = ref.get();
    // Takes out the weapon and, in the same pass, references whose weapon no longer exists.
    std::erase_if(weapons,
                  [&](const engine::Ref<WeaponGeneral>& w) { return w.get() == weapon || !w.get(); });
    // The queued weapon may itself have been destroyed meanwhile; the list has still been swept by
    // then.
    if (!weapon) continue;
    // Whatever still refers to the weapon lets go of it before it is destroyed: the fighters it
    // may be stuck in, the turn and the camera.
    for (Character* fighter : {ActiveCharacter(), InactiveArcher()})
      if (fighter) fighter->RemoveDriveIntoWeapon(weapon);
    if (currentWeapon.get() == weapon) currentWeapon.reset();
    if (cameraTargetWeapon.get() == weapon) cameraTargetWeapon.reset();
    engine::Object::Destroy(weapon->gameObject());
  }
}

void Level::UpdateEmittedObjects(float deltaTime) {
  // Steps a copy, because an object may add new ones while it is updated and the growing vector
  // would invalidate the loop's iterators. New objects get their first step next time.
  const std::vector<engine::Ref<LevelEmittedObject>> stepped = emittedObjects;
  for (const engine::Ref<LevelEmittedObject>& ref : stepped)
    if (LevelEmittedObject* object = ref.get()) object->UpdateEmittedObject(deltaTime);

  std::vector<engine::Ref<LevelEmittedObject>> removed;
  removed.swap(removedEmittedObjects);
  for (const engine::Ref<LevelEmittedObject>& ref : removed) {
    LevelEmittedObject* object = ref.get();
    std::erase_if(emittedObjects,
                  [&](const engine::Ref<LevelEmittedObject>& o) { return o.get() == object || !o.get(); });
    if (object) engine::Object::Destroy(object->gameObject());
  }
}

// Each fighter gets one chance of a scare per turn, re-armed by UpdateArcherPosition. The
// opponent's comes the moment the weapon is within 500 units. The shooter, who is near the weapon
// at every throw, has to have had it close for more than 5 seconds.
void Level::UpdateNearWeaponsEmotes(float deltaTime) {
  const WeaponGeneral* weapon = currentWeapon.get();
  if (!weapon) return;
  const engine::Vector2 at = XY(weapon->transform()->position());
  if (Character* other = InactiveArcher();
      !isOthersNearWeaponsChecked && other &&
      (at - XY(other->transform()->position())).magnitude() < kScareDistance) {
    // The chance is used up here whether or not the probability lets the animation play.
    isOthersNearWeaponsChecked = true;
    other->SetAnimationWithType(CharacterAnimationType::EmoteScare, kScareProbability);
  }
  if (Character* shooter = activeCharacter.get();
      !isYoursNearWeaponsChecked && shooter &&
      (at - XY(shooter->transform()->position())).magnitude() < kScareDistance) {
    isYoursNearWeaponsCheckingTime += deltaTime;
    if (isYoursNearWeaponsCheckingTime > kYoursScareTime) {
      isYoursNearWeaponsChecked = true;
      shooter->SetAnimationWithType(CharacterAnimationType::EmoteScare, kScareProbability);
    }
  }
}

void Level::UpdateFlightCamera() {
  const Character* other = InactiveArcher();
  if (other) {
    const FatalityManager* fatalities = other->fatalityManager.get();
    // The opponent has been hit: its body has come loose, a fatality is running or damage over
    // time is playing. The camera goes to it with no speed carried over. This repeats on every
    // step the state lasts; UnfollowWeaponWithVelocity ignores the repeats.
    if (other->RootRigidBody() || (fatalities && fatalities->HasActiveFatality()) ||
        other->IsPeriodicalDamageAnimationActive()) {
      UnfollowWeaponWithVelocity({0, 0}, kUnfollowBlend);
      return;
    }
  }
  const WeaponGeneral* weapon = cameraTargetWeapon.get();
  if (!weapon || !weapon->IsActive()) return;
  const engine::Vector3 velocity = weapon->Velocity();
  if (CameraController* camera = cameraController.get())
    camera->UpdateScaleWithWeaponSpeed(velocity.magnitude());
  const WeaponUnfollowBounds range = WeaponTargetUnfollowBounds();
  const float x = weapon->transform()->position().x;
  // Past the range the camera leaves the weapon and keeps its speed for the blend. That also
  // clears the target weapon, so the check above ends this method on later steps.
  if (x < range.min || x > range.max) UnfollowWeaponWithVelocity({velocity.x, velocity.y}, kUnfollowBlend);
}

void Level::UpdateLevelWithForcedSwitchPlayer(float deltaTime, float clockLength) {
  turnTimer += deltaTime;
  // A clock length of 0 or less means no limit; the timer itself still runs.
  if (clockLength <= 0) return;
  // The secondary online player's device does not force the switch, even when its own timer has
  // run out.
  if (turnTimer <= clockLength || IsMultiplayerSecondaryPlayer) return;
  // The open drag is cancelled and the shooter's preparation ended before the switch, while
  // activeCharacter is still the one whose time ran out.
  if (LevelAimer* aimer = arrowDragger.get()) aimer->CancelTouch();
  if (Character* active = activeCharacter.get()) active->TimeOutWithPrepareShooting();
  SwitchActiveArcher();
  UpdateArcherPosition();
  UpdateCameraPosition();
  CreateObjectsForTurn();
  turnTimer = 0;
  isActiveForcedSwitchPlayerTimer = false;
}

// --- the turn ---

void Level::CheckBullseye() {
  const Character* first = characterFirst.get();
  // Bullseye is for the very first shot, so it is judged once the first fighter has thrown exactly
  // once. In a duel the opponent must have lost health while the first fighter is still the active
  // one; in the two hunting modes any score will do.
  if (!first || first->ShotsCount() != 1) return;
  const GameManager* game = gameManager.get();
  auto* manager = const_cast<GameManager*>(game);
  bool reached = false;
  if (IsDuelType(gameType)) {
    const Character* second = characterSecond.get();
    reached = second && second->HealthPercents() != 100 && activeCharacter.get() == first;
  } else if (gameType == GameType::BirdsHunt || gameType == GameType::AppleShoot) {
    const StatisticsManager* stats = manager ? manager->statisticsManager() : nullptr;
    reached = stats && stats->Score() > 0;
  }
  if (!reached || !manager) return;
  if (MicroachievementsManager* achievements = manager->microachievementsManager())
    achievements->CheckLevelAchievementReaching(MicroachievementType::Bullseye, 0);
}

// Starts a turn in a fixed order: judge the last shot, end the old turn, choose the fighter, then
// place it, arm it and move the camera. With switchArcher false, or while the tutorial forbids
// switching, the same fighter throws again.
void Level::NextTurn(bool switchArcher) {
  turnTimer = 0;
  wasWeaponCreated = false;
  // The player drags again only once its fighter has drawn the next turn's weapon: a fighter in the
  // finish-him state never draws, and its turn must throw nothing.
  isDraggingEnabled = false;
  // Must come before the switch, because the check asks whether the first fighter is still active.
  CheckBullseye();
  // The turn passes: whoever becomes active next begins its turn anew.
  if (Character* active = activeCharacter.get()) active->set_IsActive(false);
  if (switchArcher && IsSwitchCharacterEnable()) {
    SwitchActiveArcher();
  } else if (Character* active = activeCharacter.get()) {
    // The same fighter throws again and gets the collider state that SwitchActiveArcher gives a
    // shooter.
    active->SetCollidersEnabled(false, false);
  }
  UpdateArcherPosition();
  UpdateCameraPosition();
  CreateObjectsForTurn();
}

// The new shooter and its target get opposite collider states. Without a second fighter the first
// stays active. The event is raised in either case, with 1 or 2 for the player whose turn it is.
void Level::SwitchActiveArcher() {
  Character* first = characterFirst.get();
  Character* second = characterSecond.get();
  int player = 1;
  if (activeCharacter.get() == first && first) {
    if (second) {
      activeCharacter = second;
      second->SetCollidersEnabled(false, false);
      first->SetCollidersEnabled(true, false);
      player = 2;
    }
  } else if (first) {
    activeCharacter = first;
    first->SetCollidersEnabled(false, false);
    if (second) second->SetCollidersEnabled(true, false);
  }
  OnPlayerChanged.Invoke(player);
}

// Re-arms the scare checks for the new turn, then gives the fighter its own position back with z
// at 0.
void Level::UpdateArcherPosition() {
  isYoursNearWeaponsChecked = false;
  isOthersNearWeaponsChecked = false;
  if (Character* active = activeCharacter.get()) {
    const engine::Vector2 p = CharacterPosition();
    active->UpdatePosition({p.x, p.y, 0});
  }
}

void Level::UpdateCameraPosition() {
  Character* active = activeCharacter.get();
  // A fighter with health left is armed at once, before the camera arrives. One without any gets
  // no weapon here; UpdateCameraFinished decides what becomes of it.
  if (active && active->Health() > 0 && !isLevelFinished) {
    // Set before the weapon is made, so that UpdateCameraFinished does not make a second one for
    // this turn.
    wasWeaponCreated = true;
    CreateWeapon(WeaponType::None);
    active->set_IsActive(true);
  }
  CameraController* camera = cameraController.get();
  if (camera && cameraSettings.isMoving && active) {
    NavigateToCharacter(*active, kTurnCameraMove);
    camera->SetScaleWithDuration(cameraSettings.size, kTurnCameraMove);
  } else {
    // With no camera movement there is no tween whose end would call this, so it is called
    // directly.
    UpdateCameraFinished();
  }
}

// Second half of a turn's start, reached when the camera has arrived or at once when it does not
// move. It does nothing after the end of the match, since the move to the winner ends here too.
void Level::UpdateCameraFinished() {
  if (isLevelFinished) return;
  Character* active = activeCharacter.get();
  if (!active) return;
  // A fighter in the finish-him state whose turn has come dies here instead of throwing.
  if (active->IsFinishHim()) {
    active->KillCharacter();
    return;
  }
  // Arms a fighter that UpdateCameraPosition passed over, so that no turn reaches this point
  // without an attempt at a weapon.
  if (!wasWeaponCreated) {
    CreateWeapon(WeaponType::None);
    wasWeaponCreated = true;
    active->set_IsActive(true);
  }
  isActiveForcedSwitchPlayerTimer = true;
}

// Dragging is open on the first fighter's turn and stays closed on the second's. The tutorial call
// below is made for both, since WeaponShownInHand does its own filtering.
void Level::EnableDragging() {
  isDraggingEnabled = ActiveCharacter() == CharacterFirst();
  if (LevelAimer* aimer = arrowDragger.get(); aimer && isDraggingEnabled) aimer->SetDraggingEnabled(true);
  // The weapon is in the hand of a player about to aim: its kind's tutorial the first time.
  if (WeaponGeneral* weapon = currentWeapon.get()) WeaponShownInHand(*weapon);
}

// Does nothing here; it is called as the last step of a turn's start, after the weapon and the
// camera.
void Level::CreateObjectsForTurn() {}

void Level::SetWeapon(WeaponType /*type*/, int /*activeButtonNumber*/) {}

void Level::WeaponWasActivatedByTap(WeaponGeneral* weapon) {
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist(); tutorials && weapon)
    tutorials->WeaponWasActivated(*weapon);
}

// --- the tutorial ---

bool Level::IsSwitchCharacterEnable() {
  // Without a tutorial manager the fighters may switch freely.
  TutorialManager* tutorials = TutorialManager::InstanceIfExist();
  return !tutorials || tutorials->IsSwitchCharacterEnable();
}

void Level::OpponentHitInDuel() {
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist()) tutorials->OpponentHitInDuel(gameType);
}

void Level::WeaponShownInHand(WeaponGeneral& weapon) {
  // Not for the computer's hand nor for the online opponent's.
  const Character* shooter = activeCharacter.get();
  if (!shooter || shooter->IsAI() || IsMultiplayerSecondaryPlayer) return;
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist())
    tutorials->ShowFirstTutorialAnimation(weapon.GetTutorialType());
}

void Level::WeaponStoppedActing(WeaponGeneral& weapon) {
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist()) tutorials->WeaponWasDisabled(weapon);
}

// Uses the manager given to Init and no other; without it, or without statistics, the points are
// dropped.
void Level::IncreaseScore(int value) {
  GameManager* game = gameManager.get();
  if (StatisticsManager* stats = game ? game->statisticsManager() : nullptr)
    stats->set_Score(stats->Score() + value);
}

// --- the weapon of the turn ---

WeaponType Level::CurrentWeaponType() {
  const Character* active = activeCharacter.get();
  WeaponType drawn = WeaponType::None;
  if (active && !active->AvailableWeapons().empty()) {
    const std::vector<WeaponType>& list = active->AvailableWeapons();
    // The draw is made even if the tutorial then overrides it, so the random stream moves on by
    // the same amount with and without a taught weapon.
    drawn = list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
  }
  // The taught weapon wins even over a fighter with nothing available.
  if (const TutorialManager* tutorials = TutorialManager::InstanceIfExist())
    if (const WeaponType taught = tutorials->TutorialWeaponFor(gameType); taught != WeaponType::None) return taught;
  return drawn;
}

// None asks for a draw from the active fighter's weapons. The result is the type really handed
// out, or None when the turn has no weapon; in that case the match may already have been ended by
// this call.
WeaponType Level::CreateWeapon(WeaponType type) {
  // Weapons come from the spawner; a match put together without one (a test bench) makes none.
  ObjectsSpawner* spawner = objectsSpawner.get();
  if (!spawner) return WeaponType::None;
  if (type == WeaponType::None) type = CurrentWeaponType();
  if (type == WeaponType::None) {
    // The fighter whose turn it is has nothing to throw and is passed on as the loser.
    EndLevel(activeCharacter.get());
    return WeaponType::None;
  }
  WeaponGeneral* weapon = nullptr;
  try {
    weapon = spawner->WeaponByType(type);
  } catch (const std::runtime_error& e) {
    // A weapon the data has no template for: the turn has no weapon, as when none is left.
    engine::Log::Error("Level: ", e.what());
    EndLevel(activeCharacter.get());
    return WeaponType::None;
  }
  isWeaponReleased = false;
  return AdoptTurnWeapon(weapon) ? type : WeaponType::None;
}

WeaponGeneral* Level::CreateWeapon(const engine::TemplateRef& weaponTemplate) {
  // Checked before the template is instantiated, so no weapon is made that nobody could hold.
  if (!activeCharacter.get()) return nullptr;
  return AdoptTurnWeapon(InstantiateHolding<WeaponGeneral>(weaponTemplate, "weapon"));
}

// Takes over a freshly made weapon: into the hand, then Init, then into the match's list as both
// the turn's weapon and the camera's. When there is no fighter to hold it, the weapon is
// destroyed, because nothing else would own it.
WeaponGeneral* Level::AdoptTurnWeapon(WeaponGeneral* weapon) {
  Character* shooter = activeCharacter.get();
  if (!weapon || !shooter) {
    if (weapon) engine::Object::Destroy(weapon->gameObject());
    return nullptr;
  }
  shooter->HoldWeapon(*weapon);
  weapon->Init(this);
  weapons.emplace_back(weapon);
  currentWeapon = weapon;
  cameraTargetWeapon = weapon;
  isWeaponReleased = false;
  // The match keeps at most its cache of weapons: the oldest go first.
  const int excess = static_cast<int>(weapons.size()) - std::max(weaponsCacheSize, 1);
  for (int i = 0; i < excess; ++i)
    if (WeaponGeneral* old = weapons[static_cast<size_t>(i)].get()) old->Remove();
  return weapon;
}

// --- release and flight ---

void Level::ReleaseWeapon() {
  // Starts the limit on open actions. The weapon does not count as released yet: this only begins
  // the animation, and WeaponAlreadyReleased follows.
  activeTurnTimeoutTimer = 0;
  if (Character* active = activeCharacter.get()) active->PlayReleaseAnimation();
}

// From here on the turn can end: the count returning to zero, the timeouts and damage over time
// all wait for isWeaponReleased. A moving camera starts to follow the weapon.
void Level::WeaponAlreadyReleased() {
  isWeaponReleased = true;
  turnWatchdogTimer = 0;
  CameraController* camera = cameraController.get();
  if (WeaponGeneral* weapon = currentWeapon.get(); weapon && camera && cameraSettings.isMoving)
    camera->SetTarget(weapon->transform(), {0, 0}, {0, 0}, 0.5f);
}

void Level::WeaponShoot(WeaponGeneral* weapon, Character* /*shooter*/) {
  if (TutorialManager* tutorials = TutorialManager::InstanceIfExist()) tutorials->WeaponShoot();
  // The turn's own weapon is preferred, and the one passed in serves when there is none.
  WeaponGeneral* flying = currentWeapon.get() ? currentWeapon.get() : weapon;
  if (!flying) return;
  // Moved from the hand to the weapons node with its world pose kept, so it no longer follows the
  // shooter's movements.
  flying->transform()->SetParent(weaponsTransform.get() ? weaponsTransform.get() : transform(), true);
}

void Level::WeaponCollidedWithObject(const engine::GameObject* object) {
  Character* active = activeCharacter.get();
  const Character* inactive = InactiveArcher();
  // The shooter is angry about a throw that struck something other than the opponent, and only
  // while the player can see it. Without an opponent there is no reaction.
  if (!active || !inactive || !IsCharacterOnScreen(*active) || object == inactive->gameObject()) return;
  active->SetAnimationWithType(CharacterAnimationType::EmoteAnger, kAngerProbability);
}

// Turns the camera from the weapon to the opponent. The target weapon is dropped at the end even
// when the camera does not move, which stops the zoom by weapon speed.
void Level::UnfollowWeaponWithVelocity(engine::Vector2 velocity, float duration) {
  CameraController* camera = cameraController.get();
  Character* other = InactiveArcher();
  if (other && camera && cameraSettings.isMoving) {
    engine::Transform* target = other->BodyTransform() ? other->BodyTransform() : other->transform();
    engine::Vector2 offset = CharacterOffset();
    // While the body is not loose the camera follows the fighter's own transform, with the body's
    // height above it added to the offset. With the fighter at y 0 and its body at 120, the offset
    // grows by 120 and the framing is as if the body were followed.
    if (!other->RootRigidBody()) {
      offset.y += target->position().y - other->transform()->position().y;
      target = other->transform();
    }
    // A new target starts a new blend; testing for a change keeps the calls on every step of a hit
    // from restarting it.
    if (camera->Target() != target) {
      camera->SetTarget(target, velocity, offset, duration);
      camera->SetScaleWithDuration(1, kUnfollowScaleDuration);
    }
  }
  cameraTargetWeapon.reset();
}

void Level::SetCameraTargetWeapon(WeaponGeneral* weapon) { cameraTargetWeapon = weapon; }

bool Level::IsCharacterOnScreen(const Character& character) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  // In viewport space the screen spans 0 to 1 on both axes, and a point exactly on the edge counts
  // as outside.
  const engine::Vector3 p = camera->WorldToViewportPoint(character.transform()->position());
  return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
}

// Only body and head hits are counted; other parts leave the statistics as they are.
void Level::IncreaseShotStatisticsForBodyType(BodyPartsHelper::BodyPartsType type) {
  if (type == BodyPartsHelper::BodyPartsType::BodyPartsTypeBody) ++bodyShotsStatistics.bodyShots;
  if (type == BodyPartsHelper::BodyPartsType::BodyPartsTypeHead) ++bodyShotsStatistics.headShots;
}

void Level::RefreshDistanceMark() {
  DistanceMark* mark = distanceMark.get();
  const WeaponGeneral* weapon = currentWeapon.get();
  const CameraController* camera = cameraController.get();
  const Character* active = activeCharacter.get();
  const Character* other = InactiveArcher();
  if (!mark || !weapon || !camera || !active || !other) return;
  const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  // The const is cast away to call GuiScale; without a screen manager the scale is 1.
  const float g = screens ? const_cast<GUIScreenManager*>(screens)->GuiScale() : 1;
  const float w = camera->TargetResolutionX() * g;
  const float h = camera->TargetResolutionY() * g;
  const engine::Vector2 weaponAt = XY(weapon->transform()->position());
  const engine::Vector2 v = camera->Position() - weaponAt;
  const engine::Vector2 p =
      weapon->IsFlying() ? weaponAt : XY(active->transform()->position()) + CharacterOffset() + v;
  // Before the release both sides hold the same offset and v, so d is simply the active fighter's
  // position minus the other's. Fighters at -2000 and 1500 give d.x = -3500 and a mark of 35. In
  // flight the weapon's position takes the shooter's place.
  const engine::Vector2 d = p - (XY(other->transform()->position()) + CharacterOffset() + v);
  mark->set_Distance(static_cast<int>(std::fabs(d.x) / 100));
  engine::Transform* t = mark->transform();
  const float x = mark->IsFlipped() ? w * 0.1f : w * 0.9f;
  // Keeps the mark between a tenth and nine tenths of the height: for h 1000 and d.y -600, 1100
  // becomes 900. The inner max is there because std::clamp needs its upper limit not to be below
  // the lower.
  const float y = std::clamp(h * 0.5f - d.y, h * 0.1f, std::max(h * 0.1f, h * 0.9f));
  t->set_localPosition({x, y, t->localPosition().z});
  mark->set_IsFlipped(d.x > 0);
  // Shown when the opponent is more than half the visible width away at the camera's current
  // scale: at scale 1 and w 1000, beyond 500 units.
  mark->set_IsVisible(std::fabs(d.x) > camera->Scale() * w * 0.5f);
}

void Level::RemoveLevel() {
  // The mark was found inside the HUD and is not part of the level, so it has to be hidden by hand
  // when the match goes.
  if (DistanceMark* mark = distanceMark.get()) mark->gameObject()->SetActive(false);
  if (LevelAimer* aimer = arrowDragger.get()) aimer->CancelTouch();
}

// --- weapons and emitted objects ---

void Level::AddEmittedWeapon(WeaponGeneral* weapon) {
  if (!weapon) return;
  if (engine::Transform* node = weaponsTransform.get()) weapon->transform()->SetParent(node, true);
  weapon->Init(this);
  weapon->set_IsEmittedWeapon(true);
  weapons.emplace_back(weapon);
}

// Only queues the weapon, so it may be called from inside that weapon's own update; UpdateWeapons
// destroys it after its loop. A second request is ignored, which keeps the weapon from being
// handled twice.
void Level::RemoveWeapon(WeaponGeneral* weapon) {
  if (!weapon) return;
  for (const engine::Ref<WeaponGeneral>& queued : removedWeapons)
    if (queued.get() == weapon) return;
  removedWeapons.emplace_back(weapon);
}

void Level::AddEmittedObject(LevelEmittedObject* object) {
  if (!object) return;
  if (engine::Transform* node = weaponsTransform.get()) object->transform()->SetParent(node, true);
  emittedObjects.emplace_back(object);
  const int count = static_cast<int>(emittedObjects.size());
  const int cache = std::max(emittedObjectsCacheSize, 0);
  // Each addition above the cache retires one object. With a cache of 3 the fourth retires index
  // 0; if that one is still in the list when the fifth arrives, index 1 is taken, so an object
  // already on its way out is not chosen again.
  if (count > cache)
    if (LevelEmittedObject* old = emittedObjects[static_cast<size_t>(count - cache - 1)].get())
      old->RemoveObject();
}

// Queued like a weapon: the object stays in the list until UpdateEmittedObjects has finished
// stepping.
void Level::RemoveEmittedObject(LevelEmittedObject* object) {
  if (!object) return;
  for (const engine::Ref<LevelEmittedObject>& queued : removedEmittedObjects)
    if (queued.get() == object) return;
  removedEmittedObjects.emplace_back(object);
}

// The objects themselves stay and go on being updated; colliders on inactive children are switched
// off as well.
void Level::ForceEmittedObjectsCollidersDisable() {
  for (const engine::Ref<LevelEmittedObject>& ref : emittedObjects)
    if (const LevelEmittedObject* object = ref.get())
      for (engine::Collider* collider : object->gameObject()->GetComponentsInChildren<engine::Collider>(true))
        collider->set_enabled(false);
}

// --- blasts and damage over time ---

void Level::Explode(const ExplosionInfo& info) {
  // Both fighters are tested, so a thrower standing within the radius is thrown back by its own
  // blast.
  for (Character* fighter : {InactiveArcher(), ActiveCharacter()}) {
    if (fighter && !fighter->IsInvincible() && fighter->IsAffectedInRadius(info.position, info.radius))
      fighter->ApplyExlosionForce(info);
  }
}

void Level::ApplyPeriodicalDamage(const PeriodicalDamageInfo& info) {
  // Damage over time counts only once the turn's weapon has been released.
  if (!isWeaponReleased) return;
  // Parts on the ragdoll layer are left out when looking for a place to apply the damage.
  const int ragdollLayer = engine::LayerMask::NameToLayer(CharacterBase::kCharacterPartsLayer);
  for (Character* fighter : {InactiveArcher(), ActiveCharacter()}) {
    if (!fighter || fighter->IsInvincible()) continue;
    std::vector<engine::Collider*> parts;
    for (const engine::Ref<engine::Collider>& c : fighter->AffectedObjects(info.position, info.radius))
      if (engine::Collider* collider = c.get(); collider && collider->gameObject()->layer() != ragdollLayer)
        parts.push_back(collider);
    // A fighter with no part in reach is left alone; the draw below also needs at least one entry.
    if (parts.empty()) continue;
    // However many parts are in reach, the fighter is damaged once, at one of them drawn from the
    // match's own stream, so the choice follows from the seed.
    if (CharacterDamageHandler* handler = fighter->DamageHandler())
      handler->ApplyPeriodicalDamage(
          info, parts[static_cast<size_t>(random.Range(0, static_cast<int>(parts.size())))]);
  }
}

// --- the end of the match ---

void Level::OnCharacterDead(Character* character) {
  // The match ends once, whatever reports a death after the first.
  if (isLevelFinished) return;
  // Set before anything else: from now on no further turn is scheduled and UpdateCameraFinished
  // returns at once, so the sequence below is not disturbed.
  isLevelFinished = true;
  // If the computer or the online opponent was active, the turn passes to the other fighter, so
  // the match closes on the local player's side.
  if (const Character* active = activeCharacter.get();
      active && (active->IsAI() || active->IsMultiplayerEnemy))
    SwitchActiveArcher();
  deadCharacter = character;
  // The fighters may be gone when the delayed calls run, so these hold references that are checked
  // then.
  engine::Ref<Character> winner(AnotherCharacter(character));
  engine::Ref<Character> loser(character);
  Scheduler* scheduler = Scheduler::Instance();
  // Both delays count from the death: the winner's celebration starts after 1.5 seconds and
  // EndLevel comes after 5, which leaves 3.5 seconds for the animation and the camera move.
  scheduler->CallMethodWithDelay(this, SchedulerMethod([this, winner] {
                                   Character* w = winner.get();
                                   if (!w) return;
                                   w->PlayHappyAnimation();
                                   NavigateToCharacter(*w, cameraMoveToWinnerDuration,
                                                       &cameraMoveToWinnerCurve);
                                   if (CameraController* camera = cameraController.get())
                                     camera->SetScaleWithDuration(1, kWinnerScaleDuration);
                                 }),
                                 kWinnerDelay);
  scheduler->CallMethodWithDelay(this, SchedulerMethod([this, loser] { EndLevel(loser.get()); }),
                                 kEndLevelDelay);
}

// Counts the bits set in a positive value: 13 is 1101 in binary and gives 3. Zero and negative
// values give 0, as the loop does not start.
int Level::HammingWeight(long long value) {
  int n = 0;
  for (; value > 0; value /= 2) n += static_cast<int>(value % 2);
  return n;
}

// The result is recorded first, because the result screen's path goes on to StopGame and may do so
// within this call.
void Level::EndLevel(Character* loseCharacter) {
  RecordMatchResult(loseCharacter);
  ShowResultScreen(loseCharacter);
}

// Covers the seconds between a death and EndLevel: a match left in that time still counts. If
// EndLevel comes after all, the record is not made again.
void Level::RecordDecidedResult() {
  if (isLevelFinished && deadCharacter.get()) RecordMatchResult(deadCharacter.get());
}

void Level::RecordMatchResult(Character* loseCharacter) {
  // A match counts once, however its end is reached.
  if (isResultRecorded) return;
  isResultRecorded = true;
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  StatisticsManager* stats = game ? game->statisticsManager() : nullptr;
  MicroachievementsManager* achievements = game ? game->microachievementsManager() : nullptr;
  auto report = [&](MicroachievementType type, int value) {
    if (achievements) achievements->CheckLevelAchievementReaching(type, value);
  };
  const Character* first = characterFirst.get();
  // Any loser other than the first fighter counts as a win for the player.
  const bool playerWon = loseCharacter != first;

  if (stats) {
    if (IsDuelType(gameType)) {
      if (playerWon) {
        // The day's first win is rewarded once: storing the date right after the report keeps
        // later wins of that day from qualifying.
        if (stats->DaysSinceLastFirstWin() >= 1) {
          report(MicroachievementType::FirstWin, 0);
          stats->set_LastFirstDailyWin(engine::DateTime::Now());
        }
        stats->set_WinsCount(stats->WinsCount() + 1);
        report(MicroachievementType::Win, 0);
        // Comes after the count was raised, so the achievement sees the total including this win.
        report(MicroachievementType::ImAPro, stats->WinsCount());
        RecordDefeatedOpponent(*stats, achievements);
      } else {
        stats->set_LosesCount(stats->LosesCount() + 1);
      }
    }
    // A match between two people at one device only raises its own counter. An online match has
    // its own counters too. The remaining modes report their achievements.
    if (gameType == GameType::VSHuman) {
      stats->set_MatchesCountVSHuman(stats->MatchesCountVSHuman() + 1);
    } else if (gameType == GameType::Multiplayer) {
      stats->set_MatchesCountMultiplayer(stats->MatchesCountMultiplayer() + 1);
      if (playerWon) {
        stats->set_MatchesWinsMultiplayer(stats->MatchesWinsMultiplayer() + 1);
        // IsDuelType does not include Multiplayer, so the branch above has not counted this win
        // already.
        stats->set_WinsCount(stats->WinsCount() + 1);
      }
      if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) popups->HideActivePopup(true);
    } else {
      if (MissesCount == 0) report(MicroachievementType::ShotSpee, 0);
      if (IsDuelType(gameType)) {
        report(MicroachievementType::Competitor, 0);
        if (playerWon && first && static_cast<float>(first->HealthPercents()) < kTryHardHealthPercents)
          report(MicroachievementType::TryHard, 0);
      } else if (gameType == GameType::BirdsHunt) {
        report(MicroachievementType::Hunter, 0);
      } else if (gameType == GameType::AppleShoot) {
        report(MicroachievementType::Sniper, 0);
      }
    }
    // Matches of every mode count in this total.
    stats->set_MathesCount(stats->MathesCount() + 1);
  }

  // The coins reminder counts the matches in a row that ended with enough coins for a character.
  if (TutorialManager::InstanceIfExist()) {
    // The coins must have sufficed at the start of the match and again now, with the coins of
    // achievements still waiting in the queue passed to the check. One match without enough sets
    // the reminder's count back to 0.
    ShopManager* shop = ShopManager::InstanceIfExist();
    const int queued = achievements ? achievements->CoinsFromAchievementsQueue() : 0;
    const bool enough = isCoinsEnoughForPurchase && shop && shop->IsCoinsEnoughForPurchase(queued);
    TutorialManager::set_MatchesForCoinsReminder(enough ? TutorialManager::MatchesForCoinsReminder() + 1 : 0);
  }
}

// The set keeps one bit per position in the shop's list of available characters, so its meaning
// depends on the order of that list. With three characters and 5 stored (positions 0 and 2),
// beating position 1 gives 7; three bits equal the count, Domination is reported and -1 stored.
void Level::RecordDefeatedOpponent(StatisticsManager& stats, MicroachievementsManager* achievements) {
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop) return;
  const std::vector<ShopItemCharacter*>& available = shop->AvailableCharacters();
  const int count = static_cast<int>(available.size());
  if (count > kDefeatedSetBits)
    engine::Log::Warning("Too many characters for current Domination achievement logic!");
  int64_t defeated = stats.DefeatedCharacters();
  // A negative value marks the achievement as already reached; nothing is added to it any more.
  if (defeated < 0) return;
  const ObjectsSpawner* spawner = objectsSpawner.get();
  const std::string opponent = spawner ? spawner->SecondSelectedCharacterID() : std::string();
  int index = -1;
  for (int i = 0; i < count && index < 0; ++i)
    if (available[static_cast<size_t>(i)] && available[static_cast<size_t>(i)]->ProductID() == opponent)
      index = i;
  // An opponent outside the catalogue, or beyond the bits the set keeps, leaves the set as it is.
  if (index < 0 || index >= kDefeatedSetBits) return;
  // The 64-bit one is needed, as shifting a plain int fails for the higher positions.
  defeated |= int64_t{1} << index;
  if (HammingWeight(defeated) == count) {
    if (achievements) achievements->CheckLevelAchievementReaching(MicroachievementType::Domination, 0);
    defeated = -1;
  }
  stats.set_DefeatedCharacters(defeated);
}

void Level::ShowResultScreen(Character* loser) {
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  const bool playerLost = loser == characterFirst.get();
  bool cheer = false;
  // A lost duel gets the losing sound. Won duels, matches between two people and online matches
  // get the winning one and the crowd. The hunting modes play neither, and the crowd cheers when
  // the score reaches the high score, a tie included.
  if (IsDuelType(gameType) && playerLost) {
    AudioManager::PlayAudioWithKey("lose");
  } else if (IsDuelType(gameType) || gameType == GameType::VSHuman || gameType == GameType::Multiplayer) {
    AudioManager::PlayAudioWithKey("win");
    cheer = true;
  } else if (StatisticsManager* stats = game ? game->statisticsManager() : nullptr) {
    const int high =
        gameType == GameType::AppleShoot ? stats->HighScoreFruitsSmashed() : stats->HighScoreBirdsKilled();
    cheer = stats->Score() >= high;
  }
  if (cheer) {
    AudioManager::PlayAudioWithKey("crowd_glee_low_volume");
    // The crowd is heard for one second and then fades out over two.
    Scheduler::Instance()->CallMethodWithDelay(
        this, SchedulerMethod([] { AudioManager::StopAudioWithKey("crowd_glee_low_volume", kCheerFade); }),
        kCheerFadeDelay);
  }
  lostCharacter = loser;

  // The callbacks below run from the screens, possibly after the level is gone, so they capture a
  // checked reference to the manager and nothing of the level.
  engine::Ref<GameManager> manager(game);
  auto stop = [manager] {
    if (GameManager* g = manager.get()) g->StopGame(false);
  };
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  // A game whose screens have no result screen (or that shows none) stops the match here.
  if (!screens || (game && !game->isResultScreenEnabled) ||
      (!screens->GetScreenByType(GUIScreenType::Result) && !screens->ScreenWithType(GUIScreenType::Result))) {
    stop();
    return;
  }
  if (game) game->lastMatchFirstWinner = !playerLost;
  // The steps are chained by callbacks: the current screen hides, the result screen is shown, and
  // only then is the match stopped and the interstitial offered.
  screens->HideCurrentScreen(
      true,
      [stop](GUIControl*) {
        if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist())
          s->ShowScreen(GUIScreenType::Result, [stop](GUIControl*) {
            stop();
            // The result screen's interstitial rule.
            if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->ShowInterstitialResult();
          });
      },
      true);
}

// Both events are static and are raised for fighters of any level, so the handlers test that the
// news is about this one. The subscriptions are held in actorNews, because the handlers capture
// this level and must end with it.
void Level::Awake() {
  actorNews += CharacterBase::OnDamaged.Add(
      [this](const CharacterBase& fighter, float amount) { OnFighterDamaged(fighter, amount); });
  actorNews += FatalityManager::OnFatalityFinished.Add(
      [this](const FatalityManager& fatalities) { OnFatalityFinished(fatalities); });
}

void Level::OnFighterDamaged(const CharacterBase& fighter, float amount) {
  // Only damage to the second fighter in a duel counts towards the player's total; the first
  // fighter's own wounds are left out.
  if (fighter.GetLevel() != this || !IsDuelType(gameType) || CharacterSecond() != &fighter) return;
  GameManager* game = GameManager::InstanceIfExist();
  if (StatisticsManager* stats = game ? game->statisticsManager() : nullptr) {
    stats->set_TotalDamageApplied(stats->TotalDamageApplied() + amount);
    // The total runs on across matches in the statistics. The achievement gets it cut to a whole
    // number: 99.9 is reported as 99.
    if (MicroachievementsManager* achievements = game->microachievementsManager())
      achievements->CheckLevelAchievementReaching(MicroachievementType::ArrowToTheKnee,
                                                  static_cast<int>(stats->TotalDamageApplied()));
  }
}

void Level::OnFatalityFinished(const FatalityManager& fatalities) {
  if (fatalities.level.get() != this) return;
  GameManager* game = GameManager::InstanceIfExist();
  if (MicroachievementsManager* achievements = game ? game->microachievementsManager() : nullptr)
    achievements->CheckLevelAchievementReaching(MicroachievementType::Fatality, 0);
}

void Level::OnDestroy() {
  // The static events outlive the level, and a handler left in them would call into a destroyed
  // object.
  actorNews.Clear();
  // The camera is not part of the level either, so a blur left on it would remain after the match.
  if (CameraController* camera = cameraController.get()) camera->RemoveBlurImmediately();
}
