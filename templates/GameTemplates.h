// The game's object templates: each subsystem's builders, in templates/<Subsystem>Templates.cpp,
// turn its content/ data into engine templates registered by name (engine::Templates). The
// subsystems themselves find them by name or through their TemplateRegistry, so no subsystem
// folder depends on this one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/weapon/WeaponType.h"

// Registers every template of the game. Safe to call again: each call replaces what the last one
// registered under the same names. The app calls it at start-up, test worlds before they build.
// False when a content file is missing or faulty (each fault logged, naming the file and the
// value); what could be built is registered all the same.
bool RegisterGameTemplates();

// One per builder file, in the order RegisterGameTemplates calls them; false on faulty content.
void RegisterAudioTemplates();
bool RegisterCombatTemplates();
// The weapon kinds with the sub-objects they throw and their fatalities; after the plain weapons.
// False when their tuning table is faulty (the faulty rows' kinds keep their defaults) or a kind's
// picture is missing (the kind is registered without it).
bool RegisterWeaponKindTemplates();
// After the weapons: a fighter's weapon list names weapon templates.
bool RegisterCharacterTemplates();
void RegisterMatchTemplates();
// The tutorial manager and the HUD's tutorial overlay; faulty settings are logged and their
// defaults kept.
void RegisterTutorialTemplates();
void RegisterScreenTemplates();
void RegisterModeTemplates();
// The publisher's template holder and managers; after the fighters (it names one).
void RegisterServicesTemplates();
// Online play: its match controller, manager, HUD widgets and popups.
void RegisterOnlineTemplates();

// The fighter templates the last RegisterCharacterTemplates registered, in the roster's order.
const std::vector<std::string>& CharacterTemplateNames();
// The first weapon of a registered fighter template's weapon list; none for another name.
std::optional<WeaponType> FirstWeaponOfCharacter(const std::string& characterTemplate);
