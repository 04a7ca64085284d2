// Puts its object's renderer on a sorting layer and order, when created and whenever set.
#pragma once

#include "engine/render/Renderer.h"

class SortingLayerRenderer : public engine::Behaviour {
 public:
  int sortingLayerID = engine::SortingLayer::kDefaultID;
  int sortingOrder = 0;

  int SortingLayer() const { return sortingLayerID; }
  void set_SortingLayer(int id);
  int SortingOrder() const { return sortingOrder; }
  void set_SortingOrder(int order);
  engine::Renderer* CachedRenderer();

  void Awake() override { Apply(); }

 private:
  void Apply();
  engine::Ref<engine::Renderer> cachedRenderer_;
};
