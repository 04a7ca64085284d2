/*
 * Turns one contact, blast or sweep into a single reward: the several hit entries all end in
 * DamageApplied, which pays, shows effects and takes the power-up out of play. UpdateObject moves
 * it until it is hit or its flight ends. The isRemoved flag is shared by both ways out, so the
 * first one wins.
 */
#include "match/modes/PowerUp.h"

#include "audio/AudioManager.h"
#include "match/modes/LevelBirdsHunt.h"
#include "match/modes/LevelTimer.h"
#include "match/tutorial/TutorialManager.h"
#include "profile/StatisticsManager.h"

namespace {
bool BirdsTutorialInProgress() {
  const TutorialManager* tutorials = TutorialManager::InstanceIfExist();
  return tutorials && tutorials->IsBirdsGameTutorialInProgress();
}
}  // namespace

void PowerUp::Init(LevelBirdsHunt* owner) {
  FlyingObject::Init(owner);
  engine::RandomGenerator fallback;
  engine::RandomGenerator& random = owner ? owner->MatchRandom() : fallback;
  // The seconds are drawn once here, from the match's generator when there is a level, so
  // CurrentTimeAdd stays fixed for the whole flight.
  currentTimeAdd = random.Range(timeAddMin, timeAddMax);
}

void PowerUp::set_TypePowerUp(PowerUpType type) {
  typePowerUp = type;
  if (engine::GameObject* time = spriteTime.get()) time->SetActive(type == PowerUpType::Time);
  if (engine::GameObject* coin = spriteCoin.get()) coin->SetActive(type == PowerUpType::Gold);
}

bool PowerUp::OnCollision(const CollisionInfo& /*hit*/) { return isFlying; }

void PowerUp::ApplyDamage(const CollisionInfo& /*hit*/) {
  DamageApplied(FlyingObjectDamageType::None, {0, 0});
}

void PowerUp::Hit() { DamageApplied(FlyingObjectDamageType::None, {0, 0}); }

void PowerUp::WeaponEntered(WeaponGeneral& /*weapon*/, engine::Collider& /*other*/) { Hit(); }

void PowerUp::UpdateObject(float deltaTime) {
  if (isRemoved || !isFlying) return;
  flyTime += deltaTime;
  if (flyTime > currentPeriod) flyTime -= currentPeriod;
  FlyStep(deltaTime);
  // A flight that ends by itself marks the power-up as gone too, so a late hit pays nothing.
  if (!isFlying) isRemoved = true;
}

void PowerUp::Effect(const engine::TemplateRef& tmpl) {
  LevelBirdsHunt* owner = level.get();
  if (!tmpl) return;
  if (engine::GameObject* effect = engine::Instantiate(tmpl, owner ? owner->FXsTransform() : nullptr)) {
    effect->transform()->set_position(transform()->position());
    engine::Object::Destroy(effect, effectLifetime);
  }
}

void PowerUp::DamageApplied(FlyingObjectDamageType /*type*/, engine::Vector2 /*direction*/) {
  // One hit takes it: a second blast in the same step finds it gone.
  if (isRemoved) return;
  LevelBirdsHunt* owner = level.get();
  const bool tutorial = BirdsTutorialInProgress();
  if (typePowerUp == PowerUpType::Time) {
    // Once the level is finished no time is added, though the effect below still plays.
    if (!tutorial && owner && !owner->IsLevelFinished())
      if (LevelTimer* timer = owner->CachedTimer()) timer->AddTime(currentTimeAdd);
    Effect(destroyTimeEffectTemplate);
  } else {
    if (!tutorial && owner)
      if (StatisticsManager* stats = owner->Stats()) stats->AddCoins(currentGold);
    AudioManager::PlayAudioWithKey("coins_power_up_destroy");
    Effect(destroyGoldEffectTemplate);
  }
  Effect(particleTemplate);
  // Both flags change before Remove, so anything it sets off already finds the power-up taken.
  isFlying = false;
  isRemoved = true;
  Remove();
}
