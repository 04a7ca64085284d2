// Opens an address outside the game (the store page, the publisher's pages). The desktop opener
// performs no outside call: it records each address, like the platform's other outside services.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ServiceOverride.h"

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the address is refused (only http and https addresses are opened).
  virtual bool Open(std::string_view url) = 0;

  // The opener in use (the desktop recorder unless replaced).
  static UrlOpener& Current();
  [[nodiscard]] static ServiceSlot<UrlOpener>::Override Install(UrlOpener& replacement);
  // Whether an address is one the game may hand to the system: http or https, no control
  // characters or spaces.
  static bool IsOpenable(std::string_view url);
};

class DesktopUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }
  void Clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
