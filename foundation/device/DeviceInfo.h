// What the game asks of the device: its identifier and its performance class.
#pragma once

#include <string>

class DeviceInfo {
 public:
  enum class PerformanceClass {
    TooLow = 0,
    iPhone4 = 1,
    iPhone4S = 2,
    iPad3 = 3,
    iPad4 = 4,
    iPhone5 = 5,
    High = 6
  };

  // The system's machine identifier; "n/a" where the system offers none.
  static std::string UUID();
  static PerformanceClass CurrentClass() { return PerformanceClass::High; }
};
