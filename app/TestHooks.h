// What a scripted player outside the process needs to drive the windowed game through real input:
// a report, a few times a second, of the screen and popup on top and of every button the GUI
// draws, with its place in window pixels and its label, and a picture of the window each time the
// screen or popup on top changes. The script then moves the mouse and presses keys through the X
// server like a person would; nothing here presses anything.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"

class TestHooks : public engine::System {
 public:
  // Writes `folder`/ui.json and the pictures into `folder`/shots/.
  explicit TestHooks(std::filesystem::path folder);

  void OnFrameEnd() override;

  // The report as written: JSON with "frame", "screen", "popup", "paused", "buttons" and "texts".
  static std::string Report(int frame);

 private:
  void SaveShot(const std::string& state);

  std::filesystem::path folder_;
  std::string shownState_;      // the screen and popup on top when the last picture was taken
  std::string pendingState_;    // a change waiting for its screens to settle
  int pendingSince_ = 0;
  int shots_ = 0;
  bool shotDue_ = false;
};
