/*
 * Listens under the object's name while enabled and turns platform messages into calls. A memory
 * warning goes straight to ReceiveMemoryWarning, while other method names are sent on to the game
 * object.
 */
#include "foundation/device/NativeEventsWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void NativeEventsWrapper::ReceiveMemoryWarning(std::string_view /*message*/) {
  if (!OnApplicationDidReceiveMemoryWarning.empty()) OnApplicationDidReceiveMemoryWarning.Invoke();
  UnloadUnusedAssets();
}

void NativeEventsWrapper::UnloadUnusedAssets() {
  // The engine layer keeps no cache of unused assets yet; this is where it is asked to drop them.
  engine::Log::Info("Unloading unused assets");
}

const engine::Operations& NativeEventsWrapper::operations() const {
  // Built once on top of the base class's table. The lambda is needed because a pointer to
  // ReceiveMemoryWarning would not carry its default argument.
  static const engine::Operations ops =
      engine::Operations(&SceneSingleton<NativeEventsWrapper>::operations())
          .Add("ReceiveMemoryWarning",
               [](engine::Behaviour& b) { static_cast<NativeEventsWrapper&>(b).ReceiveMemoryWarning(); })
          .Add("UnloadUnusedAssets", &NativeEventsWrapper::UnloadUnusedAssets);
  return ops;
}

void NativeEventsWrapper::OnEnable() {
  // The handler keeps a Ref instead of a bare this, so it can test whether the object still exists
  // before using it.
  engine::Ref<NativeEventsWrapper> self(this);
  messages_ = engine::MessageRouter::Main().Register(
      gameObject()->name(), [self](const std::string& method, const std::string& text) {
        if (!self) return;
        if (method == "ReceiveMemoryWarning") {
          self->ReceiveMemoryWarning(text);
        } else {
          self->gameObject()->SendMessage(method, true);
        }
      });
}

void NativeEventsWrapper::OnDisable() { messages_.reset(); }
