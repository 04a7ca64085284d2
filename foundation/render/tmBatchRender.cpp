/*
 * Counts the unreadable meshes in use by address and holds the collections between OnEnable and
 * OnDisable.
 */
#include "foundation/render/tmBatchRender.h"

void tmBatchRender::Rebuild() {
  UpdateMaterial();
  SetModifiedFlag(0);
}

void tmBatchRender::RetainMesh(const std::shared_ptr<engine::Mesh>& mesh) {
  if (mesh) ++meshRetainCount[mesh.get()];
}

void tmBatchRender::ReleaseMesh(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) return;
  auto it = meshRetainCount.find(mesh.get());
  if (it == meshRetainCount.end()) return;
  // The count reaching 0 frees the mesh's data once the last holder lets go.
  if (--it->second <= 0) meshRetainCount.erase(it);
}

void tmBatchRender::OnEnable() {
  std::shared_ptr<engine::Mesh> rendered = RenderSharedMesh();
  if (rendered && !rendered->isReadable) {
    // Kept so that OnDisable releases this very mesh even if another is rendered by then; holding
    // it also prevents its address, the key of the count, from being reused.
    retained_ = rendered;
    RetainMesh(retained_);
  }
  RetainCollections();
  SetModifiedFlag(modifiedFlag | ModifiedMaterial);
}

void tmBatchRender::OnDisable() {
  if (retained_) {
    ReleaseMesh(retained_);
    retained_.reset();
  }
  ReleaseCollections();
}
