// The process's audio output: OpenAL Soft on the default device, or, where there is none (CI,
// servers), a silent loopback device that the engine mixes each frame so that sources still play,
// loop and end in time. Without even that, audio calls do nothing.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioDevice {
 public:
  enum class Backend { None, Device, Silent };

  // Opens the output on first use: the default device, then OpenAL's null driver, then the silent
  // back end (the fallback is logged once).
  static AudioDevice& Get();
  // Replaces the output by the silent back end (tests mix it exactly with Mix()). Clips and sources
  // made before belong to the old output and become inert.
  static AudioDevice& OpenSilent(int frequency = 48000);
  // Closes the output; the next Get() opens it again.
  static void Close();
  // Generation of the open output, 0 when none is open (never opens one).
  static uint64_t OpenGeneration();

  Backend backend() const { return backend_; }
  bool available() const { return backend_ != Backend::None; }
  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  // Changes every time an output is opened; OpenAL objects of another generation are dead.
  uint64_t generation() const { return generation_; }

  // Advances the silent back end by that much output time (the engine calls it once per frame
  // with the unscaled frame time); a real device runs on its own and ignores it.
  void Update(double seconds);
  void Mix(int frames);

 private:
  AudioDevice() = default;
  bool OpenDefault();
  bool OpenLoopback(int frequency);
  // Makes a context on the opened device current; closes the device on failure.
  bool Adopt(void* device, const int* attributes, Backend backend);
  void Shutdown();

  Backend backend_ = Backend::None;
  std::string name_;
  int frequency_ = 0;
  uint64_t generation_ = 0;
  void* device_ = nullptr;
  void* context_ = nullptr;
  double pendingFrames_ = 0;
};

}  // namespace engine
