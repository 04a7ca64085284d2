/*
 * Runs a provider's load routine, answers its waiting requests and ends a load by raising the
 * generation number, after which a routine holding the older number fails IsCurrentLoad.
 */
#include "foundation/render/TextureProvider.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/core/AsyncOperationExtension.h"

TextureProvider::TextureProvider(std::string url) : url_(std::move(url)) {}

TextureProvider::~TextureProvider() {
  // Dropped before the routine is stopped, so a TextureLoadGuard destroyed with its frame finds
  // the token expired and does not call into this dying object.
  lifeToken_.reset();
  if (engine::Engine* engine = engine::Engine::CurrentOrNull(); engine && loading_.running()) {
    engine->StopRoutine(loading_);
  }
}

bool TextureProvider::CallCallbacks(const std::string& key, const std::shared_ptr<engine::Texture>& texture) {
  // A callback may drop the cache's hold on this provider; it lives until the call is over.
  std::shared_ptr<TextureProvider> keep = weak_from_this().lock();
  return callbacks.Call(key, texture);
}

bool TextureProvider::StartLoadRoutine(engine::Routine routine) {
  if (!engine::Engine::CurrentOrNull()) return false;
  loading_ = AsyncOperationExtension::StartSequence(std::move(routine));
  return true;
}

void TextureProvider::StopLoadRoutine() {
  // Raised before stopping: a guard going down with the frame then names an old load, and
  // AbandonLoad leaves the waiting callbacks queued.
  ++generation_;
  AsyncOperationExtension::StopSequence(loading_);
  loading_ = {};
}

void TextureProvider::AbandonLoad(unsigned generation) {
  if (!IsCurrentLoad(generation)) return;
  ++generation_;
  loading_ = {};
  state_ = TextureState::NotLoaded;
  callbacks.callbacks.clear();
}
