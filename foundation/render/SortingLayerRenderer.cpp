/*
 * Stores a layer and an order and writes both to the object's renderer whenever either is set.
 */
#include "foundation/render/SortingLayerRenderer.h"

engine::Renderer* SortingLayerRenderer::CachedRenderer() {
  // Looked up again while none is held, so a renderer added later is still found.
  if (!cachedRenderer_) cachedRenderer_ = GetComponent<engine::Renderer>();
  return cachedRenderer_.get();
}

void SortingLayerRenderer::Apply() {
  if (engine::Renderer* r = CachedRenderer()) {
    r->set_sortingLayerID(sortingLayerID);
    r->set_sortingOrder(sortingOrder);
  }
}

void SortingLayerRenderer::set_SortingLayer(int id) {
  sortingLayerID = id;
  Apply();
}

void SortingLayerRenderer::set_SortingOrder(int order) {
  sortingOrder = order;
  Apply();
}
