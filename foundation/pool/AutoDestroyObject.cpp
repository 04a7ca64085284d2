/*
 * Each enable starts a routine that sleeps lifeTime seconds, then calls ReturnToPool.
 */
#include "foundation/pool/AutoDestroyObject.h"

void AutoDestroyObject::OnEnable() { StartRoutine(ReturnAfterLifeTime()); }

engine::Routine AutoDestroyObject::ReturnAfterLifeTime() {
  co_await engine::WaitForSeconds{lifeTime};
  ReturnToPool();
}
