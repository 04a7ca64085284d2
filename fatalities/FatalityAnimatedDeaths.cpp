/*
 * Runs the deaths whose timing hangs on an animation's length. Acid, electricity and fire go
 * through FatalityAnimatedDeath: its start calls the kind's hooks, plays the animation and
 * launches a timed routine for the effect, and the skeleton's event later leads to AnimationEnd,
 * which makes the wound and drops the ragdoll. Freeze and hole build on FatalityBase directly and
 * step through routines of their own. The base start has to come first, since it stores the hit
 * collider and bone and puts the face on the track that the death animation then takes over.
 */
#include "fatalities/FatalityAnimatedDeaths.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/SoundObject.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/fighter/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/FatalityEffect.h"
#include "fatalities/FatalityManager.h"

namespace {
// A missing animation counts as zero seconds, so the delays built on it still have a value.
float Duration(const engine::Animation* animation) { return animation ? animation->duration() : 0; }
}  // namespace

// --- the shared sequence ---

void FatalityAnimatedDeath::StartFatality(const CollisionInfo& infoCollision) {
  // The base makes the same test, but its return ends just the base call; without this one a
  // second blow would launch the effect routine again.
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  // The hook follows the base start because the fire's first wound reads the collider and bone
  // stored there.
  OnDeathStarted();
  deathAnimation_ = DeathAnimation();
  StartAnimation(deathAnimation_);
  // A 2 s animation gives a wait of 1.8 s; one shorter than the lead, or none, gives 0 instead of
  // a negative wait.
  StartRoutine(EffectAfter(std::max(0.0f, Duration(deathAnimation_) - kEffectLead), deathAnimation_));
}

engine::Routine FatalityAnimatedDeath::EffectAfter(float seconds, engine::Animation* /*animation*/) {
  co_await engine::WaitForSeconds{seconds};
  // The place is read from the skeleton, but the parent handed on is the fatality's own transform,
  // not that of the skeleton object deactivated next.
  EmitDeathEffect(transform(), SkeletonPosition(), transform()->eulerAngles());
  HideSkeleton();
}

// Reached through OnAnimationEvent while the death animation is current. The base version is not
// called, so the skeleton component is not disabled before the default animation starts.
void FatalityAnimatedDeath::AnimationEnd(engine::Animation* /*animation*/) {
  // The fire names its masks here when they are set; otherwise the component found by CachedMask
  // makes the wound.
  if (engine::Behaviour* wound = EndWound()) {
    ActivateWound(wound, startFatalityCollider.get(), startFatalityUtilityBone.get());
  } else {
    ActivateWound(startFatalityCollider.get(), startFatalityUtilityBone.get());
  }
  if (CharacterBase* fighter = Fighter()) fighter->StartDefaultAnimation();
  FallAsRagdoll();
}

void FatalityAnimatedDeath::StopFatality() {
  isActive = false;
  // Drops the event subscription, so a late "Death_End" makes no wound and no ragdoll after the
  // stop.
  StopAnimation(deathAnimation_);
}

// --- acid ---

engine::Animation* FatalityAcid::DeathAnimation() {
  FatalityManager* manager = CachedManager();
  return manager ? manager->AnimationAcid() : nullptr;
}

void FatalityAcid::EmitDeathEffect(engine::Transform* parent, engine::Vector3 position, engine::Vector3 euler) {
  if (FatalityEffect* effect = CachedEffect()) effect->EmitAcidEffect(BodyBuild(), parent, position, euler);
}

void FatalityAcid::PlayFatalityStartSound() {
  FatalityBase::PlayFatalityStartSound();
  AudioManager::PlayAudioWithKey("fatality_acid");
  const CharacterBase* fighter = Fighter();
  // The extra sound depends on the voice type, while the acid effect is chosen by body build.
  if (fighter && fighter->characterVoiceType == CharacterVoiceType::ManNormal)
    AudioManager::PlayAudioWithKey("fatality_acid_normal_man");
}

// --- electricity ---

engine::Animation* FatalityElectricity::DeathAnimation() {
  FatalityManager* manager = CachedManager();
  return manager ? manager->AnimationShock() : nullptr;
}

void FatalityElectricity::OnDeathStarted() {
  // The fighter's own electricity effect runs from here until EmitDeathEffect stops it, shortly
  // before the animation ends.
  if (CharacterBase* fighter = Fighter()) fighter->StartElectricityEffect();
}

void FatalityElectricity::EmitDeathEffect(engine::Transform* parent, engine::Vector3 position,
                                          engine::Vector3 euler) {
  if (FatalityEffect* effect = CachedEffect()) effect->EmitShockEffect(BodyBuild(), parent, position, euler);
  // Stopped even without a FatalityEffect component, because the fighter's effect was started
  // without one too.
  if (CharacterBase* fighter = Fighter()) fighter->StopElectricityEffect(0);
}

void FatalityElectricity::PlayFatalityStartSound() {
  FatalityBase::PlayFatalityStartSound();
  AudioManager::PlayAudioWithKey("fatality_electricity");
}

// --- fire ---

engine::Animation* FatalityFire::DeathAnimation() {
  FatalityManager* manager = CachedManager();
  return manager ? manager->AnimationFire() : nullptr;
}

void FatalityFire::OnDeathStarted() {
  // The fire wounds twice: with the decal now, and at the animation's end with the wound chosen
  // through EndWound.
  ActivateWound(decal.get(), startFatalityCollider.get(), startFatalityUtilityBone.get());
  for (auto& made : PlaceBoneParticles(CachedManager(), boneSystems)) particleSystems.push_back(made);
}

void FatalityFire::EmitDeathEffect(engine::Transform* parent, engine::Vector3 position, engine::Vector3 euler) {
  if (FatalityEffect* effect = CachedEffect()) effect->EmitFireEffect(BodyBuild(), parent, position, euler);
}

// The base version is not called, so "fatality_start" is left out and the crowd has to be asked
// for here.
void FatalityFire::PlayFatalityStartSound() {
  AudioManager::PlayAudioWithKey("fatality_fire_start");
  AudioManager::PlayAudioWithKey("fatality_fire_main");
  const CharacterBase* fighter = Fighter();
  if (fighter && fighter->characterVoiceType == CharacterVoiceType::ManBeefy)
    AudioManager::PlayAudioWithKey("fatality_fire_beefy_man");
  PlayCrowdHappySound();
}

void FatalityFire::StopFatality() {
  StopBoneParticles(particleSystems);
  FatalityAnimatedDeath::StopFatality();
}

// --- freeze ---

void FatalityFreeze::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  FatalityManager* manager = CachedManager();
  // The length of the grenade animation sets how long the fighter takes to freeze, whatever the
  // length of the freeze animation played below.
  StartRoutine(FreezeSequence(Duration(manager ? manager->AnimationGrenade() : nullptr)));
  freezeAnimation_ = manager ? manager->AnimationFreeze() : nullptr;
  StartAnimation(freezeAnimation_);
  AudioManager::PlayAudioWithKey("frozen_spear_fatality_start_1");
  AudioManager::PlayAudioWithKey("frozen_spear_fatality_start_2");
  StartRoutine(FadeStartSound());
  for (auto& made : PlaceBoneParticles(manager, boneSystems)) particleSystems.push_back(made);
  // The flag follows the list of entries, not the particles made: an entry whose bone is missing
  // still holds the timer until FreezeSequence clears it.
  if (!boneSystems.empty()) isFreezing = true;
}

engine::Routine FatalityFreeze::FadeStartSound() {
  co_await engine::WaitForSeconds{1};
  AudioManager::StopAudioWithKey("frozen_spear_fatality_start_2", 0.5f);
}

engine::Routine FatalityFreeze::FreezeSequence(float freezeWait) {
  co_await engine::WaitForSeconds{freezeWait};
  StopAnimation(freezeAnimation_);
  // Lets UpdateFatality count down. With freezeWait 2, freezeExplodeDelay 1 and time 3, the ice
  // comes at 2 s, the shatter at 3 s and the finish at about 5 s. When the timer was held, time
  // has to be longer than freezeExplodeDelay for the shatter to come before the finish.
  isFreezing = false;
  AudioManager::PlayAudioWithKey("frozen_spear_fatality_freeze");
  if (FatalityEffect* effect = CachedEffect())
    effect->EmitFreezeEffect(BodyBuild(), transform(), SkeletonPosition(), transform()->eulerAngles());
  co_await engine::WaitForSeconds{freezeExplodeDelay};
  for (const char* key : {"frozen_spear_fatality_explode_1", "frozen_spear_fatality_explode_2",
                          "frozen_spear_fatality_explode_3", "frozen_spear_fatality_explode_4",
                          "frozen_spear_fatality_explode_5"})
    AudioManager::PlayAudioWithKey(key);
  // Names the base version because this class overrides the cheer with an empty step.
  FatalityBase::PlayCrowdHappySound();
  if (CharacterBase* fighter = Fighter()) fighter->StartDefaultAnimation();
  FallAsRagdoll();
  HideSkeleton();
}

void FatalityFreeze::UpdateFatality(float deltaTime) {
  if (isActive && !isFreezing) FatalityBase::UpdateFatality(deltaTime);
}

void FatalityFreeze::StopFatality() {
  StopBoneParticles(particleSystems);
  isFreezing = false;
  isActive = false;
  StopAnimation(freezeAnimation_);
}

// --- hole ---

void FatalityHole::StartFatality(const CollisionInfo& infoCollision) {
  if (isActive) return;
  FatalityBase::StartFatality(infoCollision);
  FatalityManager* manager = CachedManager();
  engine::Animation* hole = manager ? manager->AnimationHole() : nullptr;
  StartAnimation(hole);
  const float d = Duration(hole);
  // With a 2 s animation and the default delay of 5, delayAnimation is 1.8 and delayFatalityEffect
  // 2.8. HoleSequence then waits 1.8, 1 and 1.8, so the burst comes at 4.6 s. That is
  // delayBeforeStart less 0.4 for other lengths too, as long as no wait turns negative.
  const float delayAnimation = d - 0.2f;
  const float delayFatalityEffect = delayBeforeStart - d - 0.2f;

  CharacterBase* fighter = Fighter();
  Arena* lvl = manager ? manager->level.get() : nullptr;
  if (holeFatalityEffect) {
    // The parent is the arena, not the fighter, so the hole does not move along with the body.
    engine::GameObject* made = engine::Instantiate(holeFatalityEffect, lvl ? lvl->transform() : nullptr);
    if (made) {
      const engine::Rigidbody* headBody = fighter ? fighter->HeadColliderBody() : nullptr;
      const engine::Collider* head = fighter ? fighter->HeadCollider() : nullptr;
      // The hole opens at the head: at its rigidbody if there is one, else at its collider, else
      // where the skeleton stands.
      made->transform()->set_position(headBody ? headBody->position()
                                               : (head ? head->transform()->position() : SkeletonPosition()));
      // A flipped fighter gets the particles mirrored, an x scale of 1 becoming -1; inactive
      // systems are included.
      if (fighter && fighter->IsFlipped())
        for (engine::ParticleSystem* p : made->GetComponentsInChildren<engine::ParticleSystem>(true)) {
          engine::Vector3 scale = p->transform()->localScale();
          scale.x = -scale.x;
          p->transform()->set_localScale(scale);
        }
      holeEffect = made;
    }
  }
  AudioManager::PlayAudioWithKey("turtle_shell_activation");
  AudioManager::PlayAudioWithKey("magic_arrow_activation_1");
  AudioManager::PlayAudioWithKey("magic_arrow_fatality_2");
  // Counted from the start of the fatality, not from the hiding of the skeleton: in the 2 s
  // example the sound is cut at 2.8 s, ahead of the burst at 4.6 s.
  StartRoutine(RemoveSoundAfter(delayFatalityEffect));
  StartRoutine(HoleSequence(delayAnimation, delayFatalityEffect));
}

engine::Routine FatalityHole::RemoveSoundAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  AudioManager::StopAudioWithKey("magic_arrow_fatality_2", 0);
}

engine::Routine FatalityHole::HoleSequence(float delayAnimation, float delayFatalityEffect) {
  co_await engine::WaitForSeconds{delayAnimation};
  HideSkeleton();
  co_await engine::WaitForSeconds{1};
  AudioManager::PlayAudioWithKey("magic_arrow_fatality_1");
  // The second already waited is taken off, so this wait and the one before it add up to
  // delayFatalityEffect.
  co_await engine::WaitForSeconds{delayFatalityEffect - 1};

  AudioManager::PlayAudioWithKey("turtle_shell_activation");
  if (SoundObject* crack = AudioManager::PlayAudioWithKey("frozen_spear_fatality_explode_4")) crack->set_Volume(0.5f);
  HideSkeleton();
  FatalityManager* manager = CachedManager();
  engine::BoneFollower* head = manager ? manager->GetUtilityBoneHead() : nullptr;
  engine::BoneFollower* body = manager ? manager->GetUtilityBoneBody() : nullptr;
  BurstHead(head);
  if (FatalityEffect* effect = CachedEffect(); effect && body) {
    engine::Transform* t = body->transform();
    effect->EmitGuts(transform(), t->position(), engine::Vector3::up());
    // Repeats the spray, 5 times by default; with zero or less the guts come without it.
    for (int i = 0; i < bloodEffectMultiplier; ++i)
      effect->EmitGutsEffect(BodyBuild(), t, t->position(), t->eulerAngles());
  }
  if (ArenaCamera* camera = GameCamera()) camera->ApplyShakeWithDuration(1, 5, false);
  FatalityBase::PlayCrowdHappySound();
}

void FatalityHole::StopFatality() {
  isActive = false;
  // The hole hangs under the arena when there is one, so it has to be destroyed by itself and not
  // left to go with the fighter.
  if (engine::GameObject* effect = holeEffect.get()) engine::Object::Destroy(effect);
  holeEffect.reset();
}
