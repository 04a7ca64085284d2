// What the toolkit's mesh base needs of the batch object on its object (tmBatchObject of mesh
// batching implements it), so the mesh base does not depend on the batching code.
#pragma once

#include "foundation/render/tmBatchingType.h"

class vorlBatchTarget {
 public:
  virtual ~vorlBatchTarget() = default;
  virtual tmBatchingType BatchingType() const = 0;
  virtual void set_BatchingType(tmBatchingType type) = 0;
  virtual void set_ForcedBatching(bool forced) = 0;
  // The mesh's contents changed.
  virtual void MarkMeshModified() = 0;
  // Unbatch and batch again (the material changed).
  virtual void Rebuild() = 0;
};
