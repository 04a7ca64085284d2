// The weapon's activation requests, its computer-armed rules and the closed-form ballistics of its
// current shot.
#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/SoundObject.h"
#include "combat/Arena.h"
#include "combat/aim/Ballistics.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/AutoActivation.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponActivation.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"

namespace {
// Drops z, because the emission and camera calls below take the flight as a flat vector.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Without a level or an inactive archer the origin is returned, so callers can't tell a missing
// enemy from one standing at 0,0,0.
engine::Vector3 EnemyPosition(const Arena* level) {
  const Character* enemy = level ? level->InactiveArcher() : nullptr;
  return enemy ? enemy->transform()->position() : engine::Vector3{};
}

// Applies a removal queue to its list and empties the queue. The callers run it after their loops,
// so entries don't shift under an index that is still counting.
template <class T>
void TakeOut(std::vector<engine::Ref<T>>& list, std::vector<engine::Ref<T>>& queue, bool destroy) {
  for (const engine::Ref<T>& queued : queue) {
    T* item = queued.get();
    // Expired references are swept out along with the queued item. A queued item that has itself
    // expired gives a null `item`, which matches just those dead entries.
    std::erase_if(list, [item](const engine::Ref<T>& r) { return r.get() == item || !r; });
    if (destroy && item) engine::Object::Destroy(item);
  }
  queue.clear();
}
}  // namespace

// --- the lists ---

const std::vector<engine::Ref<WeaponActivation>>& WeaponGeneral::Activations() {
  if (!activationsCollected_) {
    // A flag, not the list's emptiness, marks the scan as done. Once every activation has been
    // removed, the list stays empty instead of being refilled from the components.
    activationsCollected_ = true;
    for (WeaponActivation* a : gameObject()->GetComponents<WeaponActivation>()) activations.emplace_back(a);
  }
  return activations;
}

const std::vector<engine::Ref<AutoActivation>>& WeaponGeneral::AutoActivations() {
  if (!autoActivationsCollected_) {
    autoActivationsCollected_ = true;
    for (AutoActivation* a : gameObject()->GetComponents<AutoActivation>()) autoActivations.emplace_back(a);
  }
  return autoActivations;
}

// Collecting comes before the duplicate check. A component already attached to the game object is
// then found by the scan and not listed twice, and a later first scan can't append it again.
void WeaponGeneral::AddActivation(WeaponActivation* activation) {
  if (!activation) return;
  Activations();
  if (std::none_of(activations.begin(), activations.end(),
                   [activation](const engine::Ref<WeaponActivation>& r) { return r.get() == activation; }))
    activations.emplace_back(activation);
}

// Removal is only queued here. The activation stays listed, and can still answer requests, until
// the next UpdateActivations takes it out and destroys it.
void WeaponGeneral::RemoveActivation(WeaponActivation* activation) {
  if (!activation) return;
  if (std::none_of(removedActivations.begin(), removedActivations.end(),
                   [activation](const engine::Ref<WeaponActivation>& r) { return r.get() == activation; }))
    removedActivations.emplace_back(activation);
}

void WeaponGeneral::RemoveAllActivations() {
  // Safe to loop over the live list, since RemoveActivation appends to the separate removal queue
  // and leaves this one alone.
  for (const engine::Ref<WeaponActivation>& a : Activations()) RemoveActivation(a.get());
}

// --- each step ---

void WeaponGeneral::UpdateActivations(float deltaTime) {
  Activations();
  // Index access: a fired timer may queue itself, and kinds may add activations meanwhile.
  for (size_t i = 0; i < activations.size(); ++i) {
    // The reference is copied, not bound to the element: an activation added during the call may
    // reallocate the vector and leave an element reference dangling.
    const engine::Ref<WeaponActivation> a = activations[i];
    if (WeaponActivation* activation = a.get())
      activation->UpdateActivation(deltaTime, *this, WeaponActivationType::Timer, nullptr);
  }
  TakeOut(activations, removedActivations, true);

  // Timers above run whatever this switch says; it holds back the computer's rules alone.
  if (!autoActivationEnabled) return;
  AutoActivations();
  const engine::Vector3 enemy = EnemyPosition(level.get());
  for (size_t i = 0; i < autoActivations.size(); ++i) {
    const engine::Ref<AutoActivation> r = autoActivations[i];
    AutoActivation* rule = r.get();
    if (!rule || !rule->IsNeedActivate(Position(), enemy, deltaTime)) continue;
    // The first activation in the list decides which type is requested. With an empty list nothing
    // is requested, yet the rule below is still used up.
    if (!activations.empty() && activations.front()) Activate(activations.front()->Type(), nullptr);
    removedAutoActivations.push_back(r);
  }
  // Spent rules leave the list but their components are not destroyed. As the collected flag stays
  // set, they are not picked up again, so a rule triggers at most once.
  TakeOut(autoActivations, removedAutoActivations, false);
}

// Lets the rules that apply to the current shootType work out their activation time from
// previousPosition and the enemy's place. UpdateActivations later polls the rules.
void WeaponGeneral::ArmAutoActivations() {
  if (!autoActivationEnabled) return;
  const engine::Vector3 enemy = EnemyPosition(level.get());
  for (const engine::Ref<AutoActivation>& r : AutoActivations())
    if (AutoActivation* rule = r.get(); rule && rule->AutoActivationEnabled(shootType))
      rule->CalculateActivationTime(*this, level.get(), previousPosition, enemy);
}

// --- requests ---

void WeaponGeneral::Activate(WeaponActivationType type, ICollidable* collided) {
  // Kept as a reference to the engine object, not as the raw interface pointer, because the
  // delayed pass may run after the object is destroyed.
  const engine::Ref<engine::Object> target(dynamic_cast<engine::Object*>(collided));
  // Activations of other types go before the taps in both branches. On an online secondary the tap
  // pass waits for the delay, while the first pass still runs at once.
  ActivatePass(false, type, collided);
  if (IsOnlineSecondary()) {
    StartRoutine(DelayedTapPass(type, target));
  } else {
    ActivatePass(true, type, collided);
  }
}

// Runs both passes immediately with a tap request and no hit object, skipping the wait that
// Activate applies on an online secondary.
void WeaponGeneral::MultiplayerActivate() {
  ActivatePass(false, WeaponActivationType::Tap, nullptr);
  ActivatePass(true, WeaponActivationType::Tap, nullptr);
}

// `taps` selects which activations are asked, by their own type; `type` is the request passed on
// to them. With taps false and type Hit, a Tap activation is skipped and a Timer one is still
// asked, leaving IsActivationEnabled to refuse it.
void WeaponGeneral::ActivatePass(bool taps, WeaponActivationType type, ICollidable* collided) {
  Activations();
  for (size_t i = 0; i < activations.size(); ++i) {
    const engine::Ref<WeaponActivation> a = activations[i];
    WeaponActivation* activation = a.get();
    if (!activation || (activation->Type() == WeaponActivationType::Tap) != taps) continue;
    Activate(activation, type, collided);
  }
}

// Both parameters are taken by value so that they live in the coroutine across the wait.
engine::Routine WeaponGeneral::DelayedTapPass(WeaponActivationType type,
                                              engine::Ref<engine::Object> collided) {
  co_await engine::WaitForSeconds(MULTIPLAYER_CLIENT_ACTIVATION_DELAY);
  // The hit object may have gone meanwhile; the request then carries none.
  ActivatePass(true, type, dynamic_cast<ICollidable*>(collided.get()));
}

// The single place where an activation takes effect. A refused request returns before any flag,
// event, effect or sound changes.
void WeaponGeneral::Activate(WeaponActivation* activation, WeaponActivationType type, ICollidable* collided) {
  if (!activation || !activation->IsActivationEnabled(type, collided)) return;
  // Read before the listeners and Fire run, so the camera and the emission get the velocity held
  // at the moment of the request, even if one of those changes it.
  const engine::Vector2 flight = Flat(velocity);
  // Depends on the activation's own type, not the requested one. Listeners run before isActivated
  // is set, so on a first activation they still see it false.
  if (activation->Type() == WeaponActivationType::Tap) {
    if (Arena* lvl = level.get()) lvl->WeaponWasActivatedByTap(this);
    OnActivatedByTap.Invoke(*this);
  }
  isActivated = true;
  if (isUnfollowedAfterActivation)
    if (Arena* lvl = level.get()) lvl->UnfollowWeaponWithVelocity(flight, unfollowDuration);
  if (Emission* emission = CachedEmission()) {
    emission->EmitOnActivate(level.get(), transform(), Position(), flight);
    emission->StartTrails(transform(), Position(), flight, EmitType::Activate);
  }
  // Fires after isActivated is set and the effects have started, so code reached from here already
  // sees an activated weapon.
  activation->Fire(*this, type, collided);
  // The flight sound ends before the activation sounds start; clearing the reference keeps a later
  // stop from reaching a finished sound.
  if (SoundObject* s = flyingSoundObject_.get()) s->Stop(0);
  flyingSoundObject_ = {};
  if (!activationSound.empty()) AudioManager::PlayAudioWithKey(activationSound);
  if (!activationFlyingSound.empty())
    activationFlyingSoundObject_ = AudioManager::PlayAudioWithKey(activationFlyingSound);
}

const engine::Operations& WeaponGeneral::operations() const {
  // Built once, on the first call, by extending LevelObject's table. The strings are the names
  // activations are set up with, such as "OnHitActivation" in AddHitActivation, so a method
  // renamed here needs its string kept in step.
  static const engine::Operations ops = engine::Operations(&LevelObject::operations())
                                            .Add("OnTapActivation", &WeaponGeneral::OnTapActivation)
                                            .Add("OnHitActivation", &WeaponGeneral::OnHitActivation)
                                            .Add("OnTimerFinished", &WeaponGeneral::OnTimerFinished)
                                            .Add("EmitObjects", &WeaponGeneral::EmitObjects);
  return ops;
}

// --- ballistics of the current shot ---
// They use the weapon's own gravity, the one it flies with, so an exact shot lands where it aims
// whatever its gravity ratio.

ShootingInfo WeaponGeneral::GetShootingInfo(engine::Vector3 start, engine::Vector3 target,
                                            float angle) const {
  if (const auto exact = ballistics::SpeedForAngle(start, target, angle, Gravity())) return *exact;
  // No speed hits at that angle: the hardest throw this weapon allows, at the angle that comes
  // closest, toward the target's side.
  ShootingInfo shot = ballistics::AngleForSpeed(start, target, maxSpeed, Gravity());
  // Mirrors the angle about the vertical for a target on the left: 40 degrees becomes 140.
  if (target.x < start.x) shot.angle = 180 - shot.angle;
  return shot;
}

// Returns the angle as AngleForSpeed gives it, without the mirroring GetShootingInfo does in its
// fallback.
ShootingInfo WeaponGeneral::GetShootingInfoForMaxForce(engine::Vector3 start, engine::Vector3 target,
                                                       float maxVelocity) const {
  return ballistics::AngleForSpeed(start, target, maxVelocity, Gravity());
}

ShootingInfo WeaponGeneral::GetShootingInfoForApple(engine::Vector3 start, engine::Vector3 target,
                                                    float maxVelocity) const {
  return ballistics::AngleForSpeed(start, target, maxVelocity, Gravity());
}

// This and the queries below rebuild the flight from emissionAngle and startVelocity, not from the
// current velocity, so the answers describe the shot as launched.
std::vector<float> WeaponGeneral::GetTimeToPositionX(float startX, float targetX) const {
  return ballistics::Flight{emissionAngle, startVelocity, Gravity()}.TimesToPositionX(startX, targetX);
}

// The result is optional, so check it before reading the two times.
std::optional<std::array<float, 2>> WeaponGeneral::GetTimeToPositionY(float startY, float targetY) const {
  return ballistics::Flight{emissionAngle, startVelocity, Gravity()}.TimesToPositionY(startY, targetY);
}

float WeaponGeneral::GetTimeForTrajectoryPeak() const {
  return ballistics::Flight{emissionAngle, startVelocity, Gravity()}.TimeForPeak();
}

float WeaponGeneral::GetPositionYForTime(float time, float startY) const {
  return ballistics::Flight{emissionAngle, startVelocity, Gravity()}.PositionY(time, startY);
}

float WeaponGeneral::GetPositionXForTime(float time, float startX) const {
  return ballistics::Flight{emissionAngle, startVelocity, Gravity()}.PositionX(time, startX);
}
