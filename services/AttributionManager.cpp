#include "services/AttributionManager.h"

#include "services/ServicesSettings.h"

void AttributionManager::Awake() {
  SceneSingleton<AttributionManager>::Awake();
  config_.appToken = ServicesSettings::Instance()->attributionAppToken;
  config_.environment = "production";
  config_.logLevel = engine::AttributionLogLevel::Error;
}
