/*
 * Runs a fighter's turn start, knockout and second life. A change to active enters RestoreArcher,
 * which settles spent health first, then a leftover ragdoll, and only then picks a greeting or an
 * emote. The second-life offer pauses the game and leaves that sequence early; Revive adds health
 * and runs it again from the top. Death is reported to the level through OnCharacterDead, by
 * KillCharacter or at the end of a fatality.
 */
#include "combat/Character.h"

#include "audio/AudioManager.h"
#include "combat/SkeletonRagdoll.h"
#include "engine/core/Random.h"
#include "foundation/core/Scheduler.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "offers/ProposalManager.h"

namespace {
constexpr float kFinishedHealth = -0.5f;
constexpr float kCrowdDelayAfterCamera = 1.5f;
const engine::Vector3 kKnockoutPush{100, 0, 0};
}  // namespace

bool Character::OnCollision(const CollisionInfo& hit) {
  CharacterBase::OnCollision(hit);
  Level* lvl = level.get();
  if (lvl && (lvl->gameType == GameType::VSComputer || lvl->gameType == GameType::Tournament) &&
      lvl->ActiveCharacter() == lvl->CharacterFirst()) {
    // Only hits taken while the first fighter is active in these two modes get here; a bone that
    // maps to no body part is not counted.
    const BodyPartsHelper::BodyPartsType part = BodyPartsHelper::TypeByName(hit.boneName);
    if (part != BodyPartsHelper::BodyPartsType::BodyPartsTypeNone)
      lvl->IncreaseShotStatisticsForBodyType(part);
  }
  return true;
}

void Character::FatalityManager_OnFatalityEnd(WeaponType weaponType) {
  CharacterBase::FatalityManager_OnFatalityEnd(weaponType);
  if (Level* lvl = level.get()) lvl->OnCharacterDead(this);
}

void Character::set_IsActive(bool value) {
  if (value == isActive) return;
  isActive = value;
  if (value) RestoreArcher();
}

void Character::RestoreArcher() {
  Level* lvl = level.get();
  if (health <= 0) {
    health = kFinishedHealth;
    const bool duel = lvl && (lvl->gameType == GameType::VSComputer || lvl->gameType == GameType::Tournament);
    const ProposalManager* offers = ProposalManager::InstanceIfExist();
    // ShowRevivePopup stands last because && stops at the first false: the popup is asked for only
    // when the other conditions hold.
    if (duel && lvl->CharacterFirst() == this && offers && offers->IsAvalaibleMoreLife() &&
        lvl->ShowRevivePopup()) {
      if (GameManager* game = GameManager::InstanceIfExist()) game->set_IsGamePaused(true);
      return;
    }
    set_IsFinishHim(true);
  }

  // A fighter still lying when its turn begins gets up at once; its stand-up is over with that.
  if (isRestoreNeeded && RootRigidBody() != nullptr) {
    if (ragdoll) ragdoll->mix = 0;
    RemoveRagdoll();
    SetStandUpPending(false);
  }

  if (isFinishHim) {
    // A fighter marked isSuicide does not schedule the next turn from here.
    if (!isSuicide && lvl) lvl->TurnFinished(FINISH_HIM_CAMERA_DELAY);
    return;
  }
  // The greeting plays once per fighter; later turns fall through to the emotes, which a finished
  // level skips.
  if (!hasGreated && lvl && lvl->IsTurnable()) {
    StartGreetingAnimation();
    hasGreated = true;
  } else if (!lvl || !lvl->IsLevelFinished()) {
    StartOnTurnBeginAnimations();
  }
}

void Character::StartOnTurnBeginAnimations() {
  CharacterAnimationType emote = CharacterAnimationType::EmoteTaunt;
  // Low health wins over fresh damage: with initialHealth 100, health 20 gives the scare emote
  // even after a heavy hit, while health 60 after damage 5 gives anger.
  if (health < 0.3f * initialHealth) {
    emote = CharacterAnimationType::EmoteScare;
  } else if (lastTurnDamageAmount > 1) {
    emote = CharacterAnimationType::EmoteAnger;
  }
  if (animationCache) animationCache->SetAnimation(emote, 0, CharacterAnimationType::None);
  // Drawing the weapon follows here once the weapon's launch kinds exist.
  lastTurnDamageAmount = 0;
}

void Character::KillCharacter() {
  ApplyDamageAnimation();
  ApplyCharacterRagdoll(false);
  if (engine::Rigidbody* root = RootRigidBody())
    root->AddForce(kKnockoutPush, engine::ForceMode::VelocityChange);
  Level* lvl = level.get();
  if (lvl && (isAI || IsMultiplayerEnemy || lvl->gameType == GameType::VSHuman)) {
    // A camera move of 2 seconds gives 2 * 0.5 + 1.5 = 2.5 seconds before the crowd is heard.
    Scheduler::Instance()->CallMethodWithDelay(
        this, SchedulerMethod([] {
          AudioManager::PlayAudioWithKey("crowd_glee");
          AudioManager::PlayAudioWithKey("crowd_loop");
        }),
        lvl->cameraMoveToWinnerDuration * 0.5f + kCrowdDelayAfterCamera);
  }
  if (lvl) lvl->OnCharacterDead(this);
  set_IsKnockoutSoundPlayed(true);
  if (CameraController* camera = GameCamera()) camera->RemoveBlur();
}

void Character::Revive(int percents) {
  // Cleared before RestoreArcher runs, which would otherwise take its finish-him branch and end
  // the turn.
  isFinishHim = false;
  // Added to the health left, not set: 50 percent of 100 on top of -0.5 gives 49.5.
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
