// The click sound type lives with the toolkit's items; the game names it without a namespace.
#pragma once

#include "engine/render/vorl/UISoundType.h"

using engine::UISoundType;
