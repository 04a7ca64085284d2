// A trapezoid (top and bottom widths, height) with a soft rim: an outer copy of its corners,
// slightly larger, fades to transparent.
#pragma once

#include "foundation/render/DrawableMesh.h"

class TrapezoidMesh : public DrawableMesh {
 public:
  float topWidth = 0;
  float bottomWidth = 0;
  float height = 0;
  float smoothFactorX = 0.01f;  // the rim's size as a fraction of the body
  float smoothFactorY = 0.01f;

  float TopWidth() const { return topWidth; }
  void set_TopWidth(float value);
  float BottomWidth() const { return bottomWidth; }
  void set_BottomWidth(float value);
  float Height() const { return height; }
  void set_Height(float value);

  void UpdateMesh() override;
  void SetBaseMeshColor(engine::Color color) override;
};
