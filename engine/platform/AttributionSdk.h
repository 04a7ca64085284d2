// The install-attribution SDK. The game builds its configuration and keeps it; it does not start
// the SDK. The desktop SDK performs no call: a start is only recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/ServiceOverride.h"

namespace engine {

enum class AttributionLogLevel { Verbose, Debug, Info, Warning, Error, Suppress };

struct AttributionConfig {
  std::string appToken;
  std::string environment;  // "production" or "sandbox"
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void Start(const AttributionConfig& config) = 0;

  static AttributionSdk& Current();
  [[nodiscard]] static ServiceSlot<AttributionSdk>::Override Install(AttributionSdk& replacement);
};

class DesktopAttributionSdk : public AttributionSdk {
 public:
  void Start(const AttributionConfig& config) override { starts_.push_back(config); }
  const std::vector<AttributionConfig>& starts() const { return starts_; }

 private:
  std::vector<AttributionConfig> starts_;
};

}  // namespace engine
