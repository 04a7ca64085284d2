// One texture, loaded once from one place and handed to everyone who asks for it. Asynchronous
// requests wait in a list keyed by path; every request gets exactly one callback, with the texture
// or, when loading failed, with null.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "foundation/core/CallbackCache.h"
#include "foundation/render/TextureHelper.h"

enum class TextureDataSource : int { WWW = 1, Resources = 2, StreamingAssets = 3 };
enum class TextureState : int { NotLoaded = 0, Loading = 1, Loaded = 2 };

class TextureProvider : public std::enable_shared_from_this<TextureProvider> {
 public:
  explicit TextureProvider(std::string url);
  virtual ~TextureProvider();
  TextureProvider(const TextureProvider&) = delete;
  TextureProvider& operator=(const TextureProvider&) = delete;

  const std::string& url() const { return url_; }
  const std::shared_ptr<engine::Texture>& Texture() const { return texture_; }
  TextureState state() const { return state_; }
  bool IsLoaded() const { return state_ == TextureState::Loaded; }
  bool InProgress() const { return state_ == TextureState::Loading; }
  virtual TextureDataSource source() const = 0;

  virtual std::shared_ptr<engine::Texture> Load(const std::string& path, engine::TextureFormat format,
                                                bool mipmaps) = 0;
  virtual void LoadAsync(const std::string& path, engine::TextureFormat format, bool mipmaps,
                         const TextureCallback& callback) = 0;
  virtual void UnloadTexture() = 0;

 protected:
  // The waiting requests, answered in order; false when nothing waited.
  bool CallCallbacks(const std::string& key, const std::shared_ptr<engine::Texture>& texture);

  // Routines run on the shared sequence host. Each load gets a new generation, so a routine that was
  // stopped or outlived by a later load can tell it no longer speaks for the provider.
  bool StartLoadRoutine(engine::Routine routine);
  void StopLoadRoutine();
  bool routineRunning() const { return loading_.running(); }
  // A routine's end: true while it still is the provider's current load.
  bool IsCurrentLoad(unsigned generation) const {
    return generation == generation_ && state_ == TextureState::Loading;
  }
  // Starts a new load generation and returns it.
  unsigned BeginLoad() { return ++generation_; }
  // Answers at once when the texture is loaded, else queues the callback under the path (a load
  // in flight answers it too). True when a new load must start: the state is then Loading and
  // the returned generation (through `generation`) names it.
  bool BeginRequest(const std::string& path, const TextureCallback& callback, unsigned& generation) {
    if (state_ == TextureState::Loaded) {
      callback(texture_);
      return false;
    }
    callbacks.AddCallback(path, callback);
    if (state_ == TextureState::Loading) return false;
    state_ = TextureState::Loading;
    generation = BeginLoad();
    return true;
  }
  void ForgetRoutine() { loading_ = {}; }
  // The load's routine died with its host (the engine closed): nothing will complete it.
  void AbandonLoad(unsigned generation);
  // Lets a routine find out whether its provider still exists.
  std::weak_ptr<int> lifeToken() const { return lifeToken_; }

  std::string url_;
  std::shared_ptr<engine::Texture> texture_;
  TextureState state_ = TextureState::NotLoaded;
  CallbackCache<std::shared_ptr<engine::Texture>> callbacks;

 private:
  engine::RoutineHandle loading_;
  unsigned generation_ = 0;
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

// Held in a load routine's frame: when the frame goes without finishing, the provider (if it is
// still there and still waits on this load) stops waiting.
class TextureLoadGuard {
 public:
  TextureLoadGuard(std::weak_ptr<int> token, unsigned generation, std::function<void(unsigned)> abandon)
      : token_(std::move(token)), generation_(generation), abandon_(std::move(abandon)) {}
  ~TextureLoadGuard() {
    if (!finished && !token_.expired()) abandon_(generation_);
  }
  TextureLoadGuard(const TextureLoadGuard&) = delete;
  TextureLoadGuard& operator=(const TextureLoadGuard&) = delete;
  bool alive() const { return !token_.expired(); }
  bool finished = false;

 private:
  std::weak_ptr<int> token_;
  unsigned generation_;
  std::function<void(unsigned)> abandon_;
};
