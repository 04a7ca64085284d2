/*
 * Ages a pool of particles and works out how it lies on uneven ground. Update counts the time,
 * stops the root system and destroys the object when that system has died. PositionOnFloor needs
 * no pool, so a place can be found before one exists.
 */
#include "combat/kinds/AcidPool.h"

#include <cmath>

#include "combat/ArenaGround.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AcidPool::Update() {
  // A negative lifetime also skips the check below, so after StopRoot the object is not destroyed
  // here.
  if (lifeTime < 0) return;
  time += engine::Time::deltaTime();
  engine::ParticleSystem* root = rootSystem.get();
  if (time >= lifeTime && root) root->Stop();
  if (!root || !root->IsAlive()) Destroy(gameObject());
}

engine::Vector3 AcidPool::PositionOnFloor(engine::Vector3 position, const engine::Collider* groundCollider) {
  const ArenaGround* ground =
      groundCollider ? groundCollider->gameObject()->GetComponentInParent<ArenaGround>() : nullptr;
  if (!ground) return position;
  engine::Vector3 result = ground->GroundPosition(position.x);
  const FloorPartType type = ground->Type();
  // Relies on the enum's order: the types after Straight are handled as pieces with a kink.
  if (static_cast<int>(type) > static_cast<int>(FloorPartType::Straight)) {
    const engine::Vector3 kink = ground->GetHightChangePosition();
    const float dx = kink.x - position.x;
    const float dy = kink.y - position.y;
    if (std::sqrt(dx * dx + dy * dy) <= kKinkReach) {
      // Near the kink the surface point would sit in the bend: slide down the slope instead.
      const float a = groundCollider->transform()->eulerAngles().z * engine::Mathf::Deg2Rad;
      // The side of the kink sets the x sign, the slope type the y sign. On a left slope turned 30
      // degrees, a pool right of the kink moves by (60.6, -35).
      const float s = position.x <= kink.x ? -kKinkReach : kKinkReach;
      const bool leftSlope = type == FloorPartType::SkewLeft || type == FloorPartType::SkewLeftSmall;
      const float t = leftSlope ? -kKinkReach : kKinkReach;
      result = kink + engine::Vector3(std::cos(a) * s, std::sin(a) * t, 0);
    }
  }
  return result;
}

void AcidPool::RotateToAngle(engine::Quaternion rotation) {
  const float start = -rotation.eulerAngles().z * engine::Mathf::Deg2Rad;
  for (const engine::Ref<engine::ParticleSystem>& ref : rotateSystems) {
    if (engine::ParticleSystem* ps = ref.get()) {
      ps->startRotation = start;
      // The start rotation applies to particles as they are emitted, so the old ones are cleared
      // and emission restarts.
      ps->Clear();
      ps->Play();
    }
  }
  transform()->set_rotation(rotation);
}

void AcidPool::StopRoot() {
  if (engine::ParticleSystem* root = rootSystem.get()) root->Stop();
}
