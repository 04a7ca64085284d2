// A straight line on the GUI between two screen points (a drag's start and where it is now).
#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/vorl/vorlCamera.h"

class LineGizmos : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;  // two points
  engine::Vector3 start;

  // Both ends at the point.
  void StartLine(engine::Vector3 screenPoint);
  // From the start to the point.
  void FinishLine(engine::Vector3 screenPoint);

 private:
  // The screen point on the GUI, at this object's depth; false without a GUI camera.
  bool ToWorld(engine::Vector3 screenPoint, engine::Vector3& world);
  engine::Ref<engine::vorlCamera> cachedUICamera_;
};
