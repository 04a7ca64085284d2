// The ad network's facade, as far as the game listens to it: whether a rewarded video was
// watched to the end (true) or failed to show (false). No video plays on this platform.
#pragma once

#include "engine/core/Event.h"

class SuperSonicManager {
 public:
  static inline engine::Event<bool> OnVideoFinish;
};
