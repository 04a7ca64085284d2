// Test behaviours that record the hooks they receive.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace testing_support {

// A shared, ordered journal of "name:Hook" lines.
inline std::vector<std::string>& Journal() {
  // One list for the whole process, built on first use. Nothing here empties it, so a test that
  // compares the whole journal must clear it first.
  static std::vector<std::string> j;
  return j;
}

class HookRecorder : public engine::Behaviour {
 public:
  explicit HookRecorder(std::string label = "r") : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    // Only the first update is journalled, so the journal does not depend on how many frames a
    // test steps; the counters hold the totals.
    if (updates == 1) Note("Update");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  int updates = 0, fixedUpdates = 0, lateUpdates = 0;

 private:
  // A recorder with the default label writes "r:Awake".
  void Note(const char* hook) { Journal().push_back(label_ + ":" + hook); }
  std::string label_;
};

}  // namespace testing_support
