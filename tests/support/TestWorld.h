// One world for every test: a fresh engine on a manual clock, a calendar clock that only the test
// moves, a preferences store saving into a folder of the test's own, seeded random numbers, a
// fixed time zone, and every process-wide registry back at its start (scenes, templates, input,
// screen, sorting layers, content root, platform queues, audio output). The state is reset when
// the world starts and again when it ends, so tests pass alone, together and in any order.
//
//   class TouchTest : public testing_support::WorldTest {};      // as a fixture
//   TEST(Camera, X) { testing_support::TestWorld world; ... }    // as a plain object
//
// Worlds do not nest. Game test programs also link the game's part of the world
// (tests/support/game), which resets the game's own registries with every world.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace testing_support {

class TestWorld {
 public:
  // 2026-03-10 12:00 UTC: where the calendar clock of every world starts.
  static constexpr int64_t kStartTicks = 639'087'408'000'000'000;
  static constexpr int kRandomSeed = 20260310;
  // The zone every world starts in (POSIX form, no zone database needed).
  static constexpr const char* kTimeZone = "UTC0";

  TestWorld();
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  engine::Engine& engine() { return *engine_; }
  // Closes the engine (every object goes, with its destroy hooks) and starts a fresh one in the
  // same place, as a restart of the game would; references to the engine stay valid. The store,
  // the clocks and the folder stay as they are.
  engine::Engine& RestartEngine();

  // The calendar clock that DateTime::UtcNow and DateTime::Now read.
  int64_t nowTicks() const { return clock_->load(); }
  void SetNow(int64_t utcTicks) { clock_->store(utcTicks); }
  void AdvanceClock(int64_t ticks) { clock_->fetch_add(ticks); }

  // Local times from a POSIX zone ("XYZ-3" is three hours ahead of UTC, without daylight saving)
  // until the world ends.
  static void UseTimeZone(const char* tz);

  // A folder of this world's own, removed with it.
  const std::filesystem::path& folder() const { return folder_; }
  // The preferences file in that folder: the store starts empty and saves there.
  std::filesystem::path storeFile() const { return folder_ / "prefs.json"; }
  // Replaces the store by one read back from its file, as a restart would; false when the file
  // was corrupt.
  static bool ReloadStore(const std::filesystem::path& file);
  bool ReloadStore() { return ReloadStore(storeFile()); }

 private:
  std::shared_ptr<std::atomic<int64_t>> clock_ = std::make_shared<std::atomic<int64_t>>(kStartTicks);
  std::filesystem::path folder_;
  std::optional<std::string> processTimeZone_;
  std::optional<engine::Engine> engine_;
};

// Process-wide state of a part above the engine, reset with every world. A layer registers itself
// once (a static object in a source that every program of that part links).
class WorldLayer {
 public:
  virtual ~WorldLayer() = default;
  // After the engine-level state is fresh, before the engine starts.
  virtual void BringUp() = 0;
  // Before the engine closes: drops what could still reach the test's own objects.
  virtual void BeforeShutdown() = 0;
  // After the engine closed.
  virtual void AfterShutdown() = 0;
};
void AddWorldLayer(WorldLayer& layer);

// A new empty folder under the system's temporary folder, named apart from every other test's (in
// this process and in any other running at the same time).
std::filesystem::path MakeTestFolder();

// The world as a test fixture: it starts before the fixture's own members and ends after them.
class WorldTest : public ::testing::Test {
 protected:
  TestWorld world;
  engine::Engine& engine = world.engine();
};

}  // namespace testing_support
