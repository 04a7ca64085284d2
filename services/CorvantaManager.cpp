/*
 * Ties the services root to the engine's lifecycle and drains its queued work each frame.
 */
#include "services/CorvantaManager.h"

#include "services/RateManager.h"

void CorvantaManager::Awake() { instance_ = this; }

void CorvantaManager::Start() { VYRateCNativeImplementation::InitRatePopup(); }

void CorvantaManager::Update() { callbackEvents.TryInvokeEvents(); }

void CorvantaManager::OnDestroy() {
  CorvantaManager* self = this;
  // Clears the pointer only if it still names this object.
  instance_.compare_exchange_strong(self, nullptr);
}
