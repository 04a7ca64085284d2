// A parameter template for sound instances: never played, never on a scene object, never live.
#pragma once

#include "audio/SoundObject.h"
#include "engine/core/Component.h"

class SoundSettings : public SoundObject {};

// Marker component with no fields and no behaviour.
class SoundsSettings : public engine::Behaviour {};
