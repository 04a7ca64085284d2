// The music and sound rows that the pause and settings screens share: a click flips the setting
// (with the button's click sound), and each row's label reads "<name> <state>" and follows the
// setting while the screen shows.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

class vorlTextMesh;

enum class AudioSwitch { Music, Sound };

namespace audio_switch_rows {

// The localised name of the key, one blank, the localised state.
std::string Label(const std::string& key, bool on);
// Both labels show the settings as they are now.
void ShowState(const engine::Ref<vorlTextMesh>& music, const engine::Ref<vorlTextMesh>& sound);
// Both labels follow the settings while the subscriptions live.
void Follow(const engine::Ref<vorlTextMesh>& music, const engine::Ref<vorlTextMesh>& sound,
            engine::Subscriptions& subscriptions);
// A click on the row: flips its setting; true when it is on now.
bool Flip(AudioSwitch which);

}  // namespace audio_switch_rows
