/*
 * Ties a pool to the drop that left it: landing creates the pool and keeps a reference, through
 * which a later activation or the removal stops it. Both leave the pool alone once isNeedDestroy
 * is set.
 */
#include "combat/kinds/EmittedAcidPart.h"

#include "engine/core/GameObject.h"

void EmittedAcidPart::OnGroundCollided(engine::Collider* collider, engine::Vector3 point) {
  EmittedObject::OnGroundCollided(collider, point);
  StopEffect();
  if (isNeedDestroy || !acidPoolTemplate) return;
  engine::GameObject* go = engine::Instantiate(acidPoolTemplate, transform());
  AcidPool* pool = go ? go->GetComponent<AcidPool>() : nullptr;
  // A template without an AcidPool is destroyed again at once, or the useless copy would stay in
  // the scene.
  if (!pool) {
    if (go) Destroy(go);
    return;
  }
  acidPool = pool;
  pool->transform()->set_position(AcidPool::PositionOnFloor(point, collider));
  pool->RotateToAngle(collider ? collider->transform()->rotation() : engine::Quaternion::identity());
  pool->lifeTime = -1;
}

void EmittedAcidPart::Activate(CharacterBase& fighter, engine::Collider* collider) {
  if (isActivated && !isNeedDestroy)
    if (AcidPool* pool = acidPool.get()) pool->StopRoot();
  EmittedObject::Activate(fighter, collider);
}

void EmittedAcidPart::RemoveObject() {
  if (!isNeedDestroy)
    if (AcidPool* pool = acidPool.get()) pool->StopRoot();
  EmittedObject::RemoveObject();
}
