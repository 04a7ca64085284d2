// Streamed WAV clips loaded on demand from the packaged streaming-assets folder, cached by name,
// accounted in megabytes, and freed (unused ones, a few at a time) once the cache passes its budget
// or the platform warns of low memory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class HttpClient;
}  // namespace engine

// Path and name of a streamed clip.
struct StreamingAudioClipData {
  std::string Path;
  std::string Name;
};

class StreamingAudioBuffer : public engine::Behaviour {
 public:
  using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

  static constexpr const char* STREAMING_ASSETS_FOLDER = "StreamingAssets";
  static constexpr float MAX_BUFFER_SIZE = 10;
  static constexpr float CLIPS_SIZE_TO_UNLOAD = 5;
  static constexpr float MB_MULTIPLIER = 9.7e-7f;
  static constexpr float DELAY_TO_UNLOAD_CLIP = 0.5f;
  // A load that has not finished after this many real seconds is given up.
  static constexpr float LOAD_TIMEOUT = 10;
  // A streamed clip file larger than this is refused unread (the longest shipped one is far smaller).
  static constexpr size_t MAX_CLIP_FILE_BYTES = 32u << 20;

  struct BufferItem {
    std::shared_ptr<engine::AudioClip> Clip;
    float MemorySize = 0;
    float LastLoadTime = 0;  // real time of the last store or request: freeing takes the oldest first
  };

  StreamingAudioBuffer();
  ~StreamingAudioBuffer() override;

  std::map<std::string, BufferItem> cachedClips;
  std::vector<std::string> loadingClips;
  std::string streamingAssetsPath;  // the URL root clip paths are appended to
  float currentBufferSize = 0;
  bool isBufferUnloadingAssets = false;

  // Answers exactly once: at once for a cached clip, else when its load ends (null on failure).
  void LoadClip(const std::string& clipName, const std::string& clipPath, ClipCallback onFinish);
  void UnloadAssets();
  void UnloadClip(const std::string& audioClipNameToUnload, float time);
  bool IsBufferUnloadingAssets() const { return isBufferUnloadingAssets; }
  void set_IsBufferUnloadingAssets(bool value);
  void IncreaseBufferSize(float newAudioClipSize);
  // The root inside the installed Android package.
  static std::string GetStreamingAssetsPath();
  // The root this build reads from: the packaged streaming-assets folder.
  static std::string PlatformStreamingAssetsPath();
  // The URL of a clip path, from the part after "StreamingAssets" (the whole path without it).
  std::string ClipUrl(const std::string& clipPath) const;

  size_t PendingReleaseCount() const { return pendingRelease_.size(); }
  // True while the buffer answers its unfinished loads with no clip because it goes away (disabled
  // or destroyed, as at shutdown): such an answer is a cancellation, not a faulty clip.
  bool IsCancellingLoads() const { return cancellingLoads_; }

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadRoutine(std::string clipName, std::string clipPath);
  void FreeingPass();
  void Answer(const std::string& clipName, const std::shared_ptr<engine::AudioClip>& clip);

  bool cancellingLoads_ = false;

  struct PendingRelease {
    std::shared_ptr<engine::AudioClip> clip;
    double due;
  };
  std::map<std::string, std::vector<ClipCallback>> waiting_;
  std::vector<PendingRelease> pendingRelease_;
  std::unique_ptr<engine::HttpClient> client_;
};
