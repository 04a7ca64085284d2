// Chooses the location of each match and makes it. During the first launch every match draws from
// all locations; later a match never gets one of the two locations chosen before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "foundation/core/TemplateRegistry.h"
#include "match/LocationType.h"

class Location;

class LocationsManager : public engine::Behaviour {
 public:
  using Entry = TemplateRegistry<LocationType>::Entry;

  const std::vector<LocationType> LOCATION_TYPES{kAllLocationTypes.begin(), kAllLocationTypes.end()};
  // Authored: one template per type; its root carries the Location. Left empty, the templates
  // registered under TemplateName are used.
  std::vector<Entry> locations;

  // "Location_" followed by the type's name.
  static std::string TemplateName(LocationType type);
  int minFightsCount = 1, maxFightsCount = 2;  // change no choice
  int currentFightsCount = 0;

  // Empties the recent list; the levels manager calls it when it wakes.
  void Init();
  void Seed(std::uint32_t seed) { random.Seed(seed); }

  // The location of the next match, chosen on the first request after the last match took one.
  LocationType CurrentLocation();
  // The template of the game's location: the online match's type when given (and known), else
  // CurrentLocation's; null when there is no template for it.
  engine::TemplateRef GetLocationTemplate(std::optional<LocationType> onlineType = std::nullopt);
  // A new instance of the game's location (null, logged, without a template); the next match
  // chooses again.
  Location* GetLocation(engine::Transform* parent = nullptr,
                        std::optional<LocationType> onlineType = std::nullopt);

  const std::optional<std::vector<LocationType>>& PossibleLocations() const { return possibleLocations; }

 private:
  bool IsFirstLaunch() const;
  // The types that have a template; all of them when none has.
  std::vector<LocationType> Available();
  const TemplateRegistry<LocationType>& Registry();

  LocationType currentLocation = LocationType::None;
  std::optional<std::vector<LocationType>> possibleLocations;
  engine::RandomGenerator random{0x10C5u};
  TemplateRegistry<LocationType> registry{"Duplicate location type", "Missing location with TYPE : "};
};
