/*
 * Loads through TextureHelper, which works inside the call, so the callbacks normally run before
 * LoadAsync returns. There is no routine to stop: cancelling raises the generation, and an answer
 * carrying an older number is ignored. `loadingKey` names a helper request that can still be
 * cancelled, and is empty when there is none.
 */
#include "foundation/render/TextureProviderStream.h"

std::shared_ptr<engine::Texture> TextureProviderStream::Load(const std::string& path,
                                                             engine::TextureFormat format, bool mipmaps) {
  const bool wasLoading = state_ == TextureState::Loading;
  if (wasLoading) {
    if (TextureHelper* helper = TextureHelper::InstanceIfExist(); helper && !loadingKey.empty()) {
      helper->CancelLoadAsync(loadingKey);
    }
    loadingKey.clear();
    // Called only to raise the generation, so a late answer to the old request is ignored. The
    // waiting callbacks stay queued and get this result.
    BeginLoad();
  }
  // A null left by a failed load does not count here, so a blocking Load tries the file again.
  if (state_ == TextureState::Loaded && texture_) return texture_;
  texture_ = TextureHelper::LoadImageToTexture(path, mipmaps, format);
  state_ = TextureState::Loaded;
  if (wasLoading) CallCallbacks(path, texture_);
  return texture_;
}

void TextureProviderStream::LoadAsync(const std::string& path, engine::TextureFormat format, bool mipmaps,
                                      const TextureCallback& callback) {
  unsigned generation = 0;
  if (!BeginRequest(path, callback, generation)) return;
  std::weak_ptr<int> token = lifeToken();
  TextureCallback done([this, token, generation, path](std::shared_ptr<engine::Texture> texture) {
    // The token is tested first, because IsCurrentLoad reads members of a provider that may be
    // gone.
    if (token.expired() || !IsCurrentLoad(generation)) return;
    Finish(path, std::move(texture));
  });
  if (TextureHelper* helper = TextureHelper::Instance()) {
    std::string key = helper->LoadImageToTextureAsync(path, done, mipmaps, format);
    // `done` may already have run, and its callbacks may have released this provider or begun
    // another load. The key is kept only if this load still waits; the checks start with the local
    // token, not with `this`.
    if (!token.expired() && IsCurrentLoad(generation)) loadingKey = std::move(key);
  } else {
    done(TextureHelper::LoadImageToTexture(path, mipmaps, format));
  }
}

void TextureProviderStream::Finish(const std::string& path, std::shared_ptr<engine::Texture> texture) {
  loadingKey.clear();
  texture_ = std::move(texture);
  state_ = TextureState::Loaded;
  // When nobody was waiting, the texture is let go at once and the provider returns to NotLoaded.
  if (!CallCallbacks(path, texture_)) UnloadTexture();
}

void TextureProviderStream::StopLoading() {
  if (state_ != TextureState::Loading || loadingKey.empty()) return;
  if (TextureHelper* helper = TextureHelper::InstanceIfExist()) helper->CancelLoadAsync(loadingKey);
  loadingKey.clear();
  BeginLoad();
  callbacks.RemoveAll(url_);
}

void TextureProviderStream::UnloadTexture() {
  if (state_ == TextureState::Loaded) {
    texture_.reset();
  } else if (state_ == TextureState::Loading) {
    StopLoading();
  }
  state_ = TextureState::NotLoaded;
}
