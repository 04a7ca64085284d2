/*
 * Runs a fighter through its turn and works out the computer's shot. Becoming active leads to
 * RestoreArcher, which finishes the fighter, greets, or plays an emote and begins the charge; an
 * animation event later launches the weapon. Track 0 carries the draw and the shot, track 1 the
 * aim pose. The GetShootingInfo overloads build on each other: one choice gives a hit probability,
 * the last overload turns it into a target, an angle and a speed. Working out a shot also poses
 * the fighter, so it is more than a query.
 */
#include "combat/fighter/Character.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/ArenaFloor.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/Random.h"
#include "foundation/core/Scheduler.h"
#include "profile/StatisticsManager.h"

namespace {
constexpr float kFinishedHealth = -0.5f;
constexpr float kCrowdDelayAfterCamera = 1.5f;
const engine::Vector3 kKnockoutPush{100, 0, 0};
constexpr float kAimingDrawTime = 0.9f;
constexpr float kAnimatedAimStart = 0.2f;
constexpr float kAfterShotEmoteProbability = 30;

std::string_view DrawAnimation(WeaponLaunchType type) {
  if (type == WeaponLaunchType::Bow) return CharacterAnimationCache::BOW_DRAW_ANIMATION_NAME;
  if (type == WeaponLaunchType::Hand) return CharacterAnimationCache::GRENADE_DRAW_ANIMATION_NAME;
  return {};
}

std::string_view ShotAnimation(WeaponLaunchType type) {
  if (type == WeaponLaunchType::Bow) return CharacterAnimationCache::BOW_SHOT_ANIMATION_NAME;
  if (type == WeaponLaunchType::Hand) return CharacterAnimationCache::GRENADE_SHOT_ANIMATION_NAME;
  return {};
}

CharacterAnimationType RandomReaction() {
  constexpr CharacterAnimationType kinds[] = {
      CharacterAnimationType::EmoteTaunt, CharacterAnimationType::EmoteAnger, CharacterAnimationType::Win};
  return kinds[engine::Random::Range(0, 3)];
}
}  // namespace

void Character::OnEnable() {
  CharacterBase::OnEnable();
  // Hand-held weapons leave from this offset, measured from the fighter's position for a throw to
  // the right; WeaponReleasePosition mirrors x when the fighter is flipped.
  switch (characterType) {
    case CharacterType::Beefy:
      weaponReleasePosition = {77, 194, 0};
      break;
    case CharacterType::Plumpy:
      weaponReleasePosition = {49, 149, 0};
      break;
    default:
      weaponReleasePosition = {37, 155, 0};
      break;
  }
}

bool Character::OnCollision(const CollisionInfo& hit) {
  CharacterBase::OnCollision(hit);
  Arena* lvl = level.get();
  // Only hits landing in the first fighter's turn in these two modes are counted, and a bone that
  // matches no body part is left out.
  if (lvl && (lvl->gameType == GameType::VSComputer || lvl->gameType == GameType::Tournament) &&
      lvl->ActiveCharacter() == lvl->CharacterFirst()) {
    const BodyPartsHelper::BodyPartsType part = BodyPartsHelper::TypeByName(hit.boneName);
    if (part != BodyPartsHelper::BodyPartsType::BodyPartsTypeNone)
      lvl->IncreaseShotStatisticsForBodyType(part);
  }
  // A hit during the computer's turn starts its aim table again.
  if (lvl) lvl->ResetShotSettings();
  return true;
}

void Character::FatalityManager_OnFatalityEnd(WeaponType weaponType) {
  CharacterBase::FatalityManager_OnFatalityEnd(weaponType);
  if (Arena* lvl = level.get()) lvl->OnCharacterDead(this);
}

void Character::set_IsActive(bool value) {
  // Setting the same value again does nothing, so RestoreArcher runs once per activation and not
  // on every call.
  if (value == isActive) return;
  isActive = value;
  if (value) RestoreArcher();
}

void Character::RestoreArcher() {
  Arena* lvl = level.get();
  if (health <= 0) {
    // Damage beyond zero is forgotten, so Revive starts from a fixed value: 50 percent of an
    // initial health of 100 gives 49.5.
    health = kFinishedHealth;
    const bool duel = lvl && (lvl->gameType == GameType::VSComputer || lvl->gameType == GameType::Tournament);
    // When the offer returns true the fighter is not marked as finished and its turn start stops
    // here; Revive calls RestoreArcher again with the health raised.
    if (duel && lvl->CharacterFirst() == this && lvl->OfferSecondLife()) return;
    set_IsFinishHim(true);
  }

  // A fighter still lying when its turn begins gets up at once; its stand-up is over with that.
  if (isRestoreNeeded && RootRigidBody() != nullptr) {
    if (ragdoll) ragdoll->mix = 0;
    RemoveRagdoll();
    SetStandUpPending(false);
  }

  if (isFinishHim) {
    // A finished fighter takes no turn: the match moves on after the delay. With isSuicide set
    // that call is left out, and the turn start still ends here.
    if (!isSuicide && lvl) lvl->TurnFinished(FINISH_HIM_CAMERA_DELAY);
    return;
  }
  if (!hasGreated && lvl && lvl->IsTurnable()) {
    // BeginCharge is not called in this branch but by the handler of SPAWN_END_EVENT.
    StartGreetingAnimation();
    hasGreated = true;
  } else if (!lvl || !lvl->IsLevelFinished()) {
    StartOnTurnBeginAnimations();
  }
}

void Character::StartOnTurnBeginAnimations() {
  CharacterAnimationType emote = CharacterAnimationType::EmoteTaunt;
  // Low health outranks fresh damage: of 100 points, 25 left gives the scared emote even after a
  // hit, 60 left after a hit of 20 the angry one, and no damage the taunt.
  if (health < 0.3f * initialHealth) {
    emote = CharacterAnimationType::EmoteScare;
  } else if (lastTurnDamageAmount > 1) {
    emote = CharacterAnimationType::EmoteAnger;
  }
  const bool played = animationCache && animationCache->SetAnimation(emote, 0, CharacterAnimationType::None);
  if (isSuicide) {
    PlayIdleAnimation();
    if (Arena* lvl = level.get()) lvl->EnableDragging();
  } else {
    // If the emote started, the draw waits behind it; if not, the draw replaces what is playing.
    BeginCharge(played);
  }
  lastTurnDamageAmount = 0;
}

WeaponLaunchType Character::CurrentLaunchType() const {
  const Arena* lvl = level.get();
  const WeaponGeneral* weapon = lvl ? lvl->CurrentWeapon() : nullptr;
  return weapon ? weapon->LaunchType() : WeaponLaunchType::None;
}

void Character::BeginCharge(bool isNeedToAdd) {
  // A weapon without a launch kind has no draw; the match may still let the player drag.
  if (const std::string_view draw = DrawAnimation(CurrentLaunchType()); !draw.empty()) {
    if (isNeedToAdd) {
      AddAnimation(0, draw, false, false);
    } else {
      SetAnimation(0, draw, false, false);
    }
  }
  if (Arena* lvl = level.get()) lvl->EnableDragging();
}

void Character::UserAimingActionDetected() {
  const std::string_view draw = DrawAnimation(CurrentLaunchType());
  engine::AnimationState* state = animationCache ? animationCache->AnimationState() : nullptr;
  engine::Animation* animation =
      animationCache && !draw.empty() ? animationCache->AnimationByName(draw) : nullptr;
  if (!state || !animation) return;
  // Jumps straight to 0.9 s of the draw, so a drag that starts during an emote or early in the
  // draw does not have to wait for it.
  state->SetAnimation(0, *animation, false)->set_Time(kAimingDrawTime);
}

void Character::SetCurrentAngleAndVelocity(const ShootingInfo& info, float /*stretchRatio*/,
                                           bool isAnimated) {
  // The online mirror of the aim joins with the online match.
  float a = info.angle;
  // Angles above 90 are turned into negative ones. 350 becomes -10 and faces right; 120 becomes
  // -240, which flips the fighter and gives a pose of 60.
  if (a > 90) a -= 360;
  set_IsFlipped(a < -90);
  const float pose = isFlipped ? -a - 180 : a;
  UpdateAimingAnimationWithRatioAndAngle(1, pose, isAnimated);
  Arena* lvl = level.get();
  if (WeaponGeneral* weapon = lvl ? lvl->CurrentWeapon() : nullptr) {
    const engine::Transform* anchor = WeaponAnchorTransform();
    const engine::Vector3 at = anchor ? anchor->position() : transform()->position();
    weapon->SetShootingInfo(at, ShootingInfo(pose, info.velocity, info.type, info.autoActivation), false);
    if (!isAnimated && lvl->gameType == GameType::Multiplayer) lvl->WeaponAiming(*weapon);
  }
}

void Character::UpdateAimingAnimationWithRatioAndAngle(float /*ratio*/, float angle, bool isAnimated) {
  engine::AnimationState* state = animationCache ? animationCache->AnimationState() : nullptr;
  engine::Animation* aim = animationCache ? animationCache->AnimationByName(AIM_ANIMATION_NAME) : nullptr;
  if (!state || !aim) return;
  // The aim animation sweeps over the angles: -kAimAngleOffset falls on time 0 and an angle
  // kAimAngleRange higher on the full duration.
  const float t = (angle + kAimAngleOffset) / kAimAngleRange * aim->duration();
  const std::shared_ptr<engine::TrackEntry> entry = state->SetAnimation(1, *aim, false);
  // The end time marks the pose for this angle. An animated aim plays up to it from 0.2 s;
  // otherwise the entry is put there directly.
  entry->set_EndTime(t);
  if (isAnimated) {
    entry->set_Time(kAnimatedAimStart);
    entry->set_LastTime(kAnimatedAimStart);
  } else {
    entry->set_Time(t);
  }
}

void Character::PlayReleaseAnimation() {
  const std::string_view shot = ShotAnimation(CurrentLaunchType());
  if (shot.empty()) return;
  SetAnimation(0, shot, false, false);
  AddAnimation(0, CharacterAnimationCache::IDLE_ANIMATION_NAME, true, false);
}

void Character::AnimationState_Event(engine::AnimationState& state, int trackIndex,
                                     const engine::SkeletonEvent& e) {
  CharacterBase::AnimationState_Event(state, trackIndex, e);
  if (!e.data) return;
  Arena* lvl = level.get();
  WeaponGeneral* weapon = lvl ? lvl->CurrentWeapon() : nullptr;
  const std::string_view name = e.data->name;
  if (name == SPAWN_END_EVENT) {
    if (lvl && lvl->IsTurnable()) BeginCharge(false);
  } else if (name == WEAPON_VISIBLE_EVENT) {
    if (weapon) weapon->set_IsWeaponVisible(true);
  } else if (name == SHOT_END_EVENT) {
    if (lvl) lvl->isActiveForcedSwitchPlayerTimer = false;
    ++shotsCount;
    // The launch may end the weapon at once (it may already lie outside the level).
    engine::Ref<WeaponGeneral> held(weapon);
    if (weapon) weapon->PrepareBeforeShoot(*this);
    if (WeaponGeneral* w = held.get()) w->Shoot();
    if (lvl && lvl->gameType != GameType::Multiplayer) StartRandomAfterShootingAnimation();
  }
}

void Character::StartInactivityAnimation() {
  if (!animationCache || !animationCache->SetAnimation(RandomReaction(), 100, CharacterAnimationType::None))
    return;
  // The draw is queued behind the reaction and the weapon hidden; the handler of
  // WEAPON_VISIBLE_EVENT shows it again.
  BeginCharge(true);
  Arena* lvl = level.get();
  if (WeaponGeneral* weapon = lvl ? lvl->CurrentWeapon() : nullptr) weapon->set_IsWeaponVisible(false);
}

void Character::StartRandomAfterShootingAnimation() {
  Arena* lvl = level.get();
  if (!lvl || !lvl->IsCharacterOnScreen(*this) || !animationCache) return;
  animationCache->SetAnimation(RandomReaction(), kAfterShotEmoteProbability, CharacterAnimationType::Idle);
}

void Character::TimeOutWithPrepareShooting() {
  Arena* lvl = level.get();
  if (!lvl || !lvl->IsCharacterOnScreen(*this) || !animationCache) return;
  animationCache->SetAnimation(CharacterAnimationType::EmoteAnger, 100, CharacterAnimationType::Idle);
}

void Character::SetAnimationWithType(CharacterAnimationType type, float probability) {
  // While the fighter is a ragdoll or another animation than idle is running, the request is
  // dropped, not kept for later.
  if (RootRigidBody() != nullptr || IsAnyAnimationRunning() || !animationCache) return;
  animationCache->SetAnimation(type, probability, CharacterAnimationType::Idle);
}

bool Character::IsAnyAnimationRunning() const {
  const engine::AnimationState* state = animationCache ? animationCache->AnimationState() : nullptr;
  const auto entry = state ? state->GetCurrent(0) : nullptr;
  return entry && entry->animationName() != animationCache->IdleAnimationName();
}

engine::Transform* Character::WeaponAnchorTransform() const {
  const engine::Ref<engine::Transform>& anchor =
      CurrentLaunchType() == WeaponLaunchType::Bow ? arrowAnchorTransform : handAnchorTransform;
  return anchor.get() ? anchor.get() : transform();
}

engine::Rect Character::ShootBounds() const {
  const engine::Vector3 p = transform()->position();
  return {shootBounds.x + p.x, shootBounds.y + p.y, shootBounds.width, shootBounds.height};
}

void Character::KillCharacter() {
  ApplyDamageAnimation();
  // The ragdoll has to exist before the push, since the root body is fetched right after; a
  // velocity change moves it alike whatever its mass.
  ApplyCharacterRagdoll(false);
  if (engine::Rigidbody* root = RootRigidBody())
    root->AddForce(kKnockoutPush, engine::ForceMode::VelocityChange);
  Arena* lvl = level.get();
  if (lvl && (isAI || IsMultiplayerEnemy || lvl->gameType == GameType::VSHuman)) {
    // With a camera move of 2 s the crowd starts after 2.5 s: half the move plus 1.5.
    Scheduler::Instance()->CallMethodWithDelay(
        this, SchedulerMethod([] {
          AudioManager::PlayAudioWithKey("crowd_glee");
          AudioManager::PlayAudioWithKey("crowd_loop");
        }),
        lvl->CameraMoveToWinnerDuration() * 0.5f + kCrowdDelayAfterCamera);
  }
  if (lvl) lvl->OnCharacterDead(this);
  set_IsKnockoutSoundPlayed(true);
  if (ArenaCamera* camera = GameCamera()) camera->RemoveBlur();
}

void Character::Revive(int percents) {
  // The flag and the health must change before RestoreArcher, which would otherwise finish the
  // fighter again. isSuicide is cleared after it, so this turn start still sees the old value.
  isFinishHim = false;
  health += static_cast<float>(percents) / 100.0f * initialHealth;
  UpdateHealthBar();
  RestoreArcher();
  isSuicide = false;
}

void Character::PlayHappyAnimation() {
  SetAnimation(0, CharacterAnimationCache::WIN_ANIMATION_NAME, true, false);
}

void Character::PlayLoseAnimation() {
  SetAnimation(0, CharacterAnimationCache::LOSE_ANIMATION_NAME, true, false);
}

void Character::set_IsKnockoutSoundPlayed(bool value) {
  if (value == isKnockoutSoundPlayed) return;
  isKnockoutSoundPlayed = value;
  if (value) AudioManager::PlayAudioWithKey("knockout");
}

// --- the computer's shot ---

namespace {
constexpr float kEasyMinProbability = 0.45f, kEasyMaxProbability = 0.55f;
constexpr float kTournamentOffsetFrom = 0.85f;
constexpr float kShootAtTargetFrom = 0.9f;
constexpr float kMinClearance = 10, kMaxClearance = 50;  // degrees steeper than the steepest obstacle

// The match hands the context down; a fighter outside a match aims as for no surroundings.
ComputerAimContext AimContextOf(const Arena* arena) {
  return arena ? arena->CurrentAimContext() : ComputerAimContext{};
}

engine::Vector3 BodyPosition(const CharacterBase& fighter) {
  const engine::Transform* body = fighter.BodyTransform();
  return body ? body->position() : fighter.transform()->position();
}
}  // namespace

ShootingInfo Character::GetShootingInfo(bool isPlayerLoses, bool isIndividualProbability) {
  return GetShootingInfo(isPlayerLoses, isIndividualProbability, AimContextOf(level.get()));
}

ShootingInfo Character::GetShootingInfo(bool isPlayerLoses, bool isIndividualProbability,
                                        const ComputerAimContext& context) {
  float p = 0;
  bool autoActivate = false;
  // Three sources for the probability, first match wins: a range around one half while the wins
  // are few, a range for the shots after a revival, then the table by shot number.
  if (context.winsCount < context.winsToDisableEasyMatches && isPlayerLoses) {
    p = engine::Random::Range(kEasyMinProbability, kEasyMaxProbability);
  } else if (ShotsCountWithIndividualHittingAfterRevieve > 0) {
    --ShotsCountWithIndividualHittingAfterRevieve;
    p = engine::Random::Range(context.minProbabilityAfterMoreLife, context.maxProbabilityAfterMoreLife);
  } else {
    const int n = ++shotsCount;
    for (size_t i = 0; i < hittingProbabilities.size(); ++i) {
      const HittingPobability& row = hittingProbabilities[i];
      const bool last = i + 1 == hittingProbabilities.size();
      // Each row but the last is an upper limit, the last a lower one. With rows for 2, 4 and 5,
      // shots 1 and 2 take the first, 3 and 4 the second, 5 onward the third; an empty table or a
      // shot number that fits no row leaves p at 0.
      if (last ? n >= row.shotCount : n <= row.shotCount) {
        p = engine::Random::Range(row.minProbability, row.maxProbability);
        break;
      }
    }
    autoActivate = true;
  }
  const Arena* lvl = level.get();
  const Character* opponent = lvl ? lvl->InactiveArcher() : nullptr;
  // Overrides the draw only now, so the shot counters above have moved on even for a certain hit.
  if (isIndividualProbability || (opponent && opponent->IsFinishHim())) p = 1;
  return GetShootingInfo(p, autoActivate, context);
}

ShootingInfo Character::GetShootingInfo(float hittingProbability, bool autoActivate) {
  return GetShootingInfo(hittingProbability, autoActivate, AimContextOf(level.get()));
}

ShootingInfo Character::GetShootingInfo(float hittingProbability, bool autoActivate,
                                        const ComputerAimContext& context) {
  float p = hittingProbability;
  float side = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  const bool medium = context.tournamentDifficulty == ComputerAimContext::kMediumTournament;
  const bool hard = context.tournamentDifficulty == ComputerAimContext::kHardTournament;
  // In medium and hard tournaments a nearly sure shot sometimes gets another p and a fixed side:
  // below the body for medium, above it for hard.
  if (p >= kTournamentOffsetFrom && (medium || hard) &&
      engine::Random::value() <= context.hittingOffsetProbability) {
    p = context.hittingOffset;
    side = medium ? -1.0f : 1.0f;
  }
  const Arena* lvl = level.get();
  const GameType mode = lvl ? lvl->gameType : GameType::None;
  engine::Vector3 target = transform()->position();
  const std::optional<engine::Vector3> apple = lvl ? lvl->ApplePosition() : std::nullopt;
  if (mode == GameType::AppleShoot && apple) {
    target = *apple;
  } else if (const Character* opponent = lvl ? lvl->InactiveArcher() : nullptr) {
    // A p of 1 aims at the body itself, 0.6 at 0.4 of HITTING_OFFSET above or below it.
    target = BodyPosition(*opponent) + engine::Vector3(0, side * HITTING_OFFSET * (1 - p), 0);
  }
  const float angle = ShootingAngle(target);
  // This call poses and flips the fighter for the angle, and the release point is read afterwards;
  // a start taken before it would belong to the old pose.
  const engine::Vector3 start = WeaponReleasePosition(angle);
  const WeaponGeneral* weapon = lvl ? lvl->CurrentWeapon() : nullptr;
  ShootingInfo shot =
      weapon ? weapon->GetShootingInfo(start, target, angle) : ShootingInfo(angle, 0, ShootType::None, false);
  if (weapon) {
    // The guide shots of a player's first steps: the hardest throw along the flatter path.
    if (mode == GameType::VSComputer && !isAI &&
        (context.matchesCount == 0 || context.isVSCompTutorialFinished)) {
      shot = weapon->GetShootingInfoForMaxForce(start, target, weapon->MaxSpeed());
    } else if (mode == GameType::AppleShoot && context.fruitsSmashed == 0) {
      shot = weapon->GetShootingInfoForApple(start, target, weapon->MaxSpeed());
    }
  }
  // The kind follows p and the side drawn above, also for the guide shots: 0.9 and more counts as
  // on target, less as over or under.
  shot.type = p >= kShootAtTargetFrom ? ShootType::ShootAtTarget
                                      : (side > 0 ? ShootType::Overshoot : ShootType::Undershoot);
  shot.autoActivation = autoActivate && isAI;
  return shot;
}

float Character::ShootingAngle(engine::Vector3 target) {
  const engine::Vector3 r = WeaponReleasePosition();
  const float dx = target.x - r.x;
  const bool toLeft = r.x > target.x;
  std::vector<engine::Vector3> candidates;
  const Arena* lvl = level.get();
  // The floor's positions between target and release point compete with the target, so the throw
  // is laid above the steepest of them.
  if (const ArenaFloor* location = lvl ? lvl->Floor() : nullptr)
    candidates = location->GetHighChangePositionsForRange(target.x, r.x);
  candidates.push_back(target);
  float chosen = 0;
  bool first = true;
  for (const engine::Vector3& c : candidates) {
    float a = std::atan2(c.y - r.y, dx);
    // A shot to the left measures upward angles the long way round, so steeper means larger.
    if (a > 0 && toLeft) a -= 2 * engine::Mathf::PI;
    if (first || std::abs(a) > std::abs(chosen)) chosen = a;
    first = false;
  }
  const float degrees = chosen * engine::Mathf::Rad2Deg;
  // To the right, a steepest line of 35 degrees gives a throw at 45 to 85. To the left, 140
  // degrees was turned into -220, which gives -270 to -230; SetCurrentAngleAndVelocity poses that
  // as 90 to 50.
  return toLeft ? engine::Random::Range(degrees - kMaxClearance, degrees - kMinClearance)
                : engine::Random::Range(degrees + kMinClearance, degrees + kMaxClearance);
}

engine::Vector3 Character::WeaponReleasePosition() const {
  if (CurrentLaunchType() == WeaponLaunchType::Hand) {
    const engine::Vector3 p = transform()->position();
    // A fighter of type Plumpy at x 1000 lets go at 1049, or at 951 when flipped; y and z are not
    // mirrored.
    const float x = isFlipped ? -weaponReleasePosition.x : weaponReleasePosition.x;
    return {p.x + x, p.y + weaponReleasePosition.y, p.z + weaponReleasePosition.z};
  }
  const engine::Transform* anchor = WeaponAnchorTransform();
  return anchor ? anchor->position() : transform()->position();
}

engine::Vector3 Character::WeaponReleasePosition(float angle) {
  // Hands the current weapon a shot of speed 0 along with the pose, so the real shot has to be set
  // after this call.
  SetCurrentAngleAndVelocity(ShootingInfo(angle, 0, ShootType::None, false), 1, false);
  return WeaponReleasePosition();
}

void Character::HoldWeapon(WeaponGeneral& weapon) const {
  const engine::Ref<engine::Transform>& anchorRef =
      weapon.LaunchType() == WeaponLaunchType::Bow ? arrowAnchorTransform : handAnchorTransform;
  engine::Transform* anchor = anchorRef.get() ? anchorRef.get() : transform();
  // Only a real anchor is turned; with the fighter's own transform as the fallback this would tilt
  // the whole fighter.
  if (anchorRef.get()) anchor->set_localEulerAngles({0, 0, weapon.BoneAngle()});
  engine::Transform* t = weapon.transform();
  t->SetParent(anchor, false);
  t->set_localPosition({weapon.AnchorPointOffset().x, weapon.AnchorPointOffset().y, 0});
  t->set_localRotation(engine::Quaternion::identity());
  t->set_localScale({1, 1, 1});
}
