/*
 * Loads a packaged texture, either at once or through a routine that looks at the request each
 * frame. Asynchronous loads end in Finish, which stores the result and answers the queue, while a
 * blocking Load takes over from a running routine and answers the queue itself. A null result also
 * counts as Loaded, so it is handed out again until UnloadTexture resets the state.
 */
#include "foundation/render/TextureProviderResources.h"

#include "engine/core/Log.h"

std::shared_ptr<engine::Texture> TextureProviderResources::Load(const std::string& path,
                                                                engine::TextureFormat /*format*/,
                                                                bool /*mipmaps*/) {
  const bool wasLoading = state_ == TextureState::Loading;
  // Stops the routine but leaves the state at Loading, so the next check falls through to the
  // load; the queue is kept for CallCallbacks.
  if (wasLoading) StopLoadRoutine();
  if (state_ == TextureState::Loaded) return texture_;
  texture_ = ResourceLoaders::Load<engine::Texture>(path);
  state_ = TextureState::Loaded;
  // Those who asked asynchronously still get their answer.
  if (wasLoading) CallCallbacks(path, texture_);
  return texture_;
}

void TextureProviderResources::LoadAsync(const std::string& path, engine::TextureFormat /*format*/,
                                         bool /*mipmaps*/, const TextureCallback& callback) {
  unsigned generation = 0;
  if (!BeginRequest(path, callback, generation)) return;
  auto request = ResourceRequest::LoadAsync<engine::Texture>(path);
  // A request that is already done, or the lack of an engine to run the routine, finishes the load
  // before this returns; the second case loads by blocking.
  if (request->isDone() || !StartLoadRoutine(Wait(this, lifeToken(), generation, path, request))) {
    Finish(path, request->isDone() ? request->asset().As<engine::Texture>()
                                   : ResourceLoaders::Load<engine::Texture>(path));
  }
}

engine::Routine TextureProviderResources::Wait(TextureProviderResources* self, std::weak_ptr<int> token,
                                               unsigned generation, std::string path,
                                               std::shared_ptr<ResourceRequest> request) {
  // `self` may be gone by the time the routine wakes, so it is used only once the token shows that
  // it still exists.
  TextureLoadGuard guard(token, generation, [self](unsigned g) { self->AbandonLoad(g); });
  while (!request->isDone()) co_await engine::NextFrame{};
  guard.finished = true;
  if (!guard.alive() || !self->IsCurrentLoad(generation)) co_return;
  // Forgotten before Finish: a callback may unload and start a new load, whose handle would be
  // wiped if this came later.
  self->ForgetRoutine();
  self->Finish(path, request->asset().As<engine::Texture>());
}

void TextureProviderResources::Finish(const std::string& path, std::shared_ptr<engine::Texture> texture) {
  texture_ = std::move(texture);
  state_ = TextureState::Loaded;
  if (!CallCallbacks(path, texture_)) UnloadTexture();
}

void TextureProviderResources::StopLoading() {
  if (state_ != TextureState::Loading || !routineRunning()) return;
  StopLoadRoutine();
  // The queue is keyed by request path, which equals `url_` for providers made and called by
  // TextureCache.
  callbacks.RemoveAll(url_);
}

void TextureProviderResources::UnloadTexture() {
  if (state_ == TextureState::Loaded && texture_) {
    texture_.reset();  // back to the resource system: the last holder frees it
  } else if (state_ == TextureState::Loading) {
    StopLoading();
  }
  // StopLoading does not touch the state, so this is what lets the next request start a new load.
  state_ = TextureState::NotLoaded;
}
