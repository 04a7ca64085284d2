// The battlefield backdrops. It also travels in the online match settings.
#pragma once

#include <array>

enum class LocationType : int {
  None = 0,
  Desert = 2,
  Brooklyn = 3,
  Cemetry = 4,
  City = 5,
};

inline constexpr std::array<LocationType, 4> kAllLocationTypes{LocationType::Desert, LocationType::Brooklyn,
                                                               LocationType::Cemetry, LocationType::City};
