// Marks an object that was batched statically, with the link to its asset.
#pragma once

#include "engine/core/Component.h"
#include "foundation/render/AssetLink.h"

class tmStaticBatchedSceneObject : public engine::Behaviour {
 public:
  AssetLink staticLink;
  const AssetLink& StaticLink() const { return staticLink; }
};
