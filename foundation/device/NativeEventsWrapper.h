// Receives the platform's memory warning (a message "ReceiveMemoryWarning" sent to this object by
// name, delivered on the main thread) and passes it on as a static event.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/MessageRouter.h"
#include "foundation/core/SceneSingleton.h"

class NativeEventsWrapper : public SceneSingleton<NativeEventsWrapper> {
 public:
  static inline engine::Event<> OnApplicationDidReceiveMemoryWarning;

  std::string Unload = "UnloadUnusedAssets";

  // Listeners first, then the unused assets go. The message text is ignored.
  void ReceiveMemoryWarning(std::string_view message = {});
  void UnloadUnusedAssets();

  const engine::Operations& operations() const override;

  // Platform messages reach the object by its name while it is active.
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::MessageRouter::Registration messages_;
};
