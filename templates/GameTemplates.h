// The game's object templates: each subsystem's builders, in templates/<Subsystem>Templates.cpp,
// turn its content/ data into engine templates registered by name (engine::Templates). The
// subsystems themselves find them by name or through their TemplateRegistry, so no subsystem
// folder depends on this one.
#pragma once

// Registers every template of the game. Safe to call again: each call replaces what the last one
// registered under the same names. The app calls it at start-up, test worlds before they build.
void RegisterGameTemplates();

// One per builder file, in the order RegisterGameTemplates calls them.
void RegisterAudioTemplates();
void RegisterCombatTemplates();
void RegisterFlightKindTemplates();
void RegisterMatchTemplates();
