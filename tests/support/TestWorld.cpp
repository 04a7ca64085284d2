/*
 * Gives each test a known process state and takes it away again. The constructor settles leftover
 * work, resets the engine registries, sets zone, clock and store, then brings up the layers and
 * last the engine. The destructor runs the other way: layers let go, the engine closes, and only
 * then are the registries reset. Start values are read once, before the first reset, and every
 * later reset returns to them.
 */
#include "support/TestWorld.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/AndroidInterop.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/MessageRouter.h"
#include "engine/platform/NativeLibraries.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/resources/Resources.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Built on first call, so a layer that registers from a static object in another source finds the
// list ready whatever the order of static initialisation.
std::vector<WorldLayer*>& Layers() {
  static std::vector<WorldLayer*> layers;
  return layers;
}

const TestWorld* g_active = nullptr;

// What the process starts with, read before the first world changes anything.
struct Defaults {
  fs::path contentRoot = engine::Resources::ContentRoot();
  std::vector<std::string> sortingLayers = engine::SortingLayer::layers();
  engine::Color ambientLight = engine::RenderSettings::ambientLight();
};
// The first call fixes the values for the whole process, so it has to come before anything changes
// them; the constructor calls it ahead of the reset.
const Defaults& StartState() {
  static const Defaults defaults;
  return defaults;
}

// No value means TZ was not set at all, which is restored by unsetting it and not by an empty
// string. The refresh follows the change so that DateTime takes up the new zone.
void SetZone(const std::optional<std::string>& tz) {
  if (tz) {
    setenv("TZ", tz->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  engine::DateTime::RefreshTimeZone();
}

// Every registry of the engine layer back at its start state.
void ResetEngineState() {
  const Defaults& start = StartState();
  engine::SceneManager::Reset();
  engine::Templates::Clear();
  engine::Input::Reset();
  engine::Input::simulateMouseWithTouches = true;
  engine::ImmediateGui::set_hotControl(0);
  engine::Screen::SetSize(1280, 720, 0.0f);
  engine::Screen::set_orientation(engine::ScreenOrientation::AutoRotation);
  engine::Screen::autorotateToPortrait = engine::Screen::autorotateToPortraitUpsideDown = true;
  engine::Screen::autorotateToLandscapeLeft = engine::Screen::autorotateToLandscapeRight = true;
  engine::SortingLayer::SetLayers(start.sortingLayers);
  engine::RenderSettings::set_ambientLight(start.ambientLight);
  engine::Resources::SetContentRoot(start.contentRoot);
  engine::SystemInfo::SetSystemRoot("/");
  engine::Random::InitState(TestWorld::kRandomSeed);
  // A store without a file, so nothing between worlds is saved into a test's folder.
  engine::PlayerPrefs::Use(engine::PreferencesStore());
  engine::NativeLibraries::ClearDesktopCalls();
  if (auto* interop = dynamic_cast<engine::DesktopAndroidInterop*>(&engine::AndroidInterop::Current()))
    interop->Clear();
  // Only an output that was opened can hold state; closing it lets the next world open its own.
  if (engine::AudioDevice::OpenGeneration() != 0) {
    engine::AudioListener::SetPosition(engine::Vector3::zero());
    engine::AudioListener::SetOrientation(engine::Vector3::forward(), engine::Vector3::up());
    engine::AudioListener::SetVolume(1.0f);
    engine::AudioDevice::Close();
  }
}

// Work that other threads handed to the main thread, and messages from outside, are done with.
void SettlePlatformQueues() {
  engine::MainThreadQueue::Main().Drain();
  engine::MessageRouter::Main().Deliver();
}

}  // namespace

fs::path MakeTestFolder() {
  std::string pattern = (fs::temp_directory_path() / "throwdown-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, so the string must be writable. On
  // failure the path returned is empty, and the destructor then removes nothing.
  if (!mkdtemp(pattern.data())) {
    ADD_FAILURE() << "cannot make a test folder under " << fs::temp_directory_path();
    return {};
  }
  return fs::path(pattern);
}

void AddWorldLayer(WorldLayer& layer) { Layers().push_back(&layer); }

TestWorld::TestWorld() {
  if (g_active) ADD_FAILURE() << "a test world was started inside another one";
  g_active = this;
  (void)StartState();
  {
    engine::LogCapture quiet;  // leftovers of an earlier test are no concern of this one
    SettlePlatformQueues();
  }
  ResetEngineState();
  const char* tz = std::getenv("TZ");
  // Copied into a string before SetZone, because setenv may invalidate the pointer from getenv.
  if (tz) processTimeZone_ = tz;
  SetZone(std::string(kTimeZone));
  // The lambda holds its own share of the clock, so the counter lives as long as DateTime can call
  // it.
  engine::DateTime::SetClock([clock = clock_] { return clock->load(); });
  folder_ = MakeTestFolder();
  engine::PlayerPrefs::Use(engine::PreferencesStore(storeFile()));
  for (WorldLayer* layer : Layers()) layer->BringUp();
  engine_.emplace();
}

TestWorld::~TestWorld() {
  engine::MainThreadQueue::Main().Drain();
  // Layers are taken down in the reverse of the order they were brought up.
  for (auto it = Layers().rbegin(); it != Layers().rend(); ++it) (*it)->BeforeShutdown();
  engine_.reset();
  for (auto it = Layers().rbegin(); it != Layers().rend(); ++it) (*it)->AfterShutdown();
  ResetEngineState();
  engine::DateTime::SetClock(nullptr);
  SetZone(processTimeZone_);
  std::error_code ec;
  // The error_code form does not throw on a file system error, which a destructor must not let
  // out.
  if (!folder_.empty()) fs::remove_all(folder_, ec);
  if (g_active == this) g_active = nullptr;
}

engine::Engine& TestWorld::RestartEngine() {
  engine_.reset();
  engine_.emplace();
  return *engine_;
}

void TestWorld::UseTimeZone(const char* tz) { SetZone(std::string(tz)); }

bool TestWorld::ReloadStore(const fs::path& file) {
  engine::PreferencesStore reloaded(file);
  const bool read = reloaded.Load();
  // The reloaded store is put in use even when Load returned false; the caller learns of it only
  // from the result.
  engine::PlayerPrefs::Use(std::move(reloaded));
  return read;
}

}  // namespace testing_support
