#include "foundation/render/vorlUpdateManager.h"

#include "foundation/render/vorlTextMesh.h"

void vorlUpdateManager::QueueCommit(vorlTextMesh* mesh) {
  if (!mesh) return;
  if (engine::Engine::CurrentOrNull()) {
    if (vorlUpdateManager* manager = Instance()) {
      manager->queue_.emplace_back(mesh);
      return;
    }
  }
  mesh->DoNotUse__CommitInternal();
}

void vorlUpdateManager::FlushQueue() {
  // A commit may queue another mesh; that one waits for the next flush.
  std::vector<engine::Ref<vorlTextMesh>> queued;
  queued.swap(queue_);
  for (const auto& ref : queued)
    if (vorlTextMesh* mesh = ref.get()) mesh->CommitQueued();
}
