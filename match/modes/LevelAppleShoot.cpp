/*
 * Runs a match in which each turn keeps a fruit on the head of a target fighter, frames both
 * figures and hands the player a weapon. Init places the target and schedules the first turn; from
 * then on CreateObjectsForTurn supplies the fruit, UpdateCameraPosition moves the view, and
 * CreateWeapon settles the previous throw before it gives out the next weapon. The flag
 * wasAppleDestroyed links these steps: IncreaseScore raises it on a smash, UpdateCameraPosition
 * copies it into lastThrowSmashed, and CreateWeapon clears it or counts a miss. When no weapon can
 * be given, CreateWeapon makes one ammunition offer if it is available, and otherwise FinishMatch
 * closes the match after a delay.
 */
#include "match/modes/LevelAppleShoot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/LevelObject.h"
#include "combat/aim/LevelAimer.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterAnimationCache.h"
#include "engine/core/Log.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/ScreenDimentions.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/Location.h"
#include "match/ObjectsSpawner.h"
#include "match/modes/Apple.h"
#include "profile/MicroachievementType.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"

namespace {
constexpr const char* kAppleIdleAnimation = "idle_apple";
constexpr float kFirstTurnDelay = 2;
constexpr float kTurnCameraMove = 1;
constexpr float kFinishCameraMove = 3;
constexpr float kFighterRaise = 200;
constexpr float kEndDelay = 4;
// The shift is half the margin, so the two cancel out in FramingPosition: for figures 2000 apart,
// (2000 + 500) * 0.5 - 250 = 1000, exactly half the gap. Change one and the other must follow, or
// the view drifts off the middle.
constexpr float kFramingMargin = 500;
constexpr float kFramingShift = 250;
constexpr float kPortraitFraming = 1.2f;
constexpr float kRagdollFollowBlend = 3;
constexpr float kUnfollowScaleDuration = 1;

}  // namespace

std::vector<WeaponType> LevelAppleShoot::AvailableWeapons() const { return OwnedWeapons(availableWeapons); }

// Starting from -1, the first weapon of a match moves the count to 0, which counts as a change and
// so draws the HUD for the first time.
void LevelAppleShoot::set_AppleMissesCount(int value) {
  // An ammunition grant larger than the misses must not leave a negative count.
  value = std::max(value, 0);
  if (value == appleMissesCount) return;
  appleMissesCount = value;
  UpdateHudAppleMisses(value);
}

int LevelAppleShoot::MatchesForFloorSettings() const {
  const StatisticsManager* stats = Stats();
  return stats && stats->FruitsSmashed() > 0 ? 1 : 0;
}

// --- set-up ---

void LevelAppleShoot::Init(GameManager* game, ObjectsSpawner* spawner, CameraController* camera,
                           LocationsManager* locations) {
  Level::Init(game, spawner, camera, locations);
  Character* player = characterFirst.get();
  // Without a player there is no target, no camera object and no scheduled first turn, so the rest
  // of the set-up is skipped as a whole.
  if (!player) return;
  player->set_IsInvincible(true);
  player->SetCollidersEnabled(false, true);
  cameraTarget = engine::GameObject::Create("CameraTarget", transform()->parent());

  CharacterBase* boy = spawner ? spawner->RandomAppleBoyCharacter() : nullptr;
  if (boy) {
    boy->IsAppleBoy = true;
    // The apple idle becomes the default only when the cache really holds it; a fighter without
    // that animation keeps its own idle.
    if (CharacterAnimationCache* cache = boy->AnimationChache();
        cache && cache->AnimationByName(kAppleIdleAnimation))
      cache->set_IdleAnimationName(kAppleIdleAnimation);
    // The position is set before the parent changes, and the local z is flattened to 0 afterwards
    // because the new parent can give the figure a depth of its own.
    engine::Transform* t = boy->transform();
    t->set_position(RightArcherPosition());
    t->SetParent(charactersTransfrom.get() ? charactersTransfrom.get() : transform(), true);
    const engine::Vector3 local = t->localPosition();
    t->set_localPosition({local.x, local.y, 0});
    boy->drivenIntoWeaponsCacheSize = drivenIntoWeaponsCacheSize;
    // A negative height on the template means not set, and the fighter keeps its own offset.
    // CreateApple reads the result back through AppleHeightOffset.
    if (appleBoyHeightOffset >= 0) boy->appleHeightOffset = appleBoyHeightOffset;
    boy->set_IsFlipped(true);
    boy->Init(this, -1);
    boy->PlayIdleAnimation();
    targetCharacter = boy;
    boy->PlayIdleAnimation();
    NavigateToCharacter(*boy, 0);
  }
  // These values replace whatever the template holds for the three fields. The near border and the
  // plain step used by MovePlayer keep their authored values.
  characterWithinBorderMaxStep = 1000;
  characterDistanceMaxBorder = 3700;
  characterWithinBorderMinStep = 500;
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] {
                                               NextTurn(false);
                                               ShowHudWeapons(false);
                                             }),
                                             kFirstTurnDelay);
}

// Picks a spot between minEnemySpotDistance and maxEnemySpotDistance to the right of the player.
// With no field the nearest allowed distance is used at height 0.
engine::Vector3 LevelAppleShoot::RightArcherPosition() {
  const Character* first = characterFirst.get();
  const float x = first ? first->transform()->position().x : 0;
  Location* field = location.get();
  return field ? field->GetCharacterPositionForRange(x + minEnemySpotDistance, x + maxEnemySpotDistance)
               : engine::Vector3{x + minEnemySpotDistance, 0, 0};
}

// --- the camera ---

float LevelAppleShoot::FramingDistance() const {
  const CharacterBase* boy = targetCharacter.get();
  const Character* player = characterFirst.get();
  if (!boy || !player) return kFramingMargin;
  return std::fabs(boy->BoyPosition().x - player->transform()->position().x) + kFramingMargin;
}

// Gives the scale at which the framed width fits the screen, never below 1. With a multiplier of
// 1, a framing distance of 3000 on a screen 1500 wide gives 2. The portrait factor comes after the
// floor, so that 2 becomes 2.4 and the lowest portrait scale is 1.2. The width is held at 1 or
// more to keep the division valid.
float LevelAppleShoot::FramingScale() const {
  const auto width = static_cast<float>(std::max(ScreenDimentions::Width(), 1));
  float scale = std::max(FramingDistance() * multiplier / width, 1.0f);
  if (const GUIOrientationManger* gui = GUIOrientationManger::InstanceIfExist();
      gui && gui->CurrentRotationType() == GUILayouterRotationType::Portrait)
    scale *= kPortraitFraming;
  return scale;
}

engine::Vector2 LevelAppleShoot::FramingPosition() const {
  const Character* player = characterFirst.get();
  const engine::Vector2 origin = player ? DefaultCameraPositionForCharacter(*player) : engine::Vector2{0, 0};
  // Half the distance less the shift lands midway between the figures. With one of them missing
  // the distance is 500 and the sideways shift comes to 0. Height grows with the scale: at scale 2
  // on a screen 1000 high the view is raised by 250.
  const float d = FramingDistance();
  const float scale = FramingScale();
  return {d * 0.5f - kFramingShift + origin.x,
          origin.y + (scale - 1) * static_cast<float>(ScreenDimentions::Height()) * 0.25f};
}

void LevelAppleShoot::UpdateCameraPosition() {
  // Copied now because the CreateWeapon call that follows the camera move clears
  // wasAppleDestroyed, while CreateObjectsForTurn still has to know how the last throw went.
  lastThrowSmashed = wasAppleDestroyed;
  CameraController* camera = cameraController.get();
  if (!camera) {
    // Without a camera no move can end, so the finish step is called directly; otherwise the turn
    // would stop here and no weapon would come.
    UpdateCameraFinished();
    return;
  }
  camera->SetScaleWithDuration(FramingScale(), kTurnCameraMove);
  // The move can outlast the level, so the callback holds a reference and checks it before use.
  engine::Ref<Level> self(this);
  camera->TweenMoveToPosition(FramingPosition(), kTurnCameraMove, [self] {
    if (Level* level = self.get()) level->UpdateCameraFinished();
  });
}

void LevelAppleShoot::UnfollowWeaponWithVelocity(engine::Vector2 velocity, float duration) {
  CameraController* camera = cameraController.get();
  CharacterBase* boy = targetCharacter.get();
  if (camera) {
    engine::Transform* target = nullptr;
    engine::Vector2 offset{0, 0};
    float scale = 1;
    // A target with a root body is followed at scale 1. Otherwise the camera goes to the helper
    // object, placed at the framing of both figures and at their framing scale.
    if (boy && boy->RootRigidBody()) {
      target = boy->RootRigidBody()->transform();
      offset = CharacterOffset();
    } else if (engine::GameObject* follow = cameraTarget.get()) {
      const engine::Vector2 p = FramingPosition();
      follow->transform()->set_position({p.x, p.y, 0});
      target = follow->transform();
      scale = FramingScale();
    }
    camera->SetScaleWithDuration(scale, kUnfollowScaleDuration);
    // UpdateLevel comes through here on every step while the target has a root body. Comparing
    // targets first keeps the blend from being restarted each time.
    if (target && camera->Target() != target) camera->SetTarget(target, velocity, offset, duration);
  }
  cameraTargetWeapon.reset();
}

Level::WeaponUnfollowBounds LevelAppleShoot::WeaponTargetUnfollowBounds() const {
  const Character* player = characterFirst.get();
  const CharacterBase* boy = targetCharacter.get();
  if (!player) return {};
  // The span between both figures is widened by the same distance on each side: with figures at 0
  // and 2000 and a distance of 500, the bounds are -500 and 2500. With no target both edges are
  // measured from the player.
  const float a = player->transform()->position().x;
  const float b = boy ? boy->transform()->position().x : a;
  return {std::min(a, b) - weaponDeactivationDistance, std::max(a, b) + weaponDeactivationDistance};
}

// --- each physics step ---

void LevelAppleShoot::UpdateLevel(float deltaTime) {
  Level::UpdateLevel(deltaTime);
  CharacterBase* boy = targetCharacter.get();
  if (!boy) return;
  boy->UpdateCharacter(deltaTime);
  if (boy->RootRigidBody()) UnfollowWeaponWithVelocity({0, 0}, kRagdollFollowBlend);
}

// --- the turn ---

void LevelAppleShoot::CreateObjectsForTurn() {
  Level::CreateObjectsForTurn();
  const Apple* apple = currentApple.get();
  // The achievement is judged before the flags are reset and before CreateApple runs, since a new
  // fruit on the head would make this test fail. A hit that also hurt the target counts as the
  // usual one, a clean smash as the perfect one.
  if (!isFirstTurn && lastThrowSmashed && !(apple && apple->OnHead())) {
    GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
    if (MicroachievementsManager* achievements = game ? game->microachievementsManager() : nullptr)
      achievements->CheckLevelAchievementReaching(
          isAppleBoyWasDamaged ? MicroachievementType::AppleHitUsual : MicroachievementType::AppleHitPerfect,
          0);
  }
  isFirstTurn = false;
  isAppleBoyWasDamaged = false;
  CreateApple();
}

void LevelAppleShoot::CreateApple() {
  CharacterBase* boy = targetCharacter.get();
  if (!boy) return;
  // After a miss the fruit is still on the head and stays for the next turn.
  if (const Apple* apple = currentApple.get(); apple && apple->OnHead()) return;
  ObjectsSpawner* spawner = objectsSpawner.get();
  if (!spawner || appleTypes.empty()) return;
  // The index stays in bounds only as long as the integer Range leaves out its upper end; the
  // empty list has been turned away above.
  const LevelObjectType kind =
      appleTypes[static_cast<size_t>(random.Range(0, static_cast<int>(appleTypes.size())))];
  LevelObject* made = nullptr;
  try {
    made = spawner->CreateObject(kind);
  } catch (const std::runtime_error& e) {
    // A missing template costs only the fruit: the error is logged and the turn goes on.
    engine::Log::Error("LevelAppleShoot: ", e.what());
    return;
  }
  Apple* fruit = made ? made->GetComponent<Apple>() : nullptr;
  if (!fruit) {
    if (made) engine::Object::Destroy(made->gameObject());
    engine::Log::Error("LevelAppleShoot: the fruit template holds no Apple");
    return;
  }
  fruit->Init(this);
  fruit->transform()->SetParent(applesParent.get() ? applesParent.get() : transform(), false);
  engine::Rigidbody* head = boy->HeadColliderBody();
  const engine::Collider* headCollider = boy->HeadCollider();
  // The head body is the first choice, then the head collider, then the figure's own position, so
  // a fruit can be placed even on a figure with no head parts.
  engine::Vector3 at =
      head ? head->position()
           : (headCollider ? headCollider->transform()->position() : boy->transform()->position());
  at.y += boy->AppleHeightOffset();
  at.z = 0;
  fruit->transform()->set_position(at);
  // The body gets the same position as the transform before AttachedToBody joins it to the head,
  // so that the joint is not made from a stale position.
  if (engine::Rigidbody* rb = fruit->body.get()) rb->set_position(at);
  fruit->AttachedToBody(head);
  // The previous fruit goes only once its replacement is ready, so a failed creation leaves
  // currentApple as it was.
  if (Apple* old = currentApple.get()) engine::Object::Destroy(old->gameObject());
  currentApple = fruit;
}

WeaponType LevelAppleShoot::CurrentWeaponType() {
  // The tutorial weapon is tested first, so misses cannot take it away.
  if (IsModeTutorialInProgress(GameType::AppleShoot)) return tutorialWeaponApple;
  if (appleMissesCount >= MISSES_FOR_LOSE) return WeaponType::None;
  const std::vector<WeaponType> list = AvailableWeapons();
  if (list.empty()) return WeaponType::None;
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

WeaponType LevelAppleShoot::CreateWeapon(WeaponType type) {
  // A smash excuses exactly one weapon creation from the count. From -1 the first weapon gives 0,
  // and three throws without a smash then give 1, 2 and 3, where CurrentWeaponType has nothing
  // left to hand out. The tutorial holds the count at 0.
  if (wasAppleDestroyed) {
    wasAppleDestroyed = false;
  } else {
    // Misses start at -1: the first weapon of the match counts nothing.
    set_AppleMissesCount(IsModeTutorialInProgress(GameType::AppleShoot) ? 0 : appleMissesCount + 1);
  }
  if (type == WeaponType::None) type = CurrentWeaponType();
  if (type != WeaponType::None) {
    SetHudFirstWeapon(type);
    return Level::CreateWeapon(type);
  }
  if (!isMoreAmmoOffered && IsMoreAmmoOfferAvailable()) {
    // Set before the popup opens, because OnAmmoPopupHidden calls CreateWeapon again; a declined
    // offer then falls through to FinishMatch instead of being made a second time.
    isMoreAmmoOffered = true;
    GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
    if (game) game->set_IsGamePaused(true);
    GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
    GUIPopup* popup = popups ? popups->ShowPopup(PopupType::Ammo, true) : nullptr;
    if (popup) {
      ammoPopupHidden = popup->OnPopupHide.Add([this](GUIPopup*) { OnAmmoPopupHidden(); });
    } else {
      // No popup can answer: the offer goes by as declined.
      OnAmmoPopupHidden();
    }
    // No weapon yet while the popup is open: OnAmmoPopupHidden creates it if the misses have gone
    // down by then.
    return WeaponType::None;
  }
  FinishMatch();
  return WeaponType::None;
}

void LevelAppleShoot::FinishMatch() {
  // Marks the match finished at once, although the base ending runs only after kEndDelay, so a
  // repeated call cannot schedule a second ending.
  if (isLevelFinished) return;
  isLevelFinished = true;
  isDraggingEnabled = false;
  if (LevelAimer* aimer = arrowDragger.get()) aimer->SetDraggingEnabled(false);
  Character* player = characterFirst.get();
  if (CameraController* camera = cameraController.get(); camera && player) {
    const engine::Vector3 p = player->transform()->position();
    camera->SetScaleWithDuration(1, kFinishCameraMove);
    camera->TweenMoveToPosition({p.x, p.y + kFighterRaise}, kFinishCameraMove, nullptr);
  }
  if (player) player->PlayIdleAnimation();
  // The base creation finds no weapon and ends the match with the player as the loser.
  Scheduler::Instance()->CallMethodWithDelay(
      this, SchedulerMethod([this] { Level::CreateWeapon(WeaponType::None); }), kEndDelay);
}

void LevelAppleShoot::OnAmmoPopupHidden() {
  ammoPopupHidden.Reset();
  // The throw that led to the offer is not counted again.
  wasAppleDestroyed = true;
  // Whether ammunition was taken shows in the miss count alone: below MISSES_FOR_LOSE a weapon is
  // created, otherwise the match finishes.
  CreateWeapon(WeaponType::None);
  // The CreateWeapon call that made the offer has already returned None, so charging the new
  // weapon is started here.
  if (!isLevelFinished)
    if (Character* player = characterFirst.get()) player->BeginCharge(false);
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  if (game) game->set_IsGamePaused(false);
}

// --- the fruit ---

std::optional<engine::Vector3> LevelAppleShoot::ApplePosition() const {
  const Apple* apple = currentApple.get();
  if (!apple || apple->IsDestroyed()) return std::nullopt;
  return apple->transform()->position();
}

void LevelAppleShoot::DestroyAppleJoint() {
  if (Apple* apple = currentApple.get(); apple && apple->OnHead()) apple->DestroyJoint();
}

void LevelAppleShoot::IncreaseScore(int value) {
  Level::IncreaseScore(value);
  // Raised before the statistics are looked up, so the throw is no miss and the player moves even
  // when there are none.
  wasAppleDestroyed = true;
  MovePlayer();
  StatisticsManager* stats = Stats();
  if (!stats) return;
  stats->set_FruitsSmashed(stats->FruitsSmashed() + value);
  GameManager* game = gameManager.get() ? gameManager.get() : GameManager::InstanceIfExist();
  MicroachievementsManager* achievements = game ? game->microachievementsManager() : nullptr;
  if (!achievements) return;
  // Equality asks for this achievement at that one score and not again on later smashes.
  if (stats->Score() == scoreForSkillShotAchievement)
    achievements->CheckLevelAchievementReaching(MicroachievementType::SkillShot, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Fruitslayer, stats->FruitsSmashed());
}

void LevelAppleShoot::MovePlayer() {
  Character* player = characterFirst.get();
  const CharacterBase* boy = targetCharacter.get();
  if (!player || !boy) return;
  const float p = player->transform()->position().x;
  const float t = boy->transform()->position().x;
  // A player at or inside the near border steps back by the fixed amount: at 0 with the target at
  // 1000 and a border of 1200, the new x is -300.
  float x = p - characterStepValue;
  if (t - p > characterDistanceMinBorder) {
    // Farther out the step is random in size and direction. With the player at 0, the target at
    // 2000 and a near border of 1200, a step of 900 would pass the limit of 800, so the player
    // goes to -900 instead.
    const float s = random.Range(characterWithinBorderMinStep, characterWithinBorderMaxStep) *
                    (random.value() > 0.5f ? 1.0f : -1.0f);
    x = p + s;
    // A step that would end too near or too far goes the other way, without a second test.
    if (x > t - characterDistanceMinBorder || x < t - characterDistanceMaxBorder) x = p - s;
  }
  Location* field = location.get();
  // Equal ends turn the range into a single point, so the field only supplies the position that
  // belongs to this x.
  const engine::Vector3 at = field ? field->GetCharacterPositionForRange(x, x) : engine::Vector3{x, 0, 0};
  player->UpdatePosition(at);
}

// --- blasts ---

void LevelAppleShoot::Explode(const ExplosionInfo& info) {
  Level::Explode(info);
  if (CharacterBase* boy = targetCharacter.get();
      boy && !boy->IsInvincible() && boy->IsAffectedInRadius(info.position, info.radius))
    boy->ApplyExlosionForce(info);
  if (Apple* apple = currentApple.get(); apple && !apple->IsDestroyed())
    apple->IsAffectedInRadius(info.position, info.radius);
}

// --- the end ---

void LevelAppleShoot::EndLevel(Character* loseCharacter) {
  if (isEnded) return;
  isEnded = true;
  // The record is saved before the base ending, which may reset the match statistics.
  if (StatisticsManager* stats = Stats(); stats && stats->Score() > stats->HighScoreFruitsSmashed())
    stats->set_HighScoreFruitsSmashed(stats->Score());
  Level::EndLevel(loseCharacter);
}

void LevelAppleShoot::OnDestroy() {
  // The popup handler holds a bare pointer to this level, so it is detached before the level goes
  // away.
  ammoPopupHidden.Reset();
  Level::OnDestroy();
}
