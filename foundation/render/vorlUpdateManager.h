// The toolkit's update manager: text meshes queue their rebuild here and it commits each queued
// mesh once, late in the frame, so a burst of setter calls builds the geometry a single time.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/SceneSingleton.h"

class vorlTextMesh;

class vorlUpdateManager : public SceneSingleton<vorlUpdateManager> {
 public:
  // Queued with the scene's manager; without a running engine the mesh is committed at once.
  static void QueueCommit(vorlTextMesh* mesh);
  // Commits every queued mesh that still exists, in queue order.
  void FlushQueue();
  int QueuedCount() const { return static_cast<int>(queue_.size()); }

  void LateUpdate() override { FlushQueue(); }

 private:
  std::vector<engine::Ref<vorlTextMesh>> queue_;
};
