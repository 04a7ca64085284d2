// A polyline of quads in the x-y plane, its width and colour blended from start to end.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  LineRenderer();
  bool useWorldSpace = true;
  float startWidth = 1.0f, endWidth = 1.0f, widthMultiplier = 1.0f;
  Color startColor = Color::white(), endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void set_positionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }
  const std::vector<Vector3>& positions() const { return positions_; }

  Bounds bounds() const override;
  void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

  // A strip through `points` into `mesh`; widths and colours go from the first point to the last.
  static void BuildStrip(const std::vector<Vector3>& points, float width0, float width1, Color c0, Color c1,
                         Mesh& mesh);

 private:
  std::vector<Vector3> positions_;
  std::shared_ptr<Mesh> mesh_ = Mesh::Create();
};

}  // namespace engine
