// The atlas renderer of a batch instance whose parts draw from an atlas: it holds the parts'
// collections while the instance is active.
#pragma once

#include <map>
#include <memory>

#include "foundation/render/tmTextureRender.h"

class tmBatchRender : public tmTextureRenderBase {
 public:
  static inline std::map<const engine::Mesh*, int> meshRetainCount;

  void Rebuild() override;
  static void RetainMesh(const std::shared_ptr<engine::Mesh>& mesh);
  static void ReleaseMesh(const std::shared_ptr<engine::Mesh>& mesh);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Mesh> retained_;
};
