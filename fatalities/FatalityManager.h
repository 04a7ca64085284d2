// A fighter's fatalities, as far as the fighter reaches them so far: finishing blows are handed
// in, and the end of a fatality is reported with the killing weapon. A weapon without registered
// fatalities ends its fatality at once. The fatality kinds join with their own manager.
#pragma once

#include "combat/CollisionInfo.h"
#include "combat/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class Level;

class FatalityManager : public engine::Behaviour {
 public:
  engine::Ref<Level> level;  // set by the fighter's Init
  // The fatality of the weapon has ended (raised to the fighter that owns this manager).
  engine::Event<WeaponType> OnFatalityEnd;

  bool HasActiveFatality() const { return false; }
  void StartFatality(const CollisionInfo& hit);
  void UpdateFatality(float deltaTime);
};
