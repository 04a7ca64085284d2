// Install attribution: builds the attribution SDK's configuration from the services settings (the
// app token is a setting and is never logged) and keeps it; the SDK is not started.
#pragma once

#include "engine/platform/AttributionSdk.h"
#include "foundation/core/SceneSingleton.h"

class AttributionManager : public SceneSingleton<AttributionManager> {
 public:
  void Awake() override;
  const engine::AttributionConfig& config() const { return config_; }

 private:
  engine::AttributionConfig config_;
};

// Install tracking's component; it has no behaviour.
class TrackingManager : public engine::Behaviour {};
