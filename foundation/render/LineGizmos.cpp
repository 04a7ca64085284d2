/*
 * Draws a line on the GUI by turning screen points into world points through the GUI camera.
 * StartLine stores the first end, and FinishLine can then be called repeatedly to move the other
 * one.
 */
#include "foundation/render/LineGizmos.h"

#include "foundation/gui/ScreenDimentions.h"

bool LineGizmos::ToWorld(engine::Vector3 screenPoint, engine::Vector3& world) {
  if (!cachedUICamera_) {
    ScreenDimentions::UpdateUICamera();
    cachedUICamera_ = ScreenDimentions::UICamera();
  }
  engine::vorlCamera* ui = cachedUICamera_.get();
  engine::Camera* camera = ui ? ui->ScreenCamera() : nullptr;
  if (!camera) return false;
  world = camera->ScreenToWorldPoint(screenPoint);
  // The camera's depth is replaced by this object's, so the line lies in its plane.
  world.z = transform()->position().z;
  return true;
}

void LineGizmos::StartLine(engine::Vector3 screenPoint) {
  engine::LineRenderer* line = lineRenderer.get();
  engine::Vector3 p;
  if (!line || !ToWorld(screenPoint, p)) return;
  line->SetPositions({p, p});
  start = p;
}

void LineGizmos::FinishLine(engine::Vector3 screenPoint) {
  engine::LineRenderer* line = lineRenderer.get();
  engine::Vector3 p;
  if (!line || !ToWorld(screenPoint, p)) return;
  line->SetPositions({start, p});
}
