// A ring sector (a full ring, a pie slice, an arc) coloured by a gradient across its width
// (Radial) or along its turn (Circle), optionally with soft inner and outer edges, and stretched
// into a rounded box when asked.
#pragma once

#include <vector>

#include "engine/core/Gradient.h"
#include "foundation/render/DrawableMesh.h"

class TorMesh : public DrawableMesh {
 public:
  enum class GradientDirection { Radial = 1, Circle = 2 };
  // More columns than this are an authoring slip, not a smoother ring.
  static constexpr int kMaxSegments = 4096;

  int vertexCount = 20;      // segments per full turn
  float segmentAngle = 360;  // degrees
  float smallRadius = 0;
  float bigRadius = 20;
  engine::Vector2 stretchSize{0, 0};
  float startAngle = 0;  // degrees, clockwise from up
  GradientDirection direction = GradientDirection::Radial;
  engine::Gradient gradientColors;
  int smoothWidth = 0;  // soft edge width, in the radii's units
  bool isNeedUpdateEditor = false;
  std::vector<float> gradientParts;  // the ring radii as fractions of the width, ascending

  engine::Vector2 StretchSize() const { return stretchSize; }
  void set_StretchSize(engine::Vector2 value);
  float BigRadius() const { return bigRadius; }
  void set_BigRadius(float value);
  float StartAngle() const { return startAngle; }
  void set_StartAngle(float value) { startAngle = value; }
  float SegmentAngle() const { return segmentAngle; }
  void set_SegmentAngle(float value) { segmentAngle = value; }
  // The outer size; setting it stretches the ring to cover that box (never shrinks it).
  engine::Vector2 BoundingBox() const;
  void set_BoundingBox(engine::Vector2 size);

  // Fades the alpha at the soft edges (only with a soft width and a gradient of two or more keys).
  void SmoothGradient();
  // Pushes a vertex outward by the stretch, on each axis away from zero.
  engine::Vector3 StretchVertex(engine::Vector3 vertex) const;

  void UpdateMesh() override;
  void SetBaseMeshColor(engine::Color color) override;
};
