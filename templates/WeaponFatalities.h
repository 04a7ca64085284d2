// The fatalities fighters die by, one or more per weapon, each with the blood, gore and effects it
// shows: gathered while the weapon templates register, into the list every fighter's fatality
// manager links to.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/weapon/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "fatalities/FatalityBase.h"
#include "fatalities/FatalityExplodingDeaths.h"

// The effect and gore templates every fatality shows, the same for every body build.
struct FatalityLooks {
  engine::TemplateRef blood, blast, acid, shock, freeze;  // particle bursts; fire uses the blast
  engine::TemplateRef brain, eye, guts;                   // flying pieces
};

class WeaponFatalityList {
 public:
  // The template every fighter's fatality manager links to.
  static constexpr const char* kListTemplate = "WeaponFatalities";
  // Seconds a fatality runs before the fighter counts as dead, unless a weapon's fatality sets its own.
  static constexpr float kTime = 2.5f;
  // The speed a bursting fighter's parts fly off at.
  static constexpr float kBurstSpeed = 900;

  // Starts afresh: registers the looks and the list template, which hands a fighter every fatality
  // added by the time the fighter is built. RegisterCombatTemplates calls it before any weapon.
  void Reset();

  // Registers "Fatality_<weaponName>": the kind for the weapon, running kTime, with the looks, and
  // whatever `configure` sets (its time too); and adds it to the list.
  template <class Kind>
  void Add(WeaponType weapon, std::string_view weaponName, std::function<void(Kind&)> configure = {}) {
    AddTemplate(weapon, weaponName, [configure](engine::GameObject& root) -> FatalityBase* {
      Kind* kind = root.AddComponent<Kind>();
      kind->time = kTime;
      if (configure) configure(*kind);
      return kind;
    });
  }

  // Settings shared by several weapons' fatalities: the fighter bursts at once, every part flying
  // off at kBurstSpeed; the fighter's parts swell one after another and burst.
  static void Burst(FatalityExplode& burst);
  static void Swell(FatalityPulse& swell);

 private:
  void AddTemplate(WeaponType weapon, std::string_view weaponName,
                   std::function<FatalityBase*(engine::GameObject&)> make);

  FatalityLooks looks_;
  std::vector<engine::TemplateRef> templates_;
};

// The game's one list.
WeaponFatalityList& WeaponFatalities();
