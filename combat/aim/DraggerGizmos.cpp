/*
 * Places the aiming label on the screen and fills in its texts. A screen point is clamped, turned
 * into a world point through the UI camera and written to the transform; without a camera the
 * label stays where it is. Texts and colours go only to the labels that are set.
 */
#include "combat/aim/DraggerGizmos.h"

#include <algorithm>

#include "combat/Arena.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlCamera.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/gui/GUIScreenManager.h"

engine::Camera* DraggerGizmos::UICamera() {
  if (engine::Camera* set = uiCamera.get()) return set;
  if (engine::Camera* kept = cachedUICamera_.get()) return kept;
  engine::Camera* found = nullptr;
  if (const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) {
    if (const engine::vorlCamera* camera = screens->UICamera()) found = camera->ScreenCamera();
  }
  if (!found) {
    if (const engine::vorlUIManager* ui = engine::vorlUIManager::InstanceIfExist()) found = ui->UICamera();
  }
  // A failed search keeps null here, so the next call searches again.
  cachedUICamera_ = found;
  return found;
}

void DraggerGizmos::SetPosition(engine::Vector3 screenPoint) {
  engine::Camera* camera = UICamera();
  if (!camera) return;
  const auto width = static_cast<float>(camera->pixelWidth());
  const auto height = static_cast<float>(camera->pixelHeight());
  screenPoint.x = std::clamp(screenPoint.x, width * kMinScreenX, width * kMaxScreenX);
  screenPoint.y = std::clamp(screenPoint.y, 0.0f, height * kMaxScreenY);
  const engine::Vector3 world = camera->ScreenToWorldPoint(screenPoint);
  engine::Transform* t = CachedTransform();
  t->set_position({world.x, world.y, t->position().z});
}

int DraggerGizmos::ShownAngle(int angle, bool isSecondFighter) {
  // A throw at 150 degrees reads 30 for the second fighter and 200 reads -20; for the first, 350
  // reads -10.
  if (isSecondFighter) return 180 - angle;
  return angle > 180 ? angle - 360 : angle;
}

void DraggerGizmos::SetParametrs(int power, int angle) {
  const Arena* level = arena.get();
  // The null test of the active fighter matters: with neither fighter present, two null pointers
  // would compare equal and the angle would be mirrored.
  const bool second =
      level && level->ActiveCharacter() && level->ActiveCharacter() == level->CharacterSecond();
  if (vorlTextMesh* label = strengthlabel.get()) label->set_text(std::to_string(power) + "%");
  if (vorlTextMesh* label = anglelabel.get())
    label->set_text(std::to_string(ShownAngle(angle, second)) + "°");
}

void DraggerGizmos::SetColor(engine::Color color) {
  for (const engine::Ref<vorlTextMesh>& ref : {strengthlabel, anglelabel, strengthText, angleText})
    if (vorlTextMesh* text = ref.get()) text->set_color(color);
}
