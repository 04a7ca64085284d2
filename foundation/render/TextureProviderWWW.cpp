/*
 * Downloads a texture by url and hands it to the callbacks waiting for it. LoadAsync sends the
 * request and starts Download, which waits frame by frame and then passes the answer to Finish.
 * Finish decodes the bytes, settles the state and calls the callbacks. The generation filled in by
 * BeginRequest ties a routine to its own load, so an outdated routine ends without calling Finish.
 */
#include "foundation/render/TextureProviderWWW.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "foundation/debug/CustomDebug.h"

std::shared_ptr<engine::Texture> TextureProviderWWW::Load(const std::string& /*path*/,
                                                          engine::TextureFormat /*format*/,
                                                          bool /*mipmaps*/) {
  if (state_ != TextureState::Loaded) {
    CustomDebug::Log("TextureProviderWWW.Load : cant load instatly from WWW", DebugGroup::Resources);
  }
  return texture_;
}

void TextureProviderWWW::LoadAsync(const std::string& path, engine::TextureFormat /*format*/,
                                   bool /*mipmaps*/, const TextureCallback& callback) {
  unsigned generation = 0;
  if (!BeginRequest(path, callback, generation)) return;
  request_ = engine::WebRequest::Get(path);
  request_->SetTimeout(timeoutSeconds);
  request_->Send();
  if (!StartLoadRoutine(Download(this, lifeToken(), generation, path, request_))) {
    request_->Abort();
    Finish(path, *request_);
  }
}

engine::Routine TextureProviderWWW::Download(TextureProviderWWW* self, std::weak_ptr<int> token,
                                             unsigned generation, std::string path,
                                             std::shared_ptr<engine::WebRequest> request) {
  TextureLoadGuard guard(token, generation, [self](unsigned g) { self->AbandonLoad(g); });
  while (!request->isDone()) {
    engine::HttpClient::Main().Poll();
    // Poll may have completed the request just now; testing again saves a frame of waiting.
    if (request->isDone()) break;
    co_await engine::NextFrame{};
  }
  guard.finished = true;
  // alive() is tested first, since self may be used only while the provider still exists.
  if (!guard.alive() || !self->IsCurrentLoad(generation)) co_return;
  self->ForgetRoutine();
  self->Finish(path, *request);
}

void TextureProviderWWW::Finish(const std::string& path, const engine::WebRequest& request) {
  // The failures below leave this state in place; only a decoded image raises it to Loaded.
  state_ = TextureState::NotLoaded;
  std::string error = request.error();
  // A transport error keeps its own text; a bare status such as 404 becomes "HTTP 404".
  if (error.empty() && request.isHttpError()) error = "HTTP " + std::to_string(request.responseCode());
  if (error.empty()) {
    texture_ = engine::Texture::LoadFromBytes(request.data(), path);
    if (texture_) {
      texture_->isReadable = false;
      state_ = TextureState::Loaded;
    } else {
      error = "the data is no image";
    }
  }
  if (!error.empty()) {
    engine::Log::Error("Can't download texture by url : ", path, "\n", error);
  }
  // Let go only after the last read of request, which refers to *request_ itself when LoadAsync
  // calls in directly.
  request_.reset();
  if (!CallCallbacks(path, texture_)) UnloadTexture();
}

void TextureProviderWWW::StopLoading() {
  if (state_ != TextureState::Loading || !routineRunning()) return;
  StopLoadRoutine();
  if (request_) request_->Abort();
  request_.reset();
  callbacks.RemoveAll(url_);
}

void TextureProviderWWW::UnloadTexture() {
  if (state_ == TextureState::Loaded && texture_) {
    texture_.reset();
  } else if (state_ == TextureState::Loading) {
    StopLoading();
  }
  state_ = TextureState::NotLoaded;
}
