/*
 * Owns the one output object and the OpenAL device and context inside it. Get() makes the object,
 * then tries the ways of opening in turn; each way ends in Adopt(), which creates the context and
 * fills in the handles. A running counter stamps every opening, so clips and sources can tell
 * through OpenGeneration() whether their OpenAL ids still belong to the open output. Close() tears
 * all of this down.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Constant-initialised, so at exit it goes after every static made at run time: a clip still held
// by one asks OpenGeneration() while it is destroyed.
constinit std::unique_ptr<AudioDevice> g_device;
// Raised before an open is tried, so the first output gets 1 and 0 stays free to mean that none is
// open.
uint64_t g_generation = 0;
bool g_fallbackLogged = false;

ALCdevice* AsDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* AsContext(void* p) { return static_cast<ALCcontext*>(p); }

// The flag outlives Close(), so opening again on the same machine does not repeat the warning.
void LogFallbackOnce(const std::string& text) {
  if (g_fallbackLogged) return;
  g_fallbackLogged = true;
  Log::Warning(text);
}

}  // namespace

AudioDevice& AudioDevice::Get() {
  if (g_device) return *g_device;
  // Stored before the first attempt: if nothing opens, later calls still return this object and do
  // not probe the drivers again until Close().
  g_device.reset(new AudioDevice());  // the constructor is private: no make_unique
  g_device->generation_ = ++g_generation;
  if (g_device->OpenDefault()) return *g_device;
  // OpenAL Soft reads its driver list once, so this only helps when nothing touched it before.
  setenv("ALSOFT_DRIVERS", "null", 1);
  if (g_device->OpenDefault()) {
    LogFallbackOnce("Audio: no output device; using OpenAL's null device");
    return *g_device;
  }
  if (g_device->OpenLoopback(48000)) {
    LogFallbackOnce("Audio: no output device; using the silent back end");
    return *g_device;
  }
  LogFallbackOnce("Audio: no output device and no silent back end; sound is off");
  return *g_device;
}

AudioDevice& AudioDevice::OpenSilent(int frequency) {
  Close();
  g_device.reset(new AudioDevice());
  g_device->generation_ = ++g_generation;
  if (!g_device->OpenLoopback(frequency)) Log::Error("Audio: could not open the silent back end");
  return *g_device;
}

void AudioDevice::Close() {
  if (!g_device) return;
  // The class has no destructor that closes the handles, so Shutdown() must run before the object
  // is dropped.
  g_device->Shutdown();
  g_device.reset();
}

uint64_t AudioDevice::OpenGeneration() {
  // Looks at g_device itself, since Get() would open an output. An object whose attempts failed
  // also gives 0.
  return g_device && g_device->available() ? g_device->generation_ : 0;
}

bool AudioDevice::OpenDefault() {
  ALCdevice* device = alcOpenDevice(nullptr);
  // Adopt() has already closed the device when it fails, so there is nothing to release here.
  if (!device || !Adopt(device, nullptr, Backend::Device)) return false;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  name_ = name ? name : "";
  ALCint frequency = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
  frequency_ = frequency;
  return true;
}

bool AudioDevice::Adopt(void* deviceHandle, const int* attributes, Backend backend) {
  auto* device = static_cast<ALCdevice*>(deviceHandle);
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  device_ = device;
  context_ = context;
  backend_ = backend;
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return true;
}

bool AudioDevice::OpenLoopback(int frequency) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!openLoopback) return false;
  ALCdevice* device = openLoopback(nullptr);
  if (!device) return false;
  // Float output: exactly zero after a sound ends (16-bit output is dithered).
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               frequency,
                               0};
  if (!Adopt(device, attributes, Backend::Silent)) return false;
  name_ = "silent";
  frequency_ = frequency;
  return true;
}

void AudioDevice::Shutdown() {
  if (context_) {
    // OpenAL will not destroy a context that is current, nor close a device that still has one,
    // hence this order.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(context_));
  }
  if (device_) alcCloseDevice(AsDevice(device_));
  context_ = nullptr;
  device_ = nullptr;
  backend_ = Backend::None;
}

void AudioDevice::Update(double seconds) {
  if (backend_ != Backend::Silent || seconds <= 0) return;
  // The part of a frame left over is carried to the next call: 0.0333 s at 48000 Hz is 1598.4
  // frames, so 1598 are mixed and 0.4 waits.
  pendingFrames_ += seconds * frequency_;
  const int frames = static_cast<int>(pendingFrames_);
  pendingFrames_ -= frames;
  Mix(frames);
}

void AudioDevice::Mix(int frames) {
  if (backend_ != Backend::Silent || frames <= 0) return;
  static auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!render) return;
  constexpr int kChunk = 4096;
  // Two floats a frame, matching the stereo float format asked for in OpenLoopback(). The mixed
  // sound is thrown away; 10000 frames go as 4096, 4096 and 1808.
  std::vector<float> scratch(static_cast<size_t>(kChunk) * 2);
  while (frames > 0) {
    const int now = frames < kChunk ? frames : kChunk;
    render(AsDevice(device_), scratch.data(), now);
    frames -= now;
  }
}

}  // namespace engine
