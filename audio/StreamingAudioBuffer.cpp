/*
 * Turns a clip name and path into a loaded clip, keeping a cache by name and a running size total.
 * LoadClip answers from the cache or queues the callback and starts LoadRoutine, which waits
 * across frames while Update polls the HTTP client the request was sent on. When a load ends,
 * Answer hands the result to the callbacks queued under that name. A total above the budget starts
 * FreeingPass, which drops unused clips through UnloadClip. Disabling or destroying the buffer
 * answers whatever is still waiting with null.
 */
#include "audio/StreamingAudioBuffer.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "audio/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"

StreamingAudioBuffer::StreamingAudioBuffer()
    : streamingAssetsPath(PlatformStreamingAssetsPath()), client_(std::make_unique<engine::HttpClient>()) {}

// Defined here, where HttpClient is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
StreamingAudioBuffer::~StreamingAudioBuffer() = default;

std::string StreamingAudioBuffer::GetStreamingAssetsPath() {
  return "jar:file://" + engine::Resources::ContentRoot().string() + "!/assets/";
}

std::string StreamingAudioBuffer::PlatformStreamingAssetsPath() {
  return "file://" + engine::Resources::StreamingAssetsPath().string() + "/";
}

std::string StreamingAudioBuffer::ClipUrl(const std::string& clipPath) const {
  std::string relative = clipPath;
  const size_t found = clipPath.find(STREAMING_ASSETS_FOLDER);
  if (found != std::string::npos) relative = clipPath.substr(found + std::strlen(STREAMING_ASSETS_FOLDER));
  // Exactly one separator between the root and the clip path ("assets//Sounds" fails in a package).
  std::string root = streamingAssetsPath;
  while (!root.empty() && root.back() == '/') root.pop_back();
  size_t start = 0;
  while (start < relative.size() && (relative[start] == '/' || relative[start] == '\\')) ++start;
  relative.erase(0, start);
  // The clip's name comes from content: it must stay inside the streamed folder.
  if (!engine::Resources::SafeJoin(engine::Resources::StreamingAssetsPath(), relative)) return {};
  return root + "/" + relative;
}

void StreamingAudioBuffer::LoadClip(const std::string& clipName, const std::string& clipPath,
                                    ClipCallback onFinish) {
  auto cached = cachedClips.find(clipName);
  if (cached != cachedClips.end()) {
    // A cache hit counts as a fresh use, which moves the clip to the back of the freeing order.
    cached->second.LastLoadTime = engine::Time::realtimeSinceStartup();
    // The callback runs before LoadClip returns, so callers must be ready for an answer during the
    // call.
    if (onFinish) onFinish(cached->second.Clip);
    return;
  }
  // A second request for a clip on its way waits for the same load.
  waiting_[clipName].push_back(std::move(onFinish));
  if (std::find(loadingClips.begin(), loadingClips.end(), clipName) != loadingClips.end()) return;
  // The name and the callback are both recorded before the routine starts, because a refused path
  // ends the routine without a single wait and answers straight away.
  loadingClips.push_back(clipName);
  StartRoutine(LoadRoutine(clipName, clipPath));
}

// Both strings are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine StreamingAudioBuffer::LoadRoutine(std::string clipName, std::string clipPath) {
  const std::string url = ClipUrl(clipPath);
  if (url.empty()) {
    engine::Log::Error("Streamed clip ", clipName, ": the path ", clipPath,
                       " leaves the streamed-sounds folder");
    // The name leaves loadingClips before the answer. Otherwise a callback that asks for the same
    // clip again would be queued behind a load that has already ended, and never be answered by
    // it.
    loadingClips.erase(std::remove(loadingClips.begin(), loadingClips.end(), clipName), loadingClips.end());
    Answer(clipName, nullptr);
    co_return;
  }
  auto request = engine::WebRequest::Get(url);
  request->SetTimeout(LOAD_TIMEOUT);
  request->SetMaxFileBytes(MAX_CLIP_FILE_BYTES);
  request->Send(*client_);
  // The wait has its own real-time limit besides the request's timeout, so the routine ends even
  // if the request never reports that it is done.
  const double deadline = engine::Time::realtimeAsDouble() + LOAD_TIMEOUT;
  while (!request->isDone() && engine::Time::realtimeAsDouble() < deadline) co_await engine::NextFrame{};

  std::shared_ptr<engine::AudioClip> clip;
  float size = 0;
  if (!request->isDone()) {
    request->Abort();
    engine::Log::Warning("Streamed clip ", clipName, " did not load within ", LOAD_TIMEOUT, " s: ", url);
  } else if (request->isNetworkError() || request->isHttpError() || request->data().empty()) {
    engine::Log::Warning("Streamed clip ", clipName, " could not be loaded from ", url, ": ",
                         request->error());
  } else {
    clip = engine::AudioClip::FromBytes(request->data(), clipName);  // logs why it can't
    if (clip) {
      clip->set_name(clipName);
      // The size counted is that of the downloaded file, not of the decoded samples: 2,000,000
      // bytes count as 1.94.
      size = static_cast<float>(request->downloadedBytes()) * MB_MULTIPLIER;
    }
  }
  // Stored before the waiters are answered, so a callback that requests the same name again finds
  // it in the cache.
  if (clip) cachedClips[clipName] = BufferItem{clip, size, engine::Time::realtimeSinceStartup()};
  loadingClips.erase(std::remove(loadingClips.begin(), loadingClips.end(), clipName), loadingClips.end());
  Answer(clipName, clip);
  if (clip) {
    // Counted after the answers, so a waiter that has just started the clip can already show up
    // among the used names when the pass runs.
    currentBufferSize += size;
    if (currentBufferSize > MAX_BUFFER_SIZE && !isBufferUnloadingAssets) {
      isBufferUnloadingAssets = true;
      FreeingPass();
    }
  }
}

// Calls the waiters in the order they asked, with null meaning no clip. A name nobody waits for is
// ignored.
void StreamingAudioBuffer::Answer(const std::string& clipName,
                                  const std::shared_ptr<engine::AudioClip>& clip) {
  auto found = waiting_.find(clipName);
  if (found == waiting_.end()) return;
  // The list is moved out and its entry erased before any callback runs, since a callback may call
  // LoadClip and change waiting_ during the loop.
  std::vector<ClipCallback> callbacks = std::move(found->second);
  waiting_.erase(found);
  for (auto& callback : callbacks)
    if (callback) callback(clip);
}

void StreamingAudioBuffer::UnloadAssets() {
  if (isBufferUnloadingAssets) return;
  isBufferUnloadingAssets = true;
  FreeingPass();
}

// Setting true runs a whole pass at once, and the pass clears the flag at its end, so the value
// reads false again afterwards. If the flag is already true, no second pass starts.
void StreamingAudioBuffer::set_IsBufferUnloadingAssets(bool value) {
  if (value && !isBufferUnloadingAssets) {
    isBufferUnloadingAssets = true;
    FreeingPass();
    return;
  }
  isBufferUnloadingAssets = value;
}

// The limit is exclusive: a total of exactly 10 starts nothing, while 9.5 plus 0.6 does.
void StreamingAudioBuffer::IncreaseBufferSize(float newAudioClipSize) {
  currentBufferSize += newAudioClipSize;
  if (currentBufferSize > MAX_BUFFER_SIZE && !isBufferUnloadingAssets) {
    isBufferUnloadingAssets = true;
    FreeingPass();
  }
}

// Takes the clip out of the cache and the total at once, whatever the delay. A positive time only
// keeps one more reference in pendingRelease_ until Update drops it. An unknown name changes
// nothing, so a clip's size is not subtracted twice.
void StreamingAudioBuffer::UnloadClip(const std::string& audioClipNameToUnload, float time) {
  auto found = cachedClips.find(audioClipNameToUnload);
  if (found == cachedClips.end()) return;
  currentBufferSize -= found->second.MemorySize;
  if (time > 0) pendingRelease_.push_back({found->second.Clip, engine::Time::timeAsDouble() + time});
  cachedClips.erase(found);
}

// Picks unused clips, oldest request first, until their sizes add up to more than
// CLIPS_SIZE_TO_UNLOAD. Unused clips of 2, 2, 2 and 3 give sums of 2, 4 and 6, so the first three
// go, with delays of 0, 0.5 and 1 second. If every clip is in use nothing is freed, and the total
// may stay above the budget.
void StreamingAudioBuffer::FreeingPass() {
  std::vector<std::string> used;
  if (SoundsManager* manager = SoundsManager::InstanceIfExist()) used = manager->GetUsedAudioClipNames();

  std::vector<std::pair<std::string, BufferItem>> entries(cachedClips.begin(), cachedClips.end());
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.second.LastLoadTime < b.second.LastLoadTime;
  });
  std::vector<std::string> toFree;
  float sum = 0;
  for (const auto& [name, entry] : entries) {
    // Compared by the clip's own name, which LoadRoutine sets to the cache key; the key stands in
    // for an entry without a clip.
    const std::string clipName = entry.Clip ? entry.Clip->name() : name;
    if (std::find(used.begin(), used.end(), clipName) != used.end()) continue;
    toFree.push_back(name);
    sum += entry.MemorySize;
    if (sum > CLIPS_SIZE_TO_UNLOAD) break;
  }
  // Unloading waits until the choice is complete, and the growing delay spreads the releases over
  // time.
  for (size_t k = 0; k < toFree.size(); ++k)
    UnloadClip(toFree[k], DELAY_TO_UNLOAD_CLIP * static_cast<float>(k));
  isBufferUnloadingAssets = false;
}

void StreamingAudioBuffer::Update() {
  client_->Poll();
  const double now = engine::Time::timeAsDouble();
  // Dropping the entry gives up only this reference; a clip still held elsewhere lives on.
  pendingRelease_.erase(std::remove_if(pendingRelease_.begin(), pendingRelease_.end(),
                                       [now](const PendingRelease& p) { return p.due <= now; }),
                        pendingRelease_.end());
}

void StreamingAudioBuffer::OnDisable() { OnDestroy(); }

void StreamingAudioBuffer::OnDestroy() {
  // The load routines have stopped: their requesters get no clip rather than no answer.
  std::vector<std::string> names;
  // The names are copied first because Answer erases from waiting_, which would break a loop over
  // the map itself.
  for (const auto& [name, callbacks] : waiting_) names.push_back(name);
  // Raised only around these answers, so a callback can tell a cancelled load from a failed one.
  cancellingLoads_ = true;
  for (const auto& name : names) Answer(name, nullptr);
  cancellingLoads_ = false;
  // A name left here would make a later LoadClip queue behind a load that no longer runs.
  loadingClips.clear();
}
