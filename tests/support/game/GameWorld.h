// The game's part of the test world: linked into every game test program, it resets the game's
// own process-wide state (touch state, action list, GUI size factors and virtual screen, texture
// providers, settings assets, profile and match slots, sound clocks) with every world, and
// registers the templates tests build from.
#pragma once

namespace testing_support {

// Fills the template registry of each world, after the registry was cleared.
void RegisterWorldTemplates();

}  // namespace testing_support
