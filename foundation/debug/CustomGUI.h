// Registry of drawing callbacks; adding and removing do nothing, and nothing draws through it.
#pragma once

#include <functional>
#include <vector>

#include "foundation/core/SceneSingleton.h"

class CustomGUI : public SceneSingleton<CustomGUI> {
 public:
  std::vector<std::function<void()>> drawCallbacks;

  void AddCallback(const std::function<void()>& /*callback*/) {}
  void RemoveCallback(const std::function<void()>& /*callback*/) {}
};
