/*
 * Draws the backdrop of the next match at random and instantiates its template. The drawn type is
 * held in currentLocation, so repeated requests before the match get the same answer, and
 * GetLocation sets it back to None to make room for a new draw. Outside the first launch,
 * possibleLocations keeps the latest two draws, oldest first, and those are passed over. A known
 * online type goes straight to the registry and makes no draw.
 */
#include "match/LocationsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/Location.h"
#include "profile/StatisticsManager.h"

// An unset list stays unset, so CurrentLocation still fills it on its first draw.
void LocationsManager::Init() {
  if (possibleLocations) possibleLocations->clear();
}

// Without a statistics manager the launch counts as a later one.
bool LocationsManager::IsFirstLaunch() const {
  const StatisticsManager* statistics = StatisticsManager::InstanceIfExist();
  return statistics && statistics->TotalSeesionCount() == 1;
}

LocationType LocationsManager::CurrentLocation() {
  if (currentLocation != LocationType::None) return currentLocation;
  const bool firstLaunch = IsFirstLaunch();
  if (!possibleLocations) possibleLocations = firstLaunch ? LOCATION_TYPES : std::vector<LocationType>{};
  std::vector<LocationType>& recent = *possibleLocations;
  // Only locations that can be made are chosen.
  const std::vector<LocationType> available = Available();
  // The first launch leaves the list whole, so the same location may come up twice in a row.
  if (firstLaunch) {
    if (recent.empty()) recent = LOCATION_TYPES;
    std::vector<LocationType> drawable;
    for (LocationType t : recent)
      if (std::find(available.begin(), available.end(), t) != available.end()) drawable.push_back(t);
    if (drawable.empty()) drawable = recent;
    currentLocation = drawable[static_cast<size_t>(random.Range(0, static_cast<int>(drawable.size())))];
    return currentLocation;
  }
  // With fewer than three locations the rule can't hold: then only the last one is avoided.
  std::vector<LocationType> candidates;
  // With all four available and Desert, City in the list, Brooklyn and Cemetry remain; drawing
  // Brooklyn turns the list into City, Brooklyn.
  for (LocationType t : available)
    if (std::find(recent.begin(), recent.end(), t) == recent.end()) candidates.push_back(t);
  if (candidates.empty()) {
    for (LocationType t : available)
      if (recent.empty() || t != recent.back()) candidates.push_back(t);
  }
  // Needed when the sole available location was also the last one: it has to repeat, since an
  // empty list can't be drawn from.
  if (candidates.empty()) candidates = available;
  currentLocation = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
  recent.push_back(currentLocation);
  if (recent.size() > 2) recent.erase(recent.begin());
  currentFightsCount = 0;
  return currentLocation;
}

std::string LocationsManager::TemplateName(LocationType type) {
  switch (type) {
    case LocationType::Desert:
      return "Location_Desert";
    case LocationType::Brooklyn:
      return "Location_Brooklyn";
    case LocationType::Cemetry:
      return "Location_Cemetry";
    case LocationType::City:
      return "Location_City";
    case LocationType::None:
      break;
  }
  return "Location_None";
}

// The templates are looked up only while `locations` is empty, so authored entries win; types
// without a template are left out.
const TemplateRegistry<LocationType>& LocationsManager::Registry() {
  if (locations.empty()) {
    for (LocationType t : LOCATION_TYPES)
      if (engine::TemplateRef found = engine::Templates::Find(TemplateName(t)))
        locations.emplace_back(t, found);
  }
  registry.Build(locations);
  return registry;
}

std::vector<LocationType> LocationsManager::Available() {
  const TemplateRegistry<LocationType>& r = Registry();
  std::vector<LocationType> out;
  for (LocationType t : LOCATION_TYPES)
    if (r.Contains(t)) out.push_back(t);
  return out.empty() ? LOCATION_TYPES : out;
}

engine::TemplateRef LocationsManager::GetLocationTemplate(std::optional<LocationType> onlineType) {
  const TemplateRegistry<LocationType>& r = Registry();
  if (onlineType) {
    if (const engine::TemplateRef* found = r.Find(*onlineType)) return *found;
    // An unknown type from the other side: the local choice stands in.
    engine::Log::Error("LocationsManager: no location ", static_cast<int>(*onlineType),
                       " for the online match");
  }
  const LocationType type = CurrentLocation();
  if (const engine::TemplateRef* found = r.Find(type)) return *found;
  return nullptr;
}

Location* LocationsManager::GetLocation(engine::Transform* parent, std::optional<LocationType> onlineType) {
  engine::TemplateRef tmpl = GetLocationTemplate(onlineType);
  const LocationType chosen = currentLocation;
  ++currentFightsCount;
  // The choice is given up even when no template is found, so a failed call also leads to a new
  // draw.
  currentLocation = LocationType::None;
  if (!tmpl || !tmpl->valid()) {
    engine::Log::Error("LocationsManager: Missing location with TYPE : ", Registry().NameOf(chosen));
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(tmpl, parent);
  Location* location = go ? go->GetComponent<Location>() : nullptr;
  if (go && !location) engine::Log::Error("LocationsManager: the template ", tmpl->name, " has no Location");
  return location;
}
